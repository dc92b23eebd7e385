/*
 * Drives the stock pre-query form through its widgets and checks that what is typed, looked up or
 * ticked becomes condition rows that select the right items. The fixture prepares the item data
 * and a created form; a test opens it, presses RaporBtn1 and reads the outcome from the form
 * object: general and kinds() for the rows built, report for the items found. Some tests run the
 * same condition as plain SQL too, so that the expected list is checked against the data itself.
 */
#include "pre_query_window.hpp"

namespace talvoren {
namespace {

class StockPreQueryWindow : public PreQueryWindow {
protected:
    StockPreQueryWindow() {
        // The second update overwrites the first for K002: K001 is left in MUT, while K002 and
        // K003 are in TEKS with the code O'K.
        demo.execute("UPDATE TBLSTSABIT SET GRUP_KODU = 'MUT' WHERE STOK_KODU IN ('K001', 'K002')\n"
                     "UPDATE TBLSTSABIT SET GRUP_KODU = 'TEKS', KOD_1 = 'O''K' WHERE STOK_KODU IN ('K002', 'K003')");
        form->FormCreate();
    }

    std::shared_ptr<StockPreQuery> form = std::make_shared<StockPreQuery>();
};

TEST_F(StockPreQueryWindow, TheGeneralFieldsTypedBecomeRowsAfterThePersonsOwn) {
    open(form);
    EXPECT_EQ(control<QTabWidget>("PageControl").currentWidget()->objectName(), "GenelKisit_TSheet");
    test::type(*window_, "Grup_Kodu", "TEKS");
    test::type(*window_, "Kod1", "O'K");
    control<QTabWidget>("PageControl").setCurrentWidget(&control<QWidget>("KisitTabSheet"));
    addField("SahaLB", form->SahaNoBul("STOK_ADI"));
    condition(6, "Su%", false, true); // not like
    click("RaporBtn1");
    ASSERT_NE(form->report, nullptr);
    EXPECT_EQ(form->general, 5) << "the person's row in brackets, then the group code and code 1";
    // Index 4 is the last of the five rows, code 1. Its quote was typed once and must be doubled
    // here, or the SQL string would end after the O.
    EXPECT_EQ(form->report->ReportData_.read<conditionValue>(4), "'O''K'");
    EXPECT_THAT(listed(*form->report), ElementsAre("K003"));
    EXPECT_THAT(demo.rows("SELECT STOK_KODU FROM STOKANA WHERE NOT STOK_ADI LIKE 'Su%' AND GRUP_KODU = 'TEKS' AND "
                          "KOD_1 = 'O''K'"),
                ElementsAre("K003"));
}

TEST_F(StockPreQueryWindow, TheStockCodeLookupFillsItsFieldAndAnEmptyPageAddsNoRow) {
    open(form);
    // Set up before the click, because the lookup is modal and would otherwise wait with nobody to
    // answer it.
    const test::Person person{{[](QWidget& lookup) {
        settle();
        test::type(lookup, "edAra", "K003");
        press(QApplication::focusWidget(), Qt::Key_Return);
    }}};
    click("srok_kodu_reh");
    settle();
    EXPECT_EQ(test::field(*window_, "Stok_kodu_edit").text(), "K003");
    click("RaporBtn1");
    EXPECT_THAT(listed(*form->report), ElementsAre("K003"));

    // The same form runs again, so the row of the first run must not linger.
    test::field(*window_, "Stok_kodu_edit").clear();
    click("RaporBtn1");
    EXPECT_EQ(form->general, 0);
    EXPECT_EQ(listed(*form->report).size(), 5U);
}

TEST_F(StockPreQueryWindow, GroupCodesChosenTogetherInTheLookupSelectTheirItems) {
    demo.execute(
        "INSERT INTO STGRUP (GRUP_KOD, GRUP_ISIM) VALUES ('MUT', 'Mutfak'), ('TEKS', 'Tekstil'), ('YAP', 'Yapı')");
    open(form);
    const test::Person person{{[](QWidget& lookup) {
        settle();
        // Marks stay through a search; the second Insert on a row clears its mark.
        press(QApplication::focusWidget(), Qt::Key_Insert);
        // MUT is marked by now; T moves to TEKS and Y to YAP, whose mark is set and cleared, so
        // Return hands back two codes.
        test::type(lookup, "edAra", "T");
        press(QApplication::focusWidget(), Qt::Key_Insert);
        test::type(lookup, "edAra", "Y");
        press(QApplication::focusWidget(), Qt::Key_Insert);
        press(QApplication::focusWidget(), Qt::Key_Insert);
        press(QApplication::focusWidget(), Qt::Key_Return);
    }}};
    click("grup_kodu_reh");
    settle();
    EXPECT_EQ(test::field(*window_, "Grup_Kodu").text(), "\r('MUT','TEKS')\r");
    click("RaporBtn1");
    EXPECT_THAT(form->kinds(), ElementsAre(10));
    EXPECT_THAT(listed(*form->report), ElementsAre("K001", "K002", "K003"));
    EXPECT_THAT(demo.rows("SELECT STOK_KODU FROM STOKANA WHERE GRUP_KODU IN ('MUT', 'TEKS') ORDER BY STOK_KODU"),
                ElementsAre("K001", "K002", "K003"));
}

TEST_F(StockPreQueryWindow, OnlyConfiguredItemsIsOfferedWhereTheCompanyConfiguresItsItems) {
    open(form);
    EXPECT_FALSE(control("cbSadeceEsnekStok").isVisibleTo(window_));
    EXPECT_EQ(window_->findChild<QWidget*>("FrYapKod"), nullptr);
    window_->close();
    settle();

    demo.execute("UPDATE TBLSTSABIT SET YAPILANDIR = 'E' WHERE STOK_KODU IN ('K002', 'K004')");
    company().EsnekYapi = true;
    // The fixture's form was created before the flag was set, so this case creates another.
    auto offering = std::make_shared<StockPreQuery>(true);
    offering->FormCreate();
    open(offering);
    EXPECT_TRUE(control("cbSadeceEsnekStok").isVisibleTo(window_));
    EXPECT_TRUE(control("FrYapKod").isVisibleTo(window_));
    click("cbSadeceEsnekStok");
    click("RaporBtn1");
    company().EsnekYapi = false;
    EXPECT_THAT(offering->kinds(), ElementsAre(0));
    EXPECT_THAT(listed(*offering->report), ElementsAre("K002", "K004"));
}

} // namespace
} // namespace talvoren
