#include "bounds.hpp"
#include "platform/base/files.hpp"
#include "root/login/stored_forms.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace talvoren {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// A process of the command: its time from start to end, and the processor time it took, its own and the kernel's.
struct Run {
    Milliseconds wall;
    Milliseconds processor;
};

Run timed(std::vector<std::string> words, bool& clean) {
    std::string command = TALVOREN_COMMAND;
    std::vector<char*> arguments{command.data()};
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    clean = posix_spawn(&child, command.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 &&
            wait4(child, &status, 0, &usage) == child && status == 0 && clean;
    const auto seconds = [](timeval time) { return Milliseconds{time.tv_sec * 1e3 + time.tv_usec / 1e3}; };
    return {std::chrono::steady_clock::now() - start, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

double median(std::vector<Run> runs, Milliseconds Run::* part) {
    std::ranges::sort(runs, {}, part);
    return (runs[runs.size() / 2].*part).count();
}

/// From the start of `talvoren run` to its end, with a login in between, in eleven processes: the median must be at
/// most 15 ms. The floor is `talvoren --help`, the least that a process of the command does, in turns with it.
void NewProcessToOpenSession(benchmark::State& state) {
    constexpr int turns = 11;
    constexpr double bound = 15;
    const test::TestCompany demo;
    const auto script = demo.home() / "login.vbs";
    replacePrivateFile(script,
                       R"(CreateObject("TalvorenX.Kernel").yeniSirket 0, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)");
    bool clean = true;
    std::vector<Run> sessions;
    std::vector<Run> floors;
    for ([[maybe_unused]] auto round : state) {
        for (int turn = 0; turn < turns; ++turn) {
            floors.push_back(timed({"--help"}, clean));
            sessions.push_back(timed({"run", script.string()}, clean));
        }
    }
    const double session = median(sessions, &Run::wall);
    const double floor = median(floors, &Run::wall);
    state.counters["session_median_ms"] = session;
    state.counters["session_processor_ms"] = median(sessions, &Run::processor);
    state.counters["help_median_ms"] = floor;
    state.counters["help_processor_ms"] = median(floors, &Run::processor);
    state.counters["ratio"] = session / floor;
    if (!clean) return state.SkipWithError("the login failed");
    bench::Bounds{state}.atMost("milliseconds to an open session (median)", session, bound);
}
BENCHMARK(NewProcessToOpenSession)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

/// The stored form of a password at the usual cost, which a login pays once and a password change up to eleven times.
/// Much cheaper would not slow a guesser down; much dearer would be felt at every login.
void PasswordHash(benchmark::State& state) {
    const test::TestHome home;
    const test::TestSession session{home};
    std::chrono::duration<double, std::milli> spent{};
    for ([[maybe_unused]] auto round : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SifreOzeti("Gizli.sey42"));
        spent += std::chrono::steady_clock::now() - start;
    }
    const double mean = spent.count() / static_cast<double>(state.iterations());
    bench::Bounds bounds{state};
    bounds.atLeast("milliseconds of a password's hash", mean, 20);
    bounds.atMost("milliseconds of a password's hash", mean, 150);
}
BENCHMARK(PasswordHash)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvoren
