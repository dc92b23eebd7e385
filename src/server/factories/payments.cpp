/*
 * Adds the factory of payment vouchers to Kernel. Tip decides at creation whether the voucher pays
 * cheques or notes, so the generic make does not fit.
 */
#include "server/factories/payments.hpp"

#include "finance/vouchers/payments/payment_voucher.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

Ref<TDekCekSen> yeniCSDekont(Kernel& kernel, TSirket& sirket, TDekCSTip Tip) {
    return makeObject<TDekCekSen>(kernel, sirket, Tip);
}

} // namespace

void addPaymentFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniCSDekont", yeniCSDekont, "Sirket, Tip", "A voucher that pays cheques, or one that pays notes");
}

} // namespace talvoren
