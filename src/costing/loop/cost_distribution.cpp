#include "costing/loop/cost_distribution.hpp"

#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "costing/loop/cost_caches.hpp"
#include "costing/loop/work_row.hpp"
#include "costing/run/cost_messages.hpp"
#include "costing/run/cost_rows.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/progress.hpp"
#include "costing/run/work_tables.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <cmath>

namespace talvoren {
namespace {

constexpr int costModule = 28;
constexpr int costProgram = 4;

/// Where each expense kind comes from in the ledger and goes to in a cost row.
struct KindColumns {
    std::string firstAccount;
    std::string secondAccount;
    std::string alias;
    std::string key;
    int unitStandard = -1; ///< Index into the group card's unit amounts; -1 for none.
    std::string groupTotal;
    std::string amount;
    std::string currency;
    std::string share;
    int element = 0; ///< The free expense element, 1 to 5.
};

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
    for (int n = 1; n <= 5; ++n)
        kinds.push_back({fmt::format("MalGider{}_1Kod", n), fmt::format("MalGider{}_2Kod", n),
                         fmt::format("malgider{}", n), fmt::format("MalGider{}_DagitAnah", n), 6 + n,
                         fmt::format("tgid{}", n), fmt::format("MalGider{}", n), fmt::format("CurMalGider{}", n),
                         fmt::format("MalGider{}_Yuz", n), n});
    return kinds;
}

const std::vector<KindColumns>& expenseKinds() {
    static const auto kinds = makeKinds();
    return kinds;
}

constexpr auto labour = static_cast<std::size_t>(ExpenseKind::labour);
constexpr auto secondLabour = static_cast<std::size_t>(ExpenseKind::secondLabour);

/// The sums of the group's active rows that the keys divide by.
struct GroupTotals {
    double thtut = 0;
    double tatut = 0;
    double ttut = 0;
    double tmam_mik = 0;
    double tfas_mik = 0;
    std::array<double, expenseKindCount> byKind{};
};

/// What one call works with.
struct Distribution {
    CostRun& run;
    CostCaches& caches;
    DistributionTotals& totals;
    std::string mainGroup;
    bool firstPhase = false;
    std::int16_t branch = 0;
    PeriodSql period;
    bool byProducts = false;
    bool mainGroupLevel = false;
    char rawMaterialKey = ' ';
    char packagingKey = ' ';
    std::array<char, expenseKindCount> keys{};
    AccountBalance groupRawMaterial;
    AccountBalance groupPackaging;
    AccountBalance leftRawMaterial;
    GroupTotals sums;
    int decimals = 2;
};

char keyLetter(const TXKavSet& row, std::string_view column, char otherwise = ' ') {
    if (column.empty()) return otherwise;
    const auto text = trim(row[column].AsString());
    return text.empty() ? otherwise : upperAscii(text.substr(0, 1))[0];
}

int amountDecimals() {
    const auto values = GetNdsValues(session().KullaniciNo, costModule, costProgram);
    if (!values) return currentNdsValues()[TNDSTip::ndsTutar];
    return (*values)[TNDSTip::ndsTutar];
}

SqlText groupRowsOf(const Distribution& work) {
    return sql("TARIH = {} and ANAKOD = {} and (stok_mik+satis_mik+iademik+uretmik>0)", work.period.key,
               work.mainGroup);
}

/// The consumption that the collection booked to the main group as a whole, apart from the packaging.
void readGroupConsumption(Distribution& work) {
    if (!work.mainGroupLevel) return;
    TXQuery query;
    query.OpenSQL(sql("select sum(case when K.TUR <> 'B' then S.sarftut else 0 end), sum(case when K.TUR <> 'B' then "
                      "S.cursarftut else 0 end), sum(case when K.TUR = 'B' then S.sarftut else 0 end), sum(case when "
                      "K.TUR = 'B' then S.cursarftut else 0 end) from {} S, TblStSabitEk K where S.HAMKOD = "
                      "K.STOK_KODU and S.mamkod = {} and S.cikis = {} and S.TARIH = {}",
                      SarfCalismaTablosuAdi(), work.mainGroup, 'A', work.period.key));
    work.groupRawMaterial = {query.Fields(0).AsFloat(), query.Fields(1).AsFloat()};
    work.groupPackaging = {query.Fields(2).AsFloat(), query.Fields(3).AsFloat()};
}

/// The period's ledger amounts of each kind, in one query; the labour that is spread is both labour accounts.
void readExpenses(Distribution& work, const TXKavSet& group) {
    SqlText query;
    const auto referenceCode = trim(group["refkod"].AsString());
    const auto& kinds = expenseKinds();
    for (const auto& kind : kinds) {
        GiderHesabiSorgusunaEkle(
            work.run, query,
            {trim(group[kind.firstAccount].AsString()), kind.alias, "cur" + kind.alias, work.branch, referenceCode});
        if (!kind.secondAccount.empty())
            GiderHesabiSorgusunaEkle(work.run, query,
                                     {trim(group[kind.secondAccount].AsString()), "x" + kind.alias, "xcur" + kind.alias,
                                      work.branch, referenceCode});
    }
    auto& expenses = work.totals.expenses;
    expenses = {};
    if (query.empty()) return;
    TXQuery sums;
    sums.OpenSQL(query);
    for (std::size_t at = 0; at < kinds.size(); ++at) {
        const auto& kind = kinds[at];
        if (!trim(group[kind.firstAccount].AsString()).empty())
            expenses[at] = {sums[kind.alias].AsFloat(), sums["cur" + kind.alias].AsFloat()};
        if (!kind.secondAccount.empty() && !trim(group[kind.secondAccount].AsString()).empty()) {
            expenses[at].local += sums["x" + kind.alias].AsFloat();
            expenses[at].currency += sums["xcur" + kind.alias].AsFloat();
        }
    }
    expenses[labour].local += expenses[secondLabour].local;
    expenses[labour].currency += expenses[secondLabour].currency;
}

SqlText produced() {
    return "(M.uretmik-M.yedek3+M.yedek7)";
}

void readGroupTotals(Distribution& work) {
    SqlText columns = sql("sum((M.uretmik-M.YEDEK3)*G.brhammadde) thtut, sum((M.uretmik-M.yedek3)*G.brambalaj) "
                          "tatut, sum(M.hamstut+M.yarimsarf) ttut, sum({0}) tmam_mik, sum(M.yedek3) tfas_mik",
                          produced());
    static constexpr std::array<std::string_view, 12> standards{
        "BrHammadde", "BrAmbalaj",    "BrIscSur",     "BrEnerji",     "BrAmort",      "BrYard",
        "BrYedek",    "BrMalGider_1", "BrMalGider_2", "BrMalGider_3", "BrMalGider_4", "BrMalGider_5"};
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
    work.sums = {sums["thtut"].AsFloat(), sums["tatut"].AsFloat(), sums["ttut"].AsFloat(), sums["tmam_mik"].AsFloat(),
                 sums["tfas_mik"].AsFloat()};
    const auto& kinds = expenseKinds();
    for (std::size_t at = 0; at < kinds.size(); ++at)
        if (kinds[at].unitStandard >= 0) work.sums.byKind[at] = sums[kinds[at].groupTotal].AsFloat();
}

/// By-products valued at their average sales price take that as their material, which leaves the rest to spread.
void valueByProductsAtSalesPrice(Distribution& work) {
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
    work.run.work().ExecSQL(sql("update {} set hamstut=(ortsfiat*uretmik)-ambalaj, malfiat=ortsfiat, "
                                "curhamstut=(curortsfiat*uretmik)-curambalaj, curmalfiat=curortsfiat where TARIH = {} "
                                "and ANAKOD = {} and KOD in (select grupkod from maligrup where hamortsatfi = 'E' "
                                "and tur = 'A')",
                                table, work.period.key, work.mainGroup));
}

double ratio(double part, double whole) {
    return whole != 0 ? part / whole : 0;
}

/// A cost code's share of the raw material or the packaging: by its unit standard for key 'B', else by production.
double materialShare(const Distribution& work, const WorkRow& row, char key, double standard, double total) {
    if (work.sums.tmam_mik == 0) return 0;
    if (key == 'B') return ratio((row["URETMIK"] - row["YEDEK3"]) * standard, total);
    return row["URETMIK"] / work.sums.tmam_mik;
}

/// The working material amounts of a row, which its unit cost takes.
struct Material {
    AccountBalance rawMaterial;
    AccountBalance packaging;
};

void spreadMaterial(const Distribution& work, WorkRow& row, const CostGroupCard& card, Material& material) {
    const double raw = materialShare(work, row, work.rawMaterialKey, card.unitAmounts[0], work.sums.thtut);
    material.rawMaterial.local += raw * work.leftRawMaterial.local;
    material.rawMaterial.currency += raw * work.leftRawMaterial.currency;
    row["HAMYUZ"] = raw;
    row["AMBYUZ"] = materialShare(work, row, work.packagingKey, card.unitAmounts[1], work.sums.tatut);
    material.packaging.local += row["AMBYUZ"] * work.groupPackaging.local;
    material.packaging.currency += row["AMBYUZ"] * work.groupPackaging.currency;
    if (work.groupRawMaterial.local != 0) row["HAMORAN"] = material.rawMaterial.local / work.groupRawMaterial.local;
    if (work.groupRawMaterial.currency != 0)
        row["CURHAMORAN"] = material.rawMaterial.currency / work.groupRawMaterial.currency;
}

double expenseShare(const Distribution& work, const WorkRow& row, char key, double standard, double groupTotal) {
    const double produced = row["URETMIK"] - row["YEDEK3"] + row["YEDEK7"];
    switch (key) {
    case 'B': return work.run.costSwitch("Brim_Oran") == 'E' ? standard : ratio(produced * standard, groupTotal);
    case 'H': return ratio(row["HAMSTUT"] + row["YARIMSARF"], work.sums.ttut);
    case 'U': return ratio(produced, work.sums.tmam_mik);
    default: return 0;
    }
}

void GiderPayiDagit(const Distribution& work, WorkRow& row, const CostGroupCard& card, std::size_t at) {
    const auto& kind = expenseKinds()[at];
    const auto& total = work.totals.expenses[at];
    const bool byProduct = card.tur == 'A' && work.byProducts;
    if (total.local == 0 || work.sums.tmam_mik == 0 || byProduct) {
        row[kind.amount] = 0;
        row[kind.share] = 0;
        return;
    }
    const double share =
        expenseShare(work, row, work.keys[at], card.unitAmounts[kind.unitStandard], work.sums.byKind[at]);
    row[kind.share] = share;
    row[kind.amount] = RoundDecimal(work.decimals, share * total.local);
    row[kind.currency] = RoundDecimal(work.decimals, share * total.currency);
}

void spreadExpenses(Distribution& work, WorkRow& row, const CostGroupCard& card) {
    const auto& kinds = expenseKinds();
    for (std::size_t at = 0; at < kinds.size(); ++at) {
        if (at == secondLabour) continue;
        if (kinds[at].element > 0 &&
            trim(work.run.costParameters()[fmt::format("MALGIDER_{}", kinds[at].element)].AsString()).empty())
            continue;
        GiderPayiDagit(work, row, card, at);
        if (at != labour) continue;
        row["ISCILIK2"] = RoundDecimal(work.decimals, row["ISCYUZ"] * work.totals.expenses[secondLabour].local);
        row["CURISCILIK2"] = RoundDecimal(work.decimals, row["ISCYUZ"] * work.totals.expenses[secondLabour].currency);
    }
}

/// The expense columns that other steps fill and the distribution must leave as they were.
class KeptColumns {
public:
    KeptColumns(const WorkRow& row, std::vector<int> elements) : elements_{std::move(elements)} {
        for (const int element : elements_) values_.push_back({row[column(element, "")], row[column(element, "CUR")]});
    }
    void restore(WorkRow& row) const {
        for (std::size_t at = 0; at < elements_.size(); ++at) {
            row[column(elements_[at], "")] = values_[at].local;
            row[column(elements_[at], "CUR")] = values_[at].currency;
        }
    }

private:
    static std::string column(int element, std::string_view prefix) {
        return fmt::format("{}MALGIDER{}", prefix, element);
    }
    std::vector<int> elements_;
    std::vector<AccountBalance> values_;
};

std::vector<int> otherStepsElements(const CostRun& run) {
    std::vector<int> elements;
    if (const int subcontracting = run.settings().detailedSubcontractingElement) elements.push_back(subcontracting);
    if (const char byProduct = run.settings().byProductElement; byProduct != '0') elements.push_back(byProduct - '0');
    return elements;
}

double conversionCost(const WorkRow& row, std::string_view prefix) {
    double total = 0;
    for (const std::string_view column : {"ISCILIK", "ENERJI", "AMORTISMAN", "YARDSER", "YEDEKP", "MALGIDER1",
                                          "MALGIDER2", "MALGIDER3", "MALGIDER4", "MALGIDER5"})
        total += row[fmt::format("{}{}", prefix, column)];
    return total;
}

void unitCost(const Distribution& work, WorkRow& row, const CostGroupCard& card, const Material& material) {
    const double produced = row["URETMIK"];
    if (produced == 0) return;
    if (card.tur == 'A' && work.byProducts) {
        row["MALFIAT"] = row["ORTSFIAT"];
        row["CURMALFIAT"] = row["CURORTSFIAT"];
        return;
    }
    row["MALFIAT"] =
        (row["YARIMSARF"] + material.rawMaterial.local + material.packaging.local + conversionCost(row, "")) / produced;
    row["CURMALFIAT"] = (row["CURYARIMSARF"] + material.rawMaterial.currency + material.packaging.currency +
                         conversionCost(row, "CUR")) /
                        produced;
}

void addToOwnDetail(const Distribution& work, const std::string& code, const std::string& item, double amount,
                    double quantity, double currencyAmount) {
    const auto table = SarfCalismaTablosuAdi();
    TXQuery query;
    const auto own =
        sql(" where MAMKOD = {} and HAMKOD = {} and CIKIS = {} and TARIH = {}", code, item, 'G', work.period.key);
    if (query.OpenSQL("select sarftut from " + table + own)) {
        query.ExecSQL(sql("update {} set yedek9 = {}, sarftut = sarftut + {}, sarfmik = sarfmik + {}, cursarftut = "
                          "cursarftut + {}",
                          table, 'E', amount, quantity, currencyAmount) +
                      own);
        return;
    }
    query.ExecSQL(sql("insert into {} (ISLETME_KODU, mamkod,hamkod,tarih,sarftut,sarfmik,cikis,cursarftut,yedek9) "
                      "values ({},{},{},{},{},{},{},{},{})",
                      table, company().IsletmeKodu, code, item, work.period.key, amount, quantity, 'G', currencyAmount,
                      'E'));
}

AccountBalance& groupConsumptionOf(DistributionTotals& totals, char type) {
    if (type == 'B') return totals.packaging;
    if (type == 'D' || type == 'I' || type == 'T') return totals.rawMaterial;
    return totals.semiFinished;
}

void addConsumption(WorkRow& row, char type, double amount, double currencyAmount) {
    const double ratio = type == 'B' ? row["AMBYUZ"] : row["HAMYUZ"];
    const std::string_view column = type == 'B'                                   ? "AMBALAJ"
                                    : (type == 'D' || type == 'I' || type == 'T') ? "HAMSTUT"
                                                                                  : "YARIMSARF";
    row[column] += amount * ratio;
    row[fmt::format("CUR{}", column)] += currencyAmount * ratio;
}

/// The first phase spreads each consumption line of the group onto the code, with a detail row of its own for a line
/// above the threshold; the later phases spread the totals that the first gathered.
void spreadConsumptionDetail(Distribution& work, WorkRow& row) {
    if (!work.firstPhase) {
        for (const char type : {'B', 'I', 'Y'}) {
            const auto& total = groupConsumptionOf(work.totals, type);
            addConsumption(row, type, total.local, total.currency);
        }
        return;
    }
    const double threshold = SarfEsikDegeri(work.run);
    const auto code = row.text("KOD");
    TXQuery lines;
    for (const auto& line : lines.rows(sql("Select HAMKOD, SarfTut, sarfmik, CurSarfTut FROM {} WHERE CIKIS = {} AND "
                                           "ABS(SARFTUT) >= {} AND MAMKOD = {} AND TARIH = {}",
                                           SarfCalismaTablosuAdi(), 'A', threshold, work.mainGroup, work.period.key))) {
        const auto item = line["HAMKOD"].AsString();
        const auto& known = work.caches.items.KayitAl(item, work.branch);
        const char type = known.found ? known.kind : 'Z';
        const double ratio = type == 'B' ? row["AMBYUZ"] : row["HAMYUZ"];
        const double amount = line["SarfTut"].AsFloat();
        const double currencyAmount = line["CurSarfTut"].AsFloat();
        if (std::abs(amount * ratio) >= threshold)
            addToOwnDetail(work, code, item, amount * ratio, line["sarfmik"].AsFloat() * ratio, currencyAmount * ratio);
        if (!known.found) continue;
        addConsumption(row, type, amount, currencyAmount);
        if (!work.totals.firstCode) continue;
        auto& total = groupConsumptionOf(work.totals, type);
        total.local += amount;
        total.currency += currencyAmount;
    }
    work.totals.firstCode = false;
}

void writeBack(const Distribution& work, const WorkRow& row) {
    const auto code = row.text("KOD");
    try {
        work.run.work().ExecSQL(sql("UPDATE {} SET {} Where Tarih = {} And Kod={}", MaliyetCalismaTablosuAdi(),
                                    row.assignments(), work.period.key, code));
    } catch (const Exception&) {
        ShowMessageBox(fmt::format("{} {} {}", MaliyetMesaji(CostMessage::costRowNotWritten), code,
                                   MaliyetMesaji(CostMessage::costRowOfCodeNotWritten)));
        throw;
    }
}

void distributeRow(Distribution& work, WorkRow& row) {
    const auto& card = work.caches.groups.KayitAl(row.text("KOD"), row.text("ANAKOD"));
    if (!card.found) return;
    const KeptColumns others{row, otherStepsElements(work.run)};
    const KeptColumns warehouseCost{row, {5}};
    Material material{{row["HAMSTUT"], row["CURHAMSTUT"]}, {row["AMBALAJ"], row["CURAMBALAJ"]}};
    const bool salesPriced = card.hamortsatfi == 'E' && card.tur == 'A';
    if (work.mainGroupLevel && salesPriced) {
        if (work.groupRawMaterial.local != 0) row["HAMORAN"] = row["HAMSTUT"] / work.groupRawMaterial.local;
        if (work.groupRawMaterial.currency != 0) row["CURHAMORAN"] = row["CURHAMSTUT"] / work.groupRawMaterial.currency;
    } else {
        if (work.mainGroupLevel) spreadMaterial(work, row, card, material);
        spreadExpenses(work, row, card);
        others.restore(row);
        row["MASRAFYUZ"] = ratio(row["URETMIK"], work.sums.tmam_mik);
        unitCost(work, row, card, material);
        if (work.run.costSwitch("StokMaliyet") == 'E') warehouseCost.restore(row);
    }
    if (work.mainGroupLevel) spreadConsumptionDetail(work, row);
    writeBack(work, row);
}

std::vector<WorkRow> activeRows(const Distribution& work) {
    std::vector<WorkRow> rows;
    TXQuery query;
    for (const auto& row : query.rows("select * from " + MaliyetCalismaTablosuAdi() + " where " + groupRowsOf(work)))
        rows.emplace_back(row);
    return rows;
}

void readMainGroup(Distribution& work, const TXKavSet& group) {
    work.byProducts = keyLetter(group, "YEDEK8", 'H') == 'E';
    work.mainGroupLevel = keyLetter(group, "hammad_sarf_anagr", 'H') == 'E';
    work.rawMaterialKey = keyLetter(group, "HammaddeDagitAnah");
    work.packagingKey = keyLetter(group, "AmbDagitAnah");
    const auto& kinds = expenseKinds();
    for (std::size_t at = 0; at < kinds.size(); ++at) work.keys[at] = keyLetter(group, kinds[at].key);
}

void distribute(Distribution& work) {
    TXQuery group;
    if (!group.OpenSQL(sql("select * from malianag where anakod={}", work.mainGroup))) {
        ShowMessageBox(fmt::format("{} {}", work.mainGroup, MaliyetMesaji(CostMessage::mainGroupMissing)));
        return;
    }
    readMainGroup(work, group);
    IlerlemeBildir(work.run, ProgressKind::text, work.mainGroup);
    readGroupConsumption(work);
    if (work.firstPhase) readExpenses(work, group);
    readGroupTotals(work);
    valueByProductsAtSalesPrice(work);
    if (work.sums.tmam_mik == 0 && work.sums.tfas_mik == 0) return;
    work.decimals = amountDecimals();
    for (auto& row : activeRows(work)) distributeRow(work, row);
}

} // namespace

double SarfEsikDegeri(const CostRun& run) {
    return std::abs(run.parameters.PaylastirmaHasTutar);
}

void AnaGrupMaliyetDagit(CostRun& run, CostCaches& caches, DistributionTotals& totals, std::string_view mainGroup,
                         bool firstPhase, std::int16_t branch) {
    MaliyetSatirlariniCalismaTablosunaAl(run, mainGroup);
    if (firstPhase) totals.expenses = {};
    Distribution work{.run = run,
                      .caches = caches,
                      .totals = totals,
                      .mainGroup = std::string{mainGroup},
                      .firstPhase = firstPhase,
                      .branch = branch,
                      .period = DonemSql(run)};
    distribute(work);
    MaliyetSatirlariniGeriYaz(run);
}

} // namespace talvoren
