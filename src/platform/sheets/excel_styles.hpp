/*
 * Turns cell formats into small indexes that cell records can carry, then writes the tables those
 * indexes point into. Asking for an index stores the font, number format and fill colour on first
 * use, and an equal format gets the same index later. The sheets must ask for their indexes before
 * the tables are written, since a format met afterwards would have no record. Records go out in
 * the order the indexes were counted.
 */
#pragma once

#include "platform/sheets/excel_records.hpp"
#include "platform/sheets/workbook.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The FONT, FORMAT, XF, STYLE and PALETTE records of an Excel 97 workbook, made from the formats its cells use.

namespace talvoren::sheets::files::excel {

struct FontKey {
    std::string name;
    double size;
    bool bold, italic, underline;
    int charSet;
    auto operator<=>(const FontKey&) const = default;
};

inline FontKey fontKey(const CellFont& font) {
    return {font.name, font.size, font.bold, font.italic, font.underline, font.charSet};
}

inline Bytes fontRecord(const FontKey& font) {
    Bytes body;
    // Twentieths as a whole number: size 10.5 gives 210.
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
    // Registering the book's default font first gives it index 0, the font a default XfKey names.
    explicit Styles(const Workbook& book) : base_{book.defaultFormat()} { fontIndex(base_.font); }

    std::uint16_t xfIndex(const CellFormat& format) {
        const auto key = xfKey(format);
        // The size is read before the insertion, so the first new key gets 15 + 1 + 0 = 16; index
        // 15 is the plain cell format. For a known key the computed number is dropped.
        const auto [found, added] = xfs_.emplace(key, static_cast<std::uint16_t>(firstCellXf + 1 + xfs_.size()));
        if (added) order_.push_back(key);
        return found->second;
    }

    void write(Stream& out) const {
        // Index 4 is never written: the fourth record is font 5.
        for (int i = 0; i < 4; ++i) out.record(Font, fontRecord(fonts_.front()));
        for (std::size_t i = 1; i < fonts_.size(); ++i) out.record(Font, fontRecord(fonts_[i]));
        // The map runs in text order, not index order, which does no harm because each record
        // carries its own index.
        for (const auto& [text, index] : formats_) {
            Bytes body;
            body.u16(index).text16(utf16Cut(text, 255));
            out.record(Format, body);
        }
        // These take indexes 0 to 14, the plain one below takes 15, and order_ follows from 16 as
        // xfIndex counted.
        for (int i = 0; i < firstCellXf; ++i) out.record(Xf, xf({.styleXf = true}));
        out.record(Xf, xf({}));
        for (const auto& key : order_) out.record(Xf, xf(key));
        Bytes style;
        style.u16(0x8000).u8(0).u8(0xFF);
        out.record(Style, style);
        if (!colours_.empty()) {
            Bytes palette;
            palette.u16(paletteSize);
            for (int i = 0; i < paletteSize; ++i) {
                // Unused entries are filled with white, as the record always holds 56.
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

    // Also registers the format's parts, so it changes the tables. Alignments are stored as their
    // enumerator's value less one.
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
        // Taken before push_back, which may invalidate the iterator. Position 1 becomes index 5,
        // skipping 4.
        const auto position = static_cast<std::uint16_t>(found - fonts_.begin());
        if (found == fonts_.end()) fonts_.push_back(key);
        return position == 0 ? 0 : static_cast<std::uint16_t>(position + 4);
    }

    std::uint16_t formatIndex(const std::string& text) {
        if (text.empty() || text == "General") return 0;
        // Custom formats count up from 164 in the order first met; a repeated text keeps its
        // number.
        return formats_.emplace(text, static_cast<std::uint16_t>(firstCustomFormat + formats_.size())).first->second;
    }

    std::uint8_t colourIndex(std::uint32_t rgb) {
        const auto found = std::find(colours_.begin(), colours_.end(), rgb);
        if (found != colours_.end()) return static_cast<std::uint8_t>(firstPaletteIndex + (found - colours_.begin()));
        // Colours take indexes 8 to 63, so the first 56 met are kept exactly.
        if (colours_.size() < paletteSize) {
            colours_.push_back(rgb);
            return static_cast<std::uint8_t>(firstPaletteIndex + colours_.size() - 1);
        }
        // A full palette gives the nearest colour.
        const auto distance = [rgb](std::uint32_t other) {
            int sum = 0;
            for (int shift : {0, 8, 16}) {
                const int d = static_cast<int>((rgb >> shift) & 0xFF) - static_cast<int>((other >> shift) & 0xFF);
                sum += d * d;
            }
            return sum;
        };
        // On a tie the colour added earlier wins.
        const auto nearest = std::min_element(colours_.begin(), colours_.end(),
                                              [&](auto a, auto b) { return distance(a) < distance(b); });
        return static_cast<std::uint8_t>(firstPaletteIndex + (nearest - colours_.begin()));
    }

    static Bytes xf(const XfKey& key) {
        Bytes body;
        body.u16(key.font).u16(key.format);
        body.u16(key.styleXf ? 0xFFF5 : 0x0001);
        // Horizontal 2, wrapped, vertical 1 gives 0x02 | 0x08 | 0x10 = 0x1A.
        body.u8(static_cast<std::uint8_t>(key.hAlign | (key.wrap ? 0x08 : 0) | (key.vAlign << 4)));
        body.u8(0).u8(0).u8(key.styleXf ? 0x00 : 0xF8);
        body.u32(0);
        // Fill pattern 1 (solid) in the top bits, the pattern's colours in the last word.
        body.u32(key.fill ? 0x04000000u : 0);
        // The fill's index sits in the low seven bits: index 8 gives 0x2088. Without a fill those
        // bits hold 0x40, just past the palette's last index, 63.
        body.u16(key.fill ? static_cast<std::uint16_t>(*key.fill | (0x41 << 7)) : 0x20C0);
        return body;
    }

    CellFormat base_;
    std::vector<FontKey> fonts_;
    std::map<std::string, std::uint16_t> formats_;
    std::vector<std::uint32_t> colours_;
    std::map<XfKey, std::uint16_t> xfs_;
    // Keys by rising index, since xfs_ is sorted by key and cannot give that order.
    std::vector<XfKey> order_;
};

} // namespace talvoren::sheets::files::excel
