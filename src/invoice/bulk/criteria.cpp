/*
 * Gives the criteria their starting values: notes of the current calendar year, invoices and
 * postings on the date from IslemTarihi, and an invoice kind that follows the side of the notes.
 */
#include "invoice/bulk/criteria.hpp"

#include "core/sql/value_text.hpp"
#include "documents/checks/operation_checks.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {

TKisitObj::TKisitObj(DocumentKind dispatchKind, const TFatuPrm& parameters)
    : AltIrsaliyeTarihi{DateTime::of(today().year(), 1, 1)},
      UstIrsaliyeTarihi{DateTime::of(today().year(), 12, 31)},
      KosKodFarkliIrsBirlessin{parameters.usesConditions.on()},
      FaturaNumarasi{noInvoiceNumber},
      FaturaTarihi{IslemTarihi()},
      EntegreTarihi{FaturaTarihi},
      noteKind{dispatchKind},
      invoiceKind{SatisBelgesiMi(dispatchKind) ? DocumentKind::salesInvoice : DocumentKind::purchaseInvoice},
      Prm{parameters} {
    Query.RightChecking = false;
    // Called in the body because nextNumber uses Prm, invoiceKind and Query, which must be built
    // first.
    if (!Prm.FATURADA_SERI_VARMI.on()) FaturaNumarasi = nextNumber();
}

std::string TKisitObj::nextNumber() {
    return SonBelgeNoGetir(Query, {FirstCharOf(FaturaNumarasi, ' '), Prm.FATURADA_SERI_VARMI.on()}, invoiceKind,
                           WantedNumber::next);
}

} // namespace talvoren
