/*
 * Gives the suite one interface to two kinds of database server. DatabaseServer::of picks the
 * embedded engine when the login names no server and ODBC otherwise. Each class prepares its
 * connection options once in the constructor and copies them for each connection, adding the
 * database name to the copy, so one server object can open several databases. The helpers at the
 * end quote names and build the errors that both classes or their callers raise.
 */
#include "suite/database/database_server.hpp"

#include "core/session/session_values.hpp"
#include "platform/base/settings.hpp"
#include "platform/odbc/connect.hpp"
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/storage/database_files.hpp"
#include "suite/database/schema.hpp"

#include <fmt/core.h>

#include <array>

namespace talvoren {
namespace {

class EmbeddedServer final : public DatabaseServer {
public:
    EmbeddedServer(const Settings& settings, const std::filesystem::path& home, const ConnectionRequest& login)
        : options_{.folder = home / "data", .sessionKey = login.sessionKey, .readOnly = login.readOnly} {
        // Checked before any setting is read, so a login for another database type fails at
        // construction and not at its first statement.
        if (static_cast<TDataBaseType>(login.databaseType) != dtMsSQL)
            throw providerError("The embedded database speaks SQL Server's dialect only. For another type, name its "
                                "server in the setting VeriTabaniSunucusu.");
        // The engine's own default is the fallback, which is why this is set after options_ has
        // been initialised.
        options_.lockTimeout =
            std::chrono::milliseconds{settings.integer(key, "KilitBeklemeSuresi", options_.lockTimeout.count())};
        options_.sizeLimit = settings.integer(key, "DosyaBoyutuSiniri", 0);
    }

    std::string place() const override { return options_.folder.string(); }

    std::unique_ptr<db::Connection> connect(std::string_view database) const override {
        // Turns a missing database into an error that says how to set it up.
        if (!exists(database)) throw notSetUpError(database);
        return open(database);
    }

    bool exists(std::string_view database) const override { return tsql::databaseExists(options_.folder, database); }
    void create(std::string_view database) const override {
        // Opened with an empty database name, since the one to be created cannot be connected to
        // yet.
        open({})->execute("CREATE DATABASE " + bracketed(database));
    }
    void drop(std::string_view database) const override {
        // With its journals and locks. No name holds a dot, so the prefix is no other database's.
        const auto prefix = tsql::databaseName(database) + '.';
        for (const auto& file : std::filesystem::directory_iterator{options_.folder})
            if (file.path().filename().string().starts_with(prefix)) std::filesystem::remove(file);
    }

private:
    std::unique_ptr<db::Connection> open(std::string_view database) const {
        // A copy, because the shared options must not keep the name of the last database opened.
        auto options = options_;
        options.database = database;
        return tsql::connect(options);
    }

    tsql::EmbeddedOptions options_;
};

constexpr std::string_view ownCollation = "Latin1_General_100_CI_AS_SC_UTF8";

class OdbcServer final : public DatabaseServer {
public:
    OdbcServer(const Settings& settings, const ConnectionRequest& login)
        : name_{login.server},
          oracle_{static_cast<TDataBaseType>(login.databaseType) == dtOracle},
          options_{.user = login.user,
                   .password = login.password,
                   .server = oracle_ ? db::ErrorSource::oracle : db::ErrorSource::sqlServer,
                   .readOnly = login.readOnly} {
        const auto* usualDriver = oracle_ ? "Oracle" : "ODBC Driver 18 for SQL Server";
        // Oracle's driver takes the server under DBQ, SQL Server's under SERVER.
        options_.attributes = {{"DRIVER", settings.text(key, "OdbcSurucusu", usualDriver)},
                               {oracle_ ? "DBQ" : "SERVER", name_}};
        for (const auto& pair : split(settings.text(key, "OdbcSecenekleri"), ";"))
            if (!isBlank(pair)) options_.attributes.push_back(attribute(pair));
    }

    std::string place() const override { return name_; }

    std::unique_ptr<db::Connection> connect(std::string_view database) const override {
        auto options = options_;
        // On Oracle the login selects the schema.
        if (!oracle_) options.attributes.push_back({"DATABASE", std::string{database}});
        return odbc::connect(options);
    }

    bool exists(std::string_view database) const override {
        // Bound as a parameter because the name is a value here. In CREATE and DROP it is an
        // identifier, which cannot be bound and is bracketed instead.
        const db::Parameter name[] = {{"name", std::string{database}}};
        return master()->execute("SELECT name FROM sys.databases WHERE name = :name", name).sets.at(0).rowCount() > 0;
    }
    void create(std::string_view database) const override {
        // Case-blind with i = I, as the system's statements expect of names. A server without that collation is set
        // up with a case-blind one of its own, which its databases then take.
        const auto server = master();
        // The server lists the collations it knows; naming an unknown one would make CREATE
        // DATABASE fail.
        const auto known = server->execute("SELECT name FROM sys.fn_helpcollations() WHERE name = :name",
                                           std::array{db::Parameter{"name", std::string{ownCollation}}});
        const bool collates = !known.sets.empty() && known.sets.front().rowCount() > 0;
        server->execute(fmt::format("CREATE DATABASE {}{}", bracketed(database),
                                    collates ? fmt::format(" COLLATE {}", ownCollation) : ""));
    }
    void drop(std::string_view database) const override { master()->execute("DROP DATABASE " + bracketed(database)); }

private:
    static odbc::Attribute attribute(const std::string& pair) {
        // Splits at the first equals sign only, so a value may contain more of them: A=b=c gives
        // the name A and the value b=c.
        const auto equals = pair.find('=');
        if (equals == std::string::npos) throw providerError("The setting OdbcSecenekleri must read NAME=VALUE;...");
        return {trim(pair.substr(0, equals)), trim(pair.substr(equals + 1))};
    }

    // Databases are looked up, created and dropped from master, which exists whether or not the
    // database in question does.
    std::unique_ptr<db::Connection> master() const { return connect("master"); }

    std::string name_;
    // Must be declared before options_, whose initialiser reads it to choose the error source.
    bool oracle_;
    odbc::Options options_;
};

} // namespace

std::unique_ptr<DatabaseServer> DatabaseServer::of(const Settings& settings, const std::filesystem::path& home,
                                                   const ConnectionRequest& login) {
    // A blank server name is the only thing that selects the embedded engine; the database type is
    // checked later, in its constructor.
    if (isBlank(login.server)) return std::make_unique<EmbeddedServer>(settings, home, login);
    return std::make_unique<OdbcServer>(settings, login);
}

// Doubling the closing bracket keeps it part of the name: a]b becomes [a]]b].
std::string bracketed(std::string_view name) {
    return fmt::format("[{}]", replaceAll(name, "]", "]]"));
}

db::Error providerError(std::string text) {
    // 08001 is the standard SQLSTATE for a connection that could not be established, so these
    // errors look like a driver's own connection failures.
    return db::Error{db::Diagnostic{.source = db::ErrorSource::provider, .state = "08001", .text = std::move(text)}};
}

db::Error notSetUpError(std::string_view database) {
    // For a system database the hint shows the placeholder NAME, as that database is not a company
    // one could set up.
    return providerError(fmt::format("The database {} is not set up. Run `talvoren init --company {} --user NAME`, "
                                     "or point TALVOREN_HOME at the folder where that was done.",
                                     database, isSystemDatabase(database) ? "NAME" : database));
}

} // namespace talvoren
