/*
 * Computes upper bounds: how much of an item its parents can ask for, and from which day on it can
 * be touched. The share functions express one recipe line, alternative or revision as an amount
 * per parent unit plus a fixed amount. Lines, items, plan rows and documents are added to a graph
 * keyed by reachKey; prepare then orders it parents first and carries the largest quantities down.
 * walk uses that order to carry days down, so it needs a prepare that returned true after the last
 * addition.
 */
#include "mrp/tree/reach.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvoren {

namespace {

constexpr double unbounded = std::numeric_limits<double>::infinity();

/// Of a quantity per the line's: a line of no quantity divides by nothing, which no bound holds.
double perQuantity(double quantity, double of) {
    return of == 0 ? unbounded : std::abs(quantity) / std::abs(of);
}

/// What the line asks of its component before alternatives: its quantity for the parent's, or fixed, and its scrap.
ReachShare asked(const ReachLine& line) {
    // Signs are dropped here and in the other shares, so a negative quantity cannot lower a bound.
    const double quantity = std::abs(line.quantity), scrap = std::abs(line.scrap);
    return line.fixed ? ReachShare{0, quantity + scrap} : ReachShare{quantity, scrap};
}

/// Shared out by ratio, each source takes its share of the parent quantity.
ReachShare byRatio(const ReachLine& line, const ReachAlternative& alternative) {
    // A 40 percent share of an alternative with quantity 3 gives 1.2 if it is per line; otherwise
    // the line's quantity of 2 multiplies it to 2.4.
    const double share = std::abs(alternative.share) / 100 * std::abs(alternative.quantity);
    return {alternative.perLine ? share : share * std::abs(line.quantity), 0};
}

ReachShare alternativeOf(const ReachLine& line, const ReachShare& need, const ReachShare& carpan,
                         const ReachAlternative& alternative) {
    // The need already contains the line's quantity, so a per-line alternative has it divided out
    // again. For a line of 2 and an alternative of 3 the factor is 1.5, and a need of 2 per parent
    // becomes 3; if not per line, the factor is 3 and the need becomes 6.
    const auto factor =
        alternative.perLine ? perQuantity(alternative.quantity, line.quantity) : std::abs(alternative.quantity);
    const auto ratio = byRatio(line, alternative);
    return max(need.times(factor), carpan.times(ratio.perUnit));
}

/// The parent quantity that the new component of a revision is asked for: the parent's own, or what the old one's
/// balance left of the line's need.
ReachShare revisedCarpan(const ReachLine& line) {
    return max(ReachShare{1, 0}, asked(line));
}

/// What the new component asks of itself for that parent quantity, the old line's scrap kept.
ReachShare revisedNeed(const ReachLine& line, const ReachLine& revised) {
    const double quantity = std::abs(revised.quantity), scrap = std::abs(line.scrap);
    if (revised.fixed) return {0, quantity + scrap};
    // An old line of 2 with scrap 1 gives a parent quantity of {2, 1}; a new quantity of 3 makes
    // that {6, 3}, and the old scrap raises it to {6, 4}.
    const auto grown = revisedCarpan(line).times(quantity);
    return {grown.perUnit, grown.fixed + scrap};
}

} // namespace

ReachShare max(const ReachShare& one, const ReachShare& other) {
    // Taken part by part, so the result covers both for any parent quantity from 0 up, and may
    // exceed both: {2, 0} and {1, 5} give {2, 5}, which for 10 parents is 25 against 20 and 15.
    return {std::max(one.perUnit, other.perUnit), std::max(one.fixed, other.fixed)};
}

ReachShare ReachShare::times(double factor) const {
    // A part of 0 stays 0 even when the factor is infinite; 0 times infinity would be NaN, which
    // comparisons do not order.
    const auto scaled = [factor](double value) { return value == 0 ? 0 : value * factor; };
    return {scaled(perUnit), scaled(fixed)};
}

double ReachShare::of(double c) const {
    return (perUnit == 0 || c == 0 ? 0 : perUnit * c) + fixed;
}

ReachShare lineShare(const ReachLine& line) {
    // The ratio adds something just for a fixed line or a share above 100 percent. A fixed
    // quantity of 4 with scrap 1 and a share of 50 gives {2, 5}.
    return max(asked(line), ReachShare{std::abs(line.share) / 100 * std::abs(line.quantity), 0});
}

ReachShare alternativeShare(const ReachLine& line, const ReachAlternative& alternative) {
    return alternativeOf(line, asked(line), {1, 0}, alternative);
}

ReachShare revisionShare(const ReachLine& line, const ReachLine& revised) {
    const auto carpan = revisedCarpan(line);
    const double quantity = std::abs(revised.quantity);
    // The old line's need moved to the new component. An old line {2, 1} and a fixed new quantity
    // of 3 give a factor of 1.5, hence {3, 1.5}. If the old quantity is 0 the factor is infinite,
    // and any scrap makes the bound infinite too.
    const auto takenOver = asked(line).times(revised.fixed ? perQuantity(quantity, line.quantity) : quantity);
    return max(max(revisedNeed(line, revised), takenOver), carpan.times(std::abs(revised.share) / 100 * quantity));
}

ReachShare revisedAlternativeShare(const ReachLine& line, const ReachLine& revised,
                                   const ReachAlternative& alternative) {
    return alternativeOf(revised, revisedNeed(line, revised), revisedCarpan(line), alternative);
}

std::string reachKey(std::string_view code) {
    // Codes that differ in outer blanks or in the case of ASCII letters meet in one node: " ab1 "
    // and "AB1" are the same item.
    auto key = trim(std::string{code});
    for (auto& c : key) c = upperAscii(c);
    return key;
}

RecipeReach::Node& RecipeReach::node(std::string_view code) {
    return nodes_[reachKey(code)];
}

void RecipeReach::addRecipeLine(std::string_view parent, std::string_view child, ReachShare share) {
    // Recorded once per line, so a parent that uses the child on two lines appears twice here and
    // twice among its children. prepare relies on these counts being equal.
    node(child).parents.push_back(reachKey(parent));
    node(parent).children.emplace_back(reachKey(child), share);
}

void RecipeReach::setItem(std::string_view code, const Item& item) {
    node(code).item = item;
}

void RecipeReach::addPlanLine(std::string_view code, DateTime day, double quantity) {
    auto& line = node(code);
    // The number runs across all items in the order of the calls, so each node's lines are sorted
    // by it, as the binary search in planFrom requires.
    line.lines.emplace_back(lines_++, day.dateOnly());
    line.asked = std::max(line.asked, quantity);
}

void RecipeReach::addDocument(std::string_view code, DateTime day, double quantity) {
    auto& document = node(code);
    document.firstDocument = std::min(document.firstDocument, day.dateOnly());
    document.asked = std::max(document.asked, quantity);
}

// Works out each item's largest quantity and a parents-first order. An item becomes ready once its
// last parent line has been handled, so its quantity is final before it is passed to its children.
// Returns false, with an empty order that makes walk visit nothing, when the graph has a cycle or
// a made item with a batch size has an infinite quantity.
bool RecipeReach::prepare() {
    std::unordered_map<std::string, std::size_t> waiting;
    std::vector<std::string> ready;
    for (auto& [code, each] : nodes_) {
        waiting[code] = each.parents.size();
        each.most = each.asked;
        if (each.parents.empty()) ready.push_back(code);
        // Turns each day into the earliest of its own and all later lines' days: 5, 9, 3, 7
        // becomes 3, 3, 3, 7.
        for (auto i = each.lines.size(); i-- > 1;)
            each.lines[i - 1].second = std::min(each.lines[i - 1].second, each.lines[i].second);
    }
    order_.clear();
    while (!ready.empty()) {
        auto code = std::move(ready.back());
        ready.pop_back();
        auto& each = nodes_[code];
        each.most = std::max(each.most, each.item.minimum);
        for (const auto& [child, share] : each.children) {
            auto& below = nodes_[child];
            // A largest quantity of 100 with formula 4 and a share of {2, 1} asks at most 51 of
            // the child. The maximum over the parents is kept, not their sum.
            below.most = std::max(below.most, share.of(each.most / each.item.formula));
            if (--waiting[child] == 0) ready.push_back(child);
        }
        order_.push_back(std::move(code));
    }
    const auto batchesUnbounded = [](const auto& entry) {
        const auto& each = entry.second;
        return each.item.made && each.item.batch > 0 && !std::isfinite(each.most);
    };
    // Items on a cycle, and those below it, never become ready, so the order is then shorter than
    // the node table.
    if (order_.size() == nodes_.size() && std::ranges::none_of(nodes_, batchesUnbounded)) return true;
    order_.clear();
    return false;
}

bool RecipeReach::hasChildren(const std::string& code) const {
    // Looks the code up as given, so it has to be in reachKey's form already; find adds no node.
    const auto found = nodes_.find(code);
    return found != nodes_.end() && !found->second.children.empty();
}

DateTime RecipeReach::planFrom(const Node& node, std::size_t next) const {
    const auto from = std::ranges::lower_bound(node.lines, next, {}, &std::pair<std::size_t, DateTime>::first);
    return from == node.lines.end() ? never : from->second;
}

void RecipeReach::walk(std::size_t next, const LeadBack& leadBack, const Settle& settle) const {
    // The keys are views of the strings in order_, so settle and leadBack must not cause that
    // order to be rebuilt during the walk.
    std::unordered_map<std::string_view, DateTime> least;
    for (const auto& code : order_) {
        const auto& each = nodes_.at(code);
        auto bound = std::min(planFrom(each, next), each.firstDocument);
        for (const auto& parent : each.parents) {
            const auto& above = nodes_.at(parent);
            const auto from = least.at(parent);
            // A parent passes its day on only if it is reached at all and is made; leadBack moves
            // that day for the parent's largest quantity.
            if (from < never && above.item.made) bound = std::min(bound, leadBack(from, above.most, above.item));
        }
        // settle is called once per item, after all its parents, and can make the day earlier but
        // not later. The children take their bound from this result.
        least[code] = std::min(bound, settle(code, bound));
    }
}

} // namespace talvoren
