#include "support/books/books.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <list>
#include <random>
#include <set>
#include <thread>

extern char** environ;

namespace talvoren::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::IsEmpty;

/// `talvoren run scripts/save_invoices.vbs` in a process of its own, which writes the number of each invoice that it
/// has saved, and any error, to a pipe.
class InvoiceWriter {
public:
    /// Saves so many invoices; 0 goes on until it is killed.
    explicit InvoiceWriter(int count) {
        std::array<int, 2> pipe{};
        if (::pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::system_error{errno, std::generic_category(), "pipe"};
        output_ = pipe[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
        std::array<std::string, 6> arguments{
            TALVOREN_COMMAND,     "run", "scripts/save_invoices.vbs", std::to_string(count), TestCompany::user,
            TestCompany::password};
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int failure = posix_spawn(&id_, TALVOREN_COMMAND, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        if (failure != 0) throw std::system_error{failure, std::generic_category(), "posix_spawn"};
    }
    ~InvoiceWriter() {
        kill();
        ::close(output_);
    }
    InvoiceWriter(const InvoiceWriter&) = delete;
    InvoiceWriter& operator=(const InvoiceWriter&) = delete;

    /// The next line that it writes, or what it wrote of one when it ends or the time is up; none if that is nothing.
    std::optional<std::string> line(std::chrono::milliseconds timeout = 300s) {
        const auto deadline = Clock::now() + timeout;
        auto end = buffer_.find('\n');
        for (; end == std::string::npos; end = buffer_.find('\n'))
            if (!readMore(deadline)) return buffer_.empty() ? std::nullopt : std::optional{std::exchange(buffer_, {})};
        auto line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
    }

    void kill() {
        if (id_ > 0) ::kill(id_, SIGKILL);
        exitStatus();
    }

    /// Waits for the end: the process's exit code, or -1 if a signal ended it.
    int exitStatus() {
        if (id_ > 0) {
            int status = 0;
            ::waitpid(std::exchange(id_, 0), &status, 0);
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return status_;
    }

private:
    /// False at the end of the output, or when the time is up.
    bool readMore(Clock::time_point deadline) {
        std::array<char, 4096> chunk{};
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd ready{output_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) == 0) return false;
            const auto size = ::read(output_, chunk.data(), chunk.size());
            if (size < 0 && errno == EINTR) continue;
            if (size <= 0) return false;
            buffer_.append(chunk.data(), static_cast<std::size_t>(size));
            return true;
        }
    }

    pid_t id_ = 0;
    int status_ = -1;
    int output_ = -1;
    std::string buffer_;
};

std::string numbered(int serial) {
    return fmt::format("{:015}", serial);
}

class InvoiceWriters : public testing::Test {
protected:
    InvoiceWriters() { demo.addSample(); }
    void TearDown() override { EXPECT_THAT(faultsInBooks(demo), IsEmpty()); }

    /// Takes a line that a writer wrote: a number, or what went wrong.
    void acknowledge(const std::string& line) {
        if (line.size() == 15 && line.find_first_not_of("0123456789") == std::string::npos)
            EXPECT_TRUE(acknowledged.insert(line).second) << line << " twice";
        else
            ADD_FAILURE() << line;
    }

    /// The invoices of save_invoices.vbs are all 1 × 100 + 2 × 25 = 150 and 20 % VAT, which makes 180 on M001. The
    /// stored ones are whole and numbered 1 to `count`.
    void expectWholeInvoices(int count) {
        EXPECT_EQ(demo.row("SELECT COUNT(*), COUNT(DISTINCT FATIRS_NO), ISNULL(MAX(FATIRS_NO), '-') FROM TBLFATUIRS"),
                  fmt::format("{0}|{0}|{1}", count, count > 0 ? numbered(count) : "-"));
        EXPECT_THAT(demo.rows(R"(
            SELECT F.FATIRS_NO FROM TBLFATUIRS F
            LEFT JOIN (SELECT FISNO, COUNT(*) AS N FROM TBLSTHAR GROUP BY FISNO) L ON L.FISNO = F.FATIRS_NO
            LEFT JOIN (SELECT BELGE_NO, COUNT(*) AS N, SUM(BORC) AS BORC, MAX(ENT_REF_KEY) AS ANAHTAR
                       FROM TBLCAHAR GROUP BY BELGE_NO) C ON C.BELGE_NO = F.FATIRS_NO
            LEFT JOIN (SELECT ENTEGREFKEY, SUM(IIF(BA = '1', TUTAR, -TUTAR)) AS TUTAR FROM TBLMUHFIS
                       WHERE HES_KOD = '120-01-001' GROUP BY ENTEGREFKEY) M ON M.ENTEGREFKEY = C.ANAHTAR
            WHERE F.FTIRSIP <> '1' OR F.CARI_KODU <> 'M001' OR F.GENELTOPLAM <> 180 OR ISNULL(L.N, 0) <> 2
               OR ISNULL(C.N, 0) <> 1 OR C.BORC <> 180 OR ISNULL(M.TUTAR, 0) <> 180)"),
                    IsEmpty());
        // Nothing of an invoice that is not there: the rows add up to the headers.
        EXPECT_EQ(demo.row(R"(
            SELECT (SELECT COUNT(*) FROM TBLSTHAR), (SELECT COUNT(*) FROM TBLCAHAR),
                   (SELECT CM_BORCT FROM TBLCASABIT WHERE CARI_KOD = 'M001'),
                   (SELECT ISNULL(SUM(TOP_CIKIS_MIK), 0) FROM TBLSTOKPH WHERE STOK_KODU = 'K001' AND DEPO_KODU = 0),
                   (SELECT ISNULL(SUM(TOP_CIKIS_MIK), 0) FROM TBLSTOKPH WHERE STOK_KODU = 'K002' AND DEPO_KODU = 0),
                   (SELECT COUNT(*) FROM TBLMUHMAS),
                   (SELECT ISNULL(SUM(IIF(BA = '1', TUTAR, -TUTAR)), 0) FROM TBLMUHFIS WHERE HES_KOD = '120-01-001'),
                   (SELECT ISNULL(SUM(IIF(BA = '1', TUTAR, -TUTAR)), 0) FROM TBLMUHFIS WHERE HES_KOD = '391-01-001'),
                   (SELECT ISNULL(SUM(IIF(BA = '1', TUTAR, -TUTAR)), 0) FROM TBLMUHFIS WHERE HES_KOD = '600-01-001'))"),
                  fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", 2 * count, count, 180 * count, count, 2 * count, count,
                              180 * count, -30 * count, -150 * count));
        // A writer killed after its commit may leave its reservation behind, but only of the number that it used.
        EXPECT_THAT(demo.rows("SELECT NUMARA FROM TBLDOCNUMBER WHERE NUMARA NOT IN (SELECT FATIRS_NO FROM TBLFATUIRS)"),
                    IsEmpty());
        for (const auto& number : acknowledged) EXPECT_LE(number, numbered(count)) << "acknowledged but not stored";
    }

    void eightProcessesSave(int each) {
        constexpr int processes = 8;
        std::list<InvoiceWriter> writers;
        for (int process = 0; process < processes; ++process) writers.emplace_back(each);
        for (auto& writer : writers) {
            while (const auto line = writer.line()) acknowledge(*line);
            EXPECT_EQ(writer.exitStatus(), 0);
        }
        std::set<std::string> all;
        for (int serial = 1; serial <= processes * each; ++serial) all.insert(numbered(serial));
        EXPECT_EQ(acknowledged, all);
        expectWholeInvoices(processes * each);
        EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLDOCNUMBER"), "0");
    }

    /// Kills a writer that has acknowledged 0, 1 or 2 invoices, at a moment of its next one.
    void killAtRandomMoments(int moments) {
        // The moments are drawn again from the same seed, though the timing of the processes differs.
        const auto* given = std::getenv("TALVOREN_SEED");
        const auto seed = given ? static_cast<unsigned>(std::stoul(given)) : std::random_device{}();
        SCOPED_TRACE(fmt::format("TALVOREN_SEED={}", seed));
        std::mt19937 random{seed};
        // How long the first invoice takes, with the login, and each one after it: the moments are drawn from those.
        std::array<Clock::duration, 2> lasting{1s, 100ms};
        for (int moment = 0; moment < moments && !HasFailure(); ++moment) {
            const int before = std::uniform_int_distribution{0, 2}(random);
            InvoiceWriter writer{0};
            auto last = Clock::now();
            for (int seen = 0; seen < before; ++seen) {
                const auto line = writer.line();
                ASSERT_TRUE(line) << "moment " << moment;
                acknowledge(*line);
                lasting.at(std::min(seen, 1)) = Clock::now() - last;
                last = Clock::now();
            }
            const auto span = lasting.at(std::min(before, 1)).count();
            std::this_thread::sleep_for(Clock::duration{std::uniform_int_distribution<Clock::rep>{0, span}(random)});
            writer.kill();
            while (const auto line = writer.line()) acknowledge(*line);
            const int stored = std::stoi(demo.row("SELECT COUNT(*) FROM TBLFATUIRS"));
            SCOPED_TRACE(fmt::format("moment {}, {} stored", moment, stored));
            expectWholeInvoices(stored);
        }

        InvoiceWriter after{1};
        while (const auto line = after.line()) acknowledge(*line);
        EXPECT_EQ(after.exitStatus(), 0);
    }

    TestCompany demo;
    std::set<std::string> acknowledged;
};
using InvoiceWritersSoak = InvoiceWriters;

TEST_F(InvoiceWriters, EightProcessesNumberOneSeriesWithoutGapOrLockError) {
    eightProcessesSave(3);
}

TEST_F(InvoiceWritersSoak, EightProcessesNumberOneSeriesWithoutGapOrLockError) {
    eightProcessesSave(250);
}

TEST_F(InvoiceWriters, KilledWriterHasLostNoAcknowledgedInvoiceAndLeftNoHalfOne) {
    killAtRandomMoments(4);
}

TEST_F(InvoiceWritersSoak, KilledWriterHasLostNoAcknowledgedInvoiceAndLeftNoHalfOne) {
    killAtRandomMoments(200);
}

} // namespace
} // namespace talvoren::test
