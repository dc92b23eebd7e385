/*
 * Builds the automation tables through which scripts use a canvas, its brush and its pen. Table
 * entries turn script arguments into component values and pass them, with a class name and a
 * member name, to the wrapper's get, put or run, so the drawing itself happens in the component.
 * Another tool or canvas that a script passes in is looked up by its integer handle and checked by
 * dynamic_cast before use. Colours have their own conversion, being signed for scripts and
 * unsigned on the way in. A canvas wraps its brush and pen once, on construction, and GradientFill
 * takes the same path with the canvas as its first argument.
 */
#include "scripting/components/canvas.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/errors.hpp"
#include "scripting/components/graphics.hpp"

namespace talvoren {
namespace {

// First argument of get, put and run: the class whose member is meant. The canvas wrapper passes
// the first of these, and each tool wrapper passes its own.
constexpr std::string_view canvas = "TCanvas";
constexpr std::string_view brush = "TBrush";
constexpr std::string_view pen = "TPen";

/// A colour crosses as the class library's colour, a signed 32-bit number: clBtnFace is -16777201.
std::int32_t colourOut(const Variant& colour) {
    // Read as 64 bits because the unsigned form of a colour can exceed a signed 32-bit number. The
    // inner cast keeps the low 32 bits and the outer one reads them as signed: 4278190095 becomes
    // -16777201, and a value that is already -16777201 comes out unchanged.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour.toInt64()));
}
// The inverse of colourOut. Passing through the unsigned type makes the widening to 64 bits fill
// the upper half with zeros instead of the sign, so -16777201 goes in as 4278190095.
std::int64_t colourIn(std::int32_t colour) {
    return static_cast<std::uint32_t>(colour);
}

// The number that toolOf and TKavCanvas::of look objects up by. Brush and pen also give it as
// their Handle, whereas the Handle of a canvas is asked of its component.
std::int32_t NativeRef(Object& self) {
    return self.objectHandle();
}

// Flattens a script's rectangle object into four values in the order left, top, right, bottom.
// Callers append to this list, so the order is part of what the component's members receive: a
// rectangle from 10, 20 to 110, 70 gives 10, 20, 110, 70.
ComponentValues rectangle(const Variant& object) {
    const auto bounds = TKavRect::of(object);
    return {std::int64_t{bounds.left}, std::int64_t{bounds.top}, std::int64_t{bounds.right},
            std::int64_t{bounds.bottom}};
}

// Widens each number to 64 bits with its sign and keeps the order. Good for coordinates, which may
// be negative, but not for colours: those need colourIn, or a system colour would arrive as a
// negative number.
ComponentValues numbers(std::initializer_list<std::int32_t> values) {
    ComponentValues given;
    for (const auto value : values) given.emplace_back(std::int64_t{value});
    return given;
}

// Finds the brush or pen behind a handle that a script assigned. A negative handle is a range
// error before any lookup; a handle of nothing, or of another kind of object, fails the cast. A
// pen's handle given to a brush therefore raises "Invalid handle".
template <typename Tool>
Tool& toolOf(std::int32_t handle) {
    if (handle < 0) throw ERangeError{};
    auto* tool = dynamic_cast<Tool*>(Object::fromHandle(handle).get());
    if (tool == nullptr) throw EKavrinWarning{"Invalid handle"};
    return *tool;
}

using I = std::int32_t;

/// The figures of a box, x1, y1, x2, y2, with the corners' ellipse or the two rays after it.
template <const std::string_view& Name>
void box(TKavCanvas& self, I x1, I y1, I x2, I y2) {
    // The name is a template argument, so box<ellipse> is an ordinary function of canvas and
    // coordinates that the table can take directly. A reference template argument needs an object
    // with static storage, which is why the names below are constants and not literals at the
    // call.
    self.run(canvas, std::string{Name}, numbers({x1, y1, x2, y2}));
}
template <const std::string_view& Name>
void rounded(TKavCanvas& self, I x1, I y1, I x2, I y2, I x3, I y3) {
    // The last pair follows the box unchanged; RoundRect is the figure that uses this form.
    self.run(canvas, std::string{Name}, numbers({x1, y1, x2, y2, x3, y3}));
}
template <const std::string_view& Name>
void slice(TKavCanvas& self, I x1, I y1, I x2, I y2, I x3, I y3, I x4, I y4) {
    // Pie, Chord and Arc share this form: four values for the box of the ellipse, then the two
    // points that x3, y3 and x4, y4 give.
    self.run(canvas, std::string{Name}, numbers({x1, y1, x2, y2, x3, y3, x4, y4}));
}

// Each text must match the component's member exactly, as it is what run receives. The one for
// Rectangle is called rectangleFigure because rectangle is already the function above that
// flattens a TKavRect.
constexpr std::string_view roundRect = "RoundRect", rectangleFigure = "Rectangle", pie = "Pie", ellipse = "Ellipse",
                           chord = "Chord", arc = "Arc";

// For the members whose only argument is a rectangle object: FrameRect, FillRect and
// DrawFocusRect.
void drawWith(TKavCanvas& self, const char* member, const Variant& area) {
    self.run(canvas, member, rectangle(area));
}

} // namespace

// The argument is moved into the base first, so the tools are read through this->component(); the
// plain name would mean the parameter, which is already moved from. std::get throws if a property
// does not hold a component, and then no canvas comes into being.
TKavCanvas::TKavCanvas(ComponentRef component)
    : KavRootObject{std::move(component)},
      brush_{makeObject<TKavBrush>(std::get<ComponentRef>(this->component().property("Brush")))},
      pen_{makeObject<TKavPen>(std::get<ComponentRef>(this->component().property("Pen")))} {}

// Anything that is not an object, Nothing included, is looked up as handle 0. Whatever the lookup
// gives must then be a TKavCanvas, so a brush passed for a canvas raises the typecast error.
TKavCanvas& TKavCanvas::of(const Variant& object) {
    const auto handle = object.isObject() && !object.isNothing() ? object.object()->objectHandle() : 0;
    auto* found = dynamic_cast<TKavCanvas*>(Object::fromHandle(handle).get());
    if (found == nullptr) throw EKavrinWarning{"Invalid class typecast"};
    return *found;
}

// The table is a local static: built on the first call and shared by all brushes after it. Its
// lambdas capture nothing and get the brush they act on as self.
const Class& TKavBrush::staticClass() {
    static const Class table =
        Class::of<TKavBrush>("IKavBrush", "{026CE9CE-1DC7-4115-9FB6-8832F74F3630}")
            .property(
                "Color", [](TKavBrush& self) { return colourOut(self.get(brush, "Color")); },
                [](TKavBrush& self, std::int32_t colour) { self.put(brush, "Color", colourIn(colour)); }, "Its colour")
            .property(
                "Style", [](TKavBrush& self) { return self.get(brush, "Style").toInt32(); },
                [](TKavBrush& self, std::int32_t style) { self.put(brush, "Style", style); },
                "0 solid, 1 clear, 2 to 7 hatched")
            .property(
                "Handle", NativeRef,
                [](TKavBrush& self, std::int32_t handle) {
                    // The lookup comes first, so a wrong handle raises its error before this brush
                    // changes. What follows copies values and shares nothing: later changes to the
                    // other brush do not reach this one.
                    const auto& other = toolOf<TKavBrush>(handle);
                    self.put(brush, "Color", other.get(brush, "Color"));
                    self.put(brush, "Style", other.get(brush, "Style"));
                },
                "A handle of the brush; given another's, it takes on that brush")
            .property("NativeRef", NativeRef, "What members that take the brush know it by")
            .build();
    return table;
}

const Class& TKavPen::staticClass() {
    // Color passes through the colour conversions, while Mode, Style and Width cross as plain
    // 32-bit numbers.
    static const Class table =
        Class::of<TKavPen>("IKavPen", "{69867205-412B-48E0-BA41-479BDB498DA5}")
            .property(
                "Color", [](TKavPen& self) { return colourOut(self.get(pen, "Color")); },
                [](TKavPen& self, std::int32_t colour) { self.put(pen, "Color", colourIn(colour)); }, "Its colour")
            .property(
                "Mode", [](TKavPen& self) { return self.get(pen, "Mode").toInt32(); },
                [](TKavPen& self, std::int32_t mode) { self.put(pen, "Mode", mode); },
                "How it mixes with the picture: 4 copies")
            .property(
                "Style", [](TKavPen& self) { return self.get(pen, "Style").toInt32(); },
                [](TKavPen& self, std::int32_t style) { self.put(pen, "Style", style); },
                "0 solid, 1 dash, 2 dot, 5 clear")
            .property(
                "Width", [](TKavPen& self) { return self.get(pen, "Width").toInt32(); },
                [](TKavPen& self, std::int32_t width) { self.put(pen, "Width", width); }, "Its width")
            .property(
                "Handle", NativeRef,
                [](TKavPen& self, std::int32_t handle) {
                    const auto& other = toolOf<TKavPen>(handle);
                    // A new property that belongs to the look of a pen has to be added here too,
                    // or assigning Handle will leave it behind.
                    for (const char* part : {"Color", "Mode", "Style", "Width"})
                        self.put(pen, part, other.get(pen, part));
                },
                "A handle of the pen; given another's, it takes on that pen")
            .property("NativeRef", NativeRef, "What members that take the pen know it by")
            .build();
    return table;
}

const Class& TKavCanvas::staticClass() {
    using Self = TKavCanvas;
    // Brush and Pen hand out the objects the canvas keeps, whereas PenPos and ClipRect make a new
    // object for each read. Members without a second function are read-only to a script.
    static const Class table =
        Class::of<Self>("IKavCanvas", "{29E68B7D-C1A8-4D2D-B275-78166F795B5F}")
            .property("Brush", &Self::Brush, "Its brush: always the same object")
            .property(
                "CopyMode", [](Self& self) { return self.get(canvas, "CopyMode").toInt32(); },
                [](Self& self, std::int32_t mode) { self.put(canvas, "CopyMode", mode); },
                "The raster operation of CopyRect")
            .property(
                "Font", [](Self& self) { return Ref<Object>{self.get(canvas, "Font").object()}; }, "Its font")
            .property("Pen", &Self::Pen, "Its pen: always the same object")
            .property(
                "TextFlags", [](Self& self) { return self.get(canvas, "TextFlags").toInt32(); },
                [](Self& self, std::int32_t flags) { self.put(canvas, "TextFlags", flags); }, "The flags of its texts")
            .property(
                "Pixels(X, Y)",
                [](Self& self, std::int32_t x, std::int32_t y) {
                    return colourOut(self.run(canvas, "Pixels", numbers({x, y})));
                },
                [](Self& self, std::int32_t x, std::int32_t y, std::int32_t colour) {
                    // Reading and writing a pixel are two different members of the component. The
                    // list is written out instead of using numbers because the colour must go
                    // through colourIn.
                    self.run(canvas, "SetPixels", {std::int64_t{x}, std::int64_t{y}, colourIn(colour)});
                },
                "The colour of a pixel")
            .property(
                "PenPos",
                [](Self& self) {
                    // The point is assembled from two separate calls and is detached from the
                    // canvas: changing it moves nothing, MoveTo does.
                    return makeObject<TKavPoint>(self.run(canvas, "PenPosX").toInt32(),
                                                 self.run(canvas, "PenPosY").toInt32());
                },
                "A copy of where it draws from")
            .property(
                "CanvasOrientation", [](Self& self) { return self.run(canvas, "CanvasOrientation").toInt32(); },
                "0 left to right, 1 right to left")
            .property(
                "LockCount", [](Self& self) { return self.run(canvas, "LockCount").toInt32(); },
                "How many times it is locked")
            .property(
                "Handle", [](Self& self) { return self.run(canvas, "Handle").toInt32(); },
                [](Self& self, std::int32_t handle) {
                    // Negative handles are refused here, before the component sees them; 0 is
                    // passed on.
                    if (handle < 0) throw ERangeError{};
                    self.run(canvas, "SetHandle", {std::int64_t{handle}});
                },
                "The handle of the window it draws on")
            .property(
                "ClipRect",
                [](Self& self) {
                    // Only right and bottom are set, so left and top keep their defaults. A width
                    // of 300 and a height of 200 give right 300 and bottom 200.
                    return makeObject<TKavRect>(RectBounds{.right = self.run(canvas, "ClipWidth").toInt32(),
                                                           .bottom = self.run(canvas, "ClipHeight").toInt32()});
                },
                "A copy of the area it draws in")
            .method(
                "Unlock", [](Self& self) { self.run(canvas, "Unlock"); }, "Releases one lock")
            .method(
                "TryLock", [](Self& self) { return self.run(canvas, "TryLock").toBool(); },
                "Takes a lock if it is free")
            .property(
                "TextWidth(Text)",
                [](Self& self, const std::string& text) { return self.run(canvas, "TextWidth", {text}).toInt32(); },
                "The width of the text in its font")
            .method(
                "TextRect",
                [](Self& self, const Variant& area, std::int32_t x, std::int32_t y, const std::string& text) {
                    // Seven values in the component's order: the four edges, then X, Y and the
                    // text.
                    auto given = rectangle(area);
                    given.insert(given.end(), {std::int64_t{x}, std::int64_t{y}, text});
                    self.run(canvas, "TextRect", given);
                },
                "Rect, X, Y, Text", "Writes the text at X, Y within the rectangle")
            .method(
                "TextOut",
                [](Self& self, std::int32_t x, std::int32_t y, const std::string& text) {
                    self.run(canvas, "TextOut", {std::int64_t{x}, std::int64_t{y}, text});
                },
                "X, Y, Text", "Writes the text and moves to its end")
            .property(
                "TextHeight(Text)",
                [](Self& self, const std::string& text) { return self.run(canvas, "TextHeight", {text}).toInt32(); },
                "The height of the text in its font")
            .method("RoundRect", rounded<roundRect>, "X1, Y1, X2, Y2, X3, Y3", "A rectangle with rounded corners")
            .method(
                "Refresh", [](Self& self) { self.run(canvas, "Refresh"); }, "Takes its tools afresh")
            .method("Rectangle", box<rectangleFigure>, "X1, Y1, X2, Y2", "Outlines with the pen, fills with the brush")
            .method("Pie", slice<pie>, "X1, Y1, X2, Y2, X3, Y3, X4, Y4", "A slice of the ellipse")
            .method(
                "MoveTo",
                [](Self& self, std::int32_t x, std::int32_t y) { self.run(canvas, "MoveTo", numbers({x, y})); }, "X, Y",
                "Moves where it draws from")
            .method(
                "Lock", [](Self& self) { self.run(canvas, "Lock"); }, "Takes a lock")
            .method(
                "LineTo",
                [](Self& self, std::int32_t x, std::int32_t y) { self.run(canvas, "LineTo", numbers({x, y})); }, "X, Y",
                "A line to the point, which it then draws from")
            .property(
                "HandleAllocated", [](Self& self) { return self.run(canvas, "HandleAllocated").toBool(); },
                "Whether it has a window to draw on")
            .method(
                "FrameRect", [](Self& self, const Variant& area) { drawWith(self, "FrameRect", area); }, "Rect",
                "Outlines the rectangle with the brush")
            .method(
                "FloodFill",
                [](Self& self, std::int32_t x, std::int32_t y, std::int32_t colour, std::int32_t style) {
                    // The colour sits between plain numbers, so each value is converted on its own
                    // and only the colour goes through colourIn.
                    self.run(canvas, "FloodFill",
                             {std::int64_t{x}, std::int64_t{y}, colourIn(colour), std::int64_t{style}});
                },
                "X, Y, Color, FillStyle", "Fills from the point: 0 the area of the colour, 1 up to a border of it")
            .method(
                "FillRect", [](Self& self, const Variant& area) { drawWith(self, "FillRect", area); }, "Rect",
                "Fills the rectangle with the brush")
            .method("Ellipse", box<ellipse>, "X1, Y1, X2, Y2", "The ellipse in the box")
            .method(
                "DrawFocusRect", [](Self& self, const Variant& area) { drawWith(self, "DrawFocusRect", area); }, "Rect",
                "The focus frame; drawn twice, it is gone")
            .method(
                "CopyRect",
                [](Self& self, const Variant& target, const Variant& source, const Variant& from) {
                    // Nine values: the target's four edges, the other canvas, then the source's
                    // four edges. The script's canvas object is replaced by the component it
                    // wraps, and a wrong object raises its error here, before run is reached.
                    auto given = rectangle(target);
                    given.emplace_back(TKavCanvas::of(source).componentRef());
                    const auto area = rectangle(from);
                    given.insert(given.end(), area.begin(), area.end());
                    self.run(canvas, "CopyRect", given);
                },
                "Dest, Canvas, Source", "Copies an area of the other canvas by CopyMode")
            .method("Chord", slice<chord>, "X1, Y1, X2, Y2, X3, Y3, X4, Y4", "A chord of the ellipse")
            .method("Arc", slice<arc>, "X1, Y1, X2, Y2, X3, Y3, X4, Y4", "An arc of the ellipse, with the pen")
            .property("NativeRef", NativeRef, "What members that take the canvas know it by")
            .build();
    return table;
}

// Not a member, so the canvas comes as an argument and is resolved by TKavCanvas::of. The
// component gets seven values: both colours, the four edges and the direction, which is passed on
// unchecked.
void GradientFill(const Variant& canvasObject, std::int32_t start, std::int32_t end, const Variant& area,
                  std::int32_t direction) {
    auto& target = TKavCanvas::of(canvasObject);
    ComponentValues given{colourIn(start), colourIn(end)};
    const auto bounds = rectangle(area);
    given.insert(given.end(), bounds.begin(), bounds.end());
    given.emplace_back(std::int64_t{direction});
    target.run(canvas, "GradientFill", given);
}

} // namespace talvoren
