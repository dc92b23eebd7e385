#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace talvoren::test {

/// A batch and what it must give; tests/platform/tsql/cases/README.md has the format.
struct SqlCase {
    int line = 1;
    std::string batch;
    std::vector<std::string> expected;

    bool expects(std::string_view start) const;
};

std::vector<SqlCase> readSqlCases(const std::filesystem::path& file);
/// The paths within the folder, sorted and without ".sql". None if there is no such folder.
std::vector<std::string> sqlCaseFiles(const std::filesystem::path& folder);

} // namespace talvoren::test
