/*
 * Runs the given work once, on its own thread and in its creator's session context, and keeps an
 * exception for WaitFor.
 */
#include "core/reporting/worker_thread.hpp"

namespace talvoren {

void TCoreThread::Resume() {
    if (!std::exchange(started_, true))
        thread_ = std::jthread{[this](std::stop_token stop) { Execute(std::move(stop)); }};
}

void TCoreThread::WaitFor() {
    if (thread_.joinable()) thread_.join();
    // Cleared while raising, so a second WaitFor does not raise it again.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void TCoreThread::Execute(std::stop_token stop) noexcept {
    try {
        const auto scope = context_.enter();
        DoWork_(std::move(stop));
    } catch (...) {
        failure_ = std::current_exception();
    }
}

} // namespace talvoren
