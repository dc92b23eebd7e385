/*
 * Turns failures into the numbered errors that VBScript scripts know. A fault's number leads
 * through one table to its usual text, and the constructors add the source and, for `what()`, the
 * name that the error is about. `currentScriptError` brings any other exception in a handler into
 * the same form, and `report` lays out the result with its place and call stack for the host.
 */
#include "platform/vbscript/error.hpp"

#include <fmt/core.h>

#include <utility>

namespace talvoren::vbscript {
namespace {

using enum Fault;

constexpr const char* runtimeSource = "Microsoft VBScript runtime error";
constexpr const char* compilationSource = "Microsoft VBScript compilation error";
// Also the sign of a number without a text of its own, which `plainDescription` checks for.
constexpr std::string_view unknownError = "Unknown runtime error";

// The order does not matter, as the table is searched from the start by number. A fault without an
// entry here is described as an unknown runtime error.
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
    {fileNotFound, "File not found"},
    {badFileMode, "Bad file mode"},
    {ioError, "Device I/O error"},
    {fileExists, "File already exists"},
    {inputPastEnd, "Input past end of file"},
    {permissionDenied, "Permission denied"},
    {pathNotFound, "Path not found"},
    {objectNotSet, "Object variable not set"},
    {invalidUseOfNull, "Invalid use of Null"},
    {objectRequired, "Object required"},
    {cannotCreateObject, "Can't create object"},
    {unknownMember, "Object doesn't support this property or method"},
    {argumentNotOptional, "Argument not optional"},
    {wrongArguments, "Wrong number of arguments or invalid property assignment"},
    {notACollection, "Object not a collection"},
    {duplicateKey, "This key is already associated with an element of this collection"},
    {unsupportedType, "Variable uses an Automation type not supported in VBScript"},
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
    {elementNotFound, "Element not found"},
};

std::string_view textOf(Fault fault) {
    return descriptionOf(static_cast<std::int32_t>(fault));
}

std::string withSubject(std::string_view text, std::string_view subject) {
    // `undefinedVariable` with the subject "total" gives "Variable is undefined: 'total'"; without
    // a subject the text stays as it is.
    return subject.empty() ? std::string{text} : fmt::format("{}: '{}'", text, subject);
}

/// The usual text of a known number, when the failure's own text begins with it and only names more.
std::string plainDescription(std::int32_t number, const std::string& description) {
    const auto usual = descriptionOf(number);
    // For number 13, "Type mismatch: 'x'" is cut to "Type mismatch", while "Cannot add these"
    // stays whole. Without the first test, a failure with an unlisted number would lose whatever
    // follows "Unknown runtime error" in its text.
    return usual != unknownError && description.starts_with(usual) ? std::string{usual} : description;
}

} // namespace

std::string_view descriptionOf(std::int32_t number) {
    // Takes any number, not just those of Fault, since a script or an object may raise its own.
    for (const auto& [fault, text] : descriptions)
        if (static_cast<std::int32_t>(fault) == number) return text;
    return unknownError;
}

// The base is built before the members, so `description` is still intact when its text is copied
// for `what()`, and only then moved into the member of the same name. Inside the initialisers the
// name means the parameter.
ScriptError::ScriptError(std::int32_t number, std::string description, std::string source, std::string_view shown)
    : AutomationError{resultOfErrorNumber(number), Description{std::string{shown.empty() ? description : shown}}},
      number{number},
      description{std::move(description)},
      source{std::move(source)} {}

// `description` gets the bare text and `what()` the one with the subject, so a script and its host
// can see different texts for one error.
ScriptError::ScriptError(Fault fault, std::string_view subject)
    : ScriptError{static_cast<std::int32_t>(fault), std::string{textOf(fault)}, runtimeSource,
                  withSubject(textOf(fault), subject)} {}

// For errors found while parsing, hence the compilation source. Just the position is known here;
// the file name stays empty.
ScriptError::ScriptError(Fault fault, Position position)
    : ScriptError{static_cast<std::int32_t>(fault), std::string{textOf(fault)}, compilationSource} {
    location.position = position;
}

ScriptError currentScriptError() {
    try {
        // Throwing again lets the handlers below sort the current exception by type. This needs an
        // exception in flight: outside a handler, a bare `throw` ends the process.
        throw;
    } catch (const ScriptError& error) {
        // Comes before the general handler so that the location, stack and help fields survive,
        // which a newly built error would lack.
        return error;
    } catch (...) {
        const auto failure = currentFailure();
        const auto number = errorNumber(failure.code);
        // The general failure code says nothing about the cause, so the description is kept whole
        // and not matched against the table.
        if (failure.code == ResultCode::Failed) return {number, failure.description, "TalvorenX"};
        // The script gets the plain text, while the full one goes in as `shown` and stays in
        // `what()`.
        return {number, plainDescription(number, failure.description), runtimeSource, failure.description};
    }
}

std::string ScriptError::report() const {
    const auto placeOf = [](const Location& place) {
        return fmt::format("{}:{}:{}", place.file, place.position.line, place.position.column);
    };
    auto text = fmt::format("{}: {}", placeOf(location), what());
    for (std::size_t i = 1; i < stack.size(); ++i)
        text += fmt::format("\n  in {}, called from {}", stack[i - 1].procedure, placeOf(stack[i].location));
    return text;
}

} // namespace talvoren::vbscript
