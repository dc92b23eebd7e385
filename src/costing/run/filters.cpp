/*
 * Builds the SQL fragments and quoted dates by which cost statements choose their branch,
 * transfers and period. The overloads that take only the run pass its fixed branch on to those
 * that take a branch. The branch and transfer filters give a blank where they do not apply, so a
 * caller can append them without a test.
 */
#include "costing/run/filters.hpp"

#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"

namespace talvoren {

SqlText SubeFiltresi(const CostRun& run) {
    return SubeFiltresi(run.settings().fixedBranch);
}

SqlText SubeFiltresi(std::optional<std::int16_t> branch) {
    return branch ? sql(" AND (STHAR.SUBE_KODU = {}) ", *branch) : SqlText{" "};
}

SqlText DepoTransferFiltresi(const CostRun& run) {
    return DepoTransferFiltresi(run, run.settings().fixedBranch);
}

SqlText DepoTransferFiltresi(const CostRun& run, std::optional<std::int16_t> branch) {
    if (!branch || run.settings().stockIncludesBranches || company().SubeSayisi() < 1) return " ";
    // The fragment opens with OR, and AND binds tighter, so the statement must bracket it with the
    // conditions it widens.
    return sql(" OR ((STHAR.STHAR_HTUR = 'B') AND ({} <> {})) ", SqlIsNull("STHAR.C_YEDEK6", TFieldType::ftString),
               'D');
}

SqlText AyOncesiTarihSql(const SqlText& date, int months) {
    const int shift = -months;
    if (IsFarsiSession()) return " " + date + " ";
    // The shift comes first and the day is set afterwards: 30 March 2024 less one month is 29
    // February, which becomes the 28th. The year is read from the shifted date too, so January
    // less one month falls in the year before.
    if (onSqlServer())
        return sql(" cast(cast(DATEPART(yyyy, DATEADD(m, {0}, {1})) as varchar) + '/' + "
                   "cast(DATEPART(m, DATEADD(m, {0}, {1})) as varchar) + '/' + "
                   "(Case When DATEPART(m, DATEADD(m, {0}, {1})) = 2 Then '28' Else '30' End ) as DATETIME) ",
                   shift, date);
    if (onOracle())
        return sql(" TO_DATE(( CASE WHEN TO_CHAR(  ADD_MONTHS({1}, {0}), 'MM') = 2 THEN '28' ELSE '30' END)||'.'|| "
                   " TO_CHAR(ADD_MONTHS({1}, {0}), 'MM')||'.'|| TO_CHAR(ADD_MONTHS({1}, {0}), 'YYYY')) ",
                   shift, date);
    return " " + date + " ";
}

PeriodSql DonemSql(const CostRun& run) {
    const auto& period = run.period();
    return {.key = SqlQuote(DateToDbStr(period.key)),
            .start = SqlQuote(DateToDbStr(period.rangeStart)),
            .end = SqlQuote(DateToDbStr(period.rangeEnd))};
}

bool FifoLifoMu(const CostRun& run) {
    return run.settings().method != StockCostMethod::average;
}

} // namespace talvoren
