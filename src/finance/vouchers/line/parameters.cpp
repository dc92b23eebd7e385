/*
 * Loads the voucher switches from a parameter row through a table of columns and members; a
 * dataset without a row leaves them all off.
 */
#include "finance/vouchers/line/parameters.hpp"

#include "core/data/record_table.hpp"

namespace talvoren {
namespace {

// Each switch is on at 'E'.
const RecordTable<VoucherSwitches>& switchColumns() {
    using S = VoucherSwitches;
    // Static, so it is built on the first call and shared by later ones.
    static const RecordTable<S> table{
        {"YEDEK2", &S::slipNumberShown},     {"YEDEK5", &S::numbersInDescription}, {"YEDEK6", &S::postsOnWorkingDate},
        {"YEDEK8", &S::unbalancedCompletes}, {"MIKTAR", &S::quantityless},
    };
    return table;
}

} // namespace

VoucherSwitches voucherSwitchesOf(const TXKavSet& parameters) {
    VoucherSwitches switches;
    if (parameters.Found()) switchColumns().load(parameters, switches, MissingColumns::skip);
    return switches;
}

} // namespace talvoren
