/*
 * Picks the embedded scripts of one kind, runs them in order and stamps the database with a
 * version computed from their digests. A later check computes the version again from the built-in
 * files and compares it with the stamp. Both sides must choose the same scripts for a database
 * name, or a freshly installed database would fail its own check.
 */
#include "suite/database/schema.hpp"

#include "platform/tsql/syntax/batches.hpp"
#include "suite/database/database_server.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
std::string_view fileName(const EmbeddedFile& script) {
    return script.path.substr(script.path.rfind('/') + 1);
}

std::string_view stage(const EmbeddedFile& script) {
    return fileName(script).substr(0, 2);
}

Schema::Kind kindOf(const EmbeddedFile& script) {
    const auto name = fileName(script);
    // The first character that is not a digit must be at index 2, so "05_A.company.sql" passes,
    // while "5_A.company.sql" (index 1) and "123_A.company.sql" (index 3) fail.
    if (name.find_first_not_of("0123456789") == 2 && name[2] == '_') {
        if (name.ends_with(".system.sql")) return Schema::Kind::system;
        if (name.ends_with(".company.sql")) return Schema::Kind::company;
        if (name.ends_with(".sample.sql")) return Schema::Kind::sample;
    }
    throw Exception{
        fmt::format("database/{} is not named NN_TOPIC.system.sql, .company.sql or .sample.sql.", script.path)};
}

void run(const EmbeddedFile& script, db::Connection& connection) {
    for (const auto& batch : tsql::splitBatches(script.text)) {
        try {
            connection.execute(batch.text);
        } catch (const db::Error& error) {
            const int line = batch.firstLine + std::max(error.first().line, 1) - 1;
            throw Exception{fmt::format("database/{}:{}: {}", script.path, line, error.what())};
        }
    }
}

std::optional<std::string> recordedVersion(db::Connection& connection, std::string_view database) {
    constexpr int invalidObjectName = 208;
    try {
        const auto result = connection.execute(fmt::format("SELECT SURUM FROM {}..TBLKAVSEMA", bracketed(database)));
        const auto& rows = result.sets.at(0);
        if (rows.rowCount() > 0) return std::get<std::string>(rows.row(0)[0]);
    } catch (const db::Error& error) {
        // A missing table means the same as an empty one, no version; other errors go on to the
        // caller.
        if (error.first().number != invalidObjectName) throw;
    }
    return std::nullopt;
}

/// A sum, so that renaming a file keeps the version; nor does it need the files in their order.
std::string versionOf(std::span<const EmbeddedFile> files, const auto& chosen) {
    std::uint64_t sum = 0;
    // Sixteen hexadecimal digits fill 64 bits exactly, and the unsigned sum wraps on overflow.
    // Digests that begin 0000000000000001 and 000000000000000a give 000000000000000b.
    for (const auto& script : files)
        if (chosen(script)) sum += std::stoull(std::string{script.digest.substr(0, 16)}, nullptr, 16);
    return fmt::format("{:016x}", sum);
}

/// Without sorting the scripts, as running them needs: that took 600,000 instructions of a login.
std::string builtInVersion(std::string_view database) {
    // Must match the choice in Schema::of(). Every file goes through kindOf(), so one badly named
    // file makes this throw, whatever its kind.
    const auto kind = isSystemDatabase(database) ? Schema::Kind::system : Schema::Kind::company;
    return versionOf(databaseFiles(), [&](const EmbeddedFile& script) { return kindOf(script) == kind; });
}

} // namespace

Schema::Schema(Kind kind, std::span<const EmbeddedFile> files) {
    std::ranges::copy_if(files, std::back_inserter(scripts_), [&](const auto& file) { return kindOf(file) == kind; });
    // The two digits come before the folder: b/10_Y runs ahead of a/20_X. Within one stage the
    // full path decides.
    std::ranges::sort(scripts_, {}, [](const EmbeddedFile& script) { return std::pair{stage(script), script.path}; });
}

Schema Schema::of(std::string_view database) {
    return Schema{isSystemDatabase(database) ? Kind::system : Kind::company};
}

std::string Schema::version() const {
    return versionOf(scripts_, [](const EmbeddedFile&) { return true; });
}

void Schema::runScripts(db::Connection& connection) const {
    for (const auto& script : scripts_) run(script, connection);
}

void Schema::install(db::Connection& connection) const {
    runScripts(connection);
    // Comes after the scripts, because the presence of this table marks a database as set up. The
    // caller supplies the transaction.
    connection.execute("CREATE TABLE TBLKAVSEMA (SURUM VARCHAR(16) NOT NULL PRIMARY KEY)");
    connection.execute(fmt::format("INSERT INTO TBLKAVSEMA (SURUM) VALUES ('{}')", version()));
}

void checkSchemaVersion(db::Connection& connection, std::string_view database) {
    const auto recorded = recordedVersion(connection, database);
    if (!recorded) throw notSetUpError(database);

    // The version is a sum without any order, so a difference cannot tell older from newer, and
    // both are refused.
    if (const auto expected = builtInVersion(database); *recorded != expected)
        throw providerError(fmt::format(
            "The database {} has the schema version {}, and this TalvorenX needs {}. Open it with the TalvorenX that "
            "made it, or run `talvoren init` with another TALVOREN_HOME or server and move the data there.",
            database, *recorded, expected));
}

} // namespace talvoren
