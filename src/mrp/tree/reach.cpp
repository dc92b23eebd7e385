#include "mrp/tree/reach.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {

std::string reachKey(std::string_view code) {
    auto key = trim(std::string{code});
    for (auto& c : key) c = upperAscii(c);
    return key;
}

RecipeReach::Node& RecipeReach::node(std::string_view code) {
    return nodes_[reachKey(code)];
}

void RecipeReach::addRecipeLine(std::string_view parent, std::string_view child, double quantity) {
    node(child).parents.emplace_back(reachKey(parent), quantity);
    node(parent).children.emplace_back(reachKey(child), quantity);
}

void RecipeReach::setItem(std::string_view code, const Item& item) {
    node(code).item = item;
}

void RecipeReach::addPlanLine(std::string_view code, DateTime day, double quantity) {
    auto& line = node(code);
    line.lines.emplace_back(lines_++, day.dateOnly());
    line.asked = std::max(line.asked, quantity);
}

void RecipeReach::addDocument(std::string_view code, DateTime day, double quantity) {
    auto& document = node(code);
    document.firstDocument = std::min(document.firstDocument, day.dateOnly());
    document.asked = std::max(document.asked, quantity);
}

bool RecipeReach::prepare() {
    std::unordered_map<std::string, std::size_t> waiting;
    std::vector<std::string> ready;
    for (auto& [code, each] : nodes_) {
        waiting[code] = each.parents.size();
        each.most = each.asked;
        if (each.parents.empty()) ready.push_back(code);
        for (auto i = each.lines.size(); i-- > 1;)
            each.lines[i - 1].second = std::min(each.lines[i - 1].second, each.lines[i].second);
    }
    order_.clear();
    while (!ready.empty()) {
        auto code = std::move(ready.back());
        ready.pop_back();
        auto& each = nodes_[code];
        each.most = std::max(each.most, each.item.minimum);
        for (const auto& [child, quantity] : each.children) {
            auto& below = nodes_[child];
            below.most = std::max(below.most, each.most * quantity / each.item.formula);
            if (--waiting[child] == 0) ready.push_back(child);
        }
        order_.push_back(std::move(code));
    }
    if (order_.size() == nodes_.size()) return true;
    order_.clear();
    return false;
}

bool RecipeReach::hasChildren(const std::string& code) const {
    const auto found = nodes_.find(code);
    return found != nodes_.end() && !found->second.children.empty();
}

DateTime RecipeReach::planFrom(const Node& node, std::size_t next) const {
    const auto from = std::ranges::lower_bound(node.lines, next, {}, &std::pair<std::size_t, DateTime>::first);
    return from == node.lines.end() ? never : from->second;
}

void RecipeReach::walk(std::size_t next, const LeadBack& leadBack, const Settle& settle) const {
    std::unordered_map<std::string_view, DateTime> least;
    for (const auto& code : order_) {
        const auto& each = nodes_.at(code);
        auto bound = std::min(planFrom(each, next), each.firstDocument);
        for (const auto& [parent, quantity] : each.parents) {
            const auto& above = nodes_.at(parent);
            const auto from = least.at(parent);
            if (from < never && above.item.made) bound = std::min(bound, leadBack(from, above.most, above.item));
        }
        least[code] = std::min(bound, settle(code, bound));
    }
}

} // namespace talvoren
