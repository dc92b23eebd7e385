/*
 * Times single VBScript statements and one long text build on the script engine. Each statement is
 * placed in a loop inside a Sub that is defined before timing starts, so the measured part is only
 * the running of that Sub. The text build keeps its own clock, because its mean is held to a
 * bound.
 */
#include "bounds.hpp"
#include "platform/automation/sample/basket.hpp"
#include "platform/vbscript/engine.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>

namespace talvoren {
namespace {

/// The time of one statement, with its share of the For loop around it.
void script(benchmark::State& state, std::string_view statement) {
    // Both the script's For loop and KeepRunningBatch take this number: one run of Batch counts as
    // 10,000 iterations, so the reported time is per statement. If the two differed, it would be
    // wrong.
    constexpr int batch = 10'000;
    vbscript::Engine engine;
    engine.addObject("basket", makeObject<sample::Basket>());
    engine.execute(fmt::format(R"(
        Function Twice(n): Twice = 2 * n: End Function
        Sub Batch: Dim i, x, list(9): For i = 1 To {}: {}: Next: End Sub)",
                               batch, statement));
    while (state.KeepRunningBatch(batch)) engine.run("Batch");
}

// The loop alone; subtract its time from the others' to get a statement's own cost.
BENCHMARK_CAPTURE(script, emptyLoop, "");
BENCHMARK_CAPTURE(script, putNumber, "basket.Days = 30");
BENCHMARK_CAPTURE(script, putText, "basket.Code = \"A0001\"");
BENCHMARK_CAPTURE(script, getProperty, "x = basket.Days");
BENCHMARK_CAPTURE(script, arithmetic, "x = i * 1.18 + 2");
BENCHMARK_CAPTURE(script, arrayElement, "list(3) = list(2)");
BENCHMARK_CAPTURE(script, callFunction, "x = Twice(i)");

/// A text built by 200,000 appends of ten characters, as reports and pages are built. It may take 200 ms.
void AppendText(benchmark::State& state) {
    vbscript::Engine engine;
    engine.execute(R"(
        Function Build
            Dim i, s: s = ""
            For i = 1 To 200000: s = s & "0123456789": Next
            Build = Len(s)
        End Function)");
    std::chrono::duration<double, std::milli> spent{};
    for ([[maybe_unused]] auto round : state) {
        const auto start = std::chrono::steady_clock::now();
        // 200,000 appends of 10 characters give a length of 2,000,000.
        if (engine.run("Build") != Variant{2'000'000}) state.SkipWithError("the text came out wrong");
        spent += std::chrono::steady_clock::now() - start;
    }
    const double mean = spent.count() / static_cast<double>(state.iterations());
    bench::Bounds{state}.atMost("milliseconds of 200,000 appends", mean, 200);
}
BENCHMARK(AppendText)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvoren
