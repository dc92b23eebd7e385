#pragma once

#include "platform/automation/object.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/locale.hpp"

#include <limits>
#include <unordered_map>

namespace talvoren::vbscript {

class Runtime;

/// The arguments of a built-in function. The typed readers convert by the script's formats.
class Call {
public:
    Call(Runtime& runtime, std::string_view name, Arguments arguments)
        : runtime{runtime}, name_{name}, arguments_{arguments} {}

    std::size_t count() const { return arguments_.size(); }
    bool has(std::size_t index) const { return index < count() && !raw(index).isMissing(); }
    /// As it was passed, even if it is an object.
    const Variant& raw(std::size_t index) const { return arguments_[index].value; }
    Variant value(std::size_t index) const { return raw(index).plainValue(); }

    std::string text(std::size_t index) const { return raw(index).toText(formats()); }
    std::int32_t whole(std::size_t index) const { return raw(index).toInt32(formats()); }
    double number(std::size_t index) const { return raw(index).toDouble(formats()); }
    bool flag(std::size_t index) const { return raw(index).toBool(formats()); }
    std::string textOr(std::size_t index, const std::string& absent) const { return has(index) ? text(index) : absent; }
    std::int32_t wholeOr(std::size_t index, std::int32_t absent) const { return has(index) ? whole(index) : absent; }

    const FormatSettings& formats() const;
    const Locale& locale() const;
    /// Raises "Invalid procedure call or argument" unless the condition holds.
    void require(bool condition) const;

    Runtime& runtime;

private:
    std::string_view name_;
    Arguments arguments_;
};

struct Builtin {
    static constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();
    /// A bit for each argument that makes the result Null when it is Null. Any other Null is the function's to judge.
    enum Nulls : std::uint8_t { takesNull = 0, passesNull = 1, secondPassesNull = 2, thirdPassesNull = 4 };
    /// The conversions are operators rather than procedures: no statement may call them.
    enum Use : std::uint8_t { anywhere, inExpressions };

    std::string_view name;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    Variant (*function)(const Call&);
    std::uint8_t nulls = takesNull;
    Use use = anywhere;

    Variant call(Runtime& runtime, Arguments arguments) const;
};

/// The names that every script starts with.
struct Builtins {
    template <typename Value>
    using Table = std::unordered_map<std::string_view, Value, CaseBlindHash, CaseBlindEqual>;

    Table<const Builtin*> functions;
    Table<Variant> constants;
};

} // namespace talvoren::vbscript
