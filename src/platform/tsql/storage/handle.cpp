#include "platform/tsql/storage/handle.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

namespace talvoren::tsql {
namespace {

/// What the temporary tables and sorts of one handle keep in memory; past it, their pages go to a file.
constexpr int tempdbCacheKibibytes = 16 * 1024;

/// SQLite's private database of an empty name lives in its cache until that is full, and then in a file of the system's
/// temporary folder that is owner-only, unlinked as soon as it is made, and gone with the handle.
SqliteHandle openTempdb() {
    auto tempdb = openSqlite("");
    executeDirectly(tempdb.get(), fmt::format("PRAGMA main.cache_size=-{}", tempdbCacheKibibytes));
    return tempdb;
}

} // namespace

Handle::Handle(std::filesystem::path folder, std::int64_t sizeLimit)
    : sqlite_{openTempdb()},
      functions_{native()},
      databases_{native(), std::move(folder), sizeLimit},
      transactions_{native(), databases_} {
    sqlite3_commit_hook(native(), countEnd, this);
    sqlite3_rollback_hook(native(), [](void* self) { countEnd(self); }, this);
}

int Handle::countEnd(void* self) {
    ++static_cast<Handle*>(self)->transactionEnds_;
    return 0;
}

const std::string& Handle::schema(std::string_view database) {
    auto& found = databases_.find(database);
    databases_.attach(found);
    return found.usual.quoted;
}

bool Handle::holdsWriteLock(std::string_view database) {
    const auto& locks = databases_.find(database).openedLocks;
    return locks && locks->write.held();
}

void Handle::execute(std::string sql) {
    Statement{*this, std::move(sql)}.run();
}

std::int64_t Handle::lastInsertedRowId() const {
    return sqlite3_last_insert_rowid(native());
}

void Handle::defineFunction(const std::string& name, std::function<db::Value(const Arguments&)> function) {
    functions_.define(name, std::move(function), true);
}

std::int64_t Handle::schemaVersion(std::string_view database) {
    auto& found = databases_.find(database);
    auto entry = versions_.find(&found);
    if (entry == versions_.end())
        entry = versions_.try_emplace(&found, *this, fmt::format("PRAGMA {}.schema_version", found.usual.quoted)).first;
    auto& known = entry->second;
    auto now = mark();
    // Rows taken away change no schema.
    if (known.mark) now.removals = known.mark->removals;
    // A mark is kept only from a read within a write transaction, which goes on for as long as no transaction ends.
    if (known.mark == now) return known.version;

    const bool writing = writesTo(found);
    const auto reset = known.query.resetOnExit();
    known.query.step();
    known.version = known.query.integer(0);
    known.mark = writing ? std::optional{now} : std::nullopt;
    return known.version;
}

Handle::Mark Handle::mark() const {
    return {transactionEnds_, databases_.schemaChanges(), databases_.layout(), rollbackCount(), removals_};
}

bool Handle::writes(std::string_view database) {
    return writesTo(databases_.find(database));
}

bool Handle::writesTo(Database& database) {
    const auto& attachment = database.current();
    return attachment.attached && sqlite3_txn_state(native(), attachment.name.c_str()) == SQLITE_TXN_WRITE;
}

Transactions::Id Handle::open(Transactions::Kind kind, std::string_view database) {
    transactions_.requireUsable();
    const ScopeExit unlockOnFailure{[this] { transactions_.releaseLocksIfIdle(); }};
    if (!database.empty()) databases_.lockForWriting(databases_.find(database), access_);
    return transactions_.open(kind);
}

WriteScope::WriteScope(Handle& handle, std::string_view database)
    : transactions_{handle.transactions_}, id_{handle.open(Transactions::Kind::statement, database)} {}

WriteScope::~WriteScope() {
    transactions_.rollback(id_);
}

void WriteScope::commit() {
    transactions_.commit(id_);
}

} // namespace talvoren::tsql
