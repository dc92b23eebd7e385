/*
 * Takes back a document's postings in a fixed order: account movements, cash box, ledger, card
 * collections. What was posted is judged mostly by the stored header EskiUst, since Ust may differ
 * from it by now. The ledger part looks for the old records under the document's reference key and
 * posts a notice when they are no longer found. A step that fails raises, so the later ones do not
 * run and undoing the earlier ones is left to the transaction of the caller.
 */
#include "documents/flows/deletion/reversal.hpp"

#include "core/parameters/company.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/model/keys.hpp"
#include "documents/postings/cash_posting.hpp"
#include "documents/save/save_pass.hpp"
#include "documents/storage/collections.hpp"
#include "integration/providers/factory.hpp"
#include "platform/base/checked.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr int accountReversedMessage = 1492;
constexpr int cashReversedMessage = 1494;
constexpr int noticePostedMessage = 1496;

/// CikisYeri of a slip that issues to an expense account.
constexpr char toExpenses = 'M';

// True does not prove that a movement exists. The answer comes from the kind, the current
// parameters and, for some kinds, the stored header.
bool mayBeOnAccount(const TGnlFat& document) {
    const auto kind = document.kind();
    const auto& prm = document.Prm;
    const bool converting = document.has(DocumentOption::convertingDispatchNote);
    // Whatever its type: even a sundry invoice is on the account when it was made from a dispatch note.
    if (isInvoice(kind)) return true;
    if (SiparisMi(kind)) return document.EskiUst.Yedek == spareLetter::memoOrder;
    if (DepoBelgesiMi(kind))
        return !converting && (prm.DEP_TRANS_CARIYE.on() || (faturaSwitch("DARVESKOMBUL") && document.Ust.KOD2 == 'K'));
    // An export dispatch note, or one that is being converted, does not count through IRS_CARI,
    // but still does when the parameter of its kind is on.
    return IrsaliyeParametresiAcikMi(prm, kind) ||
           (isDispatchNote(kind) && prm.IRS_CARI.on() && !converting && document.EskiUst.TIPI != ft_Ihracat);
}

void reverseCash(TGnlFat& document) {
    const auto& stored = document.EskiUst;
    const bool paidAtOnce = stored.TIPI == ft_Kapali || stored.TIPI == ft_Muhtelif;
    if (!isInvoice(document.kind()) || !paidAtOnce || document.KasayaIslenmesinMi() ||
        stored.Update_Kodu == pendingUpdateCode)
        return;
    // The stored total goes in with its sign turned: an invoice of 250 that was paid at once
    // writes -250 to the cash box KS_KODU under the same number.
    requireStep(document, KasaHareketiYaz(document, stored.KS_KODU, -stored.GENELTOPLAM, stored.FATIRS_NO),
                cashReversedMessage);
}

/// The accountants should have had its records.
bool goesToLedger(const TGnlFat& document) {
    const auto& switches = company().FaturaEntegrasyon;
    const auto& header = document.Ust;
    // The switch of the document's direction comes first, for slips and transfers too; these need
    // DepoTransEnt as well.
    if (!(directionOf(header.Tip) == incoming ? switches.AlisFaturaEnt : switches.SatisFaturaEnt)) return false;
    if (isInvoice(header.Tip)) return true;
    // An unset CikisYeri counts as an issue to expenses.
    const bool expensed = isWarehouseSlip(header.Tip) && (header.CikisYeri == toExpenses || header.CikisYeri == '\0');
    return switches.DepoTransEnt && (expensed || isTransfer(header.Tip));
}

// Holds references to the document and its header, so it must not outlive them; it is built and
// run in one statement.
class LedgerReversal {
public:
    explicit LedgerReversal(TGnlFat& document)
        : document_{document},
          header_{document.Ust},
          provider_{TDurvekProviderFactory::CreateProvider(
              {.InTransaction = true, .ExactSearchForIntegrationReferenceKey = true, .WithLog = true})} {
        provider_->DailyTransfer = header_.Tip == DocumentKind::transfer;
    }

    void run() {
        // A memo order is kept under a key of its own, and its notice names AltCariKodu instead of
        // CARI_KODU.
        const bool memoOrder = document_.YedekSSiparisMi();
        const auto key = memoOrder ? memoOrderKey(header_) : EntRefKeyOlustur(header_);
        provider_->ProcessOldRecord(key);
        if (!provider_->IsOldRecordFound()) {
            if (memoOrder) postNotice(key, header_.AltCariKodu, " SİP.SİLİNDİ");
            if (goesToLedger(document_)) postNotice(key, header_.CARI_KODU, " FT.SİLİNDİ");
        }
        provider_->ProcessNewRecord(session().GetSubeKoduMetni());
    }

private:
    /// The records have left the staging table, so that only a person can take them back.
    void postNotice(const std::string& key, const std::string& account, std::string_view ending) {
        TMuhKayit notice;
        notice.UserId = narrow<std::int16_t>(session().KullaniciNo);
        notice.IntegrationReferenceKey = key;
        provider_->AddRecord(notice);

        // The kind's code and the number run together: code 1, number 0042 and account C7 give
        // "T:10042 CK:C7" and then the ending.
        const auto text = fmt::format("T:{}{} CK:{}{}", codeOf(header_.Tip), header_.FATIRS_NO.str(), account, ending);
        provider_->ProcessNoticeRecord(session().GetSubeKoduMetni(), text);
        document_.HataForm.inform(text + crlf + documentMessage(noticePostedMessage));
    }

    TGnlFat& document_;
    const TGnlUst& header_;
    const std::unique_ptr<TBaseARProvider> provider_;
};

} // namespace

void reversePostings(TGnlFat& document) {
    if (mayBeOnAccount(document)) deleteAccountMovements(document, document.EskiUst, accountReversedMessage);
    reverseCash(document);
    // An order gets here only as a memo order; other kinds need just MuhHesEnt.
    if (company().MuhHesEnt && (!SiparisMi(document.kind()) || document.YedekSSiparisMi()))
        LedgerReversal{document}.run();
    // This step reports failure by its result and a text, so it is turned into an exception to
    // stop the flow as the others do.
    if (std::string failure; !KapaliFaturaTahsilatSil(document, failure, true)) throw EKavrinWarning{failure};
}

} // namespace talvoren
