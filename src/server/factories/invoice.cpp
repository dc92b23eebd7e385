/*
 * Adds the factory of invoices and related documents to Kernel. One class serves them all, and
 * FaturaTipi, fixed at creation, tells which one it is.
 */
#include "server/factories/invoice.hpp"

#include "invoice/object/invoice.hpp"

namespace talvoren {
namespace {

Ref<TFatura> yeniFatura(Kernel& kernel, TSirket& sirket, TFaturaTip FaturaTipi) {
    return makeObject<TFatura>(kernel, sirket, FaturaTipi);
}

} // namespace

void addInvoiceFactory(ClassBuilder<Kernel>& table) {
    table.method("yeniFatura", yeniFatura, "Sirket, FaturaTipi",
                 "An invoice, dispatch note, order, warehouse document, request or offer");
}

} // namespace talvoren
