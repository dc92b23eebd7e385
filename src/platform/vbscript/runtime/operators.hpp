#pragma once

#include "platform/automation/variant.hpp"
#include "platform/vbscript/syntax/ast.hpp"

namespace talvoren::vbscript {

/// In bytes.
inline constexpr std::size_t longestText = std::size_t{1} << 30;

/// Which operands are written out in the code. When text is compared with a number, a literal's type decides how.
struct Literals {
    bool left = false;
    bool right = false;
};

inline bool isLiteral(const ast::Expression& expression) {
    const auto* negation = std::get_if<ast::Negation>(&expression);
    return std::holds_alternative<ast::Constant>(negation ? *negation->operand : expression);
}

Variant apply(ast::Operator op, Variant left, Variant right, const FormatSettings& formats, Literals literals = {});
/// Adds to the text, in place, what `&` makes of a plain value: nothing for Null. OutOfStringSpace when the text, after
/// `before` bytes that are to come in front of it, would pass longestText.
void appendJoined(std::string& text, const Variant& value, const FormatSettings& formats, std::size_t before = 0);
Variant negate(const Variant& operand, const FormatSettings& formats);
Variant invert(const Variant& operand, const FormatSettings& formats);

/// What arithmetic makes of a value: an Integer of Empty and Booleans, a Double of text and dates.
Variant numberOf(const Variant& value, const FormatSettings& formats);
/// Overflow for infinity and NaN.
double checkedReal(double number);
/// Overflow outside the years 100 to 9999.
DateTime checkedDate(double days);

/// The operators from ^ to -, for operands that are neither objects nor Null.
Variant arithmetic(ast::Operator op, const Variant& left, const Variant& right, const FormatSettings& formats);

} // namespace talvoren::vbscript
