/*
 * Keeps a stack of levels in step with SQLite's transaction and savepoints. An id is looked up as
 * a depth, and the depth selects the prepared commands to run. Whatever undoes work ends in
 * discardFrom(), which cuts the stack and notes the transactions cut off as lost; requireUsable()
 * then refuses further work until rollback() has settled each of them. Locks go back once no level
 * and no writer is left.
 */
#include "platform/tsql/storage/transactions.hpp"

#include "platform/base/scope.hpp"
#include "platform/tsql/storage/written_pages.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>

namespace talvoren::tsql {
namespace {

constexpr ErrorCode transactionLost{"25000", 3930};
constexpr ErrorCode endedInTrigger{"25000", 3609};
constexpr ErrorCode stillOpen{"25000", 266};

/// What a write transaction's cache may grow by before the pages that it changed go to their logs. Those pages could
/// go nowhere else until the commit, and a document of many lines changes some hundreds.
constexpr sqlite3_int64 writtenBytesHeld = 1 << 20;

sqlite3_int64 cacheBytes(sqlite3* handle) {
    int used = 0;
    int highest = 0;
    sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
}

// sqlite3_reset() returns the error of the step before it, so one test covers both and leaves the
// command ready for its next use.
bool succeeds(const SqliteStatement& command) {
    sqlite3_step(command.get());
    return sqlite3_reset(command.get()) == SQLITE_OK;
}

} // namespace

Transactions::Id Transactions::open(Kind kind, std::string_view name) {
    requireUsable();
    const auto depth = levels_.size();
    if (depth == commands_.size()) prepareCommands(depth);
    run(commands_[depth].open);
    if (depth == 0) cacheMark_ = cacheBytes(handle_);
    // Pushed only after SQLite has accepted the command, so a failed open leaves no level behind.
    levels_.push_back({++lastId_, kind, std::string{name}});
    return lastId_;
}

void Transactions::commit(Id id) {
    requireUsable();
    const auto depth = depthOf(id);
    if (depth == levels_.size())
        throw serverError(endedInTrigger, "The transaction ended in the trigger. The batch has been aborted.");
    // Savepoints above may go with the level: transaction, savepoint, savepoint commits at depth
    // 0, while transaction, statement is refused.
    if (std::ranges::any_of(std::span{levels_}.subspan(depth + 1),
                            [](const Level& level) { return level.kind != Kind::savepoint; }))
        throw serverError(stillOpen, "The transaction cannot commit while one that began inside it is still open.");
    run(commands_[depth].commit);
    levels_.resize(depth);
    releaseLocksIfIdle();
}

// The undoing puts a transaction's own id among the lost, so the id is erased afterwards.
// Transactions above it stay lost until their owners roll back too.
void Transactions::rollback(Id id) noexcept {
    if (isOpen(id)) undo(depthOf(id), false);
    std::erase(lost_, id);
}

void Transactions::abort(Id id) {
    if (isOpen(id)) undo(depthOf(id), false);
}

// Searches from the top down, so the latest of equal names wins. The savepoint itself stays and
// can be used again. If the undoing had to take the whole transaction, requireUsable() throws
// instead of returning true.
bool Transactions::rollbackToSavepoint(Id transaction, std::string_view name) {
    for (auto depth = levels_.size(); depth-- > depthOf(transaction);) {
        if (levels_[depth].kind != Kind::savepoint || levels_[depth].name != name) continue;
        undo(depth, true);
        requireUsable();
        return true;
    }
    return false;
}

bool Transactions::isOpen(Id id) const {
    return depthOf(id) < levels_.size();
}

bool Transactions::isLost(Id id) const {
    return std::ranges::count(lost_, id) != 0;
}

std::optional<Transactions::Id> Transactions::outermost(Kind kind) const {
    const auto level = std::ranges::find(levels_, kind, &Level::kind);
    return level == levels_.end() ? std::nullopt : std::optional{level->id};
}

void Transactions::requireUsable() const {
    if (!lost_.empty())
        throw serverError(
            transactionLost,
            "The current transaction has been undone and cannot be committed. Roll back the transaction.");
}

// Autocommit is on only when SQLite has no transaction open; with levels still on the stack, it
// has rolled back by itself.
void Transactions::noteFailure() noexcept {
    if (!levels_.empty() && sqlite3_get_autocommit(handle_)) discardFrom(0);
}

void Transactions::writerEnds() noexcept {
    --writers_;
    if (!levels_.empty()) writeOutIfGrown();
    releaseLocksIfIdle();
}

// With a mark of 3 MiB, nothing is written out until the cache exceeds 4 MiB. The mark is then
// read anew, so growth counts from what remained.
void Transactions::writeOutIfGrown() noexcept {
    if (cacheBytes(handle_) <= cacheMark_ + writtenBytesHeld) return;
    writeOutPages(handle_);
    cacheMark_ = cacheBytes(handle_);
}

void Transactions::releaseLocksIfIdle() noexcept {
    if (idle()) databases_.releaseLocks();
}

// An id that is not on the stack gives the stack's size, which callers take to mean that it is not
// open.
std::size_t Transactions::depthOf(Id id) const {
    return static_cast<std::size_t>(std::ranges::find(levels_, id, &Level::id) - levels_.begin());
}

// Depth 2 gives SAVEPOINT level2, RELEASE level2 and ROLLBACK TO level2. Naming by depth keeps
// open savepoints distinct and a caller's name out of the SQL.
void Transactions::prepareCommands(std::size_t depth) {
    const auto prepare = [&](const char* outermost, const char* inner) {
        return prepareDirectly(handle_, depth == 0 ? outermost : fmt::format("{} level{}", inner, depth));
    };
    // A deferred BEGIN, since an immediate one would lock every attached file.
    commands_.push_back(
        {prepare("BEGIN", "SAVEPOINT"), prepare("COMMIT", "RELEASE"), prepare("ROLLBACK", "ROLLBACK TO")});
}

void Transactions::run(const SqliteStatement& command) {
    if (succeeds(command)) return;
    const ScopeExit note{[this] { noteFailure(); }};
    throw SqliteError::last(handle_);
}

// ROLLBACK TO leaves its savepoint open, so RELEASE must follow unless the level is kept. At depth
// 1 of three levels, one remains, or two with keepLevel.
void Transactions::undo(std::size_t depth, bool keepLevel) noexcept {
    const auto& commands = commands_[depth];
    if (depth != 0 && succeeds(commands.undo) && (keepLevel || succeeds(commands.commit)))
        return discardFrom(keepLevel ? depth + 1 : depth);
    // A part that cannot be undone takes the whole with it.
    succeeds(commands_.front().undo);
    // The stack is emptied whatever ROLLBACK returned, since it also fails when SQLite has already
    // rolled back.
    discardFrom(0);
}

void Transactions::discardFrom(std::size_t depth) noexcept {
    for (const auto& level : std::span{levels_}.subspan(depth))
        if (level.kind == Kind::transaction) lost_.push_back(level.id);
    levels_.resize(depth);
    ++rollbackCount_;
    releaseLocksIfIdle();
}

} // namespace talvoren::tsql
