/*
 * Follows a relational report from its parts to its rows: captions and view lists first, then the
 * file format, the SQL made from it, and the wizard that edits it. A definition is written with
 * relationalContent, read back with readRelationalContent, and run with runRelationalReport
 * against a test company's database. Refusals come at two stages, and the tests keep them apart:
 * malformed content fails on reading, while well-formed names or values that the database or the
 * user's rights do not allow fail on running. The wizard tests join both halves by running the
 * content that the wizard hands to its host.
 */
#include "core/session/environment.hpp"
#include "platform/base/errors.hpp"
#include "reports/objects/relational_hosts.hpp"
#include "support/company/test_session.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Message 503 and 510 of module 12 are "Hesap Kodu" and "Ana hesap".
constexpr int accountsModule = 12;

// A source line reads VIEW=FIELD,CAPTION. Translated, 503 is looked up as a message, and a caption
// that is no number falls back to the field's name. Untranslated, the caption is taken as written
// with its blanks trimmed, so " Unvan " gives "Unvan", and an empty one falls back to the name.
// CARI_TIP keeps its name in both because its line belongs to the source CARI, not to CASABIT.
TEST(RelationalCaptions, ALineOfTheSourceGivesItsCaptionAMessageNumberWhenTranslatedAndTheNameOtherwise) {
    test::TestCompany demo;
    test::TestSession user{demo};
    const std::vector<std::string> languages{"CASABIT=CARI_KOD,503", "CASABIT=CARI_ISIM, Unvan ",
                                             "CASABIT=RISK_SINIRI,", "CARI=CARI_TIP,510"};
    const std::string fields = "CARI_KOD\r\nCARI_ISIM\r\nRISK_SINIRI\r\nCARI_TIP\r\n";
    EXPECT_EQ(fieldCaptions("CASABIT", fields, languages, true, accountsModule),
              "CARI_KOD=Hesap Kodu\r\nCARI_ISIM=CARI_ISIM\r\nRISK_SINIRI=RISK_SINIRI\r\nCARI_TIP=CARI_TIP\r\n");
    EXPECT_EQ(fieldCaptions("CASABIT", fields, languages, false, accountsModule),
              "CARI_KOD=503\r\nCARI_ISIM=Unvan\r\nRISK_SINIRI=RISK_SINIRI\r\nCARI_TIP=CARI_TIP\r\n");
    EXPECT_EQ(fieldCaptions("CASABIT", fields, {}, true, accountsModule), "") << "no list, no answer";
}

TEST(RelationalViews, EachDatabaseTypeListsItsViewsAndTheCompanysListHasItsViews) {
    test::TestCompany demo;
    test::TestSession user{demo};
    EXPECT_EQ(viewListStatement(dtMsSQL, "sa", "DEMO").str(),
              "select name from sysobjects where xtype='v' order by name");
    EXPECT_EQ(viewListStatement(dtOracle, "DEMO", "DEMO").str(),
              "SELECT VIEW_NAME NAME FROM ALL_VIEWS where OWNER = 'DEMO'");
    // The schema here comes from the third argument, as the second is "sa". A database type
    // without a statement of its own gives empty text.
    EXPECT_EQ(viewListStatement(dtAS400, "sa", "DEMO").str(),
              R"(Select NAME from "QSYS2"."SYSTABLES" where table_schema= 'DEMO' and Table_Type = 'V' Order By Name)");
    EXPECT_EQ(viewListStatement(dtReserved, "sa", "DEMO").str(), "");
    // A comma at both ends lets the first and last names match like the others, and keeps CASABIT
    // from being found inside TBLCASABIT.
    const auto views = "," + viewList() + ",";
    EXPECT_THAT(views, HasSubstr(",CASABIT,"));
    EXPECT_THAT(views, testing::Not(HasSubstr(",TBLCASABIT,"))) << "tables are no views";
}

/// Customers, sorted by code descending: the rows as the restriction frame stores them.
constexpr std::string_view customersDescending =
    R"(<METADATA><WHERE><ROW FLD="CARI_TIP" SLFD="CARI_TIP" OP="0" VAL1="A" VAL2=""/>)"
    R"(<ROW AO="1" FLD="RISK_SINIRI" SLFD="RISK_SINIRI" OP="3" VAL1="0" VAL2=""/></WHERE>)"
    R"(<ORDER><ROW ALLOW="1" FLD="CARI_KOD" ORD="2" RID="1"/></ORDER></METADATA>)";

// The title holds angle brackets, an ampersand and both kinds of quote, so the round trip through
// XML fails if any of them is not escaped.
IliskiselRaporTanimi customers() {
    return {.Baslik = "Müşteri <Riskleri> & \"O'Neill\"",
            .Gorunum = "CASABIT",
            .Alanlar = {"CARI_KOD", "CARI_ISIM", "RISK_SINIRI"},
            .Kisitlar = storedRestrictions(customersDescending),
            .Yatay = true,
            .SirketAdiBas = false};
}

TEST(RelationalFile, AReportReadsBackAsItWasWrittenAndRunsAsTheSameQueryInSql) {
    test::TestCompany demo;
    demo.addSample();
    test::TestSession user{demo};
    const auto tanim = customers();
    EXPECT_TRUE(readRelationalContent(relationalContent(tanim), "a file") == tanim);

    // Shows what the stored codes stand for: OP 0 becomes =, OP 3 becomes > and ORD 2 becomes
    // DESC. The text value is quoted, while the 0 for the amount is written as the number 0.0.
    EXPECT_EQ(relationalStatement(tanim).str(),
              "SELECT CARI_KOD, CARI_ISIM, RISK_SINIRI FROM CASABIT WHERE CARI_TIP = 'A' and "
              "RISK_SINIRI > 0.0 ORDER BY CARI_KOD DESC");
    const auto read = runRelationalReport(tanim);
    EXPECT_THAT(read.Kolonlar, ElementsAre("CARI_KOD", "CARI_ISIM", "RISK_SINIRI"));
    std::vector<std::string> rows;
    for (const auto& cells : read.Satirlar) rows.push_back(fmt::format("{}", fmt::join(cells, "|")));
    // The same query put straight to the database gives the raw amounts, so a difference in the
    // report's rows can only come from its formatting: 50000 becomes "50.000".
    EXPECT_THAT(demo.rows("SELECT CARI_KOD, CARI_ISIM, RISK_SINIRI FROM CASABIT "
                          "WHERE CARI_TIP = 'A' AND RISK_SINIRI > 0 ORDER BY CARI_KOD DESC"),
                ElementsAre("M002|Öztürk Yapı A.Ş.|50000", "M001|Çınar Gıda Ltd. Şti.|100000"))
        << "the two customers with a risk limit";
    // Their amounts as a person reads them.
    EXPECT_THAT(rows, ElementsAre("M002|Öztürk Yapı A.Ş.|50.000", "M001|Çınar Gıda Ltd. Şti.|100.000"));
}

// Puts its arguments into the XML as they are, without escaping, so that a case can pass in broken
// names or extra elements. What is in more follows the Fields element.
std::string report(std::string_view source, std::string_view fields, std::string_view more = {}) {
    return fmt::format(
        R"(<?xml version="1.0"?><QLR version="1"><Title>T</Title><Source name="{}"/><Fields>{}</Fields>{})"
        R"(</QLR>)",
        source, fields, more);
}

// No company or session is opened here: these refusals come from reading the content alone, before
// a name could reach a database. That includes names carrying SQL or a second database's prefix.
TEST(RelationalFile, ContentThatIsNoReportIsRefusedSayingWhy) {
    constexpr std::string_view code = R"(<Field name="CARI_KOD"/>)";
    const std::pair<std::string, std::string> cases[] = {
        {"<QLR version=\"1\"><Title>", "the XML is broken at byte"},
        {R"(<?xml version="1.0"?><REPORT/>)", "its root element is not QLR"},
        {R"(<QLR version="2"/>)", "its version is '2', not 1"},
        {report("CASABIT;DROP TABLE TBLCASABIT", code), "'CASABIT;DROP TABLE TBLCASABIT' names no Source"},
        {report("KAVRIN..TBLKULLAN", code), "'KAVRIN..TBLKULLAN' names no Source"},
        {report("CASABIT", R"(<Field name="CARI_KOD FROM TBLCASABIT --"/>)"),
         "'CARI_KOD FROM TBLCASABIT --' names no Field"},
        {report("CASABIT", std::string{code} + std::string{code}), "the field CARI_KOD comes twice"},
        {report("CASABIT", ""), "it has 0 fields, not 1 to 180"},
        {report("CASABIT", code, "<Script>DROP TABLE X</Script>"), "QLR holds an element Script"},
        {report("CASABIT", code, R"(<Print landscape="yes"/>)"), "landscape of Print is 'yes', not 0 or 1"},
        {report("CASABIT", code, "<Filter><ROW/></Filter>"), "Filter holds an element ROW"},
    };
    // A case that is read after all is recorded as a failure and the loop goes on, so one run
    // shows every case that fails.
    for (const auto& [content, why] : cases) {
        try {
            readRelationalContent(content, "rapor.qlr");
            ADD_FAILURE() << "read: " << content;
        } catch (const Exception& refused) {
            EXPECT_THAT(refused.what(), HasSubstr("rapor.qlr is no relational report that can be read: " + why));
        }
    }
}

// The names and values here pass the reader's form or sit inside the filter, so it is the run that
// must refuse them, by comparing them with the view's real columns.
TEST(RelationalFile, AReportWhoseNamesOrValuesTheViewCannotTakeDoesNotRun) {
    test::TestCompany demo;
    demo.addSample();
    test::TestSession user{demo};
    // Takes the definition by value and answers "ran" when nothing is thrown, so a missing refusal
    // shows up as readable text in the failed match.
    const auto refusal = [](IliskiselRaporTanimi tanim) {
        try {
            runRelationalReport(tanim);
        } catch (const Exception& refused) {
            return std::string{refused.what()};
        }
        return std::string{"ran"};
    };
    auto tanim = customers();
    tanim.Gorunum = "NOSUCHVIEW";
    EXPECT_THAT(refusal(tanim), HasSubstr("'NOSUCHVIEW' is no table or view of the company's database"));
    // Starts again from a sound definition, so the refusal can only be due to the one name changed
    // next.
    tanim = customers();
    tanim.Alanlar.push_back("NOSUCHCOLUMN");
    EXPECT_THAT(refusal(tanim), HasSubstr("NOSUCHCOLUMN is no column of the view CASABIT"));
    tanim = customers();
    tanim.Kisitlar =
        storedRestrictions(R"(<METADATA><WHERE><ROW FLD="1=1 OR CARI_KOD" OP="0" VAL1="S"/></WHERE></METADATA>)");
    EXPECT_THAT(refusal(tanim), HasSubstr("names a field, operator or order that the view CASABIT cannot take"));
    tanim.Kisitlar =
        storedRestrictions(R"(<METADATA><WHERE><ROW FLD="VADE_GUNU" OP="0" VAL1="0 OR 1=1"/></WHERE></METADATA>)");
    EXPECT_THAT(refusal(tanim), HasSubstr("0 OR 1=1"));
    // The sample's five customers are still there after all the refused runs.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLCASABIT"), "5");
}

TEST(RelationalFile, RunsWithTheRightsOfItsUser) {
    test::TestCompany demo;
    test::TestSession user{demo};
    // Without this the session's user would be an administrator, and the column's denial could not
    // be tested.
    user->AdminMi = false;
    const auto refusal = [](const IliskiselRaporTanimi& tanim) {
        try {
            runRelationalReport(tanim);
        } catch (const Exception& refused) {
            return std::string{refused.what()};
        }
        return std::string{"ran"};
    };
    const auto denied = HasSubstr("The SELECT permission was denied on the column 'SIFRE' of the object 'TBLKULLANP'");
    IliskiselRaporTanimi tanim{.Gorunum = "TBLKULLANP", .Alanlar = {"KULLANICI_NO", "SIFRE"}};
    EXPECT_THAT(refusal(tanim), denied);
    // SIFRE is no longer selected, only filtered on. That must be denied as well, since the rows
    // that match would tell something about the hidden value.
    tanim.Alanlar = {"KULLANICI_NO", "ADMINMI"};
    tanim.Kisitlar =
        storedRestrictions(R"(<METADATA><WHERE><ROW FLD="SIFRE" OP="5" VAL1="$argon2id$%"/></WHERE></METADATA>)");
    EXPECT_THAT(refusal(tanim), denied);

    // With the filter gone the same two columns can be read, which shows that the denial above
    // concerned the column SIFRE and not the table.
    tanim.Kisitlar.clear();
    EXPECT_THAT(runRelationalReport(tanim).Satirlar, ElementsAre(ElementsAre("1", "E")));
}

/// A wizard over the sample company's views, whose host runs what it is given.
struct RelationalWizard : testing::Test {
    // The wizard gets its views from the first callback and hands finished content to the second.
    // That one merely keeps the content in ran; a test that wants rows runs it itself.
    RelationalWizard() {
        demo.addSample();
        wizard.OnFillMainList = [](std::string& list) { list = viewList(); };
        wizard.OnReportContentExecute = [this](const std::string& content) { ran.push_back(content); };
    }

    // Order matters: the session needs the company, and the wizard is made while the session is
    // open. Destruction goes the other way round, so the wizard is gone before the session ends.
    test::TestCompany demo;
    test::TestSession user{demo};
    TQLRWizardAX wizard;
    std::vector<std::string> ran;
};

TEST_F(RelationalWizard, TheFixedFilterFieldsOfAReopenedReportTakeTheirValuesAndTheReportRunsWithThem) {
    // Mode, fixed fields and values are set before the load, which then puts them into the filter
    // it reads: the stored A for CARI_TIP becomes S. VADE_GUNU has a value too but is not among
    // the fixed fields.
    wizard.StdReportMode = true;
    wizard.FixFilterFlds = "CARI_TIP";
    wizard.SetFilterValues("CARI_TIP=S\r\nVADE_GUNU=9\r\n");
    auto tanim = customers();
    tanim.Kisitlar = storedRestrictions(R"(<METADATA><WHERE><ROW FLD="CARI_TIP" OP="0" VAL1="A"/></WHERE>)"
                                        R"(<ORDER><ROW ALLOW="1" FLD="CARI_KOD" ORD="1" RID="1"/></ORDER></METADATA>)");
    EXPECT_EQ(wizard.LoadReportContent(relationalContent(tanim)), 1);
    EXPECT_EQ(wizard.Sayfa(), static_cast<int>(RelationalPage::filters)) << "the filter page alone";
    EXPECT_FALSE(wizard.forwardAllowed());
    EXPECT_FALSE(wizard.finishAllowed());
    EXPECT_EQ(wizard.Filtre().Cell(value1Column, 1).text, "S");
    EXPECT_FALSE(wizard.Filtre().IsFreeRow(1)) << "a fixed row keeps its field";

    // Runs although finishAllowed is false, as the filter page stands alone in this mode. The two
    // rows prove that S went into the content handed over, because customers of type A have codes
    // beginning with M.
    wizard.Calistir();
    ASSERT_EQ(ran.size(), 1U);
    const auto read = runRelationalReport(readRelationalContent(ran.front(), "the content"));
    ASSERT_EQ(read.Satirlar.size(), 2U);
    EXPECT_EQ(read.Satirlar[0][0], "S001");
    EXPECT_EQ(read.Satirlar[1][0], "S002");
}

TEST_F(RelationalWizard, ContentWhoseViewOrFieldsTheCompanyLacksLeavesTheWizardAsItWas) {
    // Gives the wizard a state worth losing. A load that took over the view or the fields before
    // checking all of them would change it, and the comparisons after the two failures would show
    // that.
    wizard.selectView("CASABIT");
    wizard.appendField("CARI_KOD");
    auto tanim = customers();
    tanim.Alanlar.push_back("NOSUCHCOLUMN");
    EXPECT_THROW(wizard.LoadReportContent(relationalContent(tanim)), Exception);
    tanim = customers();
    // The wizard is stricter than the run: it takes only names from its list of views, while
    // runRelationalReport accepts a table, as the test of the user's rights does with TBLKULLANP.
    tanim.Gorunum = "TBLCASABIT";
    EXPECT_THROW(wizard.LoadReportContent(relationalContent(tanim)), Exception) << "a table is no view";
    EXPECT_EQ(wizard.Gorunum(), "CASABIT");
    EXPECT_THAT(wizard.Alanlar(), ElementsAre("CARI_KOD"));
    EXPECT_THROW(wizard.appendField("NOSUCHCOLUMN"), Exception);
    EXPECT_THROW(wizard.selectView("CASABIT;DROP TABLE TBLCASABIT"), Exception);
}

} // namespace
} // namespace talvoren
