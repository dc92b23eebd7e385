/*
 * Completes an invoice's header and lines, checks its quantities, applies the payment plan, works
 * out the totals and sorts the lines. The payment days, the payment date and Yedek are first set
 * back to what the client gave, so a repeated run starts from the same input. Rounding the grand
 * total takes a second pass over the totals.
 */
#include "invoice/calculation/calculation.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/value_text.hpp"
#include "documents/totals/totals.hpp"
#include "invoice/calculation/header.hpp"
#include "invoice/calculation/lines.hpp"
#include "invoice/calculation/quantities.hpp"
#include "invoice/object/invoice.hpp"
#include "invoice/serials/line_serials.hpp"
#include "platform/base/scope.hpp"

#include <cmath>

namespace talvoren {
namespace {

/// Starts from the value that the client gave, and remembers what becomes of it when the scope ends.
template <typename T>
auto deriveAnew(GivenValue<T>& memory, T& value) {
    memory.restore(value);
    // The given value is captured after the restore and before any step changes it. The guard
    // holds references, so both have to outlive it, and the caller has to keep it in a variable
    // until the work is done.
    return ScopeExit{[&memory, &value, given = value] { memory.remember(given, value); }};
}

/// 2 digits round to tens, 6 to hundred thousands.
double roundingStep(int digits) {
    constexpr int mostDigits = 6;
    return digits > mostDigits ? 1 : std::pow(10, digits - 1);
}

bool isRounded(const TGnlFat& document) {
    return document.Prm.roundingDigit >= 2 && needsAccountCard(document.kind());
}

constexpr char asEntered = 'G';

char SiralamaAnahtari(const TFatura& invoice) {
    constexpr std::string_view clientsKeys = "1245DGIKOPRTU";
    const char wanted = invoice.switches.Siralama;
    return clientsKeys.find(wanted) != std::string_view::npos ? wanted : invoice.parameters().SIRALAMA_TURU;
}

std::optional<char> sortLetter(const TFatura& invoice) {
    const char key = SiralamaAnahtari(invoice);
    // A client's G is passed on where the parameters hold another letter. With G in the parameters
    // too, the lines stay as they are, unless the serial setting applies to an order.
    if (key != asEntered || invoice.parameters().SIRALAMA_TURU != asEntered) return key;
    if (company().tracksSerials && SiparisMi(invoice.kind()) && IsSwitchOn("SIPARIS", "SERIDESIRALA"))
        return FirstCharOf(session().CustomPrm.ReadString("SIPARIS", "SERIDESIRALA"), asEntered);
    return std::nullopt;
}

/// The snapshot too, since that is what a save writes.
void KalemleriSirala(TFatura& invoice) {
    const auto letter = KarmaKoliKullanilirMi() ? std::nullopt : sortLetter(invoice);
    if (!letter) return;
    auto& document = invoice.document();
    const LineSorting sorting{
        .letter = *letter, .renumber = true, .copyOrderKey = isOrderOrOffer(document.kind()) && document.YeniBelgeMi()};
    TGnlKalemler::Sirala(document.Kalemler.Liste, sorting);
    TGnlKalemler::Sirala(document.Kalemler.EskiListe, sorting);
}

} // namespace

void calculate(TFatura& invoice) {
    auto& document = invoice.document();
    auto& header = document.Ust;
    const auto days = deriveAnew(document.work.paymentDays, header.ODEMEGUNU);
    const auto date = deriveAnew(document.work.paymentDate, header.ODEMETARIHI);
    const auto spare = deriveAnew(document.work.spare, header.Yedek);
    // Read after the restore, so it is the client's own figure and not one that an earlier run
    // derived.
    const auto givenDays = header.ODEMEGUNU;
    forgetPaymentPlan(document);

    UstBilgileriTamamla(invoice);
    KalemBilgileriTamamla(invoice);
    MiktarKontrol(invoice);
    MiktarToplamlari(document);
    if (invoice.SeriYazilirMi()) SeriKontrol(invoice);
    OdemePlaniUygula(invoice);
    ToplamlariHesaplaYuvarla(document);
    VadeTarihiHesapla(invoice, givenDays);
    KalemleriSirala(invoice);
}

void ToplamlariHesaplaYuvarla(TGnlFat& document, bool byConditions) {
    auto& header = document.Ust;
    if (isRounded(document)) header.YUVARLAMA = 0;
    ToplamlariHesapla(document, {.DegerleriYenile = true, .VadeOrtalamadan = byConditions});
    if (!isRounded(document)) return;

    const double step = roundingStep(document.Prm.roundingDigit);
    // With 2 digits the step is 10: a total of 1234.56 goes to 1230 with a rounding of -4.56, and
    // 1235 goes to 1240 with 5. The totals then run again to take it in.
    header.YUVARLAMA = document.Yuvarla(std::trunc(header.GENELTOPLAM / step + 0.5) * step - header.GENELTOPLAM);
    ToplamlariHesapla(document, {.VadeOrtalamadan = byConditions});
}

} // namespace talvoren
