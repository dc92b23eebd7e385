#include "bounds.hpp"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

namespace talvoren::bench {
namespace {

/// A line of /proc/self/status, such as "VmHWM:", in bytes.
double statusBytes(std::string_view field) {
    std::ifstream status{"/proc/self/status"};
    constexpr double bytesPerKilobyte = 1024;
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * bytesPerKilobyte;
    return 0;
}

/// The figures of the benchmark that runs now, until the reporter learns its name.
struct Figures {
    std::mutex lock;
    std::vector<BoundFigure> pending;
    std::vector<BoundFigure> named;
};

Figures& figures() {
    static Figures held;
    return held;
}

/// A benchmark may be called several times before its run is reported; the figures of its last call stand.
void keep(BoundFigure figure) {
    const std::scoped_lock held{figures().lock};
    auto& pending = figures().pending;
    const auto same = std::ranges::find_if(
        pending, [&](const BoundFigure& kept) { return kept.figure == figure.figure && kept.bound == figure.bound; });
    if (same == pending.end())
        pending.push_back(std::move(figure));
    else
        *same = std::move(figure);
}

std::string number(double value) {
    return fmt::format("{:.4g}", value);
}

/// Shows every run as the console does, and names the figures of its benchmark.
class SummingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        {
            const std::scoped_lock held{figures().lock};
            const std::string name = runs.empty() ? std::string{} : runs.front().benchmark_name();
            for (auto& figure : figures().pending) {
                figure.benchmark = name;
                figures().named.push_back(std::move(figure));
            }
            figures().pending.clear();
            for (const auto& run : runs) {
                if (!run.error_occurred) continue;
                failed_ = true;
                // A failure by a bound is in the summary already, with its figures.
                bool listed = false;
                for (const auto& figure : figures().named)
                    listed = listed || (figure.benchmark == name && !figure.within);
                if (!listed) figures().named.push_back({name, run.error_message, "", "", false});
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};

std::string summary() {
    std::string text;
    for (const auto& figure : figures().named) {
        const std::string measured =
            figure.value.empty() ? "" : fmt::format("{} (bound {})", figure.value, figure.bound);
        text += fmt::format("{:<6} {:<50} {:<48} {}\n", figure.within ? "ok" : "MISSED", figure.benchmark,
                            figure.figure, measured);
    }
    return text;
}

/// The summary goes to the output, and is added to the file that TALVOREN_BENCH_SUMMARY names, so that a run of many
/// programs can show all their figures at its end.
void writeSummary() {
    const std::string text = summary();
    if (text.empty()) return;
    fmt::print("\nFigures against their bounds:\n{}", text);
    if (const char* file = std::getenv("TALVOREN_BENCH_SUMMARY"); file && *file) {
        if (std::FILE* out = std::fopen(file, "a")) {
            std::fputs(text.c_str(), out);
            std::fclose(out);
        }
    }
}

} // namespace

Bounds::~Bounds() {
    if (missed_.empty()) return;
    for (const auto& [name, counter] : state_.counters) missed_ += fmt::format(" {}={:.4g}", name, counter.value);
    state_.SkipWithError(missed_.c_str());
}

void Bounds::atMost(std::string_view figure, double value, double bound) {
    const bool within = value <= bound;
    keep({"", std::string{figure}, number(value), "≤ " + number(bound), within});
    if (!within) missed_ += fmt::format("{} is {} above {};", figure, number(value), number(bound));
}

void Bounds::atLeast(std::string_view figure, double value, double bound) {
    const bool within = value >= bound;
    keep({"", std::string{figure}, number(value), "≥ " + number(bound), within});
    if (!within) missed_ += fmt::format("{} is {} below {};", figure, number(value), number(bound));
}

void Bounds::holds(bool condition, std::string_view what) {
    if (condition) return;
    keep({"", std::string{what}, "", "", false});
    missed_ += fmt::format("not so: {};", what);
}

double peakBytesOf(const std::function<void()>& run) {
    malloc_trim(0);
    std::ofstream{"/proc/self/clear_refs"} << "5";
    const double before = statusBytes("VmRSS:");
    run();
    return statusBytes("VmHWM:") - before;
}

} // namespace talvoren::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    talvoren::bench::SummingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    talvoren::bench::writeSummary();
    return reporter.failed() ? 1 : 0;
}
