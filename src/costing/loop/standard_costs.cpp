/*
 * Overwrites the costs of a main group's rows in the current period with standard costs held in
 * the same table, MALIYET. Standard rows are told apart by one fixed date and matched to the
 * actual rows by KOD. One update sets the unit costs from the sum of all elements, and a second
 * sets each element from production.
 */
#include "costing/loop/standard_costs.hpp"

#include "core/sql/dialect.hpp"
#include "costing/run/filters.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

// A row of MALIYET with this date is a standard, not a period's cost.
const DateTime standardCostDate = DateTime::of(2078, 12, 30);

// Used for the unit cost and for the assignments alike, so an element added here enters both. Each
// name needs a column with the CUR prefix too.
constexpr std::array<std::string_view, 14> elements{"HAMSTUT",   "YarimSarf",  "Ambalaj",   "Iscilik",  "Iscilik2",
                                                    "Enerji",    "Amortisman", "YardSer",   "Yedekp",   "MalGider1",
                                                    "MalGider2", "MalGider3",  "MalGider4", "MalGider5"};

SqlText standardDate() {
    return SqlQuote(DateToDbStr(standardCostDate));
}

SqlText TahminiBirimMaliyetSql(bool currency) {
    SqlText sum;
    // Each element is guarded against null by itself, so 5, null and 3 add up to 8 instead of
    // null.
    for (const auto element : elements)
        sum.add(" + ",
                sql("{}({}, 0)", SqlNullFuncName(), trustedSql(fmt::format("{}{}", currency ? "CUR" : "", element))));
    return sql("{}(( SELECT SUM ({}) FROM MALIYET ForeCast  WHERE ForeCast.Tarih = {} AND MALIYET.KOD = "
               "FORECAST.KOD ), 0)",
               SqlNullFuncName(), sum, standardDate());
}

// There is no SUM here, so a code may have only one standard row: a scalar subquery that returns
// two rows fails.
SqlText TahminiBilesenSql(const SqlText& expression) {
    return sql("{0}((  Select {0}({1},0) FROM MALIYET FORECAST  WHERE FORECAST.TARIH = {2} And MALIYET.KOD = "
               "FORECAST.KOD  ), 0)",
               SqlNullFuncName(), expression, standardDate());
}

/// On the standard row the labour holds its first part only; on an actual row the whole.
SqlText standardOf(std::string_view prefix, std::string_view element) {
    // The comparison is case-sensitive and relies on the spelling in elements. With standard parts
    // of 4 and 1 and a production of 10, Iscilik becomes 50 and Iscilik2 10.
    if (element == "Iscilik") return trustedSql(fmt::format("{0}Iscilik + {0}ISCILIK2", prefix));
    return trustedSql(fmt::format("{}{}", prefix, element));
}

SqlText elementAssignments() {
    SqlText assignments;
    for (const std::string_view prefix : {"", "CUR"})
        for (const auto element : elements)
            assignments.add(", ", sql("{} = uretmik * {}", trustedSql(fmt::format("{}{}", prefix, element)),
                                      TahminiBilesenSql(standardOf(prefix, element))));
    return assignments;
}

} // namespace

void TahminiMaliyetUygula(CostRun& run, std::string_view mainGroup) {
    const auto rows = sql(" WHERE ANAKOD = {} AND TARIH = {}", mainGroup, DonemSql(run).key);
    run.work().ExecSQL(sql("UPDATE MALIYET SET  MALFIAT = {}, CurMalFiat = {}", TahminiBirimMaliyetSql(false),
                           TahminiBirimMaliyetSql(true)) +
                       rows);
    run.work().ExecSQL(" UPDATE MALIYET SET " + elementAssignments() + rows);
}

} // namespace talvoren
