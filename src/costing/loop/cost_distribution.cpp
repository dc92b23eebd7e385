/*
 * Spreads a main group's raw material, packaging and expenses over the rows of its cost codes and
 * derives their unit costs. The rows are copied to a work table, the group's keys and totals are
 * read, and each row is then loaded, given its shares, priced and updated there before everything
 * is copied back. The expense totals live in the caller's DistributionTotals: the first phase
 * reads them and later phases use them again, so the first phase has to run before the others.
 */
#include "costing/loop/cost_distribution.hpp"

#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "costing/loop/cost_caches.hpp"
#include "costing/loop/cost_write_back.hpp"
#include "costing/loop/distribution_work.hpp"
#include "costing/loop/work_row.hpp"
#include "costing/run/column_letter.hpp"
#include "costing/run/cost_columns.hpp"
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
namespace distribution {
namespace {

constexpr int costModule = 28;
constexpr int costProgram = 4;

int amountDecimals() {
    // The user's own decimals for this program come first; without them the current display
    // settings apply.
    const auto values = GetNdsValues(session().KullaniciNo, costModule, costProgram);
    if (!values) return currentNdsValues()[TNDSTip::ndsTutar];
    return (*values)[TNDSTip::ndsTutar];
}

// A whole of 0 gives a share of 0, so no infinity or NaN gets into the cost columns.
double ratio(double part, double whole) {
    return whole != 0 ? part / whole : 0;
}

/// A cost code's share of the raw material or the packaging: by its unit standard for key 'B', else by production.
double materialShare(const Distribution& work, const WorkRow& row, char key, double standard, double total) {
    if (work.sums.tmam_mik == 0) return 0;
    // With 100 produced, 20 of them subcontracted, a standard of 2 and a total of 400, key 'B'
    // gives 80 * 2 / 400 = 0.4. Any other key divides the full 100 by the group's production, for
    // instance 100 / 500 = 0.2.
    if (key == 'B') return ratio((row["URETMIK"] - row[subcontractedQuantityColumn]) * standard, total);
    return row["URETMIK"] / work.sums.tmam_mik;
}

/// The working material amounts of a row, which its unit cost takes.
struct Material {
    // Starts as the row's own amount and grows by its share of the group's. It is held apart from
    // HAMSTUT and AMBALAJ, which the spread leaves unchanged.
    AccountBalance rawMaterial;
    AccountBalance packaging;
};

void spreadMaterial(const Distribution& work, WorkRow& row, const CostGroupCard& card, Material& material) {
    const double raw = materialShare(work, row, work.rawMaterialKey, card.unitAmounts[0], work.sums.thtut);
    // HAMYUZ is the share of what is left to spread, HAMORAN the part of the whole group's raw
    // material. With 50 of its own, a share of 0.25 in 200 left and a group total of 500, a row
    // has 100, so HAMYUZ is 0.25 and HAMORAN 0.2.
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
    // Subcontracted units are taken out and waste is added: 100 produced, 20 subcontracted and 5
    // wasted count as 85. At a standard of 2 and a group total of 680, key 'B' gives 170 / 680 =
    // 0.25.
    const double produced = row["URETMIK"] - row[subcontractedQuantityColumn] + row[wasteQuantityColumn];
    switch (key) {
    // With sharesAtUnitStandard the standard is itself the share, 0.25 meaning a quarter of the
    // total, and the production plays no part.
    case 'B': return work.run.switches().sharesAtUnitStandard ? standard : ratio(produced * standard, groupTotal);
    case 'H': return ratio(row["HAMSTUT"] + row["YARIMSARF"], work.sums.ttut);
    case 'U': return ratio(produced, work.sums.tmam_mik);
    default: return 0;
    }
}

void GiderPayiDagit(const Distribution& work, WorkRow& row, const CostGroupCard& card, std::size_t at) {
    const auto& kind = expenseKinds()[at];
    const auto& total = work.totals.expenses[at];
    const bool byProduct = card.tur == 'A' && work.byProducts;
    // Zeros are written instead of leaving the row alone, so that no amount or share from an
    // earlier distribution remains. By-products of a group that has them bear no expenses.
    if (total.local == 0 || work.sums.tmam_mik == 0 || byProduct) {
        row[kind.amount] = 0;
        row[kind.share] = 0;
        return;
    }
    const double share =
        expenseShare(work, row, work.keys[at], card.unitAmounts[kind.unitStandard], work.sums.byKind[at]);
    // The share is stored unrounded and both currencies are calculated from it; rounding touches
    // the amounts alone.
    row[kind.share] = share;
    row[kind.amount] = RoundDecimal(work.decimals, share * total.local);
    row[kind.currency] = RoundDecimal(work.decimals, share * total.currency);
}

void spreadExpenses(Distribution& work, WorkRow& row, const CostGroupCard& card) {
    const auto& kinds = expenseKinds();
    for (std::size_t at = 0; at < kinds.size(); ++at) {
        // The second labour has no share of its own: it is calculated from ISCYUZ in the same pass
        // as the labour, after GiderPayiDagit has handled that kind.
        if (at == secondLabour) continue;
        // A numbered element whose MALGIDER_ parameter is blank is not in use, and its columns are
        // left as they are.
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
    // Copies the values on construction, so an instance must be made before the distribution
    // writes to the row. Each element stands for two columns; 3 means MALGIDER3 and CURMALGIDER3.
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
    // The setting is a digit character in which '0' means none; '3' becomes element 3.
    if (const char byProduct = run.settings().byProductElement; byProduct != '0') elements.push_back(byProduct - '0');
    return elements;
}

double conversionCost(const WorkRow& row, std::string_view prefix) {
    double total = 0;
    for (const auto column : conversionCostColumns) total += row[fmt::format("{}{}", prefix, column)];
    return total;
}

void unitCost(const Distribution& work, WorkRow& row, const CostGroupCard& card, const Material& material) {
    const double produced = row["URETMIK"];
    // Without production there is nothing to divide by, and the unit cost already in the row
    // stays.
    if (produced == 0) return;
    if (card.tur == 'A' && work.byProducts) {
        // A by-product is valued at its average sales price, not at what it cost.
        row["MALFIAT"] = row["ORTSFIAT"];
        row["CURMALFIAT"] = row["CURORTSFIAT"];
        return;
    }
    // Semi-finished 200, raw material 300, packaging 50 and conversion 450 over 100 units give a
    // unit cost of 10. The material comes from the working amounts, because the row's own columns
    // lack the spread share.
    row["MALFIAT"] =
        (row["YARIMSARF"] + material.rawMaterial.local + material.packaging.local + conversionCost(row, "")) / produced;
    row["CURMALFIAT"] = (row["CURYARIMSARF"] + material.rawMaterial.currency + material.packaging.currency +
                         conversionCost(row, "CUR")) /
                        produced;
}

void writeBack(const Distribution& work, const WorkRow& row) {
    const auto code = row.text("KOD");
    try {
        work.run.work().ExecSQL(sql("UPDATE {} SET {} Where Tarih = {} And Kod={}", MaliyetCalismaTablosuAdi(),
                                    row.assignments(), work.period.key, code));
    } catch (const Exception&) {
        ShowMessageBox(fmt::format("{} {} {}", MaliyetMesaji(CostMessage::costRowNotWritten), code,
                                   MaliyetMesaji(CostMessage::costRowOfCodeNotWritten)));
        // The user is told which cost code failed, and the exception then leaves
        // AnaGrupMaliyetDagit before the work table is copied back.
        throw;
    }
}

void distributeRow(Distribution& work, WorkRow& row) {
    const auto& card = work.caches.groups.KayitAl(row.text("KOD"), row.text("ANAKOD"));
    // A cost code without a card in the main group has no standards to share by, so its row stays
    // unchanged.
    if (!card.found) return;
    const KeptColumns others{row, otherStepsElements(work.run)};
    const KeptColumns warehouseCost{row, {5}};
    Material material{{row["HAMSTUT"], row["CURHAMSTUT"]}, {row["AMBALAJ"], row["CURAMBALAJ"]}};
    const bool salesPriced = card.hamortsatfi == 'E' && card.tur == 'A';
    // By-products priced from sales take no part in the spread when the group books material as a
    // whole; just their part of the group's raw material is noted, and their unit cost is not set
    // here.
    if (work.mainGroupLevel && salesPriced) {
        if (work.groupRawMaterial.local != 0) row["HAMORAN"] = row["HAMSTUT"] / work.groupRawMaterial.local;
        if (work.groupRawMaterial.currency != 0) row["CURHAMORAN"] = row["CURHAMSTUT"] / work.groupRawMaterial.currency;
    } else {
        if (work.mainGroupLevel) spreadMaterial(work, row, card, material);
        spreadExpenses(work, row, card);
        // Has to come before unitCost, so that the conversion cost is added up from the restored
        // amounts of the other steps and not from what spreadExpenses put there.
        others.restore(row);
        row["MASRAFYUZ"] = ratio(row["URETMIK"], work.sums.tmam_mik);
        unitCost(work, row, card, material);
        // Restored after unitCost, so the unit cost is taken with the amount just spread, while
        // the row is stored with the earlier one.
        if (work.run.switches().keepsStorageCost) warehouseCost.restore(row);
    }
    if (work.mainGroupLevel) spreadConsumptionDetail(work, row);
    writeBack(work, row);
}

std::vector<WorkRow> activeRows(const Distribution& work) {
    std::vector<WorkRow> rows;
    TXQuery query;
    // The rows are all loaded before the first is distributed, because writeBack updates the same
    // table this query reads.
    for (const auto& row : query.rows("select * from " + MaliyetCalismaTablosuAdi() + " where " + groupRowsOf(work)))
        rows.emplace_back(row);
    return rows;
}

void readMainGroup(Distribution& work, const TXKavSet& group) {
    work.byProducts = columnLetter(group, hasByProductsColumn) == 'E';
    work.mainGroupLevel = columnLetter(group, "hammad_sarf_anagr") == 'E';
    work.rawMaterialKey = columnLetter(group, "HammaddeDagitAnah", ' ');
    work.packagingKey = columnLetter(group, "AmbDagitAnah", ' ');
    const auto& kinds = expenseKinds();
    // A kind without a key column in the main group's record keeps the key that Distribution
    // started with.
    for (std::size_t at = 0; at < kinds.size(); ++at)
        if (!kinds[at].key.empty()) work.keys[at] = columnLetter(group, kinds[at].key, ' ');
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
    // In later phases work.totals still holds the expenses of the first, as it refers to the
    // caller's object.
    if (work.firstPhase) readExpenses(work, group);
    readGroupTotals(work);
    valueByProductsAtSalesPrice(work);
    // With both quantities at 0 there is nothing to share by, and the rows stay as they were
    // copied in.
    if (work.sums.tmam_mik == 0 && work.sums.tfas_mik == 0) return;
    work.decimals = amountDecimals();
    for (auto& row : activeRows(work)) distributeRow(work, row);
}

} // namespace
} // namespace distribution

// The sign of the parameter does not count: -5 and 5 give the same threshold.
double SarfEsikDegeri(const CostRun& run) {
    return std::abs(run.parameters.PaylastirmaHasTutar);
}

void AnaGrupMaliyetDagit(CostRun& run, CostCaches& caches, DistributionTotals& totals, std::string_view mainGroup,
                         bool firstPhase, std::int16_t branch) {
    MaliyetSatirlariniCalismaTablosunaAl(run, mainGroup);
    // The caller's object outlives the call, so the first phase clears it; clearing it later would
    // lose the expenses that are read just once.
    if (firstPhase) totals.expenses = {};
    distribution::Distribution work{.run = run,
                                    .caches = caches,
                                    .totals = totals,
                                    .mainGroup = std::string{mainGroup},
                                    .firstPhase = firstPhase,
                                    .branch = branch,
                                    .period = DonemSql(run)};
    distribution::distribute(work);
    // Also reached when distribute ends early, for a missing main group or one without quantities.
    MaliyetSatirlariniGeriYaz(run);
}

} // namespace talvoren
