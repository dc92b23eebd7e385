/*
 * Applies, thins out and builds patches, in which an empty field means "not set". Applying patches
 * in order lets the later one win field by field.
 */
#include "platform/sheets/cell_format.hpp"

namespace talvoren::sheets {
namespace {

template <typename T>
void take(const std::optional<T>& value, T& into) {
    if (value) into = *value;
}

template <typename T>
void drop(std::optional<T>& value, const std::optional<T>& later) {
    if (later) value.reset();
}

} // namespace

// A patch that clears the fill is not empty: its outer optional is set.
bool FormatPatch::empty() const {
    return *this == FormatPatch{};
}

// take() looks at the outer optional alone, so a fill that holds nullopt is copied and clears the
// format's fill.
void FormatPatch::applyTo(CellFormat& format) const {
    take(numberFormat, format.numberFormat);
    take(fontName, format.font.name);
    take(fontSize, format.font.size);
    take(bold, format.font.bold);
    take(italic, format.font.italic);
    take(underline, format.font.underline);
    take(charSet, format.font.charSet);
    take(fontColor, format.font.color);
    take(hAlign, format.hAlign);
    take(vAlign, format.vAlign);
    take(wrapText, format.wrapText);
    take(fill, format.fill);
}

// Whether `later` sets a field counts, not its value: bold = false there still drops bold = true
// here.
void FormatPatch::forget(const FormatPatch& later) {
    drop(numberFormat, later.numberFormat);
    drop(fontName, later.fontName);
    drop(fontSize, later.fontSize);
    drop(bold, later.bold);
    drop(italic, later.italic);
    drop(underline, later.underline);
    drop(charSet, later.charSet);
    drop(fontColor, later.fontColor);
    drop(hAlign, later.hAlign);
    drop(vAlign, later.vAlign);
    drop(wrapText, later.wrapText);
    drop(fill, later.fill);
}

// The patch sets its fill even when `format` has none, so applying it removes a fill set before.
FormatPatch FormatPatch::of(const CellFormat& format) {
    return {.numberFormat = format.numberFormat,
            .fontName = format.font.name,
            .fontSize = format.font.size,
            .bold = format.font.bold,
            .italic = format.font.italic,
            .underline = format.font.underline,
            .charSet = format.font.charSet,
            .fontColor = format.font.color,
            .hAlign = format.hAlign,
            .vAlign = format.vAlign,
            .wrapText = format.wrapText,
            .fill = format.fill};
}

} // namespace talvoren::sheets
