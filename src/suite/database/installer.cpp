#include "suite/database/installer.hpp"

#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/clock.hpp"
#include "suite/built_in_libraries.hpp"
#include "suite/database/database_server.hpp"
#include "suite/database/home_folder.hpp"
#include "suite/database/schema.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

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

int checkedYear(int year) {
    if (year < 1900 || year > 9999) throw Exception{"A company's year is from 1900 to 9999."};
    return year;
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
    Setup(std::string company, int year) : company_{std::move(company)}, year_{year} {}
    ~Setup() { dropCreatedDatabases(); }
    Setup(const Setup&) = delete;
    Setup& operator=(const Setup&) = delete;

    void run() {
        setUpSystemDatabase();
        setUpCompanyDatabase();
        created_.clear();
    }

private:
    void setUpSystemDatabase() {
        const auto connection = begin(systemDatabase);
        installIfEmpty(*connection, systemDatabase);
        connection->commit();
    }

    void setUpCompanyDatabase() {
        const auto connection = begin(company_);
        const bool installed = installIfEmpty(*connection, company_);
        const bool listed = listCompany(*connection);
        if (!installed && !listed) throw Exception{fmt::format("The company {} exists already.", company_)};
        connection->commit();
    }

    std::unique_ptr<db::Connection> begin(std::string_view database) {
        if (!server_->exists(database)) {
            server_->create(database);
            created_.emplace_back(database);
        }
        auto connection = server_->connect(database);
        connection->begin();
        return connection;
    }

    static bool installIfEmpty(db::Connection& connection, std::string_view database) {
        if (!hasRows(connection, "SELECT name FROM SYSOBJECTS WHERE xtype = 'U'")) {
            Schema::of(database).install(connection);
            return true;
        }
        if (!hasRows(connection, "SELECT name FROM SYSOBJECTS WHERE name = 'TBLKAVSEMA'"))
            throw Exception{fmt::format("The database {} exists and holds tables that are not ours.", database)};
        checkSchemaVersion(connection, database);
        return false;
    }

    bool listCompany(db::Connection& connection) const {
        if (hasRows(connection, sql("SELECT SIRKET FROM KAVRIN..SIRKETLER30 WHERE SIRKET = {}", company_)))
            return false;
        connection.execute(
            sql("INSERT INTO KAVRIN..SIRKETLER30 (SIRKET, SIRKETYILI) VALUES ({}, {})", company_, year_).str());
        return true;
    }

    void dropCreatedDatabases() noexcept {
        for (const auto& database : created_) {
            try {
                server_->drop(database);
            } catch (const std::exception&) {
                // The failure that brought us here is the one to report, and the next run can use what stays.
            }
        }
    }

    std::unique_ptr<DatabaseServer> server_ = configuredServer();
    std::string company_;
    int year_;
    std::vector<std::string> created_;
};

} // namespace

void setUpCompany(const SetupRequest& request) {
    const auto company = checkedCompanyName(request.company);
    const int year = checkedYear(request.year.value_or(today().year()));

    HomeFolder home{request.home};
    TBasisClass environment{
        std::make_shared<const Installation>(Installation{.ports = std::make_shared<const Ports>(builtInLibraries()),
                                                          .settings = home.settings(),
                                                          .home = request.home})};
    const SessionScope scope{environment};

    Setup{company, year}.run();
    home.keep();
}

} // namespace talvoren
