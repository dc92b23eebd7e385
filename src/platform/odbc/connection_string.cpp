#include "platform/odbc/connection_string.hpp"

#include "platform/odbc/handle.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren::odbc {
namespace {

/// Only where needed, since not every driver takes braces round every value.
std::string escaped(std::string_view value) {
    if (value.find_first_of(";{}=") == std::string_view::npos && trim(value) == value) return std::string{value};
    return fmt::format("{{{}}}", replaceAll(value, "}", "}}"));
}

bool isKey(std::string_view key) {
    return !key.empty() &&
           std::ranges::all_of(key, [](char c) { return isAsciiLetter(c) || isDigit(c) || c == '_' || c == ' '; });
}

/// The value may be a password: the escaped copy is wiped.
std::string attribute(std::string_view key, std::string_view value) {
    if (!isKey(key)) failInProvider("HY024", "A connection attribute has an invalid name.");
    if (value.find('\0') != std::string_view::npos)
        failInProvider("HY024", fmt::format("The connection attribute {} holds a NUL character.", key));
    const WipedText shown{escaped(value)};
    return fmt::format("{}={};", key, shown.text());
}

} // namespace

std::string connectionString(const Options& options) {
    std::string text;
    for (const auto& [key, value] : options.attributes) text += attribute(key, value);
    if (!options.user.empty()) text += attribute("UID", options.user);
    if (!options.password.empty()) text += WipedText{attribute("PWD", options.password)}.text();
    return text;
}

std::string withoutPassword(std::string_view text, const Options& options) {
    constexpr std::string_view blot = "***";
    if (options.password.empty()) return std::string{text};
    // The driver's text has its control characters escaped by now, and so may the password in it.
    const WipedText escapedForm{escaped(options.password)}, peerForm{peerText(options.password)};
    auto shown = replaceAll(replaceAll(text, escapedForm.text(), blot), options.password, blot);
    return replaceAll(shown, peerForm.text(), blot);
}

} // namespace talvoren::odbc
