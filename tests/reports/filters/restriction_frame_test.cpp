/*
 * Checks the grid in which a user builds a condition and a sort order, from cell edits to the SQL,
 * readable and stored texts. A test binds a frame to fields, fills rows through the same calls and
 * keys as the window, and compares the text that comes out. Values are kept as typed and converted
 * when the condition is made, so a bad one raises an error there and not on entry. The stored text
 * carries the condition and an XML copy of both grids, from which SetMetadata rebuilds the rows.
 * Binding has to come before loading, since rows are matched against the bound fields.
 */
#include "core/data/query.hpp"
#include "core/session/installation.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/settings.hpp"
#include "reports/filters/restriction_frame.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using enum KisitOperatoru;
using enum TFieldType;
using testing::ElementsAre;

/// Where an operator stands in the list that column 4 offers.
int operatorIndex(KisitOperatoru op) {
    if (op == null) return 9;
    if (op == nullDegil) return 10;
    if (op == bos) return 11;
    return static_cast<int>(op) - 1;
}

struct RestrictionFrame : testing::Test {
    RestrictionFrame() { demo.addSample(); }

    // Frames made here share one settings file in the company's home, so a new frame picks up what
    // an earlier one saved.
    TViewKisit newFrame() { return TViewKisit{demo.home() / "settings.toml"}; }

    /// Names sort to CARI_KOD 1, KAYITTARIHI 2, ONAY 3, RISK_SINIRI 4, SIRA 5, TUTAR 6, VADE_GUNU 7, YAPKOD 8.
    void bindPlain(TViewKisit& on, std::string_view alias = "") {
        on.InitFields({{"VADE_GUNU", ftSmallint},
                       {"CARI_KOD", ftString},
                       {"RISK_SINIRI", ftFloat},
                       {"KAYITTARIHI", ftDateTime},
                       {"ONAY", ftBoolean},
                       {"TUTAR", ftBCD},
                       {"SIRA", ftInteger},
                       {"YAPKOD", ftUnknown}},
                      {}, alias);
    }

    /// Fills the last row, or a new one when the last is taken.
    int add(int field, KisitOperatoru op = none, std::string first = "", std::string second = "") {
        if (!frame.Cell(fieldColumn, frame.RowCount()).text.empty()) frame.Key(FrameKey::insert);
        const auto row = frame.RowCount();
        EXPECT_TRUE(frame.Choose(fieldColumn, row, field - 1));
        if (op != none) {
            EXPECT_TRUE(frame.Choose(operatorColumn, row, operatorIndex(op)));
        }
        if (!first.empty()) frame.SetValue(value1Column, row, first);
        if (!second.empty()) frame.SetValue(value2Column, row, second);
        return row;
    }
    // The brackets stand in the field list right behind the fields. With eight fields "(" is
    // number 9 and ")" number 10, that is index 8 and 9 for Choose. Opening also adds the closing
    // row, so a following add starts behind that bracket.
    int open() { return add(static_cast<int>(frame.Fields().size()) + 1); }
    int close() { return add(static_cast<int>(frame.Fields().size()) + 2); }

    std::string where() const { return frame.GetWhereSQL().str(); }

    test::TestCompany demo;
    test::TestSession session{demo};
    TViewKisit frame = newFrame();
};

TEST_F(RestrictionFrame, EachOperatorWritesItsConditionForEachKindOfField) {
    // An empty condition marks a case that has to raise EConvertError. The others show the literal
    // for each field type: text is quoted with its quotes doubled, floats and BCD get a decimal
    // point, booleans become 1 or 0, and days are written month first, with a time if one was
    // given.
    const struct {
        int field;
        KisitOperatoru op;
        const char* first;
        const char* second;
        const char* condition;
    } cases[] = {
        {1, esit, "O'Neill", "", "CARI_KOD = 'O''Neill'"},
        {1, benzer, "M%", "", "CARI_KOD like 'M%'"},
        {1, icinde, "M001, 'S0,01' ,S'X'", "", ""}, // a quote inside a plain item: refused
        {1, icinde, "M001, 'S0,01' ,'O''Neill'", "", "CARI_KOD in ('M001','S0,01','O''Neill')"},
        {1, null, "ignored", "", "CARI_KOD is null"},
        {1, nullDegil, "", "", "CARI_KOD is not null"},
        {7, kucuk, " 30 ", "", "VADE_GUNU < 30"},
        {7, kucukEsit, "-5", "", "VADE_GUNU <= -5"},
        {7, arasinda, "0", "45", "VADE_GUNU between 0 and 45"},
        {7, icinde, "1, 2,3", "", "VADE_GUNU in (1,2,3)"},
        {5, buyuk, "12", "", "SIRA > 12"},
        {4, buyukEsit, "100000", "", "RISK_SINIRI >= 100000.0"},
        {4, esitDegil, "2.5", "", "RISK_SINIRI <> 2.5"},
        {6, esit, "1500.75", "", "TUTAR = 1500.75"},
        {6, icinde, "'1.5', 2", "", "TUTAR in (1.5,2.0)"},
        {3, esit, "E", "", "ONAY = 1"},
        {3, esitDegil, "false", "", "ONAY <> 0"},
        {2, buyukEsit, "15.03.2026", "", "KAYITTARIHI >= '03/15/2026'"},
        {2, arasinda, "01.03.2026", "31.03.2026 18:30", "KAYITTARIHI between '03/01/2026' and '03/31/2026 18:30'"},
        {2, esit, "", "", "KAYITTARIHI = ''"},
        {8, esit, "a'b", "", "YAPKOD = 'a''b'"},
    };
    for (const auto& [field, op, first, second, condition] : cases) {
        // A new frame for each case, since add would otherwise append to the rows of the case
        // before.
        frame = newFrame();
        bindPlain(frame);
        add(field, op, first, second);
        if (*condition == '\0') {
            EXPECT_THROW(where(), EConvertError) << first;
        } else {
            EXPECT_EQ(where(), condition) << condition;
        }
    }
}

// The picker's day is written and read back as the home's locale writes it, and so is a typed one; a day stored in
// the session's own formats still reads.
TEST_F(RestrictionFrame, DaysAreShownAndReadAsTheHomesLocaleWritesThem) {
    for (const auto& [locale, day, moment] :
         {std::tuple{"tr-TR", "15.03.2026", "31.03.2026 18:30"}, std::tuple{"en-US", "3/15/2026", "3/31/2026 18:30"}}) {
        demo.setSetting(suiteKey, "BolgeselAyarlar", locale);
        // Opened after the setting is changed, so that this session works with the new locale; the
        // frame is then made within it.
        const test::TestSession shown{demo};
        frame = newFrame();
        bindPlain(frame);
        EXPECT_EQ(frame.DateText(2026, 3, 15), day) << locale;
        EXPECT_EQ(frame.DateOf(day), (std::array{2026, 3, 15})) << locale;
        // The dotted form also reads under en-US, where the locale itself writes 3/15/2026.
        EXPECT_EQ(frame.DateOf("15.03.2026"), (std::array{2026, 3, 15})) << locale;
        add(2, arasinda, day, moment);
        // Both locales give the same SQL text: the locale affects what is shown and read, not the
        // condition.
        EXPECT_EQ(where(), "KAYITTARIHI between '03/15/2026' and '03/31/2026 18:30'") << locale;
        frame = newFrame();
        bindPlain(frame);
        add(2, esit, "15.03.2026");
        EXPECT_EQ(where(), "KAYITTARIHI = '03/15/2026'") << locale;
    }
}

TEST_F(RestrictionFrame, ValuesThatAreNoNumberOrListNeverReachTheCondition) {
    const struct {
        int field;
        KisitOperatoru op;
        // Covers text behind a number, an empty list or list item, quotes that do not close or
        // that end before the item does, a float too large for a double (1e400), and words that
        // are no day.
        const char* value;
    } refused[] = {
        {7, esit, "1 or 1=1"},     {5, esit, "1;DROP TABLE TBLCASABIT"},
        {7, icinde, "1) or (1=1"}, {7, icinde, "1,,2"},
        {7, icinde, ""},           {1, icinde, "'A'B"},
        {1, icinde, "'A"},         {4, esit, "1e400"},
        {6, buyuk, "12 or 1=1"},   {3, esit, "1 or 1=1"},
        {2, esit, "yesterday"},    {2, esit, "1') or ('1'='1"},
    };
    for (const auto& [field, op, value] : refused) {
        frame = newFrame();
        bindPlain(frame);
        add(field, op, value);
        EXPECT_THROW(where(), Exception) << value;
        // The stored form contains the condition, so it fails in the same way. The wording shown
        // to the user must still give some text, since a half-typed value is normal while editing.
        EXPECT_THROW(frame.GetMetadata(), Exception) << value;
        EXPECT_NE(frame.Wording(), "") << value;
    }
}

TEST_F(RestrictionFrame, ConnectorsJoinOnlyRowsThatSaySomething) {
    bindPlain(frame, "C");
    add(1, esit, "S");
    frame.Key(FrameKey::insert); // a blank row in between still gets "ve" ...
    frame.Key(FrameKey::insert);
    EXPECT_EQ(frame.Cell(connectorColumn, 2), (FrameCell{"ve", 1}));
    // The last row is blank, so this fills row 3 and adds none.
    const auto third = add(7, buyuk, "0");
    EXPECT_TRUE(frame.Choose(connectorColumn, third, 2));
    frame.Key(FrameKey::insert);
    // ... but it and the blank row at the end are left out with their connectors.
    EXPECT_EQ(where(), "C.CARI_KOD = 'S' or C.VADE_GUNU > 0");
    EXPECT_EQ(frame.GetWhereText(TextMode::readable), "CARI_KOD Eşit 'S' veya VADE_GUNU Büyük 0");

    // A first row has no connector; "(" adds its ")" at the end once, and the row after it takes no connector.
    frame.ClearAll();
    EXPECT_FALSE(frame.IsCellActive(connectorColumn, 1));
    add(1, esit, "S");
    const auto opening = open();
    EXPECT_EQ(frame.RowCount(), 3);
    EXPECT_EQ(frame.Cell(fieldColumn, 3).text, ")");
    // Choosing "(" again on the same row must not add a second ")", so the count stays at 3.
    EXPECT_TRUE(frame.Choose(fieldColumn, opening, static_cast<int>(frame.Fields().size())));
    EXPECT_EQ(frame.RowCount(), 3);
    EXPECT_TRUE(frame.Choose(negationColumn, opening, 1));
    EXPECT_TRUE(frame.Choose(connectorColumn, opening, 2));
    // Index 6 is VADE_GUNU: the row that held the automatic ")" now becomes the first condition
    // inside the bracket, so a new ")" has to be added by hand further down.
    EXPECT_TRUE(frame.Choose(fieldColumn, 3, 6));
    EXPECT_TRUE(frame.Choose(operatorColumn, 3, operatorIndex(arasinda)));
    frame.SetValue(value1Column, 3, "1");
    frame.SetValue(value2Column, 3, "9");
    EXPECT_EQ(frame.Cell(connectorColumn, 3), FrameCell{});
    add(4, esit, "2");
    frame.Key(FrameKey::insert);
    // The row inserted just before is blank, so the ")" goes into row 5; like the row after "(",
    // it takes no connector.
    close();
    EXPECT_EQ(frame.Cell(connectorColumn, 5), FrameCell{});
    EXPECT_FALSE(frame.IsCellActive(negationColumn, 1));
    EXPECT_FALSE(frame.IsCellActive(value1Column, opening));
    // The negation stands before the bracket and so applies to the whole group. The two blanks
    // after "or" are part of the text, as connector and negation each bring their own.
    EXPECT_EQ(where(), "C.CARI_KOD = 'S' or  not (C.VADE_GUNU between 1 and 9 and C.RISK_SINIRI = 2.0)");
    EXPECT_EQ(frame.GetWhereText(TextMode::readable),
              "CARI_KOD Eşit 'S' veya  değil (VADE_GUNU Arasında 1 ve 9 ve RISK_SINIRI Eşit 2.0)");
}

TEST_F(RestrictionFrame, ItsConditionReadsTheRowsThatTheSameQueryByHandReads) {
    // There is a caption for each field, so the captions are used and set the order of the grid. A
    // caption may name its field, as in "CARI_KOD=Cari Kodu"; the others here go by position.
    frame.InitFields(
        {{"CARI_KOD", ftString}, {"CARI_TIP", ftString}, {"RISK_SINIRI", ftFloat}, {"VADE_GUNU", ftSmallint}},
        {"CARI_KOD=Cari Kodu", "Tipi", "Risk Sınırı", "Vade Günü"}, "");
    // By caption: Cari Kodu 1, Risk Sınırı 2, Tipi 3, Vade Günü 4.
    EXPECT_EQ(frame.FieldLabel(2), "Risk Sınırı");
    open();
    EXPECT_TRUE(frame.Choose(fieldColumn, 2, 2)); // the ")" that came with it becomes "Tipi"
    EXPECT_TRUE(frame.Choose(operatorColumn, 2, operatorIndex(esit)));
    frame.SetValue(value1Column, 2, "S");
    EXPECT_EQ(frame.Cell(connectorColumn, 2), FrameCell{});
    add(2, buyukEsit, "100000");
    EXPECT_TRUE(frame.Choose(connectorColumn, 3, 2));
    close();
    add(1, esitDegil, "S002");
    frame.Key(FrameKey::insert);
    EXPECT_EQ(frame.Cell(connectorColumn, 5), (FrameCell{"ve", 1}));
    // The brackets are what makes the last row apply to both alternatives: without them AND would
    // bind to the RISK_SINIRI test alone and every row of type S would pass, S002 included.
    EXPECT_EQ(where(), "(CARI_TIP = 'S' or RISK_SINIRI >= 100000.0) and CARI_KOD <> 'S002'");
    EXPECT_EQ(frame.GetWhereText(TextMode::readable),
              "(Tipi Eşit 'S' veya Risk Sınırı Büyük Eşit 100000.0) ve Cari Kodu Eşit Değil 'S002'");

    const auto byHand = demo.rows(
        "SELECT CARI_KOD FROM TBLCASABIT WHERE (CARI_TIP = 'S' OR RISK_SINIRI >= 100000) AND CARI_KOD <> 'S002' "
        "ORDER BY CARI_KOD");
    EXPECT_THAT(byHand, ElementsAre("M001", "S001"));
    // The stored form can stand in a query as it is. Its XML follows "--", which SQL reads as a
    // comment, and its closing line break ends that comment before ORDER BY.
    EXPECT_EQ(demo.rows("SELECT CARI_KOD FROM TBLCASABIT WHERE " + frame.GetMetadata() + " ORDER BY CARI_KOD"), byHand);
}

TEST_F(RestrictionFrame, BindsToTheFieldsOfAQuery) {
    TXQuery query;
    // The condition matches no row; the frame needs the query's fields, not its data.
    query.SetSQL("SELECT CARI_KOD, CARI_TIP, RISK_SINIRI FROM TBLCASABIT WHERE 1 = 2");
    frame.InitFields(query, {"Kod", "Tip"}, "TBLCASABIT");
    // Two captions for three fields: names, sorted.
    EXPECT_FALSE(frame.UsesCaptions());
    ASSERT_EQ(frame.Fields().size(), 3U);
    EXPECT_EQ(frame.Fields()[0].name, "CARI_KOD");
    EXPECT_EQ(frame.Fields()[2].name, "RISK_SINIRI");
    add(3, kucuk, "5");
    EXPECT_EQ(where(), "TBLCASABIT.RISK_SINIRI < 5.0");
    EXPECT_EQ(frame.DataTypeToKavEdtType(3), FrameEditKind::taDouble);
    EXPECT_EQ(frame.DataTypeToKavEdtType(1), FrameEditKind::taString);

    // Field names and the alias go into the condition without quotes, so InitFields takes plain
    // identifiers and refuses a semicolon or a blank.
    EXPECT_THROW(frame.InitFields({{"A;DROP", ftString}}, {}, ""), EConvertError);
    EXPECT_THROW(frame.InitFields({{"A", ftString}}, {}, "X Y"), EConvertError);
}

TEST_F(RestrictionFrame, SortsByTheCheckedRowsInGridOrder) {
    bindPlain(frame, "C");
    ASSERT_EQ(frame.SortRows().size(), 8U);
    EXPECT_EQ(frame.SortRows()[6], (SortRow{false, "VADE_GUNU", 1}));
    frame.ToggleSort(7);
    frame.SetDirection(7, 2);
    frame.ToggleSort(1);
    // The keys work on the page that is active, so without this ctrlUp would go to the condition
    // grid.
    frame.SetOrderPageActive(true);
    frame.SetCurrentSortRow(7);
    EXPECT_TRUE(frame.Key(FrameKey::ctrlUp));
    frame.SetCurrentSortRow(6);
    // The first ctrlUp took VADE_GUNU from row 7 to 6, and five more bring it to row 1, where the
    // next one has nothing left to do. CARI_KOD is pushed down to row 2.
    for (int up = 0; up < 5; ++up) frame.Key(FrameKey::ctrlUp);
    EXPECT_FALSE(frame.Key(FrameKey::ctrlUp));
    // The order of the grid sets the order of the sort, not the order in which the rows were
    // checked. Direction 2 is descending; ascending is written without a word.
    EXPECT_EQ(frame.GetOrderText(TextMode::sql), "C.VADE_GUNU DESC , C.CARI_KOD");
    EXPECT_EQ(frame.GetOrderText(TextMode::readable), "VADE_GUNU (Azalan) , CARI_KOD");
    EXPECT_EQ(frame.Wording(), "VADE_GUNU (Azalan) , CARI_KOD");
    frame.SetCurrentSortRow(2);
    // Space switches the check of the current row, here CARI_KOD in row 2.
    frame.Key(FrameKey::space);
    EXPECT_EQ(frame.GetOrderText(TextMode::sql), "C.VADE_GUNU DESC");
}

TEST_F(RestrictionFrame, TheStoredFormBringsBackEveryRow) {
    bindPlain(frame);
    // Even an empty frame stores its one blank row, without an operator, and nothing stands before
    // the "--".
    EXPECT_EQ(frame.GetMetadata(), "--<?xml version=\"1.0\"?><METADATA><WHERE><ROW FLD=\"\" SLFD=\"\" VAL1=\"\" "
                                   "VAL2=\"\"/></WHERE><ORDER/></METADATA>\r\n");
    // A line break in the value would end the line that holds the condition, so it is dropped from
    // the SQL part, while the XML keeps it as &#13;&#10; and the value comes back unchanged.
    add(1, esit, "S\r\n--");
    add(7, arasinda, "0", "45");
    frame.ToggleSort(7);
    frame.SetDirection(7, 2);
    frame.MoveSortRowTo(7, 2);
    const auto stored = frame.GetMetadata();
    // OP is one less than the number in the operator cell: "between" is 7 in the cell and 6 here.
    // AO is the connector and is missing on the first row. RID is the sort row's place in the
    // grid, 2 after the move.
    EXPECT_EQ(stored, "CARI_KOD = 'S--' and VADE_GUNU between 0 and 45--<?xml version=\"1.0\"?><METADATA><WHERE>"
                      "<ROW FLD=\"CARI_KOD\" SLFD=\"CARI_KOD\" OP=\"0\" VAL1=\"S&#13;&#10;--\" VAL2=\"\"/>"
                      "<ROW AO=\"1\" FLD=\"VADE_GUNU\" SLFD=\"VADE_GUNU\" OP=\"6\" VAL1=\"0\" VAL2=\"45\"/>"
                      "</WHERE><ORDER><ROW ALLOW=\"1\" FLD=\"VADE_GUNU\" ORD=\"2\" RID=\"2\"/></ORDER></METADATA>\r\n");

    auto restored = newFrame();
    restored.SetMetadata(stored); // before InitFields: nothing
    EXPECT_EQ(restored.Cell(fieldColumn, 1), FrameCell{});
    bindPlain(restored);
    restored.SetMetadata(stored);
    EXPECT_EQ(restored.RowCount(), 2);
    EXPECT_EQ(restored.Cell(operatorColumn, 2), (FrameCell{" Arasında ", 7}));
    EXPECT_EQ(restored.SortRows()[1], (SortRow{true, "VADE_GUNU", 2}));
    EXPECT_EQ(restored.GetMetadata(), stored);

    // A sort row stored where it stands stays checked.
    auto first = newFrame();
    bindPlain(first);
    first.ToggleSort(1);
    auto again = newFrame();
    bindPlain(again);
    again.SetMetadata(first.GetMetadata());
    EXPECT_TRUE(again.SortRows()[0].checked);
    EXPECT_EQ(again.GetMetadata(), first.GetMetadata());

    // Rows are read from the XML part alone. A bare condition therefore brings back nothing, and
    // it still clears what the frame held, the sort checks included.
    restored.SetMetadata("CARI_KOD = 'S'");
    EXPECT_EQ(restored.RowCount(), 1);
    EXPECT_EQ(restored.GetWhereSQL().str(), "");
    EXPECT_FALSE(restored.SortRows()[1].checked);
}

TEST_F(RestrictionFrame, CaptionsAreStoredWithTheNamesBehindThem) {
    const std::vector<FrameField> fields{{"CARI_KOD", ftString}, {"VADE_GUNU", ftSmallint}};
    frame.InitFields(fields, {"Kod", "Gün"}, "");
    // Sorted by caption, "Gün" is 1 and "Kod" is 2, although the fields were given the other way
    // round.
    add(2, esit, "K1"); // "Kod"
    frame.ToggleSort(1);
    const auto xml = frame.GetMetadataXML();
    // FLD holds the caption and SLFD the field's name, so a condition row can be found by either.
    // The sort row below has the caption only.
    EXPECT_THAT(xml, testing::HasSubstr("<ROW FLD=\"Kod\" SLFD=\"CARI_KOD\" OP=\"0\""));
    EXPECT_THAT(xml, testing::HasSubstr("<ROW ALLOW=\"1\" FLD=\"Gün\" ORD=\"1\" RID=\"1\"/>"));

    // Read by its name where the caption changed, and by its caption where the name did.
    auto renamed = newFrame();
    renamed.InitFields(fields, {"Cari Kodu", "Gün"}, "");
    renamed.LoadMetadataXML(xml);
    EXPECT_EQ(renamed.Cell(fieldColumn, 1), (FrameCell{"Cari Kodu", 1}));
    EXPECT_EQ(renamed.GetWhereSQL().str(), "CARI_KOD = 'K1'");
}

TEST_F(RestrictionFrame, AHostileDocumentIsRefusedAndNothingOfItBecomesSql) {
    bindPlain(frame);
    const auto document = [](std::string rows) {
        return "--<?xml version=\"1.0\"?><METADATA><WHERE>" + rows + "</WHERE><ORDER/></METADATA>";
    };
    const std::string good = R"(<ROW FLD="CARI_KOD" SLFD="CARI_KOD" OP="0" VAL1="S" VAL2=""/>)";
    // Each case is appended to one good row. EListError is for an entry that can be read but is
    // not allowed at its place, such as connector 7 or an operator on a bracket; EConvertError is
    // for text that is no usable integer, like "x" or 99999999999, which is above 2147483647.
    const struct {
        std::string rows;
        bool listError;
    } hostile[] = {
        {R"(<ROW AO="1" FLD="1=1 or CARI_KOD" SLFD="1=1 or CARI_KOD" OP="0" VAL1="S"/>)", true},
        {R"(<ROW AO="7" FLD="SIRA" SLFD="SIRA" OP="0" VAL1="1"/>)", true},
        {R"(<ROW AO="1" INV="1" FLD="(" SLFD="("/>)", true},
        {R"(<ROW AO="1" FLD="SIRA" SLFD="SIRA" OP="12"/>)", true},
        {R"(<ROW AO="1" FLD="(" SLFD="(" OP="0"/>)", true},
        {R"(<ROW AO="x" FLD="SIRA" SLFD="SIRA" OP="0"/>)", false},
        {R"(<ROW AO="1" FLD="SIRA" SLFD="SIRA" OP="99999999999"/>)", false},
    };
    for (const auto& [rows, listError] : hostile) {
        if (listError) {
            EXPECT_THROW(frame.SetMetadata(document(good + rows)), EListError) << rows;
        } else {
            EXPECT_THROW(frame.SetMetadata(document(good + rows)), EConvertError) << rows;
        }
        // The rows read before it stay.
        EXPECT_EQ(where(), "CARI_KOD = 'S'") << rows;
    }
    // A document that is cut off and one with another root element are both refused as a whole.
    EXPECT_THROW(frame.SetMetadata("--<?xml version=\"1.0\"?><METADATA><WHERE>"), EConvertError);
    EXPECT_THROW(frame.SetMetadata("--<?xml version=\"1.0\"?><OTHER/>"), EConvertError);

    // Values come back as they were stored, and are refused where the condition is made.
    frame.SetMetadata(document(R"(<ROW FLD="SIRA" SLFD="SIRA" OP="0" VAL1="1 or 1=1"/>)"
                               R"(<ROW AO="1" FLD="VADE_GUNU" SLFD="VADE_GUNU" OP="7" VAL1="1) or (1=1"/>)"));
    EXPECT_EQ(frame.Cell(value1Column, 1).text, "1 or 1=1");
    // Each bad value is enough to stop the condition, so correcting row 1 does not help until row
    // 2 is a proper list too. OP 7 is the "in" operator, number 8 in the cell.
    EXPECT_THROW(where(), EConvertError);
    frame.SetValue(value1Column, 1, "1");
    EXPECT_THROW(where(), EConvertError);
    frame.SetValue(value1Column, 2, "4,5");
    EXPECT_EQ(where(), "SIRA = 1 and VADE_GUNU in (4,5)");

    // A sort row out of the grid, or a check or direction that is none.
    const auto sorted = [](std::string row) {
        return "--<?xml version=\"1.0\"?><METADATA><WHERE/><ORDER>" + row + "</ORDER></METADATA>";
    };
    // The grid has eight sort rows, so 9 is out of range, and directions are 1 or 2. An unknown
    // field name in a sort row is not an error: the row is skipped and adds nothing to the order.
    EXPECT_THROW(frame.SetMetadata(sorted(R"(<ROW ALLOW="1" FLD="SIRA" ORD="1" RID="9"/>)")), EListError);
    EXPECT_THROW(frame.SetMetadata(sorted(R"(<ROW ALLOW="1" FLD="SIRA" ORD="3" RID="1"/>)")), EListError);
    frame.SetMetadata(sorted(R"(<ROW ALLOW="1" FLD="DROP TABLE X" ORD="1" RID="1"/>)"));
    EXPECT_EQ(frame.GetOrderText(TextMode::sql), "");
}

TEST_F(RestrictionFrame, AFixedFieldKeepsItsFirstRowAndWaitsForAnOperator) {
    bindPlain(frame);
    EXPECT_FALSE(frame.DragAllowed());
    // The first row that takes a listed field becomes its fixed row: its field cannot be changed
    // and the row cannot be moved or deleted.
    frame.SetFixFldList({"VADE_GUNU"});
    add(7);
    add(1, esit, "S");
    EXPECT_FALSE(frame.IsFreeRow(1));
    EXPECT_FALSE(frame.Choose(fieldColumn, 1, 0));
    // A fixed row without an operator adds nothing to the condition. The row after it then counts
    // as the first one and has no active connector cell.
    EXPECT_EQ(where(), "CARI_KOD = 'S'");
    EXPECT_FALSE(frame.IsCellActive(connectorColumn, 2));

    frame.SetCurrent(fieldColumn, 1);
    EXPECT_FALSE(frame.Key(FrameKey::del));
    EXPECT_FALSE(frame.MoveDownEnabled());
    frame.SetCurrent(fieldColumn, 2);
    EXPECT_FALSE(frame.MoveUpEnabled());
    // The key is accepted, yet row 2 does not pass the fixed row: row 1 still holds VADE_GUNU.
    EXPECT_TRUE(frame.Key(FrameKey::ctrlUp));
    EXPECT_EQ(frame.Cell(fieldColumn, 1).text, "VADE_GUNU");

    EXPECT_TRUE(frame.Choose(operatorColumn, 1, operatorIndex(esit)));
    frame.SetValue(value1Column, 1, "30");
    // Once the fixed row has an operator it counts, and "and" appears before the second row.
    EXPECT_EQ(where(), "VADE_GUNU = 30 and CARI_KOD = 'S'");
    // Backspace on the fixed row takes its operator and values only.
    frame.SetCurrent(fieldColumn, 1);
    frame.Key(FrameKey::backspace);
    EXPECT_EQ(frame.Cell(fieldColumn, 1).text, "VADE_GUNU");
    EXPECT_EQ(frame.Cell(operatorColumn, 1), FrameCell{});
    // A second row of the same field is free.
    add(7, esit, "1");
    EXPECT_TRUE(frame.IsFreeRow(3));
}

TEST_F(RestrictionFrame, KeysEditMoveAndDeleteRows) {
    bindPlain(frame);
    // Even an empty list of fixed fields switches dragging on; binding alone leaves it off.
    frame.SetFixFldList({});
    EXPECT_TRUE(frame.DragAllowed());
    add(1, esit, "A");
    add(5, esit, "2");
    add(7, esit, "3");
    frame.SetCurrent(fieldColumn, 2);
    // Puts a blank row at the current place and moves the rest down. The cursor stays on the blank
    // row, so the del below removes exactly that one.
    frame.Key(FrameKey::insertBetween);
    EXPECT_EQ(frame.CurrentRow(), 2);
    EXPECT_EQ(frame.Cell(fieldColumn, 2).text, "");
    EXPECT_EQ(frame.Cell(fieldColumn, 3).text, "SIRA");
    EXPECT_EQ(where(), "CARI_KOD = 'A' and SIRA = 2 and VADE_GUNU = 3");
    frame.Key(FrameKey::del);
    frame.MoveRowTo(3, 1);
    // The connectors are put right after the move: the row that is now first loses its own, and
    // CARI_KOD, first until then, gets "and".
    EXPECT_EQ(where(), "VADE_GUNU = 3 and CARI_KOD = 'A' and SIRA = 2");
    EXPECT_EQ(frame.Cell(connectorColumn, 1), FrameCell{});
    frame.SetCurrent(operatorColumn, 3);
    frame.Key(FrameKey::backspace);
    EXPECT_EQ(frame.Cell(fieldColumn, 3).text, "SIRA");
    // Backspace in the operator column leaves the field. A free row without an operator is still
    // written, as its bare field name, unlike a fixed row.
    EXPECT_EQ(where(), "VADE_GUNU = 3 and CARI_KOD = 'A' and SIRA");
    frame.SetCurrent(fieldColumn, 1);
    EXPECT_FALSE(frame.Key(FrameKey::ctrlUp));
    // The cursor goes along with the moved row, so the key can be pressed again to move it
    // further.
    EXPECT_TRUE(frame.Key(FrameKey::ctrlDown));
    EXPECT_EQ(frame.CurrentRow(), 2);
    EXPECT_EQ(frame.Cell(fieldColumn, 1).text, "CARI_KOD");
    // Deleting the last row only clears it.
    for (int row = 0; row < 3; ++row) frame.Key(FrameKey::del);
    EXPECT_EQ(frame.RowCount(), 1);
    EXPECT_EQ(frame.Cell(fieldColumn, 1), FrameCell{});
}

TEST_F(RestrictionFrame, OffersTheOperatorsAndEditorsOfTheRowsField) {
    bindPlain(frame);
    // Without a field there is no type to choose operators for.
    EXPECT_TRUE(frame.Choices(operatorColumn, 1).empty());
    add(2, esit);
    EXPECT_TRUE(frame.EditsDate(1));
    const auto offered = frame.Choices(operatorColumn, 1);
    ASSERT_EQ(offered.size(), 11U);
    EXPECT_EQ(offered[7], (FrameCell{" İçinde ", 8}));
    // The numbers jump: index 10 carries 12, as 10 belongs to the empty operator, which is added
    // at the end when it is switched on.
    EXPECT_EQ(offered[10], (FrameCell{" Boş Değil ", 12}));
    frame.SetUseEmptyOpr(true);
    EXPECT_EQ(frame.Choices(operatorColumn, 1).back(), (FrameCell{"", 10}));
    add(7, icinde);
    EXPECT_FALSE(frame.LookupShown(2));
    // A list such as "1,2,3" is text even for an integer field, so "in" needs the string editor;
    // with "equal" the row goes back to the integer one.
    EXPECT_EQ(frame.EditKind(2), FrameEditKind::taString);
    EXPECT_TRUE(frame.Choose(operatorColumn, 2, operatorIndex(esit)));
    EXPECT_EQ(frame.EditKind(2), FrameEditKind::taInteger);
    EXPECT_EQ(frame.DataTypeToKavEdtType(6), FrameEditKind::taDouble); // BCD takes decimals

    std::string asked;
    // The handler gets the value by reference: it sees what was typed, "7", and what it leaves
    // there, "42", is the result of LookUpValue.
    frame.OnNeedGuide = [&](const std::string& name, const std::string& caption, TFieldType type, std::string& value) {
        asked = name + "|" + caption + "|" + std::to_string(static_cast<int>(type)) + "|" + value;
        value = "42";
    };
    EXPECT_EQ(frame.LookUpValue(2, "7"), "42");
    EXPECT_EQ(asked, "VADE_GUNU|VADE_GUNU|2|7");
    EXPECT_EQ(frame.ColumnTitle(2), "   / Değil");
    EXPECT_EQ(frame.SortColumnTitle(3), "Sıralama");
}

TEST_F(RestrictionFrame, RemembersWhetherItShowsItsWording) {
    EXPECT_TRUE(frame.ShowSql());
    frame.SetShowSql(false);
    // Read back from the file itself, which shows that the setting is saved at once and not when
    // the frame is destroyed.
    EXPECT_EQ(Settings::load(demo.home() / "settings.toml").find(TViewKisit::settingsKey, "showsql"),
              Settings::Value{false});
    EXPECT_FALSE(newFrame().ShowSql());

    frame.SetShowOrderTab(false);
    EXPECT_TRUE(frame.ShowWhereTab());
    // One of the two tabs has to stay visible, so hiding the condition tab while the sort tab is
    // hidden brings the sort tab back and makes it the active page.
    frame.SetShowWhereTab(false);
    EXPECT_TRUE(frame.ShowOrderTab());
    EXPECT_TRUE(frame.OrderPageActive());
    EXPECT_THROW(frame.SetValueColWidth(70000), ERangeError);
}

} // namespace
} // namespace talvoren
