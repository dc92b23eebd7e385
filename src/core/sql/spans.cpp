#include "core/sql/spans.hpp"

#include "platform/db/lexemes.hpp"

#include <array>

namespace talvoren {
namespace {

constexpr SpanKind kindOpenedBy(char c) {
    if (c == '\'') return SpanKind::literal;
    if (c == '"' || c == '[') return SpanKind::quotedName;
    return c == '-' || c == '/' ? SpanKind::comment : SpanKind::code;
}

/// The bytes that may open something other than code, found by a table: every statement is looked through this way,
/// some of them several times.
constexpr auto mayOpen = [] {
    std::array<bool, 256> opening{};
    for (const unsigned char c : std::string_view{"'\"[-/"}) opening.at(c) = true;
    return opening;
}();

} // namespace

std::size_t nextOpaque(std::string_view text, std::size_t from, SpanKind& kind, std::size_t& end) {
    for (auto at = from; at < text.size(); ++at) {
        if (!mayOpen[static_cast<unsigned char>(text[at])]) continue;
        end = db::lexemes::opaqueEnd(text, at);
        if (end == at) continue;
        kind = kindOpenedBy(text[at]);
        return at;
    }
    return end = text.size();
}

std::vector<SqlSpan> splitSql(std::string_view text) {
    std::vector<SqlSpan> spans;
    auto kind = SpanKind::code;
    std::size_t end = 0;
    for (std::size_t code = 0; code < text.size(); code = end) {
        const auto at = nextOpaque(text, code, kind, end);
        if (at > code) spans.push_back({SpanKind::code, text.substr(code, at - code)});
        if (at < text.size()) spans.push_back({kind, text.substr(at, end - at)});
    }
    return spans;
}

} // namespace talvoren
