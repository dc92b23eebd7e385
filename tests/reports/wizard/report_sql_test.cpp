/*
 * Holds the SQL that SQLOlustur builds from a report definition against exact texts, and in places
 * against the rows it reads from the demo company. A test fills the definition with captions, the
 * catalogue turns these into column names and types, and the result is compared as text or run.
 * Besides the user's own restrictions, the tests cover the branch and warehouse conditions that
 * are added to them, and the sources and values that are refused. Building the text can change the
 * definition, so the order of calls within a test matters.
 */
#include "reports/wizard/report_sql.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

#include <map>

namespace talvoren {
namespace {

using enum KisitTuru;
using enum ReportCode;
using testing::ElementsAre;
using testing::HasSubstr;

struct ReportSql : testing::Test {
    ReportSql() {
        demo.addSample();
        // The four SIPMAS rows differ in branch and warehouse: S2 has no warehouse, S3 lies in
        // warehouse 5 and S4 belongs to branch 1. Each condition added to the query therefore
        // drops a different row.
        demo.execute(R"(
            CREATE TABLE SIPMAS (SUBE_KODU SMALLINT, DEPO_KODU SMALLINT, FATIRS_NO VARCHAR(15))
            INSERT INTO SIPMAS VALUES (0, 0, 'S1'), (0, NULL, 'S2'), (0, 5, 'S3'), (1, 0, 'S4')
            CREATE TABLE STOKMARKETOTR (DEPO_KODU SMALLINT, STOK_KODU VARCHAR(35))
        )");
        fillCatalogue("TBLCASABIT", {{"CARI_KOD", "Cari Kodu"},
                                     {"CARI_ISIM", "Cari İsmi"},
                                     {"CARI_TIP", "Tipi"},
                                     {"CARI_IL", "İl"},
                                     {"RISK_SINIRI", "Risk Sınırı"},
                                     {"VADE_GUNU", "Vade Günü"},
                                     {"SUBE_KODU", "Şube"}});
    }

    /// As the wizard fills it: every column, under its caption or its name.
    void fillCatalogue(std::string_view table, const std::map<std::string, std::string>& captions = {}) {
        // A fresh catalogue, because a table with fewer columns would otherwise leave the last
        // entries of the former one behind.
        catalogue = ReportData::forViewer();
        tanim.KaynakTablo = table;
        int index = 0;
        for (const auto& [name, type] : KaynakKolonlari(table)) {
            catalogue.write<fieldColumn>(index, name);
            catalogue.write<fieldType>(index, static_cast<int>(type));
            catalogue.write<fieldCaption>(index, captions.contains(name) ? captions.at(name) : name);
            ++index;
        }
    }

    // Adds one restriction. Its parts lie in separate arrays under the same index, so the index is
    // taken before the caption is added and all five parts are written, which also overwrites what
    // an earlier restriction left there. ve tells how it is joined to the one before it.
    void restrict(const char* caption, KisitTuru kind, const char* first, bool ve = true, bool degil = false,
                  const char* second = "") {
        const auto entry = tanim.Kisitlar.size();
        tanim.Kisitlar.emplace_back(caption);
        tanim.KisitOperator.at(entry) = kind;
        tanim.KisitDeger1.at(entry) = first;
        tanim.KisitDeger2.at(entry) = second;
        tanim.KisitVe.at(entry) = ve;
        tanim.KisitDegil.at(entry) = degil;
    }

    std::string text(bool SubeKisiti = false) {
        // The builder breaks its lines with CR LF; "|" in their place keeps the expected texts on
        // one line.
        return replaceAll(SQLOlustur(tanim, catalogue, SubeKisiti).str(), "\r\n", "|");
    }
    std::vector<std::string> rows(bool SubeKisiti = false) {
        return demo.rows(SQLOlustur(tanim, catalogue, SubeKisiti).str());
    }

    test::TestCompany demo;
    // Opened on the company above, so the two must stay in this order.
    test::TestSession session{demo};
    ReportData catalogue = ReportData::forViewer();
    RaporTanimi tanim;
};

TEST_F(ReportSql, ReadsWhatTheHandWrittenQueryReads) {
    tanim.Sahalar = {"Cari Kodu", "Cari İsmi"};
    tanim.Siralama = {"Risk Sınırı", "Cari Kodu"};
    tanim.Artan[0] = false;
    // The heading field and the sort fields are read even if they are not among the chosen ones.
    // Here RISK_SINIRI and CARI_IL join the Select, while CARI_KOD, chosen and sorted by, appears
    // once.
    tanim.BaslikSahasi = "İl";
    restrict("Tipi", esit, "S");
    restrict("Risk Sınırı", buyukEsit, "100000", false);

    EXPECT_EQ(text(), "Select CARI_KOD, CARI_ISIM, RISK_SINIRI, CARI_IL From TBLCASABIT|WHERE|(CARI_TIP  = 'S')| OR "
                      "|(RISK_SINIRI  >= 100000.0)|ORDER BY|RISK_SINIRI|DESC|,|CARI_KOD|ASC");
    const auto byHand = demo.rows("SELECT CARI_KOD, CARI_ISIM, RISK_SINIRI, CARI_IL FROM TBLCASABIT "
                                  "WHERE CARI_TIP = 'S' OR RISK_SINIRI >= 100000 ORDER BY RISK_SINIRI DESC, CARI_KOD");
    EXPECT_THAT(byHand, ElementsAre("M001|Çınar Gıda Ltd. Şti.|100000|İstanbul", "S001|Güneş Toptan Ticaret|0|İzmir",
                                    "S002|Işık Ambalaj|0|Bursa"));
    EXPECT_EQ(rows(), byHand);
    EXPECT_EQ(SQLOlustur(tanim, catalogue, false), SQLOlustur(tanim, catalogue, false));

    // Without fields there is no query at all, even though sorts and restrictions are still set.
    tanim.Sahalar.clear();
    EXPECT_EQ(text(), "");
}

// A null counts as the empty value the user sees, 0 or an empty text, so IS NULL is added where
// that value would match. For example, 0 lies between 0 and 45 but not between 1 and 60000. A Not
// stands around the whole condition with its null part, so "not up to 30" leaves the null rows
// out.
TEST_F(ReportSql, EachOperatorHasItsConditionAndNullsWhereTheUserSeesAnEmptyValue) {
    tanim.Sahalar = {"Cari Kodu"};
    const struct {
        const char* caption;
        KisitTuru kind;
        const char* first;
        const char* second;
        bool negated;
        const char* condition;
    } cases[] = {
        {"Tipi", esit, "A", "", false, "(CARI_TIP  = 'A')"},
        {"Tipi", esit, "A", "", true, "(CARI_TIP  <> 'A' OR CARI_TIP IS NULL )"},
        {"Tipi", esitDegil, "A", "", true, "(CARI_TIP  <> 'A' OR CARI_TIP IS NULL )"},
        {"Cari İsmi", benzer, "%A%", "", true, "( Not (CARI_ISIM  LIKE '%A%'))"},
        {"Vade Günü", kucuk, "30", "", false, "(VADE_GUNU  < 30 OR VADE_GUNU IS NULL )"},
        {"Vade Günü", kucukEsit, "30", "", true, "( Not (VADE_GUNU  <= 30 OR VADE_GUNU IS NULL ))"},
        {"Vade Günü", buyuk, "30", "", false, "(VADE_GUNU  > 30)"},
        {"Vade Günü", esit, "0", "", false, "(VADE_GUNU  = 0 OR VADE_GUNU IS NULL )"},
        {"Vade Günü", arasinda, "0", "45", false, "(VADE_GUNU  BETWEEN 0 AND 45 OR VADE_GUNU IS NULL )"},
        {"Risk Sınırı", arasinda, "1", "60000", false, "(RISK_SINIRI  BETWEEN 1.0 AND 60000.0)"},
        {"İl", bos, "", "", false, "(CARI_IL  =  ''  OR CARI_IL IS NULL )"},
        {"Cari İsmi", esit, "O'Neill", "", false, "(CARI_ISIM  = 'O''Neill')"},
    };
    for (const auto& [caption, kind, first, second, negated, condition] : cases) {
        // Clearing the captions leaves the other arrays as they were; restrict then rewrites entry
        // 0 in full, including an operator that the last build may have changed.
        tanim.Kisitlar.clear();
        restrict(caption, kind, first, true, negated, second);
        EXPECT_EQ(text(), std::string{"Select CARI_KOD From TBLCASABIT|WHERE|"} + condition) << condition;
    }
}

TEST_F(ReportSql, ANegatedEqualStaysNotEqualForGood) {
    tanim.Sahalar = {"Cari Kodu"};
    restrict("Tipi", esit, "A", true, true);
    const auto first = text();
    // Building the text has changed the definition itself: esit with Degil became esitDegil. The
    // second build meets the new operator with Degil set and must not turn it back into an equal.
    EXPECT_EQ(tanim.KisitOperator[0], esitDegil);
    EXPECT_EQ(text(), first);
    EXPECT_THAT(rows(), ElementsAre("S001", "S002"));
}

TEST_F(ReportSql, RestrictionsWithoutTheirValuesAreLeftOut) {
    tanim.Sahalar = {"Cari Kodu"};
    restrict("Tipi", esit, "S");
    // An equal with an empty value counts as not filled in. To look for empty values there is bos,
    // which needs none.
    restrict("İl", esit, "", false);
    restrict("Cari Kodu", esit, "M001");
    // The join of the one left out joins the two around it.
    EXPECT_EQ(text(), "Select CARI_KOD From TBLCASABIT|WHERE|(CARI_TIP  = 'S')| OR |(CARI_KOD  = 'M001')");

    tanim.KisitDeger1[2] = "";
    EXPECT_EQ(text(), "Select CARI_KOD From TBLCASABIT|WHERE|(CARI_TIP  = 'S')");
    // A range needs both its ends, and the second is missing here.
    restrict("Risk Sınırı", arasinda, "1");
    EXPECT_EQ(text(), "Select CARI_KOD From TBLCASABIT|WHERE|(CARI_TIP  = 'S')");
    // With no restriction left, WHERE goes too.
    tanim.KisitDeger1[0] = "";
    EXPECT_EQ(text(), "Select CARI_KOD From TBLCASABIT");
}

// A caption may be written with I, i and S for İ, ı and Ş, but ü has to match, so "Vade Gunu"
// finds nothing. Case counts as well. A caption that is not found gives an empty name and
// ftUnknown, not an exception.
TEST_F(ReportSql, CaptionsFindTheirColumnAlsoWithPlainLetters) {
    EXPECT_EQ(KolonAdiBul(catalogue, "Cari İsmi"), "CARI_ISIM");
    EXPECT_EQ(KolonAdiBul(catalogue, "Cari Ismi"), "CARI_ISIM");
    EXPECT_EQ(KolonAdiBul(catalogue, "Risk Siniri"), "RISK_SINIRI");
    EXPECT_EQ(KolonAdiBul(catalogue, "Sube"), "SUBE_KODU");
    EXPECT_EQ(KolonAdiBul(catalogue, "Vade Gunu"), "");
    EXPECT_EQ(KolonAdiBul(catalogue, "tipi"), "");
    EXPECT_EQ(AlanTipiBul(catalogue, "Vade Günü"), TFieldType::ftSmallint);
    EXPECT_EQ(AlanTipiBul(catalogue, "Risk Siniri"), TFieldType::ftFloat);
    EXPECT_EQ(AlanTipiBul(catalogue, "Vade Gunu"), TFieldType::ftUnknown);
}

TEST_F(ReportSql, TheBranchConditionComesAfterTheRestrictionsInBrackets) {
    demo.execute(R"(
        INSERT INTO TBLCASABIT (SUBE_KODU, CARI_KOD, CARI_TIP) VALUES (0, 'B001', 'S'), (1, 'B101', 'S')
        UPDATE TBLCASABIT SET SUBE_KODU = 2 WHERE CARI_KOD LIKE 'S%'
    )");
    tanim.Sahalar = {"Cari Kodu"};
    tanim.Siralama = {"Cari Kodu"};
    // With no restriction by the user, the branch condition follows WHERE directly and needs no
    // outer brackets.
    EXPECT_EQ(text(true), "Select CARI_KOD From TBLCASABIT|WHERE|( (SUBE_KODU = 0)  OR (SUBE_KODU IS NULL))|ORDER "
                          "BY|CARI_KOD|ASC");

    restrict("Tipi", esit, "S");
    restrict("Cari Kodu", esit, "M001", false);
    EXPECT_EQ(text(true), "Select CARI_KOD From TBLCASABIT|WHERE|(|(CARI_TIP  = 'S')| OR |(CARI_KOD  = 'M001')|)|AND|( "
                          "(SUBE_KODU = 0)  OR (SUBE_KODU IS NULL))|ORDER BY|CARI_KOD|ASC");
    // B101 and the S accounts belong to branches 1 and 2, and M001 to none that passes, so only
    // B001 is left.
    EXPECT_THAT(rows(true), ElementsAre("B001"));
    // Without the brackets the OR would let the other branches' rows through.
    EXPECT_THAT(demo.rows("SELECT CARI_KOD FROM TBLCASABIT WHERE (CARI_TIP = 'S') OR (CARI_KOD = 'M001') AND "
                          "((SUBE_KODU = 0) OR (SUBE_KODU IS NULL)) ORDER BY CARI_KOD"),
                ElementsAre("B001", "B101", "S001", "S002"));

    // A restriction of its own on the branch takes the place of the session's.
    restrict("Şube", esit, "1", false);
    EXPECT_EQ(text(true), "Select CARI_KOD From TBLCASABIT|WHERE|(CARI_TIP  = 'S')| OR |(CARI_KOD  = 'M001')| OR "
                          "|(SUBE_KODU  = 1)|ORDER BY|CARI_KOD|ASC");
    // Still asked for with the session's branch condition, yet rows of branches 1 and 2 come back,
    // because the report now restricts the branch itself.
    EXPECT_THAT(rows(true), ElementsAre("B001", "B101", "M001", "S001", "S002"));
}

TEST_F(ReportSql, FourViewsKeepToTheCentralWarehouseUnlessTheReportRestrictsIt) {
    fillCatalogue("SIPMAS");
    tanim.Sahalar = {"FATIRS_NO"};
    EXPECT_EQ(text(), "Select FATIRS_NO From SIPMAS|WHERE|((SIPMAS.DEPO_KODU = 0) OR (SIPMAS.DEPO_KODU IS NULL))");
    // S3 drops out for its warehouse. S4 stays, as the branch was not asked for.
    EXPECT_THAT(rows(), ElementsAre("S1", "S2", "S4"));
    EXPECT_EQ(text(true), "Select FATIRS_NO From SIPMAS|WHERE|( (SUBE_KODU = 0)  OR (SUBE_KODU IS NULL))|AND|((SIPMAS."
                          "DEPO_KODU = 0) OR (SIPMAS.DEPO_KODU IS NULL))");
    EXPECT_THAT(rows(true), ElementsAre("S1", "S2"));

    restrict("FATIRS_NO", buyuk, "S1");
    restrict("FATIRS_NO", esit, "S4", false);
    EXPECT_EQ(text(),
              "Select FATIRS_NO From SIPMAS|WHERE|(|(FATIRS_NO  > 'S1')| OR |(FATIRS_NO  = 'S4')|)|AND|((SIPMAS."
              "DEPO_KODU = 0) OR (SIPMAS.DEPO_KODU IS NULL))");
    // S2, S3 and S4 match the user's two restrictions, and the warehouse condition then removes
    // S3. The brackets make it apply to both sides of the OR.
    EXPECT_THAT(rows(), ElementsAre("S2", "S4"));

    restrict("DEPO_KODU", esit, "5");
    EXPECT_EQ(text(),
              "Select FATIRS_NO From SIPMAS|WHERE|(FATIRS_NO  > 'S1')| OR |(FATIRS_NO  = 'S4')| And |(DEPO_KODU  "
              "= 5)");

    fillCatalogue("STOKMARKETOTR");
    tanim.Sahalar = {"STOK_KODU"};
    tanim.Kisitlar.clear();
    // This source takes the opposite rows: everything outside warehouse 0. There is no null part,
    // so rows without a warehouse do not match.
    EXPECT_EQ(text(), "Select STOK_KODU From STOKMARKETOTR|WHERE|(STOKMARKETOTR.DEPO_KODU <> 0)");
}

TEST_F(ReportSql, RefusesASourceThatIsNoTableAndAValueThatIsNoNumber) {
    tanim.Sahalar = {"Cari Kodu"};
    for (const auto* source :
         {"TBLCASABIT WHERE 1=1", "TBLCASABIT;", "KAVRIN..KUR", "YOKTABLO", "KVP_CARIBAKIYE", ""}) {
        // The name goes into the SQL as it stands, so it must be that of an existing table or
        // view. The catalogue stays filled from TBLCASABIT, which leaves the name as the only
        // reason for the refusal.
        tanim.KaynakTablo = source;
        EXPECT_THAT([&] { text(); }, testing::ThrowsMessage<Exception>(HasSubstr("is no table or view"))) << source;
    }
    tanim.KaynakTablo = "tblcasabit";
    EXPECT_EQ(text(), "Select CARI_KOD From tblcasabit");

    // A value for a numeric column is written without quotes, so anything but a number must stop
    // the build. The message names the caption the user knows.
    restrict("Vade Günü", esit, "1 OR 1=1");
    EXPECT_THAT([&] { text(); }, testing::ThrowsMessage<EConvertError>(HasSubstr("Vade Günü needs a number")));
}

} // namespace
} // namespace talvoren
