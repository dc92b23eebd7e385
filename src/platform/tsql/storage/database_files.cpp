/*
 * Maps database names to files in a data folder, lists the databases there and creates new ones.
 * Names are checked and brought to one kept form before they become a path, so that spellings
 * differing only in case lead to the same file. A new database is built under a draft name and
 * renamed once it is complete. A lock on the folder makes creators take turns, from the check for
 * an existing file to the rename.
 */
#include "platform/tsql/storage/database_files.hpp"

#include "platform/base/scope.hpp"
#include "platform/base/utf8.hpp"
#include "platform/tsql/functions/registry.hpp"
#include "platform/tsql/storage/descriptor.hpp"
#include "platform/tsql/storage/sqlite.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

namespace talvoren::tsql {
namespace {

namespace fs = std::filesystem;

constexpr ErrorCode invalidName{"42000", 5105};
constexpr ErrorCode alreadyExists{"42000", 1801};
constexpr std::string_view extension = ".db";
// Counted in bytes of UTF-8, so a name with letters outside ASCII may hold fewer characters.
constexpr std::size_t longestName = 128;

bool isValidName(std::string_view name) {
    const auto allowed = [](char c) {
        // The cast matters where char is signed: such bytes would be negative there and never
        // reach 0x80.
        return isAsciiLetter(c) || isDigit(c) || static_cast<unsigned char>(c) >= 0x80 || contains("_-$#@", {&c, 1});
    };
    return !name.empty() && name.size() <= longestName && utf8::isValid(name) && std::ranges::all_of(name, allowed);
}

std::string keptForm(std::string_view name) {
    return upperLetters(replaceAll(name, "İ", "I"));
}

void makeFolder(const fs::path& folder) {
    std::error_code error;
    // True only if the folder was made just now; one that was there already keeps its permissions.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw fileError(folder, error.value());
}

/// A journal left by an earlier database of this name would be played into the new one.
void removeWithJournals(const fs::path& file) {
    for (const auto* suffix : {"", "-wal", "-shm", "-journal"}) ::unlink((file.string() + suffix).c_str());
}

/// Fails where the file exists, so that no database is written over. It is closed before SQLite opens it.
void createFile(const fs::path& file) {
    // Closing any descriptor of a file drops the POSIX locks that the process holds on it, so this
    // one must be gone before SQLite takes its own.
    const Descriptor created{file, O_WRONLY | O_CREAT | O_EXCL};
}

void writeNewDatabase(const fs::path& file, const std::string& setupSql) {
    createFile(file);
    const auto sqlite = openSqlite(file.string());
    // Has to be there while the setup SQL runs, and is destroyed before the handle it was given.
    const FunctionRegistry functions{sqlite.get()};
    // The switch to WAL comes last, so that everything is in the file itself.
    executeDirectly(sqlite.get(), fmt::format("BEGIN; {}; PRAGMA user_version={}; COMMIT; PRAGMA journal_mode=WAL",
                                              setupSql, indexLayout));
}

} // namespace

std::string databaseName(std::string_view name) {
    if (!isValidName(name)) throw serverError(invalidName, fmt::format("'{}' is not a valid database name.", name));
    return keptForm(name);
}

fs::path databaseFile(const fs::path& folder, std::string_view name) {
    return folder / (databaseName(name) += extension);
}

bool databaseExists(const fs::path& folder, std::string_view name) {
    std::error_code ignored;
    // The name is checked first because databaseFile throws for an invalid one; here that is just
    // false.
    return isValidName(name) && fs::is_regular_file(databaseFile(folder, name), ignored);
}

std::vector<std::string> listDatabases(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator{folder, ignored}) {
        auto name = entry.path().stem().string();
        // A file whose name is not in the kept form is left out, since a lookup would never arrive
        // at it: "sales" leads to SALES.db, not to sales.db. A folder that cannot be opened gives
        // an empty list.
        if (entry.path().extension() == extension && isValidName(name) && name == keptForm(name))
            names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

void createDatabase(const fs::path& folder, std::string_view name, const std::string& setupSql) {
    const auto file = fs::absolute(databaseFile(folder, name));
    makeFolder(folder);
    const Descriptor directory{folder, O_RDONLY | O_DIRECTORY};
    directory.require([&] { return ::flock(directory.get(), LOCK_EX); });
    // Checked under the lock: of two creators of one name, the second finds the first's file here
    // instead of renaming its own over it.
    if (databaseExists(folder, name))
        throw serverError(alreadyExists,
                          fmt::format("Database '{}' already exists. Choose a different database name.", name));

    // In the same folder, so that the rename stays within one file system and replaces the name in
    // one step. SALES.new does not show in listDatabases.
    const auto draft = fs::path{file}.replace_extension(".new");
    removeWithJournals(draft);
    // Clears up after a failure; after the rename the draft's name is already free.
    const ScopeExit removeDraft{[&] { removeWithJournals(draft); }};
    writeNewDatabase(draft, setupSql);
    removeWithJournals(file);
    directory.require([&] { return ::rename(draft.c_str(), file.c_str()); });
    // Syncing the folder makes the new name itself last through a power failure.
    directory.require([&] { return ::fsync(directory.get()); });
}

} // namespace talvoren::tsql
