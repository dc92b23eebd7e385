#pragma once

#include "platform/db/connection.hpp"
#include "support/company/test_home.hpp"

#include <memory>

namespace talvoren::test {

/// A TestHome as `talvoren init --company DEMO --user ADMIN --year 2026` leaves it. It is a copy, so it costs
/// milliseconds.
///
///     TestCompany demo;
///     demo.execute("UPDATE TBLPARAM SET LOCAL_DEPO = 'E'");
///     EXPECT_THAT(demo.rows("SELECT SUBE_KODU, MERKEZMI FROM TBLSUBELER"), ElementsAre("0|E"));
class TestCompany : public TestHome {
public:
    static constexpr const char* name = "DEMO";
    static constexpr const char* user = "ADMIN"; ///< User 1.
    static constexpr const char* password = "open-sesame";
    static constexpr int year = 2026;

    TestCompany();
    /// What `init --sample` adds: see database/sample.
    void addSample();

    /// A connection of the test's own: it has no branch, sees only what is committed, and reaches KAVRIN..TABLE too.
    db::Connection& database();
    /// Another connection like it, new to the database.
    std::unique_ptr<db::Connection> connect() const;
    /// Made on the server that the settings file in TALVOREN_TEST_SERVER names, rather than embedded.
    bool onServer() const { return onServer_; }
    /// Batches may be parted by GO.
    void execute(std::string_view script);
    /// The cells of each row, parted by "|": NULL, 12, 1.5, text, 2026-12-31, 2026-12-31 23:59:00.
    std::vector<std::string> rows(std::string_view query);
    /// Fails unless there is exactly one.
    std::string row(std::string_view query);

private:
    bool onServer_ = false;
    std::unique_ptr<db::Connection> connection_;
};

} // namespace talvoren::test
