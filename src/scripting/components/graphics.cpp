/*
 * Converts script colours between numbers, web names and #RRGGBB text, shades them by luminance,
 * and gives scripts their point and rectangle objects. A script's colour to be named or shaded is
 * cut to 32 bits, then a system colour is resolved to plain RGB, so the table search and the
 * luminance arithmetic see 0x00BBGGRR alone. Shading goes from RGB to hue, luminance and
 * saturation, moves the luminance and comes back. Rectangles and points hold their own numbers,
 * which the class tables reach through accessors that return references. The class tables are
 * built on first use and shared afterwards.
 */
#include "scripting/components/graphics.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace talvoren {
namespace {

// One row of the web table. The colour needs a zero top byte, because ColorToWebName compares it
// with the result of rgbOf, which clears that byte; a row holding a system colour number would not
// match.
struct WebColour {
    std::string_view name;
    std::uint32_t colour;
};

// The web colours, as 0x00BBGGRR, in the order the names are searched.
constexpr std::array webColours{
    WebColour{"clWebAliceBlue", 0xFFF8F0},
    WebColour{"clWebAntiqueWhite", 0xD7EBFA},
    WebColour{"clWebAqua", 0xFFFF00},
    WebColour{"clWebAquamarine", 0xD4FF7F},
    WebColour{"clWebAzure", 0xFFFFF0},
    WebColour{"clWebBeige", 0xDCF5F5},
    WebColour{"clWebBisque", 0xC4E4FF},
    WebColour{"clWebBlack", 0x000000},
    WebColour{"clWebBlanchedAlmond", 0xCDEBFF},
    WebColour{"clWebBlue", 0xFF0000},
    WebColour{"clWebBlueViolet", 0xE22B8A},
    WebColour{"clWebBrown", 0x2A2AA5},
    WebColour{"clWebBurlyWood", 0x87B8DE},
    WebColour{"clWebCadetBlue", 0xA09E5F},
    WebColour{"clWebChartreuse", 0x00FF7F},
    WebColour{"clWebChocolate", 0x1E69D2},
    WebColour{"clWebCoral", 0x507FFF},
    WebColour{"clWebCornflowerBlue", 0xED9564},
    WebColour{"clWebCornsilk", 0xDCF8FF},
    WebColour{"clWebCrimson", 0x3C14DC},
    WebColour{"clWebCyan", 0xFFFF00},
    WebColour{"clWebDarkBlue", 0x8B0000},
    WebColour{"clWebDarkCyan", 0x8B8B00},
    WebColour{"clWebDarkGoldenRod", 0x0B86B8},
    WebColour{"clWebDarkGray", 0xA9A9A9},
    WebColour{"clWebDarkGreen", 0x006400},
    WebColour{"clWebDarkKhaki", 0x6BB7BD},
    WebColour{"clWebDarkMagenta", 0x8B008B},
    WebColour{"clWebDarkOliveGreen", 0x2F6B55},
    WebColour{"clWebDarkOrange", 0x008CFF},
    WebColour{"clWebDarkOrchid", 0xCC3299},
    WebColour{"clWebDarkRed", 0x00008B},
    WebColour{"clWebDarkSalmon", 0x7A96E9},
    WebColour{"clWebDarkSeaGreen", 0x8FBC8F},
    WebColour{"clWebDarkSlateBlue", 0x8B3D48},
    WebColour{"clWebDarkSlateGray", 0x4F4F2F},
    WebColour{"clWebDarkTurquoise", 0xD1CE00},
    WebColour{"clWebDarkViolet", 0xD30094},
    WebColour{"clWebDeepPink", 0x9314FF},
    WebColour{"clWebDeepSkyBlue", 0xFFBF00},
    WebColour{"clWebDimGray", 0x696969},
    WebColour{"clWebDodgerBlue", 0xFF901E},
    WebColour{"clWebFireBrick", 0x2222B2},
    WebColour{"clWebFloralWhite", 0xF0FAFF},
    WebColour{"clWebForestGreen", 0x228B22},
    WebColour{"clWebFuchsia", 0xFF00FF},
    WebColour{"clWebGainsboro", 0xDCDCDC},
    WebColour{"clWebGhostWhite", 0xFFF8F8},
    WebColour{"clWebGold", 0x00D7FF},
    WebColour{"clWebGoldenRod", 0x20A5DA},
    WebColour{"clWebGray", 0x808080},
    WebColour{"clWebGreen", 0x008000},
    WebColour{"clWebGreenYellow", 0x2FFFAD},
    WebColour{"clWebHoneyDew", 0xF0FFF0},
    WebColour{"clWebHotPink", 0xB469FF},
    WebColour{"clWebIndianRed", 0x5C5CCD},
    WebColour{"clWebIndigo", 0x82004B},
    WebColour{"clWebIvory", 0xF0FFFF},
    WebColour{"clWebKhaki", 0x8CE6F0},
    WebColour{"clWebLavender", 0xFAE6E6},
    WebColour{"clWebLavenderBlush", 0xF5F0FF},
    WebColour{"clWebLawnGreen", 0x00FC7C},
    WebColour{"clWebLemonChiffon", 0xCDFAFF},
    WebColour{"clWebLightBlue", 0xE6D8AD},
    WebColour{"clWebLightCoral", 0x8080F0},
    WebColour{"clWebLightCyan", 0xFFFFE0},
    WebColour{"clWebLightGoldenRodYellow", 0xD2FAFA},
    WebColour{"clWebLightGrey", 0xD3D3D3},
    WebColour{"clWebLightGreen", 0x90EE90},
    WebColour{"clWebLightPink", 0xC1B6FF},
    WebColour{"clWebLightSalmon", 0x7AA0FF},
    WebColour{"clWebLightSeaGreen", 0xAAB220},
    WebColour{"clWebLightSkyBlue", 0xFACE87},
    WebColour{"clWebLightSlateGray", 0x998877},
    WebColour{"clWebLightSteelBlue", 0xDEC4B0},
    WebColour{"clWebLightYellow", 0xE0FFFF},
    WebColour{"clWebLime", 0x00FF00},
    WebColour{"clWebLimeGreen", 0x32CD32},
    WebColour{"clWebLinen", 0xE6F0FA},
    WebColour{"clWebMagenta", 0xFF00FF},
    WebColour{"clWebMaroon", 0x000080},
    WebColour{"clWebMediumAquaMarine", 0xAACD66},
    WebColour{"clWebMediumBlue", 0xCD0000},
    WebColour{"clWebMediumOrchid", 0xD355BA},
    WebColour{"clWebMediumPurple", 0xDB7093},
    WebColour{"clWebMediumSeaGreen", 0x71B33C},
    WebColour{"clWebMediumSlateBlue", 0xEE687B},
    WebColour{"clWebMediumSpringGreen", 0x9AFA00},
    WebColour{"clWebMediumTurquoise", 0xCCD148},
    WebColour{"clWebMediumVioletRed", 0x8515C7},
    WebColour{"clWebMidnightBlue", 0x701919},
    WebColour{"clWebMintCream", 0xFAFFF5},
    WebColour{"clWebMistyRose", 0xE1E4FF},
    WebColour{"clWebMoccasin", 0xB5E4FF},
    WebColour{"clWebNavajoWhite", 0xADDEFF},
    WebColour{"clWebNavy", 0x800000},
    WebColour{"clWebOldLace", 0xE6F5FD},
    WebColour{"clWebOlive", 0x008080},
    WebColour{"clWebOliveDrab", 0x238E6B},
    WebColour{"clWebOrange", 0x00A5FF},
    WebColour{"clWebOrangeRed", 0x0045FF},
    WebColour{"clWebOrchid", 0xD670DA},
    WebColour{"clWebPaleGoldenRod", 0xAAE8EE},
    WebColour{"clWebPaleGreen", 0x98FB98},
    WebColour{"clWebPaleTurquoise", 0xEEEEAF},
    WebColour{"clWebPaleVioletRed", 0x9370DB},
    WebColour{"clWebPapayaWhip", 0xD5EFFF},
    WebColour{"clWebPeachPuff", 0xB9DAFF},
    WebColour{"clWebPeru", 0x3F85CD},
    WebColour{"clWebPink", 0xCBC0FF},
    WebColour{"clWebPlum", 0xDDA0DD},
    WebColour{"clWebPowderBlue", 0xE6E0B0},
    WebColour{"clWebPurple", 0x800080},
    WebColour{"clWebRed", 0x0000FF},
    WebColour{"clWebRosyBrown", 0x8F8FBC},
    WebColour{"clWebRoyalBlue", 0xE16941},
    WebColour{"clWebSaddleBrown", 0x13458B},
    WebColour{"clWebSalmon", 0x7280FA},
    WebColour{"clWebSandyBrown", 0x60A4F4},
    WebColour{"clWebSeaGreen", 0x578B2E},
    WebColour{"clWebSeaShell", 0xEEF5FF},
    WebColour{"clWebSienna", 0x2D52A0},
    WebColour{"clWebSilver", 0xC0C0C0},
    WebColour{"clWebSkyBlue", 0xEBCE87},
    WebColour{"clWebSlateBlue", 0xCD5A6A},
    WebColour{"clWebSlateGray", 0x908070},
    WebColour{"clWebSnow", 0xFAFAFF},
    WebColour{"clWebSpringGreen", 0x7FFF00},
    WebColour{"clWebSteelBlue", 0xB48246},
    WebColour{"clWebTan", 0x8CB4D2},
    WebColour{"clWebTeal", 0x808000},
    WebColour{"clWebThistle", 0xD8BFD8},
    WebColour{"clWebTomato", 0x4763FF},
    WebColour{"clWebTurquoise", 0xD0E040},
    WebColour{"clWebViolet", 0xEE82EE},
    WebColour{"clWebWheat", 0xB3DEF5},
    WebColour{"clWebWhite", 0xFFFFFF},
    WebColour{"clWebWhiteSmoke", 0xF5F5F5},
    WebColour{"clWebYellow", 0x00FFFF},
    WebColour{"clWebYellowGreen", 0x32CD9A},
};

// The system colours of the toolkit's default palette, by the class library's numbers, for the routines that work on
// plain RGB.
constexpr std::array<std::uint32_t, 25> systemColours{
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4, 0x808080, 0x808080,
    0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000, 0xE1FFFF};

// Turns either form of colour into plain 0x00BBGGRR. A top byte of 0xFF marks a system colour,
// whose low byte is the index: 0xFF00000D takes entry 13, 0x6A240A. An index past the table, 25 or
// more, gives black.
std::uint32_t rgbOf(std::uint32_t colour) {
    // Other top bytes are dropped, so 0x020000FF reads as 0x0000FF.
    if ((colour & 0xFF000000U) != 0xFF000000U) return colour & 0xFFFFFFU;
    const auto number = colour & 0xFFU;
    return number < systemColours.size() ? systemColours[number] : 0;
}

// The top of the scale for all three parts of Hls, and so the unit of a luminance step: 24 moves a
// colour by a tenth of the range. hlsOf multiplies by it and rgbOf divides by it, so both must use
// the same value.
constexpr double hlsScale = 240.0;

// Each part runs from 0 to 240 and stays a real number, so nothing is rounded until rgbOf makes
// bytes again.
struct Hls {
    double hue, luminance, saturation;
};

// Takes plain RGB with red in the low byte; a system colour must go through rgbOf first. Pure red,
// 0x0000FF, has high 1 and low 0, which gives hue 0, luminance 120 and saturation 240.
Hls hlsOf(std::uint32_t rgb) {
    const double red = (rgb & 0xFF) / 255.0, green = ((rgb >> 8) & 0xFF) / 255.0, blue = ((rgb >> 16) & 0xFF) / 255.0;
    const double high = std::max({red, green, blue}), low = std::min({red, green, blue});
    const double luminance = (high + low) / 2;
    // Greys leave here because range is 0 and the hue below divides by it. Black and white would
    // also make a divisor of the saturation 0.
    if (high == low) return {0, luminance * hlsScale, 0};
    const double range = high - low;
    const double saturation = luminance <= 0.5 ? range / (high + low) : range / (2 - high - low);
    // The comparisons may be exact, since high is a copy of one of the three channels. Where two
    // channels tie, either branch gives the same hue: for yellow, red's gives 1 and green's 2 - 1
    // = 1.
    double hue = high == red     ? (green - blue) / range
                 : high == green ? 2 + (blue - red) / range
                                 : 4 + (red - green) / range;
    // Adding a full turn before fmod brings a negative hue into range. Magenta has -1 here, so
    // -1/6 + 1 = 5/6, or 200 on the scale.
    hue = std::fmod(hue / 6 + 1, 1.0);
    return {hue * hlsScale, luminance * hlsScale, saturation * hlsScale};
}

// One channel of the colour at a hue given as a fraction of a turn: it climbs from low to high in
// the first sixth, stays high up to a half, falls until two thirds and is low for the rest.
double channel(double low, double high, double hue) {
    // The caller shifts the hue by a third either way, so it can lie a little outside 0 to 1; this
    // wraps it back.
    hue = std::fmod(hue + 1, 1.0);
    if (hue < 1.0 / 6) return low + (high - low) * hue * 6;
    if (hue < 0.5) return high;
    if (hue < 2.0 / 3) return low + (high - low) * (2.0 / 3 - hue) * 6;
    return low;
}

// The inverse of hlsOf. The largest and smallest channels are worked out first, then the three
// channels are read from the same curve a third of a turn apart.
std::uint32_t rgbOf(const Hls& hls) {
    const double hue = hls.hue / hlsScale, luminance = hls.luminance / hlsScale, saturation = hls.saturation / hlsScale;
    const auto byte = [](double value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
    };
    // A grey has one value for its three channels, and the multiplication copies it into each
    // byte: luminance 120 gives 127.5, rounded to 128, so 0x808080.
    if (saturation == 0) return byte(luminance) * 0x010101U;
    // Solves the two saturation formulas of hlsOf for the largest channel; the smallest follows
    // because the two add up to twice the luminance.
    const double high =
        luminance <= 0.5 ? luminance * (1 + saturation) : luminance + saturation - luminance * saturation;
    const double low = 2 * luminance - high;
    // Red goes into the low byte and blue into the third, the order that the colour numbers use.
    return byte(channel(low, high, hue + 1.0 / 3)) | byte(channel(low, high, hue)) << 8 |
           byte(channel(low, high, hue - 1.0 / 3)) << 16;
}

// The one error for text and names that are no colour. Being noreturn, it lets WebNameToColor end
// without a return value.
[[noreturn]] void invalidColour() {
    throw EKavrinWarning{"Invalid Color string"};
}

// Keeps the low 32 bits, so a system colour may arrive signed or unsigned: -16777211 and
// 4278190085 both become 0xFF000005.
std::uint32_t colourArgument(std::int64_t value) {
    return static_cast<std::uint32_t>(value);
}

// The sign of the step is ignored, so -24 lightens as 24 does. Pure red, 0x0000FF, with step 24
// goes from luminance 120 to 144 and becomes 0x3333FF.
std::uint32_t HighlightColor(TKavGraphUtil&, std::int64_t colour, std::int32_t step) {
    // As a real, since the lowest integer has no positive counterpart.
    return adjustLuminance(colourArgument(colour), std::abs(static_cast<double>(step)));
}

// Darkens whatever the sign of the step: 0x0000FF with 24 or -24 falls to luminance 96 and becomes
// 0x0000CC.
std::uint32_t ShadowColor(TKavGraphUtil&, std::int64_t colour, std::int32_t step) {
    return adjustLuminance(colourArgument(colour), -std::abs(static_cast<double>(step)));
}

Ref<TKavPoint> NewPoint(TKavGraphUtil&) {
    return makeObject<TKavPoint>();
}

Ref<TKavRect> NewRect(TKavGraphUtil&) {
    return makeObject<TKavRect>();
}

} // namespace

// System colours are resolved before the search, so 0xFF000005 gives clWebWhite.
std::string ColorToWebName(std::uint32_t colour) {
    const auto rgb = rgbOf(colour);
    // The first match wins where two names share a colour: 0xFFFF00 gives clWebAqua and not
    // clWebCyan, 0xFF00FF clWebFuchsia and not clWebMagenta. Reordering the table would change
    // these answers.
    for (const auto& web : webColours)
        if (web.colour == rgb) return std::string{web.name};
    // The text puts red first while the number keeps it in the low byte, so 0x010203 is written
    // #030201.
    return fmt::format("#{:02X}{:02X}{:02X}", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The length is settled first, so six digits at most are read and the value fits in 24 bits. A
// six-character text that starts with # fails at the digit test.
std::uint32_t WebStringToColor(std::string_view text) {
    if (text.size() != 6 && text.size() != 7) invalidColour();
    if (text.size() == 7) {
        if (text.front() != '#') invalidColour();
        text.remove_prefix(1);
    }
    std::uint32_t rgb = 0;
    for (const char digit : text) {
        // Tested before std::stoi, which would otherwise throw an exception of its own kind. The
        // cast matters because std::isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(digit))) invalidColour();
        rgb = rgb * 16 + static_cast<std::uint32_t>(std::stoi(std::string(1, digit), nullptr, 16));
    }
    // Swaps the ends, as the text has red on top: "#FF8000" is read as 0xFF8000 and returned as
    // 0x0080FF.
    const auto red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    return red + green * 256 + blue * 65536;
}

// The whole name is compared, prefix included: "clwebred" gives 0x0000FF but "red" throws. The
// #RRGGBB form that ColorToWebName may return belongs to WebStringToColor.
std::uint32_t WebNameToColor(std::string_view name) {
    for (const auto& web : webColours)
        if (sameText(web.name, name)) return web.colour;
    invalidColour();
}

// The result is plain RGB even for a system colour or a step of 0.
std::uint32_t adjustLuminance(std::uint32_t colour, double step) {
    auto hls = hlsOf(rgbOf(colour));
    // A step past either end stops at black or white. The hue is lost there, so the opposite step
    // gives a grey and not the colour it started from.
    hls.luminance = std::clamp(hls.luminance + step, 0.0, hlsScale);
    return rgbOf(hls);
}

// Returns a copy of the edges, so later changes to the script's rectangle do not reach the caller.
TKavRect::Bounds TKavRect::of(const Variant& object) {
    // object() is asked for only once the value is known to hold one; other values are looked up
    // as handle 0.
    const auto handle = object.isObject() && !object.isNothing() ? object.object()->objectHandle() : 0;
    // The cast gives null both for no object and for an object of another class, a point for
    // instance, so one test covers both.
    auto* rectangle = dynamic_cast<TKavRect*>(Object::fromHandle(handle).get());
    if (rectangle == nullptr) throw EKavrinWarning{"Invalid class typecast"};
    return rectangle->bounds_;
}

// A friend of TKavRect, so that the class table can reach the private edges. Each accessor returns
// a reference, which serves for reading and for writing.
struct RectFields {
    static std::int32_t& left(TKavRect& r) { return r.bounds_.left; }
    static std::int32_t& top(TKavRect& r) { return r.bounds_.top; }
    static std::int32_t& right(TKavRect& r) { return r.bounds_.right; }
    static std::int32_t& bottom(TKavRect& r) { return r.bounds_.bottom; }
};

// The same arrangement for the private coordinates of TKavPoint.
struct PointFields {
    static std::int32_t& x(TKavPoint& p) { return p.x_; }
    static std::int32_t& y(TKavPoint& p) { return p.y_; }
};

namespace {

/// What a member that takes the object finds it by: a handle from the table of live objects, never an address.
std::int32_t NativeRef(Object& self) {
    return self.objectHandle();
}

} // namespace

// The local static is built at the first call and the same table is returned from then on;
// objectClass relies on this too. Each name is tied to its own accessor, so the listing order need
// not follow RectBounds.
const Class& TKavRect::staticClass() {
    static const Class table = Class::of<TKavRect>("IKavRect", "{A7EE7324-D454-430E-B631-A8C343326EB0}")
                                   .field("Left", RectFields::left, "The left edge")
                                   .field("Right", RectFields::right, "The right edge")
                                   .field("Top", RectFields::top, "The top edge")
                                   .field("Bottom", RectFields::bottom, "The bottom edge")
                                   .property("NativeRef", NativeRef, "What members that take the rectangle know it by")
                                   .build();
    return table;
}

const Class& TKavPoint::staticClass() {
    static const Class table = Class::of<TKavPoint>("IKavPoint", "{94E19F76-2BA6-4227-8651-CC245F6EDDF8}")
                                   .field("X", PointFields::x, "Across")
                                   .field("Y", PointFields::y, "Down")
                                   .property("NativeRef", NativeRef, "What members that take the point know it by")
                                   .build();
    return table;
}

// The lambdas drop the receiver, which the free functions do not take. Colours to be named or
// shaded arrive as 64-bit integers and pass through colourArgument.
const Class& TKavGraphUtil::staticClass() {
    static const Class table =
        Class::of<TKavGraphUtil>("IKavGraphUtil", "{2D66C9F1-FF2C-4C71-8710-69896C28112C}")
            .method("HighlightColor", HighlightColor, "Color, Luminance", "A lighter shade of the colour")
            .method("ShadowColor", ShadowColor, "Color, Luminance", "A darker shade of the colour")
            .method(
                "GradientFill",
                [](TKavGraphUtil&, const Variant& canvas, std::int32_t start, std::int32_t end, const Variant& area,
                   std::int32_t direction) { GradientFill(canvas, start, end, area, direction); },
                "Canvas, StartColor, EndColor, Rect, Direction", "A two-colour gradient over the rectangle")
            .method(
                "ColorToWebName", [](TKavGraphUtil&, std::int64_t c) { return ColorToWebName(colourArgument(c)); },
                "Color", "The web name of the colour, or #RRGGBB")
            .method(
                "WebStringToColor", [](TKavGraphUtil&, const std::string& t) { return WebStringToColor(t); }, "Text",
                "The colour of #RRGGBB or RRGGBB")
            .method(
                "WebNameToColor", [](TKavGraphUtil&, const std::string& t) { return WebNameToColor(t); }, "Name",
                "The colour of a web name")
            .method("NewPoint", NewPoint, "A point at (0, 0)")
            .method("NewRect", NewRect, "A rectangle with every edge 0")
            .build();
    return table;
}

} // namespace talvoren
