/*
 * Times loading a stored sales invoice and entering a new one that is not saved. The stored ones
 * are written straight into the tables by addInvoices, before the timed loop, so that even 100,000
 * of them are quick to make.
 */
#include "support/documents/test_document.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace talvoren {
namespace {

/// Invoices numbered from 1, of one line each.
void addInvoices(test::TestCompany& demo, std::int64_t count) {
    // Each pass copies the rows that exist with their numbers shifted by @count, which doubles
    // them: 1, then 2, then 3 and 4. For a count of 5 the last pass adds only 5. A hundred
    // thousand take 17 passes.
    demo.execute(fmt::format(R"(
        INSERT INTO TBLFATUIRS (FTIRSIP, FATIRS_NO, CARI_KODU, SIRANO) VALUES ('1', '1', 'M001', 1)
        DECLARE @count INT = 1
        WHILE @count < {0}
        BEGIN
            INSERT INTO TBLFATUIRS (FTIRSIP, FATIRS_NO, CARI_KODU, SIRANO)
            SELECT '1', CAST(SIRANO + @count AS VARCHAR(15)), 'M001', SIRANO + @count FROM TBLFATUIRS
            WHERE SIRANO + @count <= {0}
            SET @count = @count * 2
        END
        INSERT INTO TBLSTHAR (STHAR_FTIRSIP, STHAR_GCKOD, STHAR_BGTIP, FISNO, STHAR_ACIKLAMA, STOK_KODU, STHAR_GCMIK, SIRA)
        SELECT '1', 'C', 'F', FATIRS_NO, 'M001', 'K001', 1, SIRANO FROM TBLFATUIRS)",
                             count));
}

/// One invoice of so many lines, among so many others.
void loadInvoice(benchmark::State& state) {
    const auto lines = state.range(0);
    test::SampleCompany demo;
    addInvoices(demo, lines + state.range(1));
    // SIRA equals the number of the invoice here, so this moves the lines of the first invoices to
    // invoice 1; the others among them keep a header without lines.
    demo.execute(fmt::format("UPDATE TBLSTHAR SET FISNO = '1' WHERE SIRA <= {}", lines));

    for (auto _ : state) {
        test::TestDocument invoice{DocumentKind::salesInvoice, "", "1"};
        if (!invoice.load() || invoice->Kalemler.KalemSayisi() != lines) return state.SkipWithError("Not loaded");
    }
}
BENCHMARK(loadInvoice)
    ->Args({10, 0})
    ->Args({10, 100'000})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Unit(benchmark::kMillisecond);

void enterInvoice(benchmark::State& state) {
    test::SampleCompany demo;
    for (auto _ : state) {
        test::TestDocument invoice{DocumentKind::salesInvoice, "M001"};
        for (int line = 0; line < state.range(0); ++line) invoice.add("K001", 1);
        invoice->Kalemler.KalemleriYedekle();
    }
}
BENCHMARK(enterInvoice)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvoren
