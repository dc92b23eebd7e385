#include "core/reporting/report_thread.hpp"

#include <gmock/gmock.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <optional>
#include <stdexcept>

namespace talvoren {
namespace {

using testing::ElementsAre;

/// A form without a window: what its workers did, seen from its own thread.
struct TestForm : ReportFormLink {
    TestForm() {
        calls.SetFailureHandler([this](std::exception_ptr failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                failures.emplace_back(error.what());
            }
        });
    }

    ReportFormThread& FormThread() override { return calls; }
    void RaporBitti() override { note("RaporBitti"); }
    void ShowStatus(std::string text) override { status = std::move(text); }

    void note(std::string step) {
        if (std::this_thread::get_id() != owner) offThread = true;
        steps.push_back(std::move(step));
    }

    std::thread::id owner = std::this_thread::get_id();
    bool offThread = false;
    std::vector<int> rows;
    std::vector<std::string> steps;
    std::vector<std::string> failures;
    std::string status;
    ReportFormThread calls;
};

/// Writes `count` rows, one call each; `onRow` runs in the call, on the form's thread.
struct RowWorker : TRaporThread {
    RowWorker(TestForm& form, int count, std::function<void(int)> onRow = {})
        : TRaporThread{form}, sheet_{form}, count_{count}, onRow_{std::move(onRow)} {}
    ~RowWorker() override { Stop(); }

    void Hazirlik() override { sheet_.note("Hazirlik"); }
    void Calistir() override {
        for (int row = 0; row < count_ && !IsCancelled(); ++row)
            if (!SyncCall([this, row] { write(row); })) return;
        if (failOnWorker) throw std::runtime_error{"Invalid column name 'X'"};
    }
    void Bitir() override {
        sheet_.note("Bitir");
        TRaporThread::Bitir();
    }
    void Temizle() override { sheet_.note("Temizle"); }

    void write(int row) {
        if (std::this_thread::get_id() != sheet_.owner) sheet_.offThread = true;
        sheet_.rows.push_back(row);
        if (onRow_) onRow_(row);
    }

    bool failOnWorker = false;

private:
    TestForm& sheet_;
    int count_;
    std::function<void(int)> onRow_;
};

TEST(ReportThreads, TenThousandRowsReachTheFormInOrderOnItsOwnThread) {
    TestForm form;
    std::size_t registered = runningReportThreads().Count();
    {
        RowWorker worker{form, 10'000};
        EXPECT_EQ(runningReportThreads().Find(form), &worker);
        worker.Resume();
        worker.RunUntilFinished();
        EXPECT_TRUE(worker.Ended());
        EXPECT_EQ(worker.Failure(), nullptr);
    }
    EXPECT_EQ(runningReportThreads().Count(), registered);
    EXPECT_EQ(runningReportThreads().Find(form), nullptr);
    ASSERT_EQ(form.rows.size(), 10'000U);
    for (int row = 0; row < 10'000; ++row) ASSERT_EQ(form.rows[row], row);
    EXPECT_FALSE(form.offThread);
    EXPECT_THAT(form.steps, ElementsAre("Hazirlik", "Bitir", "RaporBitti", "Temizle"));
    // Last of all the status line says that the report is done and how long it took (the messages' numbers, as
    // no session gives their texts).
    EXPECT_THAT(form.status, testing::MatchesRegex("-833  -  -786 [0-9]{2}:[0-9]{2}:[0-9]{2}"));
}

TEST(ReportThreads, AWindowDrainsWhenTheQueueWakesIt) {
    // The window's event loop is a thread of its own; the wake only queues a drain there.
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<bool> events; // true: stop the loop
    auto post = [&](bool stop) {
        {
            const std::lock_guard lock{mutex};
            events.push_back(stop);
        }
        posted.notify_one();
    };
    std::optional<TestForm> form;
    std::promise<void> made;
    std::jthread loop{[&] {
        form.emplace();
        form->calls.SetWake([&] { post(false); });
        made.set_value();
        for (;;) {
            std::unique_lock lock{mutex};
            posted.wait(lock, [&] { return !events.empty(); });
            const bool stop = events.front();
            events.pop_front();
            lock.unlock();
            if (stop) return;
            form->calls.Drain();
        }
    }};
    made.get_future().wait();
    {
        RowWorker worker{*form, 500};
        worker.Resume();
        while (!worker.Ended()) std::this_thread::yield();
    }
    post(true);
    loop.join();
    EXPECT_EQ(form->rows.size(), 500U);
    EXPECT_FALSE(form->offThread);
    EXPECT_THAT(form->steps, ElementsAre("Hazirlik", "Bitir", "RaporBitti", "Temizle"));
}

TEST(ReportThreads, ClosingTheFormMidRunStopsTheWorkerWithNothingLeftRunning) {
    {
        // Closed by a call of its own: the worker's next call is refused, and the steps that need the form are skipped.
        TestForm form;
        RowWorker worker{form, 10'000, [&](int row) {
                             if (row == 100) form.calls.Close();
                         }};
        worker.Resume();
        worker.RunUntilFinished();
        EXPECT_TRUE(worker.Ended());
        EXPECT_EQ(form.rows.size(), 101U);
        EXPECT_THAT(form.steps, ElementsAre("Hazirlik"));
        EXPECT_TRUE(worker.IsCancelled());
    }
    {
        // Closed by its owner while the worker waits on a call that nobody runs.
        TestForm form;
        RowWorker worker{form, 10'000};
        worker.Resume();
        while (form.rows.size() < 50) form.calls.Drain();
        form.calls.Close();
        worker.Stop();
        EXPECT_TRUE(worker.Ended());
        EXPECT_EQ(form.calls.Drain(), 0U);
        EXPECT_LT(form.rows.size(), 10'000U);
    }
}

TEST(ReportThreads, AFailureAbortsTheRunAndTheFinishingAndCleanUpStillRun) {
    const struct {
        bool inCall;
        std::size_t rows;
        std::string failure;
    } cases[] = {
        {true, 6, "Range check error"},
        {false, 20, "Invalid column name 'X'"},
    };
    for (const auto& run : cases) {
        TestForm form;
        RowWorker worker{form, 20, [&](int row) {
                             if (run.inCall && row == 5) throw std::range_error{"Range check error"};
                         }};
        worker.failOnWorker = !run.inCall;
        worker.Resume();
        worker.RunUntilFinished();
        EXPECT_EQ(form.rows.size(), run.rows);
        EXPECT_THAT(form.failures, ElementsAre(run.failure));
        EXPECT_THAT(form.steps, ElementsAre("Hazirlik", "Bitir", "RaporBitti", "Temizle"));
        ASSERT_NE(worker.Failure(), nullptr);
        EXPECT_THROW(std::rethrow_exception(worker.Failure()), std::exception);
    }
}

TEST(ReportThreads, ClosingAllReportFormsStopsEveryWorker) {
    TestForm first;
    TestForm second;
    RowWorker one{first, 10'000};
    RowWorker other{second, 10'000};
    RowWorker neverStarted{second, 1};
    one.Resume();
    other.Resume();
    while (first.rows.empty()) first.calls.Drain();
    // Both now wait on calls that nobody runs.
    runningReportThreads().StopAll();
    EXPECT_TRUE(one.Ended());
    EXPECT_TRUE(other.Ended());
    EXPECT_FALSE(runningReportThreads().ClosingAll());
    EXPECT_EQ(first.calls.Drain(), 0U);
    EXPECT_EQ(second.calls.Drain(), 0U);
    EXPECT_TRUE(second.steps.empty());
}

} // namespace
} // namespace talvoren
