/*
 * Times saving whole sales invoices and counts the statements that each one sends. The invoices
 * that must exist beforehand go through the same saveOne, before the trace is set and the timing
 * starts.
 */
#include "core/data/connection/session_connections.hpp"
#include "support/documents/test_document.hpp"

#include <benchmark/benchmark.h>

namespace talvoren {
namespace {

void saveOne(benchmark::State& state, std::int64_t number, std::int64_t lines) {
    test::TestDocument invoice{DocumentKind::salesInvoice, "M001", std::to_string(number)};
    for (int line = 0; line < lines; ++line) invoice.add("K00" + std::to_string(line % 5 + 1), 1, 10);
    if (!invoice.save()) state.SkipWithError(invoice.complaints().c_str());
}

/// An invoice of so many lines, entered, posted to account and ledger, and committed, after so many others.
void saveInvoice(benchmark::State& state) {
    test::SampleCompany demo;
    std::int64_t number = 0;
    while (number < state.range(1)) saveOne(state, ++number, 5);

    double statements = 0;
    session().connections().setTrace([&](std::string_view) { ++statements; });
    for (auto _ : state) saveOne(state, ++number, state.range(0));
    state.counters["statements"] = {statements, benchmark::Counter::kAvgIterations};
    // The trace refers to a local variable, so it must be removed before the function returns.
    session().connections().setTrace({});
}
// The rounds are fixed because each one adds an invoice to the company.
BENCHMARK(saveInvoice)->Args({5, 0})->Args({5, 3000})->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(saveInvoice)->Args({100, 0})->Args({1000, 0})->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvoren
