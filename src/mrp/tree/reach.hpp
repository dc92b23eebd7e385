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

    void addRecipeLine(std::string_view parent, std::string_view child, double quantity);
    void setItem(std::string_view code, const Item& item);
    /// The plan's lines in the order they are read.
    void addPlanLine(std::string_view code, DateTime day, double quantity);
    /// A document that a demand of the item may take over, which then explodes from its own day.
    void addDocument(std::string_view code, DateTime day, double quantity);
    /// Orders the items parents first; false when the recipes go round, and nothing can then be bounded.
    bool prepare();

    /// Every item known, parents first, from the plan's line `next` on.
    void walk(std::size_t next, const LeadBack& leadBack, const Settle& settle) const;

    const std::vector<std::string>& codes() const { return order_; }
    bool hasChildren(const std::string& code) const;

private:
    struct Node {
        std::vector<std::pair<std::string, double>> parents;
        std::vector<std::pair<std::string, double>> children;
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
