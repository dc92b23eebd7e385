/*
 * Splits a SQL file into cases in one pass, where the last case in the list is the one still open,
 * and lists the case files below a folder.
 */
#include "support/sql_cases.hpp"

#include "platform/base/files.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren::test {

namespace fs = std::filesystem;

bool SqlCase::expects(std::string_view start) const {
    return std::ranges::any_of(expected, [&](const auto& text) { return text.starts_with(start); });
}

std::vector<SqlCase> readSqlCases(const fs::path& file) {
    constexpr std::string_view expectationMark = "-->";
    std::vector<SqlCase> cases(1);
    int number = 0;
    for (const auto& line : split(readFile(file), "\n")) {
        ++number;
        if (line.starts_with(expectationMark)) {
            cases.back().expected.push_back(trim(line.substr(expectationMark.size())));
        } else if (line == "GO") {
            cases.push_back({number + 1});
        } else {
            if (!cases.back().expected.empty()) cases.push_back({number});
            cases.back().batch += line + '\n';
        }
    }
    // Blank stretches and a final GO leave cases with nothing in them.
    std::erase_if(cases, [](const SqlCase& sqlCase) { return isBlank(sqlCase.batch) && sqlCase.expected.empty(); });
    return cases;
}

std::vector<std::string> sqlCaseFiles(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator{folder})
        if (entry.path().extension() == ".sql")
            names.push_back(entry.path().lexically_relative(folder).replace_extension());
    // Directory iteration has no fixed order.
    std::ranges::sort(names);
    return names;
}

} // namespace talvoren::test
