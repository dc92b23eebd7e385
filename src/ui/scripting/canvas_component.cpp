/*
 * Gives scripts a canvas on a widget, drawing into an image that a child widget lays over the
 * control. CanvasPicture owns both that image and the CanvasState, so the components made for one
 * control share pen, brush, position and pixels. A script call arrives in callPart, which matches
 * the member name, reads the arguments by position and, for most figures, opens a Drawing; this
 * sets up a painter from the state, and its end asks for the repaint. Pixels, FloodFill and
 * CopyRect read control and picture together, but what is drawn changes the picture alone.
 */
#include "ui/forms/warning.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/scripting/component_kinds.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>
#include <deque>
#include <numbers>

namespace talvoren::ui::scripting {
namespace {

/// What the class library's canvas keeps between drawings.
struct CanvasState {
    // Colours stay as the script gave them and are resolved by colourOf at each drawing, so a
    // system colour reads back as itself and not as a fixed shade.
    std::int64_t brushColour = 0xFFFFFF;
    int brushStyle = 0; ///< TBrushStyle
    std::int64_t penColour = 0;
    int penMode = 4; ///< TPenMode: copy
    int penStyle = 0;
    int penWidth = 1;
    QPoint penPos;
    std::int64_t copyMode = 0xCC0020; ///< SRCCOPY
    std::int64_t textFlags = 0;
    int locks = 0;
};

/// The picture that a control's canvas draws on, shown over the control and as large as it. It takes no input.
class CanvasPicture final : public QWidget {
public:
    explicit CanvasPicture(QWidget& control) : QWidget{&control} {
        setObjectName(QStringLiteral("qt_canvas_picture"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        control.installEventFilter(this);
        fit();
        show();
    }

    QImage& picture() { return picture_; }
    /// What the canvas shows: the control, and over it what was drawn.
    QImage shown() const { return parentWidget()->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    CanvasState& state() { return state_; }
    // Call this after each change to the image: raise puts the picture back over children that the
    // control got later, and update queues the repaint.
    void drawn() {
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter{this}.drawImage(0, 0, picture_); }

    bool eventFilter(QObject*, QEvent* event) override {
        // The control already has its new size when this event comes, so fit can read it there.
        // Returning false lets the control handle the event itself.
        if (event->type() == QEvent::Resize) fit();
        return false;
    }

private:
    /// The picture grows with the control and keeps what was drawn; what it has not drawn on shows the control.
    void fit() {
        const auto size = parentWidget()->size();
        setGeometry(0, 0, size.width(), size.height());
        // A control that shrinks keeps the larger image, so the drawing is whole again when it
        // grows back.
        if (picture_.width() >= size.width() && picture_.height() >= size.height()) return;
        // Each side takes the larger of old and new: a 100 by 50 picture on an 80 by 70 control
        // becomes 100 by 70. The minimum of 1 matters when one side is 0, since an image with an
        // empty side cannot be painted on: 0 by 20 gives 1 by 20.
        QImage grown{size.expandedTo(picture_.size()).expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied};
        grown.fill(Qt::transparent);
        QPainter{&grown}.drawImage(0, 0, picture_);
        picture_ = std::move(grown);
    }

    QImage picture_;
    CanvasState state_;
};

CanvasPicture& pictureOf(QObject& holder) {
    auto* picture = dynamic_cast<CanvasPicture*>(&holder);
    if (picture == nullptr) throw EKavrinWarning{"Invalid class typecast"};
    return *picture;
}

// Finds the control's picture or makes it at the first use. Finding it again is what keeps drawing
// and state between script calls; the control, as its Qt parent, deletes it.
CanvasPicture& pictureOfControl(QWidget& control) {
    for (auto* child : control.children())
        if (auto* picture = dynamic_cast<CanvasPicture*>(child)) return *picture;
    return *new CanvasPicture{control};
}

// The class library's drawing values, by the ordinals that scripts give.
enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum class TPenStyle {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
    psUserStyle,
    psAlternate
};
// The order of the names gives a script's number its meaning: 4 is pmCopy, which is also the
// default in CanvasState. A name moved or put in between would change what scripts draw.
enum class TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};
enum class TFillStyle { fsSurface, fsBorder };
enum class TGradientDirection { gdHorizontal, gdVertical };

// A number beyond the enumeration matches no case and ends as the solid pattern.
Qt::BrushStyle brushStyleOf(int style) {
    using enum TBrushStyle;
    switch (TBrushStyle(style)) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

Qt::PenStyle penStyleOf(int style) {
    using enum TPenStyle;
    switch (TPenStyle(style)) {
    case psDash: return Qt::DashLine;
    case psDot:
    case psAlternate: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    case psSolid:
    case psInsideFrame:
    case psUserStyle: break;
    }
    return Qt::SolidLine;
}

/// The pen modes as raster operations on the picture; black and white are the copy of a pen of that colour.
QPainter::CompositionMode compositionOf(int mode) {
    using enum TPenMode;
    using M = QPainter::CompositionMode;
    switch (TPenMode(mode)) {
    case pmNop: return M::CompositionMode_Destination;
    case pmNot: return M::RasterOp_NotDestination;
    case pmNotCopy: return M::RasterOp_NotSource;
    case pmMergePenNot: return M::RasterOp_SourceOrNotDestination;
    case pmMaskPenNot: return M::RasterOp_SourceAndNotDestination;
    case pmMergeNotPen: return M::RasterOp_NotSourceOrDestination;
    case pmMaskNotPen: return M::RasterOp_NotSourceAndDestination;
    case pmMerge: return M::RasterOp_SourceOrDestination;
    case pmNotMerge: return M::RasterOp_NotSourceAndNotDestination;
    case pmMask: return M::RasterOp_SourceAndDestination;
    case pmNotMask: return M::RasterOp_NotSourceOrNotDestination;
    case pmXor: return M::RasterOp_SourceXorDestination;
    case pmNotXor: return M::RasterOp_NotSourceXorDestination;
    case pmBlack:
    case pmWhite:
    case pmCopy: break;
    }
    return M::CompositionMode_SourceOver;
}

QColor opaque(std::int64_t colour) {
    auto shade = colourOf(colour);
    shade.setAlpha(255);
    return shade;
}

/// A painter on the picture with the canvas's pen, brush and font, that shows what it drew when it ends.
class Drawing {
public:
    // The flags leave out the outline or the filling for figures that have none. Only one Drawing
    // may be open on a picture at a time, since an image takes one active painter.
    explicit Drawing(CanvasPicture& picture, bool withPen = true, bool withBrush = true)
        : picture_{picture}, painter_{&picture.picture()} {
        const auto& state = picture.state();
        auto penColour = opaque(state.penColour);
        if (TPenMode(state.penMode) == TPenMode::pmBlack) penColour = Qt::black;
        if (TPenMode(state.penMode) == TPenMode::pmWhite) penColour = Qt::white;
        QPen pen{penColour, qreal(std::max(1, state.penWidth)), penStyleOf(state.penStyle)};
        pen.setJoinStyle(Qt::MiterJoin);
        painter_.setPen(withPen ? pen : QPen{Qt::NoPen});
        painter_.setBrush(withBrush ? QBrush{opaque(state.brushColour), brushStyleOf(state.brushStyle)} : QBrush{});
        painter_.setCompositionMode(compositionOf(state.penMode));
        painter_.setFont(picture.font());
    }
    ~Drawing() {
        // The painter has to finish with the image before the repaint is asked for; as a member it
        // would otherwise end only after this body.
        painter_.end();
        picture_.drawn();
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    QPainter* operator->() { return &painter_; }
    QPainter& painter() { return painter_; }

private:
    CanvasPicture& picture_;
    QPainter painter_;
};

int whole(const ComponentValues& arguments, std::size_t index) {
    return static_cast<int>(wholeOf(argument(arguments, index)));
}

/// The box of x1, y1, x2, y2 as the class library bounds a figure: the pen's right and bottom lines fall at x2 - 1 and
/// y2 - 1.
QRect box(const ComponentValues& arguments, std::size_t first = 0) {
    // Qt draws an outline from left to left + width: x1 = 10 and x2 = 20 give width 9, so the
    // right line falls on 19.
    const auto left = whole(arguments, first), top = whole(arguments, first + 1);
    return QRect{left, top, whole(arguments, first + 2) - left - 1, whole(arguments, first + 3) - top - 1};
}

/// The angle, in sixteenths of a degree counter-clockwise from three o'clock, of the ray from the centre to the point.
int angleTo(const QRect& bounds, int x, int y) {
    // y grows downwards, hence the centre minus y. Around a centre of (50, 50) the point (100, 50)
    // gives 0, (50, 0) gives 90 degrees or 1440, and (50, 100) gives -1440.
    const auto centre = QRectF{bounds}.center();
    const auto degrees = std::atan2(centre.y() - y, x - centre.x()) * 180 / std::numbers::pi;
    return static_cast<int>(std::lround(degrees * 16));
}

/// The start and the counter-clockwise span from the ray towards (x3, y3) to the ray towards (x4, y4).
std::pair<int, int> arcOf(const QRect& bounds, const ComponentValues& arguments) {
    const auto start = angleTo(bounds, whole(arguments, 4), whole(arguments, 5));
    auto span = angleTo(bounds, whole(arguments, 6), whole(arguments, 7)) - start;
    // Both angles lie between -2880 and 2880, so the difference can be negative: from 1440 to 0 it
    // is -1440, which becomes 4320, or 270 degrees counter-clockwise. Equal rays give 0 and so the
    // whole ellipse, 5760.
    if (span <= 0) span += 360 * 16;
    return {start, span};
}

// Fills the area joined to (x, y) through pixel sides, not corners, with the brush colour. Its
// edges are found in one copy of control and picture together. With `toBorder`, `colour` is where
// the fill stops; without it, `colour` is the one that gets replaced.
void floodFill(CanvasPicture& picture, int x, int y, QRgb colour, bool toBorder) {
    auto image = picture.shown();
    if (!image.rect().contains(x, y)) return;
    const auto fill = opaque(picture.state().brushColour).rgba();
    const auto fills = [&](int px, int py) {
        const auto here = image.pixel(px, py) | 0xFF000000U;
        // A pixel that has the fill colour already does not pass, and this is what ends the loop.
        // With a red brush and a black border, white passes, while black and red stop the fill.
        return here != fill && (toBorder ? here != colour : here == colour);
    };
    if (!fills(x, y)) return;
    std::deque<QPoint> waiting{{x, y}};
    while (!waiting.empty()) {
        const auto point = waiting.front();
        waiting.pop_front();
        // Neighbours are queued unchecked, so a point may lie outside or come twice; it is tested
        // here, on leaving the queue.
        if (!image.rect().contains(point) || !fills(point.x(), point.y())) continue;
        // The copy is marked as well as the picture, because the test above reads the copy.
        image.setPixel(point, fill);
        if (picture.picture().rect().contains(point)) picture.picture().setPixel(point, fill);
        waiting.insert(waiting.end(),
                       {point + QPoint{1, 0}, point - QPoint{1, 0}, point + QPoint{0, 1}, point - QPoint{0, 1}});
    }
    picture.drawn();
}

/// The raster operations of CopyRect that the picture has.
QPainter::CompositionMode copyCompositionOf(std::int64_t copyMode) {
    using M = QPainter::CompositionMode;
    // Any code not listed, not just that of cmSrcCopy, becomes a plain copy.
    switch (copyMode) {
    case 0x00660046: return M::RasterOp_SourceXorDestination;    // cmSrcInvert
    case 0x008800C6: return M::RasterOp_SourceAndDestination;    // cmSrcAnd
    case 0x00EE0086: return M::RasterOp_SourceOrDestination;     // cmSrcPaint
    case 0x00330008: return M::RasterOp_NotSource;               // cmNotSrcCopy
    case 0x00440328: return M::RasterOp_SourceAndNotDestination; // cmSrcErase
    default: return M::CompositionMode_Source;                   // cmSrcCopy
    }
}

// Right and bottom are exclusive for scripts but inclusive in a QRect made of two points: 10 to 20
// becomes 10 to 19, ten pixels wide. Unlike box, this bounds an area to fill, not an outline.
QRect rectOf(const ComponentValues& arguments, std::size_t first) {
    return QRect{QPoint{whole(arguments, first), whole(arguments, first + 1)},
                 QPoint{whole(arguments, first + 2) - 1, whole(arguments, first + 3) - 1}};
}

class CanvasComponent final : public PartComponent {
public:
    explicit CanvasComponent(CanvasPicture& picture)
        : PartComponent{picture,
                        {"TCanvas", "TCustomCanvas", "TPersistent", "TObject"},
                        {
                            {"Brush", [](QObject& o) -> ComponentValue { return brushOf(pictureOf(o)); }, {}},
                            {"Pen", [](QObject& o) -> ComponentValue { return penOf(pictureOf(o)); }, {}},
                            {"Font", [](QObject& o) -> ComponentValue { return fontComponent(o); }, {}},
                            stateProperty("CopyMode", &CanvasState::copyMode),
                            stateProperty("TextFlags", &CanvasState::textFlags),
                        }} {}

protected:
    std::optional<ComponentValue> callPart(const std::string& member, const ComponentValues& a) override;

private:
    // Only the pointer to the name is kept, so pass a literal. The picture is found from the
    // holder at each access, and the member pointer picks the field in its state.
    static PartComponent::Property stateProperty(const char* name, std::int64_t CanvasState::* field) {
        return {name, [field](QObject& o) -> ComponentValue { return pictureOf(o).state().*field; },
                [field](QObject& o, const ComponentValue& v) { pictureOf(o).state().*field = wholeOf(v); }};
    }

    // Each read of Brush makes a new part. Nothing is lost by that, since the part holds no values
    // of its own but reads and writes the picture's state; penOf works the same way.
    static ComponentRef brushOf(CanvasPicture& picture) {
        using P = PartComponent::Property;
        return std::make_shared<PartComponent>(
            picture, std::vector<std::string>{"TBrush", "TGraphicsObject", "TPersistent", "TObject"},
            std::vector<P>{
                {"Color", [](QObject& o) -> ComponentValue { return pictureOf(o).state().brushColour; },
                 [](QObject& o, const ComponentValue& v) { pictureOf(o).state().brushColour = wholeOf(v); }},
                {"Style", [](QObject& o) -> ComponentValue { return std::int64_t{pictureOf(o).state().brushStyle}; },
                 [](QObject& o, const ComponentValue& v) { pictureOf(o).state().brushStyle = int(wholeOf(v)); }},
            });
    }

    static ComponentRef penOf(CanvasPicture& picture) {
        using P = PartComponent::Property;
        // Makes a property for one int field, still without a name; each must get its name below
        // before it goes into the list.
        const auto number = [](int CanvasState::* field) {
            return P{nullptr,
                     [field](QObject& o) -> ComponentValue { return std::int64_t{pictureOf(o).state().*field}; },
                     [field](QObject& o, const ComponentValue& v) { pictureOf(o).state().*field = int(wholeOf(v)); }};
        };
        auto mode = number(&CanvasState::penMode);
        mode.name = "Mode";
        auto style = number(&CanvasState::penStyle);
        style.name = "Style";
        auto width = number(&CanvasState::penWidth);
        width.name = "Width";
        return std::make_shared<PartComponent>(
            picture, std::vector<std::string>{"TPen", "TGraphicsObject", "TPersistent", "TObject"},
            std::vector<P>{{"Color", [](QObject& o) -> ComponentValue { return pictureOf(o).state().penColour; },
                            [](QObject& o, const ComponentValue& v) { pictureOf(o).state().penColour = wholeOf(v); }},
                           mode,
                           style,
                           width});
    }
};

// Gives the member's value, an empty value when the member has nothing to return, and nullopt for
// a name that is none of these. Names match in any case; an argument that is read but was not
// given raises.
std::optional<ComponentValue> CanvasComponent::callPart(const std::string& member, const ComponentValues& a) {
    auto& picture = pictureOf(holder());
    auto& state = picture.state();
    const auto is = [&](const char* name) {
        return QString::fromStdString(member).compare(name, Qt::CaseInsensitive) == 0;
    };
    constexpr std::monostate done{};
    if (is("Pixels")) {
        const QPoint point{whole(a, 0), whole(a, 1)};
        // Control and drawing are read together, so a pixel not drawn on gives the control's own
        // colour; a point outside gives -1.
        const auto shown = picture.shown();
        if (!shown.rect().contains(point)) return std::int64_t{-1};
        return colourValue(QColor::fromRgb(shown.pixel(point)));
    }
    if (is("SetPixels")) {
        const QPoint point{whole(a, 0), whole(a, 1)};
        if (picture.picture().rect().contains(point))
            picture.picture().setPixel(point, opaque(wholeOf(argument(a, 2))).rgba());
        picture.drawn();
        return done;
    }
    if (is("PenPosX")) return std::int64_t{state.penPos.x()};
    if (is("PenPosY")) return std::int64_t{state.penPos.y()};
    if (is("CanvasOrientation")) return std::int64_t{picture.parentWidget()->layoutDirection() == Qt::RightToLeft};
    if (is("LockCount")) return std::int64_t{state.locks};
    if (is("Lock") || is("TryLock")) {
        ++state.locks; // the user-interface thread holds it already, so it is free to take again
        return is("TryLock") ? ComponentValue{true} : done;
    }
    if (is("Unlock")) {
        // An Unlock without a Lock leaves the count at 0.
        state.locks = std::max(0, state.locks - 1);
        return done;
    }
    if (is("Handle")) return std::int64_t{handleOf(picture.parentWidget())};
    if (is("SetHandle")) {
        if (wholeOf(argument(a, 0)) != handleOf(picture.parentWidget()))
            throw EKavrinWarning{"A canvas draws only on the window of its own control"};
        return done;
    }
    if (is("HandleAllocated")) return true;
    // This is the size of the widget, not of the image, which stays larger after the control has
    // shrunk.
    if (is("ClipWidth")) return std::int64_t{picture.width()};
    if (is("ClipHeight")) return std::int64_t{picture.height()};
    if (is("Refresh")) return done;
    if (is("TextWidth") || is("TextHeight")) {
        const QFontMetrics metrics{picture.font()};
        const auto text = textOf(argument(a, 0));
        return std::int64_t{is("TextWidth") ? metrics.horizontalAdvance(text) : metrics.height()};
    }
    if (is("TextOut") || is("TextRect")) {
        // TextOut takes x, y and text; TextRect puts a rectangle before them, so its x is argument
        // 4 and its text argument 6.
        const auto offset = is("TextRect") ? 4 : 0;
        const QPoint at{whole(a, std::size_t(offset)), whole(a, std::size_t(offset) + 1)};
        const auto text = textOf(argument(a, std::size_t(offset) + 2));
        const QFontMetrics metrics{picture.font()};
        const QRect area =
            is("TextRect") ? rectOf(a, 0) : QRect{at, QSize{metrics.horizontalAdvance(text), metrics.height()}};
        Drawing drawing{picture, false};
        if (is("TextRect")) drawing->setClipRect(area);
        if (TBrushStyle(state.brushStyle) != TBrushStyle::bsClear) drawing->fillRect(area, opaque(state.brushColour));
        drawing->setPen(opaque(state.penColour));
        // drawText wants the baseline, while `at` is the top of the text: y = 10 with an ascent of
        // 12 draws at 22.
        drawing->drawText(at.x(), at.y() + metrics.ascent(), text);
        if (is("TextOut")) state.penPos = at + QPoint{metrics.horizontalAdvance(text), 0};
        return done;
    }
    if (is("MoveTo")) {
        state.penPos = {whole(a, 0), whole(a, 1)};
        return done;
    }
    if (is("LineTo")) {
        const QPoint to{whole(a, 0), whole(a, 1)};
        // The temporary Drawing ends with this statement, so the line is finished and its repaint
        // queued before the pen position moves on.
        Drawing {
            picture, true, false
        } -> drawLine(state.penPos, to);
        state.penPos = to;
        return done;
    }
    // The comma drops the void result of drawRect and returns `done`; the temporary Drawing ends
    // with the return statement. Several figures below use the same form.
    if (is("Rectangle")) return Drawing {
            picture
        } -> drawRect(box(a)), done;
    // Arguments 4 and 5 are the full width and height of the corner ellipse, while Qt wants radii:
    // 5 becomes 2.5.
    if (is("RoundRect")) return Drawing {
            picture
        } -> drawRoundedRect(box(a), whole(a, 4) / 2.0, whole(a, 5) / 2.0), done;
    if (is("Ellipse")) return Drawing {
            picture
        } -> drawEllipse(box(a)), done;
    if (is("Pie") || is("Chord") || is("Arc")) {
        const auto bounds = box(a);
        const auto [start, span] = arcOf(bounds, a);
        // An arc is an open line, so it gets no brush.
        Drawing drawing{picture, true, !is("Arc")};
        if (is("Pie")) drawing->drawPie(bounds, start, span);
        if (is("Chord")) drawing->drawChord(bounds, start, span);
        if (is("Arc")) drawing->drawArc(bounds, start, span);
        return done;
    }
    if (is("FillRect")) return Drawing {
            picture, false
        } -> fillRect(rectOf(a, 0), QBrush{opaque(state.brushColour), brushStyleOf(state.brushStyle)}), done;
    if (is("FrameRect")) {
        Drawing drawing{picture, true, false};
        drawing->setPen(QPen{opaque(state.brushColour), 1});
        // An outline reaches one pixel past the width it is given, so the area from 10 to 20 goes
        // from width 10 to 9 and its right line falls on 19.
        drawing->drawRect(rectOf(a, 0).adjusted(0, 0, -1, -1).translated(0, 0));
        return done;
    }
    if (is("DrawFocusRect")) {
        Drawing drawing{picture, true, false};
        drawing->setPen(QPen{Qt::white, 1, Qt::DotLine});
        // Set after the constructor, so it replaces the pen mode. Exclusive or with white inverts
        // the colour that the picture has under each dot.
        drawing->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        drawing->drawRect(rectOf(a, 0).adjusted(0, 0, -1, -1));
        return done;
    }
    if (is("FloodFill")) {
        floodFill(picture, whole(a, 0), whole(a, 1), opaque(wholeOf(argument(a, 2))).rgba(),
                  TFillStyle(wholeOf(argument(a, 3))) == TFillStyle::fsBorder);
        return done;
    }
    if (is("CopyRect")) {
        const auto* source = std::get_if<ComponentRef>(&argument(a, 4));
        auto* sourceHolder = source != nullptr && *source ? dynamic_cast<CanvasComponent*>(source->get()) : nullptr;
        if (sourceHolder == nullptr) throw EKavrinWarning{"Invalid class typecast"};
        // The copy is taken before the Drawing opens, so that a canvas copied onto itself is read
        // while no painter is active on its image.
        const auto copied = pictureOf(sourceHolder->holder()).shown().copy(rectOf(a, 5));
        Drawing drawing{picture, false, false};
        drawing->setCompositionMode(copyCompositionOf(state.copyMode));
        drawing->drawImage(rectOf(a, 0), copied);
        return done;
    }
    if (is("GradientFill")) {
        const auto area = rectOf(a, 2);
        // The colours run between the first and last pixel of the area, from left to right or from
        // top to bottom; any direction other than gdHorizontal counts as vertical.
        QLinearGradient gradient{area.topLeft(),
                                 TGradientDirection(wholeOf(argument(a, 6))) == TGradientDirection::gdHorizontal
                                     ? area.topRight()
                                     : area.bottomLeft()};
        gradient.setColorAt(0, opaque(wholeOf(argument(a, 0))));
        gradient.setColorAt(1, opaque(wholeOf(argument(a, 1))));
        Drawing {
            picture, false, false
        } -> fillRect(area, gradient);
        return done;
    }
    return std::nullopt;
}

} // namespace

// Each call makes a new component on the same picture, so canvases requested separately for one
// control still share their drawing and state.
ComponentRef canvasComponent(QWidget& widget) {
    return std::make_shared<CanvasComponent>(pictureOfControl(widget));
}

} // namespace talvoren::ui::scripting
