/*
 * Times single-row inserts into three tables, after a history of 1,024 rows and after one of
 * 65,536, so that a cost growing with the history shows as a gap between the two. Each run first
 * fills TBLSTHAR and TBLSIPATRA in its own company, then inserts within one transaction that it
 * rolls back.
 */
#include "support/company/test_company.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace talvoren {
namespace {

std::string line(std::string_view table, char direction, std::string_view order = "") {
    return fmt::format(
        "INSERT INTO {} (STOK_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF,"
        " FISNO, STHAR_SIPNUM, STRA_SIPKONT) VALUES ('K1', 1, '2026-06-15', '{}', 'J', 2, 9.5, 'S', '{}', 1)",
        table, direction, order);
}

/// 2^doublings movements and order lines of one item. Each order's number is its line's key.
void writeHistory(test::TestCompany& demo, std::int64_t doublings) {
    for (const auto* table : {"TBLSTHAR", "TBLSIPATRA"}) {
        demo.execute(line(table, 'C'));
        // The table is copied into itself, so 1 row becomes 2, then 4: ten doublings give 1,024.
        for (int doubling = 0; doubling < doublings; ++doubling)
            demo.execute(fmt::format("INSERT INTO {0} (STOK_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STRA_SIPKONT)"
                                     " SELECT STOK_KODU, 1, STHAR_TARIH, 'C', 1 FROM {0}",
                                     table));
    }
    demo.execute("UPDATE TBLSIPATRA SET FISNO = INCKEYNO");
}

void writeLine(benchmark::State& state, std::string_view table, char direction, bool delivers = false) {
    test::TestCompany demo;
    writeHistory(demo, state.range(0));
    auto& database = demo.database();
    // One transaction around the loop keeps a commit out of each timed insert.
    database.begin();
    int order = 0;
    for (auto _ : state) database.execute(line(table, direction, delivers ? std::to_string(++order) : ""));
    database.rollback();
}

void shortAndLongHistory(benchmark::internal::Benchmark* runs) {
    // Deliveries name orders 1 to 1000, so the iterations must not exceed the shorter history's
    // 1,024 order lines.
    runs->Arg(10)->Arg(16)->Iterations(1000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(writeLine, withoutTotals, "TBLPROFORMATRA", 'C')->Apply(shortAndLongHistory);
BENCHMARK_CAPTURE(writeLine, sale, "TBLSTHAR", 'C')->Apply(shortAndLongHistory);
BENCHMARK_CAPTURE(writeLine, purchase, "TBLSTHAR", 'G')->Apply(shortAndLongHistory);
BENCHMARK_CAPTURE(writeLine, delivery, "TBLSTHAR", 'C', true)->Apply(shortAndLongHistory);
BENCHMARK_CAPTURE(writeLine, order, "TBLSIPATRA", 'C')->Apply(shortAndLongHistory);

} // namespace
} // namespace talvoren
