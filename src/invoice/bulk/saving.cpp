#include "invoice/bulk/saving.hpp"

#include "core/parameters/company.hpp"
#include "documents/checks/operation_checks.hpp"
#include "documents/flows/parked_quantities.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/save/save.hpp"
#include "invoice/bulk/completion.hpp"
#include "invoice/bulk/ports.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr int headerDeletedMessage = 1481;
constexpr int linesDeletedMessage = 1485;
constexpr int accountMovementsDeletedMessage = 1492;
constexpr int notSavedMessage = 3154;
constexpr int savedMessage = 3155;
constexpr int attachmentsDeletedMessage = 3156;

constexpr char entrySeparator = 27;

class InvoiceSave {
public:
    /// Without parts, the invoice is saved as it is.
    InvoiceSave(TFaturaObj& invoice, std::vector<std::unique_ptr<TGnlFat>> parts)
        : invoice_{invoice}, criteria_{invoice.Kisit}, whole_{invoice.Fatura}, parts_{std::move(parts)} {
        for (const auto& part : parts_) documents_.push_back(part.get());
        if (parts_.empty()) documents_.push_back(&whole_);
    }

    bool prepare() {
        return std::ranges::all_of(documents_, [&](TGnlFat* document) { return makeReadyToSave(*document, invoice_); });
    }

    bool Kaydet(TFaturaDocNumber& controller) {
        auto transaction = criteria_.ownTransactions ? IslemBaslat(whole_.Query) : Transaction{{}, false};
        if (criteria_.ownTransactions && !transaction.active()) return false;
        try {
            for (const auto& note : invoice_.Irsaliyeler) requireUnchanged(note);
            for (auto* document : documents_) save(*document, controller);
            for (const auto& note : invoice_.Irsaliyeler) retire(keyOfNote(note));
            transaction.commit();
            return true;
        } catch (const EAbort&) {
            // Swallowed: the user has been told why; the line below says what stays unsaved.
        } catch (const Exception& error) {
            criteria_.HataForm.addError(error.what());
        }
        criteria_.HataForm.addError(first().Ust.FATIRS_NO.str() + " " + documentMessage(notSavedMessage));
        return false;
    }

    void announce() {
        for (const auto* document : documents_) {
            const auto& number = document->Ust.FATIRS_NO.str();
            criteria_.HataForm.inform(number + " " + documentMessage(savedMessage));
            criteria_.Faturalasanlar.push_back(number + entrySeparator + document->Ust.CARI_KODU.str());
        }
        const auto design = criteria_.sells() ? BulkPrintingPort::salesInvoice : BulkPrintingPort::purchaseInvoice;
        if (auto* printing = criteria_.BasimYapilsin ? findPort<BulkPrintingPort>() : nullptr)
            for (auto* document : documents_) printing->DizaynBasim(design, *document);
    }

private:
    bool isSplit() const { return !parts_.empty(); }
    TGnlFat& first() { return *documents_.front(); }

    MovementKey keyOfNote(const TIrsaliyeBilgi& note) const {
        return {criteria_.noteKind, note.FatIrsNo, whole_.Ust.CARI_KODU, spareLetter::none, whole_.Sube};
    }

    /// The notes were read before the transaction began, and another session may have billed one since.
    void requireUnchanged(const TIrsaliyeBilgi& note) {
        const auto key = keyOfNote(note);
        if (!isStillStored(whole_, key) || !anyRow(whole_, "Select GenelToplam From FatuIrs Where " + headerRow(key)) ||
            whole_.Query.Fields(0).AsFloat() != note.GenelToplam)
            throw EKavrinWarning{note.FatIrsNo + " numaralı irsaliye bu arada değiştirilmiş veya faturalanmış."};
    }

    void save(TGnlFat& document, TFaturaDocNumber& controller) {
        std::vector<std::int32_t> noteRows;
        for (const auto& line : document.Kalemler.Liste) noteRows.push_back(line.INCKEYNO);
        document.Secenekler.add(DocumentOption::fetchLineKeys);
        if (!BelgeKaydet(document, &controller)) throw EAbort{};

        auto noteRow = noteRows.begin();
        for (const auto& line : document.Kalemler.Liste) {
            const auto& sources = invoice_.sourceRows.at(*noteRow++);
            if (company().Yedek12) handOverSerials(document, sources, line.INCKEYNO);
            if (isSplit())
                parkLines(document, partBilledKindOf(whole_.kind()), sql(" Where IncKeyNo In ({})", sources));
        }
    }

    /// Always so where invoices are split.
    bool keepsNotes() const { return criteria_.Prm.IrsSaklansin.on(); }

    /// YEDEK4 remembers the line of a note that is kept.
    void handOverSerials(TGnlFat& document, const std::vector<std::int32_t>& sources, std::int32_t invoiceRow) {
        const auto& header = document.Ust;
        execute(document,
                sql("Update SeriTra Set {}Stra_Inc = {}, BelgeTip = {}, BelgeNo = {}, HarAcik = {}, Tarih = {} "
                    "Where SUBE_KODU = {} And Stra_Inc In ({}) And Kayit_Tipi = 'A'",
                    keepsNotes() ? SqlText{"Yedek4 = Stra_Inc, "} : SqlText{}, invoiceRow,
                    document.Kalemler.IlkKalem().StHar_HTur, header.FATIRS_NO, header.CARI_KODU, sqlDate(header.TARIH),
                    document.Sube, sources));
    }

    void parkLines(TGnlFat& document, DocumentKind billedKind, const SqlText& where) {
        execute(document, "Update Sthar Set " + parkingAssignments(billedKind, document.Ust.FATIRS_NO) + where);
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
        const auto billed = withKind(note, isSplit() ? partBilledKindOf(whole_.kind()) : billedKindOf(whole_.kind()));
        // An earlier invoice may have taken a part of the note.
        if (isSplit() && IrsaliyeBasligiVarMi(billed)) {
            deleteHeaderRows(whole_, note);
        } else {
            execute(whole_, sql("Update FatuIrs Set S_Yedek1 = {}, Ftirsip = {} Where {}", first().Ust.FATIRS_NO,
                                codeOf(billed.kind), headerRow(note)));
            moveHeaderAttachments(whole_, note, billed);
        }
        moveLineNotes(whole_, note, billed);
        if (!isSplit()) parkLines(whole_, billed.kind, linesOf(note));
    }

    bool IrsaliyeBasligiVarMi(const MovementKey& key) {
        return anyRow(whole_, "Select FatIrs_No From FatuIrs Where " + headerRow(key));
    }

    void remove(const MovementKey& note) {
        deleteHeaderRows(whole_, note);
        criteria_.HataForm.inform(documentMessage(headerDeletedMessage));
        if (criteria_.Prm.c_yedek3.on()) execute(whole_, "Delete From SSatirAc Where " + lineNoteRows(note));
        criteria_.HataForm.inform(documentMessage(attachmentsDeletedMessage));
        if (!criteria_.takesOverRows())
            execute(whole_, "Delete From StHar" + linesOf(note), documentMessage(linesDeletedMessage));
    }

    TFaturaObj& invoice_;
    TKisitObj& criteria_;
    TGnlFat& whole_;
    std::vector<std::unique_ptr<TGnlFat>> parts_;
    std::vector<TGnlFat*> documents_;
};

} // namespace

bool Tamamla(TFaturaObj& invoice, TFaturaDocNumber& controller) {
    completeFromNotes(invoice);
    InvoiceSave save{invoice, splitByCondition(invoice)};
    if (!save.prepare() || !save.Kaydet(controller)) return false;
    save.announce();
    return true;
}

} // namespace talvoren
