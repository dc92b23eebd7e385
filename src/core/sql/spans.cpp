#include "core/sql/spans.hpp"

#include "platform/db/lexemes.hpp"

namespace talvoren {
namespace {

constexpr SpanKind kindOpenedBy(char c) {
    if (c == '\'') return SpanKind::literal;
    if (c == '"' || c == '[') return SpanKind::quotedName;
    return c == '-' || c == '/' ? SpanKind::comment : SpanKind::code;
}

} // namespace

std::vector<SqlSpan> splitSql(std::string_view text) {
    std::vector<SqlSpan> spans;
    std::size_t code = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto kind = kindOpenedBy(text[at]);
        const auto end = kind == SpanKind::code ? at : db::lexemes::opaqueEnd(text, at);
        if (end == at) {
            ++at;
            continue;
        }
        if (at > code) spans.push_back({SpanKind::code, text.substr(code, at - code)});
        spans.push_back({kind, text.substr(at, end - at)});
        code = at = end;
    }
    if (code < text.size()) spans.push_back({SpanKind::code, text.substr(code)});
    return spans;
}

} // namespace talvoren
