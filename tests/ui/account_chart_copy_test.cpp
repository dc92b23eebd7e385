/*
 * Copies the chart of accounts from the current company into DEMO2, once through direct calls and
 * once through the card's menu with its dialog and message boxes. Both cases first remove the
 * accounts beginning with 1 from DEMO2, so that the copy has something to add, and then compare
 * the tables of the two companies. The rule they hold is that missing accounts are added and
 * existing ones stay as they are.
 */
#include "account_card_fixture.hpp"

namespace talvoren {
namespace {

using namespace account_card_tests;

TEST_F(AccountCardTest, CopyTheChartIntoAnotherCompanyOfTheServer) {
    demo.execute("DELETE FROM DEMO2..TBLMUPLAN WHERE HESAP_KODU LIKE '1%'");
    // A name of its own for 320 would be lost if the copy overwrote accounts that exist.
    demo.execute("UPDATE DEMO2..TBLMUPLAN SET HS_ADI = 'Kendi adı' WHERE HESAP_KODU = '320'");
    ChartCopyChecks checks;
    // Company names are compared without regard to case, and blanks around them are dropped, as
    // the last of these checks shows.
    EXPECT_FALSE(checks.acceptable("demo")) << "the current company";
    EXPECT_FALSE(checks.acceptable("DEMO3"));
    EXPECT_FALSE(checks.acceptable("  "));
    EXPECT_TRUE(checks.acceptable(" DEMO2 "));

    EXPECT_EQ(card.copyChart("DEMO2"), "İşlem tamamlandı.");
    // EXCEPT leaves the pairs that DEMO2 has and the current company lacks; the renamed 320 is the
    // one difference.
    EXPECT_THAT(
        demo.rows("SELECT HESAP_KODU, HS_ADI FROM DEMO2..TBLMUPLAN EXCEPT SELECT HESAP_KODU, HS_ADI FROM TBLMUPLAN"),
        ElementsAre("320|Kendi adı"))
        << "what the company had stays";
    EXPECT_EQ(
        demo.row("SELECT COUNT(*) FROM TBLMUPLAN WHERE HESAP_KODU NOT IN (SELECT HESAP_KODU FROM DEMO2..TBLMUPLAN)"),
        "0");
    // The companion row travels with its account.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM DEMO2..TBLMUPLANEK WHERE KOD = '100-01-001'"), "1");

    // The procedure itself takes only a company of the list, as a name.
    for (const auto* company : {"DEMO3", "DEMO2]..TBLMUPLAN; DELETE FROM TBLMUPLAN --"})
        EXPECT_ANY_THROW(MuhPlanKopyala(company)) << company;
    // Account 100 is still there, so the statement hidden in the second name was not run.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUPLAN WHERE HESAP_KODU = '100'"), "1");
}

TEST_F(AccountCardTest, CopyTheChartFromTheCardsMenuToTheCompanyThatTheDialogAccepts) {
    demo.execute("DELETE FROM DEMO2..TBLMUPLAN WHERE HESAP_KODU LIKE '1%'");
    std::int32_t opened = 0;
    ASSERT_EQ(SabitKartAc(11, "", &opened), TALVOREN_OK);
    QPointer<QWidget> form = openCard();
    ASSERT_TRUE(test::showActive(*form));
    std::string question;
    {
        // The handlers meet the windows in the order in which they open: the dialog, the question,
        // the closing message.
        const test::Person person{{[](QWidget& dialog) {
                                       test::settle();
                                       EXPECT_EQ(dialog.windowTitle(), "Hesap Planı Kopyalama");
                                       // The current company, also in lower case, and an unknown one keep it open.
                                       for (const auto* refused : {"demo", "DEMO3"}) {
                                           test::type(dialog, "Sirket", refused);
                                           test::click(dialog, "btnTamam");
                                           test::settle();
                                           EXPECT_TRUE(dialog.isVisible()) << refused;
                                       }
                                       test::type(dialog, "Sirket", " DEMO2");
                                       test::click(dialog, "btnTamam");
                                   },
                                   [&question](QWidget& box) {
                                       // The question is read before Yes is clicked, because the
                                       // click closes the box.
                                       question = static_cast<QMessageBox&>(box).text().toStdString();
                                       static_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click();
                                   },
                                   [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); }}};
        form->findChild<QAction*>("DierirketeHesapPlanKopyalama1")->trigger();
    }
    EXPECT_EQ(question, "Hesap planı DEMO2 şirketine kopyalanacak.\nŞirkette olmayan hesaplar eklenecek, olanlar "
                        "değişmeyecek.\nDevam edilsin mi?");
    EXPECT_EQ(
        demo.row("SELECT COUNT(*) FROM TBLMUPLAN WHERE HESAP_KODU NOT IN (SELECT HESAP_KODU FROM DEMO2..TBLMUPLAN)"),
        "0");
    form->close();
    test::settle();
}

} // namespace
} // namespace talvoren
