/*
 * Forks the test process and runs the given action in the child, whose exit status tells the
 * parent whether it threw. The action can stop itself at a chosen point, from which the parent
 * resumes or kills it.
 */
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <utility>

namespace talvoren::tsql {

/// Runs an action in a process of its own.
class ChildProcess {
public:
    explicit ChildProcess(const auto& action) : id_{::fork()} {
        if (id_ != 0) return;
        try {
            action();
        } catch (const std::exception& error) {
            std::fputs(error.what(), stderr);
            ::_exit(1);
        }
        ::_exit(0);
    }
    ~ChildProcess() { kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// For the action: stops until it is killed.
    static void freeze() { std::raise(SIGSTOP); }
    bool waitUntilFrozen() const { return WIFSTOPPED(wait(id_, WUNTRACED)); }
    void resume() const { ::kill(id_, SIGCONT); }
    // Taking the id out leaves 0 behind, so the destructor neither signals nor awaits a child
    // already waited for.
    bool succeeds() { return wait(std::exchange(id_, 0), 0) == 0; }
    void kill() {
        if (id_ > 0 && ::kill(id_, SIGKILL) == 0) succeeds();
    }

private:
    static int wait(pid_t id, int options) {
        int status = -1;
        ::waitpid(id, &status, options);
        return status;
    }

    pid_t id_;
};

} // namespace talvoren::tsql
