/*
 * Builds the sums of ledger lines and branch account totals that cost steps read as expenses.
 * Small helpers each give one SQL fragment, such as the months, the account pattern or the counted
 * amount, and the public functions join them. Expense sums are added to a query that the caller
 * runs, while account balances and the list of missing accounts are fetched here. The session's
 * accounting mode decides whether a second currency is summed.
 */
#include "costing/run/ledger_sums.hpp"

#include "core/localisation/localization_convert.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

SqlText notInflation() {
    // Each underscore stands for any one character. With no "%" the pattern must fit the whole
    // text, so the longer text ending in VADE passes here and has its own test in countedAmount.
    return sql("{} NOT LIKE {}", SqlIsNull("FIS.ACIKLAMA", TFieldType::ftString), "ENFLASYONA G_RE D_ZELTME");
}

SqlText countedAmount(LedgerCurrency currency) {
    const char mode = session().DovizliMuhasebe;
    if (mode == 'F' || mode == 'I')
        return sql(" ( CASE WHEN  ( {} )  THEN {} ELSE 0 END ) ", notInflation(),
                   currency == LedgerCurrency::local ? SqlText{"TUTAR"} : SqlText{"FIRMADOVTUT"});
    // The sum stays in the query as zeros, so the currency alias exists in every mode.
    if (currency == LedgerCurrency::second) return "0";
    // CALIS_BAG is tested for null as well, because null <> 'F' is not true in SQL and the amount
    // would count as 0.
    return sql(" ( CASE WHEN  (  (MAS.CALIS_BAG <> 'F' OR MAS.CALIS_BAG IS NULL) AND {} AND {} NOT LIKE {} )  "
               "THEN TUTAR ELSE 0 END ) ",
               notInflation(), SqlIsNull("FIS.ACIKLAMA", TFieldType::ftString), "ENFLASYONA G_RE D_ZELTME VADE");
}

SqlText monthColumns(const CostRun& run, std::string_view stem) {
    // With the stem boay_tut, month 3 gives boay_tut3, and a yearly run gives boay_tut1+boay_tut2
    // and so on to boay_tut12.
    if (!run.parameters.YillikIslemYapilacak) return trustedSql(fmt::format("{}{}", stem, run.parameters.AyKodu));
    SqlText columns;
    for (int month = 1; month <= 12; ++month) columns.add("+", trustedSql(fmt::format("{}{}", stem, month)));
    return columns;
}

SqlText ledgerMonths(const CostRun& run) {
    if (run.parameters.YillikIslemYapilacak) return "(FIS.ay_kodu between 1 and 12) ";
    return sql("(FIS.ay_kodu={})", run.parameters.AyKodu);
}

SqlText referenceCondition(std::string_view code) {
    if (IsSwitchOn("MALIYET", "REFERANS")) return sql("and (FIS.ref_kod={})", code);
    return sql("and (FIS.ref_kod like {})", std::string{code} + "%");
}

bool keepsSecondCurrency() {
    const char mode = session().DovizliMuhasebe;
    return mode == 'F' || mode == 'I';
}

SqlText accountsLike(std::string_view prefix) {
    // "7?0" becomes "7_0%", which takes 710, 730.01 and whatever else begins so.
    return toSql(replaceAll(prefix, "?", "_") + "%");
}

// Lines with '1' in ba add and the others subtract. HesapBakiyesiEkle reads the two sums by
// position: local first, then the second currency.
SqlText ledgerLineBalance(const CostRun& run, std::string_view prefix, std::string_view referenceCode) {
    auto query = sql("select sum(Case when ba={0} Then tutar Else -1*tutar End),sum(Case when ba={0} Then FIRMADOVTUT "
                     "Else -1*firmadovtut End) from muhfis FIS INNER JOIN TBLMUHMAS MAS ON (MAS.AY_KODU = FIS.AY_KODU "
                     "AND MAS.MAS_FISNO = FIS.FISNO) where ",
                     '1');
    query += run.parameters.YillikIslemYapilacak
                 ? SqlText{"(FIS.ay_kodu between 1 and 12) "}
                 : sql("(FIS.ay_kodu={}) ", LocalizationConvert::FarsiMonthToMonth(run.parameters.AyKodu));
    query += sql("AND (Not ({} LIKE {})) AND (FIS.HES_KOD like {})", SqlIsNull("FIS.ACIKLAMA", TFieldType::ftString),
                 "ENFLASYONA G_RE D_ZELTME", accountsLike(prefix));
    if (referenceCode.empty()) return query;
    if (IsSwitchOn("MALIYET", "REFERANS")) return query + sql(" and (FIS.REF_KOD = {})", referenceCode);
    return query + sql(" and (FIS.REF_KOD like {})", std::string{referenceCode} + "%");
}

SqlText branchTotalsBalance(const CostRun& run, std::string_view prefix) {
    return sql("select sum({})-sum({}) from muplansube{} where hesap_kodu like {}", BorcAyKolonu(run),
               AlacakAyKolonu(run), NoLockHint(), accountsLike(prefix));
}

/// The period's ledger lines of the account, as the expense sums take them.
SqlText expenseLines(const CostRun& run, const ExpenseAccount& account) {
    // The expense sums and accountsMissingFromChart both take their conditions from here, so the
    // check covers the same lines as the sums.
    auto lines = ledgerMonths(run);
    if (account.branch > 0) lines += sql("AND (FIS.SUBE_KODU = {}) ", account.branch);
    lines += sql("AND (FIS.hes_kod like {})", accountsLike(account.prefix));
    if (!account.referenceCode.empty()) lines += referenceCondition(account.referenceCode);
    return lines;
}

} // namespace

void HesapBakiyesiEkle(const CostRun& run, std::string_view prefix, std::string_view referenceCode,
                       AccountBalance& balance) {
    // An empty prefix would become the pattern "%" and take every account. Both totals stay as
    // they came, the currency one too.
    if (prefix.empty()) return;
    TXQuery query;
    if (!referenceCode.empty() || keepsSecondCurrency()) {
        query.OpenSQL(ledgerLineBalance(run, prefix, referenceCode));
        balance.local += query.Fields(0).AsFloat();
        balance.currency += query.Fields(1).AsFloat();
    } else {
        query.OpenSQL(branchTotalsBalance(run, prefix));
        balance.local += query.Fields(0).AsFloat();
    }
    // A reference code sends the other modes through the ledger lines as well, which adds to the
    // currency total; that is cleared here.
    if (!keepsSecondCurrency()) balance.currency = 0;
}

void GiderHesabiSorgusunaEkle(const CostRun& run, SqlText& query, const ExpenseAccount& account) {
    if (account.prefix.empty() || account.localAlias.empty() || account.currencyAlias.empty()) return;
    // The first account opens the statement and later ones follow a comma. Each derived table is
    // an aggregate without grouping and gives one row, so together they make one row holding all
    // the sums. The local alias also names the table, so it must differ between accounts.
    query += query.empty() ? SqlText{"SELECT * FROM"} : SqlText{","};
    query += sql("( SELECT {} As {}, {} As {} FROM MUHFIS FIS  INNER JOIN TBLMUPLAN MAS ON "
                 "(MAS.HESAP_KODU = FIS.HES_KOD)  WHERE {}) T{}",
                 GiderTutarIfadesi(LedgerCurrency::local), sqlName(account.localAlias),
                 GiderTutarIfadesi(LedgerCurrency::second), sqlName(account.currencyAlias), expenseLines(run, account),
                 sqlName(account.localAlias));
}

std::vector<std::string> accountsMissingFromChart(const CostRun& run, const std::vector<ExpenseAccount>& accounts) {
    SqlText lines;
    for (const auto& account : accounts)
        if (!account.prefix.empty()) lines.add(" OR ", sql("({})", expenseLines(run, account)));
    // Without a condition the statement would contain empty brackets, which is not valid SQL.
    if (lines.empty()) return {};
    std::vector<std::string> missing;
    TXQuery query;
    // The expense sums reach TBLMUPLAN by an inner join, so a line whose account has no row there
    // adds nothing to them; NOT EXISTS finds those accounts.
    for (const auto& row : query.rows(sql("SELECT DISTINCT FIS.HES_KOD FROM MUHFIS FIS WHERE ({}) AND NOT EXISTS "
                                          "(SELECT 1 FROM TBLMUPLAN MAS WHERE MAS.HESAP_KODU = FIS.HES_KOD) "
                                          "ORDER BY FIS.HES_KOD",
                                          lines)))
        missing.push_back(trim(row.Fields(0).AsString()));
    return missing;
}

SqlText GiderTutarIfadesi(LedgerCurrency currency) {
    const auto amount = countedAmount(currency);
    // A debit of 100 and a credit of 30 give 70.
    return sql(" Sum(   CASE WHEN BA='1'    THEN {0}   ELSE (-1) * {0}   End  )", amount);
}

SqlText BorcAyKolonu(const CostRun& run) {
    return monthColumns(run, "boay_tut");
}

SqlText AlacakAyKolonu(const CostRun& run) {
    return monthColumns(run, "alay_tut");
}

} // namespace talvoren
