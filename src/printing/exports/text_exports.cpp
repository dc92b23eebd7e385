/*
 * Turns a page document into plain text, dot-matrix bytes, CSV or RTF. Each writer takes the rows
 * that linesOf gives for a page, builds the whole output in memory and passes it to writeFile
 * once, at the end. The formats differ in how they escape an item and in how they part the pages.
 */
#include "platform/base/code_page.hpp"
#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"
#include "printing/exports/page_exports.hpp"

#include <fmt/core.h>

namespace talvoren::exports {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr char formFeed = '\f';

std::string textLines(const page::Page& page) {
    std::string text;
    for (const auto& line : linesOf(page)) {
        text += join(line, " ");
        text += lineEnd;
    }
    return text;
}

std::string csvItem(const std::string& item) {
    // Only an item holding a comma, a quote or a line break is quoted, with its inner quotes
    // doubled: 5" pipe becomes "5"" pipe".
    if (item.find_first_of(",\"\r\n") == std::string::npos) return item;
    std::string quoted = "\"";
    for (const char c : item) quoted += c == '"' ? std::string{"\"\""} : std::string(1, c);
    return quoted + '"';
}

/// Plain ASCII as it stands, the rest as Unicode with "?" for a reader that lacks it.
std::string rtfText(std::string_view text) {
    std::string escaped;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t c = utf8::next(text, offset);
        if (c == '\\' || c == '{' || c == '}') {
            escaped += '\\';
            escaped += static_cast<char>(c);
        } else if (c == '\t') {
            escaped += "\\tab ";
        } else if (c >= 0x20 && c < 0x80) {
            escaped += static_cast<char>(c);
        } else if (c >= 0x80) {
            // The control's number is a signed 16-bit value; characters beyond that plane are dropped.
            if (c <= 0xFFFF) escaped += fmt::format("\\u{}?", static_cast<std::int16_t>(c));
        }
    }
    return escaped;
}

} // namespace

void writeText(const page::Document& document, const std::filesystem::path& file) {
    std::string text;
    for (std::size_t index = 0; index < document.pages.size(); ++index) {
        // Every line already carries its ending, so one more leaves a blank line between pages.
        if (index > 0) text += lineEnd;
        text += textLines(document.pages[index]);
    }
    writeFile(file, text);
}

void writeDotMatrix(const page::Document& document, const std::filesystem::path& file) {
    std::string bytes;
    for (std::size_t index = 0; index < document.pages.size(); ++index) {
        // Between pages only, so no empty sheet follows the last one.
        if (index > 0) bytes += formFeed;
        bytes += toCodePage(textLines(document.pages[index]), CodePage::dos857);
    }
    writeFile(file, bytes);
}

void writeCsv(const page::Document& document, const std::filesystem::path& file) {
    std::string text;
    // Pages run on without a mark, so the rows form one table.
    for (const auto& page : document.pages)
        for (const auto& line : linesOf(page)) {
            std::vector<std::string> items;
            items.reserve(line.size());
            for (const auto& item : line) items.push_back(csvItem(item));
            text += join(items, ",");
            text += lineEnd;
        }
    writeFile(file, text);
}

void writeRtf(const page::Document& document, const std::filesystem::path& file) {
    // The brace opened here is closed after the last page. Font size counts half-points, so 20 is
    // 10 points.
    std::string text = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs20\r\n";
    for (std::size_t index = 0; index < document.pages.size(); ++index) {
        if (index > 0) text += "\\page\r\n";
        for (const auto& line : linesOf(document.pages[index])) text += rtfText(join(line, " ")) + "\\par\r\n";
    }
    text += "}\r\n";
    writeFile(file, text);
}

} // namespace talvoren::exports
