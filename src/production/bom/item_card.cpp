/*
 * Fills an ItemCard from a dataset row through one static table that pairs column names with
 * fields, and turns a unit's name into its place on the card. Loads after the first share that
 * table.
 */
#include "production/bom/item_card.hpp"

#include "core/data/record_table.hpp"

namespace talvoren {
namespace {

const RecordTable<ItemCard>& cardColumns() {
    using C = ItemCard;
    static const RecordTable<C> table{
        {"OLCU_BR1", [](auto& card) -> auto& { return card.units[0]; }},
        {"OLCU_BR2", [](auto& card) -> auto& { return card.units[1]; }},
        {"OLCU_BR3", [](auto& card) -> auto& { return card.units[2]; }},
        {"PAY_1", &C::Pay1},
        {"PAYDA_1", &C::Payda1},
        {"PAY2", &C::Pay2},
        {"PAYDA2", &C::Payda2},
        {"FIKTIF_MAM", &C::fictitious},
        {"YAPILANDIR", &C::configurable},
    };
    return table;
}

} // namespace

std::uint8_t ItemCard::unitNumber(const std::string& name) const {
    // Exact comparison, first slot wins: with units AD, KOLI, AD the name AD gives 1 and KOLI
    // gives 2.
    for (std::size_t unit = 0; unit < units.size(); ++unit)
        if (units[unit] == name) return static_cast<std::uint8_t>(unit + 1);
    return 0;
}

ItemCard itemCard(const TXKavSet& row) {
    ItemCard card;
    cardColumns().load(row, card, MissingColumns::skip);
    return card;
}

} // namespace talvoren
