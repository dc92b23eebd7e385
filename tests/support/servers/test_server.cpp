/*
 * Starts a Python script as a child process and learns its port from the first line that it
 * prints. After that the pipe is closed, and results are read from files in the temporary folder,
 * whose path is the script's first argument.
 */
#include "support/servers/test_server.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace talvoren::test {

TestServer::TestServer(const std::string& script, std::vector<std::string> options) {
    std::vector<std::string> words{"python3", std::string{TALVOREN_TEST_SERVERS} + "/" + script,
                                   folder_.path().string()};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `words`, which must stay unchanged until the spawn.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int output[2];
    if (::pipe(output) != 0) throw std::runtime_error{"no pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const int failed = posix_spawnp(&process_, "python3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    // posix_spawnp returns its error number; on failure there is no child to wait for.
    if (failed != 0) {
        ::close(output[0]);
        throw std::runtime_error{"python3 does not start"};
    }

    // The server's first line is its port; nothing means it did not start.
    std::string line;
    char c = 0;
    while (::read(output[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(output[0]);
    port_ = line.empty() ? 0 : std::stoi(line);
    // The destructor does not run when a constructor throws, so the child is reaped here.
    if (!port_) {
        ::waitpid(process_, nullptr, 0);
        throw std::runtime_error{script + " did not start"};
    }
}

// The wait matters: folder_ is removed after this body, when the server can no longer write into
// it.
TestServer::~TestServer() {
    ::kill(process_, SIGTERM);
    ::waitpid(process_, nullptr, 0);
}

std::vector<std::string> TestServer::lines(const std::string& file) const {
    std::vector<std::string> found;
    std::ifstream input{folder() / file};
    for (std::string line; std::getline(input, line);) found.push_back(line);
    return found;
}

std::string TestServer::text(const std::string& file) const {
    std::ifstream input{folder() / file, std::ios::binary};
    return {std::istreambuf_iterator<char>{input}, {}};
}

} // namespace talvoren::test
