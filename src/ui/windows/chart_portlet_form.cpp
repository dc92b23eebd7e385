/*
 * Paints a progress gauge and turns a form holding one gauge into the bytes of a bitmap. The look
 * is converted once into the gauge's colours, font and range, and painting reads those fields. The
 * shapes follow the rounded whole percent, while the text works the share out again to keep a
 * decimal. The form passes the look on in its constructor and renders its image on request.
 */
#include "ui/windows/chart_portlet_form.hpp"

#include "ui/forms/shown_text.hpp"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

namespace talvoren::ui {
namespace {

// Red sits in the low byte and blue in the third, so 0x00FF8000 gives red 0, green 128 and blue
// 255; the top byte is ignored.
QColor fromWindowColour(std::uint32_t colour) {
    return QColor{static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF)};
}

// A negative height is the pixel size itself, so -13 gives 13; a positive one is cut to three
// quarters, so 16 gives 12. The floor of 1 covers a height of 1, which the integer division would
// turn into 0. A height of 0 sets no size here.
QFont fontOf(const PortletGauge& look) {
    QFont font{QString::fromStdString(look.fontName)};
    if (look.fontHeight < 0)
        font.setPixelSize(-look.fontHeight);
    else if (look.fontHeight > 0)
        font.setPixelSize(std::max(1, look.fontHeight * 3 / 4));
    font.setBold(look.bold);
    font.setItalic(look.italic);
    return font;
}

} // namespace

TGauge::TGauge(const WindowHost& host, QWidget* parent) : QWidget{parent}, host_{host} {
    setMinimumSize(20, 20);
}

void TGauge::setLook(const PortletGauge& look) {
    kind_ = look.kind;
    minValue_ = look.minValue;
    // std::clamp in setProgress needs a lower bound no greater than the upper, so a reversed range
    // collapses: 50 to 10 becomes 50 to 50.
    maxValue_ = std::max(look.minValue, look.maxValue);
    foreColour_ = fromWindowColour(look.foreColour);
    backColour_ = fromWindowColour(look.backColour);
    showText_ = look.showText;
    border_ = look.border;
    setFont(fontOf(look));
    auto colours = palette();
    colours.setColor(QPalette::WindowText, fromWindowColour(look.fontColour));
    setPalette(colours);
    // Comes last, as it clamps against the range set above.
    setProgress(look.progress);
}

void TGauge::setProgress(int progress) {
    progress_ = std::clamp(progress, minValue_, maxValue_);
    update();
}

int TGauge::PercentDone() const {
    // An empty range counts as nothing done, which also avoids a division by zero.
    if (maxValue_ == minValue_) return 0;
    // One step of eight is 12.5 percent: this returns 13, while shownText keeps the half.
    return static_cast<int>(std::lround(100.0 * (progress_ - minValue_) / (maxValue_ - minValue_)));
}

QString TGauge::shownText() const {
    // A range other than 0 to 100 may stop between whole percents; one decimal shows where.
    const double share = maxValue_ == minValue_ ? 0 : 100.0 * (progress_ - minValue_) / (maxValue_ - minValue_);
    return shownPercent(host_, share, 1);
}

void TGauge::paintEvent(QPaintEvent*) {
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    auto area = rect();
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    switch (kind_) {
    case GaugeKind::text: painter.fillRect(area, backColour_); break;
    case GaugeKind::horizontalBar: paintBar(painter, area, true); break;
    case GaugeKind::verticalBar: paintBar(painter, area, false); break;
    case GaugeKind::pie: paintPie(painter, area); break;
    case GaugeKind::needle: paintNeedle(painter, area); break;
    }
    if (!showText_) return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignCenter, shownText());
}

void TGauge::paintBar(QPainter& painter, const QRect& area, bool horizontal) const {
    painter.fillRect(area, backColour_);
    // The vertical bar grows from the lower edge: in an area 200 high, 25 percent fills the last
    // 50 rows. At 0 the rectangle is empty either way and nothing is filled.
    auto done = area;
    if (horizontal)
        done.setWidth(area.width() * PercentDone() / 100);
    else
        done.setTop(area.bottom() + 1 - area.height() * PercentDone() / 100);
    painter.fillRect(done, foreColour_);
}

void TGauge::paintPie(QPainter& painter, const QRect& area) const {
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: the share runs clockwise from noon.
    constexpr int noon = 90 * 16;
    const auto circle = area.adjusted(2, 2, -3, -3);
    painter.setPen(QPen{Qt::black, 1});
    painter.setBrush(backColour_);
    painter.drawEllipse(circle);
    painter.setBrush(foreColour_);
    // A full share is drawn as an ellipse, as a pie would still show its radius line. For the rest
    // the negative span turns clockwise: 25 percent is -1440 sixteenths, a quarter turn.
    if (PercentDone() == 100)
        painter.drawEllipse(circle);
    else if (PercentDone() > 0)
        painter.drawPie(circle, noon, -360 * 16 * PercentDone() / 100);
}

void TGauge::paintNeedle(QPainter& painter, const QRect& area) const {
    // A half circle standing on the bottom edge; the needle sweeps from the left, nothing done, to the right.
    const int radius = std::min(area.width() / 2, area.height()) - 2;
    const QPoint centre{area.center().x(), area.bottom() - 1};
    const QRect circle{centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
    painter.fillRect(area, palette().color(QPalette::Window));
    painter.setPen(QPen{Qt::black, 1});
    painter.setBrush(backColour_);
    painter.drawPie(circle, 0, 180 * 16);
    // Nothing done gives pi, pointing left; half gives pi / 2, straight up. The sine is negated
    // below because widget rows count downwards.
    const double angle = std::numbers::pi * (1.0 - PercentDone() / 100.0);
    painter.setPen(QPen{foreColour_, 2});
    painter.drawLine(centre, centre + QPoint{static_cast<int>(std::lround(radius * std::cos(angle))),
                                             -static_cast<int>(std::lround(radius * std::sin(angle)))});
}

TfrmGrafikPortlet::TfrmGrafikPortlet(WindowHost& host, const PortletGauge& gauge)
    : TBasisKavForm{host, nullptr, WithModule{-1, -1}} {
    setObjectName("frmGrafikPortlet");
    setWindowTitle("Grafik Portlet");
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DontShowOnScreen);
    auto colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    QFont tahoma{"Tahoma"};
    tahoma.setPixelSize(13);
    setFont(tahoma);
    setFixedSize(clientWidth, clientHeight);
    GugDemo_.setObjectName("GugDemo");
    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins({});
    whole->addWidget(&GugDemo_);
    GugDemo_.setLook(gauge);
}

std::vector<std::uint8_t> TfrmGrafikPortlet::bitmap() {
    ensureCreated();
    // 24-bit RGB leaves no alpha channel in the file.
    const auto image = grab().toImage().convertToFormat(QImage::Format_RGB888);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    image.save(&file, "BMP");
    const auto& bytes = file.data();
    return {bytes.begin(), bytes.end()};
}

} // namespace talvoren::ui
