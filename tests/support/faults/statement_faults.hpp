#pragma once

#include "core/data/connection/session_connections.hpp"
#include "support/books/books.hpp"

#include <functional>

namespace talvoren::test {

/// One try of an operation: true when it is done; false, or an Exception, when it is refused.
using Attempt = std::function<bool()>;

/// Fails the statements of an operation one at a time, as a full disk or a lost server would: in round N the Nth
/// statement of the session fails, reads, numbering, commits and all. After each round either the attempt was refused
/// and left the given tables as they were, or it went on; and the books pass the shared check (books.hpp) either way.
///
///     StatementFaults faults{demo, session().connections(), {"TBLFATUIRS", "TBLSTHAR", "TBLCAHAR"}};
///     faults.eachRound([&] {
///         auto invoice = std::make_shared<TestDocument>(salesInvoice, "M001", std::to_string(++serial));
///         invoice->add("K001", 1);
///         return [invoice] { return invoice->save(); };
///     });
///
/// Where an operation has more statements than `rounds`, a short run fails every Kth, the last among them; with
/// TALVOREN_SOAK set in the environment (the tests labelled soak) it fails every one.
class StatementFaults {
public:
    /// The text of each failure.
    static constexpr const char* failure = "disk I/O error";

    StatementFaults(TestCompany& company, SessionConnections& connections, std::vector<std::string> tables);

    /// Sets up afresh for each round and answers what to try. A clean round counts the statements. Then for each N the
    /// Nth fails, and an attempt that was refused is made once more, cleanly, and must be done.
    void eachRound(const std::function<Attempt()>& prepare);
    /// Tries the same attempt in every round, on what the refused round before it left, up to the first round that is
    /// done. No attempt may go on after a failure before its last commit, since the rounds after it would begin
    /// elsewhere; after that commit, only the rest of its statements are left.
    void untilDone(const Attempt& attempt);

    /// Statements that are neither failed nor counted. A loop of untilDone spares those that an attempt may do without.
    std::function<bool(std::string_view statement)> spared;
    /// What a done attempt must also have left, besides whole books.
    std::function<void()> whenDone;
    /// Runs after a refused attempt, before the tables are compared.
    std::function<void()> whenRefused;
    /// The rounds of a short run.
    int rounds = 20;

    /// That the last done attempt ran, spared ones aside.
    int statements() const { return statements_; }

private:
    struct Round;

    Round fail(const Attempt& attempt, int doomed);
    std::vector<db::ResultSet> snapshot();
    void expectDone(const Round& round);
    void expectUntouched(const Round& round, const std::vector<db::ResultSet>& before);

    TestCompany& company_;
    SessionConnections& connections_;
    std::vector<std::string> tables_;
    int statements_ = 0;
};

} // namespace talvoren::test
