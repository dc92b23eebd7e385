#pragma once

#include "platform/base/code_page.hpp"
#include "platform/base/date_time.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvoren {

/// The register's code pages: its text is in the Windows page, its OEM text in the DOS page.
inline constexpr CodePage registerAnsiPage = CodePage::windows1254;
inline constexpr CodePage registerOemPage = CodePage::dos857;

/// A field of a register line: its first column, from 1, and its width. Both count bytes of the register's code page.
struct Column {
    int first;
    int width = 1;
};

/// One line of a register file as the register wrote it, one byte a character. Text leaves it as UTF-8: that of the
/// Windows page, or of the DOS page where the register writes its OEM text.
class RegisterLine {
public:
    explicit RegisterLine(std::string_view bytes) : bytes_{bytes} {}

    /// The byte at the column; ERangeError past the end of the line.
    char at(int column) const;
    bool is(int column, char expected) const { return at(column) == expected; }

    /// The field's bytes, blanks trimmed unless asked otherwise; what lies past the end is left out.
    std::string raw(Column field, bool trimmed = true) const;
    std::string text(Column field, bool trimmed = true) const {
        return fromCodePage(raw(field, trimmed), registerAnsiPage);
    }
    std::string oem(Column field) const { return fromCodePage(raw(field), registerOemPage); }

    // Numbers in the session's separators: EConvertError for a field that is none.
    double number(Column field) const;
    std::int32_t integer(Column field) const;
    /// A number whose decimal separator is written '.'.
    double dotted(Column field) const;
    std::optional<double> tryDotted(Column field) const;

    /// A day of the calendar, from three numeric fields; EConvertError for one that is no day.
    std::int32_t day(Column day, Column month, Column year) const;

private:
    std::string_view bytes_;
};

/// The code that a barcode field carries, OEM text: its last `codeLength` bytes when the bytes before them are all
/// '0', else the EAN part (from the field's 8th byte when it is 20 wide, else all of it).
std::string barcodeCode(const RegisterLine& line, Column field, int codeLength);

/// The code of a barcode field that is written with its length (`lengthField`, when the register does so): the
/// field's trimmed text less its first width - length bytes, none when the length passes 19; without a length, the
/// text less its leading zeros.
std::string lengthMarkedBarcode(const RegisterLine& line, Column field, std::optional<Column> lengthField);

/// The text without its leading zeros.
std::string withoutLeadingZeros(std::string_view text);

/// Whole days of a date; EConvertError for one that is no day.
std::int32_t wholeDay(int year, int month, int day);

} // namespace talvoren
