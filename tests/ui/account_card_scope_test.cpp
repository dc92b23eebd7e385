/*
 * Tests which plant and branch the account card shows, lets the user choose and saves, for
 * sessions at a branch, at a head office and at the default plant. Each test first writes plants
 * and branches and sets the session, then opens the card, since the card is to reflect them. It
 * types as a user would, saves with F5 and reads the account's row back from the database. The
 * last test also calls the rules object directly, without the form.
 */
#include "account_card_fixture.hpp"

namespace talvoren {
namespace {

using namespace account_card_tests;

/// The card's scope panel, found by the names that it gives its edits.
ui::TSubeIsletme& scopeOf(QWidget& form) {
    auto* panel = form.findChild<ui::TSubeIsletme*>("SubeIsl");
    // The result is a reference, so a missing panel has to end the test here.
    if (panel == nullptr) throw std::runtime_error{"no scope panel"};
    return *panel;
}

// A session at a plain branch has both fields locked, so a new account must take plant 2 and
// branch 3 from the session without any typing in the panel.
TEST_F(AccountCardTest, GiveANewAccountTheSessionsPlantAndBranchAndSaveItWithThem) {
    // Plant 2 with its head office 5 and branch 3; the session at branch 3, where nothing may be chosen.
    demo.execute("INSERT INTO TBLISLETMELER (ISLETME_KODU, ADI, AKTIF) VALUES (2, 'Ege', 'E')");
    demo.execute("INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI, AKTIF) VALUES "
                 "(5, 2, 'Ege Merkez', 'E', 'E'), (3, 2, 'İzmir', 'H', 'E')");
    session->IsletmeKodu = 2;
    session->SetSubeKodu(3);
    session->MerkezSubeMi = false;
    session->SubeListesi = {5};
    std::int32_t opened = 0;
    ASSERT_EQ(SabitKartAc(11, "", &opened), TALVOREN_OK) << talvoren_last_error();
    // A QPointer turns null when its widget is destroyed, so it does not dangle after the card
    // closes.
    QPointer<QWidget> form = openCard();
    ASSERT_TRUE(test::showActive(*form));
    test::settle();
    auto& scope = scopeOf(*form);
    EXPECT_TRUE(scope.isVisible());
    EXPECT_FALSE(scope.IsletmeSecilebilir);
    EXPECT_FALSE(scope.SubeSecilebilir);
    EXPECT_EQ(scope.OturumIsletmeKodu, 2);
    EXPECT_EQ(scope.OturumSubeKodu(), 3);
    EXPECT_FALSE(scope.IsletmeKodu()->isEnabled());
    EXPECT_FALSE(scope.SubeKodu()->isEnabled());

    // The focus is in the code field when the card opens. Leaving it with Tab fills the scope and
    // moves on to the name, which is typed next.
    QTest::keyClicks(QApplication::focusWidget(), "10001002");
    leaveWithTab();
    EXPECT_EQ(scope.IsletmeKodu()->text(), "2");
    EXPECT_EQ(scope.SubeKodu()->text(), "3");
    EXPECT_EQ(scope.IsletmeKoduAck()->text(), "Ege");
    EXPECT_EQ(scope.SubeKoduAck()->text(), "İzmir");
    QTest::keyClicks(QApplication::focusWidget(), "Izmir Kasasi");
    test::press(QApplication::focusWidget(), Qt::Key_F5);
    test::settle();
    // The last two columns are the session's plant 2 and branch 3.
    EXPECT_EQ(account("100-01-002"), "M|Izmir Kasasi|10|A|B|H|K|0|X|2|3");

    // An account of the sample's chart is common to every plant.
    test::type(*form, "HESAP_KODU", "100-01-001");
    leaveWithTab();
    // -1 stands for common to all and is shown as "Ortak". The locked fields must show the
    // account's own scope here, not the session's.
    EXPECT_EQ(scope.IsletmeKodu()->text(), "-1");
    EXPECT_EQ(scope.IsletmeKoduAck()->text(), "Ortak");
    EXPECT_EQ(scope.SubeKoduAck()->text(), "Ortak");
    test::type(*form, "HS_ADI", "Merkez Kasa TL");
    test::press(QApplication::focusWidget(), Qt::Key_F5);
    test::settle();
    // Only the name may change: saving from branch 3 must not move a common account to plant 2.
    EXPECT_EQ(demo.row("SELECT HS_ADI, ISLETME_KODU, SUBE_KODU FROM TBLMUPLAN WHERE HESAP_KODU = '100-01-001'"),
              "Merkez Kasa TL|-1|-1")
        << "common to every plant, with no plant row of its own";
    form->close();
    test::settle();
}

// Here the session stands at head office 5 of plant 2, with branch 3 in its list. The plant stays
// locked but the branch may be chosen, and with the parameter below a new account starts at branch
// -1.
TEST_F(AccountCardTest, StartANewAccountCommonToTheBranchesOfAHeadOfficesPlant) {
    demo.execute("INSERT INTO TBLISLETMELER (ISLETME_KODU, ADI, AKTIF) VALUES (2, 'Ege', 'E')");
    demo.execute("INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI, AKTIF) VALUES "
                 "(5, 2, 'Ege Merkez', 'E', 'E'), (3, 2, 'İzmir', 'H', 'E')");
    session->IsletmeKodu = 2;
    session->SetSubeKodu(5);
    session->SubeListesi = {3};
    session->CustomPrm.Add("GENEL", "ISLETMEDESUBEDEORTAK", "E");
    std::int32_t opened = 0;
    ASSERT_EQ(SabitKartAc(11, "", &opened), TALVOREN_OK);
    QPointer<QWidget> form = openCard();
    ASSERT_TRUE(test::showActive(*form));
    test::settle();
    auto& scope = scopeOf(*form);
    EXPECT_FALSE(scope.IsletmeKodu()->isEnabled());
    EXPECT_TRUE(scope.SubeKodu()->isEnabled());
    // The session's own branch 5 joins the listed 3, and the common value -1 is left out.
    EXPECT_EQ(scope.branchRestriction(), "SUBE_KODU IN (3,5) AND SUBE_KODU <> -1");
    EXPECT_EQ(scope.SubeKodu()->text(), "-1") << "the card opens on a new account";

    QTest::keyClicks(QApplication::focusWidget(), "10001002");
    leaveWithTab();
    // Entering a new code sets the plant to the session's 2, while the branch stays at -1.
    EXPECT_EQ(scope.IsletmeKodu()->text(), "2");
    EXPECT_EQ(scope.SubeKodu()->text(), "-1");
    EXPECT_EQ(scope.SubeKoduAck()->text(), "Ortak");
    QTest::keyClicks(QApplication::focusWidget(), "Ege Kasasi");
    test::press(QApplication::focusWidget(), Qt::Key_F5);
    test::settle();
    // Saved with plant 2 and branch -1, so common to the branches of that plant only.
    EXPECT_EQ(account("100-01-002"), "M|Ege Kasasi|10|A|B|H|K|0|X|2|-1");
    form->close();
    test::settle();
}

// Goes through three refusals in turn: a closed branch on the form, a closed plant on the form,
// and both again in the rules object. The row is read after each stage, so a save that wrote
// anything despite its refusal shows up.
TEST_F(AccountCardTest, RefuseToSaveAnAccountOfAPlantOrBranchThatIsNotActive) {
    // Plant 1 has the branches 1 and 2 beside its head office, and a closed one 4; plant 5 is closed.
    demo.execute("INSERT INTO TBLISLETMELER (ISLETME_KODU, ADI, AKTIF) VALUES (5, 'Eski', 'H')");
    demo.execute("INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, AKTIF) VALUES (1, 1, 'Kadıköy', 'E'), "
                 "(2, 1, 'Beşiktaş', 'E'), (4, 1, 'Kapalı', 'H')");
    // Written straight to the table, because the card itself would refuse this closed branch.
    demo.execute("UPDATE TBLMUPLAN SET ISLETME_KODU = 1, SUBE_KODU = 4 WHERE HESAP_KODU = '100-01-001'");
    session->SubeListesi = {1, 2};
    const auto scopeOfAccount = [this] {
        return demo.row("SELECT HS_ADI, ISLETME_KODU, SUBE_KODU FROM TBLMUPLAN WHERE HESAP_KODU = '100-01-001'");
    };
    // Holds the name as well, so the comparison after the refusal also notices a saved name.
    const auto before = scopeOfAccount();

    std::int32_t opened = 0;
    ASSERT_EQ(SabitKartAc(11, "100-01-001", &opened), TALVOREN_OK);
    QPointer<QWidget> form = openCard();
    ASSERT_TRUE(test::showActive(*form));
    test::settle();
    auto& scope = scopeOf(*form);
    auto* pages = form->findChild<QTabWidget*>("HesapPageControl");
    EXPECT_EQ(scope.SubeKodu()->text(), "4");
    EXPECT_EQ(scope.SubeKoduAck()->text(), "") << "a closed branch has no title";
    test::type(*form, "HS_ADI", "Merkez Kasa");
    // The save starts from the second page, so that the refusal has to bring back the page with
    // the faulty field before it can focus it.
    pages->setCurrentIndex(1);
    test::settle();
    test::press(QApplication::focusWidget(), Qt::Key_F5);
    test::settle();
    EXPECT_EQ(pages->currentIndex(), 0) << "the card page comes back";
    EXPECT_EQ(QApplication::focusWidget(), scope.SubeKodu());
    EXPECT_EQ(scopeOfAccount(), before);

    // F5 while the branch is still being typed saves what was typed.
    test::type(*form, scope.SubeKodu()->objectName().toUtf8().constData(), "2");
    test::press(QApplication::focusWidget(), Qt::Key_F5);
    test::settle();
    EXPECT_EQ(scopeOfAccount(), "Merkez Kasa|1|2");
    EXPECT_EQ(scope.SubeKoduAck()->text(), "Beşiktaş");
    form->close();
    test::settle();

    // At the default plant the plant may be chosen: a closed one is refused at the plant.
    demo.execute("UPDATE TBLMUPLAN SET ISLETME_KODU = 5 WHERE HESAP_KODU = '100-01-001'");
    session->IsletmeKodu = 0;
    ASSERT_EQ(SabitKartAc(11, "100-01-001", &opened), TALVOREN_OK);
    // The first card was closed, so both the form and its scope panel are looked up anew.
    form = openCard();
    ASSERT_TRUE(test::showActive(*form));
    test::settle();
    auto& chosen = scopeOf(*form);
    EXPECT_TRUE(chosen.IsletmeKodu()->isEnabled());
    test::press(QApplication::focusWidget(), Qt::Key_F5);
    test::settle();
    // The branch 2 is active, so the focus shows that the plant was the reason.
    EXPECT_EQ(QApplication::focusWidget(), chosen.IsletmeKodu());
    EXPECT_EQ(scopeOfAccount(), "Merkez Kasa|5|2");
    form->close();
    test::settle();

    // The rules object refuses the same on its own, and names the field.
    auto record = card.checkCode("100-01-001").record;
    // A new name makes an unwanted save visible in the row compared after the loop.
    record.HS_ADI = "Başka";
    // In turn: a closed plant, a closed branch of an active plant, a branch 3 that this test never
    // adds, and a plant 40000, which is above the signed 16-bit limit of 32767.
    for (const auto& [plant, branch, field] : {std::tuple{5, 2, "ISLETME_KODU"}, std::tuple{1, 4, "SUBE_KODU"},
                                               std::tuple{1, 3, "SUBE_KODU"}, std::tuple{40000, 2, "ISLETME_KODU"}}) {
        record.ISLETME_KODU = plant;
        record.SUBE_KODU = branch;
        const auto refusal = card.save(record, false);
        // Must hold before the refusal is dereferenced on the next line.
        ASSERT_TRUE(refusal.has_value()) << plant << "/" << branch;
        EXPECT_EQ(refusal->control, field) << plant << "/" << branch;
    }
    EXPECT_EQ(scopeOfAccount(), "Merkez Kasa|5|2");
    // Plant 1 is active and -1 names no single branch, so the same record that was refused four
    // times is now saved, with its new name.
    record.ISLETME_KODU = 1;
    record.SUBE_KODU = -1;
    EXPECT_EQ(card.save(record, false), std::nullopt) << "common to every branch of the plant";
    EXPECT_EQ(scopeOfAccount(), "Başka|1|-1");
}

} // namespace
} // namespace talvoren
