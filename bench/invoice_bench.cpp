// Sales invoices of five lines, made and saved through the objects by name, as a script or a C client makes them: 50
// customers, 200 items, the ledger posted online, and each invoice committed on its own. Each figure has a bound; a
// benchmark that misses one fails with the figure in its message.

#include "floor.hpp"
#include "objects.hpp"
#include "platform/base/files.hpp"
#include "support/company/plans.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <valgrind/callgrind.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>

namespace talvoren {
namespace {

using namespace bench;

constexpr int customers = 50;
constexpr int items = 200;
constexpr int linesOfAnInvoice = 5;

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

std::string customerOf(std::int64_t invoice) {
    return fmt::format("B{:03}", invoice % customers);
}

std::string itemOf(std::int64_t invoice, int line) {
    return fmt::format("U{:03}", (invoice * 7 + line * 41) % items);
}

/// What `talvoren init --sample` makes, with 50 customers and 200 items more, and a session opened by name.
class Company {
public:
    Company() {
        demo_.addSample();
        std::string script;
        for (int customer = 0; customer < customers; ++customer)
            script += fmt::format(R"(
                INSERT INTO TBLCASABIT (CARI_KOD, CARI_TIP, CARI_ISIM, CARI_IL, ULKE_KODU, M_KOD, HESAPTUTMASEKLI,
                                        DOVIZLIMI)
                VALUES ('B{:03}', 'A', 'Müşteri {}', 'İzmir', 'TR', '120-01-001', 'Y', 'H'))",
                                  customer, customer);
        for (int item = 0; item < items; ++item)
            script += fmt::format(R"(
                INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, KDV_ORANI, ALIS_FIAT1, SATIS_FIAT1,
                                        MUH_DETAYKODU, ALIS_KDV_KODU, PAY_1, PAYDA_1, PAY2, PAYDA2)
                SELECT 'U{:03}', 'Mal {}', OLCU_BR1, KDV_ORANI, ALIS_FIAT1, SATIS_FIAT1 + {}, 1, ALIS_KDV_KODU, 1, 1, 1, 1
                FROM TBLSTSABIT WHERE STOK_KODU = 'K00{}')",
                                  item, item, item % 10, item % 5 + 1);
        demo_.execute(script + R"(
            INSERT INTO TBLCASABITEK (CARI_KOD) SELECT CARI_KOD FROM TBLCASABIT WHERE CARI_KOD LIKE 'B%'
            INSERT INTO TBLSTSABITEK (STOK_KODU, TUR) SELECT STOK_KODU, 'T' FROM TBLSTSABIT WHERE STOK_KODU LIKE 'U%')");

        kernel_ = Late::create("TalvorenX.Kernel");
        // A server's login is the settings', which a login given here would replace.
        session_ = demo_.onServer()
                       ? kernel_.object("yeniSirket", {integer(constant("vtMSSQL")), text(test::TestCompany::name),
                                                       text(""), text(""), text(test::TestCompany::user),
                                                       text(test::TestCompany::password), integer(0)})
                       : openSession(kernel_);
    }

    test::TestCompany& demo() { return demo_; }
    std::filesystem::path folder() const { return demo_.home() / "data"; }
    std::int64_t saved() const { return saved_; }

    /// Numbered by the series, as a client leaves it.
    void save(int lines = linesOfAnInvoice) {
        const auto invoice = newInvoice();
        const auto number = ++saved_;
        invoice.object("Ust").put("CariKod", text(customerOf(number)));
        invoice.object("Ust").put("KDV_DAHILMI", {TALVOREN_BOOLEAN, {.integer = 0}, 0});
        for (int line = 0; line < lines; ++line) {
            const auto added = invoice.object("kalemYeni", {text(itemOf(number, line))});
            added.put("STra_GCMIK", real(line % 3 + 1));
            added.put("STra_BF", real(10 + line));
        }
        invoice.call("kayitYeni");
    }

    Late load(std::int64_t number) const {
        auto invoice = newInvoice();
        invoice.call("OkuUst", {text(fmt::format("{:015}", number)), text(customerOf(number))});
        invoice.call("OkuKalem");
        return invoice;
    }

private:
    Late newInvoice() const { return kernel_.object("yeniFatura", {session_.value(), integer(constant("ftSFat"))}); }

    test::TestCompany demo_;
    Late kernel_;
    Late session_;
    std::int64_t saved_ = 0;
};

/// The least that SQLite must do for the same invoice: prepared statements, no reads, no rules. A header of 100
/// columns, five movements of 80 with three indexes, one account movement, four ledger rows and six balances, in one
/// transaction, with the embedded provider's journal and durability.
class Floor {
public:
    explicit Floor(const std::filesystem::path& folder) : database_{folder / "floor.db"} {
        for (const auto& [name, columns] :
             {std::pair{"HEADER", 100}, {"MOVEMENT", 80}, {"ACCOUNT", 45}, {"LEDGER", 33}})
            database_.create(name, columns);
        database_.run("CREATE INDEX MOVEMENT_1 ON MOVEMENT (C1, C2); CREATE INDEX MOVEMENT_2 ON MOVEMENT (C3, C4);"
                      "CREATE INDEX MOVEMENT_3 ON MOVEMENT (C5, C6)");
        database_.balances(items + 1);
    }

    void save(std::int64_t number) {
        database_.begin();
        insert("HEADER", number, 0);
        for (int line = 0; line < linesOfAnInvoice; ++line) insert("MOVEMENT", number, line);
        insert("ACCOUNT", number, 0);
        for (int line = 0; line < 4; ++line) insert("LEDGER", number, line);
        for (int line = 0; line <= linesOfAnInvoice; ++line)
            database_.addToBalance((number * 7 + line * 41) % items, line, 1);
        database_.commit();
    }

private:
    void insert(const char* table, std::int64_t number, int line) {
        database_.insert(table, fmt::format("{:015}-{}", number, line), number * 31 + line);
    }

    FloorDatabase database_;
};

/// A hundred thousand invoices in one process: the rate as they pile up, the memory, and loading and deleting one of
/// them. The rate with 1,000 stored is taken from the five windows of 200 invoices that follow the first 1,000, and
/// likewise after 100,000; the best of each, since the disk is shared and a neighbour only ever slows it down.
void StoredInvoices(benchmark::State& state) {
    constexpr int window = 200;
    constexpr int windows = 5;
    const auto stored = state.range(0);
    for ([[maybe_unused]] auto round : state) {
        Company company;
        // What grows is known from the first invoice; counting the rows of a big company would itself take memory.
        const auto growing = test::tablesThatGrow(company.demo(), [&] { company.save(); });
        std::map<std::int64_t, double> rates;
        std::map<std::int64_t, double> peaks;
        const auto measured = [&](std::int64_t saved, std::int64_t after) {
            return saved > after && saved <= after + window * windows;
        };
        auto windowStart = Clock::now();
        while (company.saved() < stored + window * windows) {
            company.save();
            const auto saved = company.saved();
            for (const auto after : {std::int64_t{1000}, stored})
                if (measured(saved, after) && (saved - after) % window == 0)
                    rates[after] = std::max(rates[after], window / secondsSince(windowStart));
            if (saved % window == 0) windowStart = Clock::now();
            if (saved % (stored / 10) == 0) peaks[saved] = peakMebibytes();
        }

        const test::FullScans scans{growing};
        auto start = Clock::now();
        auto invoice = company.load(stored / 2);
        const double loading = secondsSince(start);
        start = Clock::now();
        invoice.call("kayitSil");
        const double deleting = secondsSince(start);

        const double rateRatio = rates.at(stored) / rates.at(1000);
        const double peak = peaks.at(stored);
        const double secondHalf = peak - peaks.at(stored / 2);
        state.counters["rate_at_1k"] = rates.at(1000);
        state.counters["rate_at_stored"] = rates.at(stored);
        state.counters["rate_ratio"] = rateRatio;
        state.counters["peak_MiB_at_tenth"] = peaks.at(stored / 10);
        state.counters["peak_MiB_at_half"] = peaks.at(stored / 2);
        state.counters["peak_MiB"] = peak;
        state.counters["load_ms"] = loading * 1e3;
        state.counters["delete_ms"] = deleting * 1e3;
        state.counters["full_scans"] = static_cast<double>(scans.found().size());
        for (const auto& found : scans.found()) fmt::print(stderr, "full scan: {}\n", found);
        Bounds bounds{state};
        bounds.atLeast("the rate at the last against the first", rateRatio, 0.8);
        bounds.atMost("peak MiB", peak, 50);
        bounds.atMost("growth of the peak over the second half", secondHalf / peak, 0.05);
        bounds.holds(scans.found().empty(), "loading and deleting scan no growing table");
    }
}
BENCHMARK(StoredInvoices)->Arg(100'000)->Iterations(1)->Unit(benchmark::kSecond);

double threadProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Invoices and the floor take turns, so that both meet the same disk and the same neighbours.
void InvoiceAgainstFloor(benchmark::State& state) {
    Company company;
    Floor floor{company.folder()};
    for (int invoice = 0; invoice < 100; ++invoice) company.save(), floor.save(invoice);
    double invoices = 0;
    double floors = 0;
    double invoiceProcessor = 0;
    double floorProcessor = 0;
    for ([[maybe_unused]] auto round : state) {
        auto start = Clock::now();
        auto processorStart = threadProcessorSeconds();
        // Under `valgrind --tool=callgrind --collect-atstart=no`, only these invoices are counted.
        CALLGRIND_TOGGLE_COLLECT;
        company.save();
        CALLGRIND_TOGGLE_COLLECT;
        const double invoice = secondsSince(start);
        invoiceProcessor += threadProcessorSeconds() - processorStart;
        state.SetIterationTime(invoice);
        invoices += invoice;
        start = Clock::now();
        processorStart = threadProcessorSeconds();
        floor.save(company.saved());
        floors += secondsSince(start);
        floorProcessor += threadProcessorSeconds() - processorStart;
    }
    const double ratio = invoices / floors;
    state.counters["floor_ms"] = floors / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio"] = ratio;
    state.counters["processor_ratio"] = invoiceProcessor / floorProcessor;
    Bounds{state}.atMost("an invoice against the floor", ratio, 3);
}
BENCHMARK(InvoiceAgainstFloor)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

/// The same invoices as `Company::save` makes, by a script: the invoices from the first argument on, as many as the
/// second says.
constexpr std::string_view invoiceScript = R"(
first = CLng(WScript.Arguments(0))
Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)
For number = first To first + CLng(WScript.Arguments(1)) - 1
    Set invoice = kernel.yeniFatura(company, ftSFat)
    invoice.Ust.CariKod = "B" & Right("00" & (number Mod 50), 3)
    invoice.Ust.KDV_DAHILMI = False
    For line = 0 To 4
        Set added = invoice.kalemYeni("U" & Right("00" & ((number * 7 + line * 41) Mod 200), 3))
        added.STra_GCMIK = line Mod 3 + 1
        added.STra_BF = 10 + line
    Next
    invoice.kayitYeni
Next
)";

double processorSeconds(const timeval& user, const timeval& system) {
    constexpr double microseconds = 1e6;
    return static_cast<double>(user.tv_sec + system.tv_sec) +
           static_cast<double>(user.tv_usec + system.tv_usec) / microseconds;
}

/// The wall and processor seconds of `talvoren run` on the script, which must end cleanly.
struct ScriptRun {
    double seconds = 0;
    double processor = 0;
};

ScriptRun runScript(const std::filesystem::path& script, std::int64_t first, int count) {
    std::string command = TALVOREN_COMMAND;
    std::string verb = "run";
    auto file = script.string();
    auto from = std::to_string(first);
    auto many = std::to_string(count);
    const std::array<char*, 6> arguments{command.data(), verb.data(), file.data(), from.data(), many.data(), nullptr};
    const auto start = Clock::now();
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&child, command.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
        wait4(child, &status, 0, &usage) != child || status != 0)
        throw Exception{"the script that saves invoices failed"};
    return {secondsSince(start), processorSeconds(usage.ru_utime, usage.ru_stime)};
}

/// Invoices saved by a script that `talvoren run` runs, against the floor. A turn runs the script for a few invoices
/// and for a hundred more, and saves a hundred floors: the difference of the two runs is the time of a hundred
/// invoices once the process has started, logged in and saved its first.
void ScriptInvoiceAgainstFloor(benchmark::State& state) {
    constexpr int warming = 5;
    constexpr int counted = 100;
    Company company;
    Floor floor{company.folder()};
    const auto script = company.demo().home() / "invoices.vbs";
    replacePrivateFile(script, invoiceScript);
    std::int64_t next = 1;
    std::int64_t floors = 0;
    for (int invoice = 0; invoice < 100; ++invoice) floor.save(++floors);
    const auto invoicesBefore = std::stoll(company.demo().row("SELECT COUNT(*) FROM TBLFATUIRS"));
    ScriptRun invoices;
    ScriptRun floorTime;
    for ([[maybe_unused]] auto round : state) {
        const auto shorter = runScript(script, next, warming);
        next += warming;
        const auto longer = runScript(script, next, warming + counted);
        next += warming + counted;
        const auto time = longer.seconds - shorter.seconds;
        state.SetIterationTime(time / counted);
        invoices.seconds += time;
        invoices.processor += longer.processor - shorter.processor;
        const auto start = Clock::now();
        const auto processorStart = threadProcessorSeconds();
        for (int invoice = 0; invoice < counted; ++invoice) floor.save(++floors);
        floorTime.seconds += secondsSince(start);
        floorTime.processor += threadProcessorSeconds() - processorStart;
    }
    const double ratio = invoices.seconds / floorTime.seconds;
    const auto count = static_cast<double>(state.iterations() * counted);
    state.counters["floor_ms"] = floorTime.seconds / count * 1e3;
    state.counters["invoice_ms"] = invoices.seconds / count * 1e3;
    state.counters["ratio"] = ratio;
    state.counters["processor_ratio"] = invoices.processor / floorTime.processor;
    Bounds bounds{state};
    bounds.atMost("an invoice by script against the floor", ratio, 4);
    const auto saved = std::stoll(company.demo().row("SELECT COUNT(*) FROM TBLFATUIRS")) - invoicesBefore;
    bounds.holds(saved == next - 1, "the script saved every invoice");
}
BENCHMARK(ScriptInvoiceAgainstFloor)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// An invoice of 1,000 lines against one of 100, in turns.
void LongInvoice(benchmark::State& state) {
    Company company;
    double shorter = 0;
    double longer = 0;
    for ([[maybe_unused]] auto round : state) {
        auto start = Clock::now();
        company.save(100);
        shorter += secondsSince(start);
        start = Clock::now();
        company.save(1000);
        const double time = secondsSince(start);
        state.SetIterationTime(time);
        longer += time;
    }
    const double ratio = longer / shorter;
    state.counters["ms_of_100"] = shorter / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio"] = ratio;
    Bounds{state}.atMost("1,000 lines against 100", ratio, 12);
}
BENCHMARK(LongInvoice)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// The first invoice of a session and the later ones, and one statement's first and later executions on a new
/// connection, of one company.
struct FirstAndLater {
    double firstInvoice = 0;
    double laterInvoice = 0;
    double firstStatement = 0;
    double laterStatement = 0;
    bool saved = false;
};

/// On the server that the settings file names, or embedded without one.
FirstAndLater timesOn(const char* server) {
    constexpr int later = 20;
    if (server) setenv("TALVOREN_TEST_SERVER", server, 1);
    std::optional<Company> company;
    try {
        company.emplace();
    } catch (...) {
        unsetenv("TALVOREN_TEST_SERVER");
        throw;
    }
    unsetenv("TALVOREN_TEST_SERVER");
    FirstAndLater times;
    auto start = Clock::now();
    company->save();
    times.firstInvoice = secondsSince(start);
    start = Clock::now();
    for (int invoice = 0; invoice < later; ++invoice) company->save();
    times.laterInvoice = secondsSince(start) / later;

    // The lines of an invoice changed, which runs their triggers.
    const auto connection = company->demo().connect();
    const auto change = [&](std::int64_t number) {
        const db::Parameter parameters[] = {{"number", fmt::format("{:015}", number)}};
        const auto started = Clock::now();
        connection->execute("UPDATE TBLSTHAR SET STHAR_ACIKLAMA = 'değişti' WHERE FISNO = :number", parameters);
        return secondsSince(started);
    };
    times.firstStatement = change(1);
    for (int number = 2; number <= later + 1; ++number) times.laterStatement += change(number) / later;
    times.saved = std::stoll(company->demo().row("SELECT COUNT(*) FROM TBLFATUIRS")) == later + 1;
    return times;
}

/// The same invoices and statement on the test server (scripts/test-server start writes its settings file, which
/// TALVOREN_BENCH_SERVER names) and embedded, each in a company of its own. The server plans each statement anew on
/// each connection; the bounds only catch a fall far beyond what it measured.
void InvoiceOnServer(benchmark::State& state, const char* server) {
    for ([[maybe_unused]] auto round : state) {
        const auto embedded = timesOn(nullptr);
        const auto served = timesOn(server);
        state.counters["embedded_first_ms"] = embedded.firstInvoice * 1e3;
        state.counters["embedded_later_ms"] = embedded.laterInvoice * 1e3;
        state.counters["server_first_ms"] = served.firstInvoice * 1e3;
        state.counters["server_later_ms"] = served.laterInvoice * 1e3;
        state.counters["embedded_statement_first_ms"] = embedded.firstStatement * 1e3;
        state.counters["embedded_statement_later_ms"] = embedded.laterStatement * 1e3;
        state.counters["server_statement_first_ms"] = served.firstStatement * 1e3;
        state.counters["server_statement_later_ms"] = served.laterStatement * 1e3;
        Bounds bounds{state};
        bounds.holds(embedded.saved && served.saved, "every invoice saved on both");
        bounds.atMost("a later invoice on the server against embedded", served.laterInvoice / embedded.laterInvoice,
                      100);
        bounds.atMost("a later invoice on the server, ms", served.laterInvoice * 1e3, 1000);
    }
}

const bool serverRegistered = [] {
    const char* server = std::getenv("TALVOREN_BENCH_SERVER");
    if (!server || !*server) {
        fmt::print(stderr, "InvoiceOnServer is left out: TALVOREN_BENCH_SERVER names no settings file of a test "
                           "server (scripts/test-server start writes build/test-server/settings.toml)\n");
        return false;
    }
    benchmark::RegisterBenchmark("InvoiceOnServer", InvoiceOnServer, server)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace talvoren
