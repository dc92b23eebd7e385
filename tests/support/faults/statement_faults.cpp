/*
 * Counts an operation's statements through the connection trace and throws from the trace at a
 * chosen one. The fail method runs one such round and returns what happened; expectDone and
 * expectUntouched then judge the outcome against the books and the table snapshots. The eachRound
 * method prepares a new attempt for each round, while untilDone repeats one attempt with an ever
 * later failure.
 */
#include "support/faults/statement_faults.hpp"

#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"
#include "platform/db/display_text.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace talvoren::test {
namespace {

using testing::IsEmpty;

/// A line for each row: "TABLE: cell|cell".
std::vector<std::string> textOf(const std::vector<std::string>& tables, const std::vector<db::ResultSet>& contents) {
    std::vector<std::string> rows;
    // Relies on the contents being in the order of the table names, as snapshot returns them.
    for (std::size_t table = 0; table < tables.size(); ++table)
        for (std::size_t row = 0; row < contents[table].rowCount(); ++row) {
            std::vector<std::string> cells;
            for (const auto& cell : contents[table].row(row)) cells.push_back(db::displayText(cell));
            rows.push_back(tables[table] + ": " + join(cells, "|"));
        }
    return rows;
}

// Compares by position. The row counts are checked first, so that the index is valid in both sets.
bool same(const std::vector<db::ResultSet>& before, const std::vector<db::ResultSet>& after) {
    return std::ranges::equal(before, after, [](const db::ResultSet& one, const db::ResultSet& other) {
        if (one.rowCount() != other.rowCount()) return false;
        for (std::size_t row = 0; row < one.rowCount(); ++row)
            if (!std::ranges::equal(one.row(row), other.row(row))) return false;
        return true;
    });
}

/// The rows that are only in the one or only in the other.
std::string differences(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::string told;
    const auto tell = [&](const std::vector<std::string>& rows, const std::vector<std::string>& others, char mark) {
        for (const auto& row : rows)
            if (std::ranges::find(others, row) == others.end()) told += fmt::format("\n{} {}", mark, row);
    };
    tell(before, after, '-');
    tell(after, before, '+');
    return told;
}

bool soaking() {
    const char* soak = std::getenv("TALVOREN_SOAK");
    // A variable that is set but empty counts as off.
    return soak && *soak;
}

} // namespace

// The record of one round. A doomed of 0 means that no statement is to fail; otherwise statements
// are numbered from 1, spared ones left out.
struct StatementFaults::Round {
    int doomed = 0;
    int seen = 0;
    int lastCommit = 0;
    bool done = false;
    std::string failed;
    std::string refusal;

    // False when the attempt ended before the doomed statement, so that nothing was made to fail.
    bool reached() const { return doomed > 0 && seen >= doomed; }
    /// Nothing that comes after can undo it.
    bool committed() const { return lastCommit > 0 && doomed > lastCommit; }
    std::string story() const {
        if (!reached()) return fmt::format("when none of {} statements failed: {}", seen, refusal);
        return fmt::format("when statement {} failed, {}: {}", doomed, leftText(failed, 400), refusal);
    }
};

StatementFaults::StatementFaults(TestCompany& company, SessionConnections& connections, std::vector<std::string> tables)
    : company_{company}, connections_{connections}, tables_{std::move(tables)} {}

void StatementFaults::eachRound(const std::function<Attempt()>& prepare) {
    // The clean round must come first: expectDone stores its statement count, from which the
    // stride is worked out.
    const auto clean = fail(prepare(), 0);
    ASSERT_NO_FATAL_FAILURE(expectDone(clean));
    // Rounds up, so that a short run makes no more than `rounds` rounds for this count. With 45
    // statements and 20 rounds the stride is 3, and the loop below starts at 1 + 44 % 3 = 3 and
    // ends at 45.
    const int stride = soaking() ? 1 : std::max(1, (statements_ + rounds - 1) / rounds);

    // The last statement, a commit as a rule, is among those of every stride.
    for (int doomed = 1 + (statements_ - 1) % stride; doomed <= statements_; doomed += stride) {
        const auto attempt = prepare();
        // Taken after prepare, so that rows written by the setup do not count as traces of the
        // attempt.
        const auto before = snapshot();
        const auto round = fail(attempt, doomed);
        if (round.done) {
            ASSERT_NO_FATAL_FAILURE(expectDone(round));
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(expectUntouched(round, before));
        // The same attempt is tried again, not a new one, to show that a refusal leaves it usable.
        ASSERT_NO_FATAL_FAILURE(expectDone(fail(attempt, 0))) << "after a refusal " << round.story();
    }
}

void StatementFaults::untilDone(const Attempt& attempt) {
    // Each round that is refused leaves the tables as the first found them.
    const auto before = snapshot();
    for (int doomed = 1;; ++doomed) {
        const auto round = fail(attempt, doomed);
        // Ends when the attempt ran out of statements before the doomed one, or was done although
        // a statement after its last commit failed. An attempt refused without any fault also ends
        // here, and expectDone reports it, so the loop cannot go on for ever.
        if (!round.reached() || (round.done && round.committed())) {
            ASSERT_NO_FATAL_FAILURE(expectDone(round));
            return;
        }
        ASSERT_FALSE(round.done) << "The attempt went on " << round.story();
        ASSERT_NO_FATAL_FAILURE(expectUntouched(round, before));
    }
}

StatementFaults::Round StatementFaults::fail(const Attempt& attempt, int doomed) {
    Round round{.doomed = doomed};
    connections_.setTrace([&](std::string_view statement) {
        if (spared && spared(statement)) return;
        // Noted before the throw, so a commit that is itself doomed counts as the last one. If
        // statement 5 is the commit, failing 5 gives committed() false, and failing 6 gives true.
        if (statement == "COMMIT TRANSACTION") round.lastCommit = round.seen + 1;
        // Equal just once, so the statements after the failure, such as a rollback, run normally.
        // With doomed 0 it is never equal.
        if (++round.seen != doomed) return;
        round.failed = statement;
        throw db::Error{db::Diagnostic{.text = failure}};
    });
    // The trace refers to locals of this call, so it must be removed however the call ends.
    const ScopeExit untraced{[&] { connections_.setTrace({}); }};
    try {
        round.done = attempt();
    } catch (const Exception& error) {
        // The attempt stays not done. One that returns false instead leaves the refusal text
        // empty.
        round.refusal = error.what();
    }
    return round;
}

std::vector<db::ResultSet> StatementFaults::snapshot() {
    std::vector<db::ResultSet> contents;
    for (const auto& table : tables_)
        contents.push_back(company_.database().execute("SELECT * FROM " + table).sets.at(0));
    return contents;
}

void StatementFaults::expectDone(const Round& round) {
    ASSERT_TRUE(round.done) << "The attempt was refused " << round.story();
    statements_ = round.seen;
    ASSERT_THAT(faultsInBooks(company_), IsEmpty()) << "The attempt was done " << round.story();
    if (whenDone) {
        SCOPED_TRACE("The attempt was done " + round.story());
        whenDone();
    }
}

void StatementFaults::expectUntouched(const Round& round, const std::vector<db::ResultSet>& before) {
    // A refusal before the doomed statement has another cause than the planned failure, and would
    // prove nothing about it.
    ASSERT_TRUE(round.reached()) << "The attempt was refused " << round.story();
    if (whenRefused) {
        SCOPED_TRACE("The attempt was refused " + round.story());
        ASSERT_NO_FATAL_FAILURE(whenRefused());
    }
    const auto after = snapshot();
    ASSERT_TRUE(same(before, after)) << "The attempt was refused " << round.story()
                                     << differences(textOf(tables_, before), textOf(tables_, after));
    ASSERT_THAT(faultsInBooks(company_), IsEmpty()) << "The attempt was refused " << round.story();
}

} // namespace talvoren::test
