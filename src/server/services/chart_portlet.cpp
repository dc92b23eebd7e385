/*
 * Turns the text description of a gauge into a PortletGauge and has the window library draw it as
 * bitmap bytes. readGauge walks the lines through three places, before, inside and after the
 * object, and wraps a property line in a PropertyLine, which splits it at once but converts its
 * value only when asked. setProperty picks the conversion by the property's name. GrafikPortletCiz
 * then puts the caller's progress over the one in the text and draws. Errors in the text leave as
 * EParserError, while a bad progress or a failed drawing goes through the session's HataVer.
 */
#include "server/services/chart_portlet.hpp"

#include "core/services/window_host.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace talvoren {
namespace {

class EParserError final : public Exception {
public:
    EParserError(const std::string& what, int line) : Exception{what + " on line " + std::to_string(line)} {}
};

// Red sits in the low byte and blue in the high one: clRed is 0x0000FF and clBlue is 0xFF0000. A
// new entry must keep that order.
constexpr std::pair<std::string_view, std::uint32_t> namedColours[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},     {"clGreen", 0x008000},   {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080},     {"clTeal", 0x808000},    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},        {"clLime", 0x00FF00},    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},    {"clWhite", 0xFFFFFF},
    {"clCream", 0xF0FBFF},  {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clMedGray", 0xA4A0A0}};

constexpr std::pair<std::string_view, GaugeKind> kinds[] = {{"gkText", GaugeKind::text},
                                                            {"gkHorizontalBar", GaugeKind::horizontalBar},
                                                            {"gkVerticalBar", GaugeKind::verticalBar},
                                                            {"gkPie", GaugeKind::pie},
                                                            {"gkNeedle", GaugeKind::needle}};

// Read and left alone: where the gauge stands and how it behaves on a form that nobody uses.
constexpr std::string_view ignored[] = {"Left",
                                        "Top",
                                        "Width",
                                        "Height",
                                        "Align",
                                        "Anchors",
                                        "Tag",
                                        "Hint",
                                        "ShowHint",
                                        "Enabled",
                                        "Visible",
                                        "ParentFont",
                                        "ParentShowHint",
                                        "Cursor",
                                        "ParentColor",
                                        "Color",
                                        "Font.Charset",
                                        "Font.Pitch",
                                        "Constraints.MinHeight",
                                        "Constraints.MinWidth"};

// Searches from the front and returns the first match. A miss is an empty optional rather than an
// error, because the callers differ: colour() goes on to try a number, while choice() fails.
template <typename T, std::size_t N>
std::optional<T> named(const std::pair<std::string_view, T> (&table)[N], std::string_view name) {
    for (const auto& [text, value] : table)
        if (sameText(text, name)) return value;
    return std::nullopt;
}

/// One "Name = Value" line of the description.
class PropertyLine {
public:
    PropertyLine(std::string_view text, int line) : line_{line} {
        // The first '=' divides the line, so a value may hold more of them: "Font.Name = 'A=B'"
        // gives the name Font.Name and the value 'A=B' with its quotes.
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) fail("'=' expected");
        name_ = trim(text.substr(0, equals));
        value_ = trim(text.substr(equals + 1));
        // The value is never empty after this check, and set() relies on that when it calls
        // front() and back().
        if (name_.empty() || value_.empty()) fail("Invalid property value");
    }

    const std::string& name() const { return name_; }

    // Reads a decimal number, or a hexadecimal one after '$': "$FF" gives 15 * 16 + 15 = 255.
    std::int32_t integer() const {
        if (value_.starts_with('$')) {
            std::uint32_t number = 0;
            for (const char digit : value_.substr(1)) {
                const auto at = std::string_view{"0123456789ABCDEF"}.find(upperAscii(digit));
                // Nine characters are the '$' and eight digits, which just fill 32 bits. A longer
                // value fails at its first digit, before number can overflow.
                if (at == std::string_view::npos || value_.size() > 9) fail("Invalid property value");
                number = number * 16 + static_cast<std::uint32_t>(at);
            }
            // A lone '$' never enters the loop and would otherwise pass as 0.
            if (value_.size() == 1) fail("Invalid property value");
            // Eight digits can set the sign bit, so "$FFFFFFFF" comes back as -1.
            return static_cast<std::int32_t>(number);
        }
        const auto number = tryParseInteger(value_);
        if (!number || *number < INT32_MIN || *number > INT32_MAX) fail("Invalid property value");
        return static_cast<std::int32_t>(*number);
    }

    std::uint32_t colour() const {
        // Names are tried first; a name that the table lacks then fails in integer(), as it is no
        // number.
        if (const auto colour = named(namedColours, value_)) return *colour;
        // The cast makes a negative number a large unsigned one, so -1 becomes 0xFFFFFFFF and the
        // one comparison below refuses it too.
        const auto number = static_cast<std::uint32_t>(integer());
        if (number > 0xFFFFFF) fail("Invalid property value"); // a system colour: no system here to ask
        return number;
    }

    bool flag() const {
        if (sameText(value_, "True")) return true;
        if (sameText(value_, "False")) return false;
        fail("Invalid property value");
    }

    template <typename T, std::size_t N>
    T choice(const std::pair<std::string_view, T> (&table)[N]) const {
        if (const auto value = named(table, value_)) return *value;
        fail("Invalid property value");
    }

    /// A quoted text, its quotes doubled inside.
    std::string text() const {
        // The length is tested as well because a single quote character is both front and back of
        // its value, and size() - 2 would wrap around.
        if (value_.size() < 2 || value_.front() != '\'' || value_.back() != '\'') fail("String expected");
        const auto inner = std::string_view{value_}.substr(1, value_.size() - 2);
        std::string text;
        for (std::size_t at = 0; at < inner.size(); ++at) {
            if (inner[at] == '\'') {
                // A quote inside is written twice.
                if (at + 1 == inner.size() || inner[at + 1] != '\'') fail("Invalid string");
                // Steps over the first quote of a pair so that the second is added once: 'It''s'
                // yields It's.
                ++at;
            }
            text += inner[at];
        }
        return text;
    }

    /// The names of a set: "[fsBold, fsItalic]".
    std::vector<std::string> set() const {
        // A lone "[" fails here too, since its back is not "]". Whatever passes has at least two
        // characters, so the subtraction below cannot wrap.
        if (value_.front() != '[' || value_.back() != ']') fail("'[' expected");
        std::vector<std::string> names;
        // Blank names are dropped, which makes "[]" an empty list instead of a list with one empty
        // name.
        for (const auto& name : split(std::string_view{value_}.substr(1, value_.size() - 2), ","))
            if (!isBlank(name)) names.push_back(trim(name));
        return names;
    }

    [[noreturn]] void fail(const std::string& what) const { throw EParserError{what, line_}; }

private:
    std::string name_;
    std::string value_;
    int line_;
};

void setFontStyle(PortletGauge& gauge, const PropertyLine& line) {
    // The set replaces the style as a whole, so both flags are cleared first and "[]" leaves the
    // font neither bold nor italic.
    gauge.bold = gauge.italic = false;
    for (const auto& style : line.set()) {
        if (sameText(style, "fsBold"))
            gauge.bold = true;
        else if (sameText(style, "fsItalic"))
            gauge.italic = true;
        else if (!sameText(style, "fsUnderline") && !sameText(style, "fsStrikeOut"))
            line.fail("Invalid property value");
    }
}

// Sets the one field that the property names. A property given twice is no error: the later line
// overwrites the earlier one.
void setProperty(PortletGauge& gauge, const PropertyLine& line) {
    const auto& name = line.name();
    const auto is = [&name](std::string_view property) { return sameText(name, property); };
    if (is("Kind"))
        gauge.kind = line.choice(kinds);
    else if (is("ForeColor"))
        gauge.foreColour = line.colour();
    else if (is("BackColor"))
        gauge.backColour = line.colour();
    else if (is("Font.Color"))
        gauge.fontColour = line.colour();
    else if (is("Font.Height"))
        gauge.fontHeight = line.integer();
    else if (is("Font.Name"))
        gauge.fontName = line.text();
    else if (is("Font.Style"))
        setFontStyle(gauge, line);
    else if (is("ShowText"))
        gauge.showText = line.flag();
    else if (is("MinValue"))
        gauge.minValue = line.integer();
    else if (is("MaxValue"))
        gauge.maxValue = line.integer();
    else if (is("Progress"))
        gauge.progress = line.integer();
    else if (is("BorderStyle"))
        gauge.border = line.choice<bool>({{"bsNone", false}, {"bsSingle", true}});
    else if (std::ranges::none_of(ignored, is))
        line.fail("Property " + name + " does not exist");
}

/// Whole numbers only: the progress goes through its shortest text, as the form reads it.
int wholeProgress(double progress) {
    const auto text = floatToText(progress);
    const auto number = tryParseInteger(text);
    // A progress of 42.5 fails as its text is no integer, and 3000000000 fails as it lies above
    // INT32_MAX, 2147483647.
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
        throw EConvertError{"'" + text + "' is not a valid integer value"};
    return static_cast<int>(*number);
}

} // namespace

PortletGauge readGauge(std::string_view description) {
    PortletGauge gauge;
    if (isBlank(description)) return gauge;
    const auto lines = split(replaceAll(description, "\r\n", "\n"), "\n");
    enum class Place { before, inside, after } place = Place::before;
    for (int number = 1; const auto& raw : lines) {
        const auto line = trim(raw);
        // Counted before blank lines are skipped, so the number in an error matches the line in
        // the text as written.
        const int at = number++;
        if (line.empty()) continue;
        // Tested before the other places, so that anything but blank lines after "end" is refused,
        // a second object included.
        if (place == Place::after) throw EParserError{"Line too long or text after end", at};
        if (place == Place::before) {
            const auto colon = line.find(':');
            // The seven characters include the blank after "object". What stands between it and
            // the colon, the gauge's own name, is neither checked nor kept.
            if (!sameText(line.substr(0, 7), "object ") || colon == std::string::npos)
                throw EParserError{"Invalid stream format", at};
            if (!sameText(trim(line.substr(colon + 1)), "TGauge"))
                throw EParserError{"Class " + trim(line.substr(colon + 1)) + " is not a gauge", at};
            place = Place::inside;
        } else if (sameText(line, "end")) {
            place = Place::after;
        } else {
            // An object nested in the gauge has no case of its own: its "object" line comes here
            // and fails for want of '='.
            setProperty(gauge, PropertyLine{line, at});
        }
    }
    // Catches a text that stops early, including one whose lines are all blank but are not caught
    // as blank above; the last line is the one reported.
    if (place != Place::after) throw EParserError{"'end' expected", static_cast<int>(lines.size())};
    return gauge;
}

Bytes GrafikPortletCiz(TSirket& sirket, const std::string& description, double progress) {
    constexpr std::string_view title = "Grafik Portlet";
    // Stands outside the try on purpose of the contract: a text that does not read reaches the
    // caller as EParserError, not as an error of the session.
    auto gauge = readGauge(description);
    try {
        // Overwrites a Progress line of the description, so that line has no effect on the
        // drawing.
        gauge.progress = wholeProgress(progress);
        const auto& loaded = windowLibrary();
        if (loaded.library == nullptr) throw Exception{"The portlet cannot be drawn: " + loaded.whyNot};
        return loaded.library->drawPortlet(sessionWindowHost(), gauge);
    } catch (const std::exception& failure) {
        // HataVer does not return, which is why no value follows the catch.
        sirket.HataVer(ErrorCode::ruleBroken, title, failure.what());
    }
}

} // namespace talvoren
