/*
 * Drives the rules behind the page setup dialog without a window: a test edits the state as a user
 * would, calls the click handlers and checks the codes and values that reach the sheet. Header and
 * footer texts are grids of lines by left, centre and right cells, holding readable tags that are
 * turned into the sheet's & codes on the way out. Questions go to Answers, which the session uses
 * as its prompt port. FormShow loads the state from the sheet and from the texts kept for the
 * report; OKBtnClick writes both back.
 */
#include "core/ports.hpp"
#include "platform/base/errors.hpp"
#include "reports/viewer/sheet_page_setup.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

#include <deque>

namespace talvoren {
namespace {

using testing::ElementsAre;

/// Answers the questions in turn and remembers them.
struct Answers : PromptPort {
    // With no answer queued it replies yes, which for an unknown tag means keeping the text
    // between its braces.
    MessageAnswer ShowKavMesaj(const std::string& text, MessageKind) override {
        asked.push_back(text);
        if (answers.empty()) return MessageAnswer::yes;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<MessageAnswer> answers;
    std::vector<std::string> asked;
};

struct PageSetup : testing::Test {
    // Shares the object with the test, so the test can queue answers and read the questions after
    // the session has been opened. It is static because it runs while the fixture's members are
    // still being initialized.
    static Ports withAnswers(const std::shared_ptr<Answers>& answers) {
        auto ports = builtInLibraries();
        ports.plug<PromptPort>(answers);
        return ports;
    }

    test::TestCompany demo;
    // Has to stand before user, whose initializer passes it on.
    std::shared_ptr<Answers> answers = std::make_shared<Answers>();
    test::TestSession user{demo, withAnswers(answers)};
    sheets::Workbook sheet;
};

TEST_F(PageSetup, AGridBecomesTheSheetsCodesWithItsColumnsFonts) {
    // The empty second argument is the report's id; without one, no texts are found for the
    // report.
    PageSetupRules rules{sheet, {}};
    EXPECT_THAT(rules.state().Options,
                ElementsAre("(Yok)", "{SayfaNo}", "{ToplamSayfa}", "{Tarih}", "{Saat}", "{WorkBookAdı}", "{SayfaAdı}"));
    // The first index is the line, the second the column: 0 gives &L, 1 gives &C and 2 gives &R.
    // Empty cells write nothing, not even a line break.
    PageTextGrid grid{};
    grid[0][1] = "Stok Listesi";
    grid[0][2] = "{SayfaNo}";
    grid[1][0] = "Sayfa {SayfaNo}";
    grid[3][2] = "{SayfaAdı}";
    std::array<PageFont, 3> fonts{};
    fonts[1] = {.name = "Times New Roman", .size = 12, .italic = true};
    fonts[2] = {.name = "Arial", .size = 8, .bold = true, .underline = true, .strikeOut = true};
    // An option's name gives its code, any other text stands as it is; the last line break is dropped.
    EXPECT_EQ(rules.HeaderFooterText(grid, fonts), " &C Stok Listesi&\"Times New Roman\"&12&I\r\n"
                                                   " &R &P&\"Arial\"&8&B&U&S\r\n"
                                                   " &L Sayfa {SayfaNo}&\"Arial\"&10\r\n"
                                                   " &R &A&\"Arial\"&8&B&U&S");
    EXPECT_EQ(rules.HeaderFooterText(PageTextGrid{}, fonts), "");
    // At most 255 characters reach the sheet.
    grid[2][0] = std::string(300, 'x');
    EXPECT_EQ(textLength(rules.HeaderFooterText(grid, fonts)), 255);
}

TEST_F(PageSetup, TagsAreExpandedInOnePassAndABraceWithoutItsPartnerStays) {
    PageSetupRules rules{sheet, {}};
    const struct {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"{SayfaNo} / {ToplamSayfa}", "&P / &N"},
        {"{Kalın}Toplam{İtalik}", "&BToplam&I"},
        {"{AltıÇizili}{ÜstüÇizili}", "&U&S"},
        {"{Boyut:14}Başlık", "&14Başlık"},
        {"{Yazı:\"Courier New\"}Not", "&\"Courier New\"Not"},
        {"Açık { parantez", "Açık { parantez"},
        {"}{Tarih}{", "}&D{"},
        {"{Saat", "{Saat"},
        {"", ""},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(rules.ExpandTags(text), expanded) << text;
    // Known tags and lone braces raise no question.
    EXPECT_THAT(answers->asked, testing::IsEmpty());
    EXPECT_EQ(rules.WorkingText(), "");

    // A tag that means nothing is asked about: No drops it, Yes keeps what lay between its braces.
    answers->answers = {MessageAnswer::no, MessageAnswer::yes};
    // The first answer removes {bilinmez}, joining a and b; {Tarih} is known and asks nothing; the
    // second answer leaves şube without its braces.
    EXPECT_EQ(rules.ExpandTags("a{bilinmez}b {Tarih} {şube}"), "ab &D şube");
    EXPECT_THAT(answers->asked, ElementsAre("Tanınmayan etiket {bilinmez}. Hayır: {bilinmez} metinden silinir; Evet: "
                                            "yalnız parantezleri kalkar.",
                                            "Tanınmayan etiket {şube}. Hayır: {şube} metinden silinir; Evet: yalnız "
                                            "parantezleri kalkar."));
    // A brace kept from between the braces has no partner left, and stays.
    answers->answers = {MessageAnswer::yes};
    EXPECT_EQ(rules.ExpandTags("{{Tarih}"), "{Tarih");
}

TEST_F(PageSetup, AComposedTextBecomesAnOptionOfItsCodesAndTheListGrows) {
    PageSetupRules rules{sheet, {}};
    auto& state = rules.state();
    state.Row = 1;
    state.Col = 2;
    rules.ButtonYeniClick();
    EXPECT_TRUE(state.Composing);
    EXPECT_EQ(state.ComposeCaption, "Yeni Üst Bilgi");
    // AddTag puts a space before its tag, so the three steps build " {SayfaNo}", then " {SayfaNo}
    // /", then " {SayfaNo} / {ToplamSayfa}".
    rules.AddTag(PageTag::pageNumber);
    state.NewHeaderFooter += " /";
    rules.AddTag(PageTag::pageCount);
    rules.ButtonTamamClick();
    EXPECT_FALSE(state.Composing);
    EXPECT_EQ(state.NewHeaderFooter, "");
    EXPECT_EQ(state.Header_List[1][2], " {SayfaNo} / {ToplamSayfa}");
    // Six options to begin with and the new one. state.Options has one more, because it starts
    // with "(Yok)".
    ASSERT_EQ(rules.Options().size(), 7U);
    EXPECT_EQ(rules.Options().back().code, " &P / &N");
    EXPECT_EQ(state.Options.back(), " {SayfaNo} / {ToplamSayfa}");
    // Two spaces follow &R, one from the cell's layout and one from the start of the composed
    // text.
    EXPECT_EQ(rules.HeaderFooterText(state.Header_List, state.HeaderFonts), " &R  &P / &N&\"Arial\"&10");

    // The same text again adds nothing; a cancelled composition leaves the cell as it was.
    rules.ButtonYeniClick();
    rules.ButtonTamamClick();
    EXPECT_EQ(rules.Options().size(), 7U);
    rules.ButtonYeniClick();
    rules.AddTag(PageTag::date);
    rules.ButtonIptClick();
    EXPECT_EQ(state.Header_List[1][2], " {SayfaNo} / {ToplamSayfa}");
    EXPECT_FALSE(state.Composing);

    // A full list still takes every new option, each at its end.
    for (int option = 0; option < 30; ++option) {
        // Each round composes in the same cell, so its text is replaced while the options pile up.
        rules.ButtonYeniClick();
        state.NewHeaderFooter = "Şube " + std::to_string(option);
        rules.ButtonTamamClick();
    }
    // "(Yok)", the seven options so far and thirty new ones make 38; the old ones fill 0 to 7, so
    // "Şube 0" is at 8.
    ASSERT_EQ(state.Options.size(), 1U + 7U + 30U);
    EXPECT_EQ(state.Options.back(), "Şube 29");
    EXPECT_EQ(state.Options[8], "Şube 0");

    // The footer: its own grid, caption and fonts; choosing an option fills the cell, item 0 empties it.
    state.HeaderFooter = 1;
    rules.HeaderFooterClick();
    EXPECT_EQ(state.NewButtonCaption, "Yeni Alt Bilgi");
    state.Row = 0;
    state.Col = 0;
    // Items count from "(Yok)" at 0, which makes item 2 {ToplamSayfa}.
    rules.OptionsChange(2);
    EXPECT_EQ(state.Footer_List[0][0], "{ToplamSayfa}");
    rules.SetFont({.name = "Courier New", .size = 9});
    EXPECT_EQ(rules.HeaderFooterText(state.Footer_List, state.FooterFonts), " &L &N&\"Courier New\"&9");
    rules.OptionsChange(0);
    EXPECT_EQ(state.Footer_List[0][0], "");
    // SetFont changed the footer's first column and left the header's font alone.
    EXPECT_EQ(state.HeaderFonts[0].name, "Arial");
}

TEST_F(PageSetup, OkAppliesTheValuesToTheSheetInTheirOrder) {
    sheet.print().topMargin = 0.5;
    sheet.print().leftToRight = true;
    sheet.print().scale = 80;
    PageSetupRules rules{sheet, {}};
    rules.FormShow();
    auto& state = rules.state();
    EXPECT_EQ(state.TopM, "0.5");
    // Not set above, so this is the sheet's own default margin.
    EXPECT_EQ(state.LeftM, "0.75");
    EXPECT_EQ(state.PrintScale, "80");
    EXPECT_EQ(state.SayfaSiraGB, 1);

    state.GridLines = state.BlackWhite = state.SatNo = state.SutNo = true;
    state.SayfaSiraGB = 0;
    state.LeftM = "0.4";
    // Spaces around a number are accepted, as is the trailing underscore of "75_" below.
    state.RightM = " 0.6 ";
    state.TopM = "1.25";
    state.BottomM = "2";
    state.YatayOrt = state.DuseyOrt = true;
    state.Header_List[0][1] = "Stok Listesi";
    state.Footer_List[0][2] = "{SayfaNo}";
    state.Sat1Bas = true;
    state.PrintScale = "75_";
    // Set after FormShow to show that OK turns it off when it applies a scale.
    sheet.print().fitToPage = true;
    rules.OKBtnClick();
    // Held by reference, so the checks further down see what each later OK has changed.
    const auto& print = sheet.print();
    EXPECT_TRUE(print.gridLines && print.noColor && print.rowHeadings && print.colHeadings);
    EXPECT_FALSE(print.leftToRight);
    EXPECT_EQ(print.leftMargin, 0.4);
    EXPECT_EQ(print.rightMargin, 0.6);
    EXPECT_EQ(print.topMargin, 1.25);
    EXPECT_EQ(print.bottomMargin, 2);
    EXPECT_TRUE(print.hCenter && print.vCenter);
    EXPECT_EQ(print.header, " &C Stok Listesi&\"Arial\"&10");
    EXPECT_EQ(print.footer, " &R &P&\"Arial\"&10");
    // Row 1 from column A to IV, which is 256 columns.
    EXPECT_EQ(print.titles, "$A$1:$IV$1");
    EXPECT_EQ(print.scale, 75);
    EXPECT_FALSE(print.fitToPage);

    // The first column cannot be a title of the sheet: only the first row's box sets titles.
    const struct {
        bool row, column;
        const char* titles;
    } titles[] = {{false, false, ""}, {false, true, ""}, {true, true, "$A$1:$IV$1"}};
    for (const auto& [row, column, expected] : titles) {
        state.Sat1Bas = row;
        state.Sut1Bas = column;
        rules.OKBtnClick();
        // The first case also shows that OK clears the titles set by the OK before it.
        EXPECT_EQ(sheet.PrintTitles(), expected) << row << column;
    }

    // A margin that is no number stops after the steps before it; a scale the sheet cannot print is refused.
    state.GridLines = false;
    state.RightM = "bir";
    state.Header_List[0][1] = "Yeni";
    EXPECT_THROW(rules.OKBtnClick(), EConvertError);
    // The grid lines had already been switched off when the margin failed, while the header, which
    // comes later, kept its old text. A failed OK can thus leave the sheet partly changed.
    EXPECT_FALSE(print.gridLines);
    EXPECT_EQ(print.header, " &C Stok Listesi&\"Arial\"&10");
    state.RightM = "0.6";
    for (const char* scale : {"5", "401", "", "abc"}) {
        state.PrintScale = scale;
        EXPECT_THROW(rules.OKBtnClick(), EConvertError) << scale;
        EXPECT_EQ(print.scale, 75) << scale;
    }
}

TEST_F(PageSetup, TheHeaderAndFooterAreKeptForEachReport) {
    {
        // The block ends this object's life, so the next one can get the texts only from what OK
        // stored.
        PageSetupRules rules{sheet, "STOK-01"};
        rules.FormShow();
        auto& state = rules.state();
        EXPECT_EQ(state.Header_List, PageTextGrid{});
        state.Header_List[0][1] = "Stok Listesi";
        state.Footer_List[3][2] = std::string(50, 'y');
        rules.OKBtnClick();
    }
    PageSetupRules again{sheet, "STOK-01"};
    again.state().Header_List[0][1] = "Rapor başlığı";
    // Replaces the text set just before it, because a stored layout exists for this id.
    again.FormShow();
    EXPECT_EQ(again.state().Header_List[0][1], "Stok Listesi");
    // A stored cell is cut to 40 characters.
    EXPECT_EQ(again.state().Footer_List[3][2], std::string(40, 'y'));

    // Another report, and a report without an id, keep what they show.
    for (const char* id : {"STOK-02", ""}) {
        PageSetupRules other{sheet, id};
        other.state().Header_List[0][1] = "Rapor başlığı";
        other.FormShow();
        EXPECT_EQ(other.state().Header_List[0][1], "Rapor başlığı") << id;
        // False means that nothing is stored for the id, so this has to come before the OK below.
        EXPECT_FALSE(SayfaDuzeniOku(other)) << id;
        other.OKBtnClick();
    }

    // Printing keeps them too, unless the print fails; a cancelled print dialog is no failure.
    PageSetupRules printing{sheet, "STOK-03"};
    printing.state().Header_List[0][0] = "Baskı";
    // Both failures here are plain Exceptions, so the message is what tells a cancelled dialog
    // from a real error.
    printing.Print = [] { throw Exception{"Operation canceled"}; };
    printing.YazBtnClick();
    EXPECT_TRUE(SayfaDuzeniOku(printing));
    PageSetupRules failing{sheet, "STOK-04"};
    failing.Print = [] { throw Exception{"Yazıcı yok"}; };
    EXPECT_THROW(failing.YazBtnClick(), Exception);
    // The layout is kept after printing has succeeded or been cancelled, so an error that leaves
    // YazBtnClick stores nothing.
    EXPECT_FALSE(SayfaDuzeniOku(failing));
}

} // namespace
} // namespace talvoren
