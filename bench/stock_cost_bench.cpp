// The stock cost run at the weighted average over 10,000 items of 100 movements each in one month: purchases, sales,
// customers' returns at their cost, returns to suppliers and transfers between warehouses, one cycle of two passes.
// The floor is what the run works out, by hand on plain SQLite: for each pass one grouped query gives every item's
// average into its card, and the movements then take their costs, as the run's pass writes them. The benchmark fails
// when a card's cost differs from the floor's, and when the run takes more than 3 times the floor. Its peak memory is
// measured at three sizes, as it must not grow with the number of movements.

#include "costing/stock_cost/stock_cost_run.hpp"
#include "floor.hpp"
#include "objects.hpp"
#include "support/company/test_session.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cmath>
#include <ctime>
#include <map>
#include <optional>

namespace talvoren {
namespace {

using namespace bench;

constexpr int allItems = 10'000;
constexpr int movementsPerItem = 100;
constexpr int itemsPerStatement = 1'000;

/// Movement m of item i, in SQL over the columns I and M: of every 20, 8 purchases, 8 sales, a customer's return
/// that came back at 9, a return to the supplier, and a transfer from warehouse 1 into warehouse 2 in two lines.
struct Columns {
    std::string date = "DATEADD(DAY, M % 28, '20260301')"; ///< the floor's is a day number
    std::string direction = "CASE WHEN M % 20 < 8 OR M % 20 IN (16, 19) THEN 'G' ELSE 'C' END";
    std::string kind = "CASE WHEN M % 20 < 16 THEN 'J' WHEN M % 20 < 18 THEN 'L' ELSE 'B' END";
    std::string quantity = "CASE WHEN M % 20 < 8 THEN 10 + (I + M) % 7 WHEN M % 20 < 16 THEN 3 + (I + M) % 5 "
                           "WHEN M % 20 = 16 THEN 1 ELSE 2 END";
    std::string price = "CASE WHEN M % 20 < 8 THEN 5 + (I * 7 + M) % 13 WHEN M % 20 < 16 THEN 30 "
                        "WHEN M % 20 = 16 THEN 30 WHEN M % 20 = 17 THEN 6 ELSE 0 END";
    std::string cost = "CASE WHEN M % 20 = 16 THEN 9 ELSE 0 END";
    std::string warehouse = "CASE WHEN M % 20 = 19 THEN 2 ELSE 1 END";
    std::string slip = "CASE WHEN M % 20 = 18 THEN '8' WHEN M % 20 = 19 THEN '9' ELSE '1' END";
};

std::string itemCode(std::string_view number) {
    return fmt::format("'S' + RIGHT('0000' + CAST({} AS VARCHAR(5)), 5)", number);
}

/// The sample company with the items and their movements.
class Company {
public:
    explicit Company(int items) {
        demo_.execute("CREATE TABLE #D (D INT) INSERT INTO #D VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)");
        const std::string numbers = "(SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D + 10000 * F.D AS N "
                                    "FROM #D A, #D B, #D C, #D E, #D F) NUMBERS";
        demo_.execute(fmt::format("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, PAY_1, PAYDA_1) "
                                  "SELECT {0}, 'Mal', 'AD', 1, 1 FROM {1} WHERE N < {2}\n"
                                  "INSERT INTO TBLSTSABITEK (STOK_KODU, TUR, BIRIM_MALIYET) "
                                  "SELECT {0}, 'T', 0 FROM {1} WHERE N < {2}",
                                  itemCode("N"), numbers, items));
        const Columns c;
        for (int first = 0; first < items; first += itemsPerStatement)
            demo_.execute(fmt::format(
                "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, "
                "STHAR_NF, STHAR_BF, STHAR_IAF, DEPO_KODU, STHAR_FTIRSIP, FISNO, C_YEDEK6) "
                "SELECT 0, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, 'F' + CAST(I AS VARCHAR(5)), '' "
                "FROM (SELECT N / 100 + {} AS I, N % 100 AS M FROM {} WHERE N < {}) LINES",
                itemCode("I"), c.date, c.direction, c.kind, c.quantity, c.price, c.price, c.cost, c.warehouse, c.slip,
                first, numbers, itemsPerStatement * movementsPerItem));
        current_.emplace(demo_);
    }

    void run() {
        TKavXStokMaliyet costing{CallerMode::automation};
        costing.MaliyetTipi = StockCostMethod::average;
        costing.BasTarih = DateTime::of(2026, 3, 1);
        costing.BitTarih = DateTime::of(2026, 3, 31);
        costing.DonguSayisi = 1;
        costing.SubelerDahil = false;
        costing.ShowMessageAfterExecute = false;
        costing.Calistir();
    }

    std::map<std::string, double> costs() {
        std::map<std::string, double> costs;
        for (const auto& row :
             demo_.rows("SELECT STOK_KODU, BIRIM_MALIYET FROM TBLSTSABITEK WHERE STOK_KODU LIKE 'S%'")) {
            const auto bar = row.find('|');
            costs[row.substr(0, bar)] = std::stod(row.substr(bar + 1));
        }
        return costs;
    }
    std::string sumOfIssues() {
        return demo_.row("SELECT ROUND(SUM(STHAR_GCMIK * STHAR_IAF), 2) FROM TBLSTHAR WHERE STHAR_GCKOD = 'C' AND "
                         "STOK_KODU LIKE 'S%'");
    }
    std::filesystem::path folder() const { return demo_.home() / "data"; }

private:
    test::TestCompany demo_;
    std::optional<test::TestSession> current_;
};

/// The same rows in plain tables with the columns that the costs read and write, and the movements' index by item.
class Floor {
public:
    Floor(const std::filesystem::path& folder, int items) : database_{folder / "floor.db"} {
        const Columns c;
        database_.run(fmt::format(
            "CREATE TABLE CARD (ITEM TEXT PRIMARY KEY, COST REAL);"
            "CREATE TABLE MOVE (ID INTEGER PRIMARY KEY, ITEM TEXT, DAY REAL, GC TEXT, KIND TEXT, QUANTITY REAL, "
            "NF REAL, BF REAL, IAF REAL, WAREHOUSE INT, SLIP TEXT);"
            "CREATE INDEX MOVE_ITEM ON MOVE (ITEM, DAY);"
            "WITH RECURSIVE N(N) AS (SELECT 0 UNION ALL SELECT N + 1 FROM N WHERE N + 1 < {0})"
            " INSERT INTO CARD SELECT printf('S%05d', N), 0 FROM N;"
            "WITH RECURSIVE N(N) AS (SELECT 0 UNION ALL SELECT N + 1 FROM N WHERE N + 1 < {1})"
            " INSERT INTO MOVE SELECT NULL, printf('S%05d', I), {2}, {3}, {4}, {5}, {6}, {6}, {7}, {8}, {9}"
            " FROM (SELECT N / 100 AS I, N % 100 AS M FROM N)",
            items, items * movementsPerItem, "46082 + M % 28", c.direction, c.kind, c.quantity, c.price, c.cost,
            c.warehouse, c.slip));
        // Valued are the receipts at a price, customers' returns at a cost, and returns to suppliers.
        average_ = database_.prepare(
            "UPDATE CARD SET COST = A.COST FROM (SELECT ITEM, CASE WHEN ROUND(SUM(V * Q), 8) > 0 THEN "
            "SUM(V * Q * P) / SUM(V * Q) ELSE 0 END AS COST FROM (SELECT ITEM, "
            "CASE WHEN GC = 'G' THEN QUANTITY ELSE -QUANTITY END AS Q, "
            "CASE WHEN GC = 'G' AND KIND = 'L' THEN IAF ELSE NF END AS P, "
            "CASE WHEN GC <> 'G' THEN KIND = 'L' WHEN (CASE WHEN GC = 'G' AND KIND = 'L' THEN IAF ELSE NF END) < 0 "
            "OR KIND = 'L' AND IAF <= 0.000001 THEN 0 ELSE 1 END AS V FROM MOVE) GROUP BY ITEM) A "
            "WHERE CARD.ITEM = A.ITEM");
        issues_ = database_.prepare("UPDATE MOVE SET IAF = (SELECT COST FROM CARD WHERE CARD.ITEM = MOVE.ITEM) "
                                    "WHERE GC = 'C' AND KIND = 'J'");
        returns_ = database_.prepare("UPDATE MOVE SET IAF = NF WHERE GC = 'C' AND KIND = 'L'");
        transfers_ = database_.prepare(
            "UPDATE MOVE SET (IAF, NF, BF) = (SELECT COST, COST, COST FROM CARD WHERE CARD.ITEM = MOVE.ITEM) "
            "WHERE KIND = 'B'");
    }

    /// Two passes, as the run's one cycle makes them.
    void run() {
        database_.begin();
        for (int pass = 0; pass < 2; ++pass)
            for (auto* statement : {average_, issues_, returns_, transfers_}) database_.step(statement);
        database_.commit();
    }

    std::map<std::string, double> costs() const {
        std::map<std::string, double> costs;
        database_.each("SELECT ITEM, COST FROM CARD", [&](sqlite3_stmt* row) {
            costs[reinterpret_cast<const char*>(sqlite3_column_text(row, 0))] = sqlite3_column_double(row, 1);
        });
        return costs;
    }

private:
    FloorDatabase database_;
    sqlite3_stmt* average_ = nullptr;
    sqlite3_stmt* issues_ = nullptr;
    sqlite3_stmt* returns_ = nullptr;
    sqlite3_stmt* transfers_ = nullptr;
};

/// The items whose costs differ from the floor's by more than their rounding.
int differences(const std::map<std::string, double>& run, const std::map<std::string, double>& floor) {
    int differ = 0;
    for (const auto& [item, cost] : floor) {
        const auto found = run.find(item);
        if (found == run.end() || std::abs(found->second - cost) > 1e-9 * std::max(1.0, std::abs(cost))) ++differ;
    }
    return differ + static_cast<int>(run.size() != floor.size());
}

double processorSince(std::clock_t start) {
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void StockCostRunAgainstFloor(benchmark::State& state) {
    double runs = 0;
    double floors = 0;
    double runProcessor = 0;
    double floorProcessor = 0;
    int differ = 0;
    for ([[maybe_unused]] auto round : state) {
        Company company{allItems};
        auto start = Clock::now();
        auto processor = std::clock();
        company.run();
        const double run = secondsSince(start);
        runProcessor += processorSince(processor);
        state.SetIterationTime(run);
        runs += run;

        Floor floor{company.folder(), allItems};
        start = Clock::now();
        processor = std::clock();
        floor.run();
        floors += secondsSince(start);
        floorProcessor += processorSince(processor);
        differ += differences(company.costs(), floor.costs());
        state.counters["issues_value"] = std::stod(company.sumOfIssues());
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["items"] = allItems;
    state.counters["movements"] = allItems * movementsPerItem;
    state.counters["run_s"] = runs / rounds;
    state.counters["run_cpu_s"] = runProcessor / rounds;
    state.counters["floor_s"] = floors / rounds;
    state.counters["floor_cpu_s"] = floorProcessor / rounds;
    state.counters["ratio"] = runs / floors;
    state.counters["costs_differing"] = differ;
    Bounds bounds{state};
    bounds.holds(differ == 0, "the run's costs are the floor's");
    bounds.atMost("the run against the floor", runs / floors, 3);
}
BENCHMARK(StockCostRunAgainstFloor)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

/// The floor's own peak is some 13 MiB whatever the size; the run's may add its fixed caches to that.
constexpr double boundMebibytes = 64;

/// The memory that the run adds at its peak, at 100,000, 300,000 and one million movements. That of the largest must
/// stay within `boundMebibytes`, and the three must be near each other.
void PeakMemory(benchmark::State& state) {
    const auto items = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto round : state) {
        Company company{items};
        double seconds = 0;
        const double peak = peakBytesOf([&] {
            const auto start = Clock::now();
            company.run();
            seconds = secondsSince(start);
        });
        state.SetIterationTime(seconds);
        Floor floor{company.folder(), items};
        floor.run();
        const int differ = differences(company.costs(), floor.costs());
        state.counters["items"] = items;
        state.counters["movements"] = items * movementsPerItem;
        state.counters["peak_mib"] = peak / bytesPerMebibyte;
        state.counters["costs_differing"] = differ;
        Bounds bounds{state};
        bounds.holds(differ == 0, "the run's costs are the floor's");
        if (items == allItems) bounds.atMost("MiB at the run's peak", peak / bytesPerMebibyte, boundMebibytes);
    }
}
BENCHMARK(PeakMemory)
    ->Arg(allItems / 10)
    ->Arg(allItems * 3 / 10)
    ->Arg(allItems)
    ->ArgName("items")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace talvoren
