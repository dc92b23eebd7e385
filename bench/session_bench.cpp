#include "platform/base/files.hpp"
#include "root/login/stored_forms.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>

namespace talvoren {
namespace {

bool runsClean(std::string script) {
    std::string command = TALVOREN_COMMAND;
    std::string verb = "run";
    const std::array<char*, 4> arguments{command.data(), verb.data(), script.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, command.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// From the start of `talvoren run` to its end, with a login in between. It may take 50 ms.
void NewProcessToOpenSession(benchmark::State& state) {
    const test::TestCompany demo;
    const auto script = demo.home() / "login.vbs";
    replacePrivateFile(script,
                       R"(CreateObject("TalvorenX.Kernel").yeniSirket 0, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)");
    std::chrono::duration<double, std::milli> spent{};
    for ([[maybe_unused]] auto round : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!runsClean(script)) state.SkipWithError("the login failed");
        spent += std::chrono::steady_clock::now() - start;
    }
    const double mean = spent.count() / static_cast<double>(state.iterations());
    if (mean > 50) state.SkipWithError(fmt::format("a session took {:.1f} ms to open", mean).c_str());
}
BENCHMARK(NewProcessToOpenSession)->UseRealTime()->Unit(benchmark::kMillisecond);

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
    if (mean < 20 || mean > 150) state.SkipWithError(fmt::format("a password took {:.1f} ms to hash", mean).c_str());
}
BENCHMARK(PasswordHash)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvoren
