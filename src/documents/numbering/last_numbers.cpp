/*
 * Keeps the last used number of each document series in TBLFatuNo, with Update or Insert as
 * needed. Reading and saving build their Where clause from the same condition helpers, so a change
 * to one of these changes which row both of them find. A save first looks for the row and then
 * updates it, or inserts one whose columns must match those conditions.
 */
#include "documents/numbering/last_numbers.hpp"

#include "core/session/environment.hpp"
#include "core/sql/value_text.hpp"
#include "documents/model/keys.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

bool isNamed(NumberSeries series) {
    return series.used && series.letter >= 'A' && series.letter <= 'Z';
}

SqlText seriesCondition(NumberSeries series) {
    return isNamed(series) ? sql("Seri = {}", series.letter) : SqlText{"Seri Is Null"};
}

/// Issue slips share their code with the transfers, but not their numbers.
SqlText subKindCondition(DocumentKind kind) {
    // Tip alone would match both rows, so a transfer has to ask for an empty AltTip to miss the
    // issue slip's.
    if (kind == DocumentKind::issueSlip) return sql(" And AltTip={}", spareLetter::slip);
    return isTransfer(kind) ? SqlText{" And AltTip Is Null"} : SqlText{};
}

std::optional<std::string> storedNumber(TXQuery& query, NumberSeries series, DocumentKind kind,
                                        const SqlText& subKind) {
    if (!query.OpenSQL(sql("Select Numara From TblFatuNo{}\r\nWhere {}\r\nAnd {}\r\nAnd Tip = {}{}", NoLockHint(),
                           query.KapsamKosulu(), seriesCondition(series), codeOf(kind), subKind)))
        return std::nullopt;
    return query["Numara"].AsString();
}

int branchOf(const TXQuery& query) {
    // The first matching default wins, and its value goes through parseInteger; the session's
    // branch serves when no default names the column.
    for (const auto& [column, value] : query.DefaultValues)
        if (sameText(trim(column), "Sube_Kodu")) return parseInteger(value);
    return session().GetSubeKodu();
}

// Seri and AltTip are named only when they have a value. Left out, they stay Null unless the table
// has a default, and Null is what the conditions above look for.
SqlText insertStatement(int branch, NumberSeries series, DocumentKind kind, std::string_view number) {
    SqlText columns = "Sube_kodu, Tip, Numara";
    auto values = sql("{},{},{}", branch, codeOf(kind), number);
    if (isNamed(series)) {
        columns += ",Seri";
        values += sql(",{}", series.letter);
    }
    if (kind == DocumentKind::issueSlip) {
        columns += ",AltTip";
        values += sql(",{}", spareLetter::slip);
    }
    return sql("Insert InTo TBLFatuNo ({}) Values({})", columns, values);
}

} // namespace

std::string SonBelgeNoGetir(TXQuery& query, NumberSeries series, DocumentKind kind, WantedNumber wanted) {
    auto stored = storedNumber(query, series, kind, subKindCondition(kind));
    // A transfer without a row of its own falls back on a row with its Tip, whatever AltTip holds.
    if (!stored && isTransfer(kind)) stored = storedNumber(query, series, kind, {});

    // For letter 'A' this gives A00000000000000, 15 characters. A blank letter gives a leading
    // blank, which becomes '0' only after the increment.
    auto number = stored.value_or(PadRight(textOfLetter(series.letter), 1) + "00000000000000");
    if (wanted == WantedNumber::next) number = BelgeNoArttir(number);
    if (number.starts_with(' ')) number.front() = '0';
    return number;
}

bool SonBelgeNoKaydet(TXQuery& query, NumberSeries series, DocumentKind kind, std::string_view number) {
    // The query belongs to the caller and comes back without these two settings. DefaultValues
    // must stay, because branchOf reads the branch from it.
    query.MasterFields.clear();
    query.TableName.clear();
    const auto where = sql("Where {}\r\nAnd {}\r\nAnd Tip = {}{}", seriesCondition(series), query.KapsamKosulu(),
                           codeOf(kind), subKindCondition(kind));
    try {
        query.ExecSQL(query.OpenSQL("Select Numara From TBLFatuNo\r\n" + where)
                          ? sql("Update TBLFatuNo Set Numara = {}\r\n{}", number, where)
                          : insertStatement(branchOf(query), series, kind, number));
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool SonBelgeNoKaydetAyriBaglanti(NumberSeries series, DocumentKind kind, std::string_view number) {
    TXQuery query;
    query.SetDBSessionId("FATNO");
    return SonBelgeNoKaydet(query, series, kind, number);
}

} // namespace talvoren
