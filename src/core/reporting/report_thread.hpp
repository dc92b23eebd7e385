#pragma once

#include "core/session/context.hpp"
#include "platform/base/mutex.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// A report worker reads the database on a thread of its own and touches its form only through calls that the form's
// thread runs. The form owns a queue of such calls; whoever owns the form's thread drains it.

namespace talvoren {

class TRaporThread;

/// The calls that workers ask the form's thread to run. All members may be called from any thread, but `Drain` and
/// `RunUntil` belong to the form's thread. It must outlive its workers: stop them before destroying it.
class ReportFormThread {
public:
    /// What the form's thread does with a failure that leaves a call: by default an error message box of the session,
    /// nothing for an abort.
    using FailureHandler = std::function<void(std::exception_ptr)>;

    ReportFormThread();
    ~ReportFormThread() { Close(); }
    ReportFormThread(const ReportFormThread&) = delete;
    ReportFormThread& operator=(const ReportFormThread&) = delete;

    /// Called on a worker each time it puts a call, so that a window can queue a drain on its event loop.
    void SetWake(std::function<void()> wake);
    void SetFailureHandler(FailureHandler handler);

    /// Runs the waiting calls; the number run.
    std::size_t Drain();
    /// Runs calls as they come until `done` holds. `done` is tested after each call and whenever the queue is woken.
    void RunUntil(const std::function<bool()>& done);

    /// Refuses every further call and fails those waiting. It cannot be undone.
    void Close();
    bool Closed() const { return closed_; }
    /// Wakes whoever waits on the queue to look at its conditions again.
    void Notify();

private:
    friend class TRaporThread;

    struct Pending {
        std::function<void()> call;
        enum class State { queued, running, done } state = State::queued;
        bool ran = false;
    };

    /// On the worker: false when refused, given up by `abandoned` or the call raised.
    bool Send(std::function<void()> call, const std::atomic<bool>& abandoned);
    void RunOne(Pending& pending);

    mutable Mutex mutex_;
    std::condition_variable changed_;
    std::deque<Pending*> queue_ GUARDED_BY(mutex_);
    std::atomic<bool> closed_ = false;
    std::function<void()> wake_;
    FailureHandler failed_;
};

/// What a worker needs of the form it fills.
class ReportFormLink {
public:
    virtual ReportFormThread& FormThread() = 0;
    /// The form's completion step, on its thread.
    virtual void RaporBitti() = 0;
    /// Writes the form's status line, on its thread.
    virtual void ShowStatus(std::string text) = 0;

protected:
    ~ReportFormLink() = default;
};

/// The report worker base. Its run: `Hazirlik` (preparation) on the form's thread, `Calistir` (the worker step) on the
/// worker, then `Bitir` (finishing) and `Temizle` (clean-up) on the form's thread even when an earlier step failed; a
/// failure goes to the form's failure handler. Steps that need the form's thread are skipped once the form is closed.
/// A descendant whose steps use its own members calls `Stop` in its destructor.
class TRaporThread {
public:
    /// Registers the worker in the list of running report threads; `Resume` starts it.
    explicit TRaporThread(ReportFormLink& form);
    virtual ~TRaporThread();
    TRaporThread(const TRaporThread&) = delete;
    TRaporThread& operator=(const TRaporThread&) = delete;

    /// Starts the run; only the first call counts.
    void Resume();
    /// Asks the run to stop and withdraws a call it is waiting on.
    void Cancel();
    /// Cancels the run and waits until it has ended.
    void Stop();
    /// The run has ended (or never started and was stopped).
    bool Ended() const { return ended_; }
    bool Running() const { return started_ && !ended_; }
    /// Drains the form's calls until the run has ended: the form's thread when no window serves it.
    void RunUntilFinished();

    /// Runs the call on the form's thread and waits for it. False when it raised or the form is gone: then abort.
    bool SyncCall(std::function<void()> call);
    /// Asked to stop, the form is closing, or all report forms are.
    bool IsCancelled() const;

    ReportFormLink& Form() const { return form_; }
    /// The first failure of the run, for a caller that drains without a window.
    std::exception_ptr Failure() const;

protected:
    virtual void Hazirlik() {}
    virtual void Calistir() {}
    /// The base's finishing step runs the form's completion step.
    virtual void Bitir();
    virtual void Temizle() {}

private:
    /// After every step: the report is done, and how long it took.
    void ShowElapsed();
    void Execute() noexcept;
    void Remember(std::exception_ptr failure);
    bool OnFormThread(void (TRaporThread::*step)());

    ReportFormLink& form_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    TBasisDataGlobal context_ = CurrentDataGlobal();
    std::atomic<bool> cancelled_ = false;
    std::atomic<bool> ended_ = false;
    std::atomic<bool> started_ = false;
    mutable Mutex failureMutex_;
    std::exception_ptr failure_ GUARDED_BY(failureMutex_);
    std::thread thread_;
};

/// The report workers of the process, which any thread may start and wait for.
class ReportThreadList {
public:
    void Add(TRaporThread& thread);
    void Remove(TRaporThread& thread);
    /// The running worker of a form, or null (looked up under the list's lock).
    TRaporThread* Find(const ReportFormLink& form) const;
    std::size_t Count() const;

    /// Closing all report forms: every worker is cancelled, and this waits until each has ended.
    void StopAll();
    bool ClosingAll() const { return closingAll_; }

private:
    mutable Mutex mutex_;
    std::condition_variable ended_;
    std::vector<TRaporThread*> threads_ GUARDED_BY(mutex_);
    std::atomic<bool> closingAll_ = false;

    friend class TRaporThread;
    void Ended();
};

ReportThreadList& runningReportThreads();

} // namespace talvoren
