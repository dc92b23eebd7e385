/*
 * Decides whether a document may be saved, and aborts when a written one overdraws its contract.
 * BelgeDenetle passes the kinds that TeklifMi picks out, then checks the account's risk and after
 * it the content: lines, serials on request and quality control. The checks leave their messages
 * in the document's HataForm and return a flag, so one run can report several faults. Validation
 * is not read-only, because contentPasses may move the freight within the header.
 */
#include "documents/checks/validation.hpp"

#include "core/parameters/company.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "documents/checks/stock_checks.hpp"
#include "documents/postings/risk.hpp"

#include <algorithm>

namespace talvoren {
namespace {

using enum DocumentKind;

constexpr int zeroCostMessage = 1710;
constexpr int zeroPriceMessage = 1855;
constexpr int contractOverdrawnMessage = 1997;
constexpr int serialsMissingMessage = 2107;
constexpr int zeroPriceInNoteMessage = 3353;
constexpr int noWarehouseMessage = 3648;

// A zero price matters on invoices only, and each side has its own parameter that lets it through.
bool lacksPrice(const TGnlFat& document, const TGnlKalem& line) {
    return line.StHar_BF == 0 && ((document.kind() == salesInvoice && document.Prm.SF_FIAT0.off()) ||
                                  (document.kind() == purchaseInvoice && document.Prm.AF_FIAT0.off()));
}

/// Goods that a customer returns come back at a cost.
bool lacksCost(const TGnlFat& document, const TGnlKalem& line) {
    return line.StHar_IAF == 0 && isAnyOf(document.kind(), purchaseInvoice, purchaseDispatch) &&
           isReturn(document.Ust.TIPI) && !faturaSwitch("MALIYETSIFIRGECILSIN");
}

// In a bulk invoice a missing price ends the line's checks at once, and the message names the
// dispatch note. Otherwise all three conditions are worked out before the return, so one line can
// report each of them.
bool linePasses(TGnlFat& document, const TGnlKalem& line) {
    auto& collector = document.HataForm;
    const bool noPrice = lacksPrice(document, line);
    if (noPrice && document.has(DocumentOption::bulkInvoice)) {
        collector.warn(replaceFirst(documentMessage(zeroPriceInNoteMessage), "%s", line.rest->IRSALIYE_NO));
        return false;
    }
    const bool noCost = lacksCost(document, line);
    const bool noWarehouse = company().LocalDepo && line.rest->Depo_Kodu == 0;
    if (noPrice) collector.warn(documentMessage(zeroPriceMessage));
    if (noCost) collector.warn(documentMessage(zeroCostMessage));
    if (noWarehouse) collector.addError(documentMessage(noWarehouseMessage));
    return !noPrice && !noCost && !noWarehouse;
}

bool serialsPass(TGnlFat& document) {
    int index = 0;
    if (SeriNumaralariTamMi(document, index)) return true;
    document.HataForm.warn(documentMessage(serialsMissingMessage) + ":" +
                           document.Kalemler.Liste[index].rest->Stok_Kodu.str());
    return false;
}

// Applies only while a dispatch note becomes a purchase invoice. The loop goes on after a refusal,
// so that the collector names each refused item.
bool qualityPasses(TGnlFat& document) {
    if (document.kind() != purchaseInvoice || !document.has(DocumentOption::convertingDispatchNote)) return true;
    bool passed = true;
    for (const auto& line : document.Kalemler.Liste) {
        if (KaliteKontrolKalemDenetle(line, document.Ust.TIPI)) continue;
        document.HataForm.addError(line.rest->Stok_Kodu.str() + "( Kodlu Kalem Kalite Kontrolden  Geçmemiş");
        passed = false;
    }
    return passed;
}

bool contentPasses(TGnlFat& document, const Validation& validation) {
    auto& header = document.Ust;
    // A second validation finds the freight moved already.
    if (IrsaliyeParametresiAcikMi(document.Prm, header.Tip) && header.FAT_ALTM1 != 0)
        header.NakliyeTutari = std::exchange(header.FAT_ALTM1, 0);

    // Stops at the first line that fails, so faults in later lines are not reported in this run.
    const bool lines =
        std::ranges::all_of(document.Kalemler.Liste, [&](const auto& line) { return linePasses(document, line); });
    const bool serials = !validation.CheckSerials || serialsPass(document);
    // qualityPasses stands first because && would skip it, and its messages, once the lines or
    // serials had failed.
    return qualityPasses(document) && lines && serials;
}

} // namespace

bool BelgeDenetle(TGnlFat& document, const Validation& validation) {
    if (TeklifMi(document.kind())) return true;
    const bool riskPasses =
        validation.SkipRisk || RiskKontrol(document, IncludeAmount{validation.IncludeAmount}, document.Ust.CARI_KODU);
    // When the risk check fails the content is not examined, and the header's freight stays where
    // it is.
    const bool passed = riskPasses && contentPasses(document, validation);
    if (!passed && validation.ShowErrors) document.HataForm.HatalariGoster();
    return passed;
}

void BaglantiBakiyesiDenetle(TGnlFat& document) {
    // Rounded before the test, so that calculation residue is no overdraft: at two decimals,
    // -0.001 becomes zero and passes.
    const double left = document.Yuvarla(BaglantiKalanTutari(document));
    if (left >= 0) return;
    // Leaves the overdraft warning alone in the collector, without messages from earlier checks.
    document.HataForm.clear();
    document.HataForm.warn(documentMessage(contractOverdrawnMessage) + crlf +
                           shownAmount(document.Nds[TNDSTip::ndsTutar], true, true, left));
    throw EAbort{};
}

} // namespace talvoren
