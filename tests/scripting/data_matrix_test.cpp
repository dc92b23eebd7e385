/*
 * Checks how a scanned text is split into product number, serial, expiry and lot, and how stored
 * scripts act on the result. Coz is tried alone on a table of texts. FormScripts is tried against
 * a test company's database for saving, changing, deleting and the right to do so, then by running
 * scripts against a screen that records its calls in order, so that a test can compare them with a
 * list.
 */
#include "core/data/query.hpp"
#include "scripting/barcode/data_matrix_code.hpp"
#include "scripting/barcode/form_scripts.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string gtin = "08699536090115";

// Joins the parts in the order Coz accepts. The marks, a fourteen-digit product and the expiry
// take 2 + 14 + 2 + 2 + 6 + 2 = 28 characters; serial and lot add the rest.
std::string code(const std::string& serial, const std::string& lot, const std::string& product = gtin) {
    return "01" + product + "21" + serial + "17" + "261231" + "10" + lot;
}

struct SplitCase {
    std::string text;
    // Empty when the text is refused as a whole, which differs from an accepted text whose serial
    // or lot is empty.
    std::optional<DataMatrixParts> parts;
};

TEST(DataMatrixCode, SplitsOnlyTheCodesOfTheFourPartsInTheirOrder) {
    const std::string twenty(20, 'S');
    // With serial and lot of twenty characters the text reaches 68 and is still split; one more is
    // refused. The row of nineteen and two trailing blanks is 69 as received, so it fails although
    // 67 would remain after trimming. The lot 1712345610 is itself 17, six digits and 10, which
    // gives the text a second place where the expiry could begin, and it is refused.
    const SplitCase cases[] = {
        {code("ABC123", "LOT42"), DataMatrixParts{gtin, "ABC123", "261231", "LOT42"}},
        // The shortest: no serial and no lot.
        {code("", ""), DataMatrixParts{gtin, "", "261231", ""}},
        {code(twenty, twenty), DataMatrixParts{gtin, twenty, "261231", twenty}},
        {code(twenty, twenty + "L"), std::nullopt},
        // Blanks around the code are trimmed, but count towards its length as received.
        {"  " + code("AB", "L1") + " ", DataMatrixParts{gtin, "AB", "261231", "L1"}},
        {code(twenty, twenty.substr(1)) + "  ", std::nullopt},
        // Long enough as received only through its blanks: too short for a GTIN.
        {std::string(20, ' ') + "011726123110L", std::nullopt},
        {code("A", "1712345610"), std::nullopt},
        {"01" + gtin + "22ABC1726123110LOT", std::nullopt},
        {"02" + gtin + "21ABC1726123110LOT", std::nullopt},
        {"01" + gtin + "21ABC17261\n2310LOT", std::nullopt},
        // The only mark lies inside the product number.
        {"0117123456101234" + std::string{"21SERIALNUMBERXYZ"}, std::nullopt},
        // Positions count characters, not bytes.
        {code("ŞÜ", "ĞÖ"), DataMatrixParts{gtin, "ŞÜ", "261231", "ĞÖ"}},
    };
    for (const auto& [text, parts] : cases) EXPECT_EQ(Coz(text), parts) << text;
    // These two lengths show that the shortest and longest rows above sit where their comments and
    // results need them.
    EXPECT_EQ(code("", "").size(), 28U);
    EXPECT_EQ(code(twenty, twenty).size(), 68U);
}

/// What a reader's script did to its screen.
struct RecordingScreen final : DataMatrixScreen {
    void sendKeys(const std::string& keys) override { calls.push_back("keys " + keys); }
    std::string activeFormCaption() const override { return "Fatura"; }
    std::string activeControlName() const override { return {}; }
    void writeControl(const ComponentId& control, const std::string& value) override {
        // The name "yok" fails before anything is recorded, giving a test a screen error to
        // provoke; a control given by index does not fail here.
        if (const auto* name = std::get_if<std::string>(&control); name != nullptr && *name == "yok")
            throw std::runtime_error{"no such control"};
        calls.push_back(fmt::format("control {} {}", describe(control), value));
    }
    void writeGridCell(const GridId& grid, std::optional<std::int32_t> column, std::optional<std::int32_t> row,
                       const std::string& value) override {
        // A column or row that was not given is recorded as "-", so it can be told from a number.
        calls.push_back(fmt::format("cell {} {} {} {}", describe(grid), column ? std::to_string(*column) : "-",
                                    row ? std::to_string(*row) : "-", value));
    }
    // A fixed count, so that a script which writes it into a cell leaves a 7 in the record.
    std::int32_t gridRowCount(const GridId&) const override { return 7; }
    void finishReading() override { calls.emplace_back("finish"); }
    void processMessages() override {}

    static std::string describe(const GridId& id) {
        if (std::holds_alternative<std::monostate>(id)) return "first";
        // The "#" keeps an index apart from a control or grid whose name is a number.
        if (const auto* index = std::get_if<std::int32_t>(&id)) return "#" + std::to_string(*index);
        return std::get<std::string>(id);
    }
    static std::string describe(const ComponentId& id) {
        if (const auto* index = std::get_if<std::int32_t>(&id)) return "#" + std::to_string(*index);
        return std::get<std::string>(id);
    }

    std::vector<std::string> calls;
};

class FormScriptsTest : public testing::Test {
protected:
    // Reads the table directly, not through FormScripts, so a test sees what was really stored. A
    // null control name becomes "null" and a null editor "-", while the brackets make an empty
    // event name visible.
    std::vector<std::string> storedRows() {
        std::vector<std::string> rows;
        TXQuery query;
        for (const auto& row : query.rows("SELECT * FROM KAVRIN..KAVRINSCRIPT ORDER BY RECID"))
            rows.push_back(fmt::format("{} {} {} [{}] {} {}", row["KAVRINURUNNO"].AsInteger(),
                                       row["FORMADI"].AsString(),
                                       row["NESNEADI"].IsNull() ? "null" : row["NESNEADI"].AsString(),
                                       row["EVENTADI"].AsString(), row["SCRIPTKOD"].AsString(),
                                       row["DUZELTMEYAPANKUL"].IsNull() ? "-" : row["DUZELTMEYAPANKUL"].AsString()));
        return rows;
    }

    // The company comes before the session built on it, and therefore outlives it.
    test::TestCompany demo;
    test::TestSession current{demo};
    FormScripts scripts;
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
    // The parts are written out beside the text instead of being taken from Coz, so the script
    // tests do not depend on the splitting.
    DataMatrixRead read{code("SER9", "LOT7"), {gtin, "SER9", "261231", "LOT7"}};
};

TEST_F(FormScriptsTest, KeepAScriptForAFormAndOneForEachOfItsControls) {
    const BarcodeScriptKey form{"TfrmFatura_DataMatrix", ""};
    const BarcodeScriptKey control{"TfrmFatura_DataMatrix", "edtStok"};
    // A recId of -1 means that no script is stored: loading returns it for an unknown key, and
    // saving with it adds a row.
    EXPECT_EQ(scripts.loadBarcodeScript(form).recId, -1);

    const auto formScript = scripts.saveBarcodeScript(form, {-1, "  DataMatrix.Tab \r\n"});
    const auto controlScript = scripts.saveBarcodeScript(control, {-1, "DataMatrix.Enter"});
    EXPECT_GE(formScript.recId, 0);
    EXPECT_EQ(formScript.code, "DataMatrix.Tab");
    EXPECT_NE(controlScript.recId, formScript.recId);
    EXPECT_THAT(storedRows(), ElementsAre("0 TfrmFatura_DataMatrix null [] DataMatrix.Tab -",
                                          "0 TfrmFatura_DataMatrix edtStok [] DataMatrix.Enter -"));

    // Saving with the stored id changes that row in place. Its editor, null after the first save,
    // is now ADMIN.
    const auto changed = scripts.saveBarcodeScript(form, {formScript.recId, "DataMatrix.Esc"});
    EXPECT_EQ(changed.recId, formScript.recId);
    EXPECT_EQ(scripts.loadBarcodeScript(form).code, "DataMatrix.Esc");
    EXPECT_THAT(storedRows().front(), HasSubstr("DataMatrix.Esc ADMIN"));

    // Deleting goes by id, so the script of the control on the same form must remain.
    scripts.deleteBarcodeScript(formScript.recId);
    EXPECT_EQ(scripts.loadBarcodeScript(form).recId, -1);
    EXPECT_EQ(scripts.loadBarcodeScript(control).code, "DataMatrix.Enter");
}

// A stored script runs in the session of whoever opens the reader, so nobody else may plant one.
TEST_F(FormScriptsTest, AreAnAdministratorsToChange) {
    const BarcodeScriptKey form{"TfrmFatura_DataMatrix", ""};
    const auto kept = scripts.saveBarcodeScript(form, {-1, "DataMatrix.Tab"});
    // The right is taken away only after one script has been stored, so that changing and deleting
    // have a real row to be refused on.
    current->AdminMi = false;
    for (const auto& change :
         std::vector<std::function<void()>>{[&] { scripts.saveBarcodeScript(form, {-1, "DataMatrix.Esc"}); },
                                            [&] { scripts.saveBarcodeScript(form, {kept.recId, "DataMatrix.Esc"}); },
                                            [&] { scripts.deleteBarcodeScript(kept.recId); }})
        EXPECT_THROW(change(), Exception);
    // The refused calls must leave the row as it was, and loading still works without the right.
    EXPECT_THAT(storedRows(), ElementsAre("0 TfrmFatura_DataMatrix null [] DataMatrix.Tab -"));
    EXPECT_EQ(scripts.loadBarcodeScript(form).code, "DataMatrix.Tab");
}

TEST_F(FormScriptsTest, GiveTheScriptTheReadValuesAndTheScreenToFill) {
    // An empty text for the grid, column or row counts as not given: the first GrideYaz arrives as
    // "cell first 3 - LOT7". A number picks a control by index, a text by name. The query at the
    // end finds no rows, so unless Eof is true, Err.Raise fails the run.
    scripts.runBarcodeScript(R"(
        DataMatrix.KontrolaYaz "edtStok", DataMatrix.GTIN
        DataMatrix.KontrolaYaz 2, DataMatrix.SeriNo & "/" & DataMatrix.SonKullanmaTarihi
        DataMatrix.GrideYaz "", 3, "", DataMatrix.LotNo
        DataMatrix.GrideYaz "GridA", "", 1, DataMatrix.GridSatirSayisi(1)
        DataMatrix.Tab
        DataMatrix.CtrlG
        DataMatrix.TusYolla Left(DataMatrix.Barkod, 2)
        DataMatrix.Bosluk
        DataMatrix.OkumayiBitir
        Set q = DataMatrix.YeniSorgu
        q.OpenSQL "SELECT CARI_KOD FROM TBLCASABIT WHERE 1=0"
        If Not q.Eof Then Err.Raise 1
    )",
                             read, screen);
    EXPECT_THAT(screen->calls,
                ElementsAre("control edtStok " + gtin, "control #2 SER9/261231", "cell first 3 - LOT7",
                            "cell GridA - 1 7", "keys {TAB}", "keys ^(g)", "keys 01", "keys  ", "finish"));
}

TEST_F(FormScriptsTest, FailThroughTheScriptWhenTheScreenFails) {
    // The screen throws a std::runtime_error inside the script's call; the caller must receive an
    // Exception that still carries its message.
    EXPECT_THAT([&] { scripts.runBarcodeScript(R"(DataMatrix.KontrolaYaz "yok", "1")", read, screen); },
                ThrowsMessage<Exception>(HasSubstr("no such control")));
}

} // namespace
} // namespace talvoren
