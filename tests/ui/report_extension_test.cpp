/*
 * Drives the draft settings dialog and the mail dialog of a stock report with key presses and
 * clicks, then checks what each leaves behind. The fixture writes the mail settings into the
 * company, opens the session and fills a two-sheet workbook. Each test hands its steps to a Person
 * before the call that opens the dialog, because the lines after that call already read the
 * result: the stored layout in one test, the message received by the test server in the other.
 */
#include "core/session/environment.hpp"
#include "reports/extension/extension_library.hpp"
#include "reports/extension/layout_store.hpp"
#include "reports/viewer/report_form.hpp"
#include "server/built_in_ports.hpp"
#include "services/messaging/mail_server.hpp"
#include "support/servers/received_mail.hpp"
#include "support/servers/test_server.hpp"
#include "support/temporary_folder.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <fstream>

namespace talvoren {
namespace {

using namespace testing;
using test::Person;
using test::press;
using test::settle;

/// A stock report of two sheets in a session with the server's ports, whose mail goes to the test server.
class ReportExtensionWindows : public testing::Test {
protected:
    ReportExtensionWindows() {
        demo.setSetting(MailServer::settingsKey, "Sunucu", "127.0.0.1");
        // The port comes from the running test server, so smtp has to be a member constructed
        // before this body runs.
        demo.setSetting(MailServer::settingsKey, "Port", std::int64_t{smtp.port()});
        demo.setSetting(MailServer::settingsKey, "Guvenlik", "yok");
        session.emplace(demo, *builtInPorts());
        (*session)->EPostaVar = true;
        demo.execute("UPDATE TBLKULLANP SET EMAIL = 'rapor@demo.test'");
        form.emplace();
        form->Caption = "Stok Değer Raporu";
        form->ReportUniqueID = "STOK-DEGER";
        auto& book = form->RaporBook;
        const char* headings[] = {"Kod", "Stok adı", "Miktar", "Tutar"};
        for (int column = 1; column <= 4; ++column) book.SetTextRC(1, column, headings[column - 1]);
        book.SetTextRC(2, 1, "S001");
        book.SetTextRC(2, 2, "Çiğdem");
        book.SetNumberRC(2, 3, 12);
        book.SetNumberRC(2, 4, 1234.5);
        // A1:IV1 is the whole first row of a sheet with 256 columns, so the headings are the print
        // title.
        book.SetPrintTitles("A1:IV1");
        book.SetNumSheets(2);
        book.SetSheet(2);
        book.SetTextRC(1, 1, "Toplam");
        book.SetNumberRC(1, 4, 1234.5);
        // Back to the first sheet, whose four headings the draft test expects in the grid.
        book.SetSheet(1);
    }

    // Declared first, so the toolkit is started before the other members are built. Members are
    // built in the order of declaration and destroyed in reverse, so the form goes before its
    // session, and the session before the company.
    struct Toolkit {
        Toolkit() { test::startToolkit(); }
    } toolkit;
    test::TestServer smtp{"smtp_server.py", {}};
    test::TestCompany demo;
    std::optional<test::TestSession> session;
    std::optional<TBasisRaporForm> form;
    test::TemporaryFolder folder;
};

TEST_F(ReportExtensionWindows, TheDraftSettingsAreMadeByKeysAndKeptForTheReport) {
    const Person person{{[](QWidget& dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        settle();
        EXPECT_EQ(dialog.objectName(), "TaslakAyarForm");
        EXPECT_EQ(dialog.windowTitle(), "Taslak Ayarları - Stok Değer Raporu");
        auto& grid = test::child<QTableView>(dialog, "KolonGrid");
        // One row for each column of the report, so model row 1 is the report's second column.
        ASSERT_EQ(grid.model()->rowCount(), 4);
        EXPECT_EQ(grid.model()->index(1, 1).data().toString(), "Stok adı");
        // Four columns of 9 characters make 36. Without "Miktar" and with "Tutar" at 14 the label
        // below must read 9 + 9 + 14 = 32.
        EXPECT_EQ(test::child<QLabel>(dialog, "Genislik").text(), "Satır genişliği: 36 karakter");
        EXPECT_EQ(test::focused(), "KolonGrid");

        // Space on "Miktar" leaves it out; digits over the width of "Tutar" make it 14.
        press(&grid, Qt::Key_Down);
        press(&grid, Qt::Key_Down);
        press(&grid, Qt::Key_Space);
        press(&grid, Qt::Key_Down);
        press(&grid, Qt::Key_Right);
        press(&grid, Qt::Key_Right);
        // Typing goes to whichever widget has the focus, since the width is typed in a cell editor
        // and not in the grid itself.
        press(QApplication::focusWidget(), Qt::Key_1);
        press(QApplication::focusWidget(), Qt::Key_4);
        press(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(test::child<QLabel>(dialog, "Genislik").text(), "Satır genişliği: 32 karakter");
        ASSERT_TRUE(dialog.isVisible()) << "Enter ends the typing of a width only";

        // Alt and the letters of the captions reach the page length and the pitch.
        press(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        EXPECT_EQ(test::focused(), "SayfaBoyu");
        auto& length = test::child<QSpinBox>(dialog, "SayfaBoyu");
        // Selects the old value, so that 40 replaces it and is not added to its digits.
        length.selectAll();
        QTest::keyClicks(&length, "40");
        press(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        // A mnemonic clicks the way a person sees it click, a moment later.
        auto& condensed = test::child<QCheckBox>(dialog, "Sikistir");
        EXPECT_TRUE(QTest::qWaitFor([&] { return condensed.isChecked(); }, 2000));
        // With no width being typed, Return accepts the dialog, and TaslakAyar comes back with the
        // layout stored.
        press(QApplication::focusWidget(), Qt::Key_Return);
    }}};
    form->TaslakAyar();
    // A kolon line holds the column's number, whether it is printed and its width: column 3 was
    // left out by Space and keeps its 9, column 4 has the typed 14.
    EXPECT_EQ(RaporDuzeniOku("STOK-DEGER", RaporDuzeniAlani::TASLAK),
              "TASLAK\t1\nsayfa\t40\nsikistir\t1\nsayfano\t0\nkolon\t1\t1\t9\nkolon\t2\t1\t9\nkolon\t3\t0\t9\n"
              "kolon\t4\t1\t14\n");

    // Escape leaves what was kept.
    const Person escaping{{[](QWidget& dialog) {
        settle();
        EXPECT_EQ(test::child<QSpinBox>(dialog, "SayfaBoyu").value(), 40);
        auto& grid = test::child<QTableView>(dialog, "KolonGrid");
        // Space would turn the first column off, so its line would begin with 1 and 0 had Escape
        // kept the change.
        press(&grid, Qt::Key_Space);
        press(&grid, Qt::Key_Escape);
    }}};
    form->TaslakAyar();
    EXPECT_THAT(*RaporDuzeniOku("STOK-DEGER", RaporDuzeniAlani::TASLAK), HasSubstr("kolon\t1\t1\t9\n"));
}

TEST_F(ReportExtensionWindows, TheReportGoesByMailAsAnExcelWorkbookOfItsSheets) {
    const Person person{{[](QWidget& mail) {
        settle();
        EXPECT_EQ(mail.objectName(), "frmEPosta");
        EXPECT_EQ(test::field(mail, "edKonu").text(), "Stok Değer Raporu");
        test::type(mail, "edKime", "patron@demo.test");
        test::click(mail, "btnTamam");
    }}};
    form->EPosta();

    const auto message = smtp.text("1.eml");
    const auto readable = test::readableMail(message);
    EXPECT_THAT(readable, AllOf(HasSubstr("To: patron@demo.test\r\n"), HasSubstr("From: "),
                                HasSubstr("rapor@demo.test"), HasSubstr("filename=\"KavRapor.Xls\"")));
    // The attachment, read back, holds both sheets.
    const auto named = message.find("filename=\"KavRapor.Xls\"");
    ASSERT_NE(named, std::string::npos);
    // The blank line after the file name ends the headers of that part; the 4 skips its two line
    // ends, so start is the first character of the encoded file.
    const auto start = message.find("\r\n\r\n", named) + 4;
    // The line that begins with two hyphens is the boundary closing the part, and its line end
    // stays out of the data.
    const auto end = message.find("\r\n--", start);
    const auto workbook = folder.path() / "gelen.xls";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // Read opens the file.
    std::ofstream{workbook, std::ios::binary} << test::unbased(message.substr(start, end - start));
    sheets::Workbook back;
    back.Read(workbook, sheets::SheetFile::Excel);
    ASSERT_EQ(back.NumSheets(), 2);
    EXPECT_EQ(back.TextRC(2, 2), "Çiğdem");
    EXPECT_EQ(back.NumberRC(2, 4), 1234.5);
    back.SetSheet(2);
    EXPECT_EQ(back.TextRC(1, 1), "Toplam");
}

} // namespace
} // namespace talvoren
