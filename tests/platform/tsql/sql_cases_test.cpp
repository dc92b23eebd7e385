#include "platform/tsql/embedded.hpp"
#include "support/result_text.hpp"
#include "support/sql_cases.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

// Runs the files of cases/, whose README.md describes them.

namespace talvoren::tsql {
namespace {

using test::SqlCase;
using Lines = std::vector<std::string>;

const std::filesystem::path caseFolder = "cases";
/// Its files run each batch as a script's.
const std::filesystem::path scriptFolder = "scripts";

Lines describe(const db::Result& result, const SqlCase& sqlCase) {
    Lines lines;
    for (const auto& set : result.sets) {
        if (!lines.empty()) lines.push_back("next");
        if (sqlCase.expects("columns ")) lines.push_back("columns " + test::columnsText(set.columns()));
        if (set.rowCount() == 0) lines.push_back("no rows");
        for (auto& row : test::rowTexts(set)) lines.push_back(std::move(row));
    }
    if (sqlCase.expects("affected ")) lines.push_back(fmt::format("affected {}", result.affectedRows));
    return lines;
}

bool matches(const db::Diagnostic& failure, const std::string& expected) {
    const auto line = expected + ' ';
    for (const auto& start :
         {fmt::format("error {} ", failure.number), fmt::format("error {},{} ", failure.state, failure.number)}) {
        if (!line.starts_with(start)) continue;
        return failure.text.find(trim(line.substr(start.size()))) != std::string::npos;
    }
    return false;
}

bool isExpected(const db::Diagnostic& failure, const Lines& expected) {
    return expected.size() == 1 && matches(failure, expected.front());
}

/// What the batch gave, then a line for each error; an expected error's line may hold only a piece of the message.
Lines scriptOutcomeOf(const SqlCase& sqlCase, db::Connection& connection) {
    try {
        return describe(connection.execute(sqlCase.batch, {}, db::BatchKind::script), sqlCase);
    } catch (const db::BatchError& error) {
        auto lines = describe(error.result(), sqlCase);
        for (const auto& failure : error.diagnostics()) {
            const auto index = lines.size();
            const bool expected = index < sqlCase.expected.size() && matches(failure, sqlCase.expected[index]);
            lines.push_back(expected ? sqlCase.expected[index]
                                     : fmt::format("error {},{} {}", failure.state, failure.number, failure.text));
        }
        return lines;
    }
}

Lines outcomeOf(const SqlCase& sqlCase, db::Connection& connection, bool script) {
    if (script) return scriptOutcomeOf(sqlCase, connection);
    try {
        return describe(connection.execute(sqlCase.batch), sqlCase);
    } catch (const db::Error& error) {
        const auto& failure = error.first();
        if (isExpected(failure, sqlCase.expected)) return sqlCase.expected;
        return {fmt::format("error {},{} {}", failure.state, failure.number, failure.text)};
    }
}

class SqlCases : public testing::TestWithParam<std::string> {};

TEST_P(SqlCases, Hold) {
    const test::TemporaryFolder folder;
    connect({.folder = folder.path()})->execute("CREATE DATABASE TEST CREATE DATABASE KAVRIN CREATE DATABASE OTHER");
    const auto connection = connect({.folder = folder.path(), .database = "TEST"});

    const auto file = caseFolder / (GetParam() + ".sql");
    const bool script = *std::filesystem::path{GetParam()}.begin() == scriptFolder;
    for (const auto& sqlCase : test::readSqlCases(file)) {
        const auto outcome = outcomeOf(sqlCase, *connection, script);
        if (outcome == sqlCase.expected) continue;
        ADD_FAILURE_AT(file.c_str(), sqlCase.line)
            << trim(sqlCase.batch) << "\n  expected:\n    " << join(sqlCase.expected, "\n    ") << "\n  got:\n    "
            << join(outcome, "\n    ");
    }
}

INSTANTIATE_TEST_SUITE_P(, SqlCases, testing::ValuesIn(test::sqlCaseFiles(caseFolder)),
                         [](const auto& file) { return replaceAll(file.param, "/", "_"); });

} // namespace
} // namespace talvoren::tsql
