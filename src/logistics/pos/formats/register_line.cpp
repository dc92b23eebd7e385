/*
 * Cuts fixed columns out of one register line and turns them into text, numbers, days and item
 * codes. Most readers go through raw, which works on bytes, and convert the code page only after
 * cutting, so that column positions still hold. Short lines give short or empty fields there,
 * whereas at refuses a column outside the line.
 */
#include "logistics/pos/formats/register_line.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace talvoren {

char RegisterLine::at(int column) const {
    if (column < 1 || static_cast<std::size_t>(column) > bytes_.size()) throw ERangeError{};
    return bytes_[static_cast<std::size_t>(column - 1)];
}

std::string RegisterLine::raw(Column field, bool trimmed) const {
    const auto first = static_cast<std::size_t>(std::max(field.first, 1) - 1);
    if (first >= bytes_.size() || field.width <= 0) return {};
    const auto bytes = bytes_.substr(first, static_cast<std::size_t>(field.width));
    if (!trimmed) return std::string{bytes};
    // The cast matters: letters above 127 may be negative as plain char and would be trimmed as
    // blanks.
    const auto white = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const auto begin = std::ranges::find_if_not(bytes, white);
    const auto end = std::ranges::find_if_not(bytes | std::views::reverse, white).base();
    // In a field of blanks the two ends cross, and the result is empty.
    return begin < end ? std::string{begin, end} : std::string{};
}

double RegisterLine::number(Column field) const {
    return parseFloat(raw(field), session().formats);
}

std::int32_t RegisterLine::integer(Column field) const {
    return parseInteger(raw(field));
}

std::optional<double> RegisterLine::tryDotted(Column field) const {
    const auto& formats = session().formats;
    std::string text = raw(field);
    // Where the session writes ',', the field 12.50 is parsed as 12,50.
    std::ranges::replace(text, '.', formats.decimalSeparator);
    return tryParseFloat(text, formats);
}

double RegisterLine::dotted(Column field) const {
    if (auto value = tryDotted(field)) return *value;
    throw EConvertError{"'" + text(field) + "' is not a valid floating point value"};
}

std::int32_t RegisterLine::day(Column dayField, Column month, Column year) const {
    return wholeDay(integer(year), integer(month), integer(dayField));
}

std::int32_t wholeDay(int year, int month, int day) {
    const auto date = DateTime::tryOf(year, month, day);
    if (!date) throw EConvertError{"Invalid argument to date encode"};
    return static_cast<std::int32_t>(std::floor(date->days()));
}

std::string barcodeCode(const RegisterLine& line, Column field, int codeLength) {
    // Kept untrimmed, since a dropped blank would shift the positions counted below.
    const std::string bytes = line.raw(field, false);
    // With a width of 20 and a code length of 8, the first 12 bytes decide: all '0' means that the
    // last 8 are the code, and anything else, even a blank, means an EAN.
    const auto lead =
        std::min(static_cast<std::size_t>(std::clamp(field.width - codeLength, 0, field.width)), bytes.size());
    if (std::any_of(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(lead), [](char c) { return c != '0'; }))
        return field.width == 20 ? line.oem({field.first + 7, 13}) : line.oem(field);
    // Counted from the bytes present, so on a line cut to 15 bytes of the field a length of 8
    // skips 7.
    const auto tail = bytes.size() - std::min(bytes.size(), static_cast<std::size_t>(std::max(codeLength, 0)));
    return line.oem({field.first + static_cast<int>(tail), field.width - static_cast<int>(tail)});
}

std::string lengthMarkedBarcode(const RegisterLine& line, Column field, std::optional<Column> lengthField) {
    auto code = line.raw(field);
    if (!lengthField) {
        code = withoutLeadingZeros(code);
    } else if (const int length = line.integer(*lengthField); length <= 19) {
        // For a width of 20, a length of 13 drops the first 7 bytes; a text shorter than the cut
        // becomes empty.
        code.erase(0, static_cast<std::size_t>(std::clamp(field.width - length, 0, field.width)));
    }
    return fromCodePage(code, registerAnsiPage);
}

std::string withoutLeadingZeros(std::string_view text) {
    const auto first = text.find_first_not_of('0');
    // Zeros alone give an empty text, which callers can take as no code at all.
    return first == std::string_view::npos ? std::string{} : std::string{text.substr(first)};
}

} // namespace talvoren
