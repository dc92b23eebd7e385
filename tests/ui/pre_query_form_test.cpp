/*
 * Drives the pre-query forms the way a person does, with key presses and mouse clicks on real
 * widgets, and checks what reaches the form's settings, the report sheet and the database. open()
 * must come first in a test that uses the fixture's helpers, because control(), list(), click()
 * and items() look names up in the window it stored last. addField() only adds a row; condition()
 * then opens the last row, fills it in and accepts it. A report run finishes inside the click that
 * starts it, so its sheet can be read on the next line. The project range test builds its own page
 * and leaves those helpers alone.
 */
#include "pre_query_window.hpp"

namespace talvoren {
namespace {

TEST_F(PreQueryWindow, ConditionsBuiltByKeysAndClicksRunTheReportOverTheirRows) {
    auto form = std::make_shared<AccountsPreQuery>();
    open(form);
    EXPECT_EQ(control<QTabWidget>("PageControl").currentWidget()->objectName(), "KisitTabSheet");
    EXPECT_TRUE(control<QPushButton>("RaporBtn1").isEnabled()) << "no restriction is a valid list";

    // ( İl = Ankara OR Unvan = O'Neill Trading ) AND Risk >= 0, sorted by Kod descending.
    click("tbParBasla");
    // The number is a count of steps down from the first field, so 2 goes from Kod past Unvan to
    // İl.
    addField("SahaLB", 2);
    EXPECT_FALSE(control<QPushButton>("RaporBtn1").isEnabled()) << "a condition not yet accepted";
    condition(0, "Ankara");
    addField("SahaLB", 1);
    // The last argument clicks AndOrRG_1 before accepting, which joins this row to the one above
    // with OR.
    condition(0, "O'Neill Trading", true);
    EXPECT_TRUE(control<QToolButton>("tbParBitir").isEnabled());
    click("tbParBitir");
    addField("SahaLB", 3);
    // Four steps down the kind list give >=, the operator in the hand-written SQL below.
    condition(4, "0");
    EXPECT_THAT(items("KisitLB"), ElementsAre("(", "İl", "Unvan", ")", "Risk"));
    EXPECT_TRUE(control<QPushButton>("RaporBtn1").isEnabled());

    // The selected row shows its condition without opening it.
    list("KisitLB").setCurrentRow(2);
    settle();
    EXPECT_EQ(control<QLineEdit>("Value1Edit").text(), "O'Neill Trading");
    EXPECT_TRUE(control<QRadioButton>("AndOrRG_1").isChecked());
    // Selecting a row only displays its condition; the kind stays locked until Space opens the
    // row.
    EXPECT_FALSE(control<QComboBox>("KisitTurCombo").isEnabled());

    control<QTabWidget>("PageControl").setCurrentWidget(&control<QWidget>("SiralamaTabSheet"));
    // Descending is clicked before the field is added, and the run returns M003 ahead of M002.
    click("SiralamaRG_1");
    addField("OrderSahaLB", 0);
    EXPECT_THAT(items("OrderLB"), ElementsAre("Kod"));
    EXPECT_TRUE(control<QCheckBox>("KumDokCB").isEnabled());

    click("RaporBtn1");
    ASSERT_NE(form->report, nullptr);
    // Parentheses take up rows of their own: "(", İl, Unvan, ")" and Risk make 5.
    EXPECT_EQ(form->kept.KisitSayisi, 5);
    EXPECT_THAT(listed(*form->report), ElementsAre("M003", "M002"));
    // The same restriction written by hand and run straight on the database must give the rows the
    // report listed, in the same order.
    EXPECT_THAT(demo.rows("SELECT CARI_KOD FROM TBLCASABIT WHERE (CARI_IL = 'Ankara' OR CARI_ISIM = 'O''Neill "
                          "Trading') AND RISK_SINIRI >= 0 ORDER BY CARI_KOD DESC"),
                ElementsAre("M003", "M002"));
    // The form stays open, reset for the next run.
    EXPECT_TRUE(items("KisitLB").empty());
    EXPECT_TRUE(items("OrderLB").empty());
    EXPECT_FALSE(control<QCheckBox>("KumDokCB").isEnabled());
    // window_ is a QPointer, which turns null once its widget is destroyed, so the check below
    // sees the deletion and not just a hidden window.
    window_->close();
    settle();
    EXPECT_TRUE(window_.isNull()) << "the window frees itself and its form";
}

TEST_F(PreQueryWindow, AReopenedConditionKeepsItsQuoteAndAPanelHoldsThePage) {
    auto form = std::make_shared<AccountsPreQuery>();
    open(form);
    addField("SahaLB", 1);
    condition(0, "O'Neill Trading");
    // The stored value is a finished SQL literal: outer quotes added and the inner one doubled.
    // The editor must undo both when the row is reopened, or each acceptance would double the
    // quote again.
    EXPECT_EQ(form->Ayarlar.read<conditionValue>(0), "'O''Neill Trading'");

    auto& rows = list("KisitLB");
    rows.setFocus();
    press(&rows, Qt::Key_Space);
    EXPECT_EQ(control<QLineEdit>("Value1Edit").text(), "O'Neill Trading") << "as typed, the quote kept";
    EXPECT_FALSE(control<QWidget>("Button_Panel").isEnabled()) << "an open condition holds the commands";
    auto& pages = control<QTabWidget>("PageControl");
    pages.setCurrentIndex(2);
    EXPECT_EQ(pages.currentWidget()->objectName(), "KisitTabSheet") << "and the page";
    click("ButtonTamam");
    EXPECT_EQ(form->Ayarlar.read<conditionValue>(0), "'O''Neill Trading'") << "accepted again, stored unchanged";
    EXPECT_TRUE(control<QWidget>("Button_Panel").isEnabled());

    // A kind left unchosen keeps the focus; Delete removes the row.
    addField("SahaLB", 4);
    rows.setFocus();
    rows.setCurrentRow(1);
    press(&rows, Qt::Key_Space);
    // Index -1 clears the combo's choice, so the Tab below tries to leave without a kind.
    control<QComboBox>("KisitTurCombo").setCurrentIndex(-1);
    press(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(test::focused(), "KisitTurCombo");
    // Backing out of the condition leaves the second row in the list with no field stored, and
    // that one row is enough to block the report until it is deleted.
    click("ButtonIpt");
    EXPECT_FALSE(control<QPushButton>("RaporBtn1").isEnabled()) << "a condition row without its field";
    rows.setFocus();
    rows.setCurrentRow(1);
    press(&rows, Qt::Key_Delete);
    EXPECT_THAT(items("KisitLB"), ElementsAre("Unvan"));
    EXPECT_TRUE(control<QPushButton>("RaporBtn1").isEnabled());
}

TEST_F(PreQueryWindow, ADateRangeIsTypedIntoTheDateEditorsAndABadDateStoresNothing) {
    // M002 alone falls inside the range typed below; the other accounts sit one day past its end,
    // so a bound that let in one day too many would list them.
    demo.execute("UPDATE TBLCASABIT SET KAYITTARIHI = '2026-03-15' WHERE CARI_KOD = 'M002'\n"
                 "UPDATE TBLCASABIT SET KAYITTARIHI = '2026-04-01' WHERE CARI_KOD <> 'M002'");
    auto form = std::make_shared<AccountsPreQuery>();
    open(form);
    addField("SahaLB", 4);
    auto& rows = list("KisitLB");
    rows.setFocus();
    press(&rows, Qt::Key_Space);
    // Five steps from the first kind land on 5, the number read back after the condition is
    // accepted.
    for (int step = 0; step < 5; ++step) press(QApplication::focusWidget(), Qt::Key_Down); // between
    press(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    ASSERT_EQ(test::focused(), "Tarih1");
    EXPECT_FALSE(control<QWidget>("Value1Edit").isVisible());
    EXPECT_TRUE(control<QWidget>("Tarih2").isVisible());
    QTest::keyClicks(QApplication::focusWidget(), "31022026");
    // Tab leaves the impossible date without complaint; the check comes when the condition is
    // accepted, and it sends the focus back to the faulty editor.
    press(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(test::focused(), "Tarih2");
    QTest::keyClicks(QApplication::focusWidget(), "31032026");
    click("ButtonTamam");
    EXPECT_EQ(test::focused(), "Tarih1") << "no 31 February";
    EXPECT_EQ(form->Ayarlar.read<conditionField>(0), noReportValue);
    // Only the first date is typed again. The second survives the refused attempt, as the reopened
    // row shows further down.
    test::type(*window_, "Tarih1", "01032026");
    click("ButtonTamam");
    EXPECT_EQ(form->Ayarlar.read<conditionKind>(0), 5);

    rows.setFocus();
    press(&rows, Qt::Key_Space);
    EXPECT_EQ(control<QLineEdit>("Tarih1").text(), "01.03.2026");
    EXPECT_EQ(control<QLineEdit>("Tarih2").text(), "31.03.2026");
    // An open condition holds the command buttons, so it is closed before the report is started.
    // The run still uses the range stored earlier.
    click("ButtonIpt");
    click("RaporBtn1");
    EXPECT_THAT(listed(*form->report), ElementsAre("M002"));
}

/// Two print queues that print nothing.
struct TwoQueues final : SpoolerPort {
    // Throwing makes an attempt to open a print job show up as an error; the test needs only the
    // queue names.
    std::unique_ptr<RawJob> open(int) override { throw std::logic_error{"nothing prints here"}; }
    // The order matters: the report keeps a queue's position, so Depo is 1.
    std::vector<std::string> printers() const override { return {"Muhasebe", "Depo"}; }
};

TEST_F(PreQueryWindow, ThePrinterSetUpBeforeADraftRunChoosesItsPrintQueue) {
    // The substitute spooler goes into the libraries before the session is made from them, and the
    // session exists before the form opens.
    auto ports = builtInLibraries();
    ports.plug<SpoolerPort>(std::make_shared<TwoQueues>());
    const test::TestSession printing{demo, ports};
    auto form = std::make_shared<AccountsPreQuery>();
    open(form);
    control<QTabWidget>("PageControl").setCurrentWidget(&control<QWidget>("PrintTabSheet"));
    click("TaslakCB");
    click("YaziciAyar");
    // The person has to be in place before the report click, because the printer dialog appears
    // during that run.
    const test::Person person{{[](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), "pdGenel");
        press(QApplication::focusWidget(), Qt::Key_Down);
        press(QApplication::focusWidget(), Qt::Key_Down);
        press(QApplication::focusWidget(), Qt::Key_Return);
    }}};
    click("RaporBtn1");
    settle();
    ASSERT_NE(form->report, nullptr);
    EXPECT_TRUE(form->report->Draft);
    EXPECT_EQ(form->report->ReportPrinterIndex, 1) << "Depo, the second queue";
}

TEST_F(PreQueryWindow, HelpWithoutTheHelpSystemSaysItCannotBeHad) {
    open(std::make_shared<AccountsPreQuery>());
    click("HelpBtn1");
    settle();
    QMessageBox* box = nullptr;
    // The box is not looked up through window_, so the top-level windows are searched. The
    // visibility test passes over boxes that are hidden.
    for (auto* window : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<QMessageBox*>(window); shown && shown->isVisible()) box = shown;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), "Ondradll.dll dosyasından yardım sistemi fonksiyonu alınamadı");
    // Closed by hand, since the fixture's destructor deletes only windows named OnSorguForm.
    box->close();
    settle();
}

TEST_F(PreQueryWindow, ADraftSavedWithItsScalesIsReadBackByTheModulesMessage) {
    auto form = std::make_shared<AccountsPreQuery>();
    open(form);
    addField("SahaLB", 2);
    condition(0, "Dublin");
    control<QTabWidget>("PageControl").setCurrentWidget(&control<QWidget>("tsOlcek"));
    auto& scales = control<ui::TKavCompGrid>("ncOlcek");
    scales.setFocus();
    // The model counts rows from 0 while Cells counts this one as 3, so model row 2 is the row
    // that Cells(1, 3) and Olcek(3) read.
    scales.setCurrentIndex(scales.model()->index(2, 0)); // "Tutar", NDS kind 3
    press(&scales, Qt::Key_Space);
    press(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "1000");
    press(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->Olcek(3), "1,000");
    EXPECT_EQ(scales.Cells(1, 3), "1,000");
    click("btnSakla");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM KAVRIN..RAPSVDIR WHERE RAPOR_ID = 'CARILISTE'"), "1");
    // Both forms' windows carry the same object name, so the first is closed before open() looks
    // for the second.
    window_->close();
    settle();

    auto again = std::make_shared<AccountsPreQuery>();
    auto& window = open(again);
    // Opening alone does not load the draft; the rows appear only after the message below.
    EXPECT_TRUE(items("KisitLB").empty());
    ui::sendMessage(&window, {static_cast<ui::Msg>(1084), 1085});
    settle();
    EXPECT_THAT(items("KisitLB"), ElementsAre("İl"));
    EXPECT_EQ(control<ui::TKavCompGrid>("ncOlcek").Cells(1, 3), "1,000");
}

/// An accounting report's form that keeps what the person left in "include branches" when the report starts.
class LedgerPreQuery final : public TMuhOnSorguFrm {
public:
    LedgerPreQuery() : TMuhOnSorguFrm{12, 3, "MIZAN"} { Caption = "Mizan"; }
    // Starts no report; it appends the value SubeDahil has at the moment of the click, so two runs
    // leave two entries.
    void RaporBtn1Click() override { branches.push_back(SubeDahil); }
    std::vector<bool> branches;
};

TEST_F(PreQueryWindow, IncludeBranchesIsOfferedInTheHeadOfficeAndHandedOverAsClicked) {
    company().vouchersByBranch = true;
    company().MerkezSubeMi = true;
    auto form = std::make_shared<LedgerPreQuery>();
    form->FormCreate();
    open(form);
    EXPECT_EQ(control<QTabWidget>("PageControl").currentWidget()->objectName(), "TabGenelKst");
    auto& branches = control<QCheckBox>("SubeDahil");
    EXPECT_TRUE(branches.isVisible());
    EXPECT_FALSE(branches.isChecked());
    click("RaporBtn1");
    // A check box reacts on its indicator and label only. The default click goes to the widget's
    // centre, which can miss both when the box is wider than its text, so this one aims near the
    // left edge.
    QTest::mouseClick(&branches, Qt::LeftButton, {}, QPoint{4, branches.height() / 2});
    click("RaporBtn1");
    EXPECT_THAT(form->branches, ElementsAre(false, true));
}

TEST_F(PreQueryWindow, TheProjectRangeTakesKnownCodesAndKeepsTheFocusOnAnUnknownOne) {
    demo.execute("INSERT INTO TBLPROJE (PROJE_KODU, PROJE_ACIKLAMA) VALUES ('P1', 'Depo'), ('P9', 'Ofis')");
    TProjeRehber range;
    ui::TKavForm page{sessionWindowHost(), nullptr, ui::WithModule{4, 12}};
    // The frame and the extra field are children of a page on the stack. Declared after it, they
    // are destroyed before it, so the page never tries to delete them itself.
    ui::TProjeRehber frame{range, &page};
    // Gives Tab somewhere to go once the frame lets the focus leave.
    QLineEdit after{&page};
    after.move(0, 80);
    ASSERT_TRUE(test::showActive(page));
    test::type(page, "edtProjealt", "P1");
    press(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(test::focused(), "edtProjeust") << "a project that exists is copied up";
    EXPECT_EQ(test::field(page, "edtProjeust").text(), "P1");
    test::type(page, "edtProjeust", "P5");
    press(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(test::focused(), "edtProjeust") << "no project P5";
    test::type(page, "edtProjeust", "P9");
    press(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_NE(test::focused(), "edtProjeust");
    // The typed codes reach the range object handed to the frame, which builds the condition from
    // both ends.
    EXPECT_EQ(range.GetCondition(), "( PROJE_KODU >= 'P1' AND PROJE_KODU <= 'P9')");
    test::type(page, "edtProjealt", "X");
    press(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(test::focused(), "edtProjealt");
}

} // namespace
} // namespace talvoren
