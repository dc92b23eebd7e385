/*
 * Tests how sessions keep each other out, both by writing to a database and by named application
 * locks. Two sessions on one thread show the refusals that must come at once, threads show waiting
 * in turn, and forked children stand for other programs. The children are forked before the parent
 * opens a link and stop at a fixed point, so the parent goes on from a known state.
 */
#include "platform/tsql/storage/child_process.hpp"
#include "platform/tsql/storage/storage_fixture.hpp"

#include <thread>

namespace talvoren::tsql {
namespace {

using namespace std::chrono_literals;

constexpr auto forEver = -1ms;

class Locking : public StorageFixture {
protected:
    static LockResult lock(Link& link, std::string_view resource, std::chrono::milliseconds timeout,
                           LockMode mode = LockMode::exclusive) {
        return link.getApplicationLock(resource, mode, LockOwner::session, timeout);
    }

    // The ordering test polls this number to learn that a writer has asked for its turn.
    std::int64_t ticketsDrawn() const { return LockFile{folder_.path() / "ACME.lock"}.shared().lastTicket; }
};
using LockingThreads = Locking;

TEST_F(Locking, WaitingForTheOwnThreadIsAnErrorAtOnce) {
    Link first{options("ACME", "one")};
    // Another key makes another session on the same thread. Were it to wait for the first, the
    // thread that must release the locks would be the one asleep, so even a wait without end has
    // to fail at once.
    Link second{options("ACME", "two")};
    first.begin();
    insert(first, 1);
    lock(first, "series", forEver);
    EXPECT_EQ(errorOf([&] { second.begin(); }), ownThread);
    EXPECT_EQ(errorOf([&] { insert(second, 2); }), ownThread);
    EXPECT_EQ(lock(second, "series", forEver), LockResult::deadlock);
    // Reading is not refused, but does not show the uncommitted 1.
    EXPECT_EQ(numbers(second), "");
    first.commit();
    insert(second, 2);
    EXPECT_EQ(committed(), "1 2");
}

TEST_F(Locking, KilledHolderFreesItsLocksAndLeavesNothing) {
    ChildProcess holder{[&] {
        Link link{options()};
        // Written before begin(), so this row is already committed and outlives the process; the 2
        // is lost with the open transaction.
        insert(link, 1);
        link.begin();
        insert(link, 2);
        lock(link, "series", forEver);
        ChildProcess::freeze();
    }};
    ASSERT_TRUE(holder.waitUntilFrozen());

    Link hasty{impatient()};
    EXPECT_EQ(numbers(hasty), "1");
    EXPECT_EQ(errorOf([&] { hasty.begin(); }), timedOut);
    EXPECT_EQ(lock(hasty, "series", 10ms), LockResult::timedOut);

    // The insert below waits on this thread, so the kill has to come from another. The thread is
    // declared after the holder and thus joined before the holder is destroyed.
    const std::jthread killer{[&] {
        std::this_thread::sleep_for(50ms);
        holder.kill();
    }};
    Link patient{options()};
    insert(patient, 3);
    // With no time to wait, this is granted only if the killed holder's lock is already gone.
    EXPECT_EQ(lock(patient, "series", 0ms), LockResult::granted);
    EXPECT_EQ(committed(), "1 3");
}

// A second handle of this process must leave the first one's locks on the file alone. Without them, another process
// that closes the file last takes the write-ahead log away from under the first, and what the first writes is lost.
TEST_F(Locking, NewHandleOfTheProcessKeepsTheLocksOfTheOthers) {
    // Forked before this process opens a database, so that each has SQLite to itself, as another program has.
    ChildProcess writer{[&] {
        ChildProcess::freeze();
        // The temporary link closes at the end of this statement, so the file is closed while the
        // parent still has it open.
        insert(*std::make_unique<Link>(options()), 2);
    }};
    ChildProcess reader{[&] {
        ChildProcess::freeze();
        // An exception ends the child with status 1, which succeeds() reports as false.
        if (committed() != "1 2 3") throw Exception{"The rows written after the other process are lost."};
    }};
    ASSERT_TRUE(writer.waitUntilFrozen());
    ASSERT_TRUE(reader.waitUntilFrozen());

    Link kept{options()};
    insert(kept, 1);
    // Opens a second link in this process and closes it again, the step that could cost the first
    // its locks.
    EXPECT_EQ(committed(), "1");
    writer.resume();
    ASSERT_TRUE(writer.succeeds());
    insert(kept, 3);
    reader.resume();
    EXPECT_TRUE(reader.succeeds());
}

TEST_F(Locking, ApplicationLockHeldForLongDoesNotKeepWritersOut) {
    ChildProcess holder{[&] {
        Link link{options()};
        lock(link, "series", forEver);
        ChildProcess::freeze();
    }};
    ASSERT_TRUE(holder.waitUntilFrozen());
    Link link{options()};
    insert(link, 1);
    EXPECT_EQ(lock(link, "series", 0ms), LockResult::timedOut);
    EXPECT_EQ(lock(link, "another", 0ms), LockResult::granted);
}

TEST_F(Locking, ApplicationLocksHaveModesCountsAndOwners) {
    Link first{options()};
    Link second{options()};
    EXPECT_EQ(lock(first, "r", 0ms, LockMode::update), LockResult::granted);
    EXPECT_EQ(lock(second, "r", 0ms, LockMode::update), LockResult::timedOut);
    // Shared goes together with another session's update lock, and asking twice means two
    // releases.
    EXPECT_EQ(lock(second, "r", 0ms, LockMode::shared), LockResult::granted);
    EXPECT_EQ(lock(second, "r", 0ms, LockMode::shared), LockResult::granted);
    // While one of the two shared locks is left, the first session cannot go from update to
    // exclusive. A third release finds nothing to release and fails.
    for (int held = 2; held > 0; --held) {
        EXPECT_EQ(lock(first, "r", 0ms), LockResult::timedOut);
        second.releaseApplicationLock("r", LockOwner::session);
    }
    EXPECT_EQ(errorOf([&] { second.releaseApplicationLock("r", LockOwner::session); }), 1223);

    const auto forTransaction = [&] {
        return first.getApplicationLock("t", LockMode::exclusive, LockOwner::transaction, 0ms);
    };
    EXPECT_EQ(forTransaction(), LockResult::invalidCall);
    first.begin();
    EXPECT_EQ(forTransaction(), LockResult::granted);
    EXPECT_EQ(lock(second, "t", 0ms), LockResult::timedOut);
    first.rollback();
    EXPECT_EQ(lock(second, "t", 0ms), LockResult::granted);
}

TEST_F(LockingThreads, WritersGetTheirTurnsInTheOrderOfAsking) {
    Link first{options("ACME", "session")};
    first.begin();
    std::vector<std::jthread> writers;
    for (int number = 1; number <= 5; ++number) {
        // Waiting for the number to move before starting the next thread fixes the order of
        // asking; otherwise the threads could arrive in any order.
        const auto before = ticketsDrawn();
        writers.emplace_back([this, number] {
            // The same key on another thread is another session.
            Link link{options("ACME", "session")};
            insert(link, number);
        });
        while (ticketsDrawn() == before) std::this_thread::yield();
    }
    first.commit();
    // Asked for after the five others, so it gets its turn when they are done, and the check below
    // finds their rows.
    insert(first, 6);
    EXPECT_EQ(committed(), "1 2 3 4 5 6");
}

} // namespace
} // namespace talvoren::tsql
