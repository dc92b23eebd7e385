#include "platform/tsql/storage/handle.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

namespace talvoren::tsql {

Handle::Handle(std::filesystem::path folder, std::int64_t sizeLimit)
    : sqlite_{openSqlite(":memory:")},
      functions_{native()},
      databases_{native(), std::move(folder), sizeLimit},
      transactions_{native(), databases_} {}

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
    const auto& found = databases_.find(database);
    auto entry = versionQueries_.find(&found);
    if (entry == versionQueries_.end())
        entry = versionQueries_.try_emplace(&found, *this, fmt::format("PRAGMA {}.schema_version", found.usual.quoted))
                    .first;
    auto& query = entry->second;
    const auto reset = query.resetOnExit();
    query.step();
    return query.integer(0);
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
