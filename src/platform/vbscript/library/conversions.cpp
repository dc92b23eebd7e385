/*
 * Implements the conversion functions and the tests of a value's type. Conversions hand the
 * argument and the script's formats to the variant, except for CDate, which shares dateArgument
 * with the date functions. Most of the tests first go through inspected, so that they judge an
 * object by its default value; TypeName and IsObject look at the raw argument instead, because
 * there the object itself is the subject.
 */
#include "platform/vbscript/library/builtins.hpp"

#include <fmt/core.h>

namespace talvoren::vbscript {
namespace {

// The type is a template parameter so that every instance has the plain signature that the
// function table stores.
template <VarType type>
Variant convert(const Call& call) {
    return call.raw(0).convertedTo(type, call.formats());
}

/// Beside True and False, text may spell #TRUE# and #FALSE#.
Variant toBoolean(const Call& call) {
    const auto value = call.value(0);
    if (value.isText() && sameText(trim(value.text()), "#TRUE#")) return true;
    if (value.isText() && sameText(trim(value.text()), "#FALSE#")) return false;
    return value.convertedTo(VarType::Boolean, call.formats());
}

/// An object stands for its default member if it has one.
Variant inspected(const Call& call) {
    const auto& value = call.raw(0);
    // Nothing is returned as it is, since there is no object behind it to ask for a value.
    if (!value.isObject() || value.isNothing()) return value;
    try {
        return value.plainValue();
    } catch (const AutomationError&) {
        // Failing to give a default value is no error for a test: the object stands for itself,
        // and VarType then reports an object.
        return value;
    }
}

Variant typeName(const Call& call) {
    const auto& value = call.raw(0);
    switch (value.type()) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Boolean: return "Boolean";
    case VarType::Byte: return "Byte";
    case VarType::Int16: return "Integer";
    case VarType::Int32: return "Long";
    case VarType::Int64: return "LongLong";
    case VarType::Single: return "Single";
    case VarType::Double: return "Double";
    case VarType::Currency: return "Currency";
    case VarType::Date: return "Date";
    case VarType::Text: return "String";
    case VarType::Array: return "Variant()";
    case VarType::Bytes: return "Byte()";
    // Nothing must be checked first, because only a real object can be asked for its class name.
    case VarType::Object: return value.isNothing() ? "Nothing" : value.object()->typeName();
    default: return "Error";
    }
}

Variant isNumeric(const Call& call) {
    const auto value = inspected(call);
    // parseNumber signals text that is no number with Empty, so the Empty check here is about the
    // parse, not the argument.
    if (value.isText()) return !parseNumber(value.text(), call.formats()).isEmpty();
    return value.isNumber() || value.isEmpty() || value.type() == VarType::Boolean;
}

Variant isDate(const Call& call) {
    const auto value = inspected(call);
    // Text counts as a date only if dateOfText can read it. The day count that CDate also accepts
    // from numeric text is not tried here.
    return value.isText() ? dateOfText(value.text(), call.formats()).has_value() : value.type() == VarType::Date;
}

Variant isArray(const Call& call) {
    const auto value = inspected(call);
    return value.isArray() || value.isBytes();
}

/// A negative number shows as many bits as its type has.
std::uint32_t bitsOf(const Call& call) {
    // The width follows the argument's type: -1 as an Integer gives FFFF in Hex, while as a Long
    // it gives FFFFFFFF. Going through an unsigned type keeps the minus sign out of the digits.
    const auto type = call.raw(0).type();
    const bool isShort = type == VarType::Int16 || type == VarType::Boolean;
    return isShort ? static_cast<std::uint16_t>(call.whole(0)) : static_cast<std::uint32_t>(call.whole(0));
}

constexpr Builtin functions[] = {
    {"CBool", 1, 1, toBoolean, Builtin::takesNull, Builtin::inExpressions},
    {"CByte", 1, 1, convert<VarType::Byte>, Builtin::takesNull, Builtin::inExpressions},
    {"CInt", 1, 1, convert<VarType::Int16>, Builtin::takesNull, Builtin::inExpressions},
    {"CLng", 1, 1, convert<VarType::Int32>, Builtin::takesNull, Builtin::inExpressions},
    {"CSng", 1, 1, convert<VarType::Single>, Builtin::takesNull, Builtin::inExpressions},
    {"CDbl", 1, 1, convert<VarType::Double>, Builtin::takesNull, Builtin::inExpressions},
    {"CCur", 1, 1, convert<VarType::Currency>, Builtin::takesNull, Builtin::inExpressions},
    {"CStr", 1, 1, convert<VarType::Text>, Builtin::takesNull, Builtin::inExpressions},
    {"CDate", 1, 1, [](const Call& call) -> Variant { return dateArgument(call, 0); }, Builtin::takesNull,
     Builtin::inExpressions},
    {"Hex", 1, 1, [](const Call& call) -> Variant { return fmt::format("{:X}", bitsOf(call)); }, Builtin::passesNull},
    {"Oct", 1, 1, [](const Call& call) -> Variant { return fmt::format("{:o}", bitsOf(call)); }, Builtin::passesNull},
    {"TypeName", 1, 1, typeName},
    {"VarType", 1, 1, [](const Call& call) -> Variant { return static_cast<std::int16_t>(inspected(call).type()); }},
    {"IsEmpty", 1, 1, [](const Call& call) -> Variant { return inspected(call).isEmpty(); }},
    {"IsNull", 1, 1, [](const Call& call) -> Variant { return inspected(call).isNull(); }},
    {"IsObject", 1, 1, [](const Call& call) -> Variant { return call.raw(0).isObject(); }},
    {"IsArray", 1, 1, isArray},
    {"IsNumeric", 1, 1, isNumeric},
    {"IsDate", 1, 1, isDate},
};

} // namespace

std::span<const Builtin> conversionFunctions() {
    return functions;
}

} // namespace talvoren::vbscript
