#include "talvoren.h"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace talvoren {
namespace {

using testing::ElementsAre;

/// The sample company's items, of which K002 has a box of twelve and a pack of six among its further units.
class StockCardForm : public test::WindowTest {
protected:
    StockCardForm() {
        demo.addSample();
        demo.execute("INSERT INTO TBLSTBIRIM (TIP, KOD, OLCUBIRIMI, ACIKLAMA, PAY, PAYDA) VALUES "
                     "('S', 'K002', 'KL', 'Koli', 1, 12), ('S', 'K002', 'PK', 'Paket', 1, 6)");
    }

    /// Opens the card through the host's export, on the code or on a new card.
    QWidget& open(const char* code = "") {
        std::int32_t opened = 0;
        EXPECT_EQ(SabitKartAc(12, code, &opened), TALVOREN_OK) << talvoren_last_error();
        EXPECT_TRUE(opened);
        return test::workingWindow("StokPageForm");
    }
    std::string count(const std::string& table, const std::string& code, const char* column = "STOK_KODU") {
        return demo.row("SELECT COUNT(*) FROM " + table + " WHERE " + column + " = '" + code + "'");
    }
};

void leaveWithTab() {
    test::press(QApplication::focusWidget(), Qt::Key_Tab);
    test::settle();
}

void press(int key) {
    test::press(QApplication::focusWidget(), key);
    test::settle();
}

/// Types a code into the card's code field and leaves it.
void goTo(QWidget& form, const char* code) {
    test::type(form, "STOK_KODUDB", code);
    leaveWithTab();
}

TEST_F(StockCardForm, CreateChangeCopyAndDeleteAnItemByKeys) {
    QPointer<QWidget> form = &open();
    EXPECT_EQ(test::focused(), "STOK_KODUDB") << "the card opens on a new, empty item";
    auto& pages = test::child<QTabWidget>(*form, "StokMasPageKontrol");
    pages.setCurrentIndex(2);
    EXPECT_EQ(pages.currentIndex(), 0) << "no other page before the card has a code";

    QTest::keyClicks(QApplication::focusWidget(), "K010");
    leaveWithTab();
    EXPECT_EQ(test::focused(), "STOK_ADI");
    QTest::keyClicks(QApplication::focusWidget(), QString{"Çelik demlik"});
    test::type(*form, "KDV_ORANI", "20");
    press(Qt::Key_F5);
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

    // A new code filled from K002, then given up: nothing of the copy stays.
    goTo(*form, "K011");
    form->findChild<QAction*>("StokKartKopyalama1")->trigger();
    test::settle();
    EXPECT_EQ(test::focused(), "Kopyakod");
    EXPECT_EQ(form->findChild<QLabel*>("STOK_KODU_L")->text(), "Kopyalanacak Kod");
    QTest::keyClicks(QApplication::focusWidget(), "K002");
    leaveWithTab();
    EXPECT_EQ(test::focused(), "STOK_ADI");
    EXPECT_EQ(test::field(*form, "STOK_ADI").text(), "Su bardağı");
    EXPECT_EQ(test::field(*form, "STOK_KODUDB").text(), "K011");
    EXPECT_EQ(test::field(*form, "BARKOD1").text(), "");
    press(Qt::Key_F6);
    EXPECT_EQ(count("TBLSTSABIT", "K011"), "0");
    EXPECT_EQ(count("TBLSTBIRIM", "K011", "KOD"), "0");

    goTo(*form, "K011");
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
    test::settle();
    EXPECT_TRUE(form.isNull()) << "the card frees itself";
}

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
    demo.execute("UPDATE TBLSTSABIT SET BARKOD1 = '869000010041' WHERE STOK_KODU = 'K003'");
    demo.execute("UPDATE TBLSTOKPARAM SET CHECK_DIGIT = 'E'");
    session->CustomPrm.Add("STOK", "AUTOBARKOD", "86900001=4");
    auto& form = open();
    QTest::keyClicks(QApplication::focusWidget(), "K012");
    leaveWithTab();
    ASSERT_EQ(test::focused(), "CDigit_Stok") << "the box beside the code of a new card";
    QTest::mouseClick(form.findChild<QCheckBox*>("CDigit_Stok"), Qt::LeftButton);
    test::settle();
    leaveWithTab();
    EXPECT_EQ(test::focused(), "STOK_ADI");
    QTest::keyClicks(QApplication::focusWidget(), QString{"Cam kavanoz"});
    press(Qt::Key_F5);
    // 8+18+9+0+0+0+0+3+0+0+4+6 = 48 with weights 1 and 3 from the left: the check digit is 2.
    EXPECT_EQ(demo.row("SELECT BARKOD1 FROM TBLSTSABIT WHERE STOK_KODU = 'K012'"), "8690000100422");
    EXPECT_FALSE(form.findChild<QCheckBox*>("CDigit_Stok")->isChecked()) << "unchecked after every save";
    form.close();
    test::settle();
}

} // namespace
} // namespace talvoren
