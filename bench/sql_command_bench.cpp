// The sum of the quantities of 500,000 movements by item, through `talvoren sql` on an embedded database, against the
// same query in the sqlite3 shell on a plain table of the same rows, with NOCASE text and the same index. Each side is
// a whole process from its start to its end, printing to a file; the two take turns. The benchmark fails when the two
// print different sums, or when the command takes more than 1.1 times the shell.

#include "bounds.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/tsql/embedded.hpp"
#include "support/temporary_folder.hpp"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <regex>
#include <vector>

namespace talvoren {
namespace {

constexpr int movements = 500'000;
constexpr int items = 5'000;
constexpr int turns = 11;

const std::string query = "SELECT ITEM, SUM(QUANTITY) FROM MOVEMENTS GROUP BY ITEM ORDER BY ITEM";

/// Movement n is of item n mod 5,000 and of 1 to 7 pieces, on one of 360 days; both sides store them in the order of
/// n, so that a group's rows lie alike in both files.
constexpr std::string_view rowsOf = "ITEM, DAY, DIRECTION, QUANTITY";

/// A whole process's wall and processor time.
struct Spent {
    double wall = 0;
    double processor = 0;
};

double secondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

/// Runs the program with its standard output into `output`; raises when it cannot start or does not end clean.
Spent runWhole(std::vector<std::string> arguments, const std::filesystem::path& output) {
    std::vector<char*> pointers;
    for (auto& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int started = posix_spawn(&child, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) throw Exception{fmt::format("{} did not start", arguments.front())};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Exception{fmt::format("{} failed", arguments.front())};
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime)};
}

/// The item codes and their sums as either program prints them, whatever its layout.
std::map<std::string, double> sumsIn(const std::filesystem::path& output) {
    static const std::regex pair{R"((S\d{4})\W+([0-9.]+))"};
    std::map<std::string, double> sums;
    const auto text = readFile(output);
    for (std::sregex_iterator at{text.begin(), text.end(), pair}, end; at != end; ++at)
        sums[(*at)[1].str()] = std::stod((*at)[2].str());
    return sums;
}

/// The embedded database BENCH in the data folder of a home, and the plain SQLite file, with the same rows.
class Databases {
public:
    Databases() {
        const auto data = home() / "data";
        std::filesystem::create_directories(data);
        tsql::connect({data})->execute("CREATE DATABASE BENCH");
        auto connection = tsql::connect({data, "BENCH"});
        connection->execute(
            "CREATE TABLE MOVEMENTS (ID INT IDENTITY PRIMARY KEY, ITEM VARCHAR(35) NOT NULL, DAY DATETIME NOT NULL, "
            "DIRECTION CHAR(1) NOT NULL, QUANTITY FLOAT NOT NULL)\n"
            "CREATE INDEX MOVEMENTS_ITEM ON MOVEMENTS (ITEM, DAY)\n"
            "CREATE TABLE DIGITS (D INT)\n"
            "INSERT INTO DIGITS VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)");
        connection->execute(fmt::format(
            "INSERT INTO MOVEMENTS ({}) SELECT 'S' + RIGHT('0000' + CAST(N % {} AS VARCHAR(5)), 4), "
            "DATEADD(DAY, N % 360, '20260101'), CASE WHEN N % 3 = 0 THEN 'C' ELSE 'G' END, 1 + N % 7 "
            "FROM (SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D + 10000 * F.D + 100000 * G.D AS N "
            "FROM DIGITS A, DIGITS B, DIGITS C, DIGITS E, DIGITS F, DIGITS G) NUMBERS WHERE N < {} ORDER BY N",
            rowsOf, items, movements));
        connection->execute("DROP TABLE DIGITS");

        const auto shell = fmt::format(
            "PRAGMA journal_mode=WAL;\n"
            "CREATE TABLE MOVEMENTS (ID INTEGER PRIMARY KEY, ITEM TEXT COLLATE NOCASE NOT NULL, DAY REAL NOT NULL, "
            "DIRECTION TEXT COLLATE NOCASE NOT NULL, QUANTITY REAL NOT NULL);\n"
            "CREATE INDEX MOVEMENTS_ITEM ON MOVEMENTS (ITEM, DAY);\n"
            "WITH RECURSIVE NUMBERS(N) AS (SELECT 0 UNION ALL SELECT N + 1 FROM NUMBERS WHERE N + 1 < {0})\n"
            "INSERT INTO MOVEMENTS ({1}) SELECT printf('S%04d', N % {2}), 46023 + N % 360, "
            "CASE WHEN N % 3 = 0 THEN 'C' ELSE 'G' END, 1 + N % 7 FROM NUMBERS;\n",
            movements, rowsOf, items);
        replacePrivateFile(folder_.path() / "plain.sql", shell);
        runWhole({"/bin/sh", "-c",
                  fmt::format("sqlite3 '{}' < '{}'", plain().string(), (folder_.path() / "plain.sql").string())},
                 folder_.path() / "made.txt");
    }

    std::filesystem::path home() const { return folder_.path() / "home"; }
    std::filesystem::path plain() const { return folder_.path() / "plain.db"; }
    std::filesystem::path output(std::string_view side) const { return folder_.path() / side; }

private:
    test::TemporaryFolder folder_;
};

Spent command(const Databases& databases) {
    return runWhole({TALVOREN_COMMAND, "sql", "--database", "BENCH", "-c", query}, databases.output("command.txt"));
}

Spent shell(const Databases& databases) {
    return runWhole({SQLITE_SHELL, databases.plain().string(), query + ";"}, databases.output("shell.txt"));
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void SumByItemAgainstShell(benchmark::State& state) {
    const Databases databases;
    setenv("TALVOREN_HOME", databases.home().c_str(), 1);
    std::vector<double> commandWall;
    std::vector<double> commandProcessor;
    std::vector<double> shellWall;
    std::vector<double> shellProcessor;
    for ([[maybe_unused]] auto round : state) {
        for (int turn = 0; turn < turns; ++turn) {
            const auto ours = command(databases);
            const auto theirs = shell(databases);
            commandWall.push_back(ours.wall);
            commandProcessor.push_back(ours.processor);
            shellWall.push_back(theirs.wall);
            shellProcessor.push_back(theirs.processor);
        }
        state.SetIterationTime(median(commandWall));
    }
    const auto ours = sumsIn(databases.output("command.txt"));
    const auto theirs = sumsIn(databases.output("shell.txt"));
    if (ours.size() != items || ours != theirs) {
        state.SkipWithError(
            fmt::format("the sums differ: {} items printed, {} by the shell", ours.size(), theirs.size()).c_str());
        return;
    }
    const double ratio = median(commandWall) / median(shellWall);
    state.counters["command_ms"] = median(commandWall) * 1e3;
    state.counters["command_cpu_ms"] = median(commandProcessor) * 1e3;
    state.counters["shell_ms"] = median(shellWall) * 1e3;
    state.counters["shell_cpu_ms"] = median(shellProcessor) * 1e3;
    state.counters["ratio"] = ratio;
    state.counters["cpu_ratio"] = median(commandProcessor) / median(shellProcessor);
    bench::Bounds{state}.atMost("the command against the shell", ratio, 1.1);
}
BENCHMARK(SumByItemAgainstShell)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvoren
