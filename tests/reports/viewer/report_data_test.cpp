/*
 * Checks the arrays that hold a report's settings: what they read before a write, how they limit
 * what is written, and how they pass from one object to another. The three factories give
 * different sets of codes and different text sizes, so a code that one kind has may throw in
 * another. The last test follows a pre-query's settings through the copy into the SQL that the
 * filter functions build from them.
 */
#include "core/reporting/filter_text.hpp"
#include "reports/viewer/report_data.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using enum ReportCode;

TEST(ReportData, FreshAttributesReadTheirDefaults) {
    auto viewer = ReportData::forViewer();
    EXPECT_EQ(viewer.read<conditionKind>(17), 255);
    EXPECT_EQ(viewer.read<rowCode>(179), 249);
    EXPECT_FALSE(viewer.read<conditionAnd>(0));
    EXPECT_EQ(viewer.read<fieldColumn>(3), "");
    EXPECT_EQ(viewer.read<draftWidth>(0), 0);
    EXPECT_EQ(viewer.read<scaleDivisor>(5), 1.0);
    // The report form's own codes are not the viewer's.
    EXPECT_THAT([&] { viewer.read<sortField>(0); },
                testing::ThrowsMessage<Exception>(testing::StrEq("No array found")));

    auto form = ReportData::forReportForm();
    EXPECT_EQ(form.read<sortField>(2), 255);
    EXPECT_EQ(form.read<formText>(0), "");
    // Running values are addressed by two indexes, not by a ReportCode, and start at 0.
    EXPECT_EQ(form.runningValue(3, 4), 0.0);

    auto preQuery = ReportData::forPreQuery();
    EXPECT_EQ(preQuery.read<fieldListText>(0), "");
    EXPECT_THAT([&] { preQuery.read<draftWidth>(0); },
                testing::ThrowsMessage<Exception>(testing::StrEq("No array found")));
}

TEST(ReportData, WritesKeepTheirTypeAndSize) {
    auto form = ReportData::forReportForm();
    form.write<scaleDivisor>(3, 2.5);
    EXPECT_EQ(form.read<scaleDivisor>(3), 2.5);
    EXPECT_EQ(form.read<scaleDivisor>(4), 1.0);

    form.write<conditionField>(0, 12);
    EXPECT_EQ(form.read<conditionField>(0), 12);
    // Must throw and not wrap: cut to a byte, 256 would become 0, which is a valid field.
    EXPECT_THROW(form.write<conditionField>(0, 256), ERangeError);

    // Text that is too long is cut without an error, unlike a number out of range: 60 characters
    // become 50. The limit can depend on the kind of object, as a condition's value keeps 255
    // characters in the report form but 200 in the pre-query.
    form.write<fieldColumn>(1, std::string(60, 'X'));
    EXPECT_EQ(form.read<fieldColumn>(1), std::string(50, 'X'));
    form.write<conditionValue>(1, std::string(300, 'Y'));
    EXPECT_EQ(form.read<conditionValue>(1).size(), 255U);
    auto preQuery = ReportData::forPreQuery();
    preQuery.write<conditionValue>(1, std::string(300, 'Y'));
    EXPECT_EQ(preQuery.read<conditionValue>(1).size(), 200U);

    form.write<draftWidth>(4, 30);
    // The order of the indexes matters: a value set at (1, 2) must not show at (2, 1).
    form.setRunningValue(1, 2, 7.25);
    EXPECT_EQ(form.read<draftWidth>(4), 30);
    EXPECT_EQ(form.runningValue(1, 2), 7.25);
    EXPECT_EQ(form.runningValue(2, 1), 0.0);

    // A level's record count is a whole number: a report of 300 records in one group counts them all.
    form.write<levelRecordCount>(1, 300);
    EXPECT_EQ(form.read<levelRecordCount>(1), 300);

    // Clears this one attribute and leaves the running values alone.
    form.reset(draftWidth);
    EXPECT_EQ(form.read<draftWidth>(4), 0);
    EXPECT_EQ(form.runningValue(1, 2), 7.25);
}

TEST(ReportData, AnAttributeSavedAsABlockLoadsIntoAnother) {
    auto draft = ReportData::forPreQuery();
    draft.write<conditionValue>(2, "'İş'");
    draft.write<conditionValue>(7, "5 And 9");
    auto other = ReportData::forPreQuery();
    other.write<conditionValue>(0, "'gone'");
    // Loading replaces the attribute whole and doesn't merge: row 0 is empty in the draft, so
    // 'gone' must vanish.
    other.load(conditionValue, draft.save(conditionValue));
    EXPECT_EQ(other.read<conditionValue>(0), "");
    EXPECT_EQ(other.read<conditionValue>(2), "'İş'");
    EXPECT_EQ(other.read<conditionValue>(7), "5 And 9");
}

TEST(ReportData, APreQueryHandsItsRestrictionsToTheReportForm) {
    test::TestHome home;
    test::TestSession session{home};
    auto preQuery = ReportData::forPreQuery();
    // A fresh conditionAnd reads false, which would join the rows by OR. The flags are therefore
    // raised for all 3 levels and 180 rows before single ones are changed.
    for (int level = 0; level < 3; ++level) preQuery.write<sortAscending>(level, true);
    for (int row = 0; row < 180; ++row) {
        preQuery.write<conditionAnd>(row, true);
        preQuery.write<conditionAsWritten>(row, true);
    }
    preQuery.write<fieldColumn>(0, "C.CARI_KOD");
    preQuery.write<fieldType>(0, static_cast<int>(TFieldType::ftString));
    preQuery.write<fieldColumn>(1, "C.BAKIYE");
    preQuery.write<fieldType>(1, static_cast<int>(TFieldType::ftFloat));
    preQuery.write<fieldListText>(1, "Bakiye");
    preQuery.write<sortField>(0, 1);
    preQuery.write<conditionField>(0, 0);
    preQuery.write<conditionKind>(0, static_cast<int>(FilterOperator::like));
    preQuery.write<conditionValue>(0, "'M%'");
    preQuery.write<conditionField>(1, 1);
    preQuery.write<conditionKind>(1, static_cast<int>(FilterOperator::greater));
    preQuery.write<conditionValue>(1, "100");
    preQuery.write<conditionAnd>(1, false);

    auto form = ReportData::forReportForm();
    // Stands for a condition left from an earlier run. The copy must clear it, or the WHERE clause
    // would gain a row the pre-query doesn't have.
    form.write<conditionField>(5, 1);
    copyPreQuerySettings(preQuery, form);
    EXPECT_EQ(form.read<conditionField>(5), 255);
    // The pre-query's list text "Bakiye" does not turn into the report form's caption.
    EXPECT_EQ(form.read<fieldCaption>(1), "");

    SqlText query = "SELECT * FROM C";
    BuildFilterWhere(query, form.array());
    BuildFilterOrderBy(query, form.array());
    // Row 1 has conditionAnd false, so OR stands before it, and sort level 0 names field 1, hence
    // C.BAKIYE. Values go in as stored: the quotes round M% are part of conditionValue.
    EXPECT_EQ(replaceAll(query.str(), "\r\n", "|"),
              "SELECT * FROM C|WHERE (C.CARI_KOD  LIKE 'M%')| OR |(C.BAKIYE  > 100)|ORDER BY C.BAKIYE ASC");
}

} // namespace
} // namespace talvoren
