/*
 * Replaces a document's ledger records while it is being saved. postToLedger first asks
 * postsToLedger, then refuses invoice lines without an account, retires the old records, settles
 * the collection and posts anew. One provider goes through the last three steps and carries their
 * state, so they cannot be reordered: whether it found old records is handed on to both the
 * collection and the posting. Old records are keyed by EskiUst, new ones by Ust.
 */
#include "documents/save/ledger_step.hpp"

#include "core/parameters/company.hpp"
#include "documents/ledger/transfer.hpp"
#include "documents/model/keys.hpp"
#include "documents/save/side_database.hpp"
#include "documents/storage/collections.hpp"
#include "integration/providers/factory.hpp"

namespace talvoren {
namespace {

constexpr int noLineAccountMessage = 1555;
constexpr int enterLineAccountMessage = 1556;
constexpr int ledgerPostedMessage = 1557;

// An account code settles the matter. Without one, a quick stock code fails when
// quickLinesNeedAccount is on, and another code when linesHaveReference is on and its
// referenceCode is empty; with both switches off no line fails.
bool lacksAccount(const TGnlKalem& line, const TFatuPrm& parameters) {
    if (!line.rest->Muh_Kodu.empty()) return false;
    if (HizliStokKoduMu(line.rest->Stok_Kodu) && parameters.quickLinesNeedAccount.on()) return true;
    return !HizliStokKoduMu(line.rest->Stok_Kodu) && parameters.linesHaveReference.on() &&
           line.rest->referenceCode.empty();
}

// Stops at the first such line, before a provider exists and the old records are touched.
void requireLineAccounts(TGnlFat& document) {
    if (!isInvoice(document.kind())) return;
    for (const auto& line : document.Kalemler.EskiListe) {
        if (!lacksAccount(line, document.Prm)) continue;
        document.HataForm.addError(documentMessage(noLineAccountMessage) + documentMessage(enterLineAccountMessage));
        abortSave();
    }
}

/// Whether the provider found any.
bool retireOldRecords(TGnlFat& document, TBaseARProvider& provider, const SavePass& pass) {
    const bool memoOrder = document.YedekSSiparisMi();
    // A new document has nothing to retire. The test is narrower than that of postsToLedger: a
    // document that passes there by convertingDispatchNote alone gets false here.
    if (!document.KayitliBelgeMi() || !(DepoBelgesiMi(document.kind()) || isInvoice(document.kind()) || memoOrder))
        return false;

    // Both halves of a transfer have one key, and the first half's new records must stay.
    provider.KeepOldStagingRows = pass.interBranch;
    bool found = false;
    // A memo order is looked up under two keys, so the first answer is kept before the second
    // lookup asks the provider again.
    if (memoOrder) {
        provider.ProcessOldRecord(memoOrderKey(document.EskiUst));
        found = provider.IsOldRecordFound();
    }
    provider.ProcessOldRecord(EntRefKeyOlustur(document.EskiUst));
    return found || provider.IsOldRecordFound();
}

void saveCollection(TGnlFat& document, TBaseARProvider& provider, bool oldRecordsFound) {
    if (!document.KasayaIslenmesinMi())
        requireConsent(document, [&](std::string& refusal) {
            return KapaliFaturaTahsilatKaydet(document, refusal, oldRecordsFound, provider);
        });

    // A document stored as ft_Kapali and now of another TIPI is no longer cash. This test is apart
    // from the one above, so both steps may run in one save.
    const bool noLongerCash = document.EskiUst.TIPI == ft_Kapali && document.Ust.TIPI != ft_Kapali;
    if (document.Prm.HIZLITAHSILAT.on() && document.kind() == DocumentKind::salesInvoice && noLongerCash)
        requireConsent(document,
                       [&](std::string& refusal) { return KapaliFaturaTahsilatSil(document, refusal, false); });
}

} // namespace

// Warehouse documents are decided by their own test and never reach the last line: a transfer made
// from an order stays out while new, but may post when it is saved again.
bool postsToLedger(const TGnlFat& document) {
    const auto kind = document.kind();
    if (isPostedToSideDatabase(document.Ust)) return false;
    if (DepoBelgesiMi(kind))
        return company().FaturaEntegrasyon.DepoTransEnt && kind != DocumentKind::localTransfer &&
               !(document.has(DocumentOption::madeFromOrder) && document.YeniBelgeMi());
    return isInvoice(kind) || document.has(DocumentOption::convertingDispatchNote) || document.YedekSSiparisMi();
}

void postToLedger(TGnlFat& document, const SavePass& pass) {
    if (!postsToLedger(document)) return;
    requireLineAccounts(document);

    const auto provider = TDurvekProviderFactory::CreateProvider(
        {.InTransaction = true, .ExactSearchForIntegrationReferenceKey = true, .WithLog = true});
    const bool oldRecordsFound = retireOldRecords(document, *provider, pass);
    saveCollection(document, *provider, oldRecordsFound);
    if (document.kind() == DocumentKind::transfer && (pass.interBranch || document.KayitliBelgeMi()))
        provider->DailyTransfer = true;
    // The receiving half cancels what the issuing half closed on the rounding account.
    provider->LeavesVoucherOpen = isTransfer(document.kind()) && pass.isFirst();

    const bool posted = document.YedekSSiparisMi() ? SiparisNotuMuhasebeyeYaz(document, *provider, oldRecordsFound)
                                                   : MuhasebeyeAktar(document, *provider,
                                                                     {.side = pass.direction,
                                                                      .branch = pass.branch,
                                                                      .interBranch = pass.interBranch,
                                                                      .counterpartPass = !pass.isFirst(),
                                                                      .key = EntRefKeyOlustur(document.Ust),
                                                                      .oldRecordsFound = oldRecordsFound});
    requireStep(document, posted, ledgerPostedMessage);
}

} // namespace talvoren
