/*
 * Writes a second set of rows for a document under another header. The header and the lines are
 * inserted anew from the document in memory, while files, collections and the payment plan are
 * duplicated inside the database from the rows stored under the old key. RowCopy goes part by part
 * and leaves the lines to LineCopier. The target header is shared by these steps: writing it
 * settles its number and letter, and the later steps key their rows by it.
 */
#include "documents/flows/moving/row_copy.hpp"

#include "core/localisation/dates.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/model/keys.hpp"
#include "documents/save/header_save.hpp"
#include "documents/save/line_attachments.hpp"
#include "documents/save/line_fields.hpp"
#include "platform/base/scope.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

using enum DocumentKind;

// The first match wins, so the order of the tests counts. The memo and own-account letters are
// kept where the target already carries them; the slip and transfer letters follow from the kind
// alone, whatever the target had.
char spareLetterOfCopy(const TGnlFat& source, const TGnlUst& target) {
    const auto kind = target.Tip;
    if (SiparisMi(kind) && target.Yedek == spareLetter::memoOrder) return spareLetter::memoOrder;
    if (isWarehouseSlip(kind)) return spareLetter::slip;
    if (kind == localTransfer) return spareLetter::localTransfer;
    if (kind == transfer) return spareLetter::transfer;
    if (target.Yedek == spareLetter::ownAccount &&
        ((kind == purchaseDispatch && source.has(DocumentOption::loaded)) ||
         (kind == purchaseInvoice && source.has(DocumentOption::convertingDispatchNote))))
        return spareLetter::ownAccount;

    // The first line decides for the whole document: an invoice with a price-only line first gets
    // priceOnly, one with such a line second gets none, and so does one without lines.
    const auto& lines = source.Kalemler.Liste;
    const bool pricesOnly = (isInvoice(kind) || isDispatchNote(kind)) && !lines.empty() && lines[0].isPriceOnly();
    return pricesOnly ? spareLetter::priceOnly : spareLetter::none;
}

/// Writes the source's lines under the target header.
class LineCopier {
public:
    // Takes just the kind from the target; its number is read in run() and has to be final by
    // then.
    LineCopier(TGnlFat& source, const TGnlUst& target, const TGnlUst* counterpart, bool withNotes)
        : source_{source}, target_{target}, counterpart_{counterpart}, withNotes_{withNotes} {
        rows_.RightChecking = false;
        rows_.SetLogIfEnabled(true);
        rows_.TableName = lineTable(target.Tip).str();
        rows_.MasterFields = {"IncKeyNo"};
        rows_.ExtraFields = "OTVFIYAT";
        rows_.SequenceName = lineSequence(target.Tip);
        rows_.AfterInsertOpr = aiNone;
    }

    // Positions are counted afresh from 1 in list order, so lines at 2, 5 and 9 become 1, 2 and 3.
    void run() {
        const auto key = keyOf(target_);
        rows_.OpenSQL(HareketSqlOlustur(key), lineTable(target_.Tip, TableAccess::direct), movementCondition(key));
        std::int32_t position = 0;
        for (const auto& line : source_.Kalemler.Liste) copyLine(line, ++position);
    }

private:
    // Works on a copy of the line, so the source document stays as it was loaded. Sira is set
    // first because adjustLinks reads it.
    void copyLine(const TGnlKalem& line, std::int32_t position) {
        auto copy = line;
        copy.Sira = position;
        takeIdentity(copy);
        adjustLinks(copy);
        addVatToPrices(copy);

        // The new key is fetched just where something will refer to it: the components of a
        // parcel, or the line's notes. A head stored as 500 and inserted as 812 is remembered as
        // 500 to 812, so that its components can be pointed at 812. Heads must therefore come
        // before their components in the list.
        const bool parcelHead = line.rest->KoliStok && line.parcelLink == parcelHeadLink;
        copy.INCKEYNO = insert(copy, parcelHead || withNotes_);
        if (parcelHead) newHeads_[line.INCKEYNO] = copy.INCKEYNO;
        if (withNotes_) SatirAciklamasiYaz(source_, copy);
        if (counterpart_) insert(receiptOf(copy), false);
    }

    // Stamps the line with the target's number, date and kind. The line keeps its own branch when
    // the target is for every branch, and its own StHar_Aciklama on warehouse slips and local
    // transfers; elsewhere that column holds the account, by which lines are joined to their
    // header.
    void takeIdentity(TGnlKalem& copy) const {
        const auto& kind = propertiesOf(target_.Tip);
        auto& rest = copy.rest.edit();
        rest.FisNo = target_.FATIRS_NO;
        rest.StHar_Tarih = target_.TARIH;
        rest.StHar_FtIrSip = kind.code;
        rest.StHar_BgTip = kind.lineClass;
        // Relies on the target's letter, which writeHeaders sets before the lines are copied.
        rest.StHar_HTur = target_.Yedek == spareLetter::priceOnly ? priceOnlyMovement : kind.movementType;
        if (target_.Sube_Kodu != everyBranch) copy.Sube_Kodu = target_.Sube_Kodu;
        if (!isWarehouseSlip(target_.Tip) && target_.Tip != localTransfer) rest.StHar_Aciklama = target_.CARI_KODU;
    }

    void adjustLinks(TGnlKalem& copy) const {
        if (const auto head = newHeads_.find(copy.parcelLink); head != newHeads_.end()) copy.parcelLink = head->second;
        if (isOrderOrOffer(target_.Tip)) {
            copy.rest.edit().IRSALIYE_NO = "";
            copy.rest.edit().receivingWarehouse = 0;
        }
        // An invoice copied to an invoice would otherwise name the same order and dispatch note as
        // the first one.
        if (isInvoice(source_.kind()) && isInvoice(target_.Tip)) {
            copy.rest.edit().StHar_SipNum = copy.rest.edit().IRSALIYE_NO = "";
            copy.Stra_SipKont = 0;
            copy.rest.edit().IRSALIYE_TARIH = NullDateValue;
        }
        // A dispatch note's line is found by Stra_IrsKont, so it takes the new position and not
        // the one it had in the order.
        if (SiparisMi(source_.kind()) && isDispatchNote(target_.Tip)) copy.rest.edit().Stra_IrsKont = copy.Sira;
    }

    void addVatToPrices(TGnlKalem& copy) const {
        if (source_.Prm.KDVEKLENSIN.on() && isInvoice(target_.Tip)) includeVatInPrices(copy, target_);
    }

    // Turns the issued line into the received one. Going from warehouse 1 to 5, the swap leaves
    // Depo_Kodu 5 and receivingWarehouse 1, and a local transfer's text, built after the swap,
    // reads "1-5". Where acceptance is required, a quantity of 12 goes to EXPORTMIK and
    // StHar_GCMik becomes 0.
    TGnlKalem receiptOf(TGnlKalem copy) const {
        const auto& receiver = *counterpart_;
        const bool local = source_.kind() == localTransfer;
        auto& rest = copy.rest.edit();
        rest.StHar_FtIrSip = codeOf(receiver.Tip);
        rest.StHar_GCKod = directionOf(receiver.Tip);
        copy.Sube_Kodu = receiver.Sube_Kodu;
        rest.StHar_CariKod = receiver.CARI_KOD2.empty() ? receiver.CARI_KODU.str() : receiver.CARI_KOD2.str();
        std::swap(rest.Depo_Kodu, rest.receivingWarehouse);
        rest.StHar_Aciklama =
            local ? fmt::format("{}-{}", rest.receivingWarehouse, rest.Depo_Kodu) : receiver.CARI_KODU.str();
        copy.Stra_SipKont = 0;
        // The goods are on their way until the receiver accepts them.
        if ((local ? source_.Prm.ISKONTO3_ORANLANSIN : source_.Prm.DEP_TRANS_ONAYLI).on())
            rest.EXPORTMIK = std::exchange(rest.StHar_GCMik, 0);
        return copy;
    }

    std::int32_t insert(const TGnlKalem& copy, bool fetchKey) {
        rows_.InsertRecord();
        rows_.ClearChangeFlags();
        // Set for each row, because lines may differ in branch and a receipt has the receiver's.
        rows_.SetDefaultValue("Sube_Kodu", std::to_string(copy.Sube_Kodu));
        rows_.GetIdentity = fetchKey;
        KalemiVeriKumesineYaz(rows_, copy, source_.Prm);
        if (isBilledDispatchNote(target_.Tip)) parkQuantities(rows_, copy);
        reportingFailure(source_.HataForm, rows_, [&] { rows_.Post(); });
        return fetchKey ? rows_.IdentityValue : 0;
    }

    TGnlFat& source_;
    const TGnlUst& target_;
    const TGnlUst* counterpart_;
    const bool withNotes_;
    TXQuery rows_;
    std::unordered_map<std::int32_t, std::int32_t> newHeads_;
};

class RowCopy {
public:
    // The counterpart is held by value, since its number and letter are changed here and the
    // caller's must stay as it is. One given for a kind other than a transfer is ignored.
    RowCopy(TGnlFat& source, TGnlUst& target, const Relocation& relocation)
        : source_{source}, target_{target}, relocation_{relocation}, from_{keyOf(source.Ust)} {
        if (isTransfer(target.Tip) && relocation.counterpart) counterpart_ = *relocation.counterpart;
    }

    void run() {
        const auto parts = relocation_.parts;
        // The header goes first because numbering may change the target's number, which all rows
        // below are stored under.
        if (parts.has(DocumentPart::header)) {
            writeHeaders();
            copyFiles();
            copyCollections();
        }
        if (parts.has(DocumentPart::paymentPlan)) copyPaymentPlan();
        if (parts.has(DocumentPart::lines)) copyLines();
    }

private:
    void writeHeaders() {
        // The numbering would give the source the copy's number too.
        const ScopedValue ownNumber{source_.Ust.FATIRS_NO, source_.Ust.FATIRS_NO};
        target_.Yedek = spareLetterOfCopy(source_, target_);
        writeHeader(target_);
        if (!counterpart_) return;

        // Known only after the first header is written. A local transfer stops at the next line:
        // it gets received lines but no second header.
        counterpart_->FATIRS_NO = target_.FATIRS_NO;
        if (target_.Tip != transfer) return;
        counterpart_->Yedek = spareLetter::transfer;
        const ScopedValue branch{source_.Query.DefaultValues, {{"Sube_Kodu", std::to_string(counterpart_->Sube_Kodu)}}};
        writeHeader(*counterpart_);
    }

    // A failed header ends the copy here, so that no files or lines are written under a header
    // that does not exist.
    void writeHeader(TGnlUst& header) {
        if (!source_.HataForm.SonucMesajiEkle(YeniUstBilgiYaz(source_, header, relocation_.controller),
                                              "Üst bilgiler kopyalandı", "Üst bilgiler kopyalanamadı"))
            throw EAbort{};
    }

    void copyFiles() {
        const SqlText rest = "EvrakTipi,Aciklama,KayitTar,DuzeltTar,KulId,DosyaAdi,BilgiBoyut,Bilgi";
        execute(source_, sql("Insert Into Evrak (TabloTipi,Kod,{0}) Select {1},{2},{0} from Evrak Where {3}", rest,
                             fileTableType(target_.Tip), fileCode(keyOf(target_)), fileRows(from_)));
    }

    void copyCollections() {
        const SqlText same = "SOZKODU, TAKSITSAY, DOVTIP, DOVTUTAR, KUR, TUTAR, KARTNO, KRTSOZMASINCKEYNO, "
                             "KRTSOZTRAINCKEYNO, CRAPKOD1, CRAPKOD2, PROJE_KODU, PLASIYER_KODU, REFERANS_KODU";
        // The copied rows start as pending, whatever code the source's rows had.
        execute(source_, sql("INSERT INTO TAHSILAT ({0}, UPDATE_KODU, ENTEGREFKEY) SELECT {0}, {1}, {2} FROM TAHSILAT "
                             "WHERE ENTEGREFKEY = {3}",
                             same, pendingUpdateCode, EntRefKeyOlustur(target_), EntRefKeyOlustur(source_.Ust)));
    }

    void copyPaymentPlan() {
        const SqlText same = "SiraNo,OdemeGunu,Oran,Tutar,Rapor_Kodu, Proje_Kodu";
        // The plan needs a definite branch, so the source's is used where the target's key has
        // none.
        execute(source_, sql("Insert Into FatuVade (Sube_Kodu,FKod,FatirsNo,CKod,{0}) Select {1},{2},{3},{4},{0} "
                             "from FatuVade Where {5}",
                             same, keyOf(target_).branch.value_or(source_.Sube), codeOf(target_.Tip), target_.FATIRS_NO,
                             target_.CARI_KODU, textOrPlanRows(from_)));
    }

    void copyLines() {
        const bool withNotes = relocation_.parts.has(DocumentPart::lineNotes) && source_.keepsLineNotes();
        try {
            LineCopier{source_, target_, counterpart_ ? &*counterpart_ : nullptr, withNotes}.run();
        } catch (const Exception&) {
            source_.HataForm.addError("Hareketler kopyalanamadı");
            throw;
        }
        source_.HataForm.inform("Hareketler kopyalandı");
    }

    TGnlFat& source_;
    TGnlUst& target_;
    const Relocation& relocation_;
    const MovementKey from_;
    std::optional<TGnlUst> counterpart_;
};

} // namespace

void copyRows(TGnlFat& source, TGnlUst& target, const Relocation& relocation) {
    RowCopy{source, target, relocation}.run();
}

} // namespace talvoren
