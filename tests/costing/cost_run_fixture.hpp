#pragma once

#include "costing/run/cost_run.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {

/// A company whose cost run is made after the test has set the parameters.
class CostRunTest : public testing::Test {
protected:
    CostRun& makeRun(CallerMode mode = CallerMode::automation) {
        run_.emplace(mode);
        run_->parameters.YilKodu = 2026;
        return *run_;
    }

    void setCostParameters(std::string_view assignments) {
        demo.execute(std::string{"UPDATE MALIPRM SET "} + std::string{assignments});
    }

    TestCompany demo;
    TestSession current{demo};

private:
    std::optional<CostRun> run_;
};

} // namespace talvoren::test
