#include "core/sql/spans.hpp"

#include <algorithm>

namespace talvoren {
namespace {

/// A doubled closing mark stands for itself.
std::size_t quotedLength(std::string_view text, char closing) {
    auto at = text.find(closing, 1);
    while (at != std::string_view::npos && at + 1 < text.size() && text[at + 1] == closing)
        at = text.find(closing, at + 2);
    return at == std::string_view::npos ? text.size() : at + 1;
}

std::size_t blockCommentLength(std::string_view text) {
    const auto closing = text.find("*/", 2);
    return closing == std::string_view::npos ? text.size() : closing + 2;
}

/// Empty when the text begins with code.
SqlSpan enclosedSpan(std::string_view text) {
    if (text.front() == '\'') return {SpanKind::literal, text.substr(0, quotedLength(text, '\''))};
    if (text.front() == '"') return {SpanKind::quotedName, text.substr(0, quotedLength(text, '"'))};
    if (text.front() == '[') return {SpanKind::quotedName, text.substr(0, quotedLength(text, ']'))};
    if (text.starts_with("--")) return {SpanKind::comment, text.substr(0, text.find_first_of("\r\n"))};
    if (text.starts_with("/*")) return {SpanKind::comment, text.substr(0, blockCommentLength(text))};
    return {};
}

constexpr bool mayOpenSpan(char c) {
    return c == '\'' || c == '"' || c == '[' || c == '-' || c == '/';
}

} // namespace

std::vector<SqlSpan> splitSql(std::string_view text) {
    std::vector<SqlSpan> spans;
    std::size_t code = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto span = mayOpenSpan(text[at]) ? enclosedSpan(text.substr(at)) : SqlSpan{};
        if (span.text.empty()) {
            ++at;
            continue;
        }
        if (at > code) spans.push_back({SpanKind::code, text.substr(code, at - code)});
        spans.push_back(span);
        code = at += span.text.size();
    }
    if (code < text.size()) spans.push_back({SpanKind::code, text.substr(code)});
    return spans;
}

} // namespace talvoren
