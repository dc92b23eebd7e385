#pragma once

#include "support/company/test_company.hpp"

namespace talvoren::test {

/// What is wrong with a company's books, a line for each row at fault; empty when they are whole.
///
/// The rules are the .sql files beside this header. Each batch is a query for the rows that break one rule, and its
/// first column says which.
std::vector<std::string> faultsInBooks(TestCompany& company);

} // namespace talvoren::test
