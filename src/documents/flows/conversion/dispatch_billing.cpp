/*
 * Bills a loaded dispatch note in one flow, by one of two paths that keepsNote chooses between.
 * KeptNoteBilling copies the note into a second document, saves that as the invoice and marks the
 * note as billed, while billInPlace relocates the note's own rows and rewrites its lines. Both
 * start from invoiceHeader, apply the account's conditions, settle the totals and end the billing
 * proper in validateAndSave. A failing step throws EAbort, so nothing after it runs, and
 * IrsaliyeFaturaya puts the note's header back when the flow reports failure.
 */
#include "documents/flows/conversion/dispatch_billing.hpp"

#include "core/parameters/company.hpp"
#include "core/services/due_dates.hpp"
#include "documents/checks/validation.hpp"
#include "documents/flows/conversion/terms.hpp"
#include "documents/flows/moving/relocation.hpp"
#include "documents/flows/parked_quantities.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/model/keys.hpp"
#include "documents/save/header_save.hpp"
#include "documents/save/save.hpp"
#include "documents/storage/collections.hpp"
#include "documents/storage/loading.hpp"
#include "documents/storage/lookups.hpp"
#include "documents/totals/totals.hpp"
#include "platform/base/scope.hpp"

namespace talvoren {
namespace {

constexpr int oldMovementsDeletedMessage = 1549;
constexpr int copyReadMessage = 3181;
constexpr int numberTakenMessage = 3198;
constexpr int headerMissingMessage = 3199;

/// Liste_Fiat of a line whose price is that of its main unit.
constexpr int pricedByMainUnit = 1;
constexpr int planSlots = 30;

// Ends the flow by exception, so that callers have no result to test.
[[noreturn]] void refuse(TGnlFat& document, std::string_view reason) {
    document.HataForm.addError(reason);
    throw EAbort{};
}

void requireBillable(TGnlFat& note, const BillingRequest& request) {
    // A number given by a supplier identifies a document only together with that supplier's
    // account. For the other kinds the account is left empty.
    const auto account = isNumberedBySupplier(request.kind) ? note.Ust.CARI_KODU.str() : std::string{};
    if (BelgeBul(note.Query2, request.kind, paddedNumber(request.number), account, RowLocking::untilCommit))
        refuse(note, documentMessage(numberTakenMessage));
    if (isBilledDispatchNote(note.kind()) || note.kind() == DocumentKind::closedExportDispatch)
        refuse(note, "İrsaliye zaten faturalanmış.");
    // The note was loaded earlier and may have gone since, so its header row is looked for again
    // before anything is moved.
    if (!isStillStored(note, keyOf(note.Ust))) refuse(note, documentMessage(headerMissingMessage));
}

/// Either the note's days run from the invoice's date, or its due date stands.
void settlePaymentDays(TGnlUst& header, const TFatuPrm& parameters) {
    // With ALIS_PRM_AYRI on, the due date is found anew from the invoice's date and the days.
    // Otherwise the note's due date stands and the days are recounted: due on 30 March and
    // invoiced on 10 March gives 20 days.
    if (parameters.ALIS_PRM_AYRI.on()) {
        VadePenceresiGoster(false);
        // Brings the window setting back even when VadeBul throws.
        const ScopeExit shownAgain{[] { VadePenceresiGoster(true); }};
        header.ODEMETARIHI = VadeBul(header.CARI_KODU, 0, header.TARIH + header.ODEMEGUNU);
    } else if (header.ODEMEGUNU < 1) {
        header.ODEMETARIHI = header.TARIH;
        return;
    }
    header.ODEMEGUNU = daysBetween(header.TARIH, header.ODEMETARIHI);
    // Derived back from the stored day count, so that the date and the days agree.
    header.ODEMETARIHI = header.TARIH + header.ODEMEGUNU;
}

// Works on a copy, because the note's own header still supplies the key under which its rows are
// found. TARIH has to be set before settlePaymentDays, which counts from it.
TGnlUst invoiceHeader(const TGnlFat& note, const BillingRequest& request) {
    auto header = note.Ust;
    header.FATIRS_NO = request.number;
    header.Tip = request.kind;
    header.TARIH = request.date;
    header.ENTEGRE_TRH = header.SIPARIS_TEST = request.integrationDate;
    if (note.Prm.ISKONTO5_HESAPLANSI.on()) header.GenIskOran[3] = header.BOLGE_FARKI_ISK;
    settlePaymentDays(header, note.Prm);
    return header;
}

// Only a line priced by its main unit takes the condition's price, but discounts and due date are
// taken either way. A real due date in the terms wins. Without one the days count from the
// invoice's date, so 30 days from 1 March end on 31 March.
void applyToLine(DocumentConditions& conditions, const TGnlFat& invoice, TGnlKalem& line) {
    const auto& header = invoice.Ust;
    const auto terms = termsOfLine(conditions, header, line);
    if (line.rest->Liste_Fiat == pricedByMainUnit) takePrice(line, terms, header.ENTEGRE_TRH);
    takeLineDiscounts(line, terms, invoice.Prm);
    setDueDate(line, header.TARIH, isRealDate(terms.dueDate) ? terms.dueDate : header.TARIH + dueDaysOf(terms, header));
}

void applyTerms(TGnlFat& invoice, DocumentConditions* conditions) {
    auto& header = invoice.Ust;
    auto& lines = invoice.Kalemler.Liste;
    // Comes before the conditions, so that applyToLine can still replace this date with the line's
    // own term.
    if (invoice.Prm.ALIS_PRM_AYRI.off())
        for (auto& line : lines)
            if (line.StHar_OdeGun > 0) setDueDate(line, header.TARIH, header.ODEMETARIHI);
    if (!conditions) return;

    const auto general = conditions->generalTerms();
    if (general.hasMaster)
        for (auto& line : lines) applyToLine(*conditions, invoice, line);
    // Follows the loop over the lines, whose terms read the header's days as they were until here.
    // It applies without a master row too, but only for a date after the invoice's.
    if (general.dueDate > header.TARIH) {
        header.ODEMEGUNU = daysBetween(header.TARIH, general.dueDate);
        header.ODEMETARIHI = general.dueDate;
    }
    if (!general.hasMaster) return;
    header.FIYATTARIHI = header.TARIH;
    takeGeneralDiscounts(header, *conditions, invoice.Prm);
}

void fillPlanFromDueDates(TGnlFat& invoice) {
    // The header's plan counts from 1 and the records from 0. Records beyond planSlots do not
    // reach the header.
    for (int index = 0; index < std::min(invoice.VadeAgaci.Count(), planSlots); ++index)
        invoice.Ust.Vadeler[index + 1] = invoice.VadeAgaci.Records(index);
}

// An automated document skips collectOnTheSpot and is saved with an empty list. A refused
// validation and a failed save both throw, so neither path goes on to its later steps.
void validateAndSave(TGnlFat& invoice, TFaturaDocNumber* controller) {
    auto collections = invoice.has(DocumentOption::automated) ? std::vector<TTahsilatRec>{} : collectOnTheSpot(invoice);
    if (!BelgeDenetle(invoice, {.IncludeAmount = true}) || !BelgeKaydet(invoice, controller, std::move(collections)))
        throw EAbort{};
}

void billInPlace(TGnlFat& document, TGnlUst header, TFaturaDocNumber* controller, FlowTransaction outer) {
    // Looked up while the document still has the note's header, before the relocation gives its
    // rows a new key.
    const auto conditions = conditionsOf(document);
    if (!BelgeTasiKopyala(document, header, {.transaction = nested(outer)})) throw EAbort{};
    // Replaced only after the relocation, which takes the document as its source and the new
    // header as its target.
    document.Ust = header;

    const auto& kind = propertiesOf(header.Tip);
    // The lines in memory still carry the note's number, date and codes, and are brought into line
    // with the invoice here. A header marked as price-only overrides the kind's own movement type.
    for (auto& line : document.Kalemler.Liste) {
        line.flags.add(LineFlag::changed);
        line.rest.edit().FisNo = header.FATIRS_NO;
        line.rest.edit().StHar_Tarih = header.TARIH;
        line.rest.edit().StHar_FtIrSip = kind.code;
        line.rest.edit().StHar_HTur = header.Yedek == spareLetter::priceOnly ? priceOnlyMovement : kind.movementType;
        line.rest.edit().StHar_BgTip = kind.lineClass;
        // Taken before applyTerms, so it holds the price that the line had before any condition
        // changed it.
        if (header.TIPI == ft_Ihracat) line.rest.edit().FIRMA_DOVMAL = line.StHar_BF;
    }
    applyTerms(document, conditions.get());

    document.Kalemler.KalemleriYedekle();
    // One of the two calculations runs, or neither: an export closing that is not of the
    // registered type keeps the totals it has.
    if (document.has(DocumentOption::pricedFromCurrencySummary))
        DovizliOzetDoldur(document);
    else if (!document.has(DocumentOption::exportClosing) || header.EXPORTTYPE == exportType::registered)
        ToplamlariHesapla(document);
    fillPlanFromDueDates(document);
    validateAndSave(document, controller);
}

/// Bills a copy of the note, and keeps the note as a billed one.
class KeptNoteBilling {
public:
    KeptNoteBilling(TGnlFat& note, const TGnlUst& header)
        : note_{note},
          header_{header},
          invoice_{note.HataForm, header.Tip, note.Prm, {.Sube = note.Sube}},
          live_{keyOf(note.Ust)},
          billed_{withKind(live_, billedKindOf(header.Tip))} {}

    void run(TFaturaDocNumber* controller, FlowTransaction outer) {
        if (!BelgeTasiKopyala(note_, header_,
                              {.mode = Relocation::Mode::copy, .controller = controller, .transaction = nested(outer)}))
            throw EAbort{};
        // Depends on the copy above, whose stored rows it reads. The lines get their own INCKEYNO
        // from there, which handOverSerialsAndCells needs at the end.
        readInvoice();
        applyTerms(invoice_, conditionsOf(invoice_).get());
        totalInvoice();

        // Has to precede validateAndSave, whose risk check would otherwise run with the note's
        // account movements still in place.
        if (note_.Prm.IRS_CARI.on()) deleteAccountMovements(note_, note_.Ust, oldMovementsDeletedMessage);
        markNoteBilled();
        validateAndSave(invoice_, controller);

        // Attachments and line notes stay with the note, so they follow it from its live key to
        // its billed one.
        moveHeaderAttachments(note_, live_, billed_);
        moveLineNotes(note_, live_, billed_);
        // Pairs the lines by position, which requires the copy to have the note's lines in the
        // same order.
        for (int index = 0; index < note_.Kalemler.KalemSayisi(); ++index)
            handOverSerialsAndCells(note_.Kalemler.Liste[index], invoice_.Kalemler.Liste[index]);
        // Comes last, because the plan, the VAT and the deletion above still read the note's own
        // header.
        note_.Ust = invoice_.Ust;
    }

private:
    void readInvoice() {
        readStored(invoice_, header_, copyReadMessage);
        auto& header = invoice_.Ust;
        header.Vadeler = note_.Ust.Vadeler;
        header.goodsAccount = note_.Ust.goodsAccount;
        header.Update_Kodu = pendingUpdateCode;
        invoice_.Secenekler = note_.Secenekler;
        invoice_.work.accountingText = note_.work.accountingText;
        invoice_.work.firstCollectionPosting = note_.work.firstCollectionPosting;

        // With a payment code the note's plan and its due-date records stand. Without one,
        // totalInvoice fills the plan from the invoice's own records after the totals.
        if (header.OdeKod.empty()) return;
        for (int index = 0; index < note_.VadeAgaci.Count(); ++index)
            invoice_.VadeAgaci.AddRecord(VadeGrubuAnahtari(index, ""), note_.VadeAgaci.Records(index));
    }

    void totalInvoice() {
        auto& header = invoice_.Ust;
        ToplamlariHesapla(invoice_);
        if (header.OdeKod.empty()) fillPlanFromDueDates(invoice_);
        // Recalculation can give another VAT than the note had. The note's figures then win,
        // unless the switch is on.
        if (header.KDV != note_.Ust.KDV && !faturaSwitch("NOTIRSFATKDVUPDATE")) takeNotesVat();
    }

    /// The invoice owes what the note said.
    void takeNotesVat() {
        auto& header = invoice_.Ust;
        // Prices that hold their VAT put it into the gross, which must not hold it a second time beside the VAT.
        if (invoice_.Prm.KDVEKLENSIN.on()) header.BRUTTUTAR -= note_.Ust.KDV - header.KDV;
        header.KDV = note_.Ust.KDV;
        header.GENELTOPLAM = note_.Ust.GENELTOPLAM;
    }

    void update(const SqlText& statement) { execute(note_, statement, documentMessage(rowsUpdatedMessage)); }

    // Both statements find their rows by the live key, which the rows still have at this point.
    // Afterwards the note is stored under its billed kind, with the invoice's number beside it.
    void markNoteBilled() {
        update(sql("Update FatuIrs Set S_Yedek1 = {}, Ftirsip = {} Where {}", header_.FATIRS_NO, codeOf(billed_.kind),
                   headerRow(live_)));
        update("Update Sthar Set " + parkingAssignments(billed_.kind, header_.FATIRS_NO) + movementCondition(live_));
    }

    void handOverSerialsAndCells(const TGnlKalem& from, const TGnlKalem& to) {
        // SQL assigns from the values a row had before the update, so Yedek4 receives the note's
        // line key although Stra_Inc changes in the same statement.
        if (company().tracksSerials)
            update(sql("Update SeriTra Set Tarih = {}, BelgeTip = {}, BelgeNo = {}, HarAcik = {}, Yedek4 = Stra_Inc, "
                       "Stra_Inc = {} Where Stra_Inc = {} And Kayit_Tipi = 'A' And GcKod = {}",
                       sqlDate(header_.TARIH), HareketTuru(header_.Tip, header_.TIPI, header_.AMBHARTUR),
                       header_.FATIRS_NO, header_.CARI_KODU, to.INCKEYNO, from.INCKEYNO, directionOf(live_.kind)));
        // Runs for each line, whether or not the company tracks serials.
        update(sql("Update Dephar Set Depoharfisno = {}, STHARINC = {} Where Depoharfisno = {} And STHARINC = {}",
                   header_.FATIRS_NO, to.INCKEYNO, live_.number, from.INCKEYNO));
    }

    TGnlFat& note_;
    TGnlUst header_;
    TGnlFat invoice_;
    // The note's key before and after markNoteBilled, differing in the kind. billed_ is built from
    // live_, so live_ must stay declared first.
    const MovementKey live_;
    const MovementKey billed_;
};

// Export notes and those priced from a currency summary are billed in place even under
// IrsSaklansin.
bool keepsNote(const TGnlFat& note) {
    return note.Prm.IrsSaklansin.on() && isDispatchNote(note.kind()) && note.Ust.TIPI != ft_Ihracat &&
           !note.has(DocumentOption::pricedFromCurrencySummary);
}

} // namespace

bool IrsaliyeFaturaya(TGnlFat& note, const BillingRequest& request, TFaturaDocNumber* controller) {
    using enum DocumentOption;
    // Holds for this run and is undone on leaving, also by exception. The serial and quality
    // checks test convertingDispatchNote.
    const ScopedValue options{note.Secenekler, note.Secenekler | DocumentOptions{convertingDispatchNote, newDocument}};
    // The invoice's rows exist by the time it is saved.
    note.Secenekler.remove(enteredByClient);
    // Both paths overwrite the note's header, so a copy is needed to restore it after a failure.
    const auto noteHeader = note.Ust;
    const bool billed = runFlow(note, request.transaction, [&] {
        requireBillable(note, request);
        if (keepsNote(note))
            KeptNoteBilling{note, invoiceHeader(note, request)}.run(controller, request.transaction);
        else
            billInPlace(note, invoiceHeader(note, request), controller, request.transaction);
        return true;
    });
    if (!billed) note.Ust = noteHeader;
    return billed;
}

} // namespace talvoren
