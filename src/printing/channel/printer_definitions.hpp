#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace talvoren {

/// The print styles of a text printer, as the design engine numbers them.
enum class BasimStili : std::uint8_t {
    normal = 0,
    condensed = 1,
    italic = 2,
    bold = 3,
    underline = 4,
    doubleWidth = 5,
    doubleStrike = 6,
    condensedBold = 7,
    boldItalic = 8,
};
inline constexpr std::size_t styleCount = 9;

constexpr std::size_t styleIndex(BasimStili style) {
    return static_cast<std::size_t>(style);
}

/// The control strings of a text printer, as bytes the printer reads.
struct PrinterControls {
    bool pageLength = true; ///< Whether the page length is sent, after `pageLengthPrefix`.
    std::string initialisation;
    std::string pageLengthPrefix;
    std::string formFeed;
    std::string lineEnd;
    std::array<std::string, styleCount> on;
    std::array<std::string, styleCount> off;

    const std::string& onOf(BasimStili style) const { return on[styleIndex(style)]; }
    const std::string& offOf(BasimStili style) const { return off[styleIndex(style)]; }

    /// For an ESC/P printer, used when a layout names no printer.
    static PrinterControls defaults();
};

/// "Yazici.Dat": records of 1,019 bytes.
inline constexpr std::size_t definitionRecordSize = 1019;
inline constexpr std::string_view definitionFileName = "Yazici.Dat";

/// The definition of that code, read from the file; the last record when no earlier one has the code. Raises a
/// warning when the file cannot be read, and when it holds no whole record.
PrinterControls YaziciTanimiOku(const std::filesystem::path& file, std::string_view code);

} // namespace talvoren
