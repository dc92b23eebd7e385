// A sales invoice of 40 lines printed by a graphic layout to a PDF port, as a person prints it again and again: the
// first print reads the layout and the fonts, the ones after it are timed, and counted under
// `valgrind --tool=callgrind --instr-atstart=no`.

#include "core/session/context.hpp"
#include "documents/notices/printing.hpp"
#include "objects.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/documents/invoice_print.hpp"
#include "support/documents/test_document.hpp"
#include "support/temporary_folder.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

namespace talvoren::test {
namespace {

using namespace bench;

constexpr int prints = 20;

// Two A4 pages: a page header with a carried total, 36 lines on the first page, a footer with totals, the amount in
// words and a barcode, and a page footer with the page count.
constexpr std::string_view invoiceTemplate = R"(<report name="Satış Faturası" left="15" top="15" right="15" bottom="15">
  <page-header height="30">
    <text width="180" size="16" bold="true">SATIŞ FATURASI</text>
    <text y="10" width="90">Belge No: [FATURA.FATIRS_NO]</text>
    <text y="10" x="90" width="90" align="right" format="dd.mm.yyyy">Tarih: [FATURA.TARIH]</text>
    <text y="17" width="120">[CARI.CARI_ISIM]</text>
    <text y="23" x="100" width="40">Devreden:</text>
    <total y="23" x="140" width="40" align="right" format="#,##0.00" dataset="KALEMLER" scope="running"
           of="KALEMLER.STHAR_GCMIK * KALEMLER.STHAR_NF"/>
  </page-header>
  <data dataset="KALEMLER" height="6">
    <header height="8">
      <text width="30" bold="true">Stok Kodu</text>
      <text x="30" width="80" bold="true">Stok Adı</text>
      <text x="110" width="30" align="right" bold="true">Miktar</text>
      <text x="140" width="40" align="right" bold="true">Tutar</text>
      <line y="7" width="180"/>
    </header>
    <text width="30">[KALEMLER.STOK_KODU]</text>
    <text x="30" width="80">[KALEMLER.STOK_ADI]</text>
    <text x="110" width="30" align="right" format="#,##0.00">[KALEMLER.STHAR_GCMIK]</text>
    <text x="140" width="40" align="right" format="#,##0.00">[KALEMLER.STHAR_GCMIK * KALEMLER.STHAR_NF]</text>
    <footer height="45">
      <text x="100" width="40">Brüt Tutar:</text>
      <total x="140" width="40" align="right" format="#,##0.00" of="KALEMLER.STHAR_GCMIK * KALEMLER.STHAR_NF"/>
      <text y="6" x="100" width="40">Satır Sayısı:</text>
      <total y="6" x="140" width="40" align="right" function="count"/>
      <text y="12" x="100" width="40">Genel Toplam:</text>
      <text y="12" x="140" width="40" align="right" format="#,##0.00">[FATURA.GENELTOPLAM]</text>
      <text y="18" width="180">Yalnız: [Rakam2Yazi(FATURA.GENELTOPLAM, 2, 0)]</text>
      <barcode y="25" width="70" height="18" type="20">FATURA.FATIRS_NO</barcode>
    </footer>
  </data>
  <page-footer height="10">
    <text width="180" align="center">Sayfa [Page] / [Pages]</text>
  </page-footer>
</report>)";

Ports withDocumentPrinter() {
    auto ports = builtInLibraries();
    ports.plug<DocumentPrintingPort>(std::make_shared<DocumentPrinter>());
    return ports;
}

std::string commandOutput(const std::string& command) {
    std::string text;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(command.c_str(), "r"), pclose};
    std::array<char, 4096> buffer{};
    while (const auto read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) text.append(buffer.data(), read);
    return text;
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The sample company with the layout as its invoices' first, printing to a PDF file on LPT1.
struct PrintingCompany {
    PrintingCompany() {
        session().formats = FormatSettings::turkish();
        std::ofstream{layout} << invoiceTemplate;
        demo.change(fmt::format("INSERT INTO DizaynSabitEkr (DIZAYNNO, DIZAYNTIPI, DZNADI, GRSDZN) "
                                "VALUES (100, 1, 'Fatura', 'E')\n"
                                "INSERT INTO DIZAYNGENEL (SABITID, PRINTERPORT) VALUES (100, 1)\n"
                                "INSERT INTO FASTREPORTDIZAYN VALUES (100, '{}')",
                                layout.string()));
    }

    TemporaryFolder folder;
    std::filesystem::path layout = folder.path() / "fatura.xml";
    std::filesystem::path pdf = folder.path() / "lpt1.pdf";
    SampleCompany demo{withDocumentPrinter(), {{std::string{portsKey}, "LPT1", pdf.string()}}};
};

/// The mean of the prints after the first, and the slowest of them, each a whole PDF of two pages.
void FortyLineInvoiceToPdf(benchmark::State& state) {
    PrintingCompany company;
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    for (int line = 1; line <= 40; ++line) invoice.add("K002", line, 2.5);
    if (!invoice.save()) return state.SkipWithError(invoice.complaints().c_str());

    auto start = Clock::now();
    const bool first = DizaynlaBas(*invoice, {}, -1, PrintJob::noPrinter);
    const double firstSeconds = secondsSince(start);
    double spent = 0;
    double slowest = 0;
    double processor = 0;
    int printed = first ? 1 : 0;
    for ([[maybe_unused]] auto round : state) {
        for (int print = 0; print < prints; ++print) {
            start = Clock::now();
            const double processorStart = processorSeconds();
            CALLGRIND_START_INSTRUMENTATION;
            printed += DizaynlaBas(*invoice, {}, -1, PrintJob::noPrinter) ? 1 : 0;
            CALLGRIND_STOP_INSTRUMENTATION;
            processor += processorSeconds() - processorStart;
            const double seconds = secondsSince(start);
            spent += seconds;
            slowest = std::max(slowest, seconds);
        }
    }
    const auto runs = static_cast<double>(state.iterations() * prints);
    const double mean = spent / runs;
    const auto text = commandOutput("pdftotext -layout " + company.pdf.string() + " -");
    const auto logged =
        company.demo.rows("SELECT COUNT(*) FROM DZNBASIMLOG WHERE DIZAYNNO = 100 AND COALESCE(HATA, '') = ''");

    state.counters["first_ms"] = firstSeconds * 1e3;
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["cpu_ms"] = processor / runs * 1e3;
    state.counters["slowest_ms"] = slowest * 1e3;
    state.counters["pdf_KiB"] = static_cast<double>(std::filesystem::file_size(company.pdf)) / 1024;
    Bounds bounds{state};
    bounds.check(printed == runs + 1, "a print failed");
    bounds.check(logged == std::vector{std::to_string(printed)}, "not every print was logged");
    bounds.check(commandOutput("pdfinfo " + company.pdf.string()).find("Pages:           2") != std::string::npos,
                 "the PDF has not two pages");
    bounds.check(text.find("Sayfa 2 / 2") != std::string::npos && text.find("2.460,00") != std::string::npos,
                 "the PDF lacks its totals");
    bounds.check(mean < 0.1, "a print took 100 ms or more");
}
BENCHMARK(FortyLineInvoiceToPdf)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvoren::test
