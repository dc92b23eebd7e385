/*
 * Gathers what the distribution of one main group starts from: the consumption booked to the
 * group, the period's expenses by kind and the weighted sums of its rows. One table of expense
 * kinds drives both the ledger query and the totals query, and a kind's position in it is also its
 * index in the result arrays. The results are left in the Distribution passed in. Consumption has
 * to be read before by-products are valued, because their value is taken off it. That valuation
 * also rewrites hamstut, which the totals sum into ttut.
 */
#include "core/data/record_table.hpp"
#include "core/services/message_box.hpp"
#include "core/sql/dialect.hpp"
#include "costing/loop/distribution_work.hpp"
#include "costing/run/work_tables.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

namespace talvoren::distribution {
namespace {

// The order is part of the data. Results are stored by position, so the rows must follow
// ExpenseKind, with labour and secondLabour falling on the aliases iscilik and iscilik2. The
// second labour has no unit standard and no group total of its own.
std::vector<KindColumns> makeKinds() {
    std::vector<KindColumns> kinds{
        {"Isci1Kod", "", "iscilik", "IsciDagitAnah", 2, "tisc", "Iscilik", "CurIscilik", "IscYuz"},
        {"Isci2Kod", "", "iscilik2", "", -1, "", "Iscilik2", "CurIscilik2", ""},
        {"Enerji1Kod", "Enerji2Kod", "enerji", "EnerDagitAnah", 3, "tener", "Enerji", "CurEnerji", "EnerjiYuz"},
        {"Amortisman1Kod", "Amortisman2Kod", "amortisman", "AmortDagitAnah", 4, "tamor", "Amortisman", "CurAmortisman",
         "AmorYuz"},
        {"Yardser1Kod", "Yardser2Kod", "yardser", "YardserdagitAnah", 5, "tyard", "Yardser", "CurYardser",
         "YardSerYuz"},
        {"YedParca1Kod", "YedParca2Kod", "yedekp", "YedParDagitAnah", 6, "tyed", "Yedekp", "CurYedekp", "YedekpYuz"},
    };
    // For n = 3 this gives the accounts MalGider3_1Kod and MalGider3_2Kod, the total tgid3 and
    // unit standard 9, which is BrMalGider_3 in readGroupTotals.
    for (int n = 1; n <= 5; ++n)
        kinds.push_back({fmt::format("MalGider{}_1Kod", n), fmt::format("MalGider{}_2Kod", n),
                         fmt::format("malgider{}", n), fmt::format("MalGider{}_DagitAnah", n), 6 + n,
                         fmt::format("tgid{}", n), fmt::format("MalGider{}", n), fmt::format("CurMalGider{}", n),
                         fmt::format("MalGider{}_Yuz", n), n});
    return kinds;
}

// With uretmik 100, yedek3 5 and yedek7 2 this yields 97. The brackets keep the whole term
// together when it is multiplied by a unit standard, and the query must name the cost table M.
SqlText produced() {
    return "(M.uretmik-M.yedek3+M.yedek7)";
}

} // namespace

const std::vector<KindColumns>& expenseKinds() {
    static const auto kinds = makeKinds();
    return kinds;
}

// The quantity test is the one readGroupTotals applies, so a row picked here is also in the
// divisors unless the by-product filter narrows them. A row whose four quantities add up to 0 is
// left out.
SqlText groupRowsOf(const Distribution& work) {
    return sql("TARIH = {} and ANAKOD = {} and (stok_mik+satis_mik+iademik+uretmik>0)", work.period.key,
               work.mainGroup);
}

void readGroupConsumption(Distribution& work) {
    // Below main group level the two group balances keep the values they had.
    if (!work.mainGroupLevel) return;
    TXQuery query;
    // TUR 'B' separates packaging from the rest, amount before currency in each pair. The fields
    // are read by position below, so the order of the four sums must not change.
    query.OpenSQL(sql("select sum(case when K.TUR <> 'B' then S.sarftut else 0 end), sum(case when K.TUR <> 'B' then "
                      "S.cursarftut else 0 end), sum(case when K.TUR = 'B' then S.sarftut else 0 end), sum(case when "
                      "K.TUR = 'B' then S.cursarftut else 0 end) from {} S, TblStSabitEk K where S.HAMKOD = "
                      "K.STOK_KODU and S.mamkod = {} and S.cikis = {} and S.TARIH = {}",
                      SarfCalismaTablosuAdi(), work.mainGroup, 'A', work.period.key));
    work.groupRawMaterial = {query.Fields(0).AsFloat(), query.Fields(1).AsFloat()};
    work.groupPackaging = {query.Fields(2).AsFloat(), query.Fields(3).AsFloat()};
}

/// The sums take only the lines whose account the chart holds; someone must hear of the others.
void reportAccountsMissingFromChart(const Distribution& work, const std::vector<ExpenseAccount>& accounts) {
    const auto missing = accountsMissingFromChart(work.run, accounts);
    if (missing.empty()) return;
    tellUser(fmt::format("{} ana grubunun giderlerine hesap planında olmayan hesaplar katılmadı: {}", work.mainGroup,
                         join(missing, ", ")));
}

void readExpenses(Distribution& work, const TXKavSet& group) {
    const auto referenceCode = trim(group["refkod"].AsString());
    std::vector<ExpenseAccount> accounts;
    for (const auto& kind : expenseKinds()) {
        // Each account gets its own pair of result columns, so one query can carry them all:
        // energy, for example, comes back as enerji and curenerji, and its second account as
        // xenerji and xcurenerji.
        accounts.push_back(
            {trim(group[kind.firstAccount].AsString()), kind.alias, "cur" + kind.alias, work.branch, referenceCode});
        if (!kind.secondAccount.empty())
            accounts.push_back({trim(group[kind.secondAccount].AsString()), "x" + kind.alias, "xcur" + kind.alias,
                                work.branch, referenceCode});
    }
    SqlText query;
    for (const auto& account : accounts) GiderHesabiSorgusunaEkle(work.run, query, account);
    auto& expenses = work.totals.expenses;
    // Cleared before the early return, so that a group without any expense query ends with zeros
    // and not with the amounts of an earlier call.
    expenses = {};
    if (query.empty()) return;
    reportAccountsMissingFromChart(work, accounts);
    const auto& kinds = expenseKinds();
    TXQuery sums;
    sums.OpenSQL(query);
    for (std::size_t at = 0; at < kinds.size(); ++at) {
        const auto& kind = kinds[at];
        // The columns of a blank account code are not asked for, and that part of the kind stays
        // 0.
        if (!trim(group[kind.firstAccount].AsString()).empty())
            expenses[at] = {sums[kind.alias].AsFloat(), sums["cur" + kind.alias].AsFloat()};
        if (!kind.secondAccount.empty() && !trim(group[kind.secondAccount].AsString()).empty()) {
            expenses[at].local += sums["x" + kind.alias].AsFloat();
            expenses[at].currency += sums["xcur" + kind.alias].AsFloat();
        }
    }
    // Done after the loop, when both labour amounts are known. With 600 and 400 the labour becomes
    // 1000 while the second labour keeps its 400, so a total over all kinds would count the 400
    // twice.
    expenses[labour].local += expenses[secondLabour].local;
    expenses[labour].currency += expenses[secondLabour].currency;
}

/// The sums of readGroupTotals that every group has; the kinds' sums follow them.
const RecordTable<GroupTotals>& groupTotalColumns() {
    using G = GroupTotals;
    // The names are the column aliases of the select in readGroupTotals; renaming one means
    // renaming both.
    static const RecordTable<G> table{{"thtut", &G::thtut},
                                      {"tatut", &G::tatut},
                                      {"ttut", &G::ttut},
                                      {"tmam_mik", &G::tmam_mik},
                                      {"tfas_mik", &G::tfas_mik}};
    return table;
}

void readGroupTotals(Distribution& work) {
    SqlText columns = sql("sum((M.uretmik-M.YEDEK3)*G.brhammadde) thtut, sum((M.uretmik-M.yedek3)*G.brambalaj) "
                          "tatut, sum(M.hamstut+M.yarimsarf) ttut, sum({0}) tmam_mik, sum(M.yedek3) tfas_mik",
                          produced());
    // Indexed by unitStandard. The kinds start at 2, since the first two amounts are written
    // straight into the select above.
    static constexpr std::array<std::string_view, 12> standards{
        "BrHammadde", "BrAmbalaj",    "BrIscSur",     "BrEnerji",     "BrAmort",      "BrYard",
        "BrYedek",    "BrMalGider_1", "BrMalGider_2", "BrMalGider_3", "BrMalGider_4", "BrMalGider_5"};
    // Two codes with net production 100 and 50 and BrEnerji 2 and 4 give tener = 400. A kind
    // without a standard adds no column, so the reading loop below has to skip it by the same
    // test.
    for (const auto& kind : expenseKinds())
        if (kind.unitStandard >= 0)
            columns +=
                sql(", sum({} * G.{}) {}", produced(), sqlName(standards[kind.unitStandard]), sqlName(kind.groupTotal));
    auto query = sql("select {} from {} M, MALIGRUP G where M.kod = G.grupkod and M.TARIH = {} and M.anakod = {} and "
                     "(M.stok_mik+M.satis_mik+M.iademik+M.uretmik>0)",
                     columns, MaliyetCalismaTablosuAdi(), work.period.key, work.mainGroup);
    if (work.byProducts) query += " and G.Tur In ('Y', 'M')";
    TXQuery sums;
    sums.OpenSQL(query);
    work.sums = {};
    groupTotalColumns().load(sums, work.sums);
    const auto& kinds = expenseKinds();
    for (std::size_t at = 0; at < kinds.size(); ++at)
        if (kinds[at].unitStandard >= 0) work.sums.byKind[at] = sums[kinds[at].groupTotal].AsFloat();
}

void valueByProductsAtSalesPrice(Distribution& work) {
    // Set before the return, so that without a main group level the whole consumption is left to
    // spread.
    work.leftRawMaterial = work.groupRawMaterial;
    if (!work.mainGroupLevel) return;
    const auto table = MaliyetCalismaTablosuAdi();
    TXQuery query;
    query.OpenSQL(sql("select sum((M.Ortsfiat*M.Uretmik)-M.ambalaj), sum((M.CurOrtsfiat*M.Uretmik)-M.curambalaj) "
                      "from {} M, MALIGRUP G where M.KOD = G.GRUPKOD and M.TARIH = {} and M.ANAKOD = {} and "
                      "G.hamortsatfi = 'E' and G.tur = 'A'",
                      table, work.period.key, work.mainGroup));
    work.leftRawMaterial.local -= query.Fields(0).AsFloat();
    work.leftRawMaterial.currency -= query.Fields(1).AsFloat();
    // The rows and the formula match the select above, so what leaves the remainder is what these
    // rows receive. At a sales price of 3, production of 50 and packaging of 20, hamstut becomes
    // 130, and a consumption of 1000 leaves 870.
    work.run.work().ExecSQL(sql("update {} set hamstut=(ortsfiat*uretmik)-ambalaj, malfiat=ortsfiat, "
                                "curhamstut=(curortsfiat*uretmik)-curambalaj, curmalfiat=curortsfiat where TARIH = {} "
                                "and ANAKOD = {} and KOD in (select grupkod from maligrup where hamortsatfi = 'E' "
                                "and tur = 'A')",
                                table, work.period.key, work.mainGroup));
}

} // namespace talvoren::distribution
