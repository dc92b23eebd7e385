#include "platform/vbscript/error.hpp"

#include <fmt/core.h>

#include <utility>

namespace talvoren::vbscript {
namespace {

using enum Fault;

constexpr const char* runtimeSource = "VBScript runtime error";

constexpr std::pair<Fault, std::string_view> descriptions[] = {
    {invalidArgument, "Invalid procedure call or argument"},
    {overflow, "Overflow"},
    {outOfMemory, "Out of memory"},
    {subscriptOutOfRange, "Subscript out of range"},
    {arrayFixed, "This array is fixed or temporarily locked"},
    {divisionByZero, "Division by zero"},
    {typeMismatch, "Type mismatch"},
    {outOfStringSpace, "Out of string space"},
    {outOfStackSpace, "Out of stack space"},
    {permissionDenied, "Permission denied"},
    {invalidUseOfNull, "Invalid use of Null"},
    {objectRequired, "Object required"},
    {cannotCreateObject, "Can't create object"},
    {unknownMember, "Object doesn't support this property or method"},
    {argumentNotOptional, "Argument not optional"},
    {wrongArguments, "Wrong number of arguments or invalid property assignment"},
    {notACollection, "Object not a collection"},
    {undefinedVariable, "Variable is undefined"},
    {illegalAssignment, "Illegal assignment"},
    {unqualifiedReference, "Invalid or unqualified reference"},
    {undefinedClass, "Class not defined"},
    {syntax, "Syntax error"},
    {expectedOpening, "Expected '('"},
    {expectedClosing, "Expected ')'"},
    {expectedBracket, "Expected ']'"},
    {expectedIdentifier, "Expected identifier"},
    {expectedEquals, "Expected '='"},
    {expectedIf, "Expected 'If'"},
    {expectedTo, "Expected 'To'"},
    {expectedEnd, "Expected 'End'"},
    {expectedFunction, "Expected 'Function'"},
    {expectedSub, "Expected 'Sub'"},
    {expectedThen, "Expected 'Then'"},
    {expectedWend, "Expected 'Wend'"},
    {expectedLoop, "Expected 'Loop'"},
    {expectedNext, "Expected 'Next'"},
    {expectedCase, "Expected 'Case'"},
    {expectedSelect, "Expected 'Select'"},
    {expectedExpression, "Expected expression"},
    {expectedStatement, "Expected statement"},
    {expectedEndOfStatement, "Expected end of statement"},
    {expectedInteger, "Expected integer constant"},
    {expectedWith, "Expected 'With'"},
    {invalidNumber, "Invalid number"},
    {invalidCharacter, "Invalid character"},
    {unterminatedString, "Unterminated string constant"},
    {invalidMe, "Invalid use of 'Me' keyword"},
    {invalidExit, "Invalid 'exit' statement"},
    {nameRedefined, "Name redefined"},
    {parenthesesOnSub, "Cannot use parentheses when calling a Sub"},
    {expectedLiteral, "Expected literal constant"},
    {expectedIn, "Expected 'In'"},
    {expectedClass, "Expected 'Class'"},
    {outsideClass, "Must be defined inside a Class"},
    {expectedAccessor, "Expected Let or Set or Get in property declaration"},
    {expectedProperty, "Expected 'Property'"},
    {inconsistentProperty, "Number of arguments must be consistent across a property's procedures"},
    {multipleDefaults, "Cannot have multiple default property/method in a Class"},
    {lifecycleArguments, "Class initialize or terminate do not have arguments"},
    {accessorWithoutValue, "Property set or let must have at least one argument"},
    {patternSyntax, "Syntax error in regular expression"},
    {patternTooComplex, "Regular expression too complex"},
};

std::string describe(Fault fault, std::string_view subject) {
    const auto text = descriptionOf(static_cast<std::int32_t>(fault));
    return subject.empty() ? std::string{text} : fmt::format("{}: '{}'", text, subject);
}

} // namespace

std::string_view descriptionOf(std::int32_t number) {
    for (const auto& [fault, text] : descriptions)
        if (static_cast<std::int32_t>(fault) == number) return text;
    return "Unknown runtime error";
}

ScriptError::ScriptError(std::int32_t number, const std::string& description, std::string source)
    : AutomationError{resultOfErrorNumber(number), Description{description}},
      number{number},
      source{std::move(source)} {}

ScriptError::ScriptError(Fault fault, std::string_view subject)
    : ScriptError{static_cast<std::int32_t>(fault), describe(fault, subject), runtimeSource} {}

ScriptError::ScriptError(Fault fault, Position position)
    : ScriptError{static_cast<std::int32_t>(fault), describe(fault, {}), "VBScript compilation error"} {
    location.position = position;
}

ScriptError currentScriptError() {
    try {
        throw;
    } catch (const ScriptError& error) {
        return error;
    } catch (...) {
        const auto failure = currentFailure();
        return {errorNumber(failure.code), failure.description,
                failure.code == ResultCode::Failed ? "TalvorenX" : runtimeSource};
    }
}

std::string ScriptError::report() const {
    return fmt::format("{}:{}:{}: {}", location.file, location.position.line, location.position.column, what());
}

} // namespace talvoren::vbscript
