/*
 * Supplies the control strings that switch a text printer's styles on and off, either built in or
 * read from a file of fixed-size records. A reader walks the file until a record's code matches,
 * and that record is then cut into strings by fixed offsets. Both sources fill the basic styles
 * first and then derive the two combined ones from them.
 */
#include "printing/channel/printer_definitions.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"

#include <fstream>

namespace talvoren {
namespace {

// Room for two strings of 40 characters, the most that a record's field can hold.
constexpr std::size_t joinedStyleLength = 80;

// Each offset but type's points at a field's length byte. A control string takes 41 bytes, one for
// the length and 40 for characters, so initialisation at 25 is followed by formFeed at 66. The
// code takes 3 bytes, which puts type at 3.
struct Offsets {
    static constexpr std::size_t code = 0;
    static constexpr std::size_t type = 3;
    static constexpr std::size_t initialisation = 25;
    static constexpr std::size_t formFeed = 66;
    static constexpr std::size_t lineEnd = 107;
    static constexpr std::size_t condensedOn = 148;
    static constexpr std::size_t normal = 189;
    static constexpr std::size_t italicOn = 230;
    static constexpr std::size_t italicOff = 271;
    static constexpr std::size_t boldOn = 312;
    static constexpr std::size_t boldOff = 353;
    static constexpr std::size_t underlineOn = 394;
    static constexpr std::size_t underlineOff = 435;
    static constexpr std::size_t doubleStrikeOn = 476;
    static constexpr std::size_t doubleStrikeOff = 517;
    static constexpr std::size_t doubleWidthOn = 558;
    static constexpr std::size_t doubleWidthOff = 599;
    static constexpr std::size_t pageLengthPrefix = 722;
};

/// A length byte, then the characters; a length beyond the capacity is cut to it.
std::string shortString(std::string_view record, std::size_t offset, std::size_t capacity) {
    // Read as unsigned, because a byte above 127 could otherwise turn negative and then into a
    // huge size. A length byte of 200 is cut to the field's 40.
    const auto length = std::min<std::size_t>(static_cast<unsigned char>(record[offset]), capacity);
    return std::string{record.substr(offset + 1, length)};
}

std::string stringAt(std::string_view record, std::size_t offset) {
    constexpr std::size_t capacity = 40;
    return shortString(record, offset, capacity);
}

std::string joined(const std::string& first, const std::string& second) {
    return (first + second).substr(0, joinedStyleLength);
}

/// Styles 7 and 8 are made of the others.
void joinStyles(PrinterControls& controls) {
    using enum BasimStili;
    auto& on = controls.on;
    auto& off = controls.off;
    auto at = [](BasimStili style) { return styleIndex(style); };
    // Needs the basic styles set beforehand. With the built-in strings this gives 0x0F, ESC E.
    on[at(condensedBold)] = joined(on[at(condensed)], on[at(bold)]);
    // Condensed is left by switching to normal, so normal's on string stands in for an off string
    // here: 0x12, ESC F with the built-in ones.
    off[at(condensedBold)] = joined(on[at(normal)], off[at(bold)]);
    on[at(boldItalic)] = joined(on[at(bold)], on[at(italic)]);
    off[at(boldItalic)] = joined(off[at(bold)], off[at(italic)]);
}

PrinterControls fromRecord(std::string_view record) {
    using enum BasimStili;
    PrinterControls controls;
    auto set = [&controls](BasimStili style, std::string on, std::string off) {
        controls.on[styleIndex(style)] = std::move(on);
        controls.off[styleIndex(style)] = std::move(off);
    };
    // A flag rather than text: 'D' in either case turns page length on, and any other character
    // leaves it off.
    controls.pageLength = upperAscii(record[Offsets::type]) == 'D';
    controls.initialisation = stringAt(record, Offsets::initialisation);
    controls.formFeed = stringAt(record, Offsets::formFeed);
    controls.lineEnd = stringAt(record, Offsets::lineEnd);
    controls.pageLengthPrefix = stringAt(record, Offsets::pageLengthPrefix);
    // Used twice below: it starts normal print and also ends condensed, for which the record has
    // no off field.
    const auto normalOn = stringAt(record, Offsets::normal);
    set(normal, normalOn, "");
    set(condensed, stringAt(record, Offsets::condensedOn), normalOn);
    set(italic, stringAt(record, Offsets::italicOn), stringAt(record, Offsets::italicOff));
    set(bold, stringAt(record, Offsets::boldOn), stringAt(record, Offsets::boldOff));
    set(underline, stringAt(record, Offsets::underlineOn), stringAt(record, Offsets::underlineOff));
    set(doubleStrike, stringAt(record, Offsets::doubleStrikeOn), stringAt(record, Offsets::doubleStrikeOff));
    set(doubleWidth, stringAt(record, Offsets::doubleWidthOn), stringAt(record, Offsets::doubleWidthOff));
    joinStyles(controls);
    return controls;
}

std::string codeOf(std::string_view record) {
    // The code is compared in capitals on both sides, so "ab" finds a record "AB".
    constexpr std::size_t codeLength = 2;
    return upperAscii(shortString(record, Offsets::code, codeLength));
}

} // namespace

PrinterControls PrinterControls::defaults() {
    using enum BasimStili;
    PrinterControls controls;
    // Takes views because the off strings of underline and double width end in a zero byte; with
    // their length of 3 given, that byte is kept, where a plain literal would stop before it.
    auto set = [&controls](BasimStili style, std::string_view on, std::string_view off) {
        controls.on[styleIndex(style)] = on;
        controls.off[styleIndex(style)] = off;
    };
    // Normal print, then ESC C with 0x42, which sets a page of 66 lines.
    controls.initialisation = "\x12\x1b\x43\x42";
    controls.formFeed = "\x0c";
    controls.lineEnd = "\r\n";
    controls.pageLengthPrefix = "\x1b\x43"; // ESC C n: a page of n lines.
    set(normal, "\x12", "");
    set(condensed, "\x0f", "\x12");
    set(italic, "\x1b\x34", "\x1b\x35");
    set(bold, "\x1b\x45", "\x1b\x46");
    set(underline, std::string_view{"\x1b\x2d\x01", 3}, std::string_view{"\x1b\x2d\x00", 3});
    set(doubleWidth, std::string_view{"\x1b\x57\x01", 3}, std::string_view{"\x1b\x57\x00", 3});
    set(doubleStrike, "\x1b\x47", "\x1b\x48");
    joinStyles(controls);
    return controls;
}

PrinterControls YaziciTanimiOku(const std::filesystem::path& file, std::string_view code) {
    std::ifstream input{file, std::ios::binary};
    if (!input) RaiseWarning(file.parent_path().string() + "/Yazici.Dat dosyası okunamadı !...");
    std::string record(definitionRecordSize, '\0');
    // True only for a whole record; a shorter rest of the file counts as a failure.
    auto readRecord = [&] { return static_cast<bool>(input.read(record.data(), std::ssize(record))); };
    // The first record has to be whole, as it is what an unknown code falls back on when no other
    // follows.
    if (!readRecord()) RaiseWarning(file.string() + ": bozuk yazıcı tanım dosyası.");
    const auto wanted = upperAscii(code);
    // An unknown code takes the last record, as the suite's other programs do.
    while (codeOf(record) != wanted && input.peek() != std::char_traits<char>::eof()) {
        // Read into a second buffer, so that a torn record cannot overwrite the last whole one.
        // With two records and a half, an unknown code ends on the second.
        std::string next(definitionRecordSize, '\0');
        if (!input.read(next.data(), std::ssize(next))) break; // A torn last record is no record.
        record = std::move(next);
    }
    return fromRecord(record);
}

} // namespace talvoren
