/*
 * Sets up a company: it checks the request, prepares the home folder, then fills the system
 * database and the company's own on the server that the settings name. setUpCompany() opens a
 * session over the folder's settings first, because Setup takes its server and login from that
 * session. Each database gets one transaction, and the company's also covers the user, the listing
 * and the sample data. Databases created on the way are remembered, and Setup's destructor drops
 * them unless run() got to its end.
 */
#include "suite/database/installer.hpp"

#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "root/login/stored_forms.hpp"
#include "suite/built_in_libraries.hpp"
#include "suite/database/database_server.hpp"
#include "suite/database/home_folder.hpp"
#include "suite/database/schema.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

constexpr int headOffice = 0;

// Trims and upper-cases before it checks: " demo_1 " becomes DEMO_1, while "1demo" and "my-co"
// fail. The test for an empty name must stay ahead of name[0].
std::string checkedCompanyName(std::string_view given) {
    constexpr std::size_t maxLength = 50;
    const auto name = upperAscii(trim(given));
    const auto isAllowed = [](char c) { return isAsciiLetter(c) || isDigit(c) || c == '_'; };
    if (name.empty() || name.size() > maxLength || !isAsciiLetter(name[0]) || !std::ranges::all_of(name, isAllowed))
        throw Exception{fmt::format("A company's name is a letter from A to Z, then up to {} letters, digits and "
                                    "underscores.",
                                    maxLength - 1)};
    if (isSystemDatabase(name)) throw Exception{fmt::format("{} is the name of the system database.", name)};
    return name;
}

// Only the company's name is rewritten; the user and the password pass on as they were given.
SetupRequest checked(SetupRequest request) {
    constexpr int maxUserName = 50;
    request.company = checkedCompanyName(request.company);
    if (request.year && (*request.year < 1900 || *request.year > 9999))
        throw Exception{"A company's year is from 1900 to 9999."};
    if (isBlank(request.user) || textLength(trim(request.user)) > maxUserName)
        throw Exception{fmt::format("A user's name has 1 to {} characters.", maxUserName)};
    if (isBlank(request.password)) throw Exception{"The password must not be empty."};
    return request;
}

bool hasRows(db::Connection& connection, const SqlText& query) {
    return connection.execute(query.str()).sets.at(0).rowCount() > 0;
}

/// The server and login that the current session's settings name.
std::unique_ptr<DatabaseServer> configuredServer() {
    if (session().VeriTabaniTipi != dtMsSQL)
        throw Exception{"Only the embedded database and SQL Server can be set up: VeriTabaniTipi must be \"MSSQL\"."};
    return DatabaseServer::of(session().settings(), session().installation()->home,
                              {.server = session().VeriTabaniSunucusu,
                               .user = session().VeriTabaniKullanicisi,
                               .password = session().VeriTabaniSifresi});
}

/// One run on one server. Unless it gets to its end, it drops the databases that it created.
class Setup {
public:
    explicit Setup(const SetupRequest& request) : request_{request} {}
    ~Setup() { dropCreatedDatabases(); }
    Setup(const Setup&) = delete;
    Setup& operator=(const Setup&) = delete;

    void run() {
        setUpSystemDatabase();
        setUpCompanyDatabase();
        // Must stay last: an emptied list is what tells the destructor that nothing is to be
        // dropped.
        created_.clear();
    }

private:
    // Commits before the company's turn, because listCompany() reaches these tables from another
    // connection.
    void setUpSystemDatabase() {
        const auto connection = begin(systemDatabase);
        installIfEmpty(*connection, systemDatabase);
        connection->commit();
    }

    void setUpCompanyDatabase() {
        const auto connection = begin(request_.company);
        installIfEmpty(*connection, request_.company);
        addAdministrator(*connection);
        listCompany(*connection);
        if (request_.sample) Schema{Schema::Kind::sample}.runScripts(*connection);
        connection->commit();
    }

    // Creating a database is outside the transaction that starts here, so a rollback cannot undo
    // it; created_ does that job. The name is noted right after create() and before connect(), so
    // a failed connection still takes the database back, and one that existed before is never
    // listed.
    std::unique_ptr<db::Connection> begin(std::string_view database) {
        if (!server_->exists(database)) {
            server_->create(database);
            created_.emplace_back(database);
        }
        auto connection = server_->connect(database);
        connection->begin();
        return connection;
    }

    // The version table is looked for first, since a finished database has user tables as well.
    // With that table the version must match; with other user tables alone the database is
    // refused; with neither it is empty and gets the schema.
    static void installIfEmpty(db::Connection& connection, std::string_view database) {
        if (hasRows(connection, "SELECT name FROM SYSOBJECTS WHERE name = 'TBLKAVSEMA'"))
            checkSchemaVersion(connection, database);
        else if (hasRows(connection, "SELECT name FROM SYSOBJECTS WHERE xtype = 'U'"))
            throw Exception{fmt::format("The database {} exists and holds tables that are not ours.", database)};
        else
            Schema::of(database).install(connection);
    }

    // The new number is the highest positive one plus 1: 8 after 7, and 1 when there is none,
    // since MAX without GROUP BY still gives one row, holding NULL. Only the head office is
    // searched for the name, so the same name at another branch is no obstacle.
    void addAdministrator(db::Connection& connection) const {
        checkPasswordLength(connection);
        const auto name = storedUserName(request_.user);
        if (hasRows(connection, sql("SELECT KULLANICI_NO FROM TBLKULLANP WHERE SUBE_KODU = {} AND KULLANICI_ISIM = {}",
                                    headOffice, name)))
            throw Exception{fmt::format("The company {} has the user {} already.", request_.company, request_.user)};

        // Numbers are counted over all branches, since rights and audit columns name users by number.
        connection.execute(sql("INSERT INTO TBLKULLANP (SUBE_KODU, KULLANICI_NO, KULLANICI_ISIM, SIFRE, YENIYONTEM, "
                               "ADMINMI, ENSON_SIFRETAR) "
                               "SELECT {}, ISNULL(MAX(KULLANICI_NO), 0) + 1, {}, {}, 'E', 'E', {} "
                               "FROM TBLKULLANP WHERE KULLANICI_NO > 0",
                               headOffice, name, SifreOzeti(request_.password), formatDateTime("yyyymmdd", today()))
                               .str());
    }

    /// As a password change would, by the rule of the head office, which a new company has from its first rows.
    void checkPasswordLength(db::Connection& connection) const {
        const auto rules = connection.execute(
            sql("SELECT ISNULL(MIN_SIFRE_UZ, 0) FROM TBLKULPARAM WHERE SUBE_KODU = {}", headOffice).str());
        const auto& rows = rules.sets.at(0);
        // ISNULL covers a row without a value, and this covers a missing row; both give 0, which
        // lets every length pass. With a least of 6, "abcdef" passes and " abcde " fails.
        const auto least = rows.rowCount() > 0 ? std::get<std::int64_t>(rows.row(0)[0]) : 0;
        if (textLength(trim(request_.password)) < least)
            throw Exception{fmt::format("The password must have at least {} characters, the blanks around it not "
                                        "counted: that is the company's MIN_SIFRE_UZ.",
                                        least)};
    }

    // Runs on the company's connection, so the listing is committed or rolled back together with
    // the company. A company already listed is accepted when the request gives no year or the same
    // one.
    void listCompany(db::Connection& connection) const {
        const auto listed = sql("SELECT SIRKET FROM KAVRIN..SIRKETLER30 WHERE SIRKET = {}", request_.company);
        if (!hasRows(connection, listed))
            connection.execute(sql("INSERT INTO KAVRIN..SIRKETLER30 (SIRKET, SIRKETYILI) VALUES ({}, {})",
                                   request_.company, request_.year.value_or(today().year()))
                                   .str());
        else if (request_.year && !hasRows(connection, listed + sql(" AND SIRKETYILI = {}", request_.year)))
            throw Exception{fmt::format("The company {} exists with another year.", request_.company)};
    }

    // Each drop has its own try, so one that fails does not keep the others from being dropped.
    void dropCreatedDatabases() noexcept {
        for (const auto& database : created_) {
            try {
                server_->drop(database);
            } catch (const std::exception&) {
                // Swallowed: the failure that brought us here is the one to report, and the next run can use what
                // stays.
            }
        }
    }

    std::unique_ptr<DatabaseServer> server_ = configuredServer();
    // Refers to the caller's request, which must outlive this object.
    const SetupRequest& request_;
    std::vector<std::string> created_;
};

} // namespace

void setUpCompany(const SetupRequest& given) {
    // Comes before the folder is touched, so a bad request leaves nothing on disk.
    const auto request = checked(given);

    // Declared first and so destroyed last: its lock is held for the whole set-up, and its
    // clean-up, which removes only empty folders, comes after Setup has dropped its databases.
    HomeFolder home{request.home};
    TBasisClass environment{
        std::make_shared<const Installation>(Installation{.ports = std::make_shared<const Ports>(builtInLibraries()),
                                                          .settings = home.settings(),
                                                          .home = request.home})};
    const SessionScope scope{environment};

    // The temporary is destroyed at the end of this statement, while the session is still in
    // place; keep() is reached only if nothing was thrown.
    Setup{request}.run();
    home.keep();
}

} // namespace talvoren
