/*
 * Gets a password from the environment or, failing that, from the terminal with the echo off. Both
 * public functions look at the variable first, so an unattended run needs no terminal, and a new
 * password from there is not asked for twice.
 */
#include "cli/password_prompt.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/scope.hpp"

#include <fmt/core.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace talvoren {
namespace {

constexpr const char* passwordVariable = "TALVOREN_PASSWORD";

std::string readUnseen(const std::string& prompt) {
    termios usual{};
    if (tcgetattr(STDIN_FILENO, &usual) != 0)
        throw Exception{"There is no terminal to ask for the password: put it in TALVOREN_PASSWORD."};

    // Ctrl-C is read as the end of the line, so that the echo is always switched on again.
    const char interrupt = static_cast<char>(usual.c_cc[VINTR]);
    termios silent = usual;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO | ISIG);
    // The terminal hands over input a line at a time, so the interrupt key has to end a line as
    // well for getchar to see it at once.
    silent.c_cc[VEOL] = usual.c_cc[VINTR];
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    // Runs on the return and on either exception below; the line break stands in for the typed
    // one, which was not echoed.
    const ScopeExit restore{[&] {
        tcsetattr(STDIN_FILENO, TCSANOW, &usual);
        std::fputc('\n', stderr);
    }};

    fmt::print(stderr, "{}: ", prompt);
    std::string line;
    for (int typed = std::getchar(); typed != '\n'; typed = std::getchar()) {
        if (typed == EOF || typed == interrupt) throw Exception{"No password was given."};
        line += static_cast<char>(typed);
    }
    return line;
}

} // namespace

std::string askPassword() {
    if (const char* given = std::getenv(passwordVariable)) return given;
    return readUnseen("Password");
}

std::string askNewPassword(const std::string& user) {
    if (const char* given = std::getenv(passwordVariable)) return given;

    auto password = readUnseen(fmt::format("Password for {}", user));
    if (readUnseen("Once more") != password) throw Exception{"The two passwords differ."};
    return password;
}

} // namespace talvoren
