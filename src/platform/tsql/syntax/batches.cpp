/*
 * Cuts a script into batches in one pass: splitBatches goes from line to line with lineEnd, asks
 * isSeparator about each line, and closes a batch at each GO. The batches are views, so the script
 * must outlive them.
 */
#include "platform/tsql/syntax/batches.hpp"

#include "platform/base/text.hpp"
#include "platform/db/lexemes.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

/// Behind the next line break outside texts, quoted names and comments.
std::size_t lineEnd(std::string_view script, std::size_t offset) {
    // The max moves on by at least one character where nothing opaque begins, so the loop ends.
    while (offset < script.size() && script[offset] != '\n')
        offset = std::max(db::lexemes::opaqueEnd(script, offset), offset + 1);
    // Without a final line break, offset + 1 would lie behind the end.
    return std::min(offset + 1, script.size());
}

bool isSeparator(std::string_view line) {
    return sameText(trim(line.substr(0, line.find("--"))), "GO");
}

} // namespace

std::vector<ScriptBatch> splitBatches(std::string_view script) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (script.starts_with(byteOrderMark)) script.remove_prefix(byteOrderMark.size());

    std::vector<ScriptBatch> batches;
    std::size_t start = 0;
    int firstLine = 1;
    // The GO line's own break is counted too: in "SELECT 1\nGO\nSELECT 2" the second batch has
    // firstLine 3.
    const auto cut = [&](std::size_t end, std::size_t nextStart) {
        const auto text = script.substr(start, end - start);
        if (!isBlank(text)) batches.push_back({text, firstLine});
        firstLine += static_cast<int>(std::ranges::count(script.substr(start, nextStart - start), '\n'));
        start = nextStart;
    };
    for (std::size_t offset = 0; offset < script.size();) {
        const auto end = lineEnd(script, offset);
        if (isSeparator(script.substr(offset, end - offset))) cut(offset, end);
        offset = end;
    }
    cut(script.size(), script.size());
    return batches;
}

} // namespace talvoren::tsql
