#pragma once

#include "platform/tsql/embedded.hpp"
#include "support/company/test_company.hpp"

namespace talvoren::test {

/// The tables of the company's database that the work adds rows to: those whose reading gets slower as the books grow.
std::vector<std::string> tablesThatGrow(TestCompany& company, const std::function<void()>& work);

/// While it lives, keeps each step of this thread's plans that reads one of the tables whole.
///
///     FullScans scans{tablesThatGrow(demo, [&] { ... })};
///     ... load or delete ...
///     EXPECT_THAT(scans.found(), IsEmpty());
class FullScans {
public:
    explicit FullScans(std::vector<std::string> tables);

    /// "SCAN TBLSTHAR in SELECT ...", once for each statement.
    const std::vector<std::string>& found() const { return found_; }

private:
    std::vector<std::string> tables_;
    std::vector<std::string> found_;
    tsql::PlanTraceScope trace_;
};

} // namespace talvoren::test
