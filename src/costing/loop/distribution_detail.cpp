/*
 * Spreads a main group's consumption onto one cost code, using the shares AMBYUZ and HAMYUZ of
 * that code's row. In the first phase it reads the group's consumption lines, writes the code's
 * share of each as detail and adds it to the row; while handling the first code it also gathers
 * the group's totals. Later phases read no lines and apply the shares to those totals, so a first
 * phase must have run for the group before them.
 */
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "costing/loop/cost_caches.hpp"
#include "costing/loop/distribution_work.hpp"
#include "costing/loop/work_row.hpp"
#include "costing/run/work_tables.hpp"

#include <fmt/core.h>

#include <cmath>

namespace talvoren::distribution {
namespace {

void addToOwnDetail(const Distribution& work, const std::string& code, const std::string& item, double amount,
                    double quantity, double currencyAmount) {
    const auto table = SarfCalismaTablosuAdi();
    TXQuery query;
    // The same condition finds and updates the code's own line, marked 'G' in CIKIS. A second
    // share of an item is added to it, so 30 and then 20 leave one line of 50.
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

// Returns a reference into the totals, so callers can add to it. Any letter outside the packaging
// and raw-material ones counts as semi-finished.
AccountBalance& groupConsumptionOf(DistributionTotals& totals, char type) {
    if (type == 'B') return totals.packaging;
    if (type == 'D' || type == 'I' || type == 'T') return totals.rawMaterial;
    return totals.semiFinished;
}

void addConsumption(WorkRow& row, char type, double amount, double currencyAmount) {
    // The share is used as a fraction: 200 of raw material with a HAMYUZ of 0.25 adds 50 to
    // HAMSTUT, and the currency amount goes to CURHAMSTUT in the same way.
    const double ratio = type == 'B' ? row["AMBYUZ"] : row["HAMYUZ"];
    const std::string_view column = type == 'B'                                   ? "AMBALAJ"
                                    : (type == 'D' || type == 'I' || type == 'T') ? "HAMSTUT"
                                                                                  : "YARIMSARF";
    row[column] += amount * ratio;
    row[fmt::format("CUR{}", column)] += currencyAmount * ratio;
}

} // namespace

void spreadConsumptionDetail(Distribution& work, WorkRow& row) {
    if (!work.firstPhase) {
        for (const char type : {'B', 'I', 'Y'}) {
            const auto& total = groupConsumptionOf(work.totals, type);
            addConsumption(row, type, total.local, total.currency);
        }
        return;
    }
    struct GroupLine {
        std::string item;
        double quantity = 0;
        double amount = 0;
        double currencyAmount = 0;
    };
    static const RecordTable<GroupLine> lineColumns{{"HAMKOD", &GroupLine::item},
                                                    {"sarfmik", &GroupLine::quantity},
                                                    {"SarfTut", &GroupLine::amount},
                                                    {"CurSarfTut", &GroupLine::currencyAmount}};
    const double threshold = SarfEsikDegeri(work.run);
    const auto code = row.text("KOD");
    TXQuery lines;
    GroupLine line;
    // Reads the group's lines marked 'A', while the shares are written as 'G', so new lines never
    // match this query. ABS lets negative amounts through by their size.
    for (const auto& found :
         lines.rows(sql("Select HAMKOD, SarfTut, sarfmik, CurSarfTut FROM {} WHERE CIKIS = {} AND "
                        "ABS(SARFTUT) >= {} AND MAMKOD = {} AND TARIH = {}",
                        SarfCalismaTablosuAdi(), 'A', threshold, work.mainGroup, work.period.key))) {
        lineColumns.load(found, line);
        const auto& item = line.item;
        const auto& known = work.caches.items.KayitAl(item, work.branch);
        // An unknown item gets a letter of its own and is therefore shared out by HAMYUZ.
        const char type = known.found ? known.kind : 'Z';
        const double ratio = type == 'B' ? row["AMBYUZ"] : row["HAMYUZ"];
        const double amount = line.amount;
        const double currencyAmount = line.currencyAmount;
        // The threshold is tested again on the share. With a threshold of 1, an amount of 3 and a
        // ratio of 0.25, the share of 0.75 gets no detail line but is still added to the row
        // below.
        if (std::abs(amount * ratio) >= threshold)
            addToOwnDetail(work, code, item, amount * ratio, line.quantity * ratio, currencyAmount * ratio);
        // An item without a record may get a detail line, but it enters neither the row nor the
        // group's totals.
        if (!known.found) continue;
        addConsumption(row, type, amount, currencyAmount);
        // Each code reads the same group lines, so the totals take them, unshared, from the first
        // code only; with three codes they would otherwise be three times too high.
        if (!work.totals.firstCode) continue;
        auto& total = groupConsumptionOf(work.totals, type);
        total.local += amount;
        total.currency += currencyAmount;
    }
    // Cleared only after the loop, so that all lines of the first code are counted.
    work.totals.firstCode = false;
}

} // namespace talvoren::distribution
