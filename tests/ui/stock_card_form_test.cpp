/*
 * Works the stock card as a person would, by keys, clicks and lookups, and checks the fields shown
 * and the rows stored. A test prepares rows and parameters, opens the card through the fixture,
 * fills fields page by page and saves with F5; F6 gives a copy up and F7 deletes. Keys go to
 * whichever widget has the focus, so the order of Tabs, page changes and setFocus calls matters.
 * After a new item is saved an empty card follows, so later steps call the code up again with
 * goTo.
 */
#include "stock_card_fixture.hpp"

namespace talvoren {
namespace {

// Takes one item through its life, each stage resting on rows stored before it: K030 is created,
// gets further units, has a barcode refused, is copied to K031 and K032, and is deleted last. The
// stages cannot be reordered.
TEST_F(StockCardForm, CreateAnItemWithUnitsPricesTaxAndBarcodesThenCopyAndDeleteIt) {
    demo.execute("UPDATE TBLSTOKPARAM SET CHECK_DIGIT = 'E'");
    // An automatic barcode is the part before the equals sign and a running number of four digits,
    // here 86900002 and 0001, to which the ticked box adds a check digit.
    session->CustomPrm.Add("STOK", "AUTOBARKOD", "86900002=4");
    auto& form = open();
    QTest::keyClicks(QApplication::focusWidget(), "K030");
    leaveWithTab();
    // Tab from the code of a new card leads to the check digit box, and the next Tab to the name.
    QTest::mouseClick(form.findChild<QCheckBox*>("CDigit_Stok"), Qt::LeftButton);
    test::settle();
    leaveWithTab();
    QTest::keyClicks(QApplication::focusWidget(), QString{"Cam karaf"});

    showPage(form, "tsOlcuBirim");
    typeUnit(form, "OLCU_BR1", "AD");
    typeUnit(form, "OLCU_BR2", "KL");
    test::type(form, "PAYDA_1", "6");
    showPage(form, "fiyatbilgi");
    test::type(form, "SATIS_FIAT1", "25");
    test::type(form, "SATIS_FIAT2", "24");
    test::type(form, "SATIS_FIAT3", "22");
    showPage(form, "StokEkTabSheet");
    test::child<QComboBox>(form, "Otv").setFocus(Qt::MouseFocusReason);
    press(Qt::Key_Down); // sales
    test::child<QComboBox>(form, "rgOtvOranTutar").setFocus(Qt::MouseFocusReason);
    press(Qt::Key_Up); // a rate
    test::type(form, "OtvTut", "18");
    press(Qt::Key_F5);
    // 8 6 9 0 0 0 0 2 0 0 0 1 weighted 1 and 3 from the left: 8+18+9+6+3 = 44, so the check digit is 6.
    EXPECT_EQ(demo.row("SELECT STOK_ADI, OLCU_BR1, OLCU_BR2, PAYDA_1, SATIS_FIAT1, SATIS_FIAT2, SATIS_FIAT3, BARKOD1 "
                       "FROM TBLSTSABIT WHERE STOK_KODU = 'K030'"),
              "Cam karaf|AD|KL|6|25|24|22|8690000200016");
    // A rate of 18 at the multiplier 100000.
    EXPECT_EQ(demo.row("SELECT B_YEDEK1, F_YEDEK1 * 100000 FROM TBLSTSABITEK WHERE STOK_KODU = 'K030'"), "1|18");

    // Two further units on the stored card, typed into the entry row; its shadow edit stores each.
    goTo(form, "K030");
    showPage(form, "tsOlcuBirim");
    // Just the first field is named; the eight texts after it go to whichever field each Tab
    // reaches, so the list must keep the row's tab order. The Tab after the last text leaves the
    // row.
    for (const auto& unit : {std::array{"KL", "Koli", "1", "6"}, std::array{"PL", "Palet", "1", "48"}}) {
        test::type(form, "OlcuBirimi", unit[0]);
        leaveWithTab();
        for (const char* text : {unit[1], unit[2], unit[3], "0", "0", "0", "0", "0"}) enter(text);
    }
    EXPECT_THAT(demo.rows("SELECT OLCUBIRIMI, ACIKLAMA, PAY, PAYDA FROM TBLSTBIRIM WHERE KOD = 'K030' ORDER BY 1"),
                ElementsAre("KL|Koli|1|6", "PL|Palet|1|48"));

    // K001's barcode is refused; the card's own, typed again, is not.
    showPage(form, "StokMas2TabSheet");
    test::type(form, "BARKOD2", "8690000000012");
    // The answer is arranged before F5, since the box comes up while that key is being handled.
    // The flag is true once the box was answered.
    const auto refused = test::answerNextBox(QMessageBox::Ok);
    press(Qt::Key_F5);
    EXPECT_TRUE(*refused);
    EXPECT_EQ(test::focused(), "BARKOD2");
    test::type(form, "BARKOD2", "");
    press(Qt::Key_Backspace);
    test::type(form, "BARKOD1", "8690000200016");
    press(Qt::Key_F5);
    EXPECT_EQ(demo.row("SELECT BARKOD1, BARKOD2 FROM TBLSTSABIT WHERE STOK_KODU = 'K030'"), "8690000200016|NULL");

    // A copy takes the units with its save and the next automatic barcode (no check digit: the box is clear).
    copyFrom(form, "K031", "K030");
    press(Qt::Key_F5);
    // Name and price come from K030, but the barcode is the next number, 0002, after the same
    // prefix.
    EXPECT_EQ(demo.row("SELECT STOK_ADI, SATIS_FIAT3, BARKOD1 FROM TBLSTSABIT WHERE STOK_KODU = 'K031'"),
              "Cam karaf|22|869000020002");
    EXPECT_THAT(demo.rows("SELECT OLCUBIRIMI, PAYDA FROM TBLSTBIRIM WHERE KOD = 'K031' ORDER BY 1"),
                ElementsAre("KL|6", "PL|48"));

    // A copy given up leaves nothing in any of the item's tables.
    copyFrom(form, "K032", "K030");
    press(Qt::Key_F6);
    for (const char* table : {"TBLSTSABIT", "TBLSTSABITEK", "TBLSTOKBIL"})
        EXPECT_EQ(count(table, "K032"), "0") << table;
    // The units carry the item's code in KOD and not in STOK_KODU, so the column is passed.
    EXPECT_EQ(count("TBLSTBIRIM", "K032", "KOD"), "0");

    // Deleted, an item leaves no row of its own.
    for (const char* code : {"K031", "K030"}) {
        goTo(form, code);
        press(Qt::Key_F7);
        for (const char* table : {"TBLSTSABIT", "TBLSTSABITEK"}) EXPECT_EQ(count(table, code), "0") << table;
        EXPECT_EQ(count("TBLSTBIRIM", code, "KOD"), "0") << code;
    }
    form.close();
    test::settle();
}

TEST_F(StockCardForm, ShowTheSerialBalancesOfTheItemInTheCodeField) {
    // The two movements of S001 leave 5 - 2 = 3 on K002. S009 belongs to K001 and must stay out of
    // the list.
    demo.execute("INSERT INTO TBLSERITRA (SUBE_KODU, SERI_NO, STOK_KODU, GCKOD, MIKTAR) VALUES "
                 "(0, 'S001', 'K002', 'G', 5), (0, 'S001', 'K002', 'C', 2), (0, 'S009', 'K001', 'G', 1)");
    auto& form = open("K002");
    std::vector<std::string> shown;
    // The person acts on the window that the action opens, so it must exist before the trigger.
    // The rows are read inside it, while the list is up. A window of another kind is just closed,
    // which leaves shown empty and fails the expectation.
    const test::Person person{{[&shown](QWidget& window) {
        auto* list = qobject_cast<ui::TSeriBakForm*>(&window);
        if (list == nullptr) return window.close(), void();
        // Row 0 is not a serial's row and is skipped. Cells takes the column first: 0 is the
        // serial, 3 its balance with three decimals.
        for (int row = 1; row < list->SeriBakGrid().RowCount(); ++row)
            shown.push_back(list->SeriBakGrid().Cells(0, row).toStdString() + "|" +
                            list->SeriBakGrid().Cells(3, row).toStdString());
        QTest::mouseClick(&list->tamambtn(), Qt::LeftButton);
    }}};
    form.findChild<QAction*>("SeriBakiyezleme1")->trigger();
    test::settle();
    EXPECT_THAT(shown, testing::ElementsAre("S001|3,000"));
}

// The company's switches reach the card as its serial page is shown, and the save stores them with
// the item: 'E' for serials on entry and their numbering, 'H' for both on issue.
TEST_F(StockCardForm, GiveANewCardTheSerialSwitchesOfTheCompanyAsItsSerialPageComesUp) {
    company().tracksSerials = true;
    demo.execute("UPDATE SERIPARAM SET URUN_BAZINDA = 'E', GIRIS_OTOMATIK = 'E', CIKIS_OTOMATIK = 'H'");
    auto& form = open();
    QTest::keyClicks(QApplication::focusWidget(), "K040");
    leaveWithTab();
    QTest::keyClicks(QApplication::focusWidget(), QString{"Seri takipli"});
    showPage(form, "SeriSheet");
    // Serials are numbered automatically on entry, per item; on issue not, and balances are not checked.
    EXPECT_TRUE(test::child<QCheckBox>(form, "GIRIS_SERI").isChecked());
    EXPECT_TRUE(test::child<QCheckBox>(form, "SERI_GIR_OT").isChecked());
    EXPECT_TRUE(test::child<QCheckBox>(form, "SERI_GIR_OT").isEnabled());
    EXPECT_FALSE(test::child<QCheckBox>(form, "SERI_CIK_OT").isEnabled());
    // The page's tab was clicked last, so the focus is put into a field of the page before F5 is
    // sent to it.
    test::child<QWidget>(form, "SERI_BASLANGIC").setFocus(Qt::MouseFocusReason);
    press(Qt::Key_F5);
    EXPECT_EQ(demo.row("SELECT GIRIS_SERI, CIKIS_SERI, SERI_GIR_OT, SERI_CIK_OT FROM TBLSTSABIT WHERE STOK_KODU = "
                       "'K040'"),
              "E|H|E|H");
    form.close();
    test::settle();
}

// On a new card the boxes are disabled because serials are not numbered per item, though both
// automatic switches are 'E'. That state must not stick when the same window moves on to a stored
// item.
TEST_F(StockCardForm, EnableTheAutomaticSerialBoxesOfAStoredCardAfterANewOne) {
    company().tracksSerials = true;
    demo.execute("UPDATE SERIPARAM SET URUN_BAZINDA = 'H', GIRIS_OTOMATIK = 'E', CIKIS_OTOMATIK = 'E'");
    auto& form = open();
    QTest::keyClicks(QApplication::focusWidget(), "K041");
    leaveWithTab();
    showPage(form, "SeriSheet");
    EXPECT_FALSE(test::child<QCheckBox>(form, "SERI_GIR_OT").isEnabled()) << "serials are not numbered per item";
    EXPECT_FALSE(test::child<QCheckBox>(form, "SERI_CIK_OT").isEnabled());

    showPage(form, "StokMas1TabSheet");
    goTo(form, "K001");
    showPage(form, "SeriSheet");
    EXPECT_TRUE(test::child<QCheckBox>(form, "SERI_GIR_OT").isEnabled());
    EXPECT_TRUE(test::child<QCheckBox>(form, "SERI_CIK_OT").isEnabled());
    auto& numbered = test::child<QCheckBox>(form, "SERI_GIR_OT");
    // A check box reacts to clicks on its mark and text, which may end short of the widget's
    // middle, so the click is aimed 8 pixels from the left edge.
    QTest::mouseClick(&numbered, Qt::LeftButton, {}, {8, numbered.height() / 2});
    test::child<QWidget>(form, "SERI_BASLANGIC").setFocus(Qt::MouseFocusReason);
    press(Qt::Key_F5);
    EXPECT_EQ(demo.row("SELECT SERI_GIR_OT FROM TBLSTSABIT WHERE STOK_KODU = 'K001'"), "E");
    form.close();
    test::settle();
}

// Goes through lookups page by page. A lookup takes the first row whose key begins with the text,
// so one letter is enough for the rows inserted here: C finds CAM and not TEK.
TEST_F(StockCardForm, FillTheCardFromTheLookupsOfItsPages) {
    demo.execute("INSERT INTO TBLSTGRUP (GRUP_KOD, GRUP_ISIM) VALUES ('CAM', 'Cam eşya'), ('TEK', 'Tekstil')");
    demo.execute("INSERT INTO TBLSTOKKOD3 (GRUP_KOD, GRUP_ISIM) VALUES ('MUT', 'Mutfak')");
    demo.execute("INSERT INTO TBLSTHACIM (GRUP_KOD, GRUP_ISIM) VALUES ('H1', 'Küçük')");
    demo.execute("INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU, DEPO_ISMI) VALUES (3, 0, 'Ana depo')");
    auto& form = open("K002");

    EXPECT_EQ(lookUp(form, "DepoRehberBtn", "3"), "Depo Rehberi");
    EXPECT_EQ(test::field(form, "DEPO_KODU").text(), "3");
    // F2 in a code field opens the lookup of its button.
    test::field(form, "DEPO_KODU").setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(pressF2(form, "x"), "Depo Rehberi");
    EXPECT_EQ(test::field(form, "DEPO_KODU").text(), "3") << "a lookup given up changes nothing";

    showPage(form, "StokMas2TabSheet");
    lookUp(form, "StokGrpRehberBtn", "C");
    EXPECT_EQ(test::field(form, "GRUP_KODU").text(), "CAM");
    EXPECT_EQ(test::child<QLabel>(form, "GRUP_ISIM").text(), "Cam eşya");
    test::field(form, "KOD_3").setFocus(Qt::MouseFocusReason);
    pressF2(form, "M");
    EXPECT_EQ(test::field(form, "KOD_3").text(), "MUT");
    EXPECT_EQ(test::child<QLabel>(form, "KOD_3_ISIM").text(), "Mutfak");
    lookUp(form, "CariRehberBtn", "S002");
    EXPECT_EQ(test::field(form, "SATICI_KODU").text(), "S002");
    EXPECT_EQ(test::child<QLabel>(form, "SATICI_ISIM").text(), "Işık Ambalaj");

    showPage(form, "StokEkTabSheet");
    lookUp(form, "SpeedButton1", "H");
    EXPECT_EQ(test::field(form, "dbHacimKodu").text(), "H1");
    auto& place = test::child<QComboBox>(form, "cmbCikisYeri");
    // What rhbrMsrfMrk offers depends on the issue place, so the place is set before the lookup.
    place.setCurrentIndex(place.findData("S"));
    lookUp(form, "rhbrMsrfMrk", "K004");
    EXPECT_EQ(test::field(form, "dbedtMsrfMrk").text(), "K004") << "an item, as the issue place says";

    showPage(form, "fiyatbilgi");
    lookUp(form, "DovizRehberBtn1", "2");
    EXPECT_EQ(test::field(form, "ALIS_DOV_TIP").text(), "2");
    EXPECT_EQ(test::focused(), "ALIS_DOV_TIP") << "the currency's edit takes the focus";
    leaveWithTab();
    EXPECT_EQ(test::child<QLabel>(form, "AlDovTipIsim").text(), "EUR");

    showPage(form, "tsOlcuBirim");
    // The fixture gave K002 the units KL and PK, so P finds PK and K finds KL.
    lookUp(form, "NROlcuBr1", "P");
    EXPECT_EQ(test::field(form, "neOlcuBr1").text(), "PK");
    EXPECT_EQ(test::field(form, "neOlcuBrAcik1").text(), "Paket");
    lookUp(form, "NROlcuBirimi", "K");
    EXPECT_EQ(test::field(form, "OlcuBirimi").text(), "KL");
    EXPECT_EQ(test::field(form, "Aciklama").text(), "Koli") << "the further unit chosen is up for a change";
    test::field(form, "neOlcuBr2").setFocus(Qt::MouseFocusReason);
    pressF2(form, "K");
    EXPECT_EQ(test::field(form, "neOlcuBrAcik2").text(), "Koli");

    test::field(form, "neOlcuBr1").setFocus(Qt::MouseFocusReason);
    press(Qt::Key_F5);
    // I_YEDEK1 holds the unit's INCKEYNO and not its code, so the join finds K002's PK row and
    // compares the keys. CASE turns a match into 1, as the key's value is not known beforehand.
    // S_YEDEK2 takes what dbHacimKodu shows.
    EXPECT_EQ(
        demo.row(
            "SELECT S.DEPO_KODU, S.GRUP_KODU, S.KOD_3, S.SATICI_KODU, S.S_YEDEK2, S.ALIS_DOV_TIP, "
            "E.AMBARCIKISYERI, E.AMBARMASRAF, CASE WHEN E.I_YEDEK1 = B.INCKEYNO THEN 1 END, CASE WHEN E.L_YEDEK1 > 0 THEN 1 END FROM TBLSTSABIT S JOIN TBLSTSABITEK "
            "E ON E.STOK_KODU = S.STOK_KODU JOIN TBLSTBIRIM B ON B.KOD = S.STOK_KODU AND B.OLCUBIRIMI = "
            "'PK' WHERE S.STOK_KODU = 'K002'"),
        "3|CAM|MUT|S002|H1|2|S|K004|1|1");

    // The item lookup moves the card to the item chosen.
    showPage(form, "StokMas1TabSheet");
    lookUp(form, "StokRehberBtn", "K004");
    EXPECT_EQ(test::field(form, "STOK_ADI").text(), "Buğday unu");
    form.close();
    test::settle();
}

// Values differ within a group of like fields, such as 11 to 14 for the sales prices and 2, 3, 5,
// 7 for the unit ratios, so two fields tied to each other's columns would be noticed. Saving
// without a change then shows that reading and writing agree.
TEST_F(StockCardForm, ShowEachUnitAndPriceColumnInItsOwnFieldAndStoreItBack) {
    // The fourth and fifth units are set by key, taken from the KL and PK rows that the fixture
    // added.
    demo.execute(R"(
        UPDATE TBLSTSABIT SET OLCU_BR1 = 'AD', OLCU_BR2 = 'KL', OLCU_BR3 = 'PK', PAY_1 = 2, PAYDA_1 = 3, PAY2 = 5,
            PAYDA2 = 7, FIAT_BIRIMI = '3', SATIS_FIAT1 = 11, SATIS_FIAT2 = 12, SATIS_FIAT3 = 13, SATIS_FIAT4 = 14,
            ALIS_FIAT1 = 21, ALIS_FIAT2 = 22, ALIS_FIAT3 = 23, ALIS_FIAT4 = 24, ALIS_DOV_TIP = 1, SAT_DOV_TIP = 2,
            DOV_ALIS_FIAT = 31, DOV_MAL_FIAT = 32, DOV_SATIS_FIAT = 33, FIYATKODU = 'FK', FIYATSIRASI = 3
            WHERE STOK_KODU = 'K002'
        UPDATE TBLSTSABITEK SET I_YEDEK1 = (SELECT INCKEYNO FROM TBLSTBIRIM WHERE KOD = 'K002' AND OLCUBIRIMI = 'KL'),
            L_YEDEK1 = (SELECT INCKEYNO FROM TBLSTBIRIM WHERE KOD = 'K002' AND OLCUBIRIMI = 'PK')
            WHERE STOK_KODU = 'K002')");
    const auto stored = [this] {
        return demo.row(
            "SELECT OLCU_BR1, OLCU_BR2, OLCU_BR3, PAY_1, PAYDA_1, PAY2, PAYDA2, FIAT_BIRIMI, SATIS_FIAT1, "
            "SATIS_FIAT2, SATIS_FIAT3, SATIS_FIAT4, ALIS_FIAT1, ALIS_FIAT2, ALIS_FIAT3, ALIS_FIAT4, "
            "ALIS_DOV_TIP, SAT_DOV_TIP, DOV_ALIS_FIAT, DOV_MAL_FIAT, DOV_SATIS_FIAT, FIYATKODU, FIYATSIRASI "
            "FROM TBLSTSABIT WHERE STOK_KODU = 'K002'");
    };
    const auto before = stored();
    // Had the update not taken hold, comparing before with after would prove little, so the test
    // ends here unless the values are in.
    ASSERT_EQ(before, "AD|KL|PK|2|3|5|7|3|11|12|13|14|21|22|23|24|1|2|31|32|33|FK|3");
    auto& form = open("K002");
    // Drops the thousands points, then turns the decimal comma into a point: 1.234,5 becomes
    // 1234.5. In the other order 8,5 would become 8.5 and then 85.
    const auto shownNumber = [&form](const char* name) {
        return test::field(form, name).text().remove('.').replace(',', '.').toDouble();
    };
    showPage(form, "tsOlcuBirim");
    for (const auto& [name, unit] : {std::pair{"OLCU_BR1", "AD"}, {"OLCU_BR2", "KL"}, {"OLCU_BR3", "PK"}})
        EXPECT_EQ(test::child<QComboBox>(form, name).currentText(), unit) << name;
    // The fields PAY_2 and PAYDA_2 show the columns PAY2 and PAYDA2.
    for (const auto& [name, value] : {std::pair{"PAY_1", 2}, {"PAYDA_1", 3}, {"PAY_2", 5}, {"PAYDA_2", 7}})
        EXPECT_EQ(shownNumber(name), value) << name;
    // The stored code is the entry's data, which need not be the text the box shows.
    EXPECT_EQ(test::child<QComboBox>(form, "FIAT_BIRIMI").currentData().toString(), "3");
    EXPECT_EQ(test::field(form, "neOlcuBr1").text(), "KL") << "the fourth unit, by its key";
    EXPECT_EQ(test::field(form, "neOlcuBr2").text(), "PK") << "the fifth";
    showPage(form, "fiyatbilgi");
    for (const auto& [name, value] : {std::pair{"SATIS_FIAT1", 11},
                                      {"SATIS_FIAT2", 12},
                                      {"SATIS_FIAT3", 13},
                                      {"SATIS_FIAT4", 14},
                                      {"ALIS_FIAT1", 21},
                                      {"ALIS_FIAT2", 22},
                                      {"ALIS_FIAT3", 23},
                                      {"ALIS_FIAT4", 24},
                                      {"ALIS_DOV_TIP", 1},
                                      {"SAT_DOV_TIP", 2},
                                      {"DOV_ALIS_FIAT", 31},
                                      {"DOV_MAL_FIAT", 32},
                                      {"DOV_SATIS_FIAT", 33},
                                      {"fiyatsirasi", 3}})
        EXPECT_EQ(shownNumber(name), value) << name;
    EXPECT_EQ(test::field(form, "fiyatkodu").text(), "FK");

    // No field is altered; the focus is set so that F5 reaches the card.
    test::field(form, "SATIS_FIAT1").setFocus(Qt::MouseFocusReason);
    press(Qt::Key_F5);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(
        demo.row(
            "SELECT CASE WHEN E.I_YEDEK1 = B.INCKEYNO THEN 1 END FROM TBLSTSABITEK E JOIN TBLSTBIRIM B ON B.KOD = E.STOK_KODU "
            "AND B.OLCUBIRIMI = 'KL' WHERE E.STOK_KODU = 'K002'"),
        "1");
}

TEST_F(StockCardForm, ShowTheUsageRatioWithItsCaptionOnlyWhereTheCompanyUsesIt) {
    // The parameter stays in the session once added, so the round without it has to come first.
    // Each round closes its card, and the next opens one after the parameter is set.
    for (const bool used : {false, true}) {
        if (used) session->CustomPrm.Add("FATURA", "GUMUSTEVKIFATUYGULAMASI", "E");
        auto& form = open("K001");
        showPage(form, "StokEkTabSheet");
        EXPECT_EQ(test::child<QWidget>(form, "KUL_MIK").isVisible(), used);
        EXPECT_EQ(test::child<QLabel>(form, "KUL_MIK_L").isVisible(), used);
        EXPECT_TRUE(test::child<QLabel>(form, "MGRUP_L").isVisible()) << "cost is not kept per branch";
        closeCards();
    }
}

TEST_F(StockCardForm, SayThatTheMultiLanguageEntryIsMissingWhereTheSuiteHasNone) {
    session->CustomPrm.Add("SABITKART", "YABANCIDILGIRISI", "E");
    auto& form = open("K001");
    form.findChild<QAction*>("YabancDilGirii1")->trigger();
    test::settle();
    // The action returns with the message still open as a child of the card, so it is found there
    // and answered at the end, not through answerNextBox.
    auto* said = form.findChild<QMessageBox*>();
    ASSERT_NE(said, nullptr);
    EXPECT_THAT(said->text().toStdString(), testing::HasSubstr("Çok dilli veri girişi"));
    said->button(QMessageBox::Ok)->click();
}

TEST_F(StockCardForm, CreateChangeCopyAndDeleteAnItemByKeys) {
    // A QPointer turns null when its widget is deleted, which the last expectation relies on; a
    // reference could not tell.
    QPointer<QWidget> form = &open();
    EXPECT_EQ(test::focused(), "STOK_KODUDB") << "the card opens on a new, empty item";
    auto& pages = test::child<QTabWidget>(*form, "StokMasPageKontrol");
    // The page change is refused while the code is empty, so the index is 0 again.
    pages.setCurrentIndex(2);
    EXPECT_EQ(pages.currentIndex(), 0) << "no other page before the card has a code";

    QTest::keyClicks(QApplication::focusWidget(), "K010");
    leaveWithTab();
    EXPECT_EQ(test::focused(), "STOK_ADI");
    QTest::keyClicks(QApplication::focusWidget(), QString{"Çelik demlik"});
    test::type(*form, "KDV_ORANI", "20");
    press(Qt::Key_F5);
    // Columns that were not typed are filled by the save: PAYDA_1 and FIAT_BIRIMI with 1, KILIT
    // with 'H', TUR with 'D', and KAYITYAPANKUL with the user.
    EXPECT_EQ(demo.row("SELECT S.STOK_ADI, S.KDV_ORANI, S.PAYDA_1, S.FIAT_BIRIMI, S.KILIT, E.TUR, E.KAYITYAPANKUL "
                       "FROM TBLSTSABIT S JOIN TBLSTSABITEK E ON E.STOK_KODU = S.STOK_KODU WHERE S.STOK_KODU = 'K010'"),
              "Çelik demlik|20|1|1|H|D|ADMIN");
    EXPECT_EQ(test::field(*form, "STOK_KODUDB").text(), "") << "a new card follows";
    EXPECT_EQ(test::focused(), "STOK_KODUDB");

    goTo(*form, "K010");
    EXPECT_EQ(test::field(*form, "STOK_ADI").text(), "Çelik demlik");
    test::type(*form, "STOK_ADI", "Çelik demlik 2 lt");
    press(Qt::Key_F5);
    EXPECT_EQ(demo.row("SELECT STOK_ADI FROM TBLSTSABIT WHERE STOK_KODU = 'K010'"), "Çelik demlik 2 lt");

    // A rate with decimals shows as the locale writes it, and a save of the card as shown keeps it.
    test::type(*form, "KDV_ORANI", "8,5");
    press(Qt::Key_F5);
    goTo(*form, "K010");
    EXPECT_EQ(test::field(*form, "KDV_ORANI").text(), "8,5");
    press(Qt::Key_F5);
    EXPECT_EQ(demo.row("SELECT KDV_ORANI FROM TBLSTSABIT WHERE STOK_KODU = 'K010'"), "8.5");

    // A new code filled from K002, then given up: nothing of the copy stays.
    goTo(*form, "K011");
    // Copying asks for a second code: the focus goes to Kopyakod under a caption of its own, and
    // Tab takes the source over.
    form->findChild<QAction*>("StokKartKopyalama1")->trigger();
    test::settle();
    EXPECT_EQ(test::focused(), "Kopyakod");
    EXPECT_EQ(form->findChild<QLabel*>("STOK_KODU_L")->text(), "Kopyalanacak Kod");
    QTest::keyClicks(QApplication::focusWidget(), "K002");
    leaveWithTab();
    EXPECT_EQ(test::focused(), "STOK_ADI");
    EXPECT_EQ(test::field(*form, "STOK_ADI").text(), "Su bardağı");
    EXPECT_EQ(test::field(*form, "STOK_KODUDB").text(), "K011");
    // A barcode belongs to one item, so the copy leaves it empty. The name comes from K002 while
    // the code stays K011.
    EXPECT_EQ(test::field(*form, "BARKOD1").text(), "");
    press(Qt::Key_F6);
    EXPECT_EQ(count("TBLSTSABIT", "K011"), "0");
    EXPECT_EQ(count("TBLSTBIRIM", "K011", "KOD"), "0");

    goTo(*form, "K011");
    // A copy that was given up must not stand in the way of a second one to the same code, which
    // F5 now keeps with its units.
    form->findChild<QAction*>("StokKartKopyalama1")->trigger();
    test::settle();
    QTest::keyClicks(QApplication::focusWidget(), "K002");
    leaveWithTab();
    press(Qt::Key_F5);
    EXPECT_EQ(demo.row("SELECT STOK_ADI, PAYDA_1, OLCU_BR2 FROM TBLSTSABIT WHERE STOK_KODU = 'K011'"),
              "Su bardağı|12|KL");
    EXPECT_THAT(demo.rows("SELECT OLCUBIRIMI, PAYDA FROM TBLSTBIRIM WHERE KOD = 'K011' ORDER BY OLCUBIRIMI"),
                ElementsAre("KL|12", "PK|6"));

    goTo(*form, "K011");
    press(Qt::Key_F7);
    EXPECT_EQ(count("TBLSTSABIT", "K011"), "0");
    EXPECT_EQ(test::field(*form, "STOK_KODUDB").text(), "");
    form->close();
    // The deletion may wait for the event loop, so events are settled before the pointer is read.
    test::settle();
    EXPECT_TRUE(form.isNull()) << "the card frees itself";
}

// The duplicate check has to tell another item's barcode from the card's own: K002's stops the
// save and leaves the row as it was, while K001's, typed again, passes.
TEST_F(StockCardForm, RefuseABarcodeOfAnotherItemButTakeTheCardsOwnAgain) {
    auto& form = open("K001");
    EXPECT_EQ(test::field(form, "STOK_ADI").text(), "Çelik çaydanlık");
    auto& pages = test::child<QTabWidget>(form, "StokMasPageKontrol");
    pages.setCurrentWidget(form.findChild<QWidget*>("StokMas2TabSheet"));
    test::settle();
    EXPECT_EQ(test::field(form, "BARKOD1").text(), "8690000000012");

    test::type(form, "BARKOD1", "8690000000029");
    const auto answered = test::answerNextBox(QMessageBox::Ok);
    press(Qt::Key_F5);
    EXPECT_TRUE(*answered) << "K002's barcode is refused with a message";
    EXPECT_EQ(test::focused(), "BARKOD1");
    EXPECT_EQ(demo.row("SELECT BARKOD1 FROM TBLSTSABIT WHERE STOK_KODU = 'K001'"), "8690000000012");

    test::type(form, "BARKOD1", "8690000000012");
    // Leaving the field with a code that TBLSTOKKOD3 lacks adds the row at once, before the card
    // is saved, so the query stands ahead of F5.
    test::type(form, "KOD_3", "MUT");
    leaveWithTab();
    EXPECT_EQ(demo.row("SELECT ISLETME_KODU, SUBE_KODU FROM TBLSTOKKOD3 WHERE GRUP_KOD = 'MUT'"), "1|0")
        << "a report code that is typed is added";
    press(Qt::Key_F5);
    EXPECT_EQ(demo.row("SELECT BARKOD1, KOD_3, UPDATE_KODU FROM TBLSTSABIT WHERE STOK_KODU = 'K001'"),
              "8690000000012|MUT|X");
    EXPECT_EQ(test::field(form, "STOK_KODUDB").text(), "K002") << "a change moves on to the next card";
    form.close();
    test::settle();
}

TEST_F(StockCardForm, GiveANewCardTheNextAutomaticBarcodeWithItsCheckDigit) {
    // K003 gets number 0041 of the prefix 86900001, so the new card must get 0042: numbering goes
    // on from what is stored and does not begin at 0001.
    demo.execute("UPDATE TBLSTSABIT SET BARKOD1 = '869000010041' WHERE STOK_KODU = 'K003'");
    demo.execute("UPDATE TBLSTOKPARAM SET CHECK_DIGIT = 'E'");
    session->CustomPrm.Add("STOK", "AUTOBARKOD", "86900001=4");
    auto& form = open();
    QTest::keyClicks(QApplication::focusWidget(), "K012");
    leaveWithTab();
    // The check digit depends on this box being ticked, so the test ends here if Tab did not reach
    // it.
    ASSERT_EQ(test::focused(), "CDigit_Stok") << "the box beside the code of a new card";
    QTest::mouseClick(form.findChild<QCheckBox*>("CDigit_Stok"), Qt::LeftButton);
    test::settle();
    leaveWithTab();
    EXPECT_EQ(test::focused(), "STOK_ADI");
    QTest::keyClicks(QApplication::focusWidget(), QString{"Cam kavanoz"});
    press(Qt::Key_F5);
    // 8+18+9+0+0+0+0+3+0+0+4+6 = 48 with weights 1 and 3 from the left: the check digit is 2.
    EXPECT_EQ(demo.row("SELECT BARKOD1 FROM TBLSTSABIT WHERE STOK_KODU = 'K012'"), "8690000100422");
    // The tick holds for one save; a later card gets a check digit if the box is ticked again.
    EXPECT_FALSE(form.findChild<QCheckBox*>("CDigit_Stok")->isChecked()) << "unchecked after every save";
    form.close();
    test::settle();
}

/// A bitmap of 2 x 2 pixels, the lower right one 10 20 30.

} // namespace
} // namespace talvoren
