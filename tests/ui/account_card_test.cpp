/*
 * Exercises the account card at two levels: some cases open the window through SabitKartAc and
 * work it with keys and clicks, others call checkCode, save, remove and totals on a card object
 * directly. What was stored is read back with SQL through demo, so the tables bear witness and not
 * just the screen. Window cases let events settle after opening, typing or changing a page before
 * they look at the focus or the fields. The window is held in a QPointer, so a case can tell when
 * the card has been destroyed. Session flags, such as the one for fixed levels, steer the same
 * checks to different answers.
 */
#include "account_card_fixture.hpp"

namespace talvoren {
namespace {

using namespace account_card_tests;

TEST_F(AccountCardTest, CreateChangeAndDeleteAnAccountByKeys) {
    // Starts at 0, so the later ASSERT_TRUE proves that the call has set it.
    std::int32_t opened = 0;
    ASSERT_EQ(SabitKartAc(11, "", &opened), TALVOREN_OK) << talvoren_last_error();
    ASSERT_TRUE(opened);
    // A QPointer turns null when its widget is destroyed; the last check of this case depends on
    // that.
    QPointer<QWidget> form = openCard();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(test::showActive(*form));
    test::settle();
    EXPECT_EQ(focused(), "HESAP_KODU") << "the card opens on a new, empty account";
    EXPECT_EQ(test::field(*form, "HESAP_KODU").text(), "");
    // The size hint is the width a heading needs for its text, so a narrower section would show it
    // cut.
    const auto& headings = *form->findChild<QTableView*>("Muplan_grid")->horizontalHeader();
    for (int column = 0; column < headings.count(); ++column)
        EXPECT_GE(headings.sectionSize(column), headings.sectionSizeHint(column)) << "a heading is cut: " << column;
    // The pattern gives the levels their widths: three, two and three characters.
    EXPECT_EQ(form->findChild<QLabel*>("seviyepanel")->text(), "XXX-XX-XXX");
    EXPECT_TRUE(form->findChild<QLineEdit*>("HS_YD_ADI")->isEnabled()) << "DIGER is on";
    EXPECT_TRUE(form->findChild<QLineEdit*>("KULL1N")->isEnabled()) << "BASLIK1 names it";
    EXPECT_FALSE(form->findChild<QLineEdit*>("KULL2N")->isEnabled());

    // Typed without separators, the code takes them; its parent 100-01 is a group, so it is a sub-ledger account.
    QTest::keyClicks(QApplication::focusWidget(), "10001002");
    // Leaving the field sets off the check of the code: the eight characters 10001002 split 3-2-3
    // into 100-01-002, and the fields that depend on the code are filled.
    leaveWithTab();
    EXPECT_EQ(test::field(*form, "HESAP_KODU").text(), "100-01-002");
    EXPECT_EQ(focused(), "HS_ADI");
    // The group is the first two characters of the code, here 10, and the label shows that group's
    // name.
    EXPECT_EQ(form->findChild<QLabel*>("gradi")->text(), "Hazır Değerler");
    // At the third level the type is fixed, so the type box is closed to the person.
    EXPECT_FALSE(form->findChild<QComboBox*>("agm")->isEnabled());
    QTest::keyClicks(QApplication::focusWidget(), QString{"Doviz Kasasi"});
    // F5 stores the account and F7, further down, deletes it. The key goes to whichever widget
    // holds the focus, not to the form.
    test::press(QApplication::focusWidget(), Qt::Key_F5);
    test::settle();
    EXPECT_EQ(account("100-01-002"), "M|Doviz Kasasi|10|A|B|H|K|0|X|1|0");
    // The first save records the user in KAYITYAPANKUL; the change below is recorded in
    // DUZELTMEYAPANKUL.
    EXPECT_EQ(demo.row("SELECT KAYITYAPANKUL FROM TBLMUPLAN WHERE HESAP_KODU = '100-01-002'"), "ADMIN");
    // A save also writes the account's companion row, which TBLMUPLANEK keeps under KOD.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUPLANEK WHERE KOD = '100-01-002'"), "1");
    // After a save the card stands on the code again, ready for the next account.
    EXPECT_EQ(focused(), "HESAP_KODU");

    // Typed again, the code shows the stored account, whose name is then changed.
    test::type(*form, "HESAP_KODU", "100-01-002");
    leaveWithTab();
    EXPECT_EQ(test::field(*form, "HS_ADI").text(), "Doviz Kasasi");
    test::type(*form, "HS_ADI", "Yabanci Para Kasasi");
    test::press(QApplication::focusWidget(), Qt::Key_F5);
    test::settle();
    // Apart from the name the row equals the one after the first save: loading and storing an
    // account must not disturb its other columns.
    EXPECT_EQ(account("100-01-002"), "M|Yabanci Para Kasasi|10|A|B|H|K|0|X|1|0");
    EXPECT_EQ(demo.row("SELECT DUZELTMEYAPANKUL FROM TBLMUPLAN WHERE HESAP_KODU = '100-01-002'"), "ADMIN");

    // The save has moved the card on to the code field, so the account is called up again before
    // F7 can delete it.
    test::type(*form, "HESAP_KODU", "100-01-002");
    leaveWithTab();
    test::press(QApplication::focusWidget(), Qt::Key_F7);
    test::settle();
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUPLAN WHERE HESAP_KODU = '100-01-002'"), "0");
    EXPECT_EQ(test::field(*form, "HESAP_KODU").text(), "") << "a new account follows";
    form->close();
    // A window that deletes itself on closing does so from the event loop, so the pointer is
    // looked at after the events have run.
    test::settle();
    EXPECT_TRUE(form.isNull()) << "the card frees itself";
}

TEST_F(AccountCardTest, FreeTheCardWhileTheFocusIsInTheCurrencyEdit) {
    // Destroying the focused edit moves the focus out of it: the card's checks must not run on a card half gone.
    std::int32_t opened = 0;
    ASSERT_EQ(SabitKartAc(11, "100-01-001", &opened), TALVOREN_OK);
    QPointer<QWidget> form = openCard();
    ASSERT_TRUE(test::showActive(*form));
    test::settle();
    // The currency edit lies on the second page. Its page must be the current one first, as Qt
    // gives no focus to a widget that is hidden.
    form->findChild<QTabWidget*>("HesapPageControl")->setCurrentIndex(1);
    test::settle();
    form->findChild<QWidget*>("DOVIZ_TIPI")->setFocus();
    test::settle();
    // An ASSERT, because closing the card with the focus elsewhere would prove nothing about this
    // case.
    ASSERT_EQ(focused(), "DOVIZ_TIPI");
    form->close();
    test::settle();
    EXPECT_TRUE(form.isNull());
}

TEST_F(AccountCardTest, OpenTheGroupFormOnAGroupThatDoesNotExistAndSaveTheAccountAfterIt) {
    std::int32_t opened = 0;
    // A code passed at opening is checked at once, so the card starts on the name. 480 has one
    // level and no parent to look for, but its group 48 is not in TBLMUGRUP yet.
    ASSERT_EQ(SabitKartAc(11, "480", &opened), TALVOREN_OK);
    QPointer<QWidget> form = openCard();
    ASSERT_TRUE(test::showActive(*form));
    test::settle();
    EXPECT_EQ(focused(), "HS_ADI") << "a main account needs no parent";
    QTest::keyClicks(QApplication::focusWidget(), "Gelecek Yillar");
    {
        // The person must be waiting before F5 is pressed, because the group form comes up in the
        // course of the save. The surrounding braces end the person's part before the tables are
        // read.
        const test::Person person{{[](QWidget& groups) {
            test::settle();
            EXPECT_EQ(groups.windowTitle(), "Muhasebe Grup Kodları");
            // The form arrives with the missing code filled in and the focus on the name, so the
            // names are what is left to enter.
            EXPECT_EQ(test::field(groups, "grup_kod").text(), "48");
            EXPECT_EQ(focused(), "grup_isim");
            QTest::keyClicks(QApplication::focusWidget(), "Gelecek Aylar");
            leaveWithTab();
            leaveWithTab(); // past the foreign name, which stores the group
            // The focus is back on the code, as the form waits for a further group; Escape leaves
            // it, and the save of the account goes on.
            EXPECT_EQ(focused(), "grup_kod");
            test::press(QApplication::focusWidget(), Qt::Key_Escape);
        }}};
        test::press(QApplication::focusWidget(), Qt::Key_F5);
        test::settle();
    }
    EXPECT_EQ(demo.row("SELECT GRUP_ISIM FROM TBLMUGRUP WHERE GRUP_KOD = '48'"), "Gelecek Aylar");
    // The account is stored after its group, and HS_GRKOD 48 points to the row just made.
    EXPECT_EQ(demo.row("SELECT AGM, HS_ADI, HS_GRKOD FROM TBLMUPLAN WHERE HESAP_KODU = '480'"), "A|Gelecek Yillar|48");
    // The card behind the form has taken over the new group's name as well.
    EXPECT_EQ(form->findChild<QLabel*>("gradi")->text(), "Gelecek Aylar");
    form->close();
    test::settle();
}

TEST_F(AccountCardTest, StoreNoGroupWithoutACode) {
    LedgerAccountGroups groups;
    // A code of blanks counts as no code: store answers false and writes nothing.
    EXPECT_FALSE(groups.store({.code = " ", .name = "Adsız"}));
    // The first case shows group 10 as Hazır Değerler, so this store replaces the name of a group
    // that exists.
    EXPECT_TRUE(groups.store({.code = "10", .name = "Nakit Değerler", .foreignName = "Cash"}));
    EXPECT_EQ(demo.row("SELECT GRUP_ISIM, INGILIZCE_ISIM FROM TBLMUGRUP WHERE GRUP_KOD = '10'"), "Nakit Değerler|Cash");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUGRUP WHERE GRUP_KOD = ''"), "0");
}

TEST_F(AccountCardTest, KeepThePersonOnACodeThatTheLevelsOrTheParentRefuse) {
    std::int32_t opened = 0;
    ASSERT_EQ(SabitKartAc(11, "", &opened), TALVOREN_OK);
    QPointer<QWidget> form = openCard();
    ASSERT_TRUE(test::showActive(*form));
    test::settle();
    // The mask wants three characters before the second separator: silent.
    test::type(*form, "HESAP_KODU", "100-1");
    // In 100-1 the second level has one character where the pattern asks for two, so the code is
    // incomplete and the focus does not move on.
    leaveWithTab();
    EXPECT_EQ(focused(), "HESAP_KODU");
    // No account 999: message 920 is shown, and the person stays.
    std::string said;
    {
        // The text is copied out while the box is open, since the box is gone when the checks run.
        // Return then presses its default button and lets the Tab below finish.
        const test::Person person{{[&said](QWidget& box) {
            said = static_cast<QMessageBox&>(box).text().toStdString();
            QTest::keyClick(&box, Qt::Key_Return);
        }}};
        // 999-01 has the right shape, so it passes the levels and fails on the next rule, the
        // missing parent 999.
        test::type(*form, "HESAP_KODU", "999-01");
        leaveWithTab();
    }
    EXPECT_EQ(said, "Üst hesap tanımlı değil.");
    EXPECT_EQ(focused(), "HESAP_KODU");
    // The pattern 999% covers the parent as well as the typed code: a refusal must create neither.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUPLAN WHERE HESAP_KODU LIKE '999%'"), "0");
    form->close();
    test::settle();
}

TEST_F(AccountCardTest, OpenNoCardForAnUnknownOrdinal) {
    // Starts at 1, so the 0 below shows that a refused call clears the result itself.
    std::int32_t opened = 1;
    EXPECT_EQ(SabitKartAc(13, "100", &opened), TALVOREN_INVALID_ARGUMENT);
    EXPECT_EQ(opened, 0);
}

TEST_F(AccountCardTest, DeriveANewAccountsDefaultsFromItsCodeAndParent) {
    // 770 gets a balance kind and currency settings to hand down, 320 a balance kind alone, and
    // 771 is added with neither, so that a sub-account has a parent with nothing to give.
    demo.execute(R"(
        UPDATE TBLMUPLAN SET HS_BLKZ = 'I', YEDEK5 = 'E', YEDEK6 = 'H', DOVIZ_TIPI = 1, HESAPLAMATURU = 'O'
            WHERE HESAP_KODU = '770'
        UPDATE TBLMUPLAN SET HS_BLKZ = 'P' WHERE HESAP_KODU = '320'
        INSERT INTO TBLMUPLAN (AGM, HESAP_KODU, HS_ADI) VALUES ('A', '771', 'Yansıtma'))");
    // One typed code and the answer it must get. The two last members go together: a fixed type
    // sends the focus to HS_ADI, an open one to agm, where the person may still choose.
    struct Case {
        std::string typed;
        std::string code, type, side, balance;
        bool typeFixed;
        std::string focus;
    };
    const Case cases[] = {
        {"159", "159", "A", "B", "A", true, "HS_ADI"},     {"688", "688", "A", "A", "G", true, "HS_ADI"},
        {"770-02", "770-02", "G", "B", "I", false, "agm"}, {"77001009", "770-01-009", "M", "B", "I", true, "HS_ADI"},
        {"771-01", "771-01", "G", "A", "A", false, "agm"}, {"320-02", "320-02", "G", "A", "P", false, "agm"},
    };
    for (const auto& expected : cases) {
        const auto answer = card.checkCode(expected.typed);
        // An ASSERT, as the record of a code that is not fresh would make the comparisons below
        // meaningless; it ends the case at the first such code.
        ASSERT_EQ(answer.outcome, AnswerKind::fresh) << expected.typed << ": " << answer.message;
        EXPECT_EQ(answer.record.HESAP_KODU, expected.code) << expected.typed;
        EXPECT_EQ(answer.record.AGM, expected.type) << expected.typed;
        EXPECT_EQ(answer.record.CALIS_TIP, expected.side) << expected.typed;
        EXPECT_EQ(answer.record.HS_BLKZ, expected.balance) << expected.typed;
        EXPECT_EQ(answer.typeFixed, expected.typeFixed) << expected.typed;
        EXPECT_EQ(answer.focus, expected.focus) << expected.typed;
        // The comparison uses the normalised code, so 77001009 and 770-02 both expect group 77.
        EXPECT_EQ(answer.record.HS_GRKOD, expected.code.substr(0, 2)) << expected.typed;
    }
    // A sub-account takes its main account's currency settings, also when typed without separators.
    const auto sub = card.checkCode("77001009");
    // inflationAdjusted is fed by YEDEK5 and monetary by YEDEK6. The parent holds E in one and H
    // in the other, so a mix-up of the two columns would show.
    EXPECT_EQ(sub.record.inflationAdjusted, "E");
    EXPECT_EQ(sub.record.monetary, "H") << "YEDEK6, apart from YEDEK5";
    EXPECT_EQ(sub.record.DOVIZ_TIPI, 1);
    EXPECT_EQ(sub.record.HESAPLAMATURU, "O");
    // The record carries E, which opens the inflation account; its code begins with 7, which
    // closes the monetary choice.
    EXPECT_TRUE(card.inflationAccountOpen(sub.record));
    EXPECT_FALSE(card.monetaryOpen(sub.record)) << "only 1 to 4 are monetary";
    // A main account of one level stays one; a main account chosen for 771-01 becomes a group.
    auto chosen = card.checkCode("771-01").record;
    // checkCode gave G for this two-level code. Overwriting it with A stands for a choice in the
    // type box, which typeAfterChoice then corrects by the code.
    chosen.AGM = "A";
    EXPECT_EQ(card.typeAfterChoice(chosen), "G");
}

TEST_F(AccountCardTest, RefuseCodesAndDeletesAsTheirRulesSay) {
    EXPECT_EQ(card.checkCode("100-01-001").outcome, AnswerKind::existing);
    EXPECT_EQ(card.checkCode("100-1").outcome, AnswerKind::refused);
    // The last level has four characters where the pattern leaves room for three.
    EXPECT_EQ(card.checkCode("100-01-0011").outcome, AnswerKind::refused) << "past the levels";
    EXPECT_EQ(card.checkCode("999-01").message, "Üst hesap tanımlı değil.");
    // With fixed levels a fourth level is refused for its shape. Releasing them lets the code
    // reach the rule about its parent: 100-01-001 is a sub-ledger account and can have nothing
    // below it.
    session->MuhRec.HesapSeviyeSabit = false;
    EXPECT_EQ(card.checkCode("100-01-001-01").message, "Üst hesap muavin hesap; altına hesap açılamaz.");
    const auto group = card.checkCode("100-02");
    EXPECT_EQ(group.record.AGM, "G") << "without fixed levels, fewer than three levels make a group";
    EXPECT_FALSE(group.typeFixed);
    // Three levels still suggest M, but without fixed levels the suggestion is not binding; with
    // them the same depth gave a fixed type.
    const auto sub = card.checkCode("100-01-005");
    EXPECT_EQ(sub.record.AGM, "M");
    EXPECT_FALSE(sub.typeFixed) << "the person may still choose";
    // The flag belongs to the session, not to this card, so it is put back before the deletes are
    // tried.
    session->MuhRec.HesapSeviyeSabit = true;

    // remove answers with a refusal or with nothing; 100 is refused because accounts such as
    // 100-01-001 lie below it.
    const auto refusal = card.remove("100");
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->message, "Alt hesapları olan hesap silinemez.");
    // A row in TBLMUHAGEC that names the account makes it used, although it has no accounts below.
    demo.execute("INSERT INTO TBLMUHAGEC (SUBE_KODU, KOD) VALUES (0, '100-01-001')");
    EXPECT_EQ(card.remove("100-01-001")->message, "Hesap muhasebe geçici tablosunda kullanılıyor; silinemez.");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUPLAN WHERE HESAP_KODU IN ('100', '100-01-001')"), "2");
}

TEST_F(AccountCardTest, RunTheApprovalAfterEveryCheckSoThatARefusalLeavesNoTransaction) {
    // Two third-level accounts that differ in CALIS_BAG: the one with F is accepted as a
    // difference account, the one with H is not.
    demo.execute("INSERT INTO TBLMUPLAN (AGM, HESAP_KODU, CALIS_BAG) VALUES ('M', '698-01-001', 'F'), "
                 "('M', '698-01-002', 'H')");
    demo.setSetting(WorkflowPaths::key, "12-2", "P1");
    // Approval is switched on in a session of its own. It takes over the ledger parameters, so
    // codes are checked by the same levels, and the card below is made after it in order to work
    // under it.
    const test::TestSession approving{demo};
    approving->MuhRec = session->MuhRec;
    approving->WorkPlaceVarmi = true;
    const auto approvals = [this] { return demo.row("SELECT COUNT(*) FROM TBLWORKFLOWTRA WHERE MODULNO = 12"); };
    LedgerAccountCard checked{nullptr};
    auto record = checked.checkCode("100-01-005").record;
    // With E the account is adjusted for inflation, and its difference account comes under the
    // check.
    record.inflationAdjusted = "E";

    // The inflation-difference account must be a sub-ledger difference account; the refusal leaves nothing open.
    demo.execute("INSERT INTO TBLWORKPATHTRA (SUBE_KODU, PATHKODU, SIRA, KULLANICINO) VALUES (0, 'P1', 1, 1)");
    // This account has the right depth but H in CALIS_BAG. Path P1 has its step by now, so an
    // approval started too early would succeed and leave a row to be counted.
    record.ENF_FARK_HESKOD = "698-01-002";
    const auto refusal = checked.save(record, true);
    ASSERT_TRUE(refusal.has_value());
    // The refusal names the control that holds the wrong value.
    EXPECT_EQ(refusal->control, "EnfFHesKod");
    EXPECT_FALSE(sessionConnection()->inTransaction());
    EXPECT_EQ(approvals(), "0");

    record.ENF_FARK_HESKOD = "698-01-001";
    // An empty result means that the account was saved.
    EXPECT_EQ(checked.save(record, true), std::nullopt);
    EXPECT_FALSE(sessionConnection()->inTransaction());
    // The account carries the key of its approval: ONAYNUM equals the INCKEYNO of the single row
    // for module 12.
    EXPECT_EQ(demo.row("SELECT ENF_FARK_HESKOD, ONAYTIPI, ONAYNUM FROM TBLMUPLAN WHERE HESAP_KODU = '100-01-005'"),
              "698-01-001|I|" + demo.row("SELECT MIN(INCKEYNO) FROM TBLWORKFLOWTRA WHERE MODULNO = 12"));
    EXPECT_EQ(approvals(), "1");

    // An approval that fails undoes the save.
    demo.execute("DELETE FROM TBLWORKPATHTRA");
    // The setting still names P1, but the path has no step left. The checks pass, the approval
    // throws instead of refusing, and the account row must vanish with the transaction.
    auto other = checked.checkCode("100-01-006").record;
    EXPECT_THROW(checked.save(other, true), Exception);
    EXPECT_FALSE(sessionConnection()->inTransaction());
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUPLAN WHERE HESAP_KODU = '100-01-006'"), "0");
}

/// The texts of a row of the totals grid.
QStringList totalsRow(const QAbstractItemModel& totals, int row) {
    QStringList cells;
    // Without a role data() gives the displayed text, so the callers compare formatted figures and
    // not numbers.
    for (int column = 0; column < totals.columnCount(); ++column) cells << totals.index(row, column).data().toString();
    return cells;
}

TEST_F(AccountCardTest, ShowTheMonthsTotalsOfTheAccountAndTheirSumOnTheAmountsPage) {
    // January's invoice and its collection in part, March's invoice.
    demo.execute("INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR) VALUES "
                 "(1, '0000001', 1, '120-01-001', '20260110', '1', 'Fatura', 1000), "
                 "(1, '0000002', 1, '120-01-001', '20260120', '2', 'Tahsilat', 250), "
                 "(3, '0000003', 1, '120-01-001', '20260305', '1', 'Fatura', 400.5)");
    std::int32_t opened = 0;
    ASSERT_EQ(SabitKartAc(11, "120-01-001", &opened), TALVOREN_OK) << talvoren_last_error();
    QPointer<QWidget> form = openCard();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(test::showActive(*form));
    test::settle();
    auto& pages = *form->findChild<QTabWidget*>("HesapPageControl");
    // The tab is clicked, not set by index, so the page opens the way a person opens it.
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(3).center());
    test::settle();
    ASSERT_EQ(pages.currentWidget()->objectName(), "HesapSheet4");
    const auto& totals = *form->findChild<QTableView*>("sgToplamlar")->model();
    // Fourteen rows are the titles, twelve months and the sum; seven columns are the month, three
    // amounts and three quantities. The row number is therefore the month's number.
    ASSERT_EQ(totals.rowCount(), 14);
    ASSERT_EQ(totals.columnCount(), 7);
    EXPECT_EQ(totalsRow(totals, 0), (QStringList{"Ay", "Borç Tutarı", "Alacak Tutarı", "Tutar Farkı", "Borç Miktarı",
                                                 "Alacak Miktarı", "Miktar Farkı"}));
    // BA 1 counts as debit and 2 as credit: 1,000 less 250 leaves 750 for January.
    EXPECT_EQ(totalsRow(totals, 1), (QStringList{"Ocak", "1.000,00", "250,00", "750,00", "0,000", "0,000", "0,000"}));
    // A month without vouchers shows zeros, not empty cells.
    EXPECT_EQ(totalsRow(totals, 2), (QStringList{"Şubat", "0,00", "0,00", "0,00", "0,000", "0,000", "0,000"}));
    EXPECT_EQ(totalsRow(totals, 3), (QStringList{"Mart", "400,50", "0,00", "400,50", "0,000", "0,000", "0,000"}));
    // The sum adds up the months: 1,000 and 400.50 make 1,400.50, less 250 leaves 1,150.50.
    EXPECT_EQ(totalsRow(totals, 13),
              (QStringList{"Toplam", "1.400,50", "250,00", "1.150,50", "0,000", "0,000", "0,000"}));
    // The figures stand to the right, and only those of the sum in bold.
    const auto bold = [&](int row, int column) {
        return totals.index(row, column).data(Qt::FontRole).value<QFont>().bold();
    };
    EXPECT_TRUE(bold(13, 1));
    EXPECT_FALSE(bold(13, 0));
    EXPECT_FALSE(bold(1, 1));
    EXPECT_EQ(totals.index(1, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    // An invalid value means that the model gives no alignment of its own, which leaves the titles
    // to the view's default.
    EXPECT_FALSE(totals.index(0, 1).data(Qt::TextAlignmentRole).isValid()) << "the titles keep their place";
    form->close();
    test::settle();
}

TEST_F(AccountCardTest, TakeTheTotalsOfTheSessionsBranchAloneWhereVouchersAreKeptByBranch) {
    demo.execute("INSERT INTO TBLMUHFIS (SUBE_KODU, AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR) VALUES "
                 "(5, 1, '0000001', 1, '120-01-001', '20260110', '1', 'Fatura', 77)");
    // With H in YEDEK4 the voucher of branch 5 counts for the session too and January shows 77;
    // with E the session's branch stands alone and has none.
    for (const auto& [letter, january] : {std::pair{"H", 77.0}, {"E", 0.0}}) {
        demo.execute(std::string{"UPDATE TBLMUHAPRM SET YEDEK4 = '"} + letter + "'");
        // The card is made anew after the parameter has changed. Unlike the grid, totals has no
        // title row: [0][0] is January's debit.
        EXPECT_EQ(LedgerAccountCard{nullptr}.totals("120-01-001")[0][0], january) << letter;
    }
}

TEST_F(AccountCardTest, OpenTheSubLedgerPreQueryFormForTheShownAccount) {
    std::int32_t opened = 0;
    ASSERT_EQ(SabitKartAc(11, "120-01-001", &opened), TALVOREN_OK) << talvoren_last_error();
    QPointer<QWidget> form = openCard();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(test::showActive(*form));
    test::settle();
    auto& pages = *form->findChild<QTabWidget*>("HesapPageControl");
    pages.setCurrentWidget(form->findChild<QWidget*>("HesapSheet4"));
    test::settle();
    QTest::mouseClick(form->findChild<QPushButton*>("btnmuavin"), Qt::LeftButton);
    test::settle();
    QPointer<QWidget> preQuery;
    // The pre-query form is a window of its own, not a child of the card, so it is looked for
    // among the top-level windows; hidden ones are passed over.
    for (auto* window : QApplication::topLevelWidgets())
        if (window->objectName() == "OnSorguForm" && window->isVisible()) preQuery = window;
    ASSERT_NE(preQuery, nullptr);
    // Both ends of the range carry the shown code, which limits the query to this one account.
    for (const char* edit : {"hesKodu__1", "heskodu__2"})
        EXPECT_EQ(preQuery->findChild<QLineEdit*>(edit)->text(), "120-01-001") << edit;
    delete preQuery.data();
    // Back on the code, as the person leaves the card.
    pages.setCurrentWidget(form->findChild<QWidget*>("HesapSheet1"));
    test::settle();
    // The code can take the focus now that its page is the current one again.
    form->findChild<QWidget*>("HESAP_KODU")->setFocus();
    test::settle();
    form->close();
}

} // namespace
} // namespace talvoren
