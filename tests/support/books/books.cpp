/*
 * Runs the batches of each .sql file in the rules folder as queries on the company and gathers the
 * rows they return.
 */
#include "support/books/books.hpp"

#include "platform/base/files.hpp"
#include "platform/tsql/syntax/batches.hpp"

#include <algorithm>

namespace talvoren::test {

std::vector<std::string> faultsInBooks(TestCompany& company) {
    std::vector<std::string> faults;
    for (const auto& file : std::filesystem::directory_iterator{TALVOREN_BOOK_RULES}) {
        if (file.path().extension() != ".sql") continue;
        const auto rules = readFile(file.path());
        // One call for each batch, since rows() returns only the last result set.
        for (const auto& rule : tsql::splitBatches(rules))
            std::ranges::move(company.rows(rule.text), std::back_inserter(faults));
    }
    return faults;
}

} // namespace talvoren::test
