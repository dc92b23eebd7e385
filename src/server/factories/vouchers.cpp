/*
 * Adds the factories of single voucher lines and whole vouchers to Kernel; both objects need only
 * the session.
 */
#include "server/factories/vouchers.hpp"

#include "finance/vouchers/document/voucher.hpp"
#include "server/factories/make.hpp"

namespace talvoren {

void addVoucherFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniDekont", make<TDekont>, "Sirket", "One line of a voucher")
        .method("yeniDekomas", make<TDekomas>, "Sirket", "A voucher of several lines");
}

} // namespace talvoren
