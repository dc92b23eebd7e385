// An Excel 97 workbook: BIFF8 records in the "Workbook" stream of an OLE container. Written: cells, number formats,
// fonts, alignment, fills, column widths, row heights, hidden rows and columns, page breaks, frozen panes and the print
// set-up but its title rows. Read: the cells of every sheet, which is what report files are opened for.

#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/system_library.hpp"
#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"
#include "platform/sheets/sheet_files.hpp"

#include <freexl.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace talvoren::sheets::files {
namespace {

// The record types of BIFF8. A Continue record has no meaning of its own: it carries on the body
// of the record before it.
enum Record : std::uint16_t {
    Bof = 0x0809,
    Eof = 0x000A,
    CodePage = 0x0042,
    Window1 = 0x003D,
    Font = 0x0031,
    Format = 0x041E,
    Xf = 0x00E0,
    Style = 0x0293,
    Palette = 0x0092,
    BoundSheet = 0x0085,
    Sst = 0x00FC,
    Continue = 0x003C,
    Dimensions = 0x0200,
    ColInfo = 0x007D,
    RowInfo = 0x0208,
    Number = 0x0203,
    LabelSst = 0x00FD,
    Window2 = 0x023E,
    Pane = 0x0041,
    Header = 0x0014,
    Footer = 0x0015,
    PrintHeaders = 0x002A,
    HCenter = 0x0083,
    VCenter = 0x0084,
    PrintGridLines = 0x002B,
    LeftMargin = 0x0026,
    RightMargin = 0x0027,
    TopMargin = 0x0028,
    BottomMargin = 0x0029,
    Setup = 0x00A1,
    WsBool = 0x0081,
    HorizontalBreaks = 0x001B,
    VerticalBreaks = 0x001A,
};

// The format's limit for a body, without the four bytes of type and length before it.
constexpr std::size_t maxRecordBody = 8224;
// Indexes 0 to 14 belong to the style formats and 15 to the default cell format. The formats that
// Styles collects therefore begin at 16.
constexpr std::uint16_t firstCellXf = 15;
// Lower numbers are kept for the formats built into Excel.
constexpr std::uint16_t firstCustomFormat = 164;
// Palette places 0 to 55 are the colour indexes 8 to 63.
constexpr int paletteSize = 56;
constexpr int firstPaletteIndex = 8;

// Builds a record's body, low byte first: u16(0x0809) appends 09 and then 08. The calls return the
// object itself so that they can be chained, which makes the result on a temporary good only until
// the end of its expression.
class Bytes {
public:
    Bytes() = default;
    explicit Bytes(std::string data) : data_{std::move(data)} {}
    Bytes& u8(std::uint8_t value) {
        data_ += static_cast<char>(value);
        return *this;
    }
    Bytes& u16(std::uint16_t value) { return u8(value & 0xFF).u8(value >> 8); }
    Bytes& u32(std::uint32_t value) { return u16(value & 0xFFFF).u16(value >> 16); }
    Bytes& f64(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        return u32(static_cast<std::uint32_t>(bits)).u32(static_cast<std::uint32_t>(bits >> 32));
    }
    Bytes& utf16(const std::u16string& text) {
        for (const char16_t unit : text) u16(unit);
        return *this;
    }
    /// A text with a 16-bit length, always in UTF-16.
    Bytes& text16(const std::u16string& text) { return u16(static_cast<std::uint16_t>(text.size())).u8(1).utf16(text); }
    /// A text with an 8-bit length.
    Bytes& text8(const std::u16string& text) { return u8(static_cast<std::uint8_t>(text.size())).u8(1).utf16(text); }
    const std::string& data() const { return data_; }
    std::size_t size() const { return data_.size(); }

private:
    std::string data_;
};

/// Records one after another: a type, the body's length and the body.
class Stream {
public:
    void record(std::uint16_t type, const Bytes& body = {}) {
        // The callers keep every record within the largest body; the shared strings split themselves.
        Bytes head;
        // The body's length is cut to 16 bits without a check, so a longer body would make a
        // reader lose its place in the stream.
        head.u16(type).u16(static_cast<std::uint16_t>(body.size()));
        data_ += head.data();
        data_ += body.data();
    }
    /// A cell's record, put down without building its body first: cells are most of a workbook. Its value takes
    /// `ValueBytes`, low byte first.
    template <int ValueBytes>
    void cell(std::uint16_t type, int row, int col, std::uint16_t xf, std::uint64_t value) {
        // Type, length, row, column and format take two bytes apiece, ten in all. A number's
        // record is thus 18 bytes and a shared text's 14, while the length field says 14 and 10,
        // since it leaves out the four bytes of the head.
        constexpr int size = 10 + ValueBytes;
        const auto at = data_.size();
        data_.resize(at + size);
        // The pointer is taken after the resize, which may move the data, and holds until the
        // stream grows again.
        auto* bytes = data_.data() + at;
        const auto put = [&](std::uint64_t bits, int count) {
            for (int byte = 0; byte < count; ++byte) *bytes++ = static_cast<char>((bits >> (8 * byte)) & 0xFF);
        };
        put(type, 2);
        put(6 + ValueBytes, 2);
        put(static_cast<std::uint64_t>(row - 1), 2);
        put(static_cast<std::uint64_t>(col - 1), 2);
        put(xf, 2);
        put(value, ValueBytes);
    }
    std::size_t size() const { return data_.size(); }
    std::string& data() { return data_; }

private:
    std::string data_;
};

std::u16string utf16Cut(std::string_view text, int characters) {
    // No text has more characters than bytes.
    if (text.size() <= static_cast<std::size_t>(characters)) return utf8::toUtf16(text);
    return utf8::toUtf16(leftText(text, characters));
}

/// The UTF-16 units of a text, in place of what `units` held: each text of a workbook would otherwise take two copies.
void utf16Into(std::u16string& units, std::string_view text) {
    // No character takes more units than bytes.
    units.resize(text.size());
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto lead = static_cast<unsigned char>(text[offset]);
        if (lead < 0x80) {
            units[count++] = static_cast<char16_t>(lead);
            ++offset;
            continue;
        }
        // next() has to move `offset` past the character, as nothing else in this branch does.
        const char32_t character = utf8::next(text, offset);
        if (character < 0x10000) {
            units[count++] = static_cast<char16_t>(character);
        } else {
            // A character beyond 16 bits becomes a surrogate pair: U+1F600 gives 0xD83D and
            // 0xDE00. The low half needs no subtraction, because 0x10000 has no bits among the
            // lowest ten.
            units[count++] = static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units[count++] = static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    // Shrinking keeps the capacity, so the next text usually needs no allocation.
    units.resize(count);
}

/// The shared strings, split into CONTINUE records where a record fills; a string split in two repeats its flag byte.
void writeSharedStrings(Stream& out, const std::vector<std::string_view>& strings, std::uint32_t uses) {
    // The longest text that an Excel cell can hold.
    constexpr int mostCharacters = 32767;
    std::string body;
    const auto put16 = [&](std::uint16_t value) {
        body += static_cast<char>(value & 0xFF);
        body += static_cast<char>(value >> 8);
    };
    // Taking the body by exchange leaves it empty for the next record.
    const auto flush = [&](std::uint16_t type) { out.record(type, Bytes{std::exchange(body, {})}); };
    // The exchange at each split writes the current type and sets the next one, so the first
    // record is the Sst and those after it are Continue.
    std::uint16_t type = Sst;
    // The table opens with two 32-bit counts, low half first: how many cells use a text, and how
    // many different texts follow.
    put16(static_cast<std::uint16_t>(uses & 0xFFFF));
    put16(static_cast<std::uint16_t>(uses >> 16));
    put16(static_cast<std::uint16_t>(strings.size() & 0xFFFF));
    put16(static_cast<std::uint16_t>(strings.size() >> 16));
    std::u16string units;
    for (const auto text : strings) {
        // No text has more characters than bytes.
        utf16Into(units, text.size() <= mostCharacters ? text : text.substr(0, byteCount(text, mostCharacters)));
        // The length and flags of a string never part.
        if (body.size() + 3 + 2 > maxRecordBody) flush(std::exchange(type, Continue));
        put16(static_cast<std::uint16_t>(units.size()));
        body += '\x01';
        // An empty text skips this loop and consists of its length and flag alone.
        for (std::size_t unit = 0; unit < units.size();) {
            if (body.size() + 2 > maxRecordBody) {
                flush(std::exchange(type, Continue));
                body += '\x01';
            }
            // Whole units are written, so none is split between records. With 8,221 bytes in the
            // body there is room for one unit; that makes 8,223, and the next unit starts a new
            // record with the last byte left unused.
            auto count = std::min(units.size() - unit, (maxRecordBody - body.size()) / 2);
            const auto at = body.size();
            body.resize(at + 2 * count);
            for (auto* bytes = body.data() + at; count-- > 0; ++unit) {
                *bytes++ = static_cast<char>(units[unit] & 0xFF);
                *bytes++ = static_cast<char>(units[unit] >> 8);
            }
        }
    }
    // The last record is still pending here. A book without texts writes its table too, with both
    // counts at 0.
    flush(type);
}

struct FontKey {
    std::string name;
    double size;
    bool bold, italic, underline;
    int charSet;
    auto operator<=>(const FontKey&) const = default;
};

FontKey fontKey(const CellFont& font) {
    return {font.name, font.size, font.bold, font.italic, font.underline, font.charSet};
}

Bytes fontRecord(const FontKey& font) {
    Bytes body;
    // The size is stored in twentieths of a point: 10 becomes 200 and 10.5 becomes 210.
    body.u16(static_cast<std::uint16_t>(std::lround(font.size * 20)))
        .u16(font.italic ? 0x0002 : 0)
        .u16(0x7FFF)
        .u16(font.bold ? 700 : 400)
        .u16(0)
        .u8(font.underline ? 1 : 0)
        .u8(0)
        .u8(static_cast<std::uint8_t>(font.charSet))
        .u8(0)
        .text8(utf16Cut(font.name, 31));
    return body;
}

/// The fonts, number formats, fill colours and cell formats the sheets use, each with its index.
class Styles {
public:
    // The default font must be registered before the sheets add theirs: place 0 is what write()
    // puts out as the first four fonts and what the default formats refer to.
    explicit Styles(const Workbook& book) : base_{book.defaultFormat()} { fontIndex(base_.font); }

    // The index is settled before the format is written, so it must match the later place in the
    // file. The map sorts by key and would lose that place; `order_` keeps the order of first use.
    std::uint16_t xfIndex(const CellFormat& format) {
        const auto key = xfKey(format);
        const auto [found, added] = xfs_.emplace(key, static_cast<std::uint16_t>(firstCellXf + 1 + xfs_.size()));
        if (added) order_.push_back(key);
        return found->second;
    }

    // To be called once the sheets are built, since they are what fills these tables. Fonts and
    // cell formats are known by their position among the records, so their order and number must
    // agree with the indexes handed out.
    void write(Stream& out) const {
        // Index 4 is never written: the fourth record is font 5.
        for (int i = 0; i < 4; ++i) out.record(Font, fontRecord(fonts_.front()));
        for (std::size_t i = 1; i < fonts_.size(); ++i) out.record(Font, fontRecord(fonts_[i]));
        // Text order is harmless here, as a number format's record carries its own index.
        for (const auto& [text, index] : formats_) {
            Bytes body;
            body.u16(index).text16(utf16Cut(text, 255));
            out.record(Format, body);
        }
        // Fifteen style formats fill 0 to 14, the plain cell format is 15, and the collected ones
        // follow from 16.
        for (int i = 0; i < firstCellXf; ++i) out.record(Xf, xf({.styleXf = true}));
        out.record(Xf, xf({}));
        for (const auto& key : order_) out.record(Xf, xf(key));
        Bytes style;
        style.u16(0x8000).u8(0).u8(0xFF);
        out.record(Style, style);
        if (!colours_.empty()) {
            Bytes palette;
            palette.u16(paletteSize);
            // The record holds all 56 entries even for a single colour; the unused ones are white.
            for (int i = 0; i < paletteSize; ++i) {
                const std::uint32_t rgb = i < static_cast<int>(colours_.size()) ? colours_[i] : 0xFFFFFF;
                palette.u8(rgb >> 16).u8((rgb >> 8) & 0xFF).u8(rgb & 0xFF).u8(0);
            }
            out.record(Palette, palette);
        }
    }

private:
    struct XfKey {
        std::uint16_t font = 0;
        std::uint16_t format = 0;
        std::uint8_t hAlign = 0;
        std::uint8_t vAlign = 2;
        bool wrap = false;
        std::optional<std::uint8_t> fill;
        bool styleXf = false;
        auto operator<=>(const XfKey&) const = default;
    };

    // The enums count from 1 as the control does, the file from 0: General 1 becomes 0, Bottom 3
    // becomes 2. Building a key also registers its font, number format and colour.
    XfKey xfKey(const CellFormat& format) {
        return {.font = fontIndex(format.font),
                .format = formatIndex(format.numberFormat),
                .hAlign = static_cast<std::uint8_t>(static_cast<int>(format.hAlign) - 1),
                .vAlign = static_cast<std::uint8_t>(static_cast<int>(format.vAlign) - 1),
                .wrap = format.wrapText,
                .fill = format.fill ? std::optional{colourIndex(*format.fill)} : std::nullopt};
    }

    std::uint16_t fontIndex(const CellFont& font) {
        const auto key = fontKey(font);
        const auto found = std::find(fonts_.begin(), fonts_.end(), key);
        const auto position = static_cast<std::uint16_t>(found - fonts_.begin());
        if (found == fonts_.end()) fonts_.push_back(key);
        // Places 0, 1 and 2 become the indexes 0, 5 and 6: the first font stands for 0 to 3, and 4
        // is skipped by the format.
        return position == 0 ? 0 : static_cast<std::uint16_t>(position + 4);
    }

    std::uint16_t formatIndex(const std::string& text) {
        if (text.empty() || text == "General") return 0;
        // emplace() leaves a known text with its index. New texts get 164, 165 and so on, from the
        // size before the insertion.
        return formats_.emplace(text, static_cast<std::uint16_t>(firstCustomFormat + formats_.size())).first->second;
    }

    std::uint8_t colourIndex(std::uint32_t rgb) {
        const auto found = std::find(colours_.begin(), colours_.end(), rgb);
        if (found != colours_.end()) return static_cast<std::uint8_t>(firstPaletteIndex + (found - colours_.begin()));
        if (colours_.size() < paletteSize) {
            colours_.push_back(rgb);
            return static_cast<std::uint8_t>(firstPaletteIndex + colours_.size() - 1);
        }
        // A full palette gives the nearest colour.
        const auto distance = [rgb](std::uint32_t other) {
            // The squared differences of the three channels are added up, so their order in the
            // number does not matter. Among equally near colours the one first used wins.
            int sum = 0;
            for (int shift : {0, 8, 16}) {
                const int d = static_cast<int>((rgb >> shift) & 0xFF) - static_cast<int>((other >> shift) & 0xFF);
                sum += d * d;
            }
            return sum;
        };
        const auto nearest = std::min_element(colours_.begin(), colours_.end(),
                                              [&](auto a, auto b) { return distance(a) < distance(b); });
        return static_cast<std::uint8_t>(firstPaletteIndex + (nearest - colours_.begin()));
    }

    static Bytes xf(const XfKey& key) {
        Bytes body;
        body.u16(key.font).u16(key.format);
        body.u16(key.styleXf ? 0xFFF5 : 0x0001);
        // The horizontal code takes the lowest bits, wrapping is bit 3 and the vertical code
        // starts at bit 4. Centred, wrapped and at the bottom gives 2 | 0x08 | 0x20 = 0x2A.
        body.u8(static_cast<std::uint8_t>(key.hAlign | (key.wrap ? 0x08 : 0) | (key.vAlign << 4)));
        body.u8(0).u8(0).u8(key.styleXf ? 0x00 : 0xF8);
        body.u32(0);
        // Fill pattern 1 (solid) in the top bits, the pattern's colours in the last word.
        body.u32(key.fill ? 0x04000000u : 0);
        // The pattern's colour takes the low seven bits and its background the next seven. A solid
        // fill shows the former: colour 8 gives 0x2088.
        body.u16(key.fill ? static_cast<std::uint16_t>(*key.fill | (0x41 << 7)) : 0x20C0);
        return body;
    }

    CellFormat base_;
    std::vector<FontKey> fonts_;
    std::map<std::string, std::uint16_t> formats_;
    std::vector<std::uint32_t> colours_;
    std::map<XfKey, std::uint16_t> xfs_;
    std::vector<XfKey> order_;
};

// An empty text gives an empty body, without even a length.
Bytes headerText(const std::string& text) {
    Bytes body;
    if (!text.empty()) body.text16(utf16Cut(text, 255));
    return body;
}

Bytes boolean(bool on) {
    return Bytes{}.u16(on ? 1 : 0);
}

/// The SETUP record's options: page order, orientation and black and white.
std::uint16_t setupOptions(const PrintSetup& print) {
    // The flags are or-ed together, and orientation is the inverted one: a landscape sheet leaves
    // its bit clear. Landscape printed across and then down gives 0x0001, plain portrait 0x0002.
    constexpr std::uint16_t acrossThenDown = 0x0001;
    constexpr std::uint16_t portrait = 0x0002;
    constexpr std::uint16_t blackAndWhite = 0x0008;
    return static_cast<std::uint16_t>((print.leftToRight ? acrossThenDown : 0) | (print.landscape ? 0 : portrait) |
                                      (print.noColor ? blackAndWhite : 0));
}

void writePageSetup(Stream& out, const PrintSetup& print) {
    // The file has one switch for both headings: a sheet that prints either prints them there.
    out.record(PrintHeaders, boolean(print.rowHeadings || print.colHeadings));
    out.record(PrintGridLines, boolean(print.gridLines));
    // Fit to pages is a switch of the sheet's options; 0x04C1 are the usual ones.
    out.record(WsBool, Bytes{}.u16(print.fitToPage ? 0x05C1 : 0x04C1));
    out.record(Header, headerText(print.header));
    out.record(Footer, headerText(print.footer));
    out.record(HCenter, boolean(print.hCenter));
    out.record(VCenter, boolean(print.vCenter));
    out.record(LeftMargin, Bytes{}.f64(print.leftMargin));
    out.record(RightMargin, Bytes{}.f64(print.rightMargin));
    out.record(TopMargin, Bytes{}.f64(print.topMargin));
    out.record(BottomMargin, Bytes{}.f64(print.bottomMargin));
    // The fields have fixed places, so one left out would shift those behind it. A page count for
    // the height beyond 32,767 is written as 0, which leaves the height without a limit.
    Bytes setup;
    setup
        .u16(9) // A4
        .u16(static_cast<std::uint16_t>(print.scale))
        .u16(1)
        .u16(static_cast<std::uint16_t>(print.fitHPages))
        .u16(static_cast<std::uint16_t>(print.fitVPages > 32767 ? 0 : print.fitVPages))
        .u16(setupOptions(print))
        .u16(600)
        .u16(600)
        .f64(print.headerMargin)
        .f64(print.footerMargin)
        .u16(1);
    out.record(Setup, setup);
}

void writeBreaks(Stream& out, std::uint16_t type, const std::set<int>& breaks, int otherLast) {
    if (breaks.empty()) return;
    // One record holds at most 1,370 breaks; a sheet has fewer rows than a record of them would need more.
    std::vector<int> list(breaks.begin(), breaks.end());
    // The set is sorted, so the breaks dropped are those farthest down or to the right.
    if (list.size() > 1026) list.resize(1026);
    Bytes body;
    body.u16(static_cast<std::uint16_t>(list.size()));
    // A break's place counts from 0 in the file: 21 is written as 20. It spans from 0 to
    // `otherLast` in the other direction.
    for (const int at : list)
        body.u16(static_cast<std::uint16_t>(at - 1)).u16(0).u16(static_cast<std::uint16_t>(otherLast));
    out.record(type, body);
}

/// Grid lines, headers, zeros, outline symbols, the sheet selected and shown; frozen panes without a split.
std::uint16_t window2Options(bool frozen, bool showZeros) {
    // Frozen panes set two bits and hidden zeros clear one: both together turn 0x06B6 into 0x07AE.
    std::uint16_t options = 0x06B6;
    if (frozen) options |= 0x0108;
    if (!showZeros) options &= static_cast<std::uint16_t>(~0x0010);
    return options;
}

/// The book's texts, each once, in the order first met. They are the cells' own: the book outlives the table. A
/// report's hundred thousand codes are as many texts, so they are found by an open table of places rather than nodes.
class SharedStrings {
public:
    /// The text's place, a new one when it is new.
    std::uint32_t place(std::string_view text) {
        // Growing comes before the search, because the probing ends at a free slot and needs one
        // to exist. The first text finds no slots and makes 1,024; the 513th doubles them.
        if ((texts_.size() + 1) * 2 > slots_.size()) grow();
        const auto hash = std::hash<std::string_view>{}(text);
        // A slot holds the place and the hash's high half: a text is compared only where those agree.
        const auto tag = hash >> 32 << 32;
        // The mask stands in for a remainder because the size is a power of two. Low hash bits
        // choose the slot and high ones form the tag, which calls for a 64-bit std::size_t.
        for (auto slot = hash & (slots_.size() - 1);; slot = (slot + 1) & (slots_.size() - 1)) {
            auto& held = slots_[slot];
            // A free slot proves that the text is new: texts are not removed, so no gap can cut a
            // probe short.
            if (held == none) {
                const auto place = static_cast<std::uint32_t>(texts_.size());
                held = tag | place;
                texts_.push_back(text);
                hashes_.push_back(hash);
                return place;
            }
            const auto place = static_cast<std::uint32_t>(held);
            if ((held ^ tag) >> 32 == 0 && texts_[place] == text) return place;
        }
    }
    const std::vector<std::string_view>& texts() const { return texts_; }

private:
    static constexpr std::uint64_t none = ~std::uint64_t{0};

    // The kept hashes spare reading the texts again, and no comparison is needed, since the texts
    // differ from one another. Places stay the same, so numbers already written into cells remain
    // right.
    void grow() {
        slots_.assign(std::max<std::size_t>(1024, slots_.size() * 2), none);
        for (std::uint32_t place = 0; place < texts_.size(); ++place) {
            auto slot = hashes_[place] & (slots_.size() - 1);
            while (slots_[slot] != none) slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = hashes_[place] >> 32 << 32 | place;
        }
    }

    std::vector<std::uint64_t> slots_; // a power of two, at most half full
    std::vector<std::string_view> texts_;
    std::vector<std::size_t> hashes_;
};

// Builds one sheet's records and, along the way, adds to the styles, texts and use count that the
// sheets of a book share. Cells refer to those tables by number, so the same objects must serve
// the whole book and be written after its last sheet.
std::string sheetStream(const Workbook& book, const Sheet& sheet, Styles& styles, SharedStrings& strings,
                        std::uint32_t& uses) {
    Stream out;
    // A cell's record takes 14 or 18 bytes.
    out.data().reserve(18 * sheet.cellCount() + 4096);
    out.record(Bof, Bytes{}.u16(0x0600).u16(0x0010).u16(0x0DBB).u16(0x07CC).u32(0).u32(6));
    const int lastRow = sheet.lastRow();
    const int lastCol = sheet.lastCol();
    // The ends are exclusive and count from 0, which makes them equal to the last row and column
    // counted from 1.
    out.record(
        Dimensions,
        Bytes{}.u32(0).u32(static_cast<std::uint32_t>(lastRow)).u16(0).u16(static_cast<std::uint16_t>(lastCol)).u16(0));
    writeBreaks(out, HorizontalBreaks, sheet.rowBreaks, 255);
    writeBreaks(out, VerticalBreaks, sheet.colBreaks, 65535);
    writePageSetup(out, sheet.print);
    const int defaultWidth = book.DefaultColWidth();
    for (int col = 1; col <= MaxSheetCols; ++col) {
        const auto width = sheet.colWidths.find(col);
        const bool hidden = sheet.hiddenCols.contains(col);
        // A column at the default width needs no record unless it is hidden; a hidden one without
        // a width of its own gets the default.
        if (width == sheet.colWidths.end() && !hidden) continue;
        out.record(ColInfo,
                   Bytes{}
                       .u16(static_cast<std::uint16_t>(col - 1))
                       .u16(static_cast<std::uint16_t>(col - 1))
                       .u16(static_cast<std::uint16_t>(width == sheet.colWidths.end() ? defaultWidth : width->second))
                       .u16(firstCellXf)
                       .u16(hidden ? 1 : 0)
                       .u16(0));
    }
    // A row may be both hidden and of its own height. The set gives it one record and keeps the
    // rows ascending.
    std::set<int> rowsWithInfo(sheet.hiddenRows);
    for (const auto& [row, height] : sheet.rowHeights) rowsWithInfo.insert(row);
    for (const int row : rowsWithInfo) {
        const auto height = sheet.rowHeights.find(row);
        const bool custom = height != sheet.rowHeights.end();
        out.record(RowInfo, Bytes{}
                                .u16(static_cast<std::uint16_t>(row - 1))
                                .u16(0)
                                .u16(static_cast<std::uint16_t>(lastCol))
                                .u16(static_cast<std::uint16_t>(custom ? height->second : Workbook::DefaultRowHeight))
                                .u16(0)
                                .u16(0)
                                .u16(static_cast<std::uint16_t>(0x0100 | (custom ? 0x0040 : 0) |
                                                                (sheet.hiddenRows.contains(row) ? 0x0020 : 0)))
                                .u16(firstCellXf));
    }
    FormatLookup formats{sheet, book.defaultFormat()};
    std::vector<std::uint16_t> xfOfFormat;
    sheet.forEachCell([&](int row, int col, const CellValue& value) {
        const auto [format, id] = formats.at(row, col);
        // Formats are numbered from 0 as they are first met, so an unknown id equals the list's
        // size. The costly search through the styles then runs once for a format and not for each
        // of its cells; ids in another order would break the indexing below.
        if (id == xfOfFormat.size()) xfOfFormat.push_back(styles.xfIndex(format));
        const auto xf = xfOfFormat[id];
        if (const auto* number = std::get_if<double>(&value)) {
            out.cell<8>(Number, row, col, xf, std::bit_cast<std::uint64_t>(*number));
            return;
        }
        const auto& text = std::get<std::string>(value);
        // Counts cells, not texts: three cells that say "Total" add 3 here and one entry to the
        // table.
        ++uses;
        out.cell<4>(LabelSst, row, col, xf, strings.place(text));
    });
    // Window2 announces the frozen panes and the Pane record gives their sizes, so both depend on
    // this one flag.
    const bool frozen = sheet.frozenRows > 0 || sheet.frozenCols > 0;
    out.record(Window2, Bytes{}
                            .u16(window2Options(frozen, book.ShowZeroValues()))
                            .u16(static_cast<std::uint16_t>(sheet.topRow - 1))
                            .u16(static_cast<std::uint16_t>(sheet.leftCol - 1))
                            .u16(0x40)
                            .u16(0)
                            .u16(0)
                            .u16(static_cast<std::uint16_t>(sheet.viewScale == 100 ? 0 : sheet.viewScale))
                            .u32(0));
    // Sizes serve again as the first row and column of the moving part: with two frozen rows it
    // begins at row 2 counted from 0, the third. The last field is the active pane: 0 is bottom
    // right, 1 top right, 2 bottom left.
    if (frozen)
        out.record(Pane, Bytes{}
                             .u16(static_cast<std::uint16_t>(sheet.frozenCols))
                             .u16(static_cast<std::uint16_t>(sheet.frozenRows))
                             .u16(static_cast<std::uint16_t>(sheet.frozenRows))
                             .u16(static_cast<std::uint16_t>(sheet.frozenCols))
                             .u16(sheet.frozenRows > 0 && sheet.frozenCols > 0 ? 0 : (sheet.frozenRows > 0 ? 2 : 1)));
    out.record(Eof);
    return std::move(out.data());
}

/// The writer of the compound file that holds the workbook stream, and GLib's functions for its objects, opened with
/// the first workbook saved.
struct GsfLibrary {
    decltype(&gsf_init) init;
    decltype(&gsf_output_stdio_new) output_stdio_new;
    decltype(&gsf_outfile_msole_new) outfile_msole_new;
    decltype(&gsf_outfile_new_child) outfile_new_child;
    decltype(&gsf_output_write) output_write;
    decltype(&gsf_output_close) output_close;
    decltype(&g_object_unref) object_unref;
    decltype(&g_error_free) error_free;
};

const GsfLibrary& gsf() {
    static const GsfLibrary functions = [] {
        const SystemLibrary library{TALVOREN_GSF_LIBRARY, "The library for Excel files (libgsf)"};
        GsfLibrary loaded{
            .init = library.function<decltype(&gsf_init)>("gsf_init"),
            .output_stdio_new = library.function<decltype(&gsf_output_stdio_new)>("gsf_output_stdio_new"),
            .outfile_msole_new = library.function<decltype(&gsf_outfile_msole_new)>("gsf_outfile_msole_new"),
            .outfile_new_child = library.function<decltype(&gsf_outfile_new_child)>("gsf_outfile_new_child"),
            .output_write = library.function<decltype(&gsf_output_write)>("gsf_output_write"),
            .output_close = library.function<decltype(&gsf_output_close)>("gsf_output_close"),
            .object_unref = library.function<decltype(&g_object_unref)>("g_object_unref"),
            .error_free = library.function<decltype(&g_error_free)>("g_error_free"),
        };
        // libgsf must be set up before its other functions are used. Inside the static's
        // initialiser this happens once, before a caller can get at the pointers.
        loaded.init();
        return loaded;
    }();
    return functions;
}

} // namespace

// The sheets are built first although they come last in the stream: the globals before them hold
// the fonts, formats and texts that only the finished sheets have settled.
std::string excelWorkbookStream(const Workbook& book) {
    Styles styles{book};
    SharedStrings strings;
    std::uint32_t uses = 0;
    std::vector<std::string> sheetStreams;
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet)
        sheetStreams.push_back(sheetStream(book, book.sheetAt(sheet), styles, strings, uses));

    Stream globals;
    globals.record(Bof, Bytes{}.u16(0x0600).u16(0x0005).u16(0x0DBB).u16(0x07CC).u32(0).u32(6));
    globals.record(CodePage, Bytes{}.u16(1200));
    globals.record(Window1, Bytes{}.u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x0038).u16(0).u16(0).u16(1).u16(600));
    styles.write(globals);
    std::vector<std::size_t> offsetAt;
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet) {
        // The sheet's offset is the first field of the body, four bytes behind the record's start.
        // It is written as 0 for now, since the length of the globals is not yet known.
        offsetAt.push_back(globals.size() + 4);
        globals.record(BoundSheet, Bytes{}.u32(0).u16(0).text8(utf16Cut(book.SheetName(sheet), 31)));
    }
    writeSharedStrings(globals, strings.texts(), uses);
    globals.record(Eof);

    auto stream = std::move(globals.data());
    // Offsets count from the start of the stream. With 3,000 bytes of globals and a first sheet of
    // 5,000, the sheets start at 3,000 and 8,000. The field is overwritten in place, so no length
    // changes.
    std::size_t position = stream.size();
    for (std::size_t i = 0; i < sheetStreams.size(); ++i) {
        const auto offset = static_cast<std::uint32_t>(position);
        for (int byte = 0; byte < 4; ++byte)
            stream[offsetAt[i] + byte] = static_cast<char>((offset >> (8 * byte)) & 0xFF);
        position += sheetStreams[i].size();
    }
    stream.reserve(position);
    for (const auto& sheet : sheetStreams) stream += sheet;
    return stream;
}

// The stream is complete before a file is opened, and it goes to a partial file that takes the
// real name at the end. A failure while writing therefore leaves an earlier workbook under that
// name as it was.
void writeExcel(const Workbook& book, const std::filesystem::path& file) {
    const auto stream = excelWorkbookStream(book);
    const auto partial = startPartial(file);
    GError* error = nullptr;
    GsfOutput* sink = gsf().output_stdio_new(partial.c_str(), &error);
    if (!sink) {
        // The message belongs to the error object, so it is copied before that is freed.
        const std::string why = error ? error->message : "";
        if (error) gsf().error_free(error);
        throw Exception{file.string() + " dosyası yazılamadı: " + why};
    }
    GsfOutfile* container = gsf().outfile_msole_new(sink);
    // The container holds its own reference to the sink, so ours can go at once.
    gsf().object_unref(sink);
    GsfOutput* workbook = gsf().outfile_new_child(container, "Workbook", FALSE);
    const bool written = gsf().output_write(workbook, stream.size(), reinterpret_cast<const guint8*>(stream.data()));
    // The close stands before the && so that it runs even after a failed write. The child must be
    // closed before its container.
    const bool closed = gsf().output_close(workbook) && written;
    gsf().object_unref(workbook);
    // Closing the container writes the directory and sector tables, so a full disk may show up
    // only here.
    const bool done = gsf().output_close(reinterpret_cast<GsfOutput*>(container)) && closed;
    gsf().object_unref(container);
    std::error_code ignored;
    if (!done) {
        std::filesystem::remove(partial, ignored);
        throw Exception{file.string() + " dosyası yazılamadı."};
    }
    std::filesystem::rename(partial, file, ignored);
    if (ignored) throw Exception{file.string() + " dosyası yazılamadı: " + ignored.message()};
}

namespace {

/// Whether every entry of the compound file's directory claims a stream that fits in the file. The reader library
/// allocates what an entry claims before it reads a byte of it: a file of a few kilobytes could ask for gigabytes.
/// A file too broken to walk is left to the library, which refuses it.
bool streamsFitIn(std::string_view bytes) {
    constexpr std::size_t headerSize = 512, entrySize = 128, headerFatSlots = 109;
    constexpr std::uint32_t lastRegular = 0xFFFFFFF9;
    if (bytes.size() < headerSize) return true;
    // Reads low byte first and checks no bounds. The callers keep to the 512-byte header, whose
    // last table slot ends at 0x4C + 4 * 108 + 4 = 512, or to sectors that offsetOf() accepted.
    const auto u32 = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t byte = 4; byte-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
        return value;
    };
    const unsigned shift = static_cast<unsigned char>(bytes[0x1E]) | static_cast<unsigned char>(bytes[0x1F]) << 8;
    // Sectors of 512 or 4,096 bytes are the two sizes of the format.
    if (shift != 9 && shift != 12) return true;
    const std::size_t sector = std::size_t{1} << shift;
    const auto offsetOf = [&](std::uint32_t number) -> std::optional<std::size_t> {
        // The header takes up the place of one sector, hence the 1: with 512-byte sectors, number
        // 3 lies at 2,048. The sum is made in std::size_t so that a large number does not wrap.
        const auto offset = (std::size_t{number} + 1) * sector;
        if (number > lastRegular || offset + sector > bytes.size()) return std::nullopt;
        return offset;
    };
    const std::size_t perFatSector = sector / 4;
    // Looks up a sector's successor in the allocation table. With 128 entries to a sector, number
    // 300 is entry 44 of the table's third sector. Where the lookup fails, the result is a number
    // that offsetOf() refuses, which ends the walk.
    const auto next = [&](std::uint32_t number) -> std::uint32_t {
        const auto slot = number / perFatSector;
        if (slot >= headerFatSlots) return ~std::uint32_t{0};
        const auto fatSector = offsetOf(u32(0x4C + 4 * slot));
        return fatSector ? u32(*fatSector + 4 * (number % perFatSector)) : ~std::uint32_t{0};
    };
    // Each sector of the directory once: a chain that runs in a circle ends when the file's sectors are used up.
    auto number = u32(0x30);
    for (std::size_t steps = bytes.size() / sector; steps-- > 0;) {
        const auto offset = offsetOf(number);
        if (!offset) return true;
        for (auto entry = *offset; entry < *offset + sector; entry += entrySize) {
            // The type byte is 0 for an unused entry, whose size means nothing.
            const bool used = bytes[entry + 66] != 0;
            // With 512-byte sectors just the low half of the size counts; the high half may hold
            // leftovers.
            const std::uint64_t size =
                shift == 9 ? u32(entry + 120) : u32(entry + 120) | std::uint64_t{u32(entry + 124)} << 32;
            if (used && size > bytes.size()) return false;
        }
        number = next(number);
    }
    return true;
}

} // namespace

// Sheets are gathered aside and given to the book in the last step, so a file refused halfway
// leaves the book's contents alone. The size check has to come before the library opens the file.
void readExcel(Workbook& book, const std::filesystem::path& file) {
    if (!streamsFitIn(readFile(file)))
        throw Exception{file.string() + " dosyası okunamadı: içindeki bir bölüm dosyadan büyük görünüyor"};
    const void* handle = nullptr;
    const auto close = [&] {
        if (handle) freexl_close(handle);
    };
    // The handle does not close itself, so failures go through here: close first, then throw.
    const auto fail = [&](const std::string& why) {
        close();
        throw Exception{file.string() + " dosyası okunamadı: " + why};
    };
    if (freexl_open(file.c_str(), &handle) != FREEXL_OK || !handle) fail("bir Excel dosyası değil");
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0) fail("sayfası yok");
    std::vector<Sheet> sheets;
    for (unsigned short index = 0; index < count && index < 256; ++index) {
        auto& sheet = sheets.emplace_back();
        const char* name = nullptr;
        freexl_get_worksheet_name(handle, index, &name);
        // A sheet without a name is called by its place, "Sayfa1" for the first.
        sheet.name = name && *name ? leftText(name, 31) : "Sayfa" + std::to_string(index + 1);
        if (freexl_select_active_worksheet(handle, index) != FREEXL_OK) fail("sayfa okunamadı");
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK) fail("sayfa okunamadı");
        // The file's own claim is cut to what a sheet can hold, which also bounds the loops below.
        rows = std::min<unsigned>(rows, MaxSheetRows);
        cols = std::min<unsigned short>(cols, MaxSheetCols);
        for (unsigned row = 0; row < rows; ++row)
            for (unsigned short col = 0; col < cols; ++col) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(handle, row, col, &cell) != FREEXL_OK) fail("hücre okunamadı");
                // The reader counts rows and columns from 0, the sheet from 1.
                const int r = static_cast<int>(row) + 1;
                const int c = col + 1;
                switch (cell.type) {
                case FREEXL_CELL_INT: sheet.setValue(r, c, static_cast<double>(cell.value.int_value)); break;
                case FREEXL_CELL_DOUBLE: sheet.setValue(r, c, cell.value.double_value); break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    if (cell.value.text_value && *cell.value.text_value)
                        sheet.setValue(r, c, std::string{cell.value.text_value});
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    // The reader gives dates as text: they come back as days, shown in the book's date format.
                    if (const auto date = tryParseDateTime(replaceAll(cell.value.text_value, "-", "."),
                                                           FormatSettings{.shortDateFormat = "yyyy.MM.dd"})) {
                        // "2024-03-05" was turned into "2024.03.05" to match the pattern. The
                        // value is stored as a number, so the format set next is what makes it
                        // appear as a date or time. A text that does not parse leaves the cell
                        // empty.
                        sheet.setValue(r, c, date->days());
                        sheet.applyFormat({r, c, r, c},
                                          {.numberFormat = cell.type == FREEXL_CELL_TIME ? "hh:mm:ss" : "dd.mm.yyyy"});
                    }
                    break;
                default: break;
                }
            }
    }
    close();
    // The book's default font and zero setting are passed back in, since the file's own are not
    // read.
    book.assign(std::move(sheets), book.DefaultFont(), book.ShowZeroValues());
}

} // namespace talvoren::sheets::files
