/*
 * Gives posting tests a fixture that turns short account and amount pairs into ledger records and
 * runs them through a provider. A Line becomes a record in recordOf, write queues the records and
 * runs the provider, and post and repost expect that run to answer no error. The factory is called
 * anew for a provider, so a parameter changed through the fixture should be changed before that
 * call.
 */
#pragma once

#include "integration/providers/factory.hpp"
#include "platform/base/clock.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {

inline const auto march7 = DateTime::of(2026, 3, 7);

struct Line {
    std::string account;
    // Signed: above zero is a debit and below zero a credit, so the lines of a balanced posting
    // add up to zero.
    double amount = 0;
    std::string_view kind = operation::journal;
    DateTime date = march7;
};

inline TMuhKayit recordOf(std::string_view key, const Line& line) {
    TMuhKayit record;
    MuhKayitHazirla(record);
    record.IntegrationReferenceKey = key;
    record.RecordType = RecordKind::added;
    record.OperationCode = line.kind;
    record.Code = line.account;
    record.Amount = line.amount;
    record.Date = line.date;
    MuhKayitModulSec(record);
    return record;
}

/// A debit and a credit of the amount.
inline std::vector<Line> sale(double amount, DateTime date = march7) {
    return {{"120", amount, operation::journal, date}, {"600", -amount, operation::journal, date}};
}

/// The sample company, which posts online, with a current session in module 1.
class PostingCompany : public testing::Test {
protected:
    PostingCompany() {
        demo.addSample();
        readParameters();
    }

    // Loads the parameters again after the script, as the session would otherwise keep the old
    // ones; demo.execute alone does for other rows.
    void change(std::string_view script) {
        demo.execute(script);
        readParameters();
    }

    std::string rows(std::string_view query) { return join(demo.rows(query), "; "); }

    static std::unique_ptr<TBaseARProvider> provider(bool exact = true) {
        return TDurvekProviderFactory::CreateProvider({.ExactSearchForIntegrationReferenceKey = exact});
    }

    /// Writes the lines, and answers the provider's last error.
    static std::string write(TBaseARProvider& posting, std::string_view key, const std::vector<Line>& lines,
                             std::string_view branch = "0") {
        for (const auto& line : lines) posting.AddRecord(recordOf(key, line));
        posting.ProcessNewRecord(branch);
        return posting.GetLastError();
    }

    static void post(std::string_view key, const std::vector<Line>& lines, std::string_view branch = "0") {
        EXPECT_EQ(write(*provider(), key, lines, branch), "");
    }

    /// Without lines it deletes.
    static void repost(std::string_view key, const std::vector<Line>& lines, bool exact = true) {
        // One provider serves both steps, so the undoing and the new lines belong to the same run.
        const auto posting = provider(exact);
        posting->ProcessOldRecord(key);
        EXPECT_EQ(write(*posting, key, lines), "");
    }

    // Declared before the company and the session, so time already stands at 10:00 on 15 June 2026
    // when they are built.
    FixedClock clock{DateTime::of(2026, 6, 15, {10})};
    TestCompany demo;
    TestSession current{demo};

private:
    void readParameters() {
        TXQuery query;
        current->ParametreleriYukle(query);
        current->exchangeProgram({1, 1});
    }
};

} // namespace talvoren::test
