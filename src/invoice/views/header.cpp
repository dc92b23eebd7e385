/*
 * Gives clients access to a document's header, with the effects that setting a field must have.
 * Setting an account code reads its card, setting a type converts it to the stored kind, and
 * setting a discount amount works out its rate. The view holds no data of its own: it writes
 * straight to the document it was made for, which may be the invoice's or a scratch copy.
 */
#include "invoice/views/header.hpp"

#include "documents/storage/accounts.hpp"
#include "invoice/object/invoice.hpp"
#include "platform/base/numbers.hpp"
#include "stock/serials/serial_movements.hpp"

namespace talvoren {
namespace {

using enum DocumentKind;

bool checksDeliveryAccount(const TGnlFat& document) {
    const auto& prm = document.Prm;
    const auto kind = document.kind();
    return (prm.FARKLI_TESLIM_YERI.on() && isTradeDocument(kind)) ||
           (prm.TRANSIT_IRS.on() && kind == purchaseDispatch) || IrsaliyeParametresiAcikMi(prm, kind);
}

/// The last value stands for any other letter.
template <typename Enum>
Enum valueOfLetter(char letter, Enum last) {
    // The loop stops before the last value, which is the answer when no letter matched.
    for (int number = 0; number < static_cast<int>(last); ++number)
        if (storedLetter(Enum{number}) == letter) return Enum{number};
    return last;
}

/// What is left when the discounts before this one are taken off.
double discountBase(const TGnlFat& document, int number) {
    const auto& header = document.Ust;
    // With lines of 1000, line discounts of 100 in all and a first general discount of 90, the
    // base of the second is 1000 - 100 - 90 = 810.
    double base = header.KDV_DAHILMI && document.Prm.KDVDAHILONCEKDVDUSUL.on()
                      ? header.BRUTTUTAR
                      : document.Kalemler.KalemTutarToplami(KarmaKoliKullanilirMi());
    base -= header.MFAZ_ISKT + header.SAT_ISKT;
    for (int earlier = 1; earlier < number; ++earlier) base -= header.GenIskTutar[earlier];
    return base;
}

double discountRate(const TGnlFat& document, int number, double amount) {
    // On a base of 810 an amount of 81 is 10 percent. With ISKFARKLIHESAP on, the amount is taken
    // off first, and 8100 / 729 gives about 11.11.
    const double base = discountBase(document, number) - (document.Prm.ISKFARKLIHESAP.off() ? 0 : amount);
    try {
        return divide(amount * 100, base);
    } catch (const Exception&) {
        return 0;
    }
}

} // namespace

TFatUst::TFatUst(TFatura& invoice, TGnlFat& document) : invoice_{&invoice}, document_{&document} {
    stopShowingSerialErrors();
}

TGnlFat& TFatUst::document() const {
    if (!document_) throw Exception{"Fatura objesi yaratılmamış."};
    return *document_;
}

TGnlUst& TFatUst::header() const {
    return document().Ust;
}

FatuEkKaydi& TFatUst::texts() const {
    return document().FatuEk;
}

void TFatUst::readCard(const std::string& code, AccountCard& card, bool ofDelivery) {
    const auto bracket = invoice_->enterSession();
    // Read into a separate card, which replaces the header's only once the account has been found.
    AccountCard found;
    if (!CariKartOku(code, found, invoice_->query(), {.deliveryAccount = ofDelivery}))
        invoice_->HataVer(ErrorCode::statementFailed, code + " için cari kod bulunamadı...");
    card = std::move(found);
}

void TFatUst::SetCariKod(const std::string& code) {
    auto& own = header();
    if (needsAccountCard(own.Tip)) readCard(code, own.Cari, false);
    // Must follow the reading of the card, which brings the account's condition code. The new code
    // also makes prepared conditions unsuitable, so they are prepared again when next needed.
    if (document().Prm.usesConditions.on()) own.KOSULKODU = own.Cari.KosulKodu;
    own.Cari.CARI_KOD = own.CARI_KODU = code;
}

void TFatUst::SetCARI_KOD2(const std::string& code) {
    // An empty code is stored without a lookup.
    if (!code.empty() && checksDeliveryAccount(document())) readCard(code, header().TeslimCari, true);
    header().CARI_KOD2 = code;
}

TFaturaTip TFatUst::Tip() const {
    return static_cast<TFaturaTip>(FaturaTipiDonustur(static_cast<int>(header().Tip)));
}

void TFatUst::SetTip(TFaturaTip kind) {
    auto& own = header();
    const auto wanted = FaturaTipiDonustur(kind);
    // The test looks at the kind the header has now, not at the wanted one. Transfers and orders
    // take the converted kind directly, while others also depend on Yedek.
    own.Tip = isTransfer(own.Tip) || SiparisMi(own.Tip) ? wanted : BelgeTipiIndeksi(codeOf(wanted), own.Yedek, true);
}

TAmbarHarTur TFatUst::AMBHARTUR() const {
    return valueOfLetter(header().AMBHARTUR, TAmbarHarTur::htKonsinye);
}

TCikisYeri TFatUst::CikisYeri() const {
    return valueOfLetter(header().CikisYeri, TCikisYeri::cySerbest);
}

TFatUstDegissin TFatUst::Degissin() const {
    return TFatUstDegissin{parseInteger(floatToText(header().whatGivesWay))};
}

void TFatUst::setDiscountAmount(int number, double amount) {
    auto& engine = document();
    auto& own = engine.Ust;
    const auto bracket = invoice_->enterSession();
    // The rate is left alone if the amount is the same after rounding, which keeps decimals that a
    // rate derived from the rounded amount would lose. Without lines there is no base to derive
    // one from.
    if (engine.Kalemler.KalemSayisi() > 0 && engine.Yuvarla(own.GenIskTutar[number]) != engine.Yuvarla(amount))
        own.GenIskOran[number] = discountRate(engine, number, amount);
    // Stored last, since the comparison above needs the former amount. Later discounts use this
    // amount in their base, so amounts are best set in ascending order.
    own.GenIskTutar[number] = amount;
}

void TFatUst::memberFailed(const std::exception& failure) noexcept {
    // The invoice may be gone by now; the failure then goes unrecorded here.
    if (auto* invoice = invoice_.get()) invoice->memberFailed(failure);
}

} // namespace talvoren
