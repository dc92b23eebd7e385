/*
 * Times the posting of one three-line voucher through the provider while the company already holds
 * 10 or 10,000 vouchers of the same day. Each case sets one company parameter, fills the ledger
 * untimed, then times postSale alone.
 */
#include "core/data/transaction.hpp"
#include "integration/providers/factory.hpp"
#include "support/company/test_session.hpp"

#include <benchmark/benchmark.h>

namespace talvoren {
namespace {

void postSale(std::int64_t number) {
    const auto provider = TDurvekProviderFactory::CreateProvider({true, true});
    TMuhKayit record;
    MuhKayitHazirla(record);
    record.OperationCode = operation::journal;
    record.Date = DateTime::of(2026, 3, 7);
    record.IntegrationReferenceKey = "011" + std::to_string(number);

    provider->ProcessOldRecord(record.IntegrationReferenceKey);
    // The amounts sum to zero, so the voucher balances; each also gives its line a distinct code,
    // 120 becoming "120.000000".
    for (const double amount : {120, -100, -20}) {
        record.Code = std::to_string(amount);
        record.Amount = amount;
        provider->AddRecord(record);
    }
    provider->ProcessNewRecord("0");
}

/// A voucher of three lines, new or in place of an old one. The day's earlier vouchers must not slow it down.
void OnlinePosting(benchmark::State& state, const char* parameters, bool replacing) {
    test::TestCompany demo;
    demo.execute(std::string{"UPDATE TBLMUHAPRM SET "} + parameters);
    const test::TestSession current{demo};
    current->MuhEnteg = current->MuhCevrimici = true;

    // Stays open across both loops, so no commit of its own falls within the timed part.
    const Transaction withoutTheDisk;
    std::int64_t count = 0;
    while (count < state.range()) postSale(++count);
    // Replacing reposts key "0111", which the fill has written; otherwise numbering continues,
    // from 11 after a fill of 10.
    for (auto _ : state) postSale(replacing ? 1 : ++count);
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    // The fixed count bounds growth while timing: new vouchers take the smaller ledger from 10 to
    // 310.
    benchmark->Arg(10)->Arg(10'000)->Iterations(300)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(OnlinePosting, New, "GUNBAZFISNO = 'H'", false)->Apply(sizes);
BENCHMARK_CAPTURE(OnlinePosting, Replacing, "GUNBAZFISNO = 'H'", true)->Apply(sizes);
BENCHMARK_CAPTURE(OnlinePosting, NumberedByDay, "GUNBAZFISNO = 'E'", false)->Apply(sizes);
BENCHMARK_CAPTURE(OnlinePosting, Daily, "GUNBAZAKTARIM = 'E'", false)->Apply(sizes);

} // namespace
} // namespace talvoren
