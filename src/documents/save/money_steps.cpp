/*
 * Replaces the account and cash movements of the loaded header with those of the header being
 * saved. undoStored runs before the posting steps: it compares the two headers and sets
 * keepsAccount_ and keepsCash_, which make postToAccount and postToCash leave an unchanged
 * movement alone. postToAccount hands the pass's header to a TotalPoster, which books the total in
 * one or more shares. A dispatch note, order or offer that posts nothing can keep its payment plan
 * through writePaymentPlan instead. A movement that fails ends the save through requireStep.
 */
#include "documents/save/money_steps.hpp"

#include "documents/model/keys.hpp"
#include "documents/postings/account_posting.hpp"
#include "documents/postings/cash_posting.hpp"
#include "documents/save/instalments.hpp"
#include "documents/save/side_database.hpp"
#include "documents/save/support.hpp"
#include "documents/storage/accounts.hpp"

namespace talvoren {
namespace {

// These are the success codes. requireStep reports the code after it on failure, such as 1550 for
// 1549, so a new code needs a pair of neighbouring messages.
constexpr int movementsDeletedMessage = 1549;
constexpr int cashReversedMessage = 1551;
constexpr int accountPostedMessage = 1553;
constexpr int cashPostedMessage = 1559;

constexpr bool isPaidAtOnce(TFaturaTipi type) {
    return type == ft_Kapali || type == ft_Muhtelif;
}

constexpr bool isOnAccount(TFaturaTipi type) {
    return type == ft_Acik || isReturn(type) || type == ft_Ihracat;
}

// Takes a header instead of the document, so that the stored header can be tested after the
// document has changed.
bool isMemoOrder(const TGnlUst& header) {
    return SiparisMi(header.Tip) && header.Yedek == spareLetter::memoOrder;
}

/// In what both the account's and the cash box's movement show.
bool agree(const TGnlUst& one, const TGnlUst& other) {
    // Amounts are compared exactly, without a tolerance. One differing field is enough for the old
    // movement to be taken back and posted anew.
    return one.GENELTOPLAM == other.GENELTOPLAM && one.FATIRS_NO == other.FATIRS_NO &&
           one.CARI_KODU == other.CARI_KODU && one.TARIH == other.TARIH && one.ODEMETARIHI == other.ODEMETARIHI &&
           one.TIPI == other.TIPI && one.Pla_kodu == other.Pla_kodu;
}

std::string linkedDispatchNote(const TGnlFat& document) {
    // During a conversion the loaded header is still the dispatch note, so its own number is the
    // link. Otherwise an invoice takes the number from its first line, which exists because
    // DocumentSave::prepare refuses a document without lines.
    if (document.has(DocumentOption::convertingDispatchNote) && isDispatchNote(document.EskiUst.Tip))
        return document.EskiUst.FATIRS_NO;
    return isInvoice(document.kind()) ? document.Kalemler.IlkKalem().rest->IRSALIYE_NO.str() : std::string{};
}

/// Posts a document's total to the account, whole or in parts.
class TotalPoster {
public:
    // Keeps a reference to the header, so the pass must outlive the poster. whole_ is the pattern
    // that the split postings copy and alter.
    TotalPoster(TGnlFat& document, const TGnlUst& header)
        : document_{document},
          header_{header},
          whole_{.key = EntRefKeyOlustur(header),
                 .linkedDocument = linkedDispatchNote(document),
                 .account = {},
                 .writeInstalments = true},
          points_{isInvoice(header.Tip) ? PuanToplami(document, document.work.paidInPoints) : 0} {}

    // The points come last because recordPoints updates a CAHAR row that the posting has to have
    // written.
    void post() {
        postsVatApart(document_, header_) ? postWithTaxesApart() : postWhole();
        if (points_ != 0) recordPoints();
    }

private:
    // Works on a copy, so one share's amounts do not leak into the next.
    void postShare(double amount, double currencyAmount, const AccountPosting& posting) {
        auto share = header_;
        share.GENELTOPLAM = document_.Yuvarla(amount);
        share.DovizTut = currencyAmount;
        // A validation moves the freight, but an invoice object validates after it has saved.
        if (share.FAT_ALTM1 != 0) share.NakliyeTutari = share.FAT_ALTM1;
        if (posting.vatShare) share.KDV = share.GENELTOPLAM;
        requireStep(document_, CariHareketleriniYaz(document_, share, posting), accountPostedMessage);
    }

    /// The parts add up to the total: the withholding in FAT_ALTM2 goes with the VAT, and with nothing else.
    void postWithTaxesApart() {
        // When Otv_Ayrilsin is off, the special tax counts as 0 here and so stays inside the rest.
        // With a total of 1300, KDV 200, FAT_ALTM2 0 and a special tax of 100, the shares are
        // 1000, 200 and 100 when it is on, and 1100 and 200 when it is off.
        const bool specialTaxApart = document_.Prm.Otv_Ayrilsin.on();
        const double vat = header_.KDV + header_.FAT_ALTM2;
        const double specialTax = specialTaxApart ? header_.specialConsumptionTax : 0;
        const double currencySpecialTax = specialTaxApart ? header_.DovizOtv : 0;
        const double rest = document_.Yuvarla(header_.GENELTOPLAM - vat - specialTax);
        if (rest != 0) postShare(rest, header_.DovizTut - header_.DovizKdv - currencySpecialTax, whole_);

        auto taxes = whole_;
        taxes.account = CariHesapKoduGetir(document_, header_);
        // Just the rest share writes instalments; the tax shares would otherwise ask for them
        // again.
        taxes.writeInstalments = false;
        // A separate copy, so that the VAT marks do not reach the special tax share.
        auto vatAlone = taxes;
        vatAlone.vatShare = vatAlone.taxBase = true;
        if (document_.Yuvarla(vat) != 0) postShare(vat, header_.DovizKdv, vatAlone);
        if (specialTax != 0) postShare(specialTax, currencySpecialTax, taxes);
    }

    void postWhole() {
        const double total = amountOwed();
        // A zero total still posts when there are points, since recordPoints needs a row to put
        // them on.
        if (total == 0 && points_ == 0 && !faturaSwitch("TUTARSIZCAHAR")) return;
        if (!document_.YedekSSiparisMi()) return postShare(total, header_.DovizTut, whole_);

        // A memo order of 250 posts -250 under its own key and 250 to AltCariKodu under
        // memoOrderKey. deleteStoredMovements relies on these two keys to remove the pair.
        postShare(-total, header_.DovizTut, whole_);
        auto counterpart = whole_;
        counterpart.key = memoOrderKey(header_);
        counterpart.account = header_.AltCariKodu;
        postShare(total, header_.DovizTut, counterpart);
    }

    double amountOwed() const {
        if (document_.Tip6SatisFaturasiMi() && exportType::showsTaxes(header_.EXPORTTYPE))
            return header_.GENELTOPLAM - header_.KDV - header_.specialConsumptionTax;
        if (document_.has(DocumentOption::bulkInvoice) && document_.has(DocumentOption::pricedFromCurrencySummary))
            return header_.DovizOzeti.grossAmount;
        return header_.GENELTOPLAM;
    }

    void recordPoints() {
        // The comparison covers four cases. With 30 points, a sales invoice paid in points records
        // -30 and one not paid in points 30; for other invoice kinds the signs are reversed.
        const bool spent = (header_.Tip == DocumentKind::salesInvoice) == document_.work.paidInPoints;
        // A split total has several rows under one key. Taking the smallest INC_KEY_NUMBER puts
        // the points on one row, so they are not counted once per share.
        document_.Query2.ExecSQL(sql("UPDATE CAHAR SET F_YEDEK1 = {}\r\nWHERE INC_KEY_NUMBER IN (SELECT "
                                     "MIN(INC_KEY_NUMBER) FROM CAHAR WHERE Ent_ref_key = {})",
                                     spent ? -points_ : points_, whole_.key));
    }

    TGnlFat& document_;
    const TGnlUst& header_;
    const AccountPosting whole_;
    const double points_;
};

} // namespace

// Reads the document's own header, not the pass's, whose TIPI may have been blanked.
// DEP_TRANS_CARIYE may be raised by DocumentSave::write for consignments, so the answer can differ
// outside a save.
bool postsToAccount(const TGnlFat& document) {
    const auto kind = document.kind();
    const auto type = document.Ust.TIPI;
    const auto& prm = document.Prm;
    return (kind == DocumentKind::transfer && prm.DEP_TRANS_CARIYE.on()) || (isInvoice(kind) && isOnAccount(type)) ||
           document.KapaliFaturaMi() || document.YedekSSiparisMi() ||
           (document.has(DocumentOption::convertingDispatchNote) && type != ft_Kapali) ||
           (isDispatchNote(kind) && prm.IRS_CARI.on() && type != ft_Kapali && type != ft_Ihracat) ||
           IrsaliyeParametresiAcikMi(prm, kind);
}

bool postsToCash(const TGnlFat& document) {
    return (isInvoice(document.kind()) || document.has(DocumentOption::convertingDispatchNote)) &&
           isPaidAtOnce(document.Ust.TIPI);
}

// Judges the stored header by the present parameters. Warehouse documents qualify through
// DEP_TRANS_CARIYE in the first pass alone, since postToAccount posts in that pass and a second
// removal could take the new rows.
bool MoneySteps::storedMayHavePosted(const SavePass& pass) const {
    const auto& stored = document_.EskiUst;
    const auto& prm = document_.Prm;
    const bool converting = document_.has(DocumentOption::convertingDispatchNote);
    return (isInvoice(stored.Tip) && stored.TIPI < ft_YurtIci) || isMemoOrder(stored) ||
           (isDispatchNote(stored.Tip) && prm.IRS_CARI.on() && !converting && stored.TIPI != ft_Ihracat) ||
           IrsaliyeParametresiAcikMi(prm, stored.Tip) ||
           (DepoBelgesiMi(stored.Tip) && prm.DEP_TRANS_CARIYE.on() && !converting && pass.isFirst());
}

void MoneySteps::undoStored(const SavePass& pass) {
    if (!document_.KayitliBelgeMi() || !storedMayHavePosted(pass)) return;
    const auto& stored = document_.EskiUst;
    const auto& header = document_.Ust;
    const bool unchanged = document_.Prm.keepsUnchangedPostings.on() && agree(stored, header);
    // The two are kept independently: a new project reposts the account movement, while a new cash
    // box or ENTEGRE_TRH reposts the cash movement.
    keepsAccount_ = unchanged && stored.Proje_Kodu == header.Proje_Kodu;
    keepsCash_ = unchanged && stored.ENTEGRE_TRH == header.ENTEGRE_TRH && stored.KS_KODU == header.KS_KODU;

    const bool wasOnAccount = !isInvoice(stored.Tip) || isOnAccount(stored.TIPI) || stored.TIPI == ft_Kapali;
    if (!keepsAccount_ && (wasOnAccount || document_.KapaliFaturaMi())) deleteStoredMovements();
    // Collections take back their own rows, which need not add up to the total.
    const bool wasCollected =
        document_.Prm.HIZLITAHSILAT.on() && stored.Tip == DocumentKind::salesInvoice && stored.TIPI == ft_Kapali;
    // Cash is taken back by a counter-entry in the stored cash box, not by a deletion. An invoice
    // changed from 500 to 620 books -500 here and 620 in postToCash.
    if (!keepsCash_ && !wasCollected && isInvoice(stored.Tip) && isPaidAtOnce(stored.TIPI))
        requireStep(document_, KasaHareketiYaz(document_, stored.KS_KODU, -stored.GENELTOPLAM, stored.FATIRS_NO),
                    cashReversedMessage);
}

void MoneySteps::deleteStoredMovements() {
    if (!document_.SpCaller) return;
    const auto& stored = document_.EskiUst;
    // Chosen by the stored header, while postToAccount chooses by the new one. A document whose
    // KOD2 has changed is thus removed from where it was and posted where it now belongs.
    const SideDatabaseScope database{stored};
    const auto remove = [&](const std::string& key, const std::string& account) {
        const bool deleted = CaharDbOpCagir(*document_.SpCaller, key, account);
        // The query error must be collected before requireStep, which throws on failure.
        if (!deleted) document_.HataForm.SorguHatasiEkle(false, *document_.SpCaller);
        requireStep(document_, deleted, movementsDeletedMessage);
    };

    const auto key = EntRefKeyOlustur(stored);
    const bool toCarrier = IrsaliyeParametresiAcikMi(document_.Prm, stored.Tip) && !stored.CARI_KOD2.empty();
    remove(key, toCarrier ? stored.CARI_KOD2.str() : stored.CARI_KODU.str());
    if (isMemoOrder(stored)) remove(memoOrderKey(stored), stored.AltCariKodu);
}

void MoneySteps::postToAccount(const SavePass& pass) {
    if (keepsAccount_ || !pass.isFirst() || !postsToAccount(document_)) return;
    // Runs before the scope opens, so the session's database has not yet been switched for the
    // plan rows.
    if (pass.overStoredRows && document_.BolunmusCari && hasPaymentPlan(document_)) deletePlanRows(document_);
    const SideDatabaseScope database{pass.header};
    TotalPoster{document_, pass.header}.post();
}

void MoneySteps::writePaymentPlan(const SavePass& pass) {
    const auto kind = document_.kind();
    const auto type = document_.Ust.TIPI;
    const auto postsNotes = document_.Prm.IRS_CARI;
    // These are the notes that postsToAccount does not post under IRS_CARI: with it off, all but
    // ft_Kapali; with it on, the ft_Ihracat ones.
    const bool unpostedNote = (postsNotes.off() && type != ft_Kapali) || (postsNotes.on() && type == ft_Ihracat);
    const bool keepsPlan = isDispatchNote(kind) ? unpostedNote : isOrderOrOffer(kind) && !document_.YedekSSiparisMi();
    if (!keepsPlan || !hasPaymentPlan(document_)) return;

    // The old rows go first, or saving again would leave them beside the new ones.
    if (pass.overStoredRows) deletePlanRows(document_);
    for (const auto& row : planRowsOf(document_))
        if (!VadeSatiriYaz(document_, document_.Query2, row, pass.half)) abortSave();
}

void MoneySteps::postToCash(const SavePass& pass) {
    if (keepsCash_ || !postsToCash(document_)) return;
    const auto& header = pass.header;
    requireStep(document_, KasaHareketiYaz(document_, header.KS_KODU, header.GENELTOPLAM, header.FATIRS_NO),
                cashPostedMessage);
}

} // namespace talvoren
