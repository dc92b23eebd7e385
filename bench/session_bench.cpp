#include "platform/base/files.hpp"
#include "support/company/test_company.hpp"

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
                       R"(CreateObject("TalvorenX.Kernel").yeniSirket 0, "DEMO", "sa", "", "ADMIN", "secret", 0)");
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

} // namespace
} // namespace talvoren
