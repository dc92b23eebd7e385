#include "integration/ledger/vouchers.hpp"

#include "core/localisation/localization_convert.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

constexpr int numberWidth = 15;

char voucherTypeOf(std::string_view operationCode) {
    if (operationCode == operation::cashDebit) return 'T';
    return operationCode == operation::cashCredit ? 'E' : 'M';
}

ShortText<50> voucherDescription(const Ledger& ledger, std::string_view operationCode) {
    using namespace operation;
    constexpr int userMessage = 1215;
    constexpr std::pair<std::string_view, int> messages[]{
        {cashDebit, 1208},     {cashCredit, 1209},     {customerDebit, 1210}, {customerCredit, 1211},
        {supplierDebit, 1212}, {supplierCredit, 1213}, {journal, 1214},
    };
    if (ledger.header.namesUser) return ledgerText(userMessage) + std::to_string(session().KullaniciNo);
    for (const auto& [kind, message] : messages)
        if (kind == operationCode) return ledgerText(message);
    return {};
}

/// The voucher numbers of digits alone, and a number as a whole number, in the dialect of the session.
struct NumberTerms {
    SqlText digitsAlone;
    SqlText asNumber;
    SqlText length;
};

NumberTerms numberTerms(std::string_view column) {
    const auto name = sqlName(column);
    if (onSqlServer())
        return {sql("{0} LIKE '[0-9]%' AND {0} NOT LIKE '%[^0-9]%'", name), sql("CAST({} AS BIGINT)", name),
                sql("LEN({})", name)};
    return {sql("REGEXP_LIKE({}, '^[0-9]+$')", name), sql("TO_NUMBER({})", name), sql("LENGTH({})", name)};
}

/// Five digits for the branch, two each for the month and the day or else zeros, and a counter of six. A number with
/// anything but digits in it was given by hand: the count goes on from the highest of the others.
std::string nextVoucherNumber(const Ledger& ledger, DateTime date) {
    const auto& parameters = ledger.parameters;
    const bool byBranch = ledger.header.vouchersByBranch;
    const bool byDay = parameters.numberedByDay;
    const int month = monthCodeOf(date);

    const bool namesBranch = !byDay || byBranch || parameters.numbersBeginWithBranch;
    auto beginning = branchDigits(namesBranch ? ledger.branch : 0);
    if (byDay) beginning += fmt::format("{:02}{:02}", month, date.day());

    auto vouchers = sql("FROM MUHMAS WHERE AY_KODU = {}", month);
    if (byBranch || (!byDay && session().GetKavrinProgram() == npPersonel))
        vouchers += sql(" And Sube_Kodu={}", ledger.branch);
    if (byDay || parameters.numbersBeginWithBranch) vouchers += sql(" AND MAS_FISNO LIKE {}", likePrefix(beginning));
    // The maximum of the texts would pick a number with letters, and that of shorter numbers one too low. Among the
    // numbers of full width the texts' order is the numbers', and a shorter number above the highest of them sorts
    // above it as a text too: so the index finds the few to weigh, where reading them all would read the whole month.
    const auto [digits, asNumber, length] = numberTerms("MAS_FISNO");
    auto highest = sql("SELECT Max(CASE WHEN {} THEN {} END) {} AND MAS_FISNO >= "
                       "COALESCE((SELECT Max(MAS_FISNO) {} AND {} = {} AND {}), '0')",
                       digits, asNumber, vouchers, vouchers, length, numberWidth, digits);
    ledger.query.OpenSQL(std::move(highest));
    const auto& found = ledger.query.Fields(0);
    const auto start = PadRight(beginning, numberWidth, '0');
    const auto last = found.IsNull() ? tryParseInteger(start) : std::optional{found.AsLargeInt()};
    if (!last) throw EConvertError{"'" + start + "' is not a valid integer value"};
    return PadLeft(std::to_string(*last + 1), numberWidth, '0');
}

/// Whether vouchers (dekont) of the day were posted for other branches than those that entered them.
bool postedAcrossBranches(const Ledger& ledger, DateTime date) {
    return ledger.query.OpenSQL(
               sql("SELECT YEDEK9 FROM DEKOTRA WHERE TARIH= {} AND SUBEGIRILECEK='E'", sqlDate(date))) &&
           ledger.query.OpenSQL(sql("SELECT MUHFIS.SUBE_KODU FROM MUHFIS,DEKOTRA WHERE MUHFIS.TARIH=DEKOTRA.TARIH "
                                    "AND MUHFIS.ENTEGREFKEY=DEKOTRA.ENTEGREFKEY AND MUHFIS.TARIH={} "
                                    "AND MUHFIS.SUBE_KODU<>DEKOTRA.SUBE_KODU",
                                    sqlDate(date)));
}

SqlText kindCondition(std::string_view operationCode) {
    if (operationCode != operation::cashCredit && operationCode != operation::cashDebit)
        return sql("MGECDK={}", operationCode);
    return sql("((MGECDK={}) OR (MGECDK IS NULL AND ACIKLAMA LIKE 'GÜNLÜK KASA%'))", operationCode);
}

} // namespace

int monthCodeOf(DateTime date) {
    return AyNumarasiYerellestir(date.month());
}

OpenVoucher FisBasligiOlustur(const Ledger& ledger, std::string_view operationCode, DateTime date) {
    VoucherId id{monthCodeOf(date), nextVoucherNumber(ledger, date)};
    ledger.query.ExecSQL(sql("INSERT INTO MUHMAS (AY_KODU,MAS_FISNO,MASACIK1,MASACIK2,RES_YEVM_NO,FISTIP,YEDEK2,"
                             "UPDATE_KODU,VERSIYON,SUBE_KODU,YEDEK8,KAYITYAPANKUL,KAYITTARIHI) "
                             "VALUES ({},{},{},Null,0,{},Null,Null,'5.0@0',{},0,{},{})",
                             id.month, id.number, voucherDescription(ledger, operationCode),
                             voucherTypeOf(operationCode), ledger.branch, userStamp(), sqlDate(today())));
    return {.id = std::move(id)};
}

std::optional<OpenVoucher> GunlukFisBul(const Ledger& ledger, std::string_view operationCode, DateTime date) {
    const int month = monthCodeOf(date);
    auto statement = sql("SELECT MAX(FISNO) FISNO FROM MUHFIS{}WHERE TARIH= {} AND AY_KODU={} AND {}", NoLockHint(),
                         sqlDate(date), month, kindCondition(operationCode));
    if (ledger.header.vouchersByBranch && !(operationCode == operation::journal && postedAcrossBranches(ledger, date)))
        statement += sql(" And Sube_Kodu={}", ledger.branch);
    if (ledger.parameters.numbersBeginWithBranch)
        statement += sql(" AND FISNO LIKE {}", likePrefix(branchDigits(ledger.branch)));
    if (ledger.parameters.voucherForEachUser) statement += sql(" AND KULL_ID={}", session().KullaniciNo);

    ledger.query.OpenSQL(std::move(statement));
    auto number = ledger.query["FISNO"].AsString();
    if (number.empty()) return std::nullopt;
    return reopenVoucher(ledger, {month, std::move(number)});
}

OpenVoucher reopenVoucher(const Ledger& ledger, VoucherId id) {
    ledger.query.OpenSQL(sql("SELECT MAX(SIRA) FROM MUHFIS WHERE {}", id.lines()));
    return {std::move(id), ledger.query.Fields(0).AsInteger()};
}

bool voucherTakes(const Ledger& ledger, const VoucherId& id, std::string_view operationCode) {
    return ledger.query.OpenSQL(sql("select fistip from muhmas where {}", id.header())) &&
           ledger.query["FISTIP"].AsChar() == voucherTypeOf(operationCode);
}

void removeVoucherIfEmpty(const Ledger& ledger, const VoucherId& id) {
    ledger.query.ExecSQL(
        sql("DELETE FROM MUHMAS WHERE {} AND NOT EXISTS (SELECT * FROM MUHFIS WHERE {})", id.header(), id.lines()));
}

} // namespace talvoren
