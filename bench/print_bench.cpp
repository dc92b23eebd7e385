// A sales invoice of 40 lines printed by a graphic layout to a PDF port, as a person prints it again and again: the
// first print reads the layout and the fonts, the ones after it are timed, and counted under
// `valgrind --tool=callgrind --instr-atstart=no`.

#include "core/session/context.hpp"
#include "documents/notices/printing.hpp"
#include "objects.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/documents/invoice_print.hpp"
#include "support/command_output.hpp"
#include "support/documents/invoice_template.hpp"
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

Ports withDocumentPrinter() {
    auto ports = builtInLibraries();
    ports.plug<DocumentPrintingPort>(std::make_shared<DocumentPrinter>());
    return ports;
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
        useTwoPageInvoiceLayout(demo, layout);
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
    bounds.holds(printed == runs + 1, "every print succeeded");
    bounds.holds(logged == std::vector{std::to_string(printed)}, "every print was logged");
    bounds.holds(commandOutput("pdfinfo " + company.pdf.string()).find("Pages:           2") != std::string::npos,
                 "the PDF has two pages");
    bounds.holds(text.find("Sayfa 2 / 2") != std::string::npos && text.find("2.460,00") != std::string::npos,
                 "the PDF has its totals");
    bounds.atMost("milliseconds of a print", mean * 1e3, 100);
}
BENCHMARK(FortyLineInvoiceToPdf)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvoren::test
