/*
 * Adds the factory of bulk invoicing objects to the Kernel's class table.
 */
#include "server/factories/bulk_invoicing.hpp"

#include "invoice/bulk/bulk_object.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

Ref<TTopluFatura> yeniTopluFatura(Kernel& kernel, TSirket& sirket, int IrsaliyeTip) {
    const auto kind = FaturaTipiDonustur(IrsaliyeTip);
    // Checked on the converted kind, before anything is built. HataVer must not return, or an
    // object of a wrong kind would be made below.
    if (!isDispatchNote(kind))
        kernel.HataVer(ErrorCode::ruleBroken, "Toplu fatura nesnesi yaratılamadı.",
                       "İrsaliye tipi alış/satış irsaliyesi olmalıdır");
    return makeObject<TTopluFatura>(kernel, sirket, kind);
}

} // namespace

void addBulkInvoicingFactory(ClassBuilder<Kernel>& table) {
    table.method("yeniTopluFatura", yeniTopluFatura, "Sirket, IrsaliyeTip, TopluFatura",
                 "Invoices many sales or purchase dispatch notes in one run");
}

} // namespace talvoren
