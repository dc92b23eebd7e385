#pragma once

#include "platform/base/date_time.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A demand of the order-detail run stays open to take-backs for as long as a later line of the plan can give its item
// a demand due before it. That day is bounded by the data: the plan's lines still to come, and down the recipes each
// parent's least day less its lead time.

namespace talvoren {

/// The most that a demand of a component asks for a parent that makes `c` (its most over its formula total):
/// `perUnit` × c + `fixed`. A share that no finite number bounds is infinite.
struct ReachShare {
    double perUnit = 0;
    double fixed = 0;

    friend ReachShare max(const ReachShare& one, const ReachShare& other);
    /// The share times a factor of 0 or more, which may be infinite.
    ReachShare times(double factor) const;
    double of(double c) const;
};

/// A line of a recipe, an alternative of its component, and a revision's change of it, as far as the quantities they
/// ask go: the component's own quantity, whether it is fixed whatever the parent makes, its fixed scrap and its share
/// of the need in percent.
struct ReachLine {
    double quantity = 0;
    bool fixed = false;
    double scrap = 0;
    double share = 0;
};
struct ReachAlternative {
    double quantity = 0;
    bool perLine = false; ///< The quantity is per the line's quantity, not per unit of the need.
    double share = 0;
};

/// What the line's own component asks, also as the main one among alternatives.
ReachShare lineShare(const ReachLine& line);
/// What an alternative of the line's component asks.
ReachShare alternativeShare(const ReachLine& line, const ReachAlternative& alternative);
/// What the component that a revision puts in the line's place asks, by the revision's own quantity and share.
ReachShare revisionShare(const ReachLine& line, const ReachLine& revised);
/// What an alternative of that new component asks.
ReachShare revisedAlternativeShare(const ReachLine& line, const ReachLine& revised,
                                   const ReachAlternative& alternative);

/// The recipes' lines and the plan's, by item code: an item's configurations share the least day of any.
class RecipeReach {
public:
    struct Item {
        double lead = 0;  ///< Whole days for each batch.
        double batch = 0; ///< 0: the lead time does not grow with the quantity.
        double formula = 1;
        double minimum = 0; ///< The minimum stock, a demand of its own.
        bool made = false;
    };
    /// The lead time back from the day for the quantity, as the run applies it.
    using LeadBack = std::function<DateTime(DateTime day, double quantity, const Item& item)>;
    /// Sets final what the bound allows of the item's demands and gives the least need day of those left.
    using Settle = std::function<DateTime(const std::string& code, DateTime bound)>;

    static constexpr DateTime never{1e7};

    /// A component that a demand of the parent may bring, a recipe's own or one that stands for it.
    void addRecipeLine(std::string_view parent, std::string_view child, ReachShare share);
    void setItem(std::string_view code, const Item& item);
    /// The plan's lines in the order they are read.
    void addPlanLine(std::string_view code, DateTime day, double quantity);
    /// A document that a demand of the item may take over, which then explodes from its own day.
    void addDocument(std::string_view code, DateTime day, double quantity);
    /// Orders the items parents first; false when the recipes go round, or a lead time by batches is of a quantity
    /// that nothing bounds, and nothing can then be bounded.
    bool prepare();

    /// Every item known, parents first, from the plan's line `next` on.
    void walk(std::size_t next, const LeadBack& leadBack, const Settle& settle) const;

    const std::vector<std::string>& codes() const { return order_; }
    bool hasChildren(const std::string& code) const;

private:
    struct Node {
        std::vector<std::string> parents;
        std::vector<std::pair<std::string, ReachShare>> children;
        Item item;
        double asked = 0; ///< The most of a plan line or document of it.
        double most = 0;  ///< The most that one demand of it can ask.
        DateTime firstDocument = never;
        std::vector<std::pair<std::size_t, DateTime>> lines; ///< Its plan lines, each with the least day from it on.
    };
    Node& node(std::string_view code);
    DateTime planFrom(const Node& node, std::size_t next) const;

    std::unordered_map<std::string, Node> nodes_;
    std::vector<std::string> order_;
    std::size_t lines_ = 0;
};

/// The code as the reach keys it.
std::string reachKey(std::string_view code);

} // namespace talvoren
