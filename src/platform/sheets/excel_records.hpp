#pragma once

#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The pieces of an Excel 97 workbook stream that its writers share: record types, limits and the byte builders.

namespace talvoren::sheets::files::excel {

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

constexpr std::size_t maxRecordBody = 8224;
constexpr std::uint16_t firstCellXf = 15;
constexpr std::uint16_t firstCustomFormat = 164;
constexpr int paletteSize = 56;
constexpr int firstPaletteIndex = 8;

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
        head.u16(type).u16(static_cast<std::uint16_t>(body.size()));
        data_ += head.data();
        data_ += body.data();
    }
    /// A cell's record, put down without building its body first: cells are most of a workbook. Its value takes
    /// `ValueBytes`, low byte first.
    template <int ValueBytes>
    void cell(std::uint16_t type, int row, int col, std::uint16_t xf, std::uint64_t value) {
        constexpr int size = 10 + ValueBytes;
        const auto at = data_.size();
        data_.resize(at + size);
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

inline std::u16string utf16Cut(std::string_view text, int characters) {
    // No text has more characters than bytes.
    if (text.size() <= static_cast<std::size_t>(characters)) return utf8::toUtf16(text);
    return utf8::toUtf16(leftText(text, characters));
}

} // namespace talvoren::sheets::files::excel
