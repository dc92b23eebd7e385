#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A database is the file NAME.db in the data folder. Names are case-blind and kept in upper case. They hold letters,
// digits and _ - $ # @ only, so none can leave the folder.

namespace talvoren::tsql {

/// The name as it is kept; an error for one that no database can have.
std::string databaseName(std::string_view name);
/// Where the database is, or would be.
std::filesystem::path databaseFile(const std::filesystem::path& folder, std::string_view name);
bool databaseExists(const std::filesystem::path& folder, std::string_view name);
/// Sorted.
std::vector<std::string> listDatabases(const std::filesystem::path& folder);
/// What SQLite's integrity check finds wrong in the database; nothing when it is sound. A file that is no database
/// gives the reason. Programs that lack our collation cannot check one.
std::vector<std::string> checkDatabase(const std::filesystem::path& folder, std::string_view name);

/// The layout of a file's indexes, which SQLite keeps as its user_version. At 0, which an earlier build wrote, the
/// order of texts had i, I, ı and İ as one letter; at 1 the catalogue had no index of the foreign keys by the table
/// that they reference.
inline constexpr int indexLayout = 2;
/// That index: each first write of a table that a process plans looks up the keys that reference it.
inline constexpr const char* referencedKeysIndex =
    R"(CREATE INDEX IF NOT EXISTS "$keys/referenced" ON "$keys"(referenced))";

/// Makes the folder too; only their owner can read them. The database appears whole or not at all, with `setupSql`
/// (SQLite's dialect, unqualified names) run in it. Error 1801 if it exists.
void createDatabase(const std::filesystem::path& folder, std::string_view name, const std::string& setupSql = {});

} // namespace talvoren::tsql
