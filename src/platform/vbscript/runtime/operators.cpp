/*
 * Works out the script's binary operators and Not. apply() settles Is, swaps objects for their
 * plain values and sends the operands on: logic to logic(), joining to joined(), comparisons
 * through compare() to satisfies(), and the rest to arithmetic(). Joining and logic have their own
 * rules for Null; with the other operators, one Null operand makes the result Null. Bits are
 * combined in 64-bit integers and narrowed at the end to the type that bitType() chose.
 */
#include "platform/vbscript/runtime/operators.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvoren::vbscript {
namespace {

using enum ast::Operator;

// Takes the left operand by value so that its text can grow in place. Null stays Null only when
// both sides are; a single Null counts as empty text.
Variant joined(Variant left, const Variant& right, const FormatSettings& formats) {
    if (left.isNull() && right.isNull()) return left;
    if (!left.isText()) left = left.isNull() ? std::string{} : left.toText(formats);
    if (!right.isNull()) appendJoined(left.editText(), right, formats);
    return left;
}

// "1" + "2" is joined to "12", while "1" + 2 and Empty + Empty are left to arithmetic.
bool addsAsText(const Variant& left, const Variant& right) {
    return (left.isText() && (right.isText() || right.isEmpty())) || (left.isEmpty() && right.isText());
}

std::partial_ordering compareNumbers(const Variant& left, const Variant& right) {
    const auto either = [&](VarType type) { return left.type() == type || right.type() == type; };
    // Compared as integers, because a Double cannot tell all large 64-bit values apart.
    if (left.isInteger() && right.isInteger()) return left.toInt64() <=> right.toInt64();
    if (left.type() == VarType::Currency && right.type() == VarType::Currency)
        return left.toCurrency() <=> right.toCurrency();
    const double a = left.toDouble();
    const double b = right.toDouble();
    // A Double is compared with a Single at the Single's precision.
    constexpr double largestSingle = std::numeric_limits<float>::max();
    // A Single 0.1 is slightly more than a Double 0.1, yet they count as equal here. Values beyond
    // a Single's range stay Doubles, since they could not be narrowed.
    if (either(VarType::Single) && either(VarType::Double) && std::max(std::abs(a), std::abs(b)) <= largestSingle)
        return static_cast<float>(a) <=> static_cast<float>(b);
    return a <=> b;
}

// Gives the order of `other` relative to the text. `literals.left` speaks of `other` and
// `literals.right` of the text, on whichever side they stood in the code.
std::partial_ordering compareWithText(const Variant& other, const Variant& text, const FormatSettings& formats,
                                      Literals literals) {
    if (other.isArray() || other.isBytes()) throw ScriptError{Fault::typeMismatch};
    if (other.isText()) return other.text() <=> text.text();
    // True and False are no numbers written out, so written text takes them as it takes variables.
    const bool isWrittenNumber = literals.left && other.type() != VarType::Boolean;
    // A variable holding 5 against a written "10" is compared as text, so 5 is the greater.
    if (other.isEmpty() || (literals.right && !isWrittenNumber)) return other.toText(formats) <=> text.text();
    // With no literal to decide, the other value comes before the text, whatever the text says.
    if (!isWrittenNumber) return std::partial_ordering::less;
    // A written 5 against a variable holding "10" is compared as numbers, so 5 is the less.
    return compareNumbers(other, text.convertedTo(other.isNumber() ? VarType::Double : other.type(), formats));
}

std::partial_ordering compare(const Variant& left, const Variant& right, const FormatSettings& formats,
                              Literals literals) {
    if (right.isText()) return compareWithText(left, right, formats, literals);
    // The operands go in swapped, so the flags change places and `0 <=>` turns the order round:
    // less becomes greater.
    if (left.isText()) return 0 <=> compareWithText(right, left, formats, {literals.right, literals.left});
    return compareNumbers(left, right);
}

// An unordered result, which NaN gives, satisfies notEqual alone.
bool satisfies(ast::Operator op, std::partial_ordering order) {
    switch (op) {
    case equal: return order == 0;
    case notEqual: return order != 0;
    case less: return order < 0;
    case lessOrEqual: return order <= 0;
    case greater: return order > 0;
    default: return order >= 0;
    }
}

bool isShort(const Variant& value) {
    const auto type = value.type();
    return type == VarType::Boolean || type == VarType::Byte || type == VarType::Int16;
}

/// The type in which the bits of two operands are combined. A Null leaves the choice to the other.
VarType bitType(const Variant& left, const Variant& right) {
    if (left.isNull() != right.isNull()) return left.isNull() ? bitType(right, right) : bitType(left, left);
    // Two Booleans stay Boolean and two Bytes stay Byte, but a Boolean with a Byte is combined as
    // Int16.
    if (isShort(left) && isShort(right)) return left.type() == right.type() ? left.type() : VarType::Int16;
    return left.type() == VarType::Int64 || right.type() == VarType::Int64 ? VarType::Int64 : VarType::Int32;
}

Variant fromBits(std::int64_t bits, VarType type) {
    if (type == VarType::Boolean) return bits != 0;
    // Keeps the low eight bits, because Not makes a negative number: ~5 is -6, which becomes 250.
    if (type == VarType::Byte) return static_cast<std::uint8_t>(bits);
    return Variant{bits}.convertedTo(type);
}

// The words True and False count as -1 and 0 instead of being read as numbers.
std::int64_t bitsOf(const Variant& value, VarType type, const FormatSettings& formats) {
    if (value.isText() && (sameText(value.text(), "True") || sameText(value.text(), "False")))
        return value.toBool() ? -1 : 0;
    return type == VarType::Int64 ? value.toInt64(formats) : value.toInt32(formats);
}

std::int64_t combine(ast::Operator op, std::int64_t a, std::int64_t b) {
    switch (op) {
    case logicalAnd: return a & b;
    case logicalOr: return a | b;
    case logicalXor: return a ^ b;
    case logicalEqv: return ~(a ^ b);
    // Imp is what remains: 5 Imp 3 is -6 | 3, which is -5.
    default: return ~a | b;
    }
}

/// The result is Null unless the known operand decides it alone.
Variant logicWithNull(ast::Operator op, const Variant& left, const Variant& right, const FormatSettings& formats) {
    if (left.isNull() && right.isNull()) return left;
    const auto type = bitType(left, right);
    const auto known = bitsOf(left.isNull() ? right : left, type, formats);
    if (op == logicalAnd && known == 0) return fromBits(0, type);
    // Null Or 5 and Null Imp 5 are both 5, while Null Or 0 stays Null.
    if ((op == logicalOr || (op == logicalImp && left.isNull())) && known != 0) return fromBits(known, type);
    // False Imp Null is True: the known bits are 0, and ~0 is not zero. With -1 on the left the
    // result would hang on the Null.
    if (op == logicalImp && right.isNull() && known != -1) return fromBits(~known, type);
    return Variant::null();
}

Variant logic(ast::Operator op, const Variant& left, const Variant& right, const FormatSettings& formats) {
    if (left.isNull() || right.isNull()) return logicWithNull(op, left, right, formats);
    const auto type = bitType(left, right);
    return fromBits(combine(op, bitsOf(left, type, formats), bitsOf(right, type, formats)), type);
}

} // namespace

Variant apply(ast::Operator op, Variant left, Variant right, const FormatSettings& formats, Literals literals) {
    // Compares identity, so it must come before objects give way to their plain values.
    if (op == is) return left.object() == right.object();
    if (left.isObject()) left = left.plainValue();
    if (right.isObject()) right = right.plainValue();

    // Relies on the order of ast::Operator, where logic comes last. It must precede the Null test
    // below, since a known operand may decide the result.
    if (op >= logicalAnd) return logic(op, left, right, formats);
    if (op == concatenate || (op == add && addsAsText(left, right))) return joined(std::move(left), right, formats);
    if (left.isNull() || right.isNull()) return Variant::null();
    if (op >= equal) return satisfies(op, compare(left, right, formats, literals));
    return arithmetic(op, left, right, formats);
}

void appendJoined(std::string& text, const Variant& value, const FormatSettings& formats, std::size_t before) {
    if (value.isNull()) return;
    const auto tail = value.toText(formats);
    // Checked before the text is touched, so a failure leaves it as it was.
    if (before + text.size() + tail.size() > longestText) throw ScriptError{Fault::outOfStringSpace};
    text += tail;
}

Variant invert(const Variant& operand, const FormatSettings& formats) {
    auto value = operand.plainValue();
    if (value.isNull()) return value;
    const auto type = bitType(value, value);
    return fromBits(~bitsOf(value, type, formats), type);
}

} // namespace talvoren::vbscript
