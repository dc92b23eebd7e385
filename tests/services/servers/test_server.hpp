/*
 * Runs a Python server as a child process for as long as one object lives, and gives tests its
 * port and the files it records. The constructor waits for the first line of the server's output,
 * which must be its port number, so requests can follow at once. The server gets the folder as its
 * first argument, and lines() and text() read from there.
 */
#pragma once

#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace talvoren::test {

/// A server of tests/services/servers on 127.0.0.1, recording into a folder of its own, stopped with this object.
class TestServer {
public:
    TestServer(const std::string& script, std::vector<std::string> options) {
        std::vector<std::string> words{"python3", "servers/" + script, folder_.path().string()};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of words, so words must not change from here until
        // the process has been spawned.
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
        // The parent's copy of the write end is closed by now. Otherwise the read below would wait
        // forever for a server that exits without printing a line.
        if (failed != 0) throw std::runtime_error{"python3 does not start"};

        std::string line;
        char c = 0;
        while (::read(output[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(output[0]);
        port_ = line.empty() ? 0 : std::stoi(line);
        if (!port_) throw std::runtime_error{script + " did not start"};
    }
    ~TestServer() {
        ::kill(process_, SIGTERM);
        ::waitpid(process_, nullptr, 0);
    }
    // A copy would signal and wait for the same process a second time.
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return port_; }
    std::string address(std::string_view path = {}) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string{path};
    }
    const std::filesystem::path& folder() const { return folder_.path(); }

    /// The lines of a file that it wrote; none when it has not written it.
    std::vector<std::string> lines(const std::string& file) const {
        std::vector<std::string> found;
        std::ifstream input{folder() / file};
        for (std::string line; std::getline(input, line);) found.push_back(line);
        return found;
    }
    std::string text(const std::string& file) const {
        std::ifstream input{folder() / file, std::ios::binary};
        return {std::istreambuf_iterator<char>{input}, {}};
    }

private:
    // The destructor waits for the process before the members go, so the folder outlives the
    // server that writes into it.
    TemporaryFolder folder_;
    pid_t process_ = 0;
    int port_ = 0;
};

} // namespace talvoren::test
