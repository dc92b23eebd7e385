/*
 * Finds the difference between a voucher's debits and credits and, if it is small enough, gives
 * the missing amount to the side that is short. FisYuvarla sets up one Rounding for the call, and
 * settle takes it through the steps: an optional fresh rounding of the amounts, the totals, then
 * either a new line or a raised one. The steps share the ledger's single query, so each result
 * must be read before the next statement runs. The record is filled in along the way, also when
 * nothing is written.
 */
#include "integration/ledger/voucher_rounding.hpp"

#include "core/services/messages.hpp"
#include "core/sql/value_text.hpp"
#include "integration/ledger/lines.hpp"
#include "platform/base/clock.hpp"

#include <cmath>

namespace talvoren {
namespace {

// The values are the message numbers that textOf looks up, so they must not be renumbered.
enum class Message { voucherFull = 1865, month = 1866, voucher = 1867, noAccount = 1868, noLineToRaise = 1869 };

std::string textOf(Message message) {
    constexpr int ledgerModule = 12;
    return ModuleMessageText(static_cast<int>(message), ledgerModule);
}

[[noreturn]] void refuse(Message reason, const VoucherId& voucher) {
    RaiseWarning(textOf(reason) + crlf + textOf(Message::month) + std::to_string(voucher.month) + crlf +
                 textOf(Message::voucher) + voucher.number);
}

// The side that is too low, the positive amount it lacks, and the lowest and highest SIRA of the
// voucher.
struct Shortfall {
    Side side;
    double amount;
    std::int32_t firstLine;
    std::int32_t lastLine;
};

/// One call's voucher, mode and findings.
struct Rounding {
    const Ledger& ledger;
    const VoucherId& voucher;
    const RoundingMode mode;
    RoundingRecord record;

    // Statements sent through here are held back when apply is off. Those that roundAgain sends
    // directly are not, so settle checks the mode before calling it.
    void execute(const SqlText& statement) const {
        if (mode.apply) ledger.query.ExecSQL(statement);
    }
};

/// Lines added by earlier rounding give way to those that the amounts, rounded now, call for.
void roundAgain(const Rounding& rounding) {
    const Ledger& ledger = rounding.ledger;
    const SqlText lines = rounding.voucher.lines();
    ledger.query.ExecSQL(sql("DELETE FROM TBLMUHFIS WHERE {} AND YEDEK6 = 1", lines));
    ledger.query.ExecSQL(
        sql("UPDATE TBLMUHFIS SET TUTAR = ROUND(TUTAR,{}) WHERE {}", ledger.parameters.amountDecimals, lines));
}

/// Leaves the voucher's sums and line numbers in the ledger's query.
void readTotals(const Rounding& rounding) {
    // When applying, earlier rounding lines count, so a voucher already settled shows no
    // difference. The IS NULL test is needed because NULL<>1 is not true in SQL, and lines without
    // the mark would otherwise drop out.
    const SqlText roundingLines = rounding.mode.apply ? SqlText{} : SqlText{" AND (YEDEK6 IS NULL OR YEDEK6<>1)"};
    rounding.ledger.query.OpenSQL(sql("SELECT SUM(CASE WHEN BA = '1' THEN TUTAR ELSE 0 END) BTOP"
                                      ",SUM(CASE WHEN BA = '2' THEN TUTAR ELSE 0 END) ATOP"
                                      ",MAX(SIRA) MSIRA, MIN(SIRA) MINS FROM TBLMUHFIS{}WHERE {}{}",
                                      NoLockHint(), rounding.voucher.lines(), roundingLines));
}

/// The voucher's first line is its model.
void addRoundingLine(Rounding& rounding, const Shortfall& shortfall) {
    constexpr int lastLineNumber = 32767;
    const VoucherId& voucher = rounding.voucher;
    // The next line would be 32768, so the voucher is refused before anything is inserted.
    if (shortfall.lastLine == lastLineNumber) refuse(Message::voucherFull, voucher);
    const auto& parameters = rounding.ledger.parameters;
    const auto& account = shortfall.side == Side::credit ? parameters.creditRounding : parameters.debitRounding;
    if (account.code.empty()) RaiseWarning(textOf(Message::noAccount));

    auto& record = rounding.record;
    record.line = shortfall.lastLine + 1;
    record.account = account.code;
    record.description = account.name;
    const SqlText key = rounding.mode.copyKey ? SqlText{"ENTEGREFKEY"} : SqlText{"Null"};
    // Columns and values match by position, so a change to one list needs the same change in the
    // other. The 1 for YEDEK6 marks the line as rounding, which roundAgain and readTotals rely on.
    // What is not given here, such as the date, GUID and ISLEMSIRANO, comes from the first line.
    rounding.execute(sql(
        "INSERT INTO TBLMUHFIS (AY_KODU,FISNO,SIRA,HES_KOD,TARIH,BA,ACIKLAMA,TUTAR,MIKTAR,REF_KOD,ACIKLAMA2,"
        "DOVIZTIP,DOVIZTUT,FIRMADOVTIP,FIRMADOVTUT,UPDATEKODU,EVRAKTARIHI,HESAPISMI,YONTEM,ENTEGREFKEY,"
        "KAYITYAPANKUL,KAYITTARIHI,YEDEK5,PROJE_KODU,SUBE_KODU,SUBELI,YEDEK6,GUID,ISLEMSIRANO,KAYITSEKLI,MGECDK) "
        "SELECT AY_KODU,FISNO,{0},{1},TARIH,{2},{3},{4},0,REF_KOD,Null,"
        "0,0,0,0,UPDATEKODU,EVRAKTARIHI,{3},YONTEM,{5},"
        "{6},{7},YEDEK5,PROJE_KODU,{8},'E',1,GUID,ISLEMSIRANO,KAYITSEKLI,MGECDK "
        "FROM TBLMUHFIS WHERE {9} AND SIRA = {10}",
        record.line, account.code, shortfall.side, SQLDegerVeyaNull(record.description), shortfall.amount, key,
        SQLDegerVeyaNull(userStamp()), sqlDate(today()), rounding.ledger.branch, voucher.lines(), shortfall.firstLine));
}

/// The first line of the side that the earliest mask matches, else the first of the side; 0 when it has none.
std::int32_t lineToRaise(const Ledger& ledger, const VoucherId& voucher, Side side) {
    const auto firstWhere = [&](const SqlText& account) {
        ledger.query.OpenSQL(sql("SELECT MIN(SIRA) FROM TBLMUHFIS{}WHERE {}{} AND BA = {}", NoLockHint(),
                                 voucher.lines(), account, side));
        return ledger.query.Fields(0).AsInteger();
    };
    // The order of the masks is their priority: a match for the first wins even if a later mask
    // would find a lower line number.
    for (const auto& mask : ledger.parameters.roundingMasks) {
        const auto line =
            firstWhere(SayisalDegilMi(mask) ? sql(" AND HES_KOD LIKE {}", mask) : sql(" AND HES_KOD = {}", mask));
        if (line > 0) return line;
    }
    return firstWhere({});
}

void raiseLine(Rounding& rounding, const Shortfall& shortfall) {
    const VoucherId& voucher = rounding.voucher;
    const auto line = lineToRaise(rounding.ledger, voucher, shortfall.side);
    // This happens when the short side has no line at all, as in a voucher of debits only.
    if (line <= 0) refuse(Message::noLineToRaise, voucher);
    rounding.record.line = line;
    rounding.execute(
        sql("UPDATE TBLMUHFIS SET TUTAR = TUTAR + {} WHERE {} AND SIRA = {}", shortfall.amount, voucher.lines(), line));
}

RoundingResult settle(Rounding& rounding) {
    if (rounding.mode.reround && rounding.mode.apply) roundAgain(rounding);
    readTotals(rounding);
    const Ledger& ledger = rounding.ledger;
    const auto& totals = ledger.query;
    // Sums of binary fractions differ where the amounts do not.
    const double difference = ledger.rounded(totals["BTOP"].AsFloat() - totals["ATOP"].AsFloat());
    rounding.record.difference = difference;
    if (difference == 0) return RoundingResult::nothingToSettle;
    // A difference equal to the limit is still settled. A larger one is left as it is, though a
    // fresh rounding above has already been written.
    if (std::abs(difference) > ledger.rounded(ledger.parameters.mostRounding)) return RoundingResult::tooLarge;

    // Debits of 100.00 against credits of 99.98 give 0.02, so the credit side is short by 0.02; a
    // difference of -0.02 makes it the debit side. The line numbers are copied now because
    // lineToRaise reuses the query.
    const Shortfall shortfall{difference > 0 ? Side::credit : Side::debit, std::abs(difference),
                              totals["MINS"].AsInteger(), totals["MSIRA"].AsInteger()};
    if (ledger.parameters.roundingAddsLine)
        addRoundingLine(rounding, shortfall);
    else
        raiseLine(rounding, shortfall);
    return RoundingResult::settled;
}

} // namespace

RoundingRecord FisYuvarla(const Ledger& ledger, const VoucherId& voucher, RoundingMode mode) {
    Rounding rounding{ledger, voucher, mode, {.month = voucher.month, .voucher = voucher.number}};
    rounding.record.result = settle(rounding);
    return rounding.record;
}

} // namespace talvoren
