#include "integration/ledger/voucher_rounding.hpp"

#include "core/services/messages.hpp"
#include "core/sql/value_text.hpp"
#include "integration/ledger/lines.hpp"
#include "platform/base/clock.hpp"

#include <cmath>

namespace talvoren {
namespace {

enum class Message { voucherFull = 1865, month = 1866, voucher = 1867, noAccount = 1868, noLineToRaise = 1869 };

std::string textOf(Message message) {
    constexpr int ledgerModule = 12;
    return ModuleMessageText(static_cast<int>(message), ledgerModule);
}

[[noreturn]] void refuse(Message reason, const VoucherId& voucher) {
    RaiseWarning(textOf(reason) + crlf + textOf(Message::month) + std::to_string(voucher.month) + crlf +
                 textOf(Message::voucher) + voucher.number);
}

struct Shortfall {
    Side side;
    double amount;
    std::int32_t firstLine;
    std::int32_t lastLine;
};

/// The voucher's first line is its model.
void addRoundingLine(const Ledger& ledger, const VoucherId& voucher, const Shortfall& shortfall) {
    constexpr int lastLineNumber = 32767;
    if (shortfall.lastLine == lastLineNumber) refuse(Message::voucherFull, voucher);
    const auto& parameters = ledger.parameters;
    const auto& account = shortfall.side == Side::credit ? parameters.creditRounding : parameters.debitRounding;
    if (account.code.empty()) RaiseWarning(textOf(Message::noAccount));

    ledger.query.ExecSQL(
        sql("INSERT INTO TBLMUHFIS (AY_KODU,FISNO,SIRA,HES_KOD,TARIH,BA,ACIKLAMA,TUTAR,MIKTAR,REF_KOD,ACIKLAMA2,"
            "DOVIZTIP,DOVIZTUT,FIRMADOVTIP,FIRMADOVTUT,UPDATEKODU,EVRAKTARIHI,HESAPISMI,YONTEM,ENTEGREFKEY,"
            "KAYITYAPANKUL,KAYITTARIHI,YEDEK5,PROJE_KODU,SUBE_KODU,SUBELI,YEDEK6,GUID,ISLEMSIRANO,KAYITSEKLI,MGECDK) "
            "SELECT AY_KODU,FISNO,{0},{1},TARIH,{2},{3},{4},0,REF_KOD,Null,"
            "0,0,0,0,UPDATEKODU,EVRAKTARIHI,{3},YONTEM,ENTEGREFKEY,"
            "{5},{6},YEDEK5,PROJE_KODU,{7},'E',1,GUID,ISLEMSIRANO,KAYITSEKLI,MGECDK "
            "FROM TBLMUHFIS WHERE {8} AND SIRA = {9}",
            shortfall.lastLine + 1, account.code, shortfall.side, SQLDegerVeyaNull(ShortText<50>{account.name}),
            shortfall.amount, SQLDegerVeyaNull(userStamp()), sqlDate(today()), ledger.branch, voucher.lines(),
            shortfall.firstLine));
}

/// The first line of the side that the earliest mask matches, else the first of the side; 0 when it has none.
std::int32_t lineToRaise(const Ledger& ledger, const VoucherId& voucher, Side side) {
    const auto firstWhere = [&](const SqlText& account) {
        ledger.query.OpenSQL(sql("SELECT MIN(SIRA) FROM TBLMUHFIS{}WHERE {}{} AND BA = {}", NoLockHint(),
                                 voucher.lines(), account, side));
        return ledger.query.Fields(0).AsInteger();
    };
    for (const auto& mask : ledger.parameters.roundingMasks) {
        const auto line =
            firstWhere(SayisalDegilMi(mask) ? sql(" AND HES_KOD LIKE {}", mask) : sql(" AND HES_KOD = {}", mask));
        if (line > 0) return line;
    }
    return firstWhere({});
}

void raiseLine(const Ledger& ledger, const VoucherId& voucher, const Shortfall& shortfall) {
    const auto line = lineToRaise(ledger, voucher, shortfall.side);
    if (line <= 0) refuse(Message::noLineToRaise, voucher);
    ledger.query.ExecSQL(
        sql("UPDATE TBLMUHFIS SET TUTAR = TUTAR + {} WHERE {} AND SIRA = {}", shortfall.amount, voucher.lines(), line));
}

} // namespace

RoundingResult FisYuvarla(const Ledger& ledger, const VoucherId& voucher) {
    auto& totals = ledger.query;
    totals.OpenSQL(sql("SELECT SUM(CASE WHEN BA = '1' THEN TUTAR ELSE 0 END) BTOP"
                       ",SUM(CASE WHEN BA = '2' THEN TUTAR ELSE 0 END) ATOP"
                       ",MAX(SIRA) MSIRA, MIN(SIRA) MINS FROM TBLMUHFIS{}WHERE {}",
                       NoLockHint(), voucher.lines()));
    const double difference = ledger.rounded(totals["BTOP"].AsFloat() - totals["ATOP"].AsFloat());
    if (difference == 0) return RoundingResult::nothingToSettle;
    if (std::abs(difference) > ledger.rounded(ledger.parameters.mostRounding)) return RoundingResult::tooLarge;

    const Shortfall shortfall{difference > 0 ? Side::credit : Side::debit, std::abs(difference),
                              totals["MINS"].AsInteger(), totals["MSIRA"].AsInteger()};
    if (ledger.parameters.roundingAddsLine)
        addRoundingLine(ledger, voucher, shortfall);
    else
        raiseLine(ledger, voucher, shortfall);
    return RoundingResult::settled;
}

} // namespace talvoren
