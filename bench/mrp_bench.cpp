// The requirements run over 5,000 items in five levels, whose parts the products and the levels share, and a master
// plan of 500 products by 26 weekly demands, started through `yeniMrp` and `MGPCalistir` as a script starts it. The
// floor writes the rows that the run left by prepared statements in one transaction. The benchmark fails when the
// run's result is not what the plan asks for, so that a broken run is never timed as a fast one, and when it takes 20 s
// or more. The same data set made twice as large must take at most 2.2 times the processor time. A further case runs
// the plan in a company that follows each customer-order line.

#include "floor.hpp"
#include "mrp_plant.hpp"
#include "objects.hpp"
#include "root/objects/error_object.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace talvoren {
namespace {

using namespace bench;

constexpr double boundSeconds = 20;
constexpr double linearBound = 2.2;
constexpr auto notImplemented = static_cast<std::int32_t>(ErrorCode::notImplemented);
constexpr double boundMebibytes = 250;

/// The rows that a run left, by table.
struct Written {
    std::int64_t days = 0;    ///< MRP
    std::int64_t orders = 0;  ///< MRPSIP
    std::int64_t details = 0; ///< MRP_DETAIL

    static Written of(Plant& plant) {
        return {.days = plant.count("SELECT COUNT(*) FROM MRP"),
                .orders = plant.count("SELECT COUNT(*) FROM MRPSIP"),
                .details = plant.count("SELECT COUNT(*) FROM MRP_DETAIL")};
    }
    std::int64_t total() const { return 1 + days + orders + details; }
    bool operator==(const Written&) const = default;
};

/// The run planned every item of every level, each product's demand on its own day, and each product exactly what
/// its demand leaves after its stock, since products are made lot for lot and nothing else is on order for them.
std::string complaintsOf(Plant& plant, const Written& written) {
    std::string complaints;
    if (written.orders == 0) complaints += " no planned order;";
    if (const auto items = plant.count("SELECT COUNT(DISTINCT STOK_KODU) FROM MRP WHERE STOK_KODU NOT LIKE 'K%'");
        items != plant.shape().items())
        complaints += fmt::format(" {} items planned of {};", items, plant.shape().items());
    if (const auto days = plant.count("SELECT COUNT(*) FROM MRP WHERE STOK_KODU LIKE 'P%'");
        days != plant.plan().demands)
        complaints += fmt::format(" {} days of products for {} demands;", days, plant.plan().demands);
    std::map<std::string, std::int64_t> made;
    for (const auto& row : plant.rows("SELECT STOK_KODU, CAST(SUM(SIPMIK) AS INT) FROM MRPSIP "
                                      "WHERE SIP_ISEMRI = 'I' AND STOK_KODU LIKE 'P%' GROUP BY STOK_KODU")) {
        const auto bar = row.find('|');
        made[row.substr(0, bar)] = std::stoll(row.substr(bar + 1));
    }
    if (made != plant.plan().toMake)
        complaints += fmt::format(" {} products made as planned of {};",
                                  std::ranges::count_if(plant.plan().toMake,
                                                        [&](const auto& entry) {
                                                            const auto found = made.find(entry.first);
                                                            return found != made.end() && found->second == entry.second;
                                                        }),
                                  plant.shape().products());
    return complaints;
}

/// The rows that the run left, or none when they are not what the plan asks for.
std::optional<Written> checkedRows(benchmark::State& state, Plant& plant) {
    const auto written = Written::of(plant);
    const auto complaints = complaintsOf(plant, written);
    if (complaints.empty()) return written;
    state.SkipWithError(("the run did not plan the demand:" + complaints).c_str());
    return std::nullopt;
}

/// The least that SQLite must do for the same rows: the run's header into a table of 12 columns, the day rows into
/// one of 21 columns with an index of three, the planned orders into one of 20 with an index of two, and the details
/// into one of 17 with an index of two; one transaction, with the embedded provider's journal and durability.
class Floor {
public:
    explicit Floor(const std::filesystem::path& folder) : database_{folder / "floor.db"} {
        for (const auto& [name, columns] : {std::pair{"HEADER", 12}, {"DAYS", 21}, {"ORDERS", 20}, {"DETAILS", 17}})
            database_.create(name, columns);
        database_.run("CREATE INDEX DAYS_1 ON DAYS (C1, C2, C3); CREATE INDEX ORDERS_1 ON ORDERS (C1, C2);"
                      "CREATE INDEX DETAILS_1 ON DETAILS (C1, C2)");
    }

    void write(const Written& rows) {
        database_.begin();
        insert("HEADER", 1);
        insert("DAYS", rows.days);
        insert("ORDERS", rows.orders);
        insert("DETAILS", rows.details);
        database_.commit();
    }

private:
    void insert(const char* table, std::int64_t rows) {
        for (std::int64_t row = 0; row < rows; ++row) database_.insert(table, fmt::format("{:035}", row), row * 31);
    }

    FloorDatabase database_;
};

/// One run through the automation object: its time and the statements that it sent, or the code of its failure. The
/// run is the calling thread's alone, so its processor time is what a busy machine changes least.
struct Run {
    double seconds = 0;
    double processorSeconds = 0;
    std::int64_t statements = 0;
    std::int32_t failure = 0;
};

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Run timeRun(const Plant& plant, const Late& planner) {
    Run run;
    plant.countStatements(run.statements);
    const auto start = Clock::now();
    const auto startOfThread = threadSeconds();
    const auto result = talvoren_call(planner.value().as.object, "MGPCalistir", nullptr, 0, nullptr);
    run.processorSeconds = threadSeconds() - startOfThread;
    run.seconds = secondsSince(start);
    plant.stopCounting();
    if (result < 0) run.failure = talvoren_last_error_code(nullptr, nullptr);
    if (result < 0 && run.failure != notImplemented) check(result);
    return run;
}

void countRows(benchmark::State& state, const Run& run, const Written& written) {
    state.counters["statements"] = static_cast<double>(run.statements);
    state.counters["mrp_rows"] = static_cast<double>(written.days);
    state.counters["order_rows"] = static_cast<double>(written.orders);
    state.counters["detail_rows"] = static_cast<double>(written.details);
    state.counters["run_s"] = run.seconds;
    state.counters["run_cpu_s"] = run.processorSeconds;
}

/// The processor time of the standard run by the size of its data set, for the larger one to be measured against.
std::map<int, double>& processorSecondsByScale() {
    static std::map<int, double> seconds;
    return seconds;
}

/// One run, timed; the floor then writes the rows that it left three times, in the same folder. The passes come from
/// a second run, untimed, that must leave the same rows. The argument is the data set's size in tenths of 5,000 items;
/// the larger data set's run is measured against the smaller's processor time, which must have run before it.
void StandardRunAgainstFloor(benchmark::State& state) {
    const auto scale = static_cast<int>(state.range(0));
    Plant plant{Shape{scale}};
    const auto planner = plant.planner();
    for ([[maybe_unused]] auto round : state) {
        const auto run = timeRun(plant, planner);
        state.SetIterationTime(run.seconds);
        const auto written = checkedRows(state, plant);
        if (!written) break;
        constexpr int floors = 3;
        double floor = 0;
        for (int time = 0; time < floors; ++time) {
            Floor database{plant.folder()};
            const auto start = Clock::now();
            database.write(*written);
            floor += secondsSince(start) / floors;
        }
        const auto passes = plant.passes();
        if (Written::of(plant) != *written) state.SkipWithError("the run made again for its passes wrote other rows");

        state.counters["items"] = plant.shape().items();
        state.counters["recipe_lines"] = plant.recipeLines();
        state.counters["demands"] = static_cast<double>(plant.plan().demands);
        state.counters["passes"] = passes;
        countRows(state, run, *written);
        state.counters["floor_s"] = floor;
        state.counters["ratio"] = run.seconds / floor;

        Bounds bounds{state};
        if (scale == tenths) bounds.atMost("seconds of the run", run.seconds, boundSeconds);
        auto& measured = processorSecondsByScale();
        measured[scale] = run.processorSeconds;
        if (scale > tenths) {
            const auto base = measured.find(tenths);
            bounds.holds(base != measured.end(), "the run of 5,000 items ran before it");
            if (base != measured.end()) {
                const double growth = run.processorSeconds / base->second;
                state.counters["cpu_growth"] = growth;
                bounds.atMost("growth of the processor time for twice the items", growth, linearBound);
            }
        }
    }
}
BENCHMARK(StandardRunAgainstFloor)
    ->Arg(tenths)
    ->Arg(2 * tenths)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// The same plan in a company that follows each customer-order line. A library without that run answers "not
/// implemented", and the case says that it was skipped.
void OrderDetailRun(benchmark::State& state) {
    Plant plant{Shape{tenths}, true};
    const auto planner = plant.planner();
    for ([[maybe_unused]] auto round : state) {
        const auto run = timeRun(plant, planner);
        if (run.failure == notImplemented) {
            state.SkipWithError("skipped: the order-detail run is not implemented");
            break;
        }
        state.SetIterationTime(run.seconds);
        const auto written = checkedRows(state, plant);
        if (!written) break;
        countRows(state, run, *written);
        Bounds bounds{state};
        bounds.atMost("seconds of the run", run.seconds, boundSeconds);
    }
}
BENCHMARK(OrderDetailRun)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

/// The peak memory of a run by either method, at 500, 2,000 and 8,000 items (the argument in tenths of 5,000 items;
/// 1 for the order-detail run; the third 1 for a company whose lines have alternatives and revisions, with assemblies
/// made by batches and of automatic recipes). That of 8,000 items must stay within 250 MiB.
void PeakMemory(benchmark::State& state) {
    const auto scale = static_cast<int>(state.range(0));
    const bool orderDetail = state.range(1) != 0;
    const bool standIns = state.range(2) != 0;
    for ([[maybe_unused]] auto round : state) {
        std::optional<Run> run;
        std::optional<Written> written;
        double peak = 0;
        {
            Plant plant{Shape{scale}, orderDetail, standIns};
            const auto planner = plant.planner();
            peak = peakBytesOf([&] { run = timeRun(plant, planner); });
            if (run->failure == notImplemented) {
                state.SkipWithError("skipped: the order-detail run is not implemented");
                break;
            }
            written = checkedRows(state, plant);
        }
        if (!written) break;
        state.SetIterationTime(run->seconds);
        countRows(state, *run, *written);
        state.counters["items"] = itemCountOf(scale);
        state.counters["peak_mib"] = peak / bytesPerMebibyte;
        state.counters["kib_per_item"] = peak / 1024 / itemCountOf(scale);
        Bounds bounds{state};
        if (itemCountOf(scale) >= 8000) bounds.atMost("MiB at the run's peak", peak / bytesPerMebibyte, boundMebibytes);
    }
}
BENCHMARK(PeakMemory)
    ->ArgsProduct({{1, 4, 16}, {0, 1}, {0}})
    ->ArgsProduct({{1, 4, 16}, {1}, {1}})
    ->ArgNames({"tenths", "order_detail", "stand_ins"})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace talvoren
