#pragma once

#include "support/company/test_session.hpp"

#include <filesystem>

namespace talvoren::test {

/// Adds DEMO2, a copy of the company as it was made, to the server of the test's company. Call it before the
/// company's database is first used.
inline void addSecondCompany(TestCompany& company) {
    const auto data = company.home() / "data";
    std::filesystem::copy_file(data / "DEMO.db", data / "DEMO2.db");
    company.execute("INSERT INTO KAVRIN..SIRKETLER30 (SIRKET, SIRKETYILI) VALUES ('DEMO2', 2026)");
}

} // namespace talvoren::test
