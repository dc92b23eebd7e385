/*
 * Describes a recipe loop as text. It loads the component's explosion as parent-to-child pairs,
 * searches them breadth first for the product, and walks back over the recorded parents to write
 * the way.
 */
#include "production/bom/recipe_cycle.hpp"

#include "core/data/query.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/letter_case.hpp"

#include <deque>
#include <map>

namespace talvoren {
namespace {

// Rows, start and goal must all be keyed here, or the same item would become two nodes.
std::string itemKey(const std::string& code, const std::string& variant) {
    return variant.empty() ? upperLetters(code) : upperLetters(code) + "/" + upperLetters(variant);
}

} // namespace

std::string recipeCycleWay(const std::string& product, const std::string& productVariant, const std::string& component,
                           const std::string& componentVariant) {
    std::multimap<std::string, std::string> children;
    TXQuery explosion;
    for (const auto& row : explosion.rows(sql("--Select\r\nExec RECETEGETIR {},{},1,0,'','B','H','H'{}", component,
                                              componentVariant, RecipeSpExtraArgs())))
        children.emplace(itemKey(row["MAMUL_KODU"].AsString(), row["MAMYAPKOD"].AsString()),
                         itemKey(row["HAM_KODU"].AsString(), row["HAMYAPKOD"].AsString()));

    const auto start = itemKey(component, componentVariant);
    const auto goal = itemKey(product, productVariant);
    // Doubles as the set of visited items; the start's empty parent ends the walk back.
    std::map<std::string, std::string> cameFrom{{start, ""}};
    std::deque<std::string> next{start};
    while (!next.empty() && !cameFrom.contains(goal)) {
        const auto parent = next.front();
        next.pop_front();
        // The emplace fails for an item already reached, which keeps its shortest way and stops
        // the search from circling.
        for (auto [child, end] = children.equal_range(parent); child != end; ++child)
            if (cameFrom.emplace(child->second, parent).second) next.push_back(child->second);
    }
    // Built backwards: P, then X > P, then C > X > P.
    std::string way = goal;
    for (auto step = cameFrom.find(goal); step != cameFrom.end() && !step->second.empty();
         step = cameFrom.find(step->second))
        way = step->second + " > " + way;
    return "Reçete kendini içeriyor: " + goal + " > " + way;
}

} // namespace talvoren
