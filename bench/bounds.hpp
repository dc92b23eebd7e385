#pragma once

// Bounds that fail a benchmark and its program, and the summary of every figure against its bound.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren::bench {

/// The figures of one run of a benchmark against their bounds. A figure that misses fails the benchmark, with all its
/// counters in the message, as a failed benchmark shows no counters; the program then exits with 1.
class Bounds {
public:
    explicit Bounds(benchmark::State& state) : state_{state} {}
    ~Bounds();
    Bounds(const Bounds&) = delete;
    Bounds& operator=(const Bounds&) = delete;

    /// "the run's seconds", 14.2, 20: the figure must not exceed its bound.
    void atMost(std::string_view figure, double value, double bound);
    void atLeast(std::string_view figure, double value, double bound);
    /// A condition of the work itself, such as every invoice saved; the summary lists it only when it fails.
    void holds(bool condition, std::string_view what);

private:
    benchmark::State& state_;
    std::string missed_;
};

inline constexpr double bytesPerMebibyte = 1024.0 * 1024.0;

/// The resident memory that a run adds at its peak, above what the process held as it began. What earlier cases
/// freed is handed back first, so that the run cannot hide its growth in it, and the peak is reset.
double peakBytesOf(const std::function<void()>& run);

/// What a benchmark program's summary holds of one figure.
struct BoundFigure {
    std::string benchmark;
    std::string figure;
    /// Empty for a condition.
    std::string value;
    std::string bound;
    bool within = true;
};

} // namespace talvoren::bench
