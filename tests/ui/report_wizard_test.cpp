/*
 * Works the report wizard as a user does and checks the definition it builds, the file that
 * definition is saved to, and the rows that come from running it. The helpers at the top find
 * controls by object name, act through mouse and key events, and let events settle before the next
 * step. In the fixture, wizard holds the definition, desk shows it in a window and main collects
 * the sheets of the reports that are run. A test hands over its acts before the window opens, one
 * for each dialog in the order in which they appear. Saved definitions are also run through a
 * script client, whose rows are compared with those of a plain query.
 */
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "reports/wizard/definition_file.hpp"
#include "reports/wizard/wizard_window.hpp"
#include "support/sheet_rows.hpp"
#include "support/temporary_folder.hpp"
#include "ui/test_toolkit.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QTabWidget>
#include <QToolButton>

namespace talvoren {
namespace {

using test::click;
using test::Person;
using test::rowText;
using test::settle;
using testing::ElementsAre;
using testing::HasSubstr;

// Throws for an unknown name, which ends the test with a clear message where a null reference
// would bring it down.
QListWidget& list(QWidget& form, const char* name) {
    auto* found = form.findChild<QListWidget*>(name);
    if (found == nullptr) throw std::runtime_error{std::string{"no list "} + name};
    return *found;
}

// Only the whole caption matches. Of several equal items the first is taken.
QListWidgetItem& item(QListWidget& list, const QString& caption) {
    const auto found = list.findItems(caption, Qt::MatchExactly);
    if (found.isEmpty()) throw std::runtime_error{"no item " + caption.toStdString()};
    return *found.front();
}

// The rectangle is in the viewport's coordinates, so the click goes to the viewport. An item
// scrolled out of view would not be hit.
void clickItem(QListWidget& list, const QString& caption) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(&item(list, caption)).center());
    settle();
}

void doubleClickItem(QListWidget& list, const QString& caption) {
    // Measured once, before the single click that comes ahead of the double click, so both land on
    // the same spot.
    const auto at = list.visualItemRect(&item(list, caption)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    settle();
}

// The captions from top to bottom, so that a comparison also checks the order.
QStringList items(QWidget& form, const char* name) {
    QStringList shown;
    auto& found = list(form, name);
    for (int row = 0; row < found.count(); ++row) shown << found.item(row)->text();
    return shown;
}

/// Clicks the page's tab: the page that is shown then.
QString tryPage(QWidget& form, const char* name) {
    auto& pages = *form.findChild<QTabWidget*>("SihirbazPControl");
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {},
                      pages.tabBar()->tabRect(pages.indexOf(form.findChild<QWidget*>(name))).center());
    settle();
    // The page is read back because the wizard may refuse the change: with no view chosen, the
    // free report stays on VNamesTSheet.
    return pages.currentWidget()->objectName();
}

// For a change of page that must succeed. tryPage is for a change that may be refused.
void page(QWidget& form, const char* name) {
    EXPECT_EQ(tryPage(form, name), name);
}

/// Picks the fields of the source list one at a time and adds each.
void add(QWidget& form, const char* source, const char* button, std::initializer_list<const char*> captions) {
    for (const auto* caption : captions) {
        // List and item are looked up anew for each caption, so positions that shift after an
        // addition do no harm.
        clickItem(list(form, source), caption);
        click(form, button);
        settle();
    }
}

/// A check box or a radio button, ticked with the space key.
void tick(QWidget& form, const char* name) {
    auto* control = form.findChild<QAbstractButton*>(name);
    if (control == nullptr) throw std::runtime_error{std::string{"no button "} + name};
    control->setFocus(Qt::TabFocusReason);
    // Space toggles a check box, so a second call for the same box would clear it again. A radio
    // button just stays chosen.
    test::press(control, Qt::Key_Space);
}

QComboBox& combo(QWidget& form, const char* name) {
    return *form.findChild<QComboBox*>(name);
}

/// Chooses a combo's item by typing its first letters, as the keyboard does in a closed combo.
void choose(QWidget& form, const char* name, const QString& caption) {
    // Letters are enough if no other item reached first begins with them: "RISK" chooses
    // RISK_SINIRI and "VADE" chooses VADE_GUNU.
    auto& box = combo(form, name);
    box.setFocus();
    QTest::keyClicks(&box, caption);
    settle();
}

/// The file dialog takes the name given it.
std::function<void(QWidget&)> fileName(const std::filesystem::path& file) {
    // The path is copied into the function, which runs only when the dialog opens; a reference to
    // the argument might be dead by then.
    return [file](QWidget& dialog) {
        EXPECT_THAT(qobject_cast<QFileDialog*>(&dialog)->nameFilters(), ElementsAre("Kavrin Rapor Dosyası (*.qlp)"));
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        // Pasted, so that no completion list takes the Enter key.
        name->setText(QString::fromStdString(file.string()));
        QTest::keyClick(name, Qt::Key_Return);
    };
}

/// The report's rows as a script of the client reads them from QLPRaporGetir, "|" between cells.
std::vector<std::string> rowsFromClient(const std::filesystem::path& file) {
    // CellValue takes the column first and then the row, both counted from 0. The brackets mark
    // where a row starts and ends in the script's output.
    const auto said = test::saidInSession(fmt::format(R"(
Set data = s.QLPRaporGetir("{}", "")
For r = 0 To data.BoundY - 1
    line = ""
    For c = 0 To data.BoundX - 1
        If c > 0 Then line = line & "|"
        line = line & data.CellValue(c, r)
    Next
    WScript.Echo "[" & line & "]"
Next
)",
                                                      file.string()));
    std::vector<std::string> rows;
    // Takes what stands between each pair of brackets: for "[a|b]" the text starts at 1 and is 4 -
    // 0 - 1 = 3 long, "a|b". A cell that held a bracket itself would upset the split.
    for (std::size_t at = said.find('['); at != std::string::npos; at = said.find('[', at + 1))
        rows.push_back(said.substr(at + 1, said.find(']', at) - at - 1));
    return rows;
}

/// The accounts of the sample company in a wizard whose captions are the column names.
class ReportWizardWindow : public test::WindowTest {
protected:
    ReportWizardWindow() {
        demo.addSample();
        // The table is named before AlanlariDoldur is called, so that the fields offered in the
        // wizard are those of the accounts.
        wizard.Tanim.KaynakTablo = "TBLCASABIT";
        wizard.Tanim.RaporKodu = -1;
        wizard.AlanlariDoldur();
    }

    bool show(const std::vector<std::function<void(QWidget&)>>& acts) {
        // Lives until the wizard has closed, so the acts can also answer the dialogs opened from
        // within it.
        Person person{acts};
        return SihirbaziGoster(desk, {.caption = "Kavrin Rapor Sihirbazı"});
    }

    TSihirbaz wizard;
    TGRapMForm main;
    // Built from wizard and main, so both are declared above it and outlive it.
    SihirbazMasasi desk{wizard, main, nullptr};
    test::TemporaryFolder folder;
};

TEST_F(ReportWizardWindow, ADefinitionMadeByKeysAndClicksIsSavedReadBackAndRunForAClient) {
    const auto file = folder.path() / "riskler.qlp";
    show({[&](QWidget& form) {
              // Five fields; the list of the report's fields takes them in the order they were added.
              add(form, "RaporListBox1", "IncludeBtn",
                  {"CARI_KOD", "CARI_TIP", "CARI_ISIM", "VADE_GUNU", "RISK_SINIRI"});
              EXPECT_THAT(items(form, "SahaListBox"),
                          ElementsAre("CARI_KOD", "CARI_TIP", "CARI_ISIM", "VADE_GUNU", "RISK_SINIRI"));

              // The risk's total also shows its division by the days' total: places 4 and 3 of the fields.
              page(form, "ToplamTSheet");
              // Of the five fields only the two numbers are offered for a total.
              EXPECT_THAT(items(form, "RaporListBox2"), ElementsAre("VADE_GUNU", "RISK_SINIRI"));
              add(form, "RaporListBox2", "IncButton3", {"VADE_GUNU", "RISK_SINIRI"});
              doubleClickItem(list(form, "ToplamListBox"), "RISK_SINIRI");
              ASSERT_TRUE(form.findChild<QWidget*>("Toplam_Panel")->isVisible());
              tick(form, "Bolme");
              choose(form, "Bolunen", "RISK");
              // Pressed too early on purpose: the divisor is still open, so the panel has to stay
              // and move the focus to it.
              click(form, "TopOkBtn");
              settle();
              EXPECT_EQ(test::focused(), "Bolen") << "a division without its divisor is not stored";
              choose(form, "Bolen", "VADE");
              click(form, "TopOkBtn");
              settle();
              EXPECT_FALSE(form.findChild<QWidget*>("Toplam_Panel")->isVisible());
              // Totals and fields both count from 0. RISK_SINIRI was the second total added, hence
              // [1]; among the five fields it stands at 4 and VADE_GUNU at 3.
              EXPECT_EQ(wizard.Tanim.TopBolunen[1], 4);
              EXPECT_EQ(wizard.Tanim.TopBolen[1], 3);

              // Removing the type and dragging the risk to the top carry the division's places along.
              page(form, "SahaTSheet");
              auto& fields = list(form, "SahaListBox");
              clickItem(fields, "CARI_TIP");
              click(form, "ExcludeBtn");
              settle();
              // Both points are measured before the button goes down, while the list is still at
              // rest.
              const auto from = fields.visualItemRect(&item(fields, "RISK_SINIRI")).center();
              const auto to = fields.visualItemRect(&item(fields, "CARI_KOD")).center();
              QTest::mousePress(fields.viewport(), Qt::LeftButton, {}, from);
              // The drag needs this move between press and release; without it the item would only
              // be clicked.
              QTest::mouseMove(fields.viewport(), to);
              QTest::mouseRelease(fields.viewport(), Qt::LeftButton, {}, to);
              settle();
              EXPECT_THAT(items(form, "SahaListBox"), ElementsAre("RISK_SINIRI", "CARI_KOD", "CARI_ISIM", "VADE_GUNU"));
              // Without CARI_TIP the days move from 3 to 2 and the risk from 4 to 3. With the risk
              // dragged to the top it stands at 0, and the days are pushed back to 3. The
              // divisor's 3 is thus a new place and not one left untouched.
              EXPECT_EQ(wizard.Tanim.TopBolunen[1], 0);
              EXPECT_EQ(wizard.Tanim.TopBolen[1], 3);
              page(form, "ToplamTSheet");
              doubleClickItem(list(form, "ToplamListBox"), "RISK_SINIRI");
              // The panel turns the stored places back into names, so a stale place would show the
              // wrong field here.
              EXPECT_EQ(combo(form, "Bolunen").currentText(), "RISK_SINIRI");
              EXPECT_EQ(combo(form, "Bolen").currentText(), "VADE_GUNU");
              click(form, "TopIptBtn");
              settle();

              // Sorted by code, descending.
              page(form, "SiraTSheet");
              add(form, "RaporListBox3", "IncButton2", {"CARI_KOD"});
              doubleClickItem(list(form, "SiralamaListBox"), "CARI_KOD");
              // The second button of the group, which gives the DESC of the query further down.
              tick(form, "SiralamaRG_1");
              click(form, "SiraOkBtn");
              settle();

              // The name like "O'Neill%", or else a customer: the quote stays as it was typed when the panel reopens.
              page(form, "KisitTSheet");
              add(form, "RaporListBox4", "IncButton4", {"CARI_ISIM", "CARI_TIP"});
              doubleClickItem(list(form, "KisitListBox"), "CARI_ISIM");
              auto& operators = combo(form, "KisitTurCombo");
              // Reaches the operator by keys alone. The check after the loop fails if the order of
              // the operators changes.
              for (int step = 0; step < 6; ++step) test::press(&operators, Qt::Key_Down);
              EXPECT_EQ(operators.currentText(), "Benzer");
              test::type(form, "Value1Edit", "O'Neill%");
              click(form, "KisitOkBtn");
              settle();
              doubleClickItem(list(form, "KisitListBox"), "CARI_TIP");
              test::type(form, "Value1Edit", "A");
              // Joins this restriction to the one before it with OR, as in the query that the
              // client's rows are compared with.
              tick(form, "AndOrRG_1");
              click(form, "KisitOkBtn");
              settle();
              doubleClickItem(list(form, "KisitListBox"), "CARI_ISIM");
              EXPECT_EQ(test::field(form, "Value1Edit").text(), "O'Neill%");
              // Stored a second time from the reopened panel. If the panel doubled the quote on
              // the way in or out, the next check of KisitDeger1 would show it.
              click(form, "KisitOkBtn");
              settle();
              // The definition keeps the plain quote. It is doubled only in SQL, as 'O''Neill%' in
              // the query below.
              EXPECT_EQ(wizard.Tanim.KisitDeger1[0], "O'Neill%");

              page(form, "TabSheet1");
              test::type(form, "Baslik", "Risk Listesi");
              test::type(form, "neNusha", "2");
              // Opens the file dialog, which the second act answers.
              click(form, "SaklaBtn");
              settle();
              // Closes the wizard after the save; the definition stays in wizard.Tanim for the
              // checks that follow.
              click(form, "CancelButton1");
          },
          fileName(file)});

    // The file reads back to what was made, and is written again to the same bytes.
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto bytes = readFile(file);
    RaporTanimi read;
    RaporTanimiOku(bytes, read, file.string(), false);
    EXPECT_EQ(wizard.Tanim.DosyaAdi, file.string());
    EXPECT_FALSE(wizard.Tanim.Degisti);
    // The name is made equal first, so that the comparison tells about the report itself and not
    // about where it was read from.
    read.DosyaAdi = wizard.Tanim.DosyaAdi;
    EXPECT_TRUE(read == wizard.Tanim);
    EXPECT_EQ(read.Baslik, "Risk Listesi");
    EXPECT_EQ(read.NushaSayisi, 2);
    EXPECT_THAT(read.Sahalar, ElementsAre("RISK_SINIRI", "CARI_KOD", "CARI_ISIM", "VADE_GUNU"));
    // Writing what was read gives the same bytes, so reading lost nothing that the file holds.
    EXPECT_EQ(RaporTanimiBaytlari(read, false), bytes);

    // A client runs it: the rows of the same query, in SQL as the definition says it.
    const auto expected = demo.rows("SELECT RISK_SINIRI, CARI_KOD, CARI_ISIM, VADE_GUNU FROM TBLCASABIT "
                                    "WHERE (CARI_ISIM LIKE 'O''Neill%') OR (CARI_TIP = 'A') ORDER BY CARI_KOD DESC");
    // Makes sure that there are rows to compare: two empty lists would be equal too.
    EXPECT_EQ(expected.size(), 3U) << "the three customers";
    EXPECT_EQ(rowsFromClient(file), expected);
}

/// A definition file whose bytes were changed after they were written.
std::filesystem::path hostileFile(const std::filesystem::path& file, std::size_t at, std::string_view bytes) {
    RaporTanimi tanim;
    tanim.KaynakTablo = "TBLCASABIT";
    tanim.Sahalar = {"CARI_KOD"};
    auto written = RaporTanimiBaytlari(tanim, false);
    // Overwrites in place, as many bytes as are given, so the length of the file and all later
    // positions stay as they were. The place has to lie within the written bytes; past their end,
    // replace throws.
    written.replace(at, bytes.size(), bytes);
    replacePrivateFile(file, written);
    return file;
}

/// The box that shows a failure: what it said, and it is closed.
std::function<void(QWidget&)> failureShown(QString& said) {
    // Writes through a reference, so the caller's string must outlive the wizard. The tests also
    // wait on that string to know that the box was answered.
    return [&said](QWidget& box) {
        // Checked first because the lines below use the cast's result. A failure here leaves only
        // this act and not the test.
        ASSERT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
        said = qobject_cast<QMessageBox*>(&box)->text();
        qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok)->click();
    };
}

TEST_F(ReportWizardWindow, AFileThatTheDefinitionCannotHoldIsRefusedInTheWindowAndFromAClient) {
    // Adds up to 136, the distance from the start of the file to the four bytes overwritten next.
    constexpr std::size_t fieldCount = 31 + 4 + 101;
    // The length 4 is given because the text contains zero bytes; without it the string would end
    // after its first byte.
    const auto tooMany = hostileFile(folder.path() / "fazla.qlp", fieldCount, std::string{"\x33\0\0\0", 4});
    // The leading byte is 23, the length of the text that follows it: 10 for the table's name, 1
    // for the semicolon and 12 for the rest.
    const std::string sqlName = "\x17TBLCASABIT;DROP TABLE X";
    const auto injected = hostileFile(folder.path() / "sql.qlp", 0, sqlName);
    QString saidOfTooMany;
    QString saidOfSql;
    show({[&](QWidget& form) {
              // Gives the wizard a report of its own, so that it can be seen to survive both
              // refusals.
              add(form, "RaporListBox1", "IncludeBtn", {"CARI_KOD"});
              // The box of each failure does not hold the form up; the person answers it before going on.
              click(form, "DosyaAcBtn");
              EXPECT_TRUE(QTest::qWaitFor([&] { return !saidOfTooMany.isEmpty(); }));
              click(form, "DosyaAcBtn");
              EXPECT_TRUE(QTest::qWaitFor([&] { return !saidOfSql.isEmpty(); }));
              EXPECT_THAT(items(form, "SahaListBox"), ElementsAre("CARI_KOD")) << "the wizard keeps its report";
              click(form, "CancelButton1");
          },
          fileName(tooMany), failureShown(saidOfTooMany), fileName(injected), failureShown(saidOfSql)});
    EXPECT_THAT(saidOfTooMany.toStdString(), HasSubstr(tooMany.string() + " is no report definition that can be read"));
    EXPECT_THAT(saidOfSql.toStdString(), HasSubstr(injected.string() + " is no report definition that can be read"));
    EXPECT_THAT(wizard.Tanim.Sahalar, ElementsAre("CARI_KOD"));
    EXPECT_EQ(wizard.Tanim.KaynakTablo, "TBLCASABIT");
    // The five accounts are still there, so the statement inside the table's name was not carried
    // out.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLCASABIT"), "5");

    // The same two files through the script client. On Error Resume Next lets the script go on
    // after the refusal and print the error's number and text.
    for (const auto& file : {tooMany, injected}) {
        const auto said = test::saidInSession(fmt::format(R"(
On Error Resume Next
Set data = s.QLPRaporGetir("{}", "")
WScript.Echo "[" & Err.Number & " " & Err.Description & "]"
)",
                                                          file.string()));
        EXPECT_THAT(said, HasSubstr("is no report definition that can be read")) << file;
        EXPECT_THAT(said, HasSubstr("700")) << file;
    }
}

TEST_F(ReportWizardWindow, RaporRunsTheReportIntoASheetAndClosesTheWizard) {
    const auto compose = [&](QWidget& form) {
        add(form, "RaporListBox1", "IncludeBtn", {"CARI_KOD", "RISK_SINIRI"});
        page(form, "ToplamTSheet");
        add(form, "RaporListBox2", "IncButton3", {"RISK_SINIRI"});
        // The days are picked from those the accounts have.
        page(form, "KisitTSheet");
        add(form, "RaporListBox4", "IncButton4", {"VADE_GUNU"});
        doubleClickItem(list(form, "KisitListBox"), "VADE_GUNU");
        // Opens the lookup, which pickThirtyDays answers; its choice ends up in Value1Edit.
        QTest::mouseClick(form.findChild<QToolButton*>("RehBtn1"), Qt::LeftButton);
        settle();
        EXPECT_EQ(test::field(form, "Value1Edit").text(), "30");
        click(form, "KisitOkBtn");
        settle();
        page(form, "TabSheet1");
        test::type(form, "Baslik", "Riskler");
        test::type(form, "neNusha", "3");
        tick(form, "SayfaNo");
        click(form, "BitBtn1");
    };
    const auto pickThirtyDays = [](QWidget& lookup) {
        test::type(lookup, "edAra", "30");
        // Goes to whatever has the focus after the typing, as a key on the keyboard would.
        test::press(QApplication::focusWidget(), Qt::Key_Return);
    };
    // The wizard comes first and the lookup second, since the lookup opens while compose is still
    // running.
    const bool started = show({compose, pickThirtyDays});
    ASSERT_TRUE(started);
    auto* sheet = desk.Sayfa();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(main.Sayfalar().size(), 1U);
    EXPECT_EQ(sheet->Caption, "Riskler");
    // &C starts the centred part of a header. In the footer, &R is the right-hand part and &P the
    // page number, which the ticked SayfaNo asked for.
    EXPECT_THAT(sheet->PrintHeader, HasSubstr("&CRiskler"));
    EXPECT_EQ(sheet->PrintFooter, "&R&P");
    EXPECT_EQ(sheet->CopyCount, 3);
    const auto& book = sheet->RaporBook;
    std::vector<std::string> rows;
    for (int row = 1; row <= book.LastRow(); ++row) rows.push_back(rowText(book, row));
    // The one account of 30 days, then its risk's total.
    EXPECT_THAT(rows, ElementsAre("CARI_KOD|RISK_SINIRI", "M002|50000", "|50000"));
    // Asks the database for the same restriction directly, so the expected row does not rest on
    // the sheet alone.
    EXPECT_THAT(demo.rows("SELECT CARI_KOD, RISK_SINIRI FROM TBLCASABIT WHERE VADE_GUNU = 30"),
                ElementsAre("M002|50000"));
}

TEST_F(ReportWizardWindow, TheMainFormOpensAFileInTheWizardAndRerunsASheetsReport) {
    const auto file = folder.path() / "kodlar.qlp";
    wizard.SahaEkle({"CARI_KOD", "CARI_ISIM"});
    wizard.KisitEkle({"CARI_TIP"});
    // Place 0 is the CARI_TIP added one line before; the restriction must exist before it can be
    // given its value.
    wizard.KisitSakla(0, {.Deger1 = "S"});
    ASSERT_EQ(desk.save(file.string(), desk.options()), file.string());
    // Comes before main is asked to open a file or a sheet's report, as both bring up the wizard's
    // window.
    SihirbazPencereleriniBagla(main);

    {
        Person person{{[&](QWidget& form) {
            EXPECT_THAT(items(form, "SahaListBox"), ElementsAre("CARI_KOD", "CARI_ISIM"));
            EXPECT_THAT(items(form, "KisitListBox"), ElementsAre("CARI_TIP"));
            // isHidden asks about the control alone. isVisible would also be false if the control
            // merely sat on a page that is not in front.
            EXPECT_FALSE(form.findChild<QWidget*>("cbSaklanmis")->isHidden()) << "a file's report";
            click(form, "RaporButton1");
        }}};
        main.RaporDosyasiAc(file.string());
    }
    ASSERT_EQ(main.Sayfalar().size(), 1U);
    // Kept by reference through the second run, which has to refill this sheet and not replace it.
    auto& sheet = *main.Sayfalar().front();
    // The id is the path after upperTurkish, so the expected value goes through the same function.
    EXPECT_EQ(sheet.ReportUniqueID, upperTurkish(file.string()));
    EXPECT_EQ(rowText(sheet.RaporBook, 2), "S001|Güneş Toptan Ticaret");
    // The heading and the two accounts of type "S".
    EXPECT_EQ(sheet.RaporBook.LastRow(), 3);

    // The sheet's report again in the wizard, less its name, runs into the same sheet.
    {
        Person person{{[&](QWidget& form) {
            clickItem(list(form, "SahaListBox"), "CARI_ISIM");
            click(form, "ExcludeBtn");
            settle();
            click(form, "RaporButton1");
        }}};
        main.Sihirbaz(&sheet);
    }
    ASSERT_EQ(main.Sayfalar().size(), 1U);
    EXPECT_THAT(sheet.Tanim.Sahalar, ElementsAre("CARI_KOD"));
    EXPECT_EQ(rowText(sheet.RaporBook, 1), "CARI_KOD");
    EXPECT_EQ(rowText(sheet.RaporBook, 3), "S002");
    // One column is left, so the names from the first run were cleared and not just overwritten
    // where new cells fell.
    EXPECT_EQ(sheet.RaporBook.LastCol(), 1);
}

TEST_F(ReportWizardWindow, TheFreeReportChoosesItsViewBeforeItsFields) {
    // A text column cannot be listed, so its table is not offered.
    demo.execute("CREATE TABLE RAPNOTLAR (KOD VARCHAR(5), NOTU TEXT)");
    demo.execute("CREATE TABLE RAPKODLAR (KOD VARCHAR(5))");
    // Run on the spot, so that the Person is gone before the checks and the result can be
    // constant.
    const bool started = [&] {
        Person person{{[&](QWidget& form) {
            EXPECT_EQ(form.windowTitle(), "Serbest Rapor");
            EXPECT_TRUE(items(form, "TanViewLB").contains("TBLCASABIT"));
            EXPECT_TRUE(items(form, "TanViewLB").contains("RAPKODLAR"));
            EXPECT_FALSE(items(form, "TanViewLB").contains("RAPNOTLAR"));
            // Uses tryPage, as the change is expected to be refused while no view is chosen.
            EXPECT_EQ(tryPage(form, "SahaTSheet"), "VNamesTSheet") << "no view, no fields";
            clickItem(list(form, "TanViewLB"), "TBLCASABIT");
            click(form, "ViewEkleBtn");
            clickItem(list(form, "TanViewLB"), "TBLSTSABIT");
            click(form, "ViewEkleBtn");
            EXPECT_THAT(items(form, "RapViewLB"), ElementsAre("TBLCASABIT")) << "one view at a time";
            page(form, "SahaTSheet");
            EXPECT_TRUE(items(form, "RaporListBox1").contains("RISK_SINIRI")) << "captions are column names";
            add(form, "RaporListBox1", "IncludeBtn", {"CARI_KOD"});
            click(form, "RaporButton1");
        }}};
        // Brings up a wizard of its own; of the fixture only main is used, and it receives the
        // sheet.
        return SerbestRaporAc(main);
    }();
    ASSERT_TRUE(started);
    ASSERT_EQ(main.Sayfalar().size(), 1U);
    const auto& sheet = *main.Sayfalar().front();
    EXPECT_TRUE(sheet.Tanim.SerbestRapor);
    EXPECT_EQ(sheet.ProgramNumber, TBasisRaporForm::NoProgram) << "no rights of a program";
    // No restriction was set, so all five accounts follow the heading and the last one stands in
    // row 6.
    EXPECT_EQ(rowText(sheet.RaporBook, 6), "S002");
}

} // namespace
} // namespace talvoren
