/*
 * Publishes the range of production slips to post, as pairs of first and last values for product,
 * slip and date.
 */
#include "root/arguments/production_posting.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren {

// Nothing here orders or compares the bounds, so a first value beyond the last one is stored as it
// came.
const Class& TUretSonEnteg::staticClass() {
    // Made on the first call and kept for the life of the program, so callers may keep the
    // reference.
    static const Class table = Class::of<TUretSonEnteg>("IUretSonEnteg", "{8EBC6F51-D06B-480B-8BE3-3C3C4C8B2311}")
                                   .field(201, "BasMamKod", &TUretSonEnteg::BasMamKod, "First finished product")
                                   .field(202, "BitMamKod", &TUretSonEnteg::BitMamKod, "Last finished product")
                                   .field(203, "BasFisNo", &TUretSonEnteg::BasFisNo, "First slip")
                                   .field(204, "BitFisNo", &TUretSonEnteg::BitFisNo, "Last slip")
                                   .field(205, "FisNoKirilimli", &TUretSonEnteg::FisNoKirilimli, "Posts slip by slip")
                                   .field(206, "ReferansKod", &TUretSonEnteg::ReferansKod, "Reference code")
                                   .field(207, "BASTAR", &TUretSonEnteg::BASTAR, "First date")
                                   .field(208, "BITTAR", &TUretSonEnteg::BITTAR, "Last date")
                                   .build();
    return table;
}

} // namespace talvoren
