/*
 * Passes progress texts from the run's steps to its hook, directly or throttled.
 */
#include "costing/run/progress.hpp"

namespace talvoren {
namespace {

constexpr auto throttle = std::chrono::milliseconds{2000};

} // namespace

void IlerlemeBildir(CostRun& run, ProgressKind kind, const std::string& text) {
    // Without a hook, Message and progressKind stay as they were.
    if (!run.onProgress) return;
    run.progressKind = kind;
    run.Message = text;
    run.onProgress(kind, text);
}

void IlerlemeBildirSeyrek(CostRun& run, ProgressKind kind, const std::string& text) {
    const auto now = CostRun::Clock::now();
    if (now - run.lastThrottledReport < throttle) return;
    IlerlemeBildir(run, kind, text);
    // Direct reports do not move this time, so they never delay a throttled one.
    run.lastThrottledReport = now;
}

} // namespace talvoren
