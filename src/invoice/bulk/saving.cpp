#include "invoice/bulk/saving.hpp"

#include "core/parameters/company.hpp"
#include "documents/checks/operation_checks.hpp"
#include "documents/flows/parked_quantities.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/save/save.hpp"
#include "documents/storage/loading.hpp"
#include "invoice/bulk/completion.hpp"
#include "invoice/bulk/ports.hpp"

namespace talvoren {
namespace {

constexpr int headerDeletedMessage = 1481;
constexpr int linesDeletedMessage = 1485;
constexpr int accountMovementsDeletedMessage = 1492;
constexpr int notSavedMessage = 3154;
constexpr int savedMessage = 3155;
constexpr int attachmentsDeletedMessage = 3156;

constexpr char entrySeparator = 27;

/// Saves the invoice, or one of the parts that it is split into, in a transaction of its own, and retires what it
/// billed of the dispatch notes.
class InvoiceSave {
public:
    InvoiceSave(TFaturaObj& invoice, TGnlFat& document)
        : invoice_{invoice}, criteria_{invoice.Kisit}, whole_{invoice.Fatura}, document_{document} {}

    /// False, with the reason in the collector, when nothing of it was saved.
    bool Kaydet(TFaturaDocNumber& controller) {
        auto transaction = criteria_.ownTransactions ? IslemBaslat(whole_.Query) : Transaction{{}, false};
        if (criteria_.ownTransactions && !transaction.active()) return false;
        if (!saveAndRetireNotes(transaction, controller)) return false;
        announce();
        return true;
    }

private:
    bool saveAndRetireNotes(Transaction& transaction, TFaturaDocNumber& controller) {
        try {
            requireStillOpen();
            save(controller);
            for (const auto& note : invoice_.Irsaliyeler)
                isPart() ? settleAfterPart(keyOfNote(note), controller) : retire(keyOfNote(note));
            controller.releaseWithDocument();
            transaction.commit();
            return true;
        } catch (const EAbort&) {
            // Swallowed: the user has been told why; the line below says what stays unsaved.
        } catch (const Exception& error) {
            criteria_.HataForm.addError(error.what());
        }
        criteria_.HataForm.addError(document_.Ust.FATIRS_NO.str() + " " + documentMessage(notSavedMessage));
        return false;
    }

    bool isPart() const { return &document_ != &whole_; }
    DocumentKind billedKind() const { return isPart() ? partBilledKindOf(whole_.kind()) : billedKindOf(whole_.kind()); }

    MovementKey keyOfNote(const TIrsaliyeBilgi& note) const {
        return {criteria_.noteKind, note.FatIrsNo, whole_.Ust.CARI_KODU, spareLetter::none, whole_.Sube};
    }

    /// The notes were read before the transaction began, and another session may have billed them since.
    void requireStillOpen() {
        if (isPart()) return requireOpenRows();
        for (const auto& note : invoice_.Irsaliyeler) {
            const auto key = keyOfNote(note);
            if (!isStillStored(whole_, key) ||
                !anyRow(whole_, "Select GenelToplam From FatuIrs Where " + headerRow(key)) ||
                whole_.Query.Fields(0).AsFloat() != note.GenelToplam)
                throw EKavrinWarning{note.FatIrsNo + " numaralı irsaliye bu arada değiştirilmiş veya faturalanmış."};
        }
    }

    /// A part finds its notes as the parts before it have left them, so it asks after its own rows only.
    void requireOpenRows() {
        std::vector<std::int32_t> rows;
        for (const auto& line : document_.Kalemler.Liste) {
            const auto& sources = invoice_.sourceRows.at(line.INCKEYNO);
            rows.insert(rows.end(), sources.begin(), sources.end());
        }
        anyRow(whole_, sql("Select Count(*) From Sthar Where Sthar_Ftirsip = {} And IncKeyNo In ({})",
                           codeOf(criteria_.noteKind), rows));
        if (whole_.Query.Fields(0).AsInteger() != std::ssize(rows))
            throw EKavrinWarning{"Faturalanacak irsaliye satırları bu arada değiştirilmiş veya faturalanmış."};
    }

    void save(TFaturaDocNumber& controller) {
        std::vector<std::int32_t> noteRows;
        for (const auto& line : document_.Kalemler.Liste) noteRows.push_back(line.INCKEYNO);
        document_.Secenekler.add(DocumentOption::fetchLineKeys);
        if (!BelgeKaydet(document_, &controller)) throw EAbort{};

        auto noteRow = noteRows.begin();
        for (const auto& line : document_.Kalemler.Liste) {
            const auto& sources = invoice_.sourceRows.at(*noteRow++);
            if (company().tracksSerials) handOverSerials(sources, line.INCKEYNO);
            if (isPart()) parkRowsOfPart(sources);
        }
    }

    /// Always so where invoices are split.
    bool keepsNotes() const { return criteria_.Prm.IrsSaklansin.on(); }

    /// YEDEK4 remembers the line of a note that is kept.
    void handOverSerials(const std::vector<std::int32_t>& sources, std::int32_t invoiceRow) {
        const auto& header = document_.Ust;
        execute(document_,
                sql("Update SeriTra Set {}Stra_Inc = {}, BelgeTip = {}, BelgeNo = {}, HarAcik = {}, Tarih = {} "
                    "Where SUBE_KODU = {} And Stra_Inc In ({}) And Kayit_Tipi = 'A'",
                    keepsNotes() ? SqlText{"Yedek4 = Stra_Inc, "} : SqlText{}, invoiceRow,
                    document_.Kalemler.IlkKalem().rest->StHar_HTur, header.FATIRS_NO, header.CARI_KODU,
                    sqlDate(header.TARIH), document_.Sube, sources));
    }

    void parkLines(const SqlText& where) {
        execute(document_, "Update Sthar Set " + parkingAssignments(billedKind(), document_.Ust.FATIRS_NO) + where);
    }

    /// The line notes follow the rows that they belong to.
    void parkRowsOfPart(const std::vector<std::int32_t>& rows) {
        parkLines(sql(" Where IncKeyNo In ({})", rows));
        if (criteria_.Prm.linesHaveNotes.on())
            execute(document_, sql("Update SSatirAc Set BgTip = {} Where BgTip = {} And CKod = {} And IncKeyNo In ({})",
                                   codeOf(billedKind()), codeOf(criteria_.noteKind), whole_.Ust.CARI_KODU, rows));
    }

    /// Not by their direction: a line without a quantity is stored as incoming on either side.
    static SqlText linesOf(const MovementKey& note) {
        return sql(" Where Sthar_Ftirsip = {} And FisNo = {} And Sthar_Aciklama = {}{}", codeOf(note.kind), note.number,
                   note.account, andBranch(note));
    }

    void retire(const MovementKey& note) {
        keepsNotes() ? keepAsBilled(note) : remove(note);
        if (!criteria_.Prm.IRS_CARI.on()) return;
        auto posted = whole_.Ust;
        posted.Tip = note.kind;
        posted.FATIRS_NO = note.number;
        deleteAccountMovements(whole_, posted, accountMovementsDeletedMessage);
    }

    void keepAsBilled(const MovementKey& note) {
        const auto billed = withKind(note, billedKind());
        markBilled(note, billed);
        moveLineNotes(whole_, note, billed);
        parkLines(linesOf(note));
    }

    void markBilled(const MovementKey& note, const MovementKey& billed) {
        execute(whole_, sql("Update FatuIrs Set S_Yedek1 = {}, Ftirsip = {} Where {}", document_.Ust.FATIRS_NO,
                            codeOf(billed.kind), headerRow(note)));
        moveHeaderAttachments(whole_, note, billed);
    }

    /// A note that a part has billed only in part stays, and a copy of its header stands for what was billed. A note
    /// that the part has not touched is left as it is, since nothing would lead back to such a copy.
    void settleAfterPart(const MovementKey& note, TFaturaDocNumber& controller) {
        if (!billedByPart(note)) return;
        const auto billed = withKind(note, billedKind());
        const bool open = anyRow(whole_, "Select FisNo From Sthar" + linesOf(note));
        const bool copied = anyRow(whole_, "Select FatIrs_No From FatuIrs Where " + headerRow(billed));
        if (open && !copied) copyAsBilled(note, billed, controller);
        if (open) return;
        copied ? deleteHeaderRows(whole_, note) : markBilled(note, billed);
    }

    /// By its rows, since a line of the part may stand for those of several notes.
    bool billedByPart(const MovementKey& note) {
        return anyRow(whole_, sql("Select FisNo From Sthar{} And Irsaliye_No = {}",
                                  linesOf(withKind(note, billedKind())), document_.Ust.FATIRS_NO));
    }

    void copyAsBilled(const MovementKey& note, const MovementKey& billed, TFaturaDocNumber& controller) {
        TGnlFat stored{criteria_.HataForm, note.kind, criteria_.Prm, {.Sube = whole_.Sube}};
        if (!UstBilgiOku(stored, note.kind, note.number, note.account))
            throw EKavrinWarning{note.number + " numaralı irsaliye okunamadı."};
        stored.Ust.Tip = billed.kind;
        stored.Ust.linkedNumber = document_.Ust.FATIRS_NO;
        addHeaderCopy(stored, &controller);
    }

    void remove(const MovementKey& note) {
        deleteHeaderRows(whole_, note);
        criteria_.HataForm.inform(documentMessage(headerDeletedMessage));
        if (criteria_.Prm.linesHaveNotes.on()) execute(whole_, "Delete From SSatirAc Where " + lineNoteRows(note));
        criteria_.HataForm.inform(documentMessage(attachmentsDeletedMessage));
        if (!criteria_.takesOverRows())
            execute(whole_, "Delete From StHar" + linesOf(note), documentMessage(linesDeletedMessage));
    }

    void announce() {
        const auto& number = document_.Ust.FATIRS_NO.str();
        criteria_.HataForm.inform(number + " " + documentMessage(savedMessage));
        criteria_.Faturalasanlar.push_back(number + entrySeparator + document_.Ust.CARI_KODU.str());
        const auto design = criteria_.sells() ? BulkPrintingPort::salesInvoice : BulkPrintingPort::purchaseInvoice;
        if (auto* printing = criteria_.BasimYapilsin ? findPort<BulkPrintingPort>() : nullptr)
            if (!printing->DizaynBasim(design, document_)) criteria_.printFailed = true;
    }

    TFaturaObj& invoice_;
    TKisitObj& criteria_;
    TGnlFat& whole_;
    TGnlFat& document_;
};

/// Each part is saved by itself, and one that is refused stops the run with the parts before it saved.
bool saveInParts(TFaturaObj& invoice, const std::vector<std::string>& conditions, TFaturaDocNumber& controller) {
    for (const auto& condition : conditions) {
        const auto part = partOf(invoice, condition, &condition == &conditions.front());
        if (!makeReadyToSave(*part, invoice) || !InvoiceSave{invoice, *part}.Kaydet(controller)) return false;
    }
    return true;
}

} // namespace

bool Tamamla(TFaturaObj& invoice, TFaturaDocNumber& controller) {
    completeFromNotes(invoice);
    if (const auto conditions = conditionsToSplitBy(invoice); !conditions.empty())
        return saveInParts(invoice, conditions, controller);
    return makeReadyToSave(invoice.Fatura, invoice) && InvoiceSave{invoice, invoice.Fatura}.Kaydet(controller);
}

} // namespace talvoren
