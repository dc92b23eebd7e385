// The requirements run over 5,000 items in five levels, whose parts the products and the levels share, and a master
// plan of 500 products by 26 weekly demands, started through `yeniMrp` and `MGPCalistir` as a script starts it. The
// floor writes the rows that the run left by prepared statements in one transaction. The benchmark fails when the
// run's result is not what the plan asks for, so that a broken run is never timed as a fast one, and when it takes 20 s
// or more. The same data set made twice as large must take at most 2.2 times the processor time. A further case runs
// the plan in a company that follows each customer-order line.

#include "core/data/connection/session_connections.hpp"
#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "floor.hpp"
#include "mrp/run/standard_run.hpp"
#include "objects.hpp"
#include "platform/capi/values.hpp"
#include "root/objects/error_object.hpp"
#include "root/session/sirket.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace talvoren {
namespace {

using namespace bench;

constexpr int weeks = 26;
constexpr double boundSeconds = 20;
constexpr double linearBound = 2.2;
constexpr auto notImplemented = static_cast<std::int32_t>(ErrorCode::notImplemented);
constexpr double boundMebibytes = 250;

/// From the top: the products, three levels of assemblies that are made, and the parts that are bought; in tenths of
/// the data set of 5,000 items.
struct Level {
    char prefix;
    int count;
};
constexpr std::array<Level, 5> levels{{{'P', 50}, {'A', 100}, {'B', 100}, {'C', 100}, {'D', 150}}};
constexpr int bought = 4;
constexpr int tenths = 10; ///< The data set of 5,000 items.

int countOf(int level, int scale) {
    return levels.at(static_cast<std::size_t>(level)).count * scale;
}

int itemCountOf(int scale) {
    int count = 0;
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) count += countOf(level, scale);
    return count;
}

/// The run from Monday 1 June 2026 to the end of the year; the demands fall on the Mondays from 6 July on.
const auto runStart = DateTime::of(2026, 6, 1);
const auto runEnd = DateTime::of(2026, 12, 31);
const auto firstDemand = DateTime::of(2026, 7, 6);

std::string sqlDay(DateTime day) {
    return fmt::format("'{:04}-{:02}-{:02}'", day.year(), day.month(), day.day());
}

int demandOf(int product, int week) {
    return 5 + (product * 13 + week * 7) % 20;
}

/// The stock of the products stays below their demand, so that each is made.
int stockOf(int level, int index) {
    switch (level) {
    case 0: return index % 4 * 10;
    case 1: return index % 5 * 5;
    case 2: return index % 7 == 0 ? 25 : 0;
    case 3: return index % 3 * 12;
    default: return index % 6 * 40;
    }
}

/// The items of one data set, named by their level's letter and their number within it.
class Shape {
public:
    explicit Shape(int scale) : scale_{scale} {}
    int scale() const { return scale_; }
    int products() const { return countOf(0, scale_); }
    int items() const { return itemCountOf(scale_); }
    std::string itemOf(int level, int index) const {
        return fmt::format("{}{:04}", levels.at(static_cast<std::size_t>(level)).prefix,
                           index % countOf(level, scale_));
    }
    std::string card(int level, int index) const;
    std::vector<std::pair<std::string, int>> componentsOf(int level, int index) const;

private:
    int scale_;
};

/// The card of an item: lead time in days, lot size, minimum order, policy ('S' whole lots, else as asked) and, for a
/// bought part, its supplier. Products are made lot for lot; assemblies in whole lots, or at a minimum, or both.
std::string Shape::card(int level, int index) const {
    int lead = 0, lot = 0, minimum = 0;
    char policy = 'K';
    switch (level) {
    case 0: lead = 1 + index % 3; break;
    case 1: lead = 2 + index % 4, lot = 10 * (1 + index % 4), policy = 'S'; break;
    case 2: lead = 3 + index % 5, minimum = 60 + 20 * (index % 3); break;
    case 3:
        lead = 2 + index % 5;
        if (index % 2 == 0)
            lot = 25, policy = 'S';
        else
            minimum = 50;
        break;
    default:
        lead = 5 + index % 26, lot = index % 2 == 0 ? 50 : 100, minimum = index % 3 == 0 ? 100 : 0, policy = 'S';
        break;
    }
    const auto supplier = level == bought ? fmt::format("'S00{}'", 1 + index % 2) : std::string{"NULL"};
    return fmt::format("('{0}', 'Item {0}', 'AD', 1, '{1}', {2}, {3}, {4}, {5}, '{6}', 'E')", itemOf(level, index),
                       level == bought ? 'H' : 'E', lead, supplier, lot, minimum, policy);
}

/// The components of an item, with their quantities. Each level's items are shared by two parents on average, and a
/// product and some assemblies of the first level also take a bought part directly, which the deepest level uses too.
std::vector<std::pair<std::string, int>> Shape::componentsOf(int level, int index) const {
    std::vector<std::pair<std::string, int>> parts;
    switch (level) {
    case 0:
        for (int k = 0; k < 3; ++k) parts.emplace_back(itemOf(1, 3 * index + k), 1 + k % 2);
        parts.emplace_back(itemOf(bought, 7 * index), 1);
        break;
    case 1:
        for (int k = 0; k < 2; ++k) parts.emplace_back(itemOf(2, 2 * index + k), 1 + k);
        if (index % 3 == 0) parts.emplace_back(itemOf(bought, 11 * index + 1), 1);
        break;
    case 2:
    case 3:
        for (int k = 0; k < 2; ++k) parts.emplace_back(itemOf(level + 1, 2 * index + k + 1), 2 - k + (level - 2) * k);
        break;
    default: break;
    }
    return parts;
}

/// Multi-row inserts of at most 500 rows each.
class Inserts {
public:
    explicit Inserts(std::string head) : head_{std::move(head)} {}
    void add(const std::string& values) {
        if (rows_ % 500 == 0)
            script_ += (rows_ == 0 ? "" : "\n") + head_ + " VALUES ";
        else
            script_ += ", ";
        script_ += values;
        ++rows_;
    }
    const std::string& script() const { return script_; }
    int rows() const { return rows_; }

private:
    std::string head_;
    std::string script_;
    int rows_ = 0;
};

/// What the plan asks for: each product's demand and how much of it must be made.
struct Plan {
    std::int64_t demands = 0;
    std::map<std::string, std::int64_t> toMake;
};

/// The sample company with the data set, and a session opened by name; with `orderDetail` the company follows each
/// customer-order line.
class Plant {
public:
    explicit Plant(Shape shape, bool orderDetail = false) : shape_{shape} {
        demo_.addSample();
        Inserts cards{"INSERT INTO STSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, FORMUL_TOPLAMI, MAMULMU, TEMIN_SURESI, "
                      "SATICI_KODU, LOT_SIZE, MIN_SIP_MIKTAR, SIP_POLITIKASI, PLANLANACAK)"};
        Inserts recipes{"INSERT INTO STOKURM (MAMUL_KODU, HAM_KODU, MIKTAR)"};
        Inserts stocks{"INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, "
                       "STHAR_GCMIK, STHAR_NF)"};
        for (int level = 0; level < static_cast<int>(levels.size()); ++level)
            for (int index = 0; index < countOf(level, shape.scale()); ++index) {
                const auto item = shape.itemOf(level, index);
                cards.add(shape.card(level, index));
                for (const auto& [part, quantity] : shape.componentsOf(level, index))
                    recipes.add(fmt::format("('{}', '{}', {})", item, part, quantity));
                if (const int stock = stockOf(level, index); stock > 0)
                    stocks.add(fmt::format("('{}', 0, 1, '2026-05-01', 'G', 'L', {}, 2)", item, stock));
            }
        Inserts demands{"INSERT INTO TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU, MIKTAR)"};
        for (int product = 0; product < shape.products(); ++product) {
            const auto item = shape.itemOf(0, product);
            std::int64_t total = 0;
            for (int week = 0; week < weeks; ++week) {
                const int quantity = demandOf(product, week);
                demands.add(
                    fmt::format("({}, '000000000000000', '{}', {})", sqlDay(firstDemand + 7 * week), item, quantity));
                total += quantity;
            }
            plan_.demands += weeks;
            plan_.toMake[item] = total - stockOf(0, product);
        }
        recipeLines_ = recipes.rows();
        demo_.execute(cards.script() + "\n" + recipes.script() + "\n" + stocks.script() + "\n" + demands.script());
        if (orderDetail)
            demo_.execute("INSERT INTO KAVRIN..PRGOZELPRM (GRUPKOD, ANAHTAR, DEGER) VALUES ('MRP', "
                          "'MUSSIPDETAYTAKIP', '')");
        kernel_ = Late::create("TalvorenX.Kernel");
        session_ = openSession(kernel_);
        statements_ = &companyOf(session_).environment().connections();
    }

    std::filesystem::path folder() const { return demo_.home() / "data"; }
    const Shape& shape() const { return shape_; }
    const Plan& plan() const { return plan_; }
    int recipeLines() const { return recipeLines_; }

    /// A run over the horizon that nets the stock of the products and of their parts, as a client sets it up.
    Late planner() const {
        auto run = kernel_.object("yeniMrp", {session_.value()});
        run.put("BASTAR", {TALVOREN_DATE, {.real = runStart.days()}, 0});
        run.put("BITTAR", {TALVOREN_DATE, {.real = runEnd.days()}, 0});
        run.put("MamKont", {TALVOREN_BOOLEAN, {.integer = -1}, 0});
        run.put("BakKont", {TALVOREN_BOOLEAN, {.integer = -1}, 0});
        return run;
    }
    /// Counts the statements that the session sends from now on.
    void countStatements(std::int64_t& count) const {
        statements_->setTrace([&count](std::string_view) { ++count; });
    }
    void stopCounting() const { statements_->setTrace({}); }

    /// The passes that the same run takes: the automation object does not tell them, so the run is made again here,
    /// with the options that `planner` gives.
    std::int32_t passes() const {
        const auto bracket = companyOf(session_).enter(ModuleProgram{30, 4});
        TMRP1Process process;
        TXQuery parameters;
        parameters.OpenSQL("SELECT * FROM URMPAR");
        process.SetUrmPar(&parameters);
        process.SetBasTar(runStart);
        process.BitTar = runEnd;
        process.SetMamKont(true);
        process.SetBakKont(true);
        auto transaction = Transaction::unlessOpen();
        process.Calistir();
        transaction.commit();
        return process.GerekenGecis;
    }

    std::int64_t count(std::string_view query) { return std::stoll(demo_.row(query)); }
    std::vector<std::string> rows(std::string_view query) { return demo_.rows(query); }

private:
    static TSirket& companyOf(const Late& session) {
        return dynamic_cast<TSirket&>(*importObject(session.value().as.object));
    }

    test::TestCompany demo_;
    Shape shape_;
    Plan plan_;
    int recipeLines_ = 0;
    Late kernel_;
    Late session_;
    SessionConnections* statements_ = nullptr;
};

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
/// 1 for the order-detail run). That of 8,000 items must stay within 250 MiB.
void PeakMemory(benchmark::State& state) {
    const auto scale = static_cast<int>(state.range(0));
    const bool orderDetail = state.range(1) != 0;
    for ([[maybe_unused]] auto round : state) {
        std::optional<Run> run;
        std::optional<Written> written;
        double peak = 0;
        {
            Plant plant{Shape{scale}, orderDetail};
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
    ->ArgsProduct({{1, 4, 16}, {0, 1}})
    ->ArgNames({"tenths", "order_detail"})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace talvoren
