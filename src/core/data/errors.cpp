/*
 * Sorts database failures into kinds by looking for an error code in the message text. A kind's
 * number is the index of its row in a table of marks, one for SQL Server and one for Oracle, and
 * finding either is enough. The exception overload only chooses which text to search and leaves
 * the rest to the text overload.
 */
#include "core/data/errors.hpp"

#include "platform/base/checked.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <array>

namespace talvoren {
namespace {

struct ErrorMarks {
    std::string_view sqlServer;
    std::string_view oracle;
};

/// In the order of DBErrorKind.
constexpr std::array<ErrorMarks, 27> errorMarks{{
    {"MS-23000,547", "ORA-02292"},
    {"MS-23000,547", "ORA-02291"},
    {"MS-42000,1801", ""},
    {"MS-42S02,208", "ORA-00942:"},
    {"MS-42000,15025", ""},
    {"", "ORA-01543:"},
    {"MS-42S01,2714", "ORA-00955:"},
    {"MS-42S11,1913", "ORA-00955:"},
    {"MS-42S11,1779", "ORA-02260:"},
    {"MS-42S01,2714", "ORA-00955:"},
    {"", "ORA-01920:"},
    {"", "ORA-28115"},
    {"MSSQLVALIDATION", "ORA-20000"},
    {"MS-23000,2601", "ORA-00001"},
    {"MS-42S01,3701", "ORA-00942"},
    {"MS-42S01,3701", "ORA-04080"},
    {"MS-42S12,3703", "ORA-01418"},
    {"MS-42S02,3701", "ORA-04043"},
    {"MS-42S21,2705", "ORA-01430"},
    {"MS-42000,2111", ""},
    {"MS-23000,2627", ""},
    {"", "ORA-04081"},
    {"MS-42S12,3728", ""},
    {"", "ORA-01408"},
    {"", "ORA-02275"},
    {"", "ORA-02443"},
    {"", "ORA-01442"},
}};

} // namespace

EFieldNotFound::EFieldNotFound(std::string_view name) : EDatabaseError{"Field '" + upperAscii(name) + "' not found"} {}

bool IsDBErrorKind(std::string_view message, DBErrorKind kind) {
    // Rows are found by position alone, so a new kind needs its row at the same place:
    // tableMissing = 3 reads the fourth. Kinds may share a mark, as the first two share
    // MS-23000,547, and then both answer true.
    const auto& marks = itemAt(errorMarks, static_cast<int>(kind));
    // Every text contains the empty string, so without the first test a kind with a blank mark
    // would match any message.
    const auto holds = [&](std::string_view mark) { return !mark.empty() && contains(message, mark); };
    return holds(marks.sqlServer) || holds(marks.oracle);
}

bool IsDBErrorKind(const std::exception& error, DBErrorKind kind) {
    // A report quotes the statement, whose values could hold a mark.
    const auto* report = dynamic_cast<const EKavDataBaseError*>(&error);
    return IsDBErrorKind(report ? std::string_view{report->cause()} : error.what(), kind);
}

} // namespace talvoren
