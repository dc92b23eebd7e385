/*
 * Turns an assembled invoice into one that can be saved. completeFromNotes comes first and works
 * on the whole invoice: it fills the lines, settles the payment days, derives the discount rates
 * and lets the conditions override them. The invoice may then be split into one part for each
 * condition. makeReadyToSave comes last, for the whole or for a part, because rounding, checks and
 * instalments need the final lines and header.
 */
#include "invoice/bulk/completion.hpp"

#include "core/services/due_dates.hpp"
#include "core/services/message_box.hpp"
#include "documents/checks/validation.hpp"
#include "documents/flows/conversion/terms.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/pricing/payment_plan.hpp"
#include "documents/save/instalments.hpp"
#include "documents/totals/totals.hpp"
#include "documents/totals/withholding.hpp"
#include "invoice/conditions/port.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/scope.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace talvoren {
namespace {

/// Liste_Fiat of a line whose price is that of its main unit.
constexpr int pricedByMainUnit = 1;
constexpr int discountsFromConditions = 3;

/// Towards zero, but not for binary noise.
std::int16_t wholeDays(double days) {
    constexpr int significantDecimals = 6;
    // Rounding first makes 29.9999999996 into 30 rather than 29, while 29.7 still becomes 29.
    return narrow<std::int16_t>(truncated(RoundDecimal(significantDecimals, days)));
}

/// Until the day on which the account pays what falls due on that date.
std::int16_t daysUntilPayment(const TGnlUst& header, DateTime due) {
    VadePenceresiGoster(false);
    // Turns the window on again even when VadeBul throws, which matters because applyDueDates
    // catches a range error and goes on.
    const ScopeExit shownAgain{[] { VadePenceresiGoster(true); }};
    return wholeDays(VadeBul(header.CARI_KODU, 0, due) - header.TARIH);
}

// Must run once for an invoice: a second pass would store the invoice's own date as that of the
// note.
void pointLinesAtTheirNotes(TGnlFat& invoice) {
    const auto& header = invoice.Ust;
    std::int32_t position = 0;
    for (auto& line : invoice.Kalemler.Liste) {
        // A line with none of these four quantities is booked as a movement of price only.
        const bool moves = line.rest->StHar_GCMik != 0 || line.rest->StHar_MalFisk != 0 ||
                           line.rest->StHar_GCMik2 != 0 || line.rest->EXPORTMIK != 0;
        line.rest.edit().IRSALIYE_NO = line.rest->FisNo;
        // The exchange saves the note's date before the invoice's date replaces it; a line of 3
        // March invoiced on 31 March keeps both.
        line.rest.edit().IRSALIYE_TARIH = std::exchange(line.rest.edit().StHar_Tarih, header.TARIH);
        line.rest.edit().StHar_HTur = moves ? propertiesOf(header.Tip).movementType : priceOnlyMovement;
        line.rest.edit().StHar_Kod1 = header.KOD1;
        line.rest.edit().StHar_Kod2 = header.KOD2;
        line.rest.edit().BAGLANTI_NO = header.Bag_Tutar;
        line.Sira = ++position;
    }
}

// Without combined notes the due date of the one note stands, unless ALIS_PRM_AYRI is on.
// Otherwise a due date shared by all notes is used if IRSALIYEVADE allows it, and failing that an
// average weighted by gross amount.
void settlePaymentDays(TFaturaObj& invoice) {
    auto& header = invoice.Fatura.Ust;
    const auto& parameters = invoice.Kisit.Prm;
    const auto& totals = invoice.Toplam;
    if (parameters.ALIS_PRM_AYRI.off() && !invoice.Kisit.IrsaliyelerBirlessin) {
        header.ODEMEGUNU = daysBetween(header.TARIH, header.ODEMETARIHI);
        if (!parameters.vade_gun.on())
            for (auto& line : invoice.Fatura.Kalemler.Liste) line.StHar_OdeGun = header.ODEMEGUNU;
    } else if (invoice.commonDueDate && faturaSwitch("IRSALIYEVADE")) {
        header.ODEMEGUNU = daysUntilPayment(header, *invoice.commonDueDate);
    } else {
        // Notes of 1000 at 30 days and 3000 at 60 days give 210000 / 4000 = 52.5, so 52 days. A
        // gross sum of zero would divide by zero and counts as 0 days.
        const auto average = totals.gross != 0 ? wholeDays(totals.paymentDayWeight / totals.gross) : 0;
        header.ODEMEGUNU = daysUntilPayment(header, header.TARIH + average);
    }
    // Derived from the days in all three cases, so that the two fields agree.
    header.ODEMETARIHI = header.TARIH + header.ODEMEGUNU;
}

/// The rates that give the notes' discounts again, each of what the one before it left.
void deriveGeneralDiscounts(TGnlUst& header, const TToplamIrs& totals) {
    // With 900 left after line discounts and free goods, general discounts of 90 and 81 give 10
    // percent of 900 and then 10 percent of 810. A rate is left as it stands where there is no
    // discount or no positive base to divide by.
    double base = totals.gross - totals.lineDiscounts - totals.freeGoods;
    for (int number = 1; number <= totals.generalDiscounts.size(); ++number) {
        const double discount = totals.generalDiscounts[number];
        if (discount > 0 && base > 0) header.GenIskOran[number] = discount / base * 100;
        base -= discount;
    }
    header.BOLGE_FARKI_ISK = header.GenIskOran[3];
}

// A fixed date goes before a number of days; with neither, the line keeps what it has.
void takeLineDueDate(TGnlKalem& line, const LineTerms& terms, DateTime invoiceDate) {
    if (isRealDate(terms.dueDate))
        setDueDate(line, invoiceDate, terms.dueDate);
    else if (terms.dueDays != 0)
        setDueDate(line, invoiceDate, invoiceDate + terms.dueDays);
}

void reprice(TGnlKalem& line, const LineTerms& terms, const TGnlFat& invoice) {
    if (line.rest->Liste_Fiat == pricedByMainUnit) takePrice(line, terms, invoice.Ust.ENTEGRE_TRH);
    // The count of discounts is held between 1 and 3: a KADEMELI of 0 counts as 1, and one of 5 as
    // 3.
    takeLineDiscounts(line, terms, invoice.Prm, std::clamp<int>(invoice.Prm.KADEMELI, 1, discountsFromConditions));
}

/// The invoice of a single note is priced anew, by the conditions of its own date.
void applyAllTerms(TGnlFat& invoice, EngineConditions& conditions) {
    auto& header = invoice.Ust;
    const auto general = conditions.generalTerms();
    if (general.VADEGUNU != 0 && faturaSwitch("VADEKOSULDAN")) header.ODEMEGUNU = general.VADEGUNU;
    // Comes after the days from VADEGUNU so that a fixed date wins: 30 days and a date 45 days
    // after the invoice give 45.
    if (isRealDate(general.dueDate)) header.ODEMEGUNU = wholeDays(general.dueDate - header.TARIH);
    if (general.found) {
        header.FIYATTARIHI = header.TARIH;
        // Has to come before the loop below, which changes prices and discounts of the lines.
        invoice.Kalemler.KalemleriYedekle();
        takeGeneralDiscounts(header, conditions, invoice.Prm);
    }
    for (auto& line : invoice.Kalemler.Liste) {
        const auto terms = termsOfLine(conditions, header, line);
        if (general.found) reprice(line, terms, invoice);
        takeLineDueDate(line, terms, header.TARIH);
    }
}

// Used for combined notes, whose prices and discounts stay as they were. A fixed date of the
// conditions sets the header alone; only without one does each line get its own due date.
void applyDueDates(TGnlFat& invoice, EngineConditions& conditions) {
    auto& header = invoice.Ust;
    const auto fixed = conditions.generalTerms().dueDate;
    if (!isRealDate(fixed)) {
        for (auto& line : invoice.Kalemler.Liste)
            takeLineDueDate(line, termsOfLine(conditions, header, line), header.TARIH);
        return;
    }
    try {
        header.ODEMEGUNU = daysUntilPayment(header, header.TARIH + daysBetween(header.TARIH, fixed));
    } catch (const ERangeError&) {
        // A due date out of range thus falls on the invoice date, once applyConditions has derived
        // it again.
        header.ODEMEGUNU = 0;
    }
}

void applyConditions(TFaturaObj& invoice) {
    auto& document = invoice.Fatura;
    if (!document.Prm.usesConditions.on() || document.Ust.KOSULKODU.empty()) return;
    EngineConditions conditions{document};
    conditions.KosullariHazirla(document.Ust.KOSULKODU);
    invoice.Kisit.IrsaliyelerBirlessin ? applyDueDates(document, conditions) : applyAllTerms(document, conditions);
    // Both ways above may have changed the payment days, so the due date set by settlePaymentDays
    // no longer holds.
    document.Ust.ODEMETARIHI = document.Ust.TARIH + document.Ust.ODEMEGUNU;
}

void TevkifatUygula(TGnlFat& document) {
    if (!SatirBaziTevkifatMi()) return;
    TevkifatHesapla(document);
    // Totals once more, so that they include the withholding just worked out.
    ToplamlariHesapla(document);
}

/// The payment days are settled already, and only lines that have their own may change them.
void total(TGnlFat& document) {
    ToplamlariHesapla(document, {.DegerleriYenile = true, .VadeOrtalamadan = true});
    TevkifatUygula(document);
}

/// The parameter names the digit, counted from the units, that the total is rounded to.
void roundTotal(TGnlFat& document) {
    constexpr int highestDigit = 6;
    const int digit = document.Prm.roundingDigit;
    if (digit <= 1) return;
    total(document);
    // Digit 2 gives a unit of 10: 1247 becomes 1250 and YUVARLAMA is 3. Digits 0 and 1 have
    // returned above, and those over 6 round to whole units.
    const double unit = digit <= highestDigit ? std::pow(10, digit - 1) : 1;
    const double amount = document.Ust.GENELTOPLAM;
    document.Ust.YUVARLAMA = document.Yuvarla(std::trunc(amount / unit + 0.5) * unit - amount);
}

void planByPaymentCode(TGnlFat& document) {
    const auto plan = OdemePlaniOlustur(document.Query2, document.Ust, document.Prm, document.Nds);
    // The plan is read right below, so this call must not return.
    if (!plan) abortAfterPrompt();
    std::vector<DueAmount> dueDates;
    for (const auto& entry : *plan) dueDates.push_back({entry.dueDate, entry.amount});
    VadeTarihleriniYukle(document, dueDates);
}

void takePlanOfNote(TGnlFat& document, const TFaturaObj& invoice) {
    auto note = withKind(keyOf(document.Ust), invoice.Kisit.noteKind);
    // Needs at least one note, which assemble ensures by failing on an empty list.
    note.number = invoice.Irsaliyeler.back().FatIrsNo;
    auto& slots = document.Ust.Vadeler;
    int slot = 0;
    for (const auto& row :
         document.Query2.rows(sql("Select * From FatuVade Where {} Order By SiraNo", textOrPlanRows(note)))) {
        // Slots count from 1. A plan with more rows than slots throws instead of losing
        // instalments.
        if (++slot > slots.size()) throw ERangeError{};
        const auto stored = storedInstalment(row);
        slots[slot] = {.amount = stored.amount, .days = stored.days};
    }
}

// Concerns only accounts with split payments. A payment code goes before the plan of the note, and
// that plan is taken only where notes are not combined, since it belongs to a single note.
void layOutInstalments(TGnlFat& document, const TFaturaObj& invoice) {
    if (!document.BolunmusCari) return;
    if (!document.Ust.OdeKod.empty())
        planByPaymentCode(document);
    else if (document.Prm.vade_gun.off() && !invoice.Kisit.IrsaliyelerBirlessin)
        takePlanOfNote(document, invoice);
}

// Both the list of conditions and the choice of lines use this trimmed form; if they differed, a
// line could miss its part.
std::string conditionOf(const TGnlKalem& line) {
    return std::string{trim(line.rest->KOSULKODU)};
}

} // namespace

void completeFromNotes(TFaturaObj& invoice) {
    auto& header = invoice.Fatura.Ust;
    pointLinesAtTheirNotes(invoice.Fatura);
    header.FAT_ALTM1 = invoice.Toplam.FAT_ALTM1;
    header.FAT_ALTM2 = invoice.Toplam.FAT_ALTM2;
    settlePaymentDays(invoice);
    deriveGeneralDiscounts(header, invoice.Toplam);
    // Comes last because the conditions may replace the payment days and discounts found above.
    applyConditions(invoice);
}

std::vector<std::string> conditionsToSplitBy(const TFaturaObj& invoice) {
    if (!invoice.Kisit.Prm.IrsaliyeParcalama.on() || !faturaSwitch("KOSULAGOREKALEMBIRLESTIR")) return {};
    // The set sorts and drops duplicates: lines with K2, K1 and K2 give K1, K2.
    std::set<std::string> conditions;
    for (const auto& line : invoice.Fatura.Kalemler.Liste)
        if (auto condition = conditionOf(line); !condition.empty()) conditions.insert(std::move(condition));
    return {conditions.begin(), conditions.end()};
}

std::unique_ptr<TGnlFat> partOf(TFaturaObj& invoice, const std::string& condition, bool first) {
    auto& criteria = invoice.Kisit;
    const auto& whole = invoice.Fatura;
    auto part = std::make_unique<TGnlFat>(criteria.HataForm, criteria.invoiceKind, criteria.Prm);
    markAsBulkInvoice(*part, criteria);
    part->Ust = whole.Ust;
    // Replaces the number that came over with the whole header.
    part->Ust.FATIRS_NO = criteria.nextNumber();
    part->Ust.KOSULKODU = condition;
    // The notes' extra amounts are charged once.
    if (!first) part->Ust.FAT_ALTM1 = part->Ust.FAT_ALTM2 = 0;
    part->FatuEk = whole.FatuEk;
    for (const auto& line : whole.Kalemler.Liste)
        if (conditionOf(line) == condition) part->Kalemler.Liste.append(line);
    return part;
}

bool makeReadyToSave(TGnlFat& document, const TFaturaObj& invoice) {
    roundTotal(document);
    // Needed again after roundTotal, so that the total takes in YUVARLAMA. The instalments follow
    // only when the check has passed.
    total(document);
    if (!BelgeDenetle(document, {.IncludeAmount = true, .ShowErrors = true, .SkipRisk = true})) return false;
    layOutInstalments(document, invoice);
    return true;
}

} // namespace talvoren
