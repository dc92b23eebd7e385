#include "costing/run/filters.hpp"

#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"

namespace talvoren {

SqlText SubeFiltresi(const CostRun& run) {
    const auto branch = run.settings().fixedBranch;
    return branch ? sql(" AND (STHAR.SUBE_KODU = {}) ", *branch) : SqlText{" "};
}

SqlText DepoTransferFiltresi(const CostRun& run) {
    if (!run.settings().fixedBranch || run.settings().stockIncludesBranches || company().SubeSayisi() < 1) return " ";
    return sql(" OR ((STHAR.STHAR_HTUR = 'B') AND ({} <> {})) ", SqlIsNull("STHAR.C_YEDEK6", TFieldType::ftString),
               'D');
}

SqlText AyOncesiTarihSql(const SqlText& date, int months) {
    const int shift = -months;
    if (IsFarsiSession()) return " " + date + " ";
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

} // namespace talvoren
