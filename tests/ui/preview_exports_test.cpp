/*
 * Saves and mails a two-page print from the preview window and inspects the resulting files and
 * the received mail. The fixture sets up a company that can send mail, prepares the pages, and
 * hands them to the window together with the desk that writes the document formats; pictures are
 * drawn by the window itself. Tests choose menu items with real clicks, and the dialogs these open
 * are answered by a test::Person, which therefore has to exist before the click.
 */
#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "printing/bands/band_report.hpp"
#include "printing/bands/report_template.hpp"
#include "printing/exports/preview_exports.hpp"
#include "services/messaging/mail_server.hpp"
#include "support/servers/received_mail.hpp"
#include "support/servers/test_server.hpp"
#include "support/temporary_folder.hpp"
#include "ui/printing/print_preview_form.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <fstream>

namespace talvoren {
namespace {

using namespace testing;
using test::settle;

// Two pages of 148 by 60 mm, a band of 30 on each between margins of 10; a line 1 mm wide 38 mm from the top.
constexpr std::string_view twoPages = R"(<report width="148" height="60">
  <band height="30">
    <text width="60" size="12" bold="true">Satış Faturası</text>
    <text x="80" width="48" align="right">No: 000000000000001</text>
    <line y="28" width="128" weight="1"/>
  </band>
  <band height="30"><text width="60">Sayfa [Page]/[Pages]</text></band>
</report>)";

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a missing
// export fails at the content check.
std::string contentOf(const std::filesystem::path& path) {
    std::ifstream input{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{input}, {}};
}

/// A company that mails to the test server, and the preview of a two-page band print with the server's desk.
class PreviewSaveMenu : public testing::Test {
protected:
    // Mail settings and the company's flags are written before the session starts and loads its
    // parameters, so the session finds them in place.
    PreviewSaveMenu() {
        demo.setSetting(MailServer::settingsKey, "Sunucu", "127.0.0.1");
        demo.setSetting(MailServer::settingsKey, "Port", std::int64_t{smtp.port()});
        demo.setSetting(MailServer::settingsKey, "Guvenlik", "yok");
        demo.execute("UPDATE TBLPARAM SET EPOSTAVAR = 'E' "
                     "UPDATE TBLKULLANP SET EMAIL = 'rapor@demo.test', ISIM_SOYAD = 'Raporlar'");
        session.emplace(demo);
        TXQuery query;
        (*session)->ParametreleriYukle(query);
        // The desk was constructed over this member while it was still empty, so the print is
        // assigned into the same object and not kept in a new one.
        pages = bands::BandReport{bands::readTemplate(twoPages, "fatura.xml"), {}, {}, folder.path()}.Hazirla();
        form.emplace(sessionWindowHost(), PrintPreviewSheet{.pages = pages, .desk = &desk});
        EXPECT_TRUE(test::showActive(*form));
        settle();
    }

    /// Opens the save menu with a click and clicks its item of that name.
    void clickMenuItem(const char* name) {
        QTest::mouseClick(form->findChild<QToolButton*>("tbSakla"), Qt::LeftButton);
        settle();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed ASSERT returns from this helper only; the calling test carries on, so its later
        // checks may fail as well.
        ASSERT_NE(menu, nullptr);
        auto* item = menu->findChild<QAction*>(name);
        ASSERT_NE(item, nullptr) << name;
        // Clicking the item's own rectangle, instead of triggering the action, proves that it can
        // be reached in the open menu.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        settle();
    }

    /// The person names the file in the save dialog and presses Enter.
    std::function<void(QWidget&)> savesAs(const std::filesystem::path& file, QStringList* filters = nullptr) {
        // The path is captured by value because the dialog appears after this function has
        // returned. The filter list is captured as a pointer, so the caller's list must outlive
        // the person.
        return [file, filters](QWidget& dialog) {
            if (filters) *filters = qobject_cast<QFileDialog*>(&dialog)->nameFilters();
            // This is the name field of Qt's own file dialog; a native dialog would have no such
            // child.
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(file.string()));
            QTest::keyClick(name, Qt::Key_Return);
        };
    }

    // Members are constructed in the order they are declared, so the toolkit starts before any of
    // the others, above all the window.
    struct Toolkit {
        Toolkit() { test::startToolkit(); }
    } toolkit;
    test::TemporaryFolder folder;
    test::TestServer smtp{"smtp_server.py", {}};
    test::TestCompany demo;
    // Left empty until the constructor has written the company's settings.
    std::optional<test::TestSession> session;
    page::Document pages;
    PreviewExports desk{pages, "Satış Faturası"};
    // Declared last and so destroyed first, while the pages and the desk it points to still exist.
    std::optional<ui::TfrmPrintPreview> form;
};

TEST_F(PreviewSaveMenu, TheSaveMenuOffersEveryFormatAndTheMailInItsOrder) {
    QStringList items;
    for (const auto* item : form->findChild<QMenu*>("PopupMenu1")->actions())
        items << (item->isSeparator() ? "-" : item->text());
    QStringList expected{"Sayfaları PDF formatında kaydet",  "Sayfaları JPEG formatında kaydet",
                         "Sayfaları RTF formatında kaydet",  "Sayfaları nokta vuruşlu yazıcı metni olarak kaydet",
                         "Sayfaları HTML formatında kaydet", "Sayfaları Excel formatında kaydet",
                         "Sayfaları XML formatında kaydet",  "Sayfaları metin olarak kaydet",
                         "Sayfaları CSV formatında kaydet",  "Sayfaları OpenDocument formatında kaydet"};
    // The picture formats depend on what Qt can write here, so the expected items are built from
    // the window's own list.
    for (const auto& format : ui::TfrmPrintPreview::pictureFormats())
        expected << "Sayfaları " + format + " formatında kaydet";
    expected << "-"
             << "E-posta ile gönder";
    EXPECT_EQ(items, expected);
    // Qt writes these three here; it reads GIF but cannot write it.
    EXPECT_THAT(ui::TfrmPrintPreview::pictureFormats(), IsSupersetOf({"BMP", "PNG", "TIFF"}));

    // A preview without the server's desk saves only what the window draws itself.
    ui::TfrmPrintPreview plain{sessionWindowHost(), {.pages = pages}};
    EXPECT_EQ(plain.findChild<QAction*>("exportItem0"), nullptr);
    EXPECT_EQ(plain.findChild<QAction*>("mailItem"), nullptr);
    EXPECT_NE(plain.findChild<QAction*>("pngItem"), nullptr);
}

TEST_F(PreviewSaveMenu, AFormatOfTheDeskIsSavedUnderTheNameChosen) {
    QStringList filters;
    const test::Person person{{savesAs(folder.path() / "fatura.html", &filters)}};
    // The number in the name is not the menu position: HTML is the fifth entry, yet its item is
    // exportItem2.
    clickMenuItem("exportItem2");
    EXPECT_THAT(filters, ElementsAre("HTML Dosyaları (*.html *.htm)", "Tüm Dosyalar (*.*)"));
    const auto html = contentOf(folder.path() / "fatura.html");
    EXPECT_THAT(html, AllOf(HasSubstr(">Satış Faturası</span>"), HasSubstr(">Sayfa 2/2</span>")));
}

TEST_F(PreviewSaveMenu, PicturesArePlayedAtA150DotsAnInchOneFileAPage) {
    const test::Person person{{savesAs(folder.path() / "sayfa.png")}};
    clickMenuItem("pngItem");
    // One name is chosen and the page number goes in before the extension: sayfa.png becomes
    // sayfa1.png and sayfa2.png.
    for (const char* file : {"sayfa1.png", "sayfa2.png"}) {
        // A dot is 25.4 / 150 mm, so the width is 148 / 25.4 * 150 = 874 and the height 60 / 25.4
        // * 150 = 354.3, cut to 354.
        const QImage saved{QString::fromStdString((folder.path() / file).string())};
        // 148 mm and 60 mm at 150 dots an inch.
        EXPECT_EQ(saved.size(), QSize(874, 354)) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sayfa3.png"));
    // Column 300 is 50.8 mm from the left, well within the line, and row 200 is 33.9 mm down,
    // above it. The dark limit of 64 leaves room for softened edges.
    const QImage first{QString::fromStdString((folder.path() / "sayfa1.png").string())};
    // The line of page 1 at 38 mm (224 dots) from 10 to 138 mm; white above it and on page 2 there.
    EXPECT_LT(qGray(first.pixel(300, 224)), 64);
    EXPECT_EQ(qGray(first.pixel(300, 200)), 255);
    const QImage second{QString::fromStdString((folder.path() / "sayfa2.png").string())};
    EXPECT_EQ(qGray(second.pixel(300, 224)), 255);

    // These formats skip the dialog and call the window directly. Looking at the second page's
    // file also proves the numbering.
    for (const char* format : {"BMP", "TIFF"}) {
        const auto chosen = folder.path() / (std::string{"kayit."} + format);
        form->savePictures(format, QString::fromStdString(chosen.string()));
        const QImage saved{QString::fromStdString((folder.path() / (std::string{"kayit2."} + format)).string())};
        EXPECT_EQ(saved.size(), QSize(874, 354)) << format;
    }
    // The folder "yok" was never created, so writing fails, and the failure must come out as an
    // exception instead of passing silently.
    EXPECT_THAT([&] { form->savePictures("PNG", QString::fromStdString((folder.path() / "yok" / "a.png").string())); },
                Throws<std::runtime_error>());
}

TEST_F(PreviewSaveMenu, TheMailItemSendsThePagesAsAPdfFromTheEmailForm) {
    // Copied out while the mail form is open and compared after it has gone.
    QString title;
    const test::Person person{{[&](QWidget& mail) {
        title = mail.findChild<QLabel*>("Baslik")->text();
        auto* subject = mail.findChild<QLineEdit*>("edKonu");
        EXPECT_EQ(subject->text(), "");
        QTest::keyClicks(mail.findChild<QLineEdit*>("edKime"), "patron@demo.test");
        QTest::keyClicks(subject, "Fatura");
        QTest::mouseClick(mail.findChild<QPushButton*>("btnTamam"), Qt::LeftButton);
        EXPECT_FALSE(mail.isVisible()) << "a mail that was sent closes its form";
        // A form that failed to send stays open; closing it lets the menu click return, so the
        // test reports the failure instead of hanging.
        if (mail.isVisible()) mail.close();
    }}};
    clickMenuItem("mailItem");
    EXPECT_EQ(title, "E-Posta Gönderimi");
    const auto sent = smtp.text("1.eml");
    EXPECT_THAT(test::readableMail(sent),
                AllOf(HasSubstr("Subject: Fatura\r\n"), HasSubstr("filename=Satış Faturası.pdf\r\n")));
    constexpr std::string_view mark = "Content-Disposition: attachment";
    // From the attachment's header, the next blank line ends that part's headers; adding 4 skips
    // its "\r\n\r\n" and lands on the first encoded character. The body then runs up to the
    // "\r\n--" of the next boundary.
    const auto start = sent.find("\r\n\r\n", sent.find(mark)) + 4;
    const auto pdf = test::unbased(sent.substr(start, sent.find("\r\n--", start) - start));
    EXPECT_THAT(pdf, StartsWith("%PDF-"));
}

} // namespace
} // namespace talvoren
