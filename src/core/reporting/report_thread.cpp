/*
 * Runs report workers on their own threads and carries their form calls over to the form's thread.
 * SyncCall puts a call in the form's queue and blocks; Drain or RunUntil takes it out, runs it and
 * wakes the worker. Each queue has one mutex and one condition variable, used for new calls,
 * finished calls, cancelling and closing alike, so waiters retest their own condition. A
 * process-wide list holds the workers from construction to destruction, so that all can be
 * cancelled and awaited together.
 */
#include "core/reporting/report_thread.hpp"

#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"

#include <algorithm>

namespace talvoren {

namespace {

// Rethrows to find the type. Anything that is not a std::exception leaves this function, and
// RunOne swallows it.
void showFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const EAbort&) {
        // Swallowed: an abort is the user's own wish, never a failure to show.
    } catch (const std::exception& error) {
        ShowMessageBox(error.what(), MessageKind::error);
    }
}

} // namespace

ReportFormThread::ReportFormThread() : failed_{showFailure} {}

void ReportFormThread::SetWake(std::function<void()> wake) {
    const MutexLock lock{mutex_};
    wake_ = std::move(wake);
}

void ReportFormThread::SetFailureHandler(FailureHandler handler) {
    const MutexLock lock{mutex_};
    failed_ = std::move(handler);
}

bool ReportFormThread::Send(std::function<void()> call, const std::atomic<bool>& abandoned) {
    // The queue holds a pointer to this local, so Send must not return while the call is queued or
    // running.
    Pending pending{std::move(call)};
    std::function<void()> wake;
    {
        const MutexLock lock{mutex_};
        if (closed_ || abandoned) return false;
        queue_.push_back(&pending);
        // Copied under the lock but called after it, so that the callback may use this object
        // without a deadlock.
        wake = wake_;
    }
    changed_.notify_all();
    if (wake) wake();

    MutexLock lock{mutex_};
    lock.wait(changed_, [&] { return pending.state == Pending::State::done || closed_ || abandoned; });
    // A call that the form's thread has begun is waited for: it lives on this stack.
    if (pending.state == Pending::State::queued) {
        // Still queued means Drain has not taken it. Removing it under the same lock ensures that
        // nobody runs it later.
        queue_.erase(std::ranges::find(queue_, &pending));
        return false;
    }
    lock.wait(changed_, [&] { return pending.state == Pending::State::done; });
    return pending.ran;
}

void ReportFormThread::RunOne(Pending& pending) {
    bool ran = true;
    try {
        pending.call();
    } catch (...) {
        ran = false;
        FailureHandler handler;
        {
            const MutexLock lock{mutex_};
            // Both the call and the handler run without the lock, since either may take long or
            // come back to this queue.
            handler = failed_;
        }
        try {
            if (handler) handler(std::current_exception());
        } catch (...) {
            // Swallowed: a handler that fails to show a failure must not take the form's thread down with it.
        }
    }
    {
        const MutexLock lock{mutex_};
        pending.ran = ran;
        // Once the lock is released the worker may return and destroy pending, so it is not
        // touched after this block.
        pending.state = Pending::State::done;
    }
    changed_.notify_all();
}

std::size_t ReportFormThread::Drain() {
    std::size_t count = 0;
    for (;;) {
        Pending* next = nullptr;
        {
            const MutexLock lock{mutex_};
            if (queue_.empty() || closed_) return count;
            next = queue_.front();
            queue_.pop_front();
            // Done under the lock that popped it: Send sees a call either queued and in the queue,
            // or running and out of it.
            next->state = Pending::State::running;
        }
        RunOne(*next);
        ++count;
    }
}

void ReportFormThread::RunUntil(const std::function<bool()>& done) {
    for (;;) {
        Drain();
        MutexLock lock{mutex_};
        // Tested with mutex_ held, so done must not call a member that locks it; RunUntilFinished
        // only reads an atomic.
        if (done()) return;
        lock.wait(changed_, [&]() REQUIRES(mutex_) { return !queue_.empty() || done(); });
    }
}

void ReportFormThread::Close() {
    {
        const MutexLock lock{mutex_};
        closed_ = true;
    }
    changed_.notify_all();
}

void ReportFormThread::Notify() {
    {
        // The empty locked block matters. Callers change atomics without this mutex, and a waiter
        // could otherwise test the old value, miss the notification and sleep on.
        const MutexLock lock{mutex_};
    }
    changed_.notify_all();
}

TRaporThread::TRaporThread(ReportFormLink& form) : form_{form} {
    runningReportThreads().Add(*this);
}

TRaporThread::~TRaporThread() {
    Stop();
    runningReportThreads().Remove(*this);
}

void TRaporThread::Resume() {
    if (started_.exchange(true)) return;
    thread_ = std::thread{[this] { Execute(); }};
}

void TRaporThread::Cancel() {
    cancelled_ = true;
    form_.FormThread().Notify();
}

void TRaporThread::Stop() {
    Cancel();
    // A thread cannot join itself, so a Stop from the worker only cancels.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
    if (!started_) ended_ = true;
}

void TRaporThread::RunUntilFinished() {
    if (!started_) return;
    form_.FormThread().RunUntil([this] { return ended_.load(); });
    // ended_ is set before the last statements of Execute, and the join waits for those as well.
    if (thread_.joinable()) thread_.join();
}

bool TRaporThread::SyncCall(std::function<void()> call) {
    return form_.FormThread().Send(
        [&] {
            try {
                call();
            } catch (...) {
                // Kept for Failure, then thrown on so that RunOne calls the failure handler and
                // Send returns false.
                Remember(std::current_exception());
                throw;
            }
        },
        cancelled_);
}

bool TRaporThread::IsCancelled() const {
    return cancelled_ || form_.FormThread().Closed() || runningReportThreads().ClosingAll();
}

std::exception_ptr TRaporThread::Failure() const {
    const MutexLock lock{failureMutex_};
    return failure_;
}

void TRaporThread::Remember(std::exception_ptr failure) {
    const MutexLock lock{failureMutex_};
    if (!failure_) failure_ = std::move(failure);
}

void TRaporThread::Bitir() {
    form_.RaporBitti();
}

void TRaporThread::ShowElapsed() {
    constexpr int finished = -833, elapsed = -786;
    // Counted from the worker's construction, where start_ is set, not from Resume.
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
    const auto& formats = currentFormats();
    form_.ShowStatus(MessageText(finished) + "  -  " + MessageText(elapsed) + " " +
                     formatDateTime(formats.longTimeFormat, DateTime::fromMilliseconds(took.count()), formats));
}

bool TRaporThread::OnFormThread(void (TRaporThread::*step)()) {
    return SyncCall([this, step] { (this->*step)(); });
}

void TRaporThread::Execute() noexcept {
    const auto scope = context_.enter();
    // If the preparation raised or was refused, the worker step is skipped but the steps below are
    // still tried.
    if (OnFormThread(&TRaporThread::Hazirlik) && !IsCancelled()) {
        try {
            Calistir();
        } catch (...) {
            const auto failure = std::current_exception();
            Remember(failure);
            // Raised again on the form's thread, because the failure handler runs there.
            SyncCall([failure] { std::rethrow_exception(failure); });
        }
    }
    // These steps pass through Send as well, which refuses them once the worker is cancelled.
    OnFormThread(&TRaporThread::Bitir);
    OnFormThread(&TRaporThread::Temizle);
    OnFormThread(&TRaporThread::ShowElapsed);
    // Set before both notifications, so that a woken waiter finds it true.
    ended_ = true;
    form_.FormThread().Notify();
    runningReportThreads().Ended();
}

void ReportThreadList::Add(TRaporThread& thread) {
    const MutexLock lock{mutex_};
    threads_.push_back(&thread);
}

void ReportThreadList::Remove(TRaporThread& thread) {
    {
        const MutexLock lock{mutex_};
        std::erase(threads_, &thread);
    }
    ended_.notify_all();
}

TRaporThread* ReportThreadList::Find(const ReportFormLink& form) const {
    const MutexLock lock{mutex_};
    const auto found =
        std::ranges::find_if(threads_, [&](const TRaporThread* thread) { return &thread->Form() == &form; });
    return found == threads_.end() ? nullptr : *found;
}

std::size_t ReportThreadList::Count() const {
    const MutexLock lock{mutex_};
    return threads_.size();
}

void ReportThreadList::StopAll() {
    MutexLock lock{mutex_};
    closingAll_ = true;
    // Cancel locks the form's queue while the list is locked. Taking the two locks in the opposite
    // order elsewhere could deadlock.
    for (auto* thread : threads_) thread->Cancel();
    // Cancelling withdrew the queued calls, so workers can end even if a form's thread is the one
    // blocked here.
    lock.wait(ended_, [&]() REQUIRES(mutex_) { return std::ranges::none_of(threads_, &TRaporThread::Running); });
    closingAll_ = false;
}

void ReportThreadList::Ended() {
    {
        const MutexLock lock{mutex_};
    }
    ended_.notify_all();
}

ReportThreadList& runningReportThreads() {
    static ReportThreadList list;
    return list;
}

} // namespace talvoren
