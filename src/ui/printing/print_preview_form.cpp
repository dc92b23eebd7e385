/*
 * Shows the pages of a sheet at a chosen zoom and sends the same page models to a printer, a PDF
 * or picture files. Nearly all drawing ends in painting::playPage, which takes one page and a
 * scale in dots per millimetre, so screen and output differ mainly in how that scale is found. The
 * window's state is the zero-based page shown_ and the zoom factor_: showPage changes the first
 * and schedules a repaint, while layOut turns the second, the zoom box and the viewport size into
 * widget sizes. Painting and mouse work on the page arrive through eventFilter. A save method
 * called with no name asks for one, and an empty answer ends it without writing.
 */
#include "ui/printing/print_preview_form.hpp"

#include "platform/base/scope.hpp"
#include "printing/painter/page_player.hpp"
#include "printing/preview/preview_layout.hpp"
#include "ui/dialogs/file_dialog.hpp"
#include "ui/windows/guarded.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace talvoren::ui {
namespace {

constexpr int printModule = -1;
constexpr int previewProgram = 132;
const QString jpegFilter = "JPEG Dosyaları|*.jpg;*.jpeg|Tüm Dosyalar|*.*";
const QString metafileFilter = "Windows Meta Dosyaları|*.WMF|Tüm Dosyalar|*.*";
const QString pdfFilter = "PDF Dosyaları|*.pdf|Tüm Dosyalar|*.*";
constexpr int jpegQuality = 100;
// Dots per inch for savePictures; the JPEG pages take their size from the screen instead.
constexpr int pictureResolution = 150;
constexpr double millimetresPerInch = 25.4;
const QColor gridColour{0xC0, 0xC0, 0xC0};

/// The toolkit's form of a filter in the class library's "text|pattern|..." form.
QString dialogFilter(const QString& filter) {
    // Texts and patterns alternate, so the loop steps by two and a last text without a pattern is
    // dropped. "JPEG Dosyaları|*.jpg;*.jpeg|Tüm Dosyalar|*.*" becomes "JPEG Dosyaları (*.jpg
    // *.jpeg);;Tüm Dosyalar (*.*)", because Qt separates patterns by spaces and filters by two
    // semicolons.
    const auto parts = filter.split('|');
    QStringList filters;
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2)
        filters << parts[index] + " (" + QString{parts[index + 1]}.replace(';', ' ') + ")";
    return filters.join(";;");
}

// Without a hint the button's text doubles as its tool tip, so buttons that show only a sign pass
// a hint.
void tool(QToolButton& button, const QString& name, const QString& text, const QString& hint = {}) {
    button.setObjectName(name);
    button.setText(text);
    button.setToolTip(hint.isEmpty() ? text : hint);
    button.setAutoRaise(true);
}

QSize sizeOf(preview::Size size) {
    return {size.width, size.height};
}

} // namespace

// Builds the whole window in code. The page is three nested widgets: PB1_ is drawn on, PagePanel_
// is the white sheet behind it and ContainPanel_ is what the scroll box scrolls. They are plain
// pointers because Qt parents own them, ContainPanel_ from the moment it is given to ScrollBox1_.
TfrmPrintPreview::TfrmPrintPreview(WindowHost& host, const PrintPreviewSheet& sheet)
    : TBasisKavForm{host, nullptr, WithModule{printModule, previewProgram}},
      pages_{sheet.pages},
      desk_{sheet.desk},
      landscape_{sheet.landscape},
      ContainPanel_{new QWidget},
      PagePanel_{new QWidget{ContainPanel_}},
      PB1_{new QWidget{PagePanel_}} {
    setObjectName("frmPrintPreview");
    setWindowTitle("Baskı Önizleme");
    setWindowFlags(Qt::Window);

    tool(tbSakla_, "tbSakla", "Kaydet");
    PopupMenu1_.setObjectName("PopupMenu1");
    // The pages are page models, not metafiles: the vector file they are saved as is a PDF.
    auto* pdfItem = PopupMenu1_.addAction("Sayfaları PDF formatında kaydet");
    pdfItem->setObjectName("pdfItem");
    connect(pdfItem, &QAction::triggered, this, guarded(*this, [this] { savePdf(); }));
    connect(PopupMenu1_.addAction("Sayfaları JPEG formatında kaydet"), &QAction::triggered, this,
            guarded(*this, [this] { saveJpeg(); }));
    // Without a desk the list is empty and no export items are made. Each item keeps only its
    // index, which exportPages looks up in a newly fetched list.
    const auto formats = desk_ ? desk_->exportFormats() : std::vector<PreviewExportFormat>{};
    for (int index = 0; index < static_cast<int>(formats.size()); ++index) {
        auto* item = PopupMenu1_.addAction(QString::fromStdString(formats[static_cast<std::size_t>(index)].item));
        item->setObjectName("exportItem" + QString::number(index));
        connect(item, &QAction::triggered, this, guarded(*this, [this, index] { exportPages(index); }));
    }
    // The format is captured by value, since the loop variable is gone when the item is triggered.
    for (const auto& format : pictureFormats()) {
        auto* item = PopupMenu1_.addAction("Sayfaları " + format + " formatında kaydet");
        item->setObjectName(format.toLower() + "Item");
        connect(item, &QAction::triggered, this, guarded(*this, [this, format] { savePictures(format); }));
    }
    // The mail item exists only when there is a desk, which is why its handler uses desk_ without
    // testing it.
    if (desk_) {
        PopupMenu1_.addSeparator();
        auto* mailItem = PopupMenu1_.addAction("E-posta ile gönder");
        mailItem->setObjectName("mailItem");
        connect(mailItem, &QAction::triggered, this, guarded(*this, [this] { desk_->mailPages(); }));
    }
    connect(&tbSakla_, &QToolButton::clicked, this,
            [this] { PopupMenu1_.popup(tbSakla_.mapToGlobal(QPoint{0, tbSakla_.height()})); });
    tool(btnPrint_, "btnPrint", "Yazdır");
    tool(tbFirst_, "tbFirst", "|<", "İlk sayfa");
    tool(tbPrev_, "tbPrev", "<", "Önceki sayfa");
    tool(tbNext_, "tbNext", ">", "Sonraki sayfa");
    tool(tbLast_, "tbLast", ">|", "Son sayfa");
    PageNum_.setObjectName("PageNum");
    const int count = static_cast<int>(pages_.pages.size());
    // With no pages the range is 1 to 1 instead of 1 to 0.
    PageNum_.setRange(1, std::max(1, count)); // a typed page is clamped to the pages there are
    cmbZoomBox_.setObjectName("cmbZoomBox");
    for (int item = 0; item < preview::zoomItems; ++item)
        cmbZoomBox_.addItem(QString::fromStdString(preview::zoomItemText(item)));
    tool(tbGridView_, "tbGridView", "#", "Grid Görünüm");
    tbGridView_.setCheckable(true);
    tbGridView_.setChecked(sheet.showGrid);
    tool(ZoomCursorBut_, "ZoomCursorBut", "+", "Yakınlaştır");
    tool(btnPan_, "btnPan", "☚", "Ekranı kaydır");
    // The two tools form an exclusive group, so one of them is down at a time. The rest of the
    // code therefore asks only ZoomCursorBut_: when it is up, the pan tool is active.
    for (auto* button : {&ZoomCursorBut_, &btnPan_}) {
        button->setCheckable(true);
        tools_.addButton(button);
    }
    tools_.setExclusive(true);
    ZoomCursorBut_.setChecked(true);
    tool(btnSigdir_, "btnSigdir", "Sığdır", "Sayfayı Sığdır");
    tool(btnEnineSigdir_, "btnEnineSigdir", "Enine", "Sayfayı Enine Sığdır");
    btnSigdir_.setCheckable(true);
    btnEnineSigdir_.setCheckable(true);
    CloseBut_.setObjectName("CloseBut");

    ScrollBox1_.setObjectName("ScrollBox1");
    ContainPanel_->setObjectName("ContainPanel");
    PagePanel_->setObjectName("PagePanel");
    PB1_->setObjectName("PB1");
    ScrollBox1_.setWidget(ContainPanel_);
    // layOut sets the size of ContainPanel_ itself; a resizable widget would be stretched by the
    // scroll area and undo that.
    ScrollBox1_.setWidgetResizable(false);
    PagePanel_->setAutoFillBackground(true);
    auto colours = PagePanel_->palette();
    colours.setColor(QPalette::Window, Qt::white);
    PagePanel_->setPalette(colours);
    // PB1_ is a plain QWidget, so its paint and mouse events are caught by this filter instead of
    // by a subclass.
    PB1_->installEventFilter(this);
    PB1_->setCursor(Qt::CrossCursor);

    statusBar_.setObjectName("StatusBar1");
    for (auto* panel : {&pagePanel_, &zoomPanel_, &hintPanel_}) statusBar_.addWidget(panel, 1);
    statusBar_.setSizeGripEnabled(false);

    // The tools give way to an overflow button in a narrow window; "Kapat" always shows.
    auto* tools = new QToolBar{this};
    tools->setObjectName("ToolBar1");
    // The list type is spelled out because the controls have different classes and a braced list
    // of them has no common type to deduce.
    for (QWidget* control : std::initializer_list<QWidget*>{&tbSakla_, &btnPrint_, &tbFirst_, &tbPrev_, &PageNum_,
                                                            &tbNext_, &tbLast_, &cmbZoomBox_, &tbGridView_,
                                                            &ZoomCursorBut_, &btnPan_, &btnSigdir_, &btnEnineSigdir_})
        tools->addWidget(control);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(tools, 1);
    bar->addWidget(&CloseBut_);
    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins({});
    whole->setSpacing(0);
    whole->addLayout(bar);
    whole->addWidget(&ScrollBox1_, 1);
    whole->addWidget(&statusBar_);

    connect(&tbFirst_, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(&tbPrev_, &QToolButton::clicked, this, [this] { showPage(shown_ - 1); });
    connect(&tbNext_, &QToolButton::clicked, this, [this] { showPage(shown_ + 1); });
    connect(&tbLast_, &QToolButton::clicked, this, [this] { showPage(static_cast<int>(pages_.pages.size()) - 1); });
    // The spin box counts from 1 and shown_ from 0, so typing 3 shows index 2.
    connect(&PageNum_, &QSpinBox::valueChanged, this, [this](int value) {
        if (value - 1 != shown_) showPage(value - 1);
    });
    connect(&cmbZoomBox_, &QComboBox::currentIndexChanged, this, [this] { zoomChange(); });
    // The explicit zoomChange is needed when the box already stands at item 0: no index change is
    // signalled then, but the click has just toggled the checkable button off, and layOut puts it
    // down again. The same holds for the fit-to-width button and item 1.
    connect(&btnSigdir_, &QToolButton::clicked, this, [this] {
        cmbZoomBox_.setCurrentIndex(0);
        zoomChange();
    });
    connect(&btnEnineSigdir_, &QToolButton::clicked, this, [this] {
        cmbZoomBox_.setCurrentIndex(1);
        zoomChange();
    });
    connect(&tbGridView_, &QToolButton::toggled, PB1_, [this] { PB1_->update(); });
    // This one signal covers both tools, as pressing the pan button releases this one.
    connect(&ZoomCursorBut_, &QToolButton::toggled, this,
            [this](bool down) { PB1_->setCursor(down ? Qt::CrossCursor : Qt::PointingHandCursor); });
    connect(&btnPrint_, &QToolButton::clicked, this, [this] {
        // Remembers the page on view at the click, which print passes on for the case that the
        // dialog's selection choice is taken.
        printPage_ = shown_;
        try {
            print();
        } catch (const std::exception& failure) {
            showFailure(failure);
        }
        PB1_->update();
    });
    connect(&CloseBut_, &QPushButton::clicked, this, &QWidget::close);

    // The box is already connected, so without the blocker this change would run zoomChange before
    // the window has its geometry. The layOut at the end does the work once.
    const QSignalBlocker quiet{cmbZoomBox_};
    cmbZoomBox_.setCurrentIndex(sheet.fitToWidth ? 1 : 0);
    // Maximized, and as large as the screen where no window manager maximizes it.
    if (const auto* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    layOut();
}

// The viewport may have another size than it had in the constructor, so the page is laid out
// again. Each show event also goes back to the first page.
void TfrmPrintPreview::showEvent(QShowEvent* event) {
    TBasisKavForm::showEvent(event);
    layOut();
    showPage(0);
}

void TfrmPrintPreview::resizeEvent(QResizeEvent* event) {
    TBasisKavForm::resizeEvent(event);
    layOut();
}

// Takes any index and clamps it, so the buttons can ask for shown_ - 1 or shown_ + 1 without a
// check: with 5 pages, -1 gives 0 and 7 gives 4. An empty document gives 0, and paintPage then
// draws nothing for it.
void TfrmPrintPreview::showPage(int index) {
    const int count = static_cast<int>(pages_.pages.size());
    shown_ = std::clamp(index, 0, std::max(0, count - 1));
    pagePanel_.setText(QString::fromStdString(preview::pageStatus(shown_, count)));
    {
        // Keeps the program's own change of the number from being handled as a page typed by the
        // user.
        const QSignalBlocker quiet{PageNum_};
        PageNum_.setValue(shown_ + 1);
    }
    tbNext_.setEnabled(shown_ + 1 < count);
    tbLast_.setEnabled(shown_ + 1 < count);
    tbPrev_.setEnabled(shown_ > 0);
    tbFirst_.setEnabled(shown_ > 0);
    PB1_->update();
}

// Fits the widgets to the zoom box and the viewport. factor_ goes in as the present zoom and is
// replaced by the one the layout settled on, so a caller that wants another zoom must set it
// first. Setting the fit buttons here sends no clicked signal and so does not lead back to
// zoomChange. An index of -1, nothing chosen, counts as fit page.
void TfrmPrintPreview::layOut() {
    const auto client = ScrollBox1_.viewport()->size();
    const auto layout = preview::layOut(cmbZoomBox_.currentIndex(), factor_, {client.width(), client.height()},
                                        logicalDpiY(), pages_.metrics);
    btnSigdir_.setChecked(cmbZoomBox_.currentIndex() <= 0);
    btnEnineSigdir_.setChecked(cmbZoomBox_.currentIndex() == 1);
    ContainPanel_->resize(sizeOf(layout.container));
    PagePanel_->setGeometry(QRect{QPoint{layout.left, layout.top}, sizeOf(layout.page)});
    PB1_->setGeometry(QRect{QPoint{}, sizeOf(layout.page)});
    factor_ = layout.factor;
    zoomPanel_.setText(QString::fromStdString(preview::zoomStatus(factor_)));
}

// The scroll bars appear or go with the first layout, which changes the client size that the second one fits.
void TfrmPrintPreview::zoomChange() {
    layOut();
    layOut();
}

// Zooms one step and scrolls so that the clicked point comes to the middle of the viewport, as far
// as the scroll bars reach. The point is in PB1_ coordinates from before the zoom, so the old size
// has to be read before layOut changes it.
void TfrmPrintPreview::zoomAt(QPoint point, bool zoomIn) {
    const QSize before = PB1_->size();
    factor_ = preview::zoomed(factor_, zoomIn);
    {
        // Item 2 is neither of the two fits, so both fit buttons come up. The signal is blocked
        // because layOut is called directly below.
        const QSignalBlocker quiet{cmbZoomBox_};
        cmbZoomBox_.setCurrentIndex(2);
    }
    layOut();
    const QSize after = PB1_->size();
    // Multiplies before dividing, as integer division first would lose the fraction. Clicked at
    // 300 on a page growing from 400 to 800 wide, the point moves to 600; with the page at x 10
    // and a viewport 500 wide, the scroll bar is set to 10 + 600 - 250 = 360. A former size of
    // zero leaves the point as it is.
    const auto scaled = [](int at, int from, int to) { return from > 0 ? at * to / from : at; };
    const auto viewport = ScrollBox1_.viewport()->size();
    ScrollBox1_.horizontalScrollBar()->setValue(PagePanel_->x() + scaled(point.x(), before.width(), after.width()) -
                                                viewport.width() / 2);
    ScrollBox1_.verticalScrollBar()->setValue(PagePanel_->y() + scaled(point.y(), before.height(), after.height()) -
                                              viewport.height() / 2);
}

// Draws one page to fill the given size; an index outside the document draws nothing.
void TfrmPrintPreview::paintPage(QPainter& painter, int index, QSize size) const {
    if (index < 0 || index >= static_cast<int>(pages_.pages.size())) return;
    const auto& paper = pages_.metrics;
    const double across = size.width() / paper.width;
    const double down = size.height() / paper.height;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // playPage takes a single scale, so the horizontal one is passed and the painter corrects the
    // vertical one. A 210 by 297 mm page on 420 by 600 pixels has 2 dots per mm across and about
    // 2.02 down, so heights are stretched by about 1.01 and the page reaches the lower edge.
    painter.scale(1, down / across);
    painting::playPage(painter, pages_.pages[static_cast<std::size_t>(index)], across);
    painter.restore();
}

// Handles the events of PB1_ and leaves those of other objects to the base form. Returning true
// ends the event here, so PB1_ does not process it itself.
bool TfrmPrintPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched != PB1_) return TBasisKavForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter{PB1_};
        painter.fillRect(PB1_->rect(), Qt::white);
        paintPage(painter, shown_, PB1_->size());
        if (tbGridView_.isChecked()) {
            // Grid positions are in page units and are scaled to pixels by hand, since paintPage
            // has restored the painter. The lines run far beyond the page and are clipped at the
            // widget's edge.
            const auto grid = preview::inchGrid(pages_.metrics);
            const double across = PB1_->width() / pages_.metrics.width;
            const double down = PB1_->height() / pages_.metrics.height;
            painter.setPen(gridColour);
            for (const double x : grid.across) painter.drawLine(QPointF{x * across, 0}, QPointF{x * across, 1e6});
            for (const double y : grid.down) painter.drawLine(QPointF{0, y * down}, QPointF{1e6, y * down});
        }
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The zoom tool zooms in with the left button and out with the right one; the pan tool
        // starts a drag with whichever button is pressed.
        if (ZoomCursorBut_.isChecked()) {
            if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)
                zoomAt(mouse->position().toPoint(), mouse->button() == Qt::LeftButton);
        } else {
            dragging_ = true;
            // Global coordinates are used because PB1_ itself moves while it is scrolled, which
            // would shift positions measured within it.
            dragStart_ = mouse->globalPosition().toPoint();
        }
        return true;
    }
    case QEvent::MouseMove:
        if (dragging_) {
            const QPoint present = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            // Old minus new position, so the page follows the hand: from x 500 to 480 adds 20 to
            // the scroll bar and the page moves 20 to the left.
            const QPoint moved = dragStart_ - present;
            ScrollBox1_.horizontalScrollBar()->setValue(ScrollBox1_.horizontalScrollBar()->value() + moved.x());
            ScrollBox1_.verticalScrollBar()->setValue(ScrollBox1_.verticalScrollBar()->value() + moved.y());
            // The next move is measured from here; keeping the first position would add the same
            // distance again with each event.
            dragStart_ = present;
        }
        return true;
    case QEvent::MouseButtonRelease: dragging_ = false; return true;
    default: return false;
    }
}

// Gives a page as a black and white picture of the size PB1_ has now, so the current zoom decides
// how many pixels a saved JPEG has.
QImage TfrmPrintPreview::pagePicture(int index) const {
    QImage picture{PB1_->size(), QImage::Format_Mono};
    picture.fill(Qt::white);
    // The page is played on a picture of the toolkit's own depth and kept at one bit a pixel, as it is saved.
    QImage drawn{PB1_->size(), QImage::Format_RGB32};
    drawn.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is converted.
        QPainter painter{&drawn};
        paintPage(painter, index, drawn.size());
    }
    // ThresholdDither turns each pixel to black or white by itself, without scattering dots to
    // imitate grey.
    picture = drawn.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    return picture;
}

// Runs the save dialog and returns the chosen name, or an empty string when it is cancelled, which
// the callers take as the sign to stop.
QString TfrmPrintPreview::chooseFile(const QString& filter, const QString& suffix) {
    QFileDialog dialog{this, {}, {}, dialogFilter(filter)};
    dialog.setObjectName("SavePicture");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    useHomeDates(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by the dialog when the typed name has no extension.
    dialog.setDefaultSuffix(suffix);
    const bool taken = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Taken before the filter goes back, which would give the name the filter's extension.
    const auto chosen = taken ? dialog.selectedFiles().front() : QString{};
    dialog.setNameFilter(dialogFilter(metafileFilter)); // back to the metafile filter in every case
    return chosen;
}

void TfrmPrintPreview::savePdf(QString chosen) {
    if (chosen.isEmpty()) chosen = chooseFile(pdfFilter, "pdf");
    // Tested before the writer is made, so an empty document leaves no file behind.
    if (chosen.isEmpty() || pages_.pages.empty()) return;
    QPdfWriter writer{chosen};
    writer.setTitle(QString::fromStdString(pages_.title));
    writer.setCreator("TalvorenX");
    const QPageSize paper{QSizeF{pages_.metrics.width, pages_.metrics.height}, QPageSize::Millimeter};
    // The margins are zero so that the painter's origin is the corner of the paper, from which the
    // page is drawn.
    writer.setPageLayout(QPageLayout{paper, landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF{},
                                     QPageLayout::Millimeter});
    // The range is zero-based and includes its last page. False comes back when painting on the
    // writer could not begin or end, and is reported with the file's name.
    if (!printRange(writer, 0, static_cast<int>(pages_.pages.size()) - 1))
        throw std::runtime_error{chosen.toStdString() + " yazılamıyor."};
}

// Writes one file per page, with the page's name made from the chosen one and the index.
void TfrmPrintPreview::saveJpeg(QString chosen) {
    if (chosen.isEmpty()) chosen = chooseFile(jpegFilter, "WMF");
    if (chosen.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int index = 0; index < static_cast<int>(pages_.pages.size()); ++index) {
        const auto file = QString::fromStdString(preview::jpegPageFile(chosen.toStdString(), index));
        if (!pagePicture(index).save(file, "JPEG", jpegQuality)) {
            // Override cursors are stacked, so the wait cursor has to be taken off on this way out
            // as well as after the loop.
            QApplication::restoreOverrideCursor();
            throw std::runtime_error{file.toStdString() + " yazılamıyor."};
        }
        QApplication::processEvents();
    }
    QApplication::restoreOverrideCursor();
}

// Offers only those formats that Qt's installed image plugins can write. Qt lists them in lower
// case, so "TIFF" is looked up as "tiff".
QStringList TfrmPrintPreview::pictureFormats() {
    const auto written = QImageWriter::supportedImageFormats();
    QStringList formats;
    for (const char* format : {"BMP", "TIFF", "PNG", "GIF"})
        if (written.contains(QByteArray{format}.toLower())) formats << format;
    return formats;
}

// Writes one numbered picture per page at a fixed resolution, whatever the zoom on screen.
void TfrmPrintPreview::savePictures(const QString& format, QString chosen) {
    const auto suffix = format.toLower();
    if (chosen.isEmpty()) chosen = chooseFile(format + " Dosyaları|*." + suffix + "|Tüm Dosyalar|*.*", suffix);
    if (chosen.isEmpty()) return;
    const auto& paper = pages_.metrics;
    // 150 / 25.4 is about 5.91 dots per millimetre, so a 210 by 297 mm page becomes 1240 by 1754
    // pixels.
    const double dotsPerMillimetre = pictureResolution / millimetresPerInch;
    const QSize size{static_cast<int>(std::lround(paper.width * dotsPerMillimetre)),
                     static_cast<int>(std::lround(paper.height * dotsPerMillimetre))};
    const std::filesystem::path named{chosen.toStdString()};
    const auto extension = named.extension().string();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Puts the cursor back both after the last page and when a failed save raises.
    const ScopeExit restore{[] { QApplication::restoreOverrideCursor(); }};
    for (int index = 0; index < static_cast<int>(pages_.pages.size()); ++index) {
        // The number goes between name and extension: "rapor.png" gives "rapor1.png", "rapor2.png"
        // and so on. The picture's format comes from the menu item, not from the extension.
        auto file = named;
        file.replace_extension();
        const auto target = QString::fromStdString(file.string() + std::to_string(index + 1) + extension);
        QImage picture{size, QImage::Format_RGB32};
        // Stores the resolution in the picture, so that programs which heed it show the page at
        // its paper size.
        picture.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerMillimetre * 1000)));
        picture.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerMillimetre * 1000)));
        picture.fill(Qt::white);
        {
            QPainter painter{&picture};
            painter.setRenderHint(QPainter::Antialiasing);
            painting::playPage(painter, pages_.pages[static_cast<std::size_t>(index)], dotsPerMillimetre);
        }
        if (!picture.save(target, format.toLatin1().constData()))
            throw std::runtime_error{target.toStdString() + " yazılamıyor."};
        QApplication::processEvents();
    }
}

void TfrmPrintPreview::exportPages(int index, QString chosen) {
    if (!desk_) return;
    const auto formats = desk_->exportFormats();
    // The list is fetched anew at each call, so an index kept by a menu item is checked against
    // it.
    if (index < 0 || index >= static_cast<int>(formats.size())) return;
    const auto& format = formats[static_cast<std::size_t>(index)];
    if (chosen.isEmpty())
        chosen = chooseFile(QString::fromStdString(format.filter), QString::fromStdString(format.extension));
    if (chosen.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ScopeExit restore{[] { QApplication::restoreOverrideCursor(); }};
    // The desk does the writing; this form only finds the name.
    desk_->exportPages(index, chosen.toStdString());
}

bool TfrmPrintPreview::printersInstalled() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

// Returns false when the dialog is cancelled. A missing printer raises before the dialog opens,
// and the handler of btnPrint_ shows that failure.
bool TfrmPrintPreview::print() {
    if (!printersInstalled()) throw std::runtime_error{"NO PRINTERS AVAILABLE"};
    QPrinter printer{QPrinterInfo::defaultPrinter()};
    const int count = static_cast<int>(pages_.pages.size());
    QPrintDialog dialog{&printer, this};
    dialog.setObjectName("PrintDialog");
    dialog.setMinMax(1, count);
    dialog.setFromTo(1, count);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection);
    if (dialog.exec() != QDialog::Accepted) return false;
    const auto choice = printer.printRange() == QPrinter::Selection   ? preview::PrintChoice::selection
                        : printer.printRange() == QPrinter::PageRange ? preview::PrintChoice::pages
                                                                      : preview::PrintChoice::all;
    // The dialog's page numbers start at 1 while printPage_ starts at 0; the range that comes back
    // is used as zero-based indexes, both ends included.
    const auto range = preview::printRange(choice, count, printPage_, printer.fromPage(), printer.toPage());
    // Set before printRange begins painting, as the page layout has to be known when the painter
    // starts.
    printer.setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(QString::fromStdString(pages_.title));
    printRange(printer, range.first, range.last);
    return true;
}

// Paints the pages from first to last on a printer or PDF writer and tells whether painting began
// and ended well. The wait cursor is taken off in either case.
bool TfrmPrintPreview::printRange(QPagedPaintDevice& printer, int first, int last) const {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPainter painter;
    bool done = painter.begin(&printer);
    if (done) {
        // Page models are in millimetres, so the device's dots per inch are divided by 25.4: a 600
        // dpi device gives about 23.6 dots per millimetre.
        const double dotsPerMillimetre = printer.logicalDpiX() / 25.4;
        for (int index = first; index <= last; ++index) {
            // Beginning to paint already opens the first page, so a new one is asked for only
            // between pages; otherwise a blank sheet would come first.
            if (index > first) printer.newPage();
            painting::playPage(painter, pages_.pages[static_cast<std::size_t>(index)], dotsPerMillimetre);
        }
        // Output is finished by ending the painter, so the result of end decides, not that of
        // begin alone.
        done = painter.end();
    }
    QApplication::restoreOverrideCursor();
    return done;
}

} // namespace talvoren::ui
