#pragma once

#include "core/session/context.hpp"

#include <exception>
#include <functional>
#include <thread>

namespace talvoren {

/// A thread that works for the session of the thread that created it. It starts suspended; destroying it asks it to
/// stop and waits for that.
class TCoreThread {
public:
    /// The work looks at the token between its steps.
    explicit TCoreThread(std::function<void(std::stop_token)> work) : DoWork_{std::move(work)} {}
    TCoreThread(const TCoreThread&) = delete;
    TCoreThread& operator=(const TCoreThread&) = delete;

    /// Starts it; only the first call counts.
    void Resume();
    void Terminate() { thread_.request_stop(); }
    /// Until the work has ended, if it was started; raises what the work raised.
    void WaitFor();

private:
    void Execute(std::stop_token stop) noexcept;

    std::function<void(std::stop_token)> DoWork_;
    TBasisDataGlobal context_ = CurrentDataGlobal();
    std::exception_ptr failure_;
    bool started_ = false;
    std::jthread thread_;
};

} // namespace talvoren
