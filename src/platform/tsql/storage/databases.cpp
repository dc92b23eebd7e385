#include "platform/tsql/storage/databases.hpp"

#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"
#include "platform/tsql/functions/registry.hpp"
#include "platform/tsql/storage/database_files.hpp"
#include "platform/tsql/values/server_error.hpp"
#include "platform/tsql/values/typed_sql.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace talvoren::tsql {
namespace {

constexpr ErrorCode unknownDatabase{"42000", 911};
constexpr ErrorCode tooManyDatabases{"42000", 925};
constexpr ErrorCode readOnlyDatabase{"42000", 3906};
constexpr ErrorCode lockTimedOut{"HYT00", 1222};
constexpr ErrorCode deadlocked{"40001", 1205};

constexpr int cacheKibibytes = 8192;
constexpr int synchronousFull = 2;

/// The SQL with one quoted schema name in the place of another; texts and other names are passed over.
std::string withSchemaRenamed(std::string_view sql, std::string_view from, std::string_view to) {
    std::string result;
    for (auto open = sql.find_first_of("'\""); open != sql.npos; open = sql.find_first_of("'\"")) {
        const auto end = std::min(sql.find(sql[open], open + 1), sql.size() - 1) + 1;
        const auto quoted = sql.substr(open, end - open);
        result += sql.substr(0, open);
        sql.remove_prefix(end);
        result += quoted == from && sql.starts_with('.') ? to : quoted;
    }
    return result += sql;
}

/// The schema that a step of a statement writes, from the arguments of SQLite's authorizer. Every change of the
/// schema but ALTER TABLE shows as a write to the schema table.
const char* writtenSchema(int action, const char* first, const char* second, const char* schema) {
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE: return schema;
    case SQLITE_ALTER_TABLE: return first;
    case SQLITE_PRAGMA: return second && sameText(first, "user_version") ? schema : nullptr;
    default: return nullptr;
    }
}

bool isSchemaTable(const char* table) {
    constexpr std::array names{"sqlite_master", "sqlite_schema", "sqlite_temp_master", "sqlite_temp_schema"};
    return table && std::ranges::any_of(names, [&](const char* name) { return sameText(table, name); });
}

/// Whether a statement may change the schema of a file, from the arguments of SQLite's authorizer: any definition
/// outside the handle's own tempdb ("main" and "temp"), a write to the schema table, a pragma that sets the version or
/// lets the table be written, and attaching or detaching.
bool changesSchema(int action, const char* first, const char* second, const char* schema) {
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE: return isSchemaTable(first);
    case SQLITE_PRAGMA: return second && (sameText(first, "schema_version") || sameText(first, "writable_schema"));
    case SQLITE_ATTACH:
    case SQLITE_DETACH: return true;
    case SQLITE_ALTER_TABLE: return !sameText(first, "main") && !sameText(first, "temp");
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_VTABLE: return !schema || (!sameText(schema, "main") && !sameText(schema, "temp"));
    default: return false;
    }
}

void makeDurable(sqlite3* handle, const Attachment& attachment) {
    // It cannot be set inside a transaction, but it is what SQLite is usually built to begin with.
    const auto pragma = fmt::format("PRAGMA {}.synchronous", attachment.quoted);
    const auto level = prepareDirectly(handle, pragma);
    if (sqlite3_step(level.get()) == SQLITE_ROW && sqlite3_column_int(level.get(), 0) >= synchronousFull) return;
    executeDirectly(handle, pragma + "=FULL");
}

/// Past it SQLite fails as on a full disk. A limit below the file's size keeps the file as it is.
void limitSize(sqlite3* handle, const Attachment& attachment, std::int64_t kibibytes) {
    const auto pageSize = prepareDirectly(handle, fmt::format("PRAGMA {}.page_size", attachment.quoted));
    if (sqlite3_step(pageSize.get()) != SQLITE_ROW) throw SqliteError::last(handle);
    const auto pages = std::max<std::int64_t>(kibibytes * 1024 / sqlite3_column_int64(pageSize.get(), 0), 1);
    executeDirectly(handle, fmt::format("PRAGMA {}.max_page_count={}", attachment.quoted, pages));
}

int layoutOf(sqlite3* handle, std::string_view schema = "main") {
    const auto version = prepareDirectly(handle, fmt::format("PRAGMA {}.user_version", schema));
    if (sqlite3_step(version.get()) != SQLITE_ROW) throw SqliteError::last(handle);
    return sqlite3_column_int(version.get(), 0);
}

/// An index of texts keeps the order of the build that wrote it. The rebuilt one has the same rows: the letters
/// that are told apart now were one before, so no two keys of a unique index can become equal.
void rebuildIndexes(sqlite3* handle) {
    std::vector<std::string> tables;
    const auto listed =
        prepareDirectly(handle, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' "
                                "ESCAPE '!'");
    while (sqlite3_step(listed.get()) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(listed.get(), 0)));
    for (const auto& table : tables)
        executeDirectly(handle, fmt::format("REINDEX \"{}\"", replaceAll(table, "\"", "\"\"")));
}

bool hasCatalogue(sqlite3* handle) {
    const auto found =
        prepareDirectly(handle, R"(SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = '$keys')");
    return sqlite3_step(found.get()) == SQLITE_ROW;
}

/// From whatever layout the file has to the present one.
void changeLayout(sqlite3* handle) {
    const int layout = layoutOf(handle);
    if (layout < 1) rebuildIndexes(handle);
    if (layout < 2 && hasCatalogue(handle)) executeDirectly(handle, referencedKeysIndex);
    executeDirectly(handle, fmt::format("PRAGMA user_version={}", indexLayout));
}

} // namespace

void Databases::bringUpToDate(Database& database) {
    if (database.upToDate) return;
    // Read through SQLite, never through a descriptor of our own: closing that would drop every lock that this
    // process's other handles hold on the file, and another process could then checkpoint and remove the log they use.
    const auto sqlite = openSqlite(database.file.string());
    if (const int layout = layoutOf(sqlite.get()); layout < indexLayout) {
        // Without the index of references a file is read as well, only more slowly: it waits for no other session,
        // and a later one makes it.
        const bool required = layout < 1;
        const std::chrono::milliseconds patience{required ? 30'000 : 0};
        auto& lock = database.locks().write;
        const bool taken = !lock.held();
        const auto result = taken ? lock.acquire(patience) : LockResult::granted;
        const bool granted = result == LockResult::granted || result == LockResult::grantedAfterWait;
        if (!granted && !required) {
            database.upToDate = true;
            return;
        }
        if (!granted)
            throw serverError(lockTimedOut,
                              fmt::format("Database \"{}\" was written by an earlier version and must be re-indexed "
                                          "once, but another session is writing it.",
                                          database.name));
        const ScopeExit release{[&] {
            if (taken) lock.release();
        }};
        const FunctionRegistry functions{sqlite.get()};
        try {
            executeDirectly(sqlite.get(), "BEGIN IMMEDIATE");
            ScopeExit undo{[&] { sqlite3_exec(sqlite.get(), "ROLLBACK", nullptr, nullptr, nullptr); }};
            // Another process may have done it meanwhile.
            if (layoutOf(sqlite.get()) < indexLayout) changeLayout(sqlite.get());
            executeDirectly(sqlite.get(), "COMMIT");
            undo.dismiss();
        } catch (const SqliteError&) {
            if (required) throw;
        }
    }
    database.upToDate = true;
}

Database::Database(std::string keptName, std::filesystem::path path)
    : name{std::move(keptName)}, file{std::move(path)}, usual{name + ".db"}, spare{name + ".db.again"} {}

DatabaseLocks& Database::locks() {
    return openedLocks ? *openedLocks : openedLocks.emplace(std::filesystem::path{file}.replace_extension(".lock"));
}

Databases::Databases(sqlite3* handle, std::filesystem::path folder, std::int64_t sizeLimit)
    : handle_{handle}, folder_{std::move(folder)}, sizeLimit_{sizeLimit} {
    sqlite3_set_authorizer(handle_, noteWrite, this);
}

Database& Databases::find(std::string_view name) {
    for (auto& database : databases_)
        if (sameText(database.name, name)) return database;
    if (!databaseExists(folder_, name))
        throw serverError(
            unknownDatabase,
            fmt::format("Database '{}' does not exist. Make sure that the name is entered correctly.", name));
    const auto kept = databaseName(name);
    const auto known = std::ranges::find(databases_, kept, &Database::name);
    return known != databases_.end() ? *known : databases_.emplace_back(kept, databaseFile(folder_, name));
}

void Databases::attach(Database& database) {
    auto& attachment = database.current();
    attachment.lastUse = ++uses_;
    if (attachment.attached) return;

    // With no transaction open, nor a statement that reads, the layout is read through this handle once the file is
    // attached. That spares a handle of its own, which would make the file's log and its index anew and, being the last
    // to close, remove them again. Otherwise the read would begin a view of the file that a rebuild comes after.
    const bool idle = sqlite3_get_autocommit(handle_) != 0 && sqlite3_txn_state(handle_, nullptr) == SQLITE_TXN_NONE;
    if (!idle) bringUpToDate(database);
    makeRoom();
    executeDirectly(handle_, fmt::format("ATTACH {} AS {}", literalSql(database.file.string()), attachment.quoted));
    const auto detach = "DETACH " + attachment.quoted;
    ScopeExit undo{[&] { sqlite3_exec(handle_, detach.c_str(), nullptr, nullptr, nullptr); }};
    if (!database.upToDate && layoutOf(handle_, attachment.quoted) >= indexLayout) database.upToDate = true;
    bringUpToDate(database);
    makeDurable(handle_, attachment);
    executeDirectly(handle_, fmt::format("PRAGMA {}.cache_size=-{}", attachment.quoted, cacheKibibytes));
    if (sizeLimit_ > 0) limitSize(handle_, attachment, sizeLimit_);
    undo.dismiss();
    attachment.attached = true;
}

void Databases::makeRoom() {
    int attached = 0;
    Attachment* oldest = nullptr;
    for (auto& database : databases_) {
        for (auto* attachment : {&database.usual, &database.spare}) {
            if (!attachment->attached) continue;
            ++attached;
            const bool idle = sqlite3_txn_state(handle_, attachment->name.c_str()) == SQLITE_TXN_NONE;
            if (idle && (!oldest || attachment->lastUse < oldest->lastUse)) oldest = attachment;
        }
    }
    if (attached < sqlite3_limit(handle_, SQLITE_LIMIT_ATTACHED, -1)) return;
    if (!oldest)
        throw serverError(tooManyDatabases, fmt::format("A transaction can use {} databases at most.", attached));
    executeDirectly(handle_, "DETACH " + oldest->quoted);
    oldest->attached = false;
}

void Databases::lockForWriting(Database& database, const Access& access) {
    if (access.readOnly)
        throw serverError(
            readOnlyDatabase,
            fmt::format("Failed to update database \"{}\" because the connection is read-only.", database.name));
    auto& lock = database.locks().write;
    if (lock.held()) return;

    const auto result = lock.acquire(access.lockTimeout);
    if (result == LockResult::timedOut)
        throw serverError(
            lockTimedOut,
            fmt::format("Lock request time out period exceeded: another session is writing database \"{}\".",
                        database.name));
    if (result == LockResult::deadlock)
        throw serverError(
            deadlocked,
            fmt::format("Another session of the same thread is writing database \"{}\". End its transaction first.",
                        database.name));
    if (!viewIsOutdated(database.usual)) return;
    database.redirected = true;
    ++layout_;
}

bool Databases::viewIsOutdated(const Attachment& attachment) {
    if (sqlite3_txn_state(handle_, attachment.name.c_str()) != SQLITE_TXN_READ) return false;
    // This begins to write, and writes nothing.
    const auto probe = fmt::format("PRAGMA {}.incremental_vacuum(1)", attachment.quoted);
    sqlite3_exec(handle_, probe.c_str(), nullptr, nullptr, nullptr);
    return sqlite3_extended_errcode(handle_) == SQLITE_BUSY_SNAPSHOT;
}

void Databases::releaseLocks() noexcept {
    for (auto& database : databases_) {
        if (std::exchange(database.redirected, false)) ++layout_;
        if (!database.openedLocks) continue;
        auto& [file, write, application] = *database.openedLocks;
        application.releaseAll([](auto holder) { return holder.owner == LockOwner::transaction; });
        // Others take the write lock first and an application lock second; see Link::getApplicationLock.
        if (application.anyExclusive())
            write.park();
        else
            write.release();
    }
}

Databases::Prepared Databases::prepare(const std::string& sql) {
    Prepared prepared;
    auto routed = sql;
    for (auto& database : databases_) {
        if (!contains(sql, database.usual.quoted)) continue;
        prepared.used.push_back(&database);
        attach(database);
        if (database.redirected) routed = withSchemaRenamed(routed, database.usual.quoted, database.spare.quoted);
    }
    prepared.written.reserve(databases_.size());
    const ScopedValue collecting{preparing_, &prepared};
    prepared.statement = prepareDirectly(handle_, routed);
    return prepared;
}

int Databases::noteWrite(void* self, int action, const char* first, const char* second, const char* schema,
                         const char*) {
    auto& databases = *static_cast<Databases*>(self);
    auto* prepared = databases.preparing_;
    // A statement that sqlite3_exec prepares runs at once.
    if (changesSchema(action, first, second, schema)) {
        databases.noteSchemaChange();
        if (prepared) prepared->changesSchema = true;
    }
    const auto* name = prepared ? writtenSchema(action, first, second, schema) : nullptr;
    if (!name) return SQLITE_OK;
    auto& written = prepared->written;
    for (auto& database : databases.databases_)
        if (database.current().name == name && std::ranges::count(written, &database) == 0)
            written.push_back(&database);
    return SQLITE_OK;
}

} // namespace talvoren::tsql
