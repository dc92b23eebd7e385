/*
 * Publishes the customs details of a line to clients by name and reports failures to the invoice.
 * The view holds a reference to the line, not the details themselves, so each access finds the
 * line again and fails once it has left the document.
 */
#include "invoice/views/line_details.hpp"

#include "invoice/object/invoice.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {

// Members are added without ids here, unlike those of the header and the line. Names for clients
// need not match the fields: ZodKG is bound to NETKG.
const Class& TKalemDetay::staticClass() {
    using Details = KalemDetayKaydi;
    // The pair gives gets the const accessor and puts the editing one. With the editing one alone,
    // merely reading a line would give it details.
    static const Class table = Class::of<TKalemDetay>("IKalemDetay")
                                   .record(&TKalemDetay::details, &TKalemDetay::editDetails)
                                   .field("TabloTipi", &Details::TABLOTIPI, "Which table holds the line")
                                   .field("IncKeyNo", &Details::INCKEYNO, "The key of the details' row")
                                   .field("RefInckeyno", &Details::REFINCKEYNO, "The key of the line's row")
                                   .field("Sthar_StIsim", &Details::STHAR_STISIM, "The item's name for the customs")
                                   .field("Sthar_GTip", &Details::STHAR_GTIP, "Customs tariff code")
                                   .field("DIIBNO", &Details::DIIBNO, "Inward processing permit")
                                   .field("Sthar_DovNF", &Details::STHAR_DOVNF, "Net price in the currency")
                                   .field("Sthar_Tevkifat", &Details::STHAR_TEVKIFAT, "Withholding rate")
                                   .field("Sthar_FOB", &Details::STHAR_FOB, "FOB value")
                                   .field("Sthar_CIF", &Details::STHAR_CIF, "CIF value")
                                   .field("Sthar_Hesfiyat1", &Details::STHAR_HESFIYAT1, "Calculation price 1")
                                   .field("Sthar_Hesfiyat2", &Details::STHAR_HESFIYAT2, "Calculation price 2")
                                   .field("BrutKG", &Details::BRUTKG, "Gross weight")
                                   .field("ZodKG", &Details::NETKG, "Net weight")
                                   .field("EkBilgi1", &Details::EKBILGI1, "Free text; cut to 4000 characters")
                                   .field("EkBilgi2", &Details::EKBILGI2, "A second one")
                                   .build();
    // The same table for all views, built on the first call.
    return table;
}

void TKalemDetay::memberFailed(const std::exception& failure) noexcept {
    // Asks for the owner, which does not depend on the line, so that a failure caused by a missing
    // line can still be reported without raising again.
    if (auto* invoice = reference_.owner()) invoice->memberFailed(failure);
}

} // namespace talvoren
