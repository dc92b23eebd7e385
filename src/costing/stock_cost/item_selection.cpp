#include "costing/stock_cost/item_selection.hpp"

#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "costing/stock_cost/stock_cost_run.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

SqlText kindRestriction(TTurKisit kind) {
    switch (kind) {
    case TTurKisit::tkHamAmbTicMal: return "AND (TBLSTSABITEK.TUR NOT IN ('Y','M','A') )";
    case TTurKisit::tkMamYarMamYarUr: return "AND (TBLSTSABITEK.TUR IN ('Y','M','A') )";
    default: return {};
    }
}

/// A list that a multiple-choice lookup gave is matched with IN, any other value with =.
SqlText cardCondition(const SqlText& column, const std::string& value) {
    if (IsSqlExprText(value)) return sql("AND ({} IN {})", column, SqlValueOrExpr(value));
    return sql("AND ({} = {})", column, value);
}

SqlText cardFilterLines(const StockCardFilter& filter) {
    SqlText lines;
    const auto addIfGiven = [&](const SqlText& column, const std::string& value) {
        if (!value.empty()) lines.addLine(cardCondition(column, value));
    };
    addIfGiven("STSABIT.STOK_KODU", filter.StokKodu);
    addIfGiven("STSABIT.GRUP_KODU", filter.GrupKodu);
    addIfGiven("STSABIT.KOD_1", filter.Kod_1);
    addIfGiven("STSABIT.KOD_2", filter.Kod_2);
    addIfGiven("STSABIT.KOD_3", filter.KOD_3);
    addIfGiven("STSABIT.KOD_4", filter.KOD_4);
    addIfGiven("STSABIT.KOD_5", filter.KOD_5);
    if (filter.onlyConfigured) lines.addLine(sql("AND (STSABIT.YAPILANDIR ={})", 'E'));
    return lines;
}

SqlText column(std::string_view alias, std::string_view name) {
    return alias.empty() ? sqlName(name) : sqlName(std::string{alias} + "." + std::string{name});
}

} // namespace

ItemSelection::ItemSelection(const TKavXStokMaliyet& run, const SqlText& extraCondition) : run_{run} {
    auto text = sql("SELECT STSABIT.STOK_KODU FROM STSABIT{0}, TBLSTSABITEK {0} WHERE (STSABIT.STOK_KODU = "
                    "TBLSTSABITEK.STOK_KODU)",
                    NoLockHint());
    text.addLine(kindRestriction(run.TurKisitlamasi));
    text.addLine(cardFilterLines(run.filter));
    if (!extraCondition.empty()) text.addLine(sql("And STSABIT.stok_kodu in ({})", extraCondition));
    selection_ = sql("({})", text);
}

SqlText ItemSelection::dateRange(std::string_view alias) const {
    return sql(" AND ({0} >= {1})  AND ({0} <= {2}) ", column(alias, "STHAR_TARIH"), sqlDate(run_.BasTarih),
               sqlDate(run_.BitTarih));
}

SqlText ItemSelection::branchCondition(std::int16_t branch, std::string_view alias) const {
    if (run_.SubelerDahil) return " ";
    return sql(" AND ({} = {}) ", column(alias, "SUBE_KODU"), branch);
}

SqlText ItemSelection::returnsOnly() const {
    if (!IsSwitchOn("STOK", "SADECE_IADE_HAR_VARSA_MALIYET_HESAPLAMA")) return {};
    return sql(" AND STOK_KODU IN  ( SELECT DISTINCT STOK_KODU FROM STHAR IADE WHERE STOK_KODU IN {}{} AND NOT "
               "(IADE.STHAR_GCKOD = 'G'  AND (IADE.STHAR_HTUR IN('L','M') )) )",
               selection_, dateRange("IADE"));
}

} // namespace talvoren
