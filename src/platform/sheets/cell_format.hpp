#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace talvoren::sheets {

inline constexpr int MaxSheetRows = 16384;
inline constexpr int MaxSheetCols = 256;
/// Column widths count 1/256 of the width of a character of the default font.
inline constexpr int UnitsPerCharacter = 256;
inline constexpr int MaxColWidth = 255 * UnitsPerCharacter;
/// Rows and columns count from 1. A range holds both corners.
struct CellRange {
    int row1 = 1;
    int col1 = 1;
    int row2 = 1;
    int col2 = 1;

    bool contains(int row, int col) const { return row >= row1 && row <= row2 && col >= col1 && col <= col2; }
    bool covers(const CellRange& other) const {
        return other.row1 >= row1 && other.row2 <= row2 && other.col1 >= col1 && other.col2 <= col2;
    }
    bool operator==(const CellRange&) const = default;
};

// The control's codes, as report forms pass them.
enum class HAlign : std::uint8_t { General = 1, Left = 2, Center = 3, Right = 4 };
enum class VAlign : std::uint8_t { Top = 1, Center = 2, Bottom = 3 };

struct CellFont {
    std::string name = "Arial";
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int charSet = 1;
    /// 0x00BBGGRR.
    std::uint32_t color = 0;

    bool operator==(const CellFont&) const = default;
};

/// What a cell shows it with, once every range over it has been applied.
struct CellFormat {
    std::string numberFormat = "General";
    CellFont font;
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Bottom;
    bool wrapText = false;
    /// RGB, as 0xRRGGBB.
    std::optional<std::uint32_t> fill;

    bool operator==(const CellFormat&) const = default;
};

/// What one range sets; what it leaves empty comes from the ranges before it and the book's defaults.
struct FormatPatch {
    std::optional<std::string> numberFormat;
    std::optional<std::string> fontName;
    std::optional<double> fontSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<int> charSet;
    std::optional<std::uint32_t> fontColor;
    std::optional<HAlign> hAlign;
    std::optional<VAlign> vAlign;
    std::optional<bool> wrapText;
    /// A fill of nullopt-in-optional clears the fill.
    std::optional<std::optional<std::uint32_t>> fill;

    bool empty() const;
    void applyTo(CellFormat& format) const;
    /// Forgets what `later` sets too: over the cells of `later` this patch no longer shows.
    void forget(const FormatPatch& later);
    /// Everything that `format` holds.
    static FormatPatch of(const CellFormat& format);
    bool operator==(const FormatPatch&) const = default;
};

} // namespace talvoren::sheets
