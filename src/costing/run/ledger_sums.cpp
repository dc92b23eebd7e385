#include "costing/run/ledger_sums.hpp"

#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

SqlText notInflation() {
    return sql("{} NOT LIKE {}", SqlIsNull("FIS.ACIKLAMA", TFieldType::ftString), "ENFLASYONA G_RE D_ZELTME");
}

SqlText countedAmount(LedgerCurrency currency) {
    const char mode = session().DovizliMuhasebe;
    if (mode == 'F' || mode == 'I')
        return sql(" ( CASE WHEN  ( {} )  THEN {} ELSE 0 END ) ", notInflation(),
                   currency == LedgerCurrency::local ? SqlText{"TUTAR"} : SqlText{"FIRMADOVTUT"});
    if (currency == LedgerCurrency::second) return "0";
    return sql(" ( CASE WHEN  (  (MAS.CALIS_BAG <> 'F' OR MAS.CALIS_BAG IS NULL) AND {} AND {} NOT LIKE {} )  "
               "THEN TUTAR ELSE 0 END ) ",
               notInflation(), SqlIsNull("FIS.ACIKLAMA", TFieldType::ftString), "ENFLASYONA G_RE D_ZELTME VADE");
}

SqlText monthColumns(const CostRun& run, std::string_view stem) {
    if (!run.parameters.YillikIslemYapilacak) return trustedSql(fmt::format("{}{}", stem, run.parameters.AyKodu));
    SqlText columns;
    for (int month = 1; month <= 12; ++month) columns.add("+", trustedSql(fmt::format("{}{}", stem, month)));
    return columns;
}

} // namespace

SqlText GiderTutarIfadesi(LedgerCurrency currency) {
    const auto amount = countedAmount(currency);
    return sql(" Sum(   CASE WHEN BA='1'    THEN {0}   ELSE (-1) * {0}   End  )", amount);
}

SqlText BorcAyKolonu(const CostRun& run) {
    return monthColumns(run, "boay_tut");
}

SqlText AlacakAyKolonu(const CostRun& run) {
    return monthColumns(run, "alay_tut");
}

} // namespace talvoren
