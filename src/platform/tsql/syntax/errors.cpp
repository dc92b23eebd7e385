/*
 * Throws syntax errors that carry their place: failUnsupported only settles the number and the
 * wording, and failAt adds the position to the text and puts the line into the diagnostic as well.
 */
#include "platform/tsql/syntax/errors.hpp"

#include "platform/db/error.hpp"

#include <fmt/core.h>

namespace talvoren::tsql {

void failAt(ast::Position position, int number, std::string_view text) {
    throw db::Error{
        db::Diagnostic{.state = "42000",
                       .number = number,
                       .text = fmt::format("{} (line {}, column {}).", text, position.line, position.column),
                       .line = position.line}};
}

void failUnsupported(ast::Position position, std::string_view construct) {
    constexpr int notSupported = 40517;
    failAt(position, notSupported, fmt::format("{} is not supported", construct));
}

} // namespace talvoren::tsql
