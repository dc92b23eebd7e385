/*
 * Gives each test a ready company, either as a copy of an embedded installation that is made once
 * for each build, or freshly installed on the server that TALVOREN_TEST_SERVER leads to. The
 * constructor settles which, and later connections follow it. The test's own connection opens on
 * first use and serves execute(), rows() and row() from then on.
 */
#include "support/company/test_company.hpp"

#include "core/services/scrambler.hpp"
#include "platform/db/display_text.hpp"
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/syntax/batches.hpp"
#include "suite/database/database_server.hpp"
#include "suite/database/home_folder.hpp"
#include "suite/database/installer.hpp"
#include "suite/database/schema.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace talvoren::test {
namespace fs = std::filesystem;
namespace {

/// Tests log in and change passwords by the thousand. What the cost changes is only the time.
void cheapenPasswordHashes(const fs::path& home) {
    // Has to be written before setUpCompany() runs, so that the settings are in place when the
    // first user is added.
    Settings settings;
    settings.set(securityKey, "SifreOzetiGecis", std::int64_t{1});
    settings.set(securityKey, "SifreOzetiBellek", std::int64_t{8});
    fs::create_directories(home);
    settings.save(home / Settings::defaultFile().filename());
}

/// Installed once for each build of the test program, which covers changes of the scripts and of the engine alike.
fs::path installedTemplate() {
    const auto program = fs::read_symlink("/proc/self/exe");
    const auto builds = fs::path{TALVOREN_TEMPLATES} / program.filename();
    // Named after the program's last write, so relinking it leads to a new installation.
    const auto installed = builds / std::to_string(fs::last_write_time(program).time_since_epoch().count());
    // Needs no lock: the folder gets this name only once it is complete.
    if (fs::exists(installed)) return installed;

    fs::create_directories(builds);
    const FolderLock lock{builds};
    // Asked again because another process may have finished the installation while this one waited
    // for the lock.
    if (fs::exists(installed)) return installed;

    // Clears installations of earlier builds, and a "new" folder that an interrupted run left half
    // done.
    for (const auto& older : fs::directory_iterator{builds}) fs::remove_all(older);
    cheapenPasswordHashes(builds / "new");
    setUpCompany({.home = builds / "new",
                  .company = TestCompany::name,
                  .user = TestCompany::user,
                  .password = TestCompany::password,
                  .year = TestCompany::year});
    // A rename within one folder happens in a single step, so other processes see the whole
    // installation or none.
    fs::rename(builds / "new", installed);
    return installed;
}

/// The settings file that names a database server for the tests' companies, as the test server's script writes it.
const char* serverSettings() {
    const char* file = std::getenv("TALVOREN_TEST_SERVER");
    // A variable that is set but empty counts as not set.
    return file && *file ? file : nullptr;
}

std::unique_ptr<DatabaseServer> serverOf(const fs::path& home) {
    constexpr std::string_view key = R"(Software\Kavrin\5.0\Ticari)";
    const auto settings = Settings::load(home / Settings::defaultFile().filename());
    return DatabaseServer::of(settings, home,
                              {.server = settings.text(key, "VeriTabaniSunucusu"),
                               .user = settings.text(key, "VeriTabaniKullanicisi"),
                               .password = settings.text(key, "VeriTabaniSifresi")});
}

/// A server keeps one company of the name at a time: the one that an earlier test left goes first.
void setUpOnServer(const fs::path& home, const fs::path& serverFile) {
    auto settings = Settings::load(serverFile);
    settings.set(securityKey, "SifreOzetiGecis", std::int64_t{1});
    settings.set(securityKey, "SifreOzetiBellek", std::int64_t{8});
    // The changes go into the home's copy, and the server's own file stays as it is. Save before
    // serverOf(), which reads this copy.
    settings.save(home / Settings::defaultFile().filename());
    const auto server = serverOf(home);
    // KAVRIN goes as well, because its list of companies would still have DEMO. Tests that share a
    // server therefore cannot run at the same time.
    for (const auto* database : {TestCompany::name, "KAVRIN"})
        if (server->exists(database)) server->drop(database);
    setUpCompany({.home = home,
                  .company = TestCompany::name,
                  .user = TestCompany::user,
                  .password = TestCompany::password,
                  .year = TestCompany::year});
}

} // namespace

TestCompany::TestCompany() : onServer_{serverSettings() != nullptr} {
    if (onServer_)
        setUpOnServer(home(), serverSettings());
    else
        fs::copy(installedTemplate(), home(), fs::copy_options::recursive);
}

void TestCompany::addSample() {
    // One transaction for all the scripts: if one throws, the commit is not reached.
    database().begin();
    Schema{Schema::Kind::sample}.runScripts(database());
    database().commit();
}

db::Connection& TestCompany::database() {
    // Opened on first use and then kept, so a transaction begun in one call is still open in the
    // next.
    if (!connection_) connection_ = connect();
    return *connection_;
}

std::unique_ptr<db::Connection> TestCompany::connect() const {
    return onServer_ ? serverOf(home())->connect(name) : tsql::connect({.folder = home() / "data", .database = name});
}

void TestCompany::execute(std::string_view script) {
    // GO only parts batches and is not sent. If a batch throws, the later ones do not run, but the
    // earlier ones have.
    for (const auto& batch : tsql::splitBatches(script)) database().execute(batch.text);
}

std::vector<std::string> TestCompany::rows(std::string_view query) {
    const auto result = database().execute(query);
    // A statement without a result, such as an UPDATE, has already run by the time this throws.
    if (result.sets.empty()) throw Exception{fmt::format("Not a query: {}", query)};

    std::vector<std::string> rows;
    // Of several result sets only the last counts. A row with the cells 1 and E becomes "1|E".
    for (std::size_t index = 0; index < result.sets.back().rowCount(); ++index) {
        std::vector<std::string> cells;
        for (const auto& cell : result.sets.back().row(index)) cells.push_back(db::displayText(cell));
        rows.push_back(join(cells, "|"));
    }
    return rows;
}

std::string TestCompany::row(std::string_view query) {
    const auto found = rows(query);
    // No row at all fails just as two do, so a test cannot mistake a missing row for an empty
    // text.
    if (found.size() != 1) throw Exception{fmt::format("{} rows in place of one: {}", found.size(), query)};
    return found.front();
}

} // namespace talvoren::test
