#pragma once

#include <string_view>
#include <vector>

namespace talvoren {

enum class SpanKind { code, literal, quotedName, comment };

struct SqlSpan {
    SpanKind kind = SpanKind::code;
    std::string_view text; ///< With its quotes or comment marks.
};

/// The whole text, piece by piece. What is left open runs to the end.
std::vector<SqlSpan> splitSql(std::string_view text);
/// Where the first span after `from` that is not code begins, with its kind and end; the text's size, and that as its
/// end, when there is none.
std::size_t nextOpaque(std::string_view text, std::size_t from, SpanKind& kind, std::size_t& end);

} // namespace talvoren
