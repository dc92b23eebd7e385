/*
 * Runs SQLite's integrity check over a database on a handle of its own and returns what it finds
 * as lines of text. An empty list means that the check ran to its end and found nothing.
 */
#include "platform/tsql/functions/registry.hpp"
#include "platform/tsql/storage/database_files.hpp"
#include "platform/tsql/storage/sqlite.hpp"

#include <sqlite3.h>

namespace talvoren::tsql {

std::vector<std::string> checkDatabase(const std::filesystem::path& folder, std::string_view name) {
    std::vector<std::string> problems;
    try {
        const auto sqlite = openSqlite(databaseFile(folder, name).string());
        // The indexes of texts are in the order of our collation, which the check must know.
        const FunctionRegistry functions{sqlite.get()};
        const auto check = prepareDirectly(sqlite.get(), "PRAGMA integrity_check");
        int status = SQLITE_ROW;
        while ((status = sqlite3_step(check.get())) == SQLITE_ROW) {
            const std::string line = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
            if (line != "ok") problems.push_back(line);
        }
        // The loop also ends on an error, which must not pass for a finished check; thrown here,
        // it becomes an entry below.
        if (status != SQLITE_DONE) throw SqliteError::last(sqlite.get());
    } catch (const db::Error& error) {
        problems.push_back(error.first().text);
    }
    return problems;
}

} // namespace talvoren::tsql
