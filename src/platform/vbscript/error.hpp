#pragma once

#include "platform/automation/failure.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren::vbscript {

/// Both count from 1, columns in characters. Line 0 is no place at all.
struct Position {
    int line = 0;
    int column = 0;
};

struct Location {
    std::string file;
    Position position;
};

/// The language's own error numbers. Those above 1000 and below 5000 are found when code is parsed.
enum class Fault {
    invalidArgument = 5,
    overflow = 6,
    outOfMemory = 7,
    subscriptOutOfRange = 9,
    arrayFixed = 10,
    divisionByZero = 11,
    typeMismatch = 13,
    outOfStringSpace = 14,
    outOfStackSpace = 28,
    fileNotFound = 53,
    badFileMode = 54,
    ioError = 57,
    fileExists = 58,
    inputPastEnd = 62,
    permissionDenied = 70,
    pathNotFound = 76,
    objectNotSet = 91,
    invalidUseOfNull = 94,
    objectRequired = 424,
    cannotCreateObject = 429,
    unknownMember = 438,
    argumentNotOptional = 449,
    wrongArguments = 450,
    notACollection = 451,
    duplicateKey = 457,
    unsupportedType = 458,
    undefinedVariable = 500,
    illegalAssignment = 501,
    unqualifiedReference = 505,
    undefinedClass = 506,
    syntax = 1002,
    expectedOpening = 1005,
    expectedClosing = 1006,
    expectedBracket = 1007,
    expectedIdentifier = 1010,
    expectedEquals = 1011,
    expectedIf = 1012,
    expectedTo = 1013,
    expectedEnd = 1014,
    expectedFunction = 1015,
    expectedSub = 1016,
    expectedThen = 1017,
    expectedWend = 1018,
    expectedLoop = 1019,
    expectedNext = 1020,
    expectedCase = 1021,
    expectedSelect = 1022,
    expectedExpression = 1023,
    expectedStatement = 1024,
    expectedEndOfStatement = 1025,
    expectedInteger = 1026,
    expectedWith = 1029,
    invalidNumber = 1031,
    invalidCharacter = 1032,
    unterminatedString = 1033,
    invalidMe = 1037,
    invalidExit = 1039,
    nameRedefined = 1041,
    parenthesesOnSub = 1044,
    expectedLiteral = 1045,
    expectedIn = 1046,
    expectedClass = 1047,
    outsideClass = 1048,
    expectedAccessor = 1049,
    expectedProperty = 1050,
    inconsistentProperty = 1051,
    multipleDefaults = 1052,
    lifecycleArguments = 1053,
    accessorWithoutValue = 1054,
    patternSyntax = 5017,
    patternTooComplex = 5016,
    elementNotFound = 32811,
};

/// The usual text of an error number, or "Unknown runtime error".
std::string_view descriptionOf(std::int32_t number);

/// A running procedure, where an error passed through it.
struct StackEntry {
    /// Empty for the code outside procedures.
    std::string procedure;
    Location location;
};

/// What a script sees in Err, and its host when the script does not handle it.
class ScriptError : public AutomationError {
public:
    /// `what()` is the description, or `shown` when it names more.
    ScriptError(std::int32_t number, std::string description, std::string source, std::string_view shown = {});
    /// The fault's usual text; `what()` has the name it is about behind it.
    explicit ScriptError(Fault fault, std::string_view subject = {});
    ScriptError(Fault fault, Position position);

    /// "FILE:LINE:COLUMN: text", and a line for each procedure that the error left: "  in NAME, called from PLACE".
    std::string report() const;

    std::int32_t number;
    /// What Err.Description shows: without the name.
    std::string description;
    std::string source;
    /// Of Err.Raise alone; the runtime's own errors have none.
    std::string helpFile;
    std::int32_t helpContext = 0;
    Location location;
    /// The procedures from the one it happened in outwards, each at its running statement.
    std::vector<StackEntry> stack;
};

/// The exception being handled, as a script sees it.
ScriptError currentScriptError();

/// Ends the running script whatever On Error says. Being no std::exception, it passes every handler on its way.
struct ScriptExit {
    int status = 0;
};

} // namespace talvoren::vbscript
