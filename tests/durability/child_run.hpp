#pragma once

#include "core/data/connection/session_connections.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/files.hpp"
#include "root/session/sirket.hpp"
#include "server/library.hpp"
#include "support/company/test_company.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

namespace talvoren::test {

inline Ref<Object> made(Object& maker, std::string_view member, std::initializer_list<Variant> arguments = {}) {
    return maker.callMethod(member, arguments).object();
}

/// What a child process does in its own session of the company.
using ChildWork = std::function<void(Object& kernel, const Ref<Object>& company)>;
/// Sees each statement of the child's session before it runs, by its number from 1; it may throw, kill or wait.
using StatementWatch = std::function<void(int statement)>;

/// A client of its own: a process that logs in to the home's company and does its work, as a second program on the
/// same server would. The parent hears how it ended, how many statements it ran and why it failed.
class ChildRun {
public:
    enum class Ending { done, refused, killed };

    ChildRun(const TestCompany& company, const ChildWork& work, const StatementWatch& watch = {})
        : home_{company.home()} {
        id_ = ::fork();
        if (id_ == 0) std::_Exit(run(work, watch));
        if (id_ < 0) throw std::system_error{errno, std::generic_category(), "fork"};
    }
    ~ChildRun() { kill(); }
    ChildRun(const ChildRun&) = delete;
    ChildRun& operator=(const ChildRun&) = delete;

    Ending wait() {
        if (id_ > 0) {
            int status = 0;
            ::waitpid(id_, &status, 0);
            ending_ = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? Ending::killed
                      : WIFEXITED(status) && WEXITSTATUS(status) == 0    ? Ending::done
                                                                         : Ending::refused;
            if (ending_ != Ending::killed) {
                const auto counted = file(id_, "statements");
                statements_ = std::filesystem::exists(counted) ? std::stoi(readFile(counted)) : 0;
            }
            if (ending_ == Ending::refused) failure_ = written(file(id_, "failure"));
            id_ = 0;
        }
        return ending_;
    }
    /// As kill -9 does, unless it has ended.
    void kill() {
        if (id_ > 0) ::kill(id_, SIGKILL);
        wait();
    }
    /// Of a child that was not killed.
    int statements() const { return statements_; }
    std::string failure() const { return failure_; }

private:
    static std::string written(const std::filesystem::path& path) {
        return std::filesystem::exists(path) ? readFile(path) : std::string{"the child ended before it said why"};
    }
    std::filesystem::path file(pid_t child, std::string_view what) const {
        return home_ / fmt::format("child{}.{}", child, what);
    }

    /// In the child, which must run no assertion: 0 when the work is done.
    int run(const ChildWork& work, const StatementWatch& watch) {
        int seen = 0;
        int exitCode = 1;
        std::string failure;
        try {
            const auto kernel = serverLibrary().create("TalvorenX.Kernel");
            const auto company = made(*kernel, "yeniSirket",
                                      {0, TestCompany::name, "sa", "", TestCompany::user, TestCompany::password, 0});
            dynamic_cast<TSirket&>(*company).environment().connections().setTrace([&](std::string_view) {
                ++seen;
                if (watch) watch(seen);
            });
            work(*kernel, company);
            exitCode = 0;
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "a failure of no known kind";
        }
        std::ofstream{file(::getpid(), "statements")} << seen;
        std::ofstream{file(::getpid(), "failure")} << failure;
        return exitCode;
    }

    std::filesystem::path home_;
    pid_t id_ = 0;
    Ending ending_ = Ending::killed;
    int statements_ = 0;
    std::string failure_;
};

/// Kills the child, as kill -9 would, before its nth statement; or, given a time, that long after the statement began,
/// within it or further on, unless the child ends first.
inline StatementWatch killedAt(int statement, std::chrono::microseconds after = {}) {
    return [=](int seen) {
        if (seen != statement) return;
        if (after.count() == 0) ::raise(SIGKILL);
        std::thread{[after] {
            std::this_thread::sleep_for(after);
            ::raise(SIGKILL);
        }}.detach();
    };
}

/// The text of a statement that failedAt fails.
constexpr const char* diskFailure = "disk I/O error";

/// Fails the nth statement of the child as a full disk would.
inline StatementWatch failedAt(int statement) {
    return [=](int seen) {
        if (seen == statement) throw db::Error{db::Diagnostic{.text = diskFailure}};
    };
}

/// Holds a child before one of its statements until the parent lets it go on.
class Pause {
public:
    Pause() {
        if (::pipe(reached_.data()) != 0 || ::pipe(released_.data()) != 0)
            throw std::system_error{errno, std::generic_category(), "pipe"};
    }
    ~Pause() {
        for (const int end : {reached_[0], reached_[1], released_[0], released_[1]}) ::close(end);
    }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

    /// In the child: tells the parent, and waits for it.
    void hold() {
        char signal = 1;
        if (::write(reached_[1], &signal, 1) != 1 || ::read(released_[0], &signal, 1) != 1) std::_Exit(2);
    }
    StatementWatch at(int statement) {
        return [this, statement](int seen) {
            if (seen == statement) hold();
        };
    }
    /// Whether the child came to its statement in time.
    bool reached(std::chrono::milliseconds timeout = std::chrono::minutes{5}) {
        pollfd ready{reached_[0], POLLIN, 0};
        char signal = 0;
        return ::poll(&ready, 1, static_cast<int>(timeout.count())) == 1 && ::read(reached_[0], &signal, 1) == 1;
    }
    void release() {
        const char signal = 1;
        if (::write(released_[1], &signal, 1) != 1) throw std::system_error{errno, std::generic_category(), "write"};
    }

private:
    std::array<int, 2> reached_{};
    std::array<int, 2> released_{};
};

/// The moments of a run are drawn from a seed that the failure shows; TALVOREN_SEED draws the same again.
inline unsigned momentsSeed() {
    const auto* given = std::getenv("TALVOREN_SEED");
    return given ? static_cast<unsigned>(std::stoul(given)) : std::random_device{}();
}

/// Where a kill falls: before one of the statements, or a quarter of the time exactly at its start, else up to 5 ms
/// into it.
struct KillMoment {
    int statement;
    std::chrono::microseconds after;

    static KillMoment drawn(std::mt19937& random, int statements) {
        const int doomed = std::uniform_int_distribution{1, statements}(random);
        const auto after = std::chrono::microseconds{
            std::uniform_int_distribution{0, 3}(random) == 0 ? 0 : std::uniform_int_distribution{1, 5000}(random)};
        return {doomed, after};
    }
    std::string told(int statements) const {
        return fmt::format("killed {} us into statement {} of {}", after.count(), statement, statements);
    }
    StatementWatch watch() const { return killedAt(statement, after); }
};

/// Calls `kill` with moments drawn at random, each told on a failure, until the test fails or `moments` are done.
template <typename Kill>
void atRandomKillMoments(int moments, int statements, Kill&& kill) {
    const auto seed = momentsSeed();
    SCOPED_TRACE(fmt::format("TALVOREN_SEED={}", seed));
    std::mt19937 random{seed};
    for (int moment = 0; moment < moments && !testing::Test::HasFailure(); ++moment) {
        const auto chosen = KillMoment::drawn(random, statements);
        SCOPED_TRACE(chosen.told(statements));
        kill(chosen);
    }
}

} // namespace talvoren::test
