/*
 * Turns a raw mail message into readable text in one pass over its lines. Header lines are copied
 * with their encoded words decoded; body lines are collected until a boundary or the end of the
 * message and then decoded as a whole, by the encoding that the part's headers named. The decoders
 * copy or skip what they cannot read instead of failing.
 */
#include "support/servers/received_mail.hpp"

#include <cctype>
#include <cstdint>
#include <vector>

namespace talvoren::test {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    for (std::size_t at = 0; at < start.size(); ++at)
        if (std::tolower(static_cast<unsigned char>(text[at])) != std::tolower(static_cast<unsigned char>(start[at])))
            return false;
    return true;
}

bool isHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

/// "=?UTF-8?B?...?=" words back to their text.
std::string decodedWords(std::string_view line) {
    constexpr std::string_view opening = "=?UTF-8?B?";
    std::string text;
    while (!line.empty()) {
        const auto start = line.find(opening);
        const auto end = start == std::string_view::npos ? start : line.find("?=", start + opening.size());
        // Without an opening, or without a "?=" after it, the rest of the line is kept unchanged.
        if (end == std::string_view::npos) break;
        text += line.substr(0, start);
        text += unbased(line.substr(start + opening.size(), end - start - opening.size()));
        line.remove_prefix(end + 2);
    }
    return text + std::string{line};
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    // A final line break adds no empty line: "a\r\n\r\nb\r\n" gives "a", "" and "b".
    for (std::size_t end = 0; (end = text.find("\r\n")) != std::string_view::npos; text.remove_prefix(end + 2))
        lines.push_back(text.substr(0, end));
    if (!text.empty()) lines.push_back(text);
    return lines;
}

} // namespace

std::string unquoted(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // An "=" with fewer than two characters after it cannot be an escape and stays. Otherwise
        // "=\r\n" is a soft break that vanishes, and "=C3=BC" becomes the two bytes of "ü".
        if (text[at] != '=' || at + 2 >= text.size()) {
            plain += text[at];
        } else if (text.substr(at + 1, 2) == "\r\n") {
            at += 2;
        } else if (isHex(text[at + 1]) && isHex(text[at + 2])) {
            plain += static_cast<char>(std::stoi(std::string{text.substr(at + 1, 2)}, nullptr, 16));
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

std::string unbased(std::string_view text) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        if (c == '=') break;
        const auto digit = digits.find(c);
        if (digit == std::string_view::npos) continue;
        bits = (bits << 6U) | static_cast<std::uint32_t>(digit);
        // For "TWFu", T is 19 and W is 22, together 1238; shifted right by 4 that is 77, "M", and
        // 4 bits wait for the next digit. The mask drops bits already used.
        if ((count += 6) >= 8) bytes += static_cast<char>((bits >> static_cast<unsigned>(count -= 8)) & 0xFFU);
    }
    return bytes;
}

std::string readableMail(std::string_view message) {
    std::string text;
    std::vector<std::string> boundaries;
    std::string encoding;
    std::string body;
    bool inHeaders = true;
    const auto endBody = [&] {
        text += encoding == "quoted-printable" ? unquoted(body) : encoding == "base64" ? unbased(body) : body;
        body.clear();
    };
    for (const auto line : linesOf(message)) {
        if (inHeaders) {
            if (line.empty()) inHeaders = false;
            if (startsWithNoCase(line, "Content-Transfer-Encoding: ")) encoding = line.substr(line.find(' ') + 1);
            // Any header line may hold it, also a folded one. Names are kept to the end, so an
            // outer boundary is still known after a nested part.
            if (const auto at = line.find("boundary=\""); at != std::string_view::npos)
                boundaries.emplace_back(line.substr(at + 10, line.find('"', at + 10) - at - 10));
            text += decodedWords(line) + "\r\n";
            continue;
        }
        const bool boundary = line.starts_with("--") && [&] {
            for (const auto& name : boundaries)
                if (line == "--" + name || line == "--" + name + "--") return true;
            return false;
        }();
        if (!boundary) {
            body += std::string{line} + "\r\n";
            continue;
        }
        endBody();
        text += std::string{line} + "\r\n";
        inHeaders = true;
        // A part that names no encoding is copied as it is, not decoded like the part before it.
        encoding.clear();
    }
    endBody();
    return text;
}

} // namespace talvoren::test
