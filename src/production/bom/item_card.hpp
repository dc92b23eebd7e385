#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace talvoren {

class TXKavSet;

/// What a bill of materials reads of an item's card (STSABIT).
struct ItemCard {
    std::array<std::string, 3> units; ///< OLCU_BR1 to OLCU_BR3.
    double Pay1 = 0, Payda1 = 0;      ///< PAY_1 of the second unit make PAYDA_1 of the first.
    double Pay2 = 0, Payda2 = 0;      ///< PAY2 of the third unit make PAYDA2 of the first.
    bool fictitious = false;          ///< FIKTIF_MAM 'E'
    bool configurable = false;        ///< YAPILANDIR 'E'

    /// 1 to 3 for the unit of that name, 0 for none.
    std::uint8_t unitNumber(const std::string& name) const;
};

/// From the columns of the card that the dataset's row has.
ItemCard itemCard(const TXKavSet& row);

} // namespace talvoren
