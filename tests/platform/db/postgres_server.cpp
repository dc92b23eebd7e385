/*
 * Runs a private PostgreSQL for the life of a test object. The constructor writes the password
 * file, waits for initdb to finish, then leaves postgres running as a child process and polls
 * until it takes connections. Both programs append their output to one log in the temporary
 * folder, which serves as the sign of readiness and as the text of a failure.
 */
#include "platform/db/postgres_server.hpp"

#include "platform/base/files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <utility>

namespace talvoren::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* superuser = "tester";
// The child opens this name after changing to the folder, and the parent reads it by the folder's
// path.
constexpr const char* logFile = "log";
/// PostgreSQL refuses to run as root.
constexpr uid_t nobody = 65534;

// Does nothing unless the tests run as root. Then the child gives up root and could not otherwise
// read the password file or create its data.
void handToServer(const std::filesystem::path& path) {
    if (geteuid() == 0 && chown(path.c_str(), nobody, nobody) != 0) throw Exception{"chown " + path.string()};
}

[[noreturn]] void runAsChild(const char* folder, char* const* arguments) {
    // The group is changed first, because a process that has given up root may no longer change
    // it.
    const bool unprivileged = geteuid() != 0 || (setgid(nobody) == 0 && setuid(nobody) == 0);
    // A change of user would clear the signal, so it is asked for afterwards.
    if (unprivileged && prctl(PR_SET_PDEATHSIG, SIGQUIT) == 0 && chdir(folder) == 0) {
        const int log = open(logFile, O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execv(arguments[0], arguments);
        perror(arguments[0]);
    }
    // Leaves without running the exit handlers and buffers that the child copied from the test
    // process.
    _exit(EXIT_FAILURE);
}

} // namespace

PostgresServer::PostgresServer() {
    replacePrivateFile(folder_.path() / "password", password);
    handToServer(folder_.path() / "password");
    handToServer(folder_.path());

    int status = 0;
    // The relative paths work because the child has changed to the folder.
    waitpid(start("initdb", {"--pgdata=data", "--username", superuser, "--pwfile=password", "--auth=scram-sha-256",
                             "--encoding=UTF8", "--no-locale", "--no-sync"}),
            &status, 0);
    if (status != 0) fail("could not be set up");

    // The empty -h turns off TCP, -k puts the socket in the folder, and -F skips flushing to disk,
    // which data this short-lived can do without.
    server_ = start("postgres", {"-D", "data", "-k", folder_.path(), "-h", "", "-F", "--shared_buffers=4MB",
                                 "--dynamic_shared_memory_type=mmap"});
    waitUntilReady();
}

// The folder's path stands as the server's name: a host that begins with a slash is taken as the
// directory of the socket.
odbc::Options PostgresServer::options() const {
    return {.attributes = {{"DRIVER", "PostgreSQL Unicode"},
                           {"SERVER", folder_.path()},
                           {"DATABASE", "postgres"},
                           {"CommLog", "0"}},
            .user = superuser,
            .password = password};
}

void PostgresServer::stop() {
    // Makes a second call harmless, such as the destructor's after a test has stopped the server.
    if (server_ == 0) return;
    kill(server_, SIGQUIT);
    waitpid(std::exchange(server_, 0), nullptr, 0);
}

pid_t PostgresServer::start(const std::string& program, std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), fmt::format("{}/{}", TALVOREN_POSTGRES_FOLDER, program));
    std::vector<char*> pointers;
    // The pointers lead into the strings of arguments, which must not change from here on.
    for (auto& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) throw Exception{"fork failed"};
    if (child == 0) runAsChild(folder_.path().c_str(), pointers.data());
    return child;
}

void PostgresServer::waitUntilReady() {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!contains(readFile(folder_.path() / logFile), "ready to accept connections")) {
        // Zero means that the child still runs; any other result means that it has ended.
        if (waitpid(server_, nullptr, WNOHANG) != 0) fail("did not start");
        if (std::chrono::steady_clock::now() > deadline) {
            // The constructor is about to throw, so the destructor will not run and the server
            // must be stopped here.
            stop();
            fail("did not start in time");
        }
        std::this_thread::sleep_for(10ms);
    }
}

void PostgresServer::fail(std::string_view what) const {
    throw Exception{fmt::format("PostgreSQL {}:\n{}", what, readFile(folder_.path() / logFile))};
}

} // namespace talvoren::test
