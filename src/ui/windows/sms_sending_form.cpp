/*
 * Shows a small fixed window with an envelope and a line of text that the sender updates while it
 * works. The constructor lays the window out, shows it and settles the layout, so that show(text)
 * can measure the label from its first call on. Each show paints at once, as the sender's loop may
 * not return to the event loop between two texts.
 */
#include "ui/windows/sms_sending_form.hpp"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int generalModuleIndex = 23;
constexpr int designPixels = 19;
constexpr int smallestPixels = 11;

/// An envelope on its way: the picture beside the text.
QPixmap envelope() {
    QPixmap picture{65, 68};
    picture.fill(Qt::white);
    QPainter painter{&picture};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen{QColor{0x40, 0x40, 0x40}, 2});
    painter.setBrush(QColor{0xF0, 0xE6, 0x8C});
    const QRect body{6, 18, 52, 34};
    painter.drawRect(body);
    // The flap runs from corner to corner through a point just below the middle: the body spans x
    // 6 to 57 and y 18 to 51, its centre is (31, 34), so the tip lies at (31, 36).
    painter.drawPolyline(
        QPolygon{{body.left(), body.top()}, {body.center().x(), body.center().y() + 2}, {body.right(), body.top()}});
    return picture;
}

} // namespace

TfrmSMSSending::TfrmSMSSending(WindowHost& host) : TBasisKavForm{host, nullptr, WithModuleIndex{generalModuleIndex}} {
    setObjectName("frmSMSSending");
    setWindowTitle("SMS");
    // With CustomizeWindowHint only the listed title bar parts appear, which is what leaves the
    // close button out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    setFixedSize(404, 88);
    pnlSending_.setObjectName("pnlSending");
    imgSending_.setObjectName("imgSending");
    lblSending_.setObjectName("lblSending");
    imgSending_.setFixedSize(65, 68);
    imgSending_.setPixmap(envelope());
    QFont tahoma{"Tahoma"};
    tahoma.setPixelSize(designPixels);
    lblSending_.setFont(tahoma);
    auto text = lblSending_.palette();
    text.setColor(QPalette::WindowText, palette().color(QPalette::Shadow));
    lblSending_.setPalette(text);
    auto* row = new QHBoxLayout{&pnlSending_};
    row->setContentsMargins(6, 0, 6, 0);
    row->addWidget(&imgSending_);
    row->addWidget(&lblSending_, 1);
    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins({});
    whole->addWidget(&pnlSending_);
    if (const auto* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Qualified because show(text) hides the inherited show without arguments.
    QWidget::show();
    layout()->activate();
}

void TfrmSMSSending::show(const std::string& text) {
    lblSending_.setText(QString::fromStdString(text));
    // Where Tahoma is missing a wider face stands in: the letters shrink until the whole count shows.
    auto font = lblSending_.font();
    // Starts from the full size each time, so a short text after a long one grows back.
    font.setPixelSize(designPixels);
    while (font.pixelSize() > smallestPixels &&
           QFontMetrics{font}.horizontalAdvance(lblSending_.text()) > lblSending_.contentsRect().width())
        font.setPixelSize(font.pixelSize() - 1);
    lblSending_.setFont(font);
    repaint();
    // Keystrokes and clicks stay queued, so none can re-enter the sender's work from here.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace talvoren::ui
