/*
 * Fills the company-currency columns of the stock movements in a date range, either row by row or
 * with one UPDATE, as setMode chooses. Both ways take their date, branch and card conditions from
 * the same helpers. The row path reads its movements into memory, works out each one and writes it
 * back by INCKEYNO before a single commit. Calistir puts the run's currency and conversion mode
 * into the company settings first, because the conversion code reads the currency from there and
 * not from the run object.
 */
#include "costing/conversion/currency_conversion.hpp"

#include "core/data/internal_log.hpp"
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/localisation/dates.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/scope.hpp"

#include <vector>

namespace talvoren {
namespace {

constexpr int stockModule = 4;
/// The program whose dates the user may work on.
constexpr int conversionProgram = 246;
constexpr std::string_view logName = "StHar";

enum MessageNumber : int {
    startingText = 964,
    rowText = 965,
    finishedText = 973,
    spansMonthsText = 1905,
    startRefusedText = 2049,
    endRefusedText = 2050,
};

std::string text(MessageNumber number) {
    return ModuleMessageText(number, stockModule);
}

/// What a movement's conversion reads, and the three columns that it writes.
struct Movement {
    std::int32_t INCKEYNO = 0;
    // A blank lies outside the H to M range that convert tests, so a movement without a kind gets
    // no discount scaling and is no return by kind.
    char kind = ' ';
    std::string STHAR_ACIKLAMA;
    DateTime STHAR_TARIH;
    double STHAR_BF = 0;
    double STHAR_NF = 0;
    double STHAR_IAF = 0;
    int STHAR_DOVTIP = 0;
    // convert may scale this price in memory, but write does not send it back, so the stored price
    // stays as it was.
    double STHAR_DOVFIAT = 0;
    // These three are loaded as well as written: whatever convert does not set goes back to the
    // row with the value it had.
    int FIRMA_DOVTIP = 0;
    double FIRMA_DOVTUT = 0;
    double FIRMA_DOVMAL = 0;
};

Movement movementOf(const TXKavSet& row) {
    using M = Movement;
    // Static, so the column table is built on the first row and reused for the rest.
    static const RecordTable<M> table{
        {"INCKEYNO", &M::INCKEYNO},         {"STHAR_HTUR", &M::kind},           {"STHAR_ACIKLAMA", &M::STHAR_ACIKLAMA},
        {"STHAR_TARIH", &M::STHAR_TARIH},   {"STHAR_BF", &M::STHAR_BF},         {"STHAR_NF", &M::STHAR_NF},
        {"STHAR_IAF", &M::STHAR_IAF},       {"STHAR_DOVTIP", &M::STHAR_DOVTIP}, {"STHAR_DOVFIAT", &M::STHAR_DOVFIAT},
        {"FIRMA_DOVTIP", &M::FIRMA_DOVTIP}, {"FIRMA_DOVTUT", &M::FIRMA_DOVTUT}, {"FIRMA_DOVMAL", &M::FIRMA_DOVMAL},
    };
    Movement movement;
    table.load(row, movement);
    if (movement.kind == '\0') movement.kind = ' ';
    return movement;
}

// Each line begins with AND and names STSABIT, so the result must follow an existing condition in
// a place where that table can be seen: the join of movementsOf or the subquery of the single
// UPDATE. With all four filters empty the text is empty.
SqlText filterLines(const StockFilter& filter) {
    SqlText lines;
    const auto addIfGiven = [&](const SqlText& condition, const std::string& value) {
        if (!value.empty()) lines.addLine(sql("AND ({} = {})", condition, value));
    };
    addIfGiven("STSABIT.STOK_KODU", filter.StokKodu);
    addIfGiven("STSABIT.GRUP_KODU", filter.GrupKodu);
    addIfGiven("STSABIT.KOD_1", filter.KOD1);
    addIfGiven("STSABIT.KOD_2", filter.KOD2);
    return lines;
}

// Both dates are included; a start later than the end selects nothing. The branch condition names
// its table because movementsOf joins STSABIT to the movements.
SqlText rangeOf(const TKavXDovEnfCevir& run) {
    auto text = sql("(STHAR_TARIH >= {}) AND (STHAR_TARIH <= {})", sqlDate(run.Tarih1), sqlDate(run.Tarih2));
    if (!run.allBranches) text.addLine(sql("AND STHAR.SUBE_KODU = {}", session().GetSubeKodu()));
    return text;
}

SqlText movementsOf(const TKavXDovEnfCevir& run) {
    // The join to the stock cards is there even without a filter, so a movement whose stock code
    // has no card is not read.
    auto text = sql("SELECT STHAR.* FROM STHAR {0}, STSABIT {0} WHERE {1}", NoLockHint(), rangeOf(run));
    text.addLine(filterLines(run.filter));
    text.addLine("AND (STHAR.STOK_KODU = STSABIT.STOK_KODU) ORDER BY STHAR.STOK_KODU, STHAR.STHAR_TARIH");
    return text;
}

// All rows are held in memory before the first update, so memory use grows with the range and the
// updates do not run under an open read.
std::vector<Movement> readMovements(const TKavXDovEnfCevir& run) {
    TXQuery query;
    query.SetLog(false);
    std::vector<Movement> movements;
    for (const auto& row : query.rows(movementsOf(run))) movements.push_back(movementOf(row));
    return movements;
}

bool isReturn(char kind) {
    return kind == 'L' || kind == 'M';
}

/// Into the company currency of the run, at the date's rates; 0 where a rate is missing.
double converted(int currency, double localAmount, DateTime date, double foreignAmount) {
    const auto amount = inCompanyCurrency(currency, RateDate::nearest, localAmount, date, foreignAmount);
    // A missing rate does not stop the run: the amount becomes 0, and convert takes that to mean
    // that nothing was converted.
    return amount ? amount->amount : 0;
}

void convert(Movement& movement) {
    // The zod price never exceeds the gross one, and the line's discount carries into its currency price.
    movement.STHAR_NF = std::min(movement.STHAR_NF, movement.STHAR_BF);
    // With a gross price of 100, a net price of 80 and a currency price of 50, the currency price
    // becomes 50 * 80 / 100 = 40. The net price was capped just before, so the ratio is at most 1,
    // and the test on the gross price prevents a division by zero.
    if (movement.kind >= 'H' && movement.kind <= 'M' && movement.STHAR_DOVFIAT > 0 && movement.STHAR_BF > 0)
        movement.STHAR_DOVFIAT *= movement.STHAR_NF / movement.STHAR_BF;

    const bool valuedReturn = isReturn(movement.kind) || movement.STHAR_ACIKLAMA == "IADE DEGERLEME";
    // Only a valued return with STHAR_IAF above 1 gets a new FIRMA_DOVMAL; other movements keep
    // the one they were read with.
    if (valuedReturn && movement.STHAR_IAF > 1)
        movement.FIRMA_DOVMAL = converted(0, movement.STHAR_IAF, movement.STHAR_TARIH, 0);
    movement.FIRMA_DOVTUT =
        converted(movement.STHAR_DOVTIP, movement.STHAR_NF, movement.STHAR_TARIH, movement.STHAR_DOVFIAT);
    // When both amounts are 0 the row keeps its previous currency type. The type set here is the
    // run's target, since Calistir has replaced the company setting by now.
    if (movement.FIRMA_DOVTUT != 0 || movement.FIRMA_DOVMAL != 0) movement.FIRMA_DOVTIP = company().FirmaDovizTipi;
}

void write(TXQuery& update, const Movement& movement) {
    update.ExecSQL(sql("UPDATE STHAR SET FIRMA_DOVTIP = {}, FIRMA_DOVTUT = {}, FIRMA_DOVMAL = {} WHERE INCKEYNO = {}",
                       movement.FIRMA_DOVTIP, movement.FIRMA_DOVTUT, movement.FIRMA_DOVMAL, movement.INCKEYNO));
}

// A movement already in the run's currency takes its currency price less the discount, so 50 at
// net 80 and gross 100 gives 40; another takes STHAR_NF with no rate applied. A return's
// FIRMA_DOVMAL is filled only while it is 0, whereas rows with STHAR_GCKOD 'C' are overwritten
// each time. Unlike the row path, FIRMA_DOVTIP is set on every selected row.
SqlText conversionInOneStatement(const TKavXDovEnfCevir& run) {
    const int own = company().FirmaDovizTipi;
    auto text = sql("UPDATE STHAR SET FIRMA_DOVTIP = {0}, FIRMA_DOVTUT = (CASE WHEN STHAR_DOVTIP = {0} THEN "
                    "(CASE WHEN (STHAR_HTUR IN ('H','I','J','K','L','M') AND STHAR_DOVFIAT > 0 AND STHAR_BF > 0) "
                    "THEN (STHAR_DOVFIAT * (STHAR_NF / STHAR_BF)) ELSE STHAR_DOVFIAT END) ELSE STHAR_NF END), "
                    "FIRMA_DOVMAL = (CASE WHEN (STHAR_GCKOD = 'C' OR ((STHAR_HTUR IN ('L','M') OR "
                    "STHAR_ACIKLAMA = 'IADE DEGERLEME') AND STHAR_IAF > 1 AND FIRMA_DOVMAL = 0)) "
                    "THEN STHAR_IAF ELSE FIRMA_DOVMAL END) WHERE {1}",
                    own, rangeOf(run));
    // The UPDATE names only STHAR, so conditions on the cards need a subquery; without a filter it
    // is left out.
    if (run.filter.any())
        text.addLine(
            sql("AND STOK_KODU IN (SELECT STOK_KODU FROM STSABIT WHERE STHAR.STOK_KODU = STSABIT.STOK_KODU {})",
                filterLines(run.filter)));
    return text;
}

bool inDifferentMonths(DateTime first, DateTime second) {
    // The year counts too: March of one year and March of the next share a month number but are
    // different months.
    return MonthOfDate(first) != MonthOfDate(second) || YearOfDate(first) != YearOfDate(second);
}

} // namespace

void TKavXDovEnfCevir::Calistir() {
    // The check runs before the log entry and the try block, so a refused date is not logged as a
    // failed conversion.
    if (mode_ == CallerMode::automation) checkDates();
    IlerlemeBildir(text(startingText));
    WriteInternalLog(logName, "Döviz/Enflasyona Göre Çevrim işlemi başladı");
    try {
        auto& settings = company();
        // Both settings are replaced only within this block, and the conversion has to run inside
        // it. Without a target currency the company's own value is set again.
        const ScopedValue currency{settings.FirmaDovizTipi, targetCurrency.value_or(settings.FirmaDovizTipi)};
        const ScopedValue rates{settings.DovizCevrim, conversionKind + 1};
        if (setMode)
            convertInOneStatement();
        else
            convertMovements();
    } catch (const std::exception& failure) {
        WriteInternalLog(logName, std::string{"Döviz/Enflasyona Göre Çevrim işlemi başarısız. "} + failure.what());
        throw;
    }
    WriteInternalLog(logName, "Döviz/Enflasyona Göre Çevrim işlemi tamamlandı");
    IlerlemeBildir({});
    ShowMessageBox(text(finishedText), MessageKind::information);
}

void TKavXDovEnfCevir::IlerlemeBildir(std::string progress) {
    // Message is set before the callback, so a listener can read the new text from the object.
    Message = std::move(progress);
    if (onProgress) onProgress();
}

void TKavXDovEnfCevir::checkDates() const {
    if (inDifferentMonths(Tarih1, Tarih2)) {
        const auto answer = ShowMessageBox(text(spansMonthsText), MessageKind::warningQuestion);
        if (answer == MessageAnswer::cancel || answer == MessageAnswer::no) abortAfterPrompt();
    }
    const auto allowed = [](DateTime date) {
        return KullaniciTarihKontrol(stockModule, conversionProgram, RightOperation::update, date, ShowMessage::no);
    };
    // The start is tested first: if both dates are refused, the user sees the text for the start.
    if (!allowed(Tarih1)) throw EKavrinWarning{text(startRefusedText)};
    if (!allowed(Tarih2)) throw EKavrinWarning{text(endRefusedText)};
}

void TKavXDovEnfCevir::convertInOneStatement() {
    TXQuery query;
    query.SetLog(false);
    query.ExecSQL(conversionInOneStatement(*this));
}

void TKavXDovEnfCevir::convertMovements() {
    auto movements = readMovements(*this);
    TXQuery update;
    update.SetLog(false);
    // The commit comes after the last row, so an exception in any row leaves the loop without
    // reaching it.
    auto transaction = Transaction::unlessOpen();
    for (std::size_t index = 0; index < movements.size(); ++index) {
        convert(movements[index]);
        write(update, movements[index]);
        // The text names the row that is current after the move, which stays the last one at the end.
        const auto& current = movements[std::min(index + 1, movements.size() - 1)];
        IlerlemeBildir(text(rowText) + std::to_string(current.INCKEYNO));
    }
    transaction.commit();
}

} // namespace talvoren
