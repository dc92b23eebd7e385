#pragma once

#include "platform/automation/object.hpp"
#include "platform/vbscript/syntax/ast.hpp"

namespace talvoren::vbscript {

struct Variable {
    enum class Kind : std::uint8_t { plain, fixedArray, constant };

    Variant value;
    Kind kind = Kind::plain;

    /// As its declaration leaves it.
    static Variable declaredBy(const ast::NameEntry& entry, std::span<const Variant> literals);

    // `name` is for the error.
    void assign(Variant newValue, std::string_view name);
    void reDim(std::span<const std::int32_t> upperBounds, bool preserve, std::string_view name);
    void erase(std::string_view name);
};

using Indexes = std::vector<std::int32_t>;

Indexes indexesOf(Arguments arguments);
/// `container(arguments)`: an element of an array, or an object's default member.
Variant elementOf(const Variant& container, Arguments arguments, std::string_view name);
/// `container(arguments) = value`, where the value is the last of the arguments.
void putElement(Variant& container, InvokeKind kind, Arguments arguments, std::string_view name);
/// What an assignment stores: without Set, an object stands for its default member.
Variant storedValue(Variant value, InvokeKind kind);
/// Reads or writes a variable, or one of its elements, as the member of an object.
Variant accessVariable(Variable& variable, InvokeKind kind, Arguments arguments, std::string_view name);

} // namespace talvoren::vbscript
