/*
 * Gives scripts an object whose methods check values and report failures to GoogleTest at the
 * script's own file and line. Most checks first reduce an object to its plain value, then compare,
 * and describe both sides through shown. They all report through fail, which records the failure
 * without stopping the script, so later checks still run.
 */
#include "support/script/assertions.hpp"

#include "platform/automation/binding.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

namespace talvoren {
namespace {

/// With every digit, so that two values that differ never look alike.
std::string shown(const Variant& value) {
    if (value.isEmpty()) return "Empty";
    if (value.isNull()) return "Null";
    if (value.isText()) return fmt::format("\"{}\"", value.text());
    if (value.isObject()) return value.isNothing() ? "Nothing" : "an object " + value.object()->typeName();
    // fmt writes the shortest digits that read back as the same double, so 0.1 + 0.2 shows as
    // 0.30000000000000004 and not as 0.3.
    if (value.type() == VarType::Double) return fmt::format("{}", value.toDouble());
    // The number is added so that dates with the same text can still be told apart.
    if (value.type() == VarType::Date) return fmt::format("#{}# ({})", value.toText(), value.toDouble());
    if (!value.isArray()) return value.toText();
    std::vector<std::string> items;
    // Recursive, so arrays within arrays are written out too.
    for (const auto& item : value.array().items()) items.push_back(shown(item));
    return fmt::format("Array({})", join(items, ", "));
}

// Holds the engine by reference, so the engine must outlive each use of this object.
class Assertions : public Object {
public:
    explicit Assertions(vbscript::Engine& engine) : engine_{engine} {}

    const Class& objectClass() const override {
        static const Class table =
            Class::of<Assertions>("IAssert")
                .method("Equal", &Assertions::equal, "Actual, Expected", "The values are equal")
                .method("Same", &Assertions::same, "Actual, Expected", "The values are equal and of one subtype")
                .method("Near", &Assertions::near, "Actual, Expected, Tolerance = 0.000001", "The numbers are close")
                .method("IsTrue", &Assertions::is<true>, "Actual", "The value is True")
                .method("IsFalse", &Assertions::is<false>, "Actual", "The value is False")
                .method("Contains", &Assertions::hasPart, "Text, Part", "The text has the part")
                .method("Fails", &Assertions::fails, "Statement, Expected", "The statement raises that text or number")
                .method("Fail", &Assertions::fail, "Reason", "Fails the test")
                .build();
        return table;
    }

private:
    /// A database field, say, stands for its value unless an object is expected.
    static Variant comparable(const Variant& actual, const Variant& expected) {
        // Nothing is left alone, since it has no object to ask for a value.
        return actual.isObject() && !actual.isNothing() && !expected.isObject() ? actual.plainValue() : actual;
    }

    void equal(const Variant& given, const Variant& expected) const {
        if (const auto actual = comparable(given, expected); actual != expected)
            fail(fmt::format("Expected {}\n but got {}", shown(expected), shown(actual)));
    }

    void same(const Variant& given, const Variant& expected) const {
        const auto actual = comparable(given, expected);
        // The subtypes are compared first; only when they match does equal decide on the values.
        // Otherwise the message names both VarTypes, because the values may look the same.
        if (actual.type() == expected.type()) return equal(actual, expected);
        fail(fmt::format("Expected {} of VarType {}\n but got {} of VarType {}", shown(expected),
                         static_cast<int>(expected.type()), shown(actual), static_cast<int>(actual.type())));
    }

    void near(const Variant& given, double expected, double tolerance) const {
        const auto actual = given.plainValue();
        // A difference of exactly the tolerance passes. The comparison is negated, rather than
        // written with >, so that a NaN fails the check.
        if (!actual.isNumber() || !(std::abs(actual.toDouble() - expected) <= tolerance))
            fail(fmt::format("Expected {} within {}\n but got {}", expected, tolerance, shown(actual)));
    }

    template <bool expected>
    void is(const Variant& actual) const {
        // Goes through same, so the subtype counts as well: a number does not pass for True.
        same(actual, expected);
    }

    void hasPart(const std::string& text, const std::string& part) const {
        if (!contains(text, part)) fail(fmt::format("Expected \"{}\"\nwithin \"{}\"", part, text));
    }

    void fails(const std::string& statement, const Variant& expected) const {
        try {
            engine_.executeInCaller(statement);
            // Reached only when the statement raised nothing. The failure is recorded, not thrown
            // as a ScriptError, so the handler below does not take it for the statement's error.
            fail(fmt::format("Expected the error {}\n but this succeeded: {}", shown(expected), statement));
        } catch (const vbscript::ScriptError& error) {
            // An expected text need only be part of the error's message; any other value must
            // equal the error's number.
            if (expected.isText() ? !contains(error.what(), expected.text()) : expected != Variant{error.number})
                fail(
                    fmt::format("Expected the error {}\n but got {}: {}", shown(expected), error.number, error.what()));
        }
    }

    void fail(std::string reason) const {
        const auto stack = engine_.callStack();
        // Starts at 1 because the front of the stack is the place of the failure itself; the other
        // entries are added as its callers.
        for (std::size_t i = 1; i < stack.size(); ++i)
            reason += fmt::format("\ncalled from {}:{}", stack[i].file, stack[i].position.line);
        const auto place = stack.empty() ? vbscript::Location{} : stack.front();
        ADD_FAILURE_AT(place.file.c_str(), place.position.line) << reason;
    }

    vbscript::Engine& engine_;
};

} // namespace

Ref<Object> makeAssertions(vbscript::Engine& engine) {
    return makeObject<Assertions>(engine);
}

} // namespace talvoren
