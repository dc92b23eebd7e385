/*
 * Implements variables and access to their elements. accessVariable() sends a whole value to
 * Variable::assign() and an element to putElement() or elementOf(); what gets stored passes
 * through storedValue() first. Several steps can run script code that changes the same variable,
 * so values and objects are held before such a step.
 */
#include "platform/vbscript/runtime/variable.hpp"

#include "platform/base/scope.hpp"

namespace talvoren::vbscript {
namespace {

// Upper bounds are inclusive: `Dim a(2, 3)` gives 0 to 2 and 0 to 3.
std::vector<ArrayBounds> fromZero(std::span<const std::int32_t> upperBounds) {
    std::vector<ArrayBounds> bounds;
    for (const auto upper : upperBounds) bounds.push_back({0, upper});
    return bounds;
}

Object& objectOf(const Variant& value, std::string_view name) {
    if (!value.isObject()) throw ScriptError{Fault::typeMismatch, name};
    if (value.isNothing()) throw ScriptError{Fault::objectRequired, name};
    return *value.object();
}

std::size_t byteOffset(const Bytes& bytes, const Indexes& indexes) {
    if (indexes.size() != 1 || indexes[0] < 0 || indexes[0] >= std::ssize(bytes))
        throw ScriptError{Fault::subscriptOutOfRange};
    return static_cast<std::size_t>(indexes[0]);
}

} // namespace

Variable Variable::declaredBy(const ast::NameEntry& entry, std::span<const Variant> literals) {
    if (entry.kind == ast::NameEntry::Kind::constant) return {literals[entry.literal], Kind::constant};
    if (!entry.bounds) return {};
    // `Dim a()` stays a plain variable, so it can be resized or assigned to; an array declared
    // with bounds cannot.
    if (entry.bounds->empty()) return {VariantArray{}};
    return {VariantArray{fromZero(*entry.bounds)}, Kind::fixedArray};
}

void Variable::assign(Variant newValue, std::string_view name) {
    if (kind == Kind::constant) throw ScriptError{Fault::illegalAssignment, name};
    if (kind == Kind::fixedArray) throw ScriptError{Fault::typeMismatch, name};
    value = std::move(newValue);
}

void Variable::reDim(std::span<const std::int32_t> upperBounds, bool preserve, std::string_view name) {
    if (kind == Kind::fixedArray) throw ScriptError{Fault::arrayFixed, name};
    // Without old elements to keep, this is an assignment of a new array, and assign() also
    // refuses constants.
    if (kind == Kind::constant || !preserve || !value.isArray() || value.array().bounds().empty())
        return assign(VariantArray{fromZero(upperBounds)}, name);

    // Dropped elements may run Class_Terminate, which must not find the array half resized.
    auto array = std::exchange(value, {});
    // Also runs when resize() throws, so the array is not lost. Whatever a terminator stored in
    // the variable meanwhile is replaced.
    const ScopeExit putBack{[&] { value = std::move(array); }};
    array.editArray().resize(fromZero(upperBounds));
}

void Variable::erase(std::string_view name) {
    if (!value.isArray()) throw ScriptError{Fault::typeMismatch, name};
    // A fixed array keeps its bounds and gets fresh elements; another array loses its bounds too,
    // so a later ReDim Preserve starts afresh.
    value = kind == Kind::fixedArray ? VariantArray{value.array().bounds()} : VariantArray{};
}

Indexes indexesOf(Arguments arguments) {
    Indexes indexes;
    indexes.reserve(arguments.size());
    for (const auto& argument : arguments) indexes.push_back(argument.value.toInt32());
    return indexes;
}

Variant elementOf(const Variant& container, Arguments arguments, std::string_view name) {
    // Script code that runs meanwhile may assign to the container.
    const Variant held = container; // NOLINT(performance-unnecessary-copy-initialization): the copy is the point.
    // Without arguments, as in `a()`, the whole array is meant.
    if (held.isArray()) return arguments.empty() ? held : held.array().at(indexesOf(arguments));
    if (held.isBytes()) return held.bytes()[byteOffset(held.bytes(), indexesOf(arguments))];
    return objectOf(held, name).invoke(defaultMemberId, InvokeKind::Get, arguments);
}

void putElement(Variant& container, InvokeKind kind, Arguments arguments, std::string_view name) {
    if (!container.isArray() && !container.isBytes()) {
        // Holds the object during the call, since script code may assign to the container.
        const Ref object{&objectOf(container, name)};
        object->invoke(defaultMemberId, kind, arguments);
        return;
    }
    // Needs at least one argument, because the last is the value: `a(1, 2) = 7` arrives as 1, 2,
    // 7.
    const auto indexes = indexesOf(arguments.first(arguments.size() - 1));
    auto value = storedValue(std::move(arguments.back().value), kind);
    if (container.isBytes()) {
        // Converted first, so a value that is no Byte leaves the bytes untouched.
        const auto byte = value.toByte();
        container.editBytes()[byteOffset(container.bytes(), indexes)] = byte;
    } else {
        container.editArray().at(indexes) = std::move(value);
    }
}

Variant storedValue(Variant value, InvokeKind kind) {
    // Set keeps the object itself; a plain assignment goes on to its plain value, which Nothing
    // does not have.
    if (!value.isObject() || kind != InvokeKind::Put) return value;
    if (value.isNothing()) throw ScriptError{Fault::objectNotSet};
    return value.plainValue();
}

Variant accessVariable(Variable& variable, InvokeKind kind, Arguments arguments, std::string_view name) {
    if (kind == InvokeKind::Get) return arguments.empty() ? variable.value : elementOf(variable.value, arguments, name);
    if (arguments.empty()) throw ScriptError{Fault::wrongArguments, name};
    // A lone argument is the new value of the whole variable; with more, those before the last are
    // indexes.
    if (arguments.size() == 1)
        variable.assign(storedValue(arguments[0].value, kind), name);
    else
        putElement(variable.value, kind, arguments, name);
    return {};
}

} // namespace talvoren::vbscript
