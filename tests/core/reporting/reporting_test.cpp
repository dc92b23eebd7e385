#include "core/reporting/filter_text.hpp"
#include "core/reporting/oem_text.hpp"
#include "core/reporting/worker_thread.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using namespace report_data;
using enum FilterOperator;
using enum TFieldType;

struct Reporting : testing::Test {
    static constexpr int code = 0;
    static constexpr int amount = 1;

    Reporting() {
        report.AddArray(sortField, noField);
        report.AddArray(sortAscending, false);
        report.AddArray(conditionField, noField);
        report.AddArray(conditionOperator, 0);
        report.AddArray(conditionValue, "", 255);
        report.AddArray(conditionJoinedByAnd, false);
        report.AddArray(conditionPositive, false);
        report.AddArray(rowKind, std::uint8_t{249});
        report.AddArray(fieldName, "", 50);
        report.AddArray(fieldType, static_cast<int>(ftString));
        report.Put1(fieldName, code, "S.KOD");
        report.Put1(fieldName, amount, "TUTAR");
        report.Put1(fieldType, amount, static_cast<int>(ftFloat));
    }

    void condition(int row, int field, FilterOperator comparison, const char* value, bool positive = true) {
        report.Put1(conditionField, row, field);
        report.Put1(conditionOperator, row, static_cast<int>(comparison));
        report.Put1(conditionValue, row, value);
        report.Put1(conditionPositive, row, positive);
    }

    std::string built(void (*build)(SqlText&, TKavArray&), SqlText query) {
        build(query, report);
        return replaceAll(query.str(), crlf, "|");
    }

    test::TestHome home;
    test::TestSession session{home};
    TKavArray report;
};

TEST_F(Reporting, ConditionsTreatNullAsTheEmptyValue) {
    const struct {
        int field;
        FilterOperator comparison;
        const char* value;
        bool positive;
        std::string text;
    } cases[] = {
        {code, equal, "'A'", true, "(S.KOD  = 'A')"},
        {code, equal, "''", true, "(S.KOD  = '' OR S.KOD IS NULL )"},
        {code, equal, "'A'", false, "(S.KOD  <> 'A' OR S.KOD IS NULL )"},
        {code, notEqual, "'A'", false, "(S.KOD  = 'A')"},
        {code, like, "'A%'", false, "( Not (S.KOD  LIKE 'A%'))"},
        {code, in, "\r('A','B')\r", true, "(S.KOD  IN ('A','B'))"},
        {amount, less, "5", true, "(TUTAR  < 5 OR TUTAR IS NULL )"},
        {amount, greaterOrEqual, " 0 ", true, "(TUTAR  >=  0 )"},
        {amount, between, "1 And 5", true, "(TUTAR  BETWEEN 1 And 5)"},
        {amount, between, " 0  And 5", true, "(TUTAR  BETWEEN  0  And 5 OR TUTAR IS NULL )"},
    };
    for (const auto& [field, comparison, value, positive, text] : cases) {
        condition(0, field, comparison, value, positive);
        EXPECT_EQ(built(BuildFilterWhere, "SELECT 'where'"), "SELECT 'where'|WHERE " + text);
    }
}

TEST_F(Reporting, BracketsCarryTheirOwnConnector) {
    EXPECT_EQ(built(BuildFilterWhere, "SELECT 1"), "SELECT 1");

    condition(0, amount, greater, "1");
    report.Put1(rowKind, 1, std::uint8_t{253});
    condition(2, amount, greater, "2");
    report.Put1(rowKind, 3, std::uint8_t{250});
    condition(179, amount, greater, "3");
    EXPECT_EQ(built(BuildFilterWhere, "Q where X"),
              "Q where X| And ( (TUTAR  > 1)| And ( |(TUTAR  > 2)| ) | OR |(TUTAR  > 3) ) ");
}

TEST_F(Reporting, SortsOnlyByWhatIsNotSortedYet) {
    report.Put1(sortField, 0, amount);
    report.Put1(sortField, 1, code);
    report.Put1(sortAscending, 1, true);
    EXPECT_EQ(built(BuildFilterOrderBy, "SELECT * FROM S"), "SELECT * FROM S|ORDER BY TUTAR DESC,S.KOD ASC");
    EXPECT_EQ(built(BuildFilterOrderBy, "SELECT * FROM S ORDER BY kod, NET_TUTAR"),
              "SELECT * FROM S ORDER BY kod, NET_TUTAR|,TUTAR DESC");
    EXPECT_EQ(built(BuildFilterOrderBy, "SELECT * FROM S ORDER BY TUTAR, KOD"), "SELECT * FROM S ORDER BY TUTAR, KOD");
}

TEST_F(Reporting, TypedValuesBecomeLiterals) {
    EXPECT_EQ(FilterValueToSql(ftDateTime, "'31.12.2026'").str(), "'12/31/2026'");
    EXPECT_EQ(FilterValueToSql(ftFloat, "1,5").str(), "1.5");
    EXPECT_EQ(FilterValueToSql(ftString, "O'B").str(), "'O''B'");
    EXPECT_THROW(FilterValueToSql(ftInteger, "1 OR 1=1"), EConvertError);
}

TEST_F(Reporting, OnlyTurkishLettersMoveToTheOemPage) {
    EXPECT_EQ(TurkishAnsiToOem("ÇĞÖÜİŞçğöüış é"), "\x80\xA6\x99\x9A\x98\x9E\x87\xA7\x94\x81\x8D\x9F \xE9");
}

TEST_F(Reporting, AWorkerRunsInItsCreatorsSessionUntilItIsStopped) {
    TCoreThread worker{[](const std::stop_token& stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
        RaiseWarning(talvoren::session().KullaniciAdi);
    }};
    const SessionScope none{nullptr};
    worker.Resume();
    worker.Terminate();
    EXPECT_THAT([&] { worker.WaitFor(); }, testing::ThrowsMessage<EKavrinWarning>(testing::StrEq("ADMIN")));
}

} // namespace
} // namespace talvoren
