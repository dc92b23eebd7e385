/*
 * Builds the text of a MIME message and splits the lists that name its addresses and files.
 * mimeText writes the headers, then either the body alone or a multipart with the body first and
 * one part for each attachment. Names, addresses, the subject and the message id pass
 * checkedHeader before any encoding; the body goes through quotedPrintable and files through
 * base64. Nothing is kept between calls, but attachments are read from disk while the text is
 * built.
 */
#include "services/messaging/mime.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace talvoren {
namespace {

// Cuts at any one of the separators, trims each piece and drops the empty ones: "a; ,b" gives "a"
// and "b". Where CR and LF are both separators, the empty piece inside a CRLF goes the same way.
std::vector<std::string> splitAny(std::string_view list, std::string_view separators) {
    std::vector<std::string> parts;
    while (!list.empty()) {
        const auto end = list.find_first_of(separators);
        if (auto part = trim(list.substr(0, end)); !part.empty()) parts.push_back(std::move(part));
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return parts;
}

std::string checkedHeader(std::string_view name, std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos)
        throw Exception{fmt::format("The mail's {} holds a line break.", name)};
    return std::string{value};
}

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Each 3 bytes become 4 digits of 6 bits; a short last group is filled up with zero bits. The
// single byte "M" (0x4D) gives the values 19 and 16, so "TQ", and then "==".
std::string base64(std::string_view bytes, std::size_t lineLength = 76) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    std::size_t column = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        std::uint32_t group = static_cast<unsigned char>(bytes[at]) << 16U;
        if (at + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[at + 1]) << 8U;
        if (at + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[at + 2]);
        // In a short group n bytes fill n + 1 digits, which is what the comparison with the size
        // tests; the rest is padding.
        for (std::size_t digit = 0; digit < 4; ++digit)
            text += at + digit <= bytes.size() ? digits[(group >> (18 - 6 * digit)) & 63U] : '=';
        if (lineLength) {
            column += 4;
            // Breaks go only between groups, so the text never ends in one and the caller adds the
            // last CRLF. At length 76 a line holds 19 groups, or 57 bytes.
            if (column >= lineLength && at + 3 < bytes.size()) {
                text += "\r\n";
                column = 0;
            }
        }
    }
    return text;
}

/// RFC 2047, so that a subject or a name in Turkish survives every relay.
std::string encodedWords(std::string_view text) {
    if (isAscii(text)) return std::string{text};
    // Length 0 turns the line breaks off, for one inside the word would end the header.
    return "=?UTF-8?B?" + base64(text, 0) + "?=";
}

std::string quotedPrintable(std::string_view text) {
    std::string encoded;
    std::size_t column = 0;
    const auto put = [&](std::string_view piece) {
        // 75 leaves room for the "=" of a soft break in a line of 76. A piece is put whole, so an
        // escape such as "=C5" is never cut in two.
        if (column + piece.size() > 75) {
            encoded += "=";
            encoded += "\r\n";
            column = 0;
        }
        encoded += piece;
        column += piece.size();
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        // CRLF and a lone LF both come out as CRLF; a CR without its LF falls through to an
        // escape, "=0D".
        if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') continue;
        if (c == '\n') {
            encoded += "\r\n";
            // A space stays as it is only when more text follows on its line; at the end of a line
            // or of the text it becomes "=20", since trailing blanks may be stripped on the way.
            // "=" itself becomes "=3D".
            column = 0;
        } else if ((c >= 33 && c <= 126 && c != '=') ||
                   (c == ' ' && at + 1 < text.size() && text[at + 1] != '\n' && text[at + 1] != '\r'))
            put(std::string_view{text}.substr(at, 1));
        else
            put(fmt::format("={:02X}", c));
    }
    return encoded;
}

std::string mailbox(std::string_view name, std::string_view address) {
    if (name.empty()) return fmt::format("<{}>", address);
    return fmt::format("{} <{}>", encodedWords(name), address);
}

std::string joined(const std::vector<std::string>& addresses) {
    std::string text;
    for (const auto& address : addresses) text += (text.empty() ? "" : ", ") + checkedHeader("address", address);
    return text;
}

bool isHtml(std::string_view body) {
    const auto start = trimLeft(body);
    return start.size() >= 5 && upperAscii(start.substr(0, 5)) == "<HTML";
}

std::string bodyPart(std::string_view body) {
    return fmt::format(
        "Content-Type: text/{}; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n{}\r\n",
        isHtml(body) ? "html" : "plain", quotedPrintable(body));
}

std::string attachmentPart(const std::filesystem::path& file) {
    const auto name = checkedHeader("file name", file.filename().string());
    const auto quoted = isAscii(name) ? "\"" + name + "\"" : encodedWords(name);
    return fmt::format("Content-Type: application/octet-stream; name={0}\r\nContent-Transfer-Encoding: base64\r\n"
                       "Content-Disposition: attachment; filename={0}\r\n\r\n{1}\r\n",
                       quoted, base64(readFile(file)));
}

} // namespace

std::vector<std::string> addressesOf(std::string_view list) {
    return splitAny(list, ";,");
}

std::vector<std::filesystem::path> filesOf(std::string_view list) {
    const auto names = splitAny(list, ";\r\n");
    return {names.begin(), names.end()};
}

std::string mailDate(std::chrono::system_clock::time_point time) {
    constexpr std::array<std::string_view, 7> weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Rounding down, not towards zero, keeps the clock from going negative for times before 1970.
    // Time zero gives "Thu, 1 Jan 1970 00:00:00 +0000".
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
    return fmt::format("{}, {} {} {} {:02}:{:02}:{:02} +0000", weekdays[std::chrono::weekday{day}.c_encoding()],
                       static_cast<unsigned>(date.day()), months[static_cast<unsigned>(date.month()) - 1],
                       static_cast<int>(date.year()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::string mimeText(const OutgoingMail& mail, std::string_view boundary) {
    std::string text;
    if (!mail.date.empty()) text += "Date: " + mail.date + "\r\n";
    if (!mail.messageId.empty()) text += "Message-ID: <" + checkedHeader("message id", mail.messageId) + ">\r\n";
    text +=
        "From: " + mailbox(checkedHeader("sender name", mail.senderName), checkedHeader("sender", mail.senderAddress)) +
        "\r\n";
    text += "To: " + joined(mail.to) + "\r\n";
    if (!mail.copyTo.empty()) text += "Cc: " + joined(mail.copyTo) + "\r\n";
    // Checked before it is encoded: in base64 a line break would no longer be found.
    text += "Subject: " + encodedWords(checkedHeader("subject", mail.subject)) + "\r\n";
    text += "MIME-Version: 1.0\r\n";
    // Without attachments the headers of the body part continue those of the message, and the
    // blank line in bodyPart ends them; the boundary stays unused.
    if (mail.attachments.empty()) return text + bodyPart(mail.body);

    text += fmt::format("Content-Type: multipart/mixed; boundary=\"{}\"\r\n\r\n", boundary);
    // Each part ends in CRLF, so the next delimiter starts a line of its own; the closing one has
    // "--" at its end as well.
    text += fmt::format("--{}\r\n{}", boundary, bodyPart(mail.body));
    for (const auto& file : mail.attachments) text += fmt::format("--{}\r\n{}", boundary, attachmentPart(file));
    return text + fmt::format("--{}--\r\n", boundary);
}

} // namespace talvoren
