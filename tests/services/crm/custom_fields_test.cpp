/*
 * Gives a company one custom field for each kind of column, then carries values from the client's
 * text into a row and back. The table of kinds drives the schema, the sample values and the
 * expected results, and its order is the order of the fields. Tests fill the fields, have them
 * written into an unposted row, and then post that row or check it.
 */
#include "core/data/query.hpp"
#include "services/crm/custom_fields.hpp"
#include "support/company/test_session.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

// The first two tables hold the fields and their links to a table. The third is the extension
// table that gets the columns, and the fourth is the name by which the links refer to it.
const CustomFieldTables complaints{"CRMYENIALAN", "TBLCRMYENIALANTABLO", "CRMSKYSABITEK", "TBLCRMSKYSABITEK"};

// One kind of column with its value at each stage. For DT, 20.06.2026 goes in, the row holds
// 2026-06-20, and 20.06.2026 comes back.
struct Kind {
    const char* column;
    const char* type;
    const char* given;  ///< As a client sets it.
    const char* stored; ///< As the row holds it.
    const char* read;   ///< As it comes back.
    const char* empty;  ///< A value that a required field must not have.
};

// Every kind of column that an administrator may give a field, not only the text, integer, number and date kinds.
constexpr Kind kinds[] = {
    {"T", "VARCHAR(20)", "abc", "abc", "abc", ""},
    {"W", "NVARCHAR(20)", "Şık çay", "Şık çay", "Şık çay", ""},
    {"M", "NVARCHAR(MAX)", "Uzun bir not", "Uzun bir not", "Uzun bir not", ""},
    {"S", "SMALLINT", "-12", "-12", "-12", "0"},
    {"I", "INT", "70000", "70000", "70000", "0"},
    {"B", "BIGINT", "9000000000", "9000000000", "9000000000", "0"},
    {"Y", "TINYINT", "200", "200", "200", "0"},
    {"D", "DECIMAL(18, 2)", "12.5", "12.5", "12.5", "0"},
    {"N", "DECIMAL(9, 0)", "42", "42", "42", "0"},
    {"F", "FLOAT", "0.25", "0.25", "0.25", "0"},
    {"DT", "DATETIME", "20.06.2026", "2026-06-20", "20.06.2026", "30.12.1899"},
    {"BT", "BIT", "E", "1", "E", ""},
};

/// A required field of each kind, in the order of the table; T is linked twice.
class CustomFields : public testing::Test {
protected:
    CustomFields() {
        std::string columns;
        // GOSTERSIRASI runs from 1 in the order of the table, which the checks by position rely
        // on.
        for (int order = 0; const auto& kind : kinds) {
            columns += fmt::format("{}{} {}", columns.empty() ? "" : ", ", kind.column, kind.type);
            demo.execute(
                fmt::format("INSERT INTO CRMYENIALAN (ALANADI, BASLIK) VALUES ('{0}', 'Alan {0}')", kind.column));
            demo.execute(
                fmt::format("INSERT INTO TBLCRMYENIALANTABLO (TABLOADI, ALANADI, GOSTERSIRASI, ZORUNLU, AKTIF) "
                            "VALUES ('TBLCRMSKYSABITEK', '{}', {}, 'E', 'E')",
                            kind.column, ++order));
        }
        demo.execute("ALTER TABLE CRMSKYSABITEK ADD " + columns);
        // This second link of T sorts last with 99 and is not required, so the list has 13 fields
        // for 12 kinds.
        demo.execute("INSERT INTO TBLCRMYENIALANTABLO (TABLOADI, ALANADI, GOSTERSIRASI, ZORUNLU, AKTIF) VALUES "
                     "('TBLCRMSKYSABITEK', 'T', 99, 'H', 'E')");
        demo.execute("INSERT INTO TBLCRMSKYSABIT (SIKAYET_KODU) VALUES ('X1')");
        fields.AlanlariYukle(complaints, false);
    }

    // Without arguments no column matches the empty name, so each kind gets its valid sample.
    void fill(const std::string& except = {}, const std::string& instead = {}) {
        for (const auto& kind : kinds) fields.AlanVerisiAta(kind.column, kind.column == except ? instead : kind.given);
    }

    /// A new extension row of X1, filled from the fields.
    TXQuery& newRow() {
        row.TableName = "CRMSKYSABITEK";
        row.MasterFields = {"SIKAYETKOD"};
        // The condition matches no row; the query is opened for its columns, so that a record can
        // be inserted. Posting is left to the caller.
        row.OpenSQL("SELECT * FROM CRMSKYSABITEK WHERE 1=2");
        row.InsertRecord();
        row["SIKAYETKOD"] = "X1";
        fields.SatiraYaz(row);
        return row;
    }

    // The session is built from the company, so the company must be declared first.
    TestCompany demo;
    TestSession current{demo};
    TCRMKulAlanListe fields;
    TXQuery row;
};

TEST_F(CustomFields, GoThroughTheRowAndBackInEveryKind) {
    ASSERT_EQ(fields.AlanSayisi(), std::size(kinds) + 1);
    fill();
    newRow().Post();

    TXQuery stored;
    ASSERT_TRUE(stored.OpenSQL("SELECT * FROM CRMSKYSABITEK WHERE SIKAYETKOD = 'X1'"));
    // A fresh list holds no values yet, so what it returns must come from the stored row.
    TCRMKulAlanListe read;
    read.AlanlariYukle(complaints, false);
    read.SatirdanAl(stored);
    for (const auto& kind : kinds) {
        EXPECT_EQ(demo.row(fmt::format("SELECT {} FROM CRMSKYSABITEK", kind.column)), kind.stored) << kind.column;
        EXPECT_EQ(read.AlanVerisiAl(kind.column), kind.read) << kind.column;
    }
}

TEST_F(CustomFields, AreRequiredInEveryKind) {
    fill();
    EXPECT_EQ(fields.ZorunluAlanBos(newRow()), -1);
    for (int position = 0; const auto& kind : kinds) {
        // A zero counts as empty for the numeric kinds, as does 30.12.1899 for the date. The
        // answer is the position of the empty field: 3 for S, the fourth kind, and -1 when nothing
        // is missing.
        fill(kind.column, kind.empty);
        EXPECT_EQ(fields.ZorunluAlanBos(newRow()), position++) << kind.column;
    }
}

TEST_F(CustomFields, RefuseAValueThatIsNotOfTheirKind) {
    for (const auto* column : {"S", "I", "D", "DT", "BT"}) {
        fill(column, "yarım");
        EXPECT_THROW(newRow(), EConvertError) << column;
    }
    // 300 is a proper number but above 255, the most a TINYINT holds, so the error is one of range
    // and not of conversion.
    fill("Y", "300");
    EXPECT_THROW(newRow(), ERangeError);
}

TEST_F(CustomFields, AreFoundByTheLastOfOneName) {
    // The name is matched without regard to case and reaches the second link of T, at index 12;
    // the first one, at index 0, stays empty.
    fields.AlanVerisiAta("t", "yeni");
    EXPECT_EQ(fields.Alan(0)->Veri, "");
    EXPECT_EQ(fields.Alan(std::size(kinds))->Veri, "yeni");
    EXPECT_EQ(fields.AlanVerisiAl("T"), "yeni");
    // One past the last field gives null, while a negative index throws.
    EXPECT_EQ(fields.Alan(std::size(kinds) + 1), nullptr);
    EXPECT_THROW(fields.Alan(-1), EListError);
}

} // namespace
} // namespace talvoren::test
