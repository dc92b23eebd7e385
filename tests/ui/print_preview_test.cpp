/*
 * Opens the print preview form on a three-page document and works it with simulated keys and mouse
 * clicks, then reads the result from status labels, button states, scroll bars, grabbed pixels and
 * saved files. The fixture builds the pages first and the form on them, and shows the form before
 * a test body starts. The last two tests do without the fixture: they reach the same form through
 * the window library and through the preview printer. Where a window or dialog opens inside a
 * call, a Person holding the steps for it is set up before that call.
 */
#include "core/services/window_host.hpp"
#include "platform/windows/window_library.hpp"
#include "printing/preview/preview_printer.hpp"
#include "support/temporary_folder.hpp"
#include "ui/printing/print_preview_form.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

namespace talvoren {
namespace {

using test::settle;

/// Three A4 pages, each with its number in large letters at 20 mm from the top left corner.
page::Document threePages() {
    page::Document document{.title = "Fatura"};
    // The pages differ in their word alone. The pixel checks further down count on the text at 20
    // mm, the rule at 60 mm from 20 to 190 mm across, and the 40 point bold font, so a change here
    // moves the places they must look at.
    for (const char* number : {"BİR", "İKİ", "ÜÇ"})
        document.newPage().operations = {
            page::Text{.x = 20, .y = 20, .text = number, .font = {.points = 40, .bold = true}},
            page::Line{.x1 = 20, .y1 = 60, .x2 = 190, .y2 = 60, .width = 1},
        };
    return document;
}

// Members are built in the order they are declared, and the initialiser of form reads pages, so
// pages has to stay above it.
class PrintPreview : public test::WindowTest {
protected:
    PrintPreview() {
        // By the time this body runs the form member exists. The check is an EXPECT because the
        // fatal ASSERT macros return from the function, which a constructor does not allow.
        EXPECT_TRUE(test::showActive(form));
        settle();
    }

    // Tool buttons are the default type, so control("tbNext") needs no template argument. A wrong
    // name or type throws with the name in the message, which fails the test at once instead of
    // handing out a null reference.
    template <typename Control = QToolButton>
    Control& control(const char* name) {
        auto* found = form.findChild<Control*>(name);
        if (found == nullptr) throw std::runtime_error{std::string{"no control "} + name};
        return *found;
    }
    // Panels are taken by their position among the labels of the status bar: 0 holds the page
    // text, 1 the zoom percentage.
    QString status(int panel) {
        return form.findChild<QStatusBar*>("StatusBar1")->findChildren<QLabel*>()[panel]->text();
    }
    QWidget& paintBox() { return control<QWidget>("PB1"); }
    // Home goes to the first entry and Down walks on until the text matches. The count check ends
    // the walk at the last entry, so a misspelt item shows up as a failed expectation later and
    // not as an endless loop. Keys are used because a combo box emits its activated signal for a
    // person's choice, not for an index set from code.
    void chooseZoom(const QString& item) {
        auto& zoom = control<QComboBox>("cmbZoomBox");
        zoom.setFocus();
        QTest::keyClick(&zoom, Qt::Key_Home);
        while (zoom.currentText() != item && zoom.currentIndex() + 1 < zoom.count())
            QTest::keyClick(&zoom, Qt::Key_Down);
        settle();
    }

    page::Document pages = threePages();
    ui::TfrmPrintPreview form{sessionWindowHost(), {.pages = pages}};
};

TEST_F(PrintPreview, TurnsThePagesWithItsButtonsAndThePageNumber) {
    EXPECT_EQ(form.windowTitle(), "Baskı Önizleme");
    EXPECT_TRUE(form.isMaximized());
    EXPECT_EQ(status(0), "Sayfa 1 - 3");
    EXPECT_FALSE(control("tbPrev").isEnabled());
    EXPECT_FALSE(control("tbFirst").isEnabled());
    EXPECT_TRUE(control("tbNext").isEnabled());

    QTest::mouseClick(&control("tbNext"), Qt::LeftButton);
    EXPECT_EQ(status(0), "Sayfa 2 - 3");
    EXPECT_EQ(control<QSpinBox>("PageNum").value(), 2);
    EXPECT_TRUE(control("tbFirst").isEnabled());

    QTest::mouseClick(&control("tbLast"), Qt::LeftButton);
    // shownPage counts from 0, while the status text and PageNum count from 1, so the third page
    // is 2 here.
    EXPECT_EQ(form.shownPage(), 2);
    EXPECT_FALSE(control("tbNext").isEnabled());
    EXPECT_FALSE(control("tbLast").isEnabled());

    // A page beyond the last cannot be typed; the first can.
    auto& number = control<QSpinBox>("PageNum");
    number.setFocus();
    // With the number selected, the next key replaces it. Unselected, a typed digit would join the
    // "3" already there and make a number such as 31.
    number.selectAll();
    QTest::keyClicks(&number, "9");
    EXPECT_EQ(number.value(), 3);
    number.selectAll();
    QTest::keyClicks(&number, "1");
    settle();
    EXPECT_EQ(form.shownPage(), 0);
    EXPECT_EQ(status(0), "Sayfa 1 - 3");

    // On a small screen the tools give way and "Kapat" still shows whole.
    constexpr int smallScreen = 640;
    EXPECT_LE(form.minimumSizeHint().width(), smallScreen);
    // The form opens maximised, so it has to go back to normal before a size of its own can be
    // given to it.
    form.showNormal();
    form.resize(smallScreen, 400);
    settle();
    auto& close = control<QPushButton>("CloseBut");
    EXPECT_TRUE(close.isVisible());
    // The right edge of the button is mapped into the form's coordinates. QPoint{width, 0} lies
    // one past its last dot, so a value equal to 640 still means that the whole button fits.
    EXPECT_LE(close.mapTo(&form, QPoint{close.width(), 0}).x(), smallScreen);
}

TEST_F(PrintPreview, ZoomsByTheListAndTheZoomToolWithinItsBounds) {
    EXPECT_TRUE(control("btnSigdir").isChecked()); // it opens fitting the page
    EXPECT_TRUE(control("ZoomCursorBut").isChecked());

    chooseZoom("100%");
    EXPECT_EQ(form.zoomFactor(), 1.0);
    EXPECT_EQ(status(1), "100%");
    EXPECT_FALSE(control("btnSigdir").isChecked());
    // At 96 dots an inch A4 is 793.7 by 1122.5 dots.
    ASSERT_EQ(form.logicalDpiY(), 96);
    EXPECT_EQ(paintBox().size(), QSize(794, 1123));

    QTest::mouseClick(&paintBox(), Qt::LeftButton, {}, {100, 100});
    EXPECT_EQ(form.zoomFactor(), 1.5);
    EXPECT_EQ(status(1), "150%");
    EXPECT_EQ(control<QComboBox>("cmbZoomBox").currentText(), "Serbest");
    // One left click multiplies the zoom by 1.5. The size comes from the exact page: 793.7 and
    // 1122.5 times 1.5 give 1190.6 and 1683.8, hence 1191 by 1684.
    EXPECT_EQ(paintBox().size(), QSize(1191, 1684));
    QTest::mouseClick(&paintBox(), Qt::RightButton, {}, {100, 100});
    QTest::mouseClick(&paintBox(), Qt::RightButton, {}, {100, 100});
    // Two right clicks divide by 1.5 twice: 1.5 becomes 1, then 0.667, which the panel rounds to
    // 67%.
    EXPECT_EQ(status(1), "67%");

    // From 0.667, nine clicks would already give 25.6, so twelve are enough to meet the upper
    // bound of 20.
    for (int click = 0; click < 12; ++click) QTest::mouseClick(&paintBox(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(form.zoomFactor(), 20);
    // Down from 20, the twelfth division gives about 0.154 and the thirteenth would fall to 0.103,
    // so the zoom stops at 0.15 and the remaining clicks leave it there.
    for (int click = 0; click < 20; ++click) QTest::mouseClick(&paintBox(), Qt::RightButton, {}, {10, 10});
    EXPECT_EQ(form.zoomFactor(), 0.15);

    QTest::mouseClick(&control("btnEnineSigdir"), Qt::LeftButton);
    settle();
    EXPECT_EQ(control<QComboBox>("cmbZoomBox").currentIndex(), 1);
    const int client = control<QScrollArea>("ScrollBox1").viewport()->width();
    // Fitting to the width leaves 20 dots of the viewport free. The viewport is measured after
    // settle, when the scroll bars and the layout have taken their final places.
    EXPECT_EQ(paintBox().width(), client - 20);
}

TEST_F(PrintPreview, DrawsThePageAndItsInchGridAndPansWithTheHandTool) {
    chooseZoom("100%");
    // This picture is taken before the grid is switched on. Its white dot at (96, 400) proves that
    // the grey found there later comes from the grid.
    const auto plain = paintBox().grab().toImage();
    // "BİR" stands at 20 mm, 75.6 dots from the corner; the rule at 60 mm, 226.8 dots down.
    int dark = 0;
    // The window scanned is 124 by 44 dots and starts just inside the text's corner. Counting dark
    // dots and asking for more than 200 proves that large letters are there without depending on
    // the exact shapes of a font.
    for (int x = 76; x < 200; ++x)
        for (int y = 76; y < 120; ++y) dark += qGray(plain.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 200);
    EXPECT_LT(qGray(plain.pixel(400, 227)), 128);
    EXPECT_EQ(plain.pixel(96, 400), qRgb(255, 255, 255));

    QTest::mouseClick(&control("tbGridView"), Qt::LeftButton);
    const auto grid = paintBox().grab().toImage();
    EXPECT_EQ(grid.pixel(96, 400), qRgb(0xC0, 0xC0, 0xC0));     // the first inch across
    EXPECT_EQ(grid.pixel(400, 96), qRgb(0xC0, 0xC0, 0xC0));     // and down
    EXPECT_EQ(grid.pixel(8 * 96, 400), qRgb(0xC0, 0xC0, 0xC0)); // the eighth, the last whole inch of 8.27
    // A dot between the edge and the first inch line stays white, so the grid is made of lines and
    // not of a grey fill.
    EXPECT_EQ(grid.pixel(50, 400), qRgb(255, 255, 255));

    chooseZoom("200%");
    QTest::mouseClick(&control("btnPan"), Qt::LeftButton);
    auto& box = control<QScrollArea>("ScrollBox1");
    // Both bars start away from zero at the doubled zoom, so a drag has room to move them.
    box.horizontalScrollBar()->setValue(100);
    box.verticalScrollBar()->setValue(100);
    QTest::mousePress(&paintBox(), Qt::LeftButton, {}, {300, 300});
    QTest::mouseMove(&paintBox(), {260, 230});
    QTest::mouseRelease(&paintBox(), Qt::LeftButton, {}, {260, 230});
    // The hand drags the paper: 40 dots to the left and 70 up raise the bars by as much, 100 + 40
    // = 140 and 100 + 70 = 170.
    EXPECT_EQ(box.horizontalScrollBar()->value(), 140);
    EXPECT_EQ(box.verticalScrollBar()->value(), 170);
}

TEST_F(PrintPreview, SavesEveryPageAsAPictureNamedByTheChosenFile) {
    const test::TemporaryFolder folder;
    // The folder name has a dot on purpose. If the extension were cut at the wrong dot of the
    // whole path, the pictures would land beside the folder as ocak1.JPG, which the last check
    // rules out.
    const auto dotted = folder.path() / "ocak.2026";
    std::filesystem::create_directory(dotted);
    chooseZoom("50%");
    const test::Person person{{[&](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_THAT(qobject_cast<QFileDialog*>(&dialog)->nameFilters(),
                    testing::ElementsAre("JPEG Dosyaları (*.jpg *.jpeg)", "Tüm Dosyalar (*.*)"));
        // Pasted, so that no completion list takes the Enter key.
        name->setText(QString::fromStdString((dotted / "fatura.jpg").string()));
        QTest::keyClick(name, Qt::Key_Return);
    }}};
    QTest::mouseClick(&control("tbSakla"), Qt::LeftButton);
    settle();
    auto* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    // The first Down highlights the first entry and the second one the entry for pictures. Return
    // then opens the file dialog that the Person above answers.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    settle();

    for (const char* file : {"fatura1.JPG", "fatura2.JPG", "fatura3.JPG"}) {
        const QImage saved{QString::fromStdString((dotted / file).string())};
        // The page number goes between the name and the extension. A file that is missing or
        // cannot be read gives a null image of size 0 by 0, so this one comparison also covers
        // existence.
        EXPECT_EQ(saved.size(), paintBox().size()) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(dotted / "fatura4.JPG"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "ocak1.JPG"));
}

TEST_F(PrintPreview, PrintingWithoutAPrinterSaysSo) {
    // The message belongs to a machine without printers, so the test is skipped where one is
    // installed.
    if (ui::TfrmPrintPreview::printersInstalled()) GTEST_SKIP() << "this machine has a printer";
    QTest::mouseClick(&control("btnPrint"), Qt::LeftButton);
    settle();
    const auto boxes = form.findChildren<QMessageBox*>();
    // The box is a child of the form and is still open after the click has returned. Its count is
    // asserted because the next lines index the list.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), "NO PRINTERS AVAILABLE");
    boxes[0]->accept();
}

TEST(PrintPreviewWindow, OpensFromTheWindowLibraryAndClosesWithItsButton) {
    // A plain TEST has no fixture to prepare the session. The toolkit starts before any widget is
    // made, and the company is declared before the session built on it, so it also outlives that
    // session.
    test::startToolkit();
    test::TestCompany demo;
    test::TestSession session{demo};
    ASSERT_NE(windowLibrary().library, nullptr) << windowLibrary().whyNot;
    const auto pages = threePages();
    bool seen = false;
    const test::Person person{{[&](QWidget& window) {
        seen = window.objectName() == "frmPrintPreview";
        QTest::mouseClick(window.findChild<QPushButton*>("CloseBut"), Qt::LeftButton);
    }}};
    windowLibrary().library->previewPages(sessionWindowHost(), {.pages = pages, .fitToWidth = true});
    // Checked straight after the call, this fails if previewPages comes back without having shown
    // its window.
    EXPECT_TRUE(seen);
}

TEST(PrintPreviewWindow, ThePreviewPrinterShowsItsPagesOnceTheyAreComplete) {
    test::startToolkit();
    test::TestCompany demo;
    test::TestSession session{demo};
    preview::TPreviewPrinter printer;
    printer.ShowGrid = true;
    printer.BeginDoc();
    // BeginDoc leaves a first page to draw on and NewPage adds the second, so Canvas is asked for
    // again after NewPage and the document has two pages.
    printer.Canvas().operations.push_back(page::Text{.x = 20, .y = 20, .text = "BİR"});
    printer.NewPage();
    printer.Canvas().operations.push_back(page::Text{.x = 20, .y = 20, .text = "İKİ"});
    QString said;
    int pages = 0;
    bool grid = false;
    // Two steps for two windows, in the order they open: the message box of the early Preview,
    // then the preview form.
    const test::Person person{{[&](QWidget& box) {
                                   said = box.findChild<QLabel*>("qt_msgbox_label")->text();
                                   QTest::keyClick(&box, Qt::Key_Return);
                               },
                               [&](QWidget& window) {
                                   pages = window.findChild<QSpinBox*>("PageNum")->maximum();
                                   grid = window.findChild<QToolButton*>("tbGridView")->isChecked();
                                   QTest::keyClick(&window, Qt::Key_Escape);
                                   // The button closes the form if it still shows after Escape, so
                                   // the test ends either way.
                                   if (window.isVisible())
                                       QTest::mouseClick(window.findChild<QPushButton*>("CloseBut"), Qt::LeftButton);
                               }}};
    // Before EndDoc the document is incomplete, and Preview answers with the error box in place of
    // the form.
    printer.Preview(); // still printing
    printer.EndDoc();
    printer.Preview();
    EXPECT_EQ(said, "Error on getting preview form");
    EXPECT_EQ(pages, 2);
    // ShowGrid was set on the printer before the form existed; the checked button proves that it
    // was carried over.
    EXPECT_TRUE(grid);
}

} // namespace
} // namespace talvoren
