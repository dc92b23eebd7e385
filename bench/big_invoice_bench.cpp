// A sales invoice of 10,000 lines made and saved by a script through `talvoren run`, each a process of its own: its
// peak memory against a bound, and what a line adds to it over an invoice of one line.

#include "bounds.hpp"
#include "platform/base/files.hpp"
#include "support/company/test_company.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>

namespace talvoren {
namespace {

// How many lines the big invoice has. It goes into the script, the expected total and the divisor
// of the memory per line, while the label of the bound spells out 10,000 by itself.
constexpr int bigInvoice = 10'000;

struct Process {
    bool clean = false;
    double peakMebibytes = 0;
    double processorSeconds = 0;
    double seconds = 0;
};

// Starts the command on the script and waits for its end. If the start or the wait fails, the
// default comes back: `clean` is false and the figures are 0, which the caller's bound on clean
// runs turns into a failure.
Process run(std::string script) {
    std::string command = TALVOREN_COMMAND;
    std::string verb = "run";
    // The argument list takes pointers to writable characters, so each argument is a local string
    // that outlives the spawn. The null at the end marks where the list stops.
    const std::array<char*, 4> arguments{command.data(), verb.data(), script.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, command.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return {};
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child alone. The usage of all children together would keep
    // the highest peak so far, and a later, smaller run could not be told from an earlier one.
    if (wait4(child, &status, 0, &usage) != child) return {};
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    // A child ended by a signal has no exit status, so WIFEXITED is asked first. Linux gives
    // ru_maxrss in KiB, hence the division by 1024.
    return {.clean = WIFEXITED(status) && WEXITSTATUS(status) == 0,
            .peakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024,
            .processorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime),
            .seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

/// Line i takes i mod 7 + 1 glasses at 2,50, and 20 % VAT.
std::string invoiceScript(int lines) {
    return fmt::format(R"(
        Set kernel = CreateObject("TalvorenX.Kernel")
        Set company = kernel.yeniSirket(0, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)
        Set invoice = kernel.yeniFatura(company, ftSFat)
        invoice.Ust.CariKod = "M001"
        invoice.Ust.KDV_DAHILMI = False
        For i = 1 To {}
            Set line = invoice.kalemYeni("K002")
            line.STra_GCMIK = i Mod 7 + 1
            line.STra_BF = 2.5
        Next
        invoice.kayitYeni
    )",
                       lines);
}

// Mirrors the quantities, price and VAT of the script, and must change with them. One line gives 2
// * 2.5 * 1.2 = 6; 10,000 lines give 39,998 pieces and a total of 119,994.
double expectedTotal(int lines) {
    double pieces = 0;
    for (int line = 1; line <= lines; ++line) pieces += line % 7 + 1;
    return pieces * 2.5 * 1.2;
}

/// One row "total|lines" for each invoice, the smaller first.
bool savedAs(const std::vector<std::string>& saved, const std::vector<int>& lines) {
    // Catches a missing or an extra invoice, and keeps the index into `lines` within range below.
    if (saved.size() != lines.size()) return false;
    for (std::size_t invoice = 0; invoice < saved.size(); ++invoice) {
        const auto bar = saved[invoice].find('|');
        if (bar == std::string::npos || saved[invoice].substr(bar + 1) != std::to_string(lines[invoice])) return false;
        if (std::abs(std::stod(saved[invoice].substr(0, bar)) - expectedTotal(lines[invoice])) > 0.005) return false;
    }
    return true;
}

/// Each round in a fresh company: first the invoice of one line, then the big one.
void TenThousandLineInvoiceThroughScript(benchmark::State& state) {
    Process small;
    Process big;
    bool whole = true;
    for ([[maybe_unused]] auto round : state) {
        test::TestCompany demo;
        demo.addSample();
        const auto script = demo.home() / "fatura.vbs";
        replacePrivateFile(script, invoiceScript(1));
        small = run(script.string());
        replacePrivateFile(script, invoiceScript(bigInvoice));
        big = run(script.string());
        // The join gives a row for each line, so COUNT(*) is the line count, and ordering by it
        // matches the order {1, bigInvoice}. An invoice saved without lines drops out of the join
        // and fails the count of rows.
        const auto saved = demo.rows("SELECT F.GENELTOPLAM, COUNT(*) FROM TBLFATUIRS F JOIN TBLSTHAR H "
                                     "ON H.FISNO = F.FATIRS_NO AND H.STHAR_FTIRSIP = F.FTIRSIP "
                                     "GROUP BY F.FATIRS_NO, F.GENELTOPLAM ORDER BY COUNT(*)");
        whole = whole && savedAs(saved, {1, bigInvoice});
        if (!whole) fmt::print(stderr, "saved: {}\n", fmt::join(saved, ", "));
    }
    // Subtracting the run of one line removes what the process needs anyway, which leaves the
    // 9,999 further lines. A difference of 10 MiB would be about 1.02 KiB a line.
    const double perLine = (big.peakMebibytes - small.peakMebibytes) * 1024 / (bigInvoice - 1);
    state.counters["peak_MiB"] = big.peakMebibytes;
    state.counters["peak_MiB_one_line"] = small.peakMebibytes;
    state.counters["KiB_a_line"] = perLine;
    state.counters["run_s"] = big.seconds;
    state.counters["run_cpu_s"] = big.processorSeconds;
    // The destructor of Bounds copies the counters into the message of a failure, so they must be
    // set before this function ends.
    bench::Bounds bounds{state};
    bounds.holds(small.clean && big.clean, "both scripts ran clean");
    bounds.holds(whole, "the invoices were saved whole");
    bounds.atMost("peak MiB of 10,000 lines", big.peakMebibytes, 30);
}
BENCHMARK(TenThousandLineInvoiceThroughScript)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvoren
