/*
 * Draws a recorded page by visiting its operations in order and turning each into painter calls.
 * Positions and font sizes are worked out in one fixed grid of 300 dots an inch, and a single
 * scale on the painter then fits that grid to the device. The scale lasts for one page, so a
 * caller can play page after page on the same painter.
 */
#include "printing/painter/page_player.hpp"

#include "printing/painter/toolkit.hpp"

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <variant>

namespace talvoren::painting {
namespace {

/// A family that is not installed falls back to an installed one of its kind.
QFont fontOf(const page::Font& font) {
    QFont made{qt(font.family)};
    made.setStyleHint(QFont::TypeWriter);
    made.setPointSizeF(font.points);
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setUnderline(font.underline);
    return made;
}

// The page is drawn at 300 dots an inch and scaled to the painter's device: a font sized in the device's own
// points would differ between a screen, a printer and a PDF.
constexpr double resolution = 300;
constexpr double dotsPerMillimetre = resolution / 25.4;

// Visitor over the kinds of page operation: std::visit compiles only while each kind has an
// overload here. Each overload sets the pen it needs, because the painter still carries the one
// left by the operation before.
class Player {
public:
    explicit Player(QPainter& painter) : painter_{painter} {}

    void operator()(const page::Text& item) const {
        QFont font = fontOf(item.font);
        // Replaces the point size with pixels of the 300-dot grid, so the device's own resolution
        // has no say: 10 points become 10 * 300 / 72 = 41.67, rounded to 42. The floor of 1 is
        // there because the toolkit refuses a pixel size of zero.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(item.font.points * resolution / 72))));
        painter_.setFont(font);
        painter_.setPen(QColor::fromRgb(item.color));
        // A text without a width gets a box 1000 mm wide, so it runs on in one line from x.
        const double width = item.width > 0 ? item.width : 1000;
        const QRectF line{dots(item.x), dots(item.y), dots(width), dots(1000)};
        const auto across = item.align == page::Align::right    ? Qt::AlignRight
                            : item.align == page::Align::centre ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
        painter_.drawText(line, static_cast<int>(across | Qt::AlignTop | Qt::TextDontClip), qt(item.text));
    }

    void operator()(const page::Line& item) const {
        painter_.setPen(QPen{Qt::black, dots(item.width)});
        painter_.drawLine(QPointF{dots(item.x1), dots(item.y1)}, QPointF{dots(item.x2), dots(item.y2)});
    }

    void operator()(const page::Picture& item) const {
        const QImage picture{qt(item.file)};
        // A picture that cannot be loaded leaves its place empty and the rest of the page is still
        // drawn.
        if (picture.isNull()) return;
        painter_.drawImage(QRectF{dots(item.x), dots(item.y), dots(item.width), dots(item.height)}, picture);
    }

    void operator()(const page::Polygon& item) const {
        QPolygonF shape;
        for (const auto& point : item.points) shape << QPointF{dots(point.x), dots(point.y)};
        if (item.outlined)
            painter_.setPen(QPen{Qt::black, dots(0.2)});
        else
            painter_.setPen(Qt::NoPen);
        painter_.setBrush(QColor::fromRgb(item.fill));
        painter_.drawPolygon(shape);
        painter_.setBrush(Qt::NoBrush);
    }

private:
    static double dots(double millimetres) { return millimetres * dotsPerMillimetre; }

    QPainter& painter_;
};

} // namespace

void playPage(QPainter& painter, const page::Page& page, double deviceDotsPerMillimetre) {
    const Player player{painter};
    // Without the save and restore the scales of successive pages would multiply. At 600 dots an
    // inch the factor is 2 for each page; unrestored, the second page would be drawn at 4.
    painter.save();
    painter.scale(deviceDotsPerMillimetre / dotsPerMillimetre, deviceDotsPerMillimetre / dotsPerMillimetre);
    // Later operations paint over earlier ones, so their order in the page matters.
    for (const auto& operation : page.operations) std::visit(player, operation);
    painter.restore();
}

} // namespace talvoren::painting
