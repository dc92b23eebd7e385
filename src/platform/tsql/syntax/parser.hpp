#pragma once

#include "platform/tsql/syntax/statements.hpp"

#include <string_view>

namespace talvoren::tsql {

/// How deep statements, queries and expressions may nest in all, so that a walk of the tree cannot exhaust the stack.
inline constexpr int maxNesting = 100;

/// What is malformed or not supported is a db::Error that names it, with its line and column.
ast::Batch parse(std::string_view batch);

// For the text of an ast::StoredExpression. Their literals are structural.
ast::Expression parseValue(std::string_view text);
ast::Expression parseCondition(std::string_view text);

} // namespace talvoren::tsql
