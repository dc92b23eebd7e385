/*
 * Gives each connection its own transaction, nesting count and application locks on a handle that
 * it may share with other links of the same session. Both begin() and beginStatement() lead to
 * open(), which takes the write lock through the handle and keeps the new level's id in
 * transaction_. Later commits, rollbacks and savepoints go by that id, so a link can tell its own
 * transaction from one that another link has open on the handle.
 */
#include "platform/tsql/storage/link.hpp"

#include "platform/tsql/storage/database_files.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren::tsql {
namespace {

using Kind = Transactions::Kind;

constexpr ErrorCode cannotOpen{"42000", 4060};
constexpr ErrorCode alreadyBegun{"25000", 7395};
constexpr ErrorCode nothingToCommit{"25000", 3902};
constexpr ErrorCode nothingToRollBack{"25000", 3903};
constexpr ErrorCode nothingToSave{"25000", 628};
constexpr ErrorCode unknownSavepoint{"25000", 6401};
constexpr ErrorCode lockNotHeld{"42000", 1223};

// Links of one thread with the same folder and session key share a handle; without a key, each
// gets its own. The map holds weak pointers, so a handle goes with its last owner.
std::shared_ptr<Handle> handleFor(const EmbeddedOptions& options) {
    // Makes spellings of one folder the same key: in /srv, both "data" and "./data/" become
    // "/srv/data/".
    auto folder = (std::filesystem::absolute(options.folder) / "").lexically_normal();
    if (options.sessionKey.empty()) return std::make_shared<Handle>(std::move(folder), options.sizeLimit);

    thread_local std::map<std::pair<std::string, std::string>, std::weak_ptr<Handle>> handles;
    std::erase_if(handles, [](const auto& entry) { return entry.second.expired(); });
    auto& known = handles[{folder.string(), options.sessionKey}];
    auto handle = known.lock();
    if (!handle) known = handle = std::make_shared<Handle>(std::move(folder), options.sizeLimit);
    return handle;
}

// An empty name is no error: it gives a link without a database, whose constructor attaches
// nothing.
std::string existingDatabase(const EmbeddedOptions& options) {
    if (options.database.empty()) return {};
    if (!databaseExists(options.folder, options.database))
        throw serverError(cannotOpen, fmt::format("Cannot open database \"{}\": there is none of that name in {}.",
                                                  options.database, options.folder.string()));
    return databaseName(options.database);
}

db::Error noTransaction(ErrorCode code, std::string_view request) {
    return serverError(code,
                       fmt::format("The {} TRANSACTION request has no corresponding BEGIN TRANSACTION.", request));
}

} // namespace

// The id is unique among the handle's links, and tells their application locks apart.
Link::Link(const EmbeddedOptions& options)
    : handle_{handleFor(options)},
      database_{existingDatabase(options)},
      access_{options.readOnly, options.lockTimeout},
      id_{++handle_->lastLink_} {
    if (database_.empty()) return;
    own_ = &handle_->databases_.find(database_);
    handle_->databases_.attach(*own_);
}

// The handle may outlive this link, so the link's transaction and session locks must be given up
// here. If the lock file was never opened, there are none to release.
Link::~Link() {
    transactions().rollback(transaction_.id);
    if (!own_ || !own_->openedLocks) return;
    own_->openedLocks->application.releaseAll(
        [this](auto holder) { return holder == ApplicationLocks::Holder{id_, LockOwner::session}; });
    transactions().releaseLocksIfIdle();
}

// The handle's access is shared by its links, so each must put in its own before work that reads
// it. The caller keeps the result for as long as that work lasts.
ScopedValue<Access> Link::enter() {
    transactions().requireUsable();
    return {handle_->access_, access_};
}

void Link::begin() {
    if (inTransaction()) throw serverError(alreadyBegun, "The connection has a transaction open already.");
    open(false, {});
}

void Link::commit() {
    if (!inTransaction()) throw noTransaction(nothingToCommit, "COMMIT");
    transactions().commit(transaction_.id);
}

void Link::rollback() {
    if (!inTransaction()) throw noTransaction(nothingToRollBack, "ROLLBACK");
    transactions().rollback(transaction_.id);
}

// A lost transaction still counts as one, so that begin() refuses to open another over it,
// although transactionCount() is 0 by then.
bool Link::inTransaction() const {
    return transactions().isOpen(transaction_.id) || transactions().isLost(transaction_.id);
}

// Only the outermost call opens a transaction; a nested one raises the count, and its name is
// ignored.
void Link::beginStatement(std::string_view name) {
    if (!inTransaction()) return open(true, name);
    ++transaction_.count;
}

// After two beginStatement() calls the count is 2: the first commit lowers it to 1, and the second
// really commits.
void Link::commitStatement() {
    if (transactionCount() > 1) {
        --transaction_.count;
        return;
    }
    // What begin() began is its caller's to commit: the rest of that work would run outside any transaction.
    if (!transaction_.byStatement) throw noTransaction(nothingToCommit, "COMMIT");
    commit();
}

// A name is sought among the savepoints first, then compared with the transaction's own. Without a
// savepoint, the whole transaction is undone, whatever its count.
void Link::rollbackStatement(std::string_view name) {
    if (!inTransaction()) {
        // In a trigger, the statement that fired it is the transaction.
        const auto statement = transactions().outermost(Kind::statement);
        if (!statement) throw noTransaction(nothingToRollBack, "ROLLBACK");
        return transactions().rollback(*statement);
    }
    if (!name.empty() && transactions().rollbackToSavepoint(transaction_.id, name)) return;
    if (!name.empty() && name != transaction_.name)
        throw serverError(
            unknownSavepoint,
            fmt::format("Cannot roll back {}. No transaction or savepoint of that name was found.", name));
    if (transaction_.byStatement) return rollback();
    transactions().abort(transaction_.id);
}

void Link::saveStatement(std::string_view name) {
    if (!inTransaction()) throw noTransaction(nothingToSave, "SAVE");
    transactions().open(Kind::savepoint, name);
}

int Link::transactionCount() const {
    return transactions().isOpen(transaction_.id) ? transaction_.count : 0;
}

// True for a link with no transaction of its own while another link on the same handle has one
// open.
bool Link::joinsTransaction() const {
    return !inTransaction() && transactions().outermost(Kind::transaction).has_value();
}

LockResult Link::getApplicationLock(std::string_view resource, LockMode mode, LockOwner owner,
                                    std::chrono::milliseconds timeout) {
    if (!own_ || (owner == LockOwner::transaction && !transactions().outermost(Kind::transaction)))
        return LockResult::invalidCall;
    auto& locks = own_->locks();
    // Fixed before the wait for the write lock, so that both waits share one timeout. With a
    // timeout of 5000 ms and a lockTimeout of 1000, a full wait for the first leaves 4000 for the
    // second.
    const auto deadline = deadlineAfter(timeout);
    const ScopeExit parkOrRelease{[this] { transactions().releaseLocksIfIdle(); }};

    // A transaction has the write lock before it asks for an application lock. Were this caller to take them the other
    // way round, each could wait for the other. So it first gets its turn to write, if it can, and parks it.
    if (mode == LockMode::exclusive && !access_.readOnly && transactions().idle()) {
        // A negative timeout sets no bound of its own here, so the connection's lockTimeout
        // applies.
        locks.write.acquire(timeout.count() < 0 ? access_.lockTimeout : std::min(timeout, access_.lockTimeout));
        locks.write.park();
    }
    return locks.application.acquire(resource, mode, {id_, owner}, deadline);
}

// The holder is link and owner together, so a lock taken for the session cannot be released as the
// transaction's.
void Link::releaseApplicationLock(std::string_view resource, LockOwner owner) {
    if (!own_ || !own_->locks().application.release(resource, {id_, owner}))
        throw serverError(
            lockNotHeld,
            fmt::format("Cannot release the application lock (Resource: '{}') because it is not currently held.",
                        resource));
    transactions().releaseLocksIfIdle();
}

void Link::open(bool byStatement, std::string_view name) {
    const auto entered = enter();
    // An empty name makes the handle skip the write lock, which a read-only connection would be
    // refused. If this throws, transaction_ keeps its former value.
    const auto id = handle_->open(Kind::transaction, access_.readOnly ? std::string_view{} : database_);
    transaction_ = {id, byStatement, 1, std::string{name}};
}

} // namespace talvoren::tsql
