/*
 * Tests the database files and the transactions over them, through links that share a session when
 * they have the same key. Most tests write by one link and then compare what that link sees with
 * what a new session sees, which separates pending from committed work. Others drive a transaction
 * into failure and check that it refuses work until it is rolled back. The last ones read SQLite's
 * own counters to see where changed pages go.
 */
#include "platform/tsql/storage/storage_fixture.hpp"

#include <sqlite3.h>

#include <algorithm>

namespace talvoren::tsql {
namespace {

namespace fs = std::filesystem;
using Storage = StorageFixture;

TEST_F(Storage, FilesArePrivateDurableAndStayInTheirFolder) {
    EXPECT_EQ(listDatabases(folder_.path()), (std::vector<std::string>{"ACME", "KAVRIN", "OTHER"}));
    // Names are compared without regard to case, so this one exists already.
    EXPECT_EQ(errorOf([&] { create("acme"); }), 1801);
    // These would lead out of the folder or are no plain name: separators, dots, a quote, nothing
    // at all, and a byte that is not UTF-8.
    for (const auto* name : {"../X", "a/b", "", ".", "A.B", "A\"", "\xFF"})
        EXPECT_EQ(errorOf([&] { create(name); }), 5105) << name;
    EXPECT_EQ(errorOf([&] { Link{options("MISSING")}; }), 4060);

    Link link{options("acme")};
    // A missing database has one number when a link is opened on it and another when an open link
    // names it.
    EXPECT_EQ(errorOf([&] { numbers(link, "MISSING"); }), 911);
    EXPECT_EQ(query(link, "PRAGMA {}.journal_mode"), "wal");
    link.begin();
    // 2 is SQLite's FULL. It is asked of a database other than the link's own, which must be just
    // as durable.
    EXPECT_EQ(query(link, "PRAGMA {}.synchronous", "OTHER"), "2");
    insert(link, 1);
    // The link is still open with a write pending, so the files that SQLite keeps beside a
    // database in WAL mode are checked too.
    for (const auto& file : fs::directory_iterator{folder_.path()})
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    EXPECT_FALSE(databaseExists(folder_.path(), "MISSING"));
}

// Counting would take a lock at every allocation of SQLite's.
TEST_F(Storage, SqliteKeepsNoCountOfItsMemory) {
    Link link{options()};
    insert(link, 1, "OTHER");
    EXPECT_EQ(numbers(link, "OTHER"), "1");
    // The insert has allocated memory, yet SQLite reports 0 while its memory statistics are
    // switched off.
    EXPECT_EQ(sqlite3_memory_used(), 0);
}

// A table's array of columns grows by a column at a time while a company's schema is read, many thousand times: a
// block that grows within what the C library gave it stays where it is.
TEST_F(Storage, SqliteBlocksGrowInPlaceWithinTheirSize) {
    const Link link{options()};
    for (const int size : {300, 4000}) {
        void* block = sqlite3_malloc(size);
        // A second block, probably next to the first, so that growing does not succeed merely
        // because free memory follows.
        void* next = sqlite3_malloc(16);
        EXPECT_GE(sqlite3_msize(block), static_cast<sqlite3_uint64>(size));
        // Five bytes more, 305 and 4005, have to fit in what the C library rounded the first
        // request up to.
        void* grown = sqlite3_realloc(block, size + 5);
        EXPECT_EQ(grown, block) << size;
        sqlite3_free(grown);
        sqlite3_free(next);
    }
}

TEST_F(Storage, ReachesMoreDatabasesThanSqliteAttaches) {
    Link link{options()};
    // Prepared before the twelve databases below are reached. SQLite attaches ten by default, so
    // room has to be made for them, and this statement must still find OTHER afterwards.
    Statement kept{link.handle(), fmt::format("INSERT INTO {}.T (N) VALUES (7)", link.handle().schema("OTHER"))};
    for (int number = 0; number < 12; ++number) {
        create(fmt::format("Y{}", number));
        insert(link, number, fmt::format("Y{}", number));
    }
    kept.run();
    EXPECT_EQ(committed("OTHER"), "7");
}

TEST_F(Storage, ReadOnlyLinkWritesNoFile) {
    auto readOnly = options();
    readOnly.readOnly = true;
    Link reader{readOnly};
    Link writer{options()};
    reader.begin();
    // The reader's open transaction must not keep a writer out.
    insert(writer, 1);
    for (const auto* sql : {"DELETE FROM {}.T", "DROP TABLE {}.T", "ALTER TABLE {}.T ADD X",
                            "CREATE INDEX {}.I ON T (PAD)", "CREATE TABLE {}.U (A)", "PRAGMA {}.user_version=1"})
        EXPECT_EQ(errorOf([&] { query(reader, sql); }), 3906) << sql;
    // The refusal concerns the database files; the connection's own main schema still takes a
    // scratch table.
    query(reader, "CREATE TABLE main.Scratch AS SELECT * FROM {}.T");
    reader.commit();
}

TEST_F(Storage, LinksOfOneSessionShareTheTransaction) {
    Link company{options("ACME", "session")};
    company.begin();
    insert(company, 1);
    {
        // The same key on the same thread joins the open transaction, even from a link to another
        // database. Closing these links must neither commit nor undo their rows.
        Link numbering{options("ACME", "session")};
        Link system{options("KAVRIN", "session")};
        insert(numbering, 2);
        insert(system, 3);
    }
    EXPECT_EQ(numbers(company), "1 2");
    EXPECT_EQ(committed(), "");
    company.rollback();
    // Rolling back by one link undoes the rows in both databases.
    EXPECT_EQ(committed() + committed("KAVRIN"), "");
}

TEST_F(Storage, SecondTransactionOfASessionNests) {
    Link outer{options("ACME", "session")};
    Link inner{options("ACME", "session")};
    outer.begin();
    insert(outer, 1);
    inner.begin();
    insert(inner, 2);
    // The outer transaction cannot commit while the inner one is open. The attempt changes
    // nothing, so both go on.
    EXPECT_EQ(errorOf([&] { outer.commit(); }), 266);
    inner.rollback();
    {
        // A link destroyed with its transaction open undoes its own 3 but leaves the outer
        // transaction usable.
        Link abandoned{options("ACME", "session")};
        abandoned.begin();
        insert(abandoned, 3);
    }
    inner.begin();
    insert(inner, 4);
    inner.commit();
    // The inner commit publishes nothing; 1 and 4 become visible with the outer one.
    EXPECT_EQ(committed(), "");
    outer.commit();
    EXPECT_EQ(committed(), "1 4");

    outer.begin();
    inner.begin();
    // Rolling back the outer transaction takes the inner one's ground away. The inner link refuses
    // writes and commits until it has rolled back too, so that its work cannot slip through
    // outside a transaction.
    outer.rollback();
    EXPECT_EQ(errorOf([&] { insert(inner, 5); }), transactionLost);
    EXPECT_EQ(errorOf([&] { inner.commit(); }), transactionLost);
    inner.rollback();
    insert(inner, 6);
    EXPECT_EQ(committed(), "1 4 6");
}

TEST_F(Storage, TransactionStatementsCountAndCannotEndTheCallersTransaction) {
    Link link{options()};
    link.begin();
    link.beginStatement();
    insert(link, 1);
    link.saveStatement("point");
    insert(link, 2);
    link.rollbackStatement("point");
    // begin() and beginStatement() make 2. Neither the savepoint nor the rollback to it changes
    // the count.
    EXPECT_EQ(link.transactionCount(), 2);
    link.commitStatement();
    // The count is back at 1, which belongs to the caller, so a statement cannot commit it.
    EXPECT_EQ(errorOf([&] { link.commitStatement(); }), 3902);
    EXPECT_EQ(numbers(link), "1");

    // Without a savepoint's name the whole transaction is undone. The caller's link then refuses
    // to write until the caller itself rolls back.
    link.rollbackStatement();
    EXPECT_EQ(errorOf([&] { insert(link, 3); }), transactionLost);
    link.rollback();
    EXPECT_EQ(committed(), "");
}

TEST_F(Storage, FailedWorkIsUndoneWholeAndTheTransactionGoesOn) {
    Link link{options()};
    link.handle().defineFunction("refuse_three", [](const Arguments& arguments) -> db::Value {
        if (arguments.integer(0) == 3) throw EAbort{};
        return arguments.integer(0);
    });
    link.begin();
    insert(link, 1);
    // Row 2 goes in before the function throws on 3, so the statement has to be undone as a whole.
    // The exception must also come through SQLite with its type kept.
    EXPECT_THROW(query(link, "INSERT INTO {}.T (N) SELECT refuse_three(column1) FROM (VALUES (2), (3))"), EAbort);
    const auto twoInserts = [&] {
        WriteScope scope{link.handle(), "ACME"};
        insert(link, 4);
        // 1 is in the table already. The scope is left without commit(), which must take the 4
        // back as well while the earlier 1 stays.
        insert(link, 1);
        scope.commit();
    };
    EXPECT_EQ(errorOf(twoInserts), 2601);
    link.commit();
    EXPECT_EQ(committed(), "1");
}

TEST_F(Storage, FullDiskLosesTheTransactionUntilItIsRolledBack) {
    Link link{options("ACME", "session")};
    Link numbering{options("ACME", "session")};
    query(link, "PRAGMA {}.max_page_count=10");
    link.begin();
    insert(link, 1);
    // At SQLite's usual 4096 bytes a page, the blob needs about 25 pages where ten are allowed.
    EXPECT_EQ(errorOf([&] { query(link, "INSERT INTO {}.T VALUES (2, zeroblob(100000))"); }), 1105);
    // The loss concerns the session, so its other link is refused as well.
    EXPECT_EQ(errorOf([&] { insert(numbering, 3); }), transactionLost);
    EXPECT_EQ(errorOf([&] { link.commit(); }), transactionLost);
    link.rollback();
    insert(numbering, 4);
    EXPECT_EQ(committed(), "4");
}

TEST_F(Storage, LimitedFileGrowsUnderNoNameOfItsOwn) {
    auto limited = options("ACME", "session");
    // The limit, in units of 1024 bytes, equals the file's present size, so the file has no room
    // to grow.
    limited.sizeLimit = static_cast<std::int64_t>(fs::file_size(databaseFile(folder_.path(), "OTHER")) / 1024);
    Link link{limited};
    const auto* big = "INSERT INTO {}.T VALUES (2, zeroblob(100000))";
    link.begin();
    EXPECT_EQ(numbers(link, "OTHER"), "");
    // Writing after this goes to the file's second name.
    insert(*std::make_unique<Link>(options("OTHER")), 1, "OTHER");
    // The limit must hold under the second name too, and below also without a transaction.
    EXPECT_EQ(errorOf([&] { query(link, big, "OTHER"); }), 1105);
    link.rollback();
    EXPECT_EQ(errorOf([&] { query(link, big, "OTHER"); }), 1105);
    insert(link, 3, "OTHER");
    EXPECT_EQ(committed("OTHER"), "1 3");
}

TEST_F(Storage, SystemDatabaseIsLockedOnlyOnceItIsWritten) {
    Link acme{options("ACME")};
    Link other{options("OTHER")};
    // The schema's name stands both before the table and inside a text. The text must be stored as
    // it was written, whichever name the row is written through.
    Statement kept{acme.handle(), fmt::format("INSERT INTO {0}.T VALUES (?1, '{0}.')", acme.handle().schema("KAVRIN"))};
    acme.begin();
    EXPECT_EQ(numbers(acme, "KAVRIN"), "");
    // Having merely read the file, the open transaction does not lock it against this write.
    insert(other, 1, "KAVRIN");

    // What the transaction has read of the file is out of date by now.
    kept.bind(1, std::int64_t{2});
    kept.run();
    EXPECT_EQ(numbers(acme, "KAVRIN"), "1 2");
    EXPECT_EQ(query(acme, "SELECT PAD FROM {}.T WHERE N=2", "KAVRIN"), acme.handle().schema("KAVRIN") + ".");
    // The transaction has written to the file by now, so the other session on this thread is
    // refused at once.
    EXPECT_EQ(errorOf([&] { insert(other, 3, "KAVRIN"); }), ownThread);
    acme.commit();

    // The same statement has to work again once the transaction is over.
    kept.bind(1, std::int64_t{4});
    kept.run();
    EXPECT_EQ(committed("KAVRIN"), "1 2 4");
}

// The pages that a long transaction changes go to the file's log as it goes, rather than all staying in memory until
// the commit; the pages that it only read stay cached, and others see its rows only once it commits.
TEST_F(Storage, LongTransactionKeepsWhatItChangedInTheLog) {
    Link link{options()};
    auto* const handle = link.handle().native();
    const auto status = [&](int counter) {
        int current = 0;
        int highest = 0;
        sqlite3_db_status(handle, counter, &current, &highest, 0);
        return current;
    };
    const auto summary = "SELECT count(*) || ' ' || total(length(PAD)) FROM {}.T";
    query(link,
          "WITH R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < 300) "
          "INSERT INTO {}.T SELECT N, randomblob(1000) FROM R",
          "OTHER");

    // The round that rolls back comes first and leaves the table empty, so the second can insert
    // the same unique numbers.
    for (const bool keep : {false, true}) {
        link.begin();
        EXPECT_EQ(query(link, summary, "OTHER"), "300 300000.0");
        const int before = status(SQLITE_DBSTATUS_CACHE_USED);
        int most = before;
        for (int row = 1; row <= 1000; ++row) {
            query(link, fmt::format("INSERT INTO {{}}.T VALUES ({}, randomblob(4000))", row));
            most = std::max(most, status(SQLITE_DBSTATUS_CACHE_USED));
        }
        // 1000 rows of 4000 bytes make about 4 MB, while the cache may grow by less than 2 MB at
        // its highest.
        EXPECT_LT(most - before, 2 << 20) << "of some 4 MB changed";
        EXPECT_EQ(query(link, summary), "1000 4000000.0");
        Link other{options()};
        EXPECT_EQ(query(other, summary), "0 0.0");

        // An unchanged count of misses shows that OTHER's pages were still in the cache after all
        // those inserts.
        const int misses = status(SQLITE_DBSTATUS_CACHE_MISS);
        EXPECT_EQ(query(link, summary, "OTHER"), "300 300000.0");
        EXPECT_EQ(status(SQLITE_DBSTATUS_CACHE_MISS), misses) << "the pages read before";
        keep ? link.commit() : link.rollback();
        EXPECT_EQ(query(other, summary), keep ? "1000 4000000.0" : "0 0.0");
    }
}

// Pages that went to the log before a savepoint, and pages that went after it, come back as they were when the
// transaction rolls back to the savepoint.
TEST_F(Storage, SavepointUndoesWhatWentToTheLogAfterIt) {
    Link link{options()};
    const auto written = [&] {
        int current = 0;
        int highest = 0;
        sqlite3_db_status(link.handle().native(), SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 0);
        return current;
    };
    const auto insertRows = [&](int first, int last) {
        for (int row = first; row <= last; ++row)
            query(link, fmt::format("INSERT INTO {{}}.T VALUES ({}, randomblob(4000))", row));
    };
    const auto summary = "SELECT count(*) || ' ' || total(length(PAD)) FROM {}.T";
    link.begin();
    insertRows(1, 600);
    const int before = written();
    // Proves that pages were written before the savepoint; without that the test would not reach
    // the case it is for.
    EXPECT_GT(before, 0);
    const auto first = query(link, "SELECT hex(PAD) FROM {}.T WHERE N = 1");
    link.beginStatement();
    link.saveStatement("point");
    // Changes rows from before the savepoint, so that the rollback has to bring back old content
    // and not just drop new rows.
    query(link, "UPDATE {}.T SET PAD = zeroblob(10) WHERE N <= 300");
    insertRows(601, 1200);
    EXPECT_GT(written(), before);
    link.rollbackStatement("point");
    // Writing has to go on properly after the rollback, within the same transaction.
    insertRows(2000, 2000);
    link.commitStatement();
    link.commit();

    Link other{options()};
    // Rows 1 to 600 and row 2000 make 601, and 601 times 4000 is 2404000.
    EXPECT_EQ(query(other, summary), "601 2404000.0");
    EXPECT_EQ(query(other, "SELECT hex(PAD) FROM {}.T WHERE N = 1"), first);
    EXPECT_EQ(query(other, "SELECT count(*) FROM {}.T WHERE N > 600 AND N < 2000"), "0");
}

} // namespace
} // namespace talvoren::tsql
