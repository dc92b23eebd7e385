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

} // namespace talvoren
