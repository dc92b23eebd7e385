#include "platform/automation/sample/basket.hpp"
#include "platform/vbscript/engine.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace talvoren {
namespace {

/// The time of one statement, with its share of the For loop around it.
void script(benchmark::State& state, std::string_view statement) {
    constexpr int batch = 10'000;
    vbscript::Engine engine;
    engine.addObject("basket", makeObject<sample::Basket>());
    engine.execute(fmt::format(R"(
        Function Twice(n): Twice = 2 * n: End Function
        Sub Batch: Dim i, x, list(9): For i = 1 To {}: {}: Next: End Sub)",
                               batch, statement));
    while (state.KeepRunningBatch(batch)) engine.run("Batch");
}

BENCHMARK_CAPTURE(script, emptyLoop, "");
BENCHMARK_CAPTURE(script, putNumber, "basket.Days = 30");
BENCHMARK_CAPTURE(script, putText, "basket.Code = \"A0001\"");
BENCHMARK_CAPTURE(script, getProperty, "x = basket.Days");
BENCHMARK_CAPTURE(script, arithmetic, "x = i * 1.18 + 2");
BENCHMARK_CAPTURE(script, arrayElement, "list(3) = list(2)");
BENCHMARK_CAPTURE(script, callFunction, "x = Twice(i)");

} // namespace
} // namespace talvoren
