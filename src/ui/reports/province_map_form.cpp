/*
 * Shows the map picture supplied by a ProvinceMapDesk and lets the user print or copy it. view_
 * holds the view on display and is the source for both. Choosing a region fetches a whole new
 * view, while a mouse press on the picture is converted to map coordinates, passed to the desk,
 * and brings back only a new hint.
 */
#include "ui/reports/province_map_form.hpp"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

// A QImage made over a foreign buffer does not own it, so copy() detaches the result from the
// picture. The line length is given because the pixels are packed: a width of 5 takes 15 bytes,
// where QImage would otherwise expect lines padded to 16.
QImage imageOf(const Picture& picture) {
    return QImage{picture.rgb.data(), picture.width, picture.height, static_cast<qsizetype>(picture.width) * 3,
                  QImage::Format_RGB888}
        .copy();
}

/// One printer for the dialog's life, so that its setup holds for the next print.
QPrinter& mapPrinter() {
    // Created at the first call and kept until the program ends, so all map forms share it and its
    // settings.
    static QPrinter printer{QPrinter::HighResolution};
    return printer;
}

} // namespace

TfrmTRHaritaKavX::TfrmTRHaritaKavX(WindowHost& host, ProvinceMapDesk& desk)
    : TBasisKavForm{host, nullptr, WithModule{-1, -1}}, desk_{desk} {
    setObjectName("frmTRHaritaKavX");
    setWindowFlag(Qt::Dialog);
    tools_.setObjectName("mnHarita");
    for (auto [button, name, caption] : {std::tuple{&setUp_, "tbAyar", "Yazıcı Ayarları"},
                                         {&print_, "tbPrint", "Yazdır"},
                                         {&copy_, "tbCopy", "Kopyala"}}) {
        button->setObjectName(name);
        button->setText(QString::fromUtf8(caption));
        tools_.addWidget(button);
    }
    connect(&setUp_, &QToolButton::clicked, this, [this] { QPageSetupDialog{&mapPrinter(), this}.exec(); });
    connect(&print_, &QToolButton::clicked, this, &TfrmTRHaritaKavX::print);
    connect(&copy_, &QToolButton::clicked, this, &TfrmTRHaritaKavX::copy);

    regionPanel_.setObjectName("pnlBolge");
    regions_.setObjectName("cbBolge");
    auto* panel = new QHBoxLayout{&regionPanel_};
    panel->setContentsMargins(8, 2, 8, 2);
    panel->addWidget(&regions_);
    panel->addStretch();

    picture_.setObjectName("imageTR");
    picture_.setMouseTracking(false);
    // A QLabel has no signal for clicks, so the form watches its events.
    picture_.installEventFilter(this);

    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&tools_);
    layout->addWidget(&regionPanel_);
    layout->addWidget(&picture_);

    view_ = desk_.view();
    for (const auto& region : view_.regions) regions_.addItem(QString::fromStdString(region));
    show(view_);
    // activated is emitted only for a choice by the user, so setCurrentIndex() in show() does not
    // come back here.
    connect(&regions_, &QComboBox::activated, this, [this](int region) {
        desk_.chooseRegion(region);
        show(desk_.view());
    });
    // The size hint includes the pixmap, so the first picture must be set before this. Centring in
    // turn needs the final size.
    setFixedSize(sizeHint());
    if (const auto* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Takes over a whole view. Declaring this overload hides QWidget::show() for callers that use this
// class by name.
void TfrmTRHaritaKavX::show(const ProvinceMapView& view) {
    view_ = view;
    setWindowTitle(QString::fromStdString(view.caption));
    regions_.setCurrentIndex(view.region);
    picture_.setPixmap(QPixmap::fromImage(imageOf(view.picture)));
    picture_.setToolTip(QString::fromStdString(view.hint));
}

bool TfrmTRHaritaKavX::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &picture_) return TBasisKavForm::eventFilter(watched, event);
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (press || doubleClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto at = mouse->position().toPoint();
        // The desk counts from the map's corner inside the picture: with mapLeft 10 and mapTop 20,
        // a press at (110, 70) becomes (100, 50).
        const int x = at.x() - view_.mapLeft;
        const int y = at.y() - view_.mapTop;
        // Qt sends a normal press before the double click, so the desk gets mouseDown() for the
        // first click as well.
        if (doubleClick)
            desk_.doubleClick(x, y);
        else
            desk_.mouseDown(mouse->button() == Qt::LeftButton, x, y);
        const auto next = desk_.view();
        picture_.setToolTip(QString::fromStdString(next.hint));
        // The tool tip pops up at once only when a press changed the hint; a double click just
        // stores the new text.
        if (press && next.hint != view_.hint) QToolTip::showText(mouse->globalPosition().toPoint(), picture_.toolTip());
        view_.hint = next.hint;
    }
    return false;
}

/// The picture is already the form without its tool bar and region panel, scaled to fit the page.
void TfrmTRHaritaKavX::print() {
    QPainter painter;
    if (!painter.begin(&mapPrinter())) return;
    const auto image = imageOf(view_.picture);
    const auto page = painter.viewport();
    // An image of 800 by 600 on a page of 4000 by 6000 becomes 4000 by 3000. The viewport and
    // window below map image pixels onto that area, so drawing at (0, 0) fills it.
    const auto size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
}

void TfrmTRHaritaKavX::copy() {
    QApplication::clipboard()->setImage(imageOf(view_.picture));
}

} // namespace talvoren::ui
