/*
 * Rewrites a batch's named parameters as ODBC markers and hands their values to the driver.
 * markParameters() yields one value pointer for each marker, in marker order; bind() must then be
 * called in that order, because a value's marker number is its place among the buffers. Both the
 * parameters and the BoundValues have to outlive their use: the first is pointed into, the second
 * is read when the statement runs.
 */
#include "platform/odbc/parameters.hpp"

#include "platform/db/lexemes.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace talvoren::odbc {
namespace {

namespace lexemes = db::lexemes;

/// Beyond this, SQL Server takes a value only as one of the long types.
constexpr std::size_t longestShortValue = 8000;

// In "x::int" the first colon is followed by no word byte and the second is preceded by a colon,
// so neither counts. The digit test leaves "10:30" alone.
bool startsParameter(std::string_view batch, std::size_t offset) {
    const char first = lexemes::byteAt(batch, offset + 1);
    const bool isCast = offset > 0 && batch[offset - 1] == ':';
    return batch[offset] == ':' && !isCast && lexemes::isWordByte(first) && !isDigit(first);
}

// The first parameter of that name wins. The reference points into the caller's span.
const db::Value& valueOf(std::string_view name, std::span<const db::Parameter> parameters) {
    const auto found = std::ranges::find_if(parameters, [&](const auto& given) { return sameText(given.name, name); });
    if (found == parameters.end()) failInProvider("07002", fmt::format("No value given for parameter :{}.", name));
    return found->value;
}

// `size` is the column size the driver is told: characters for text, bytes for binary. The fixed
// numeric types leave it at 0.
struct Encoded {
    SQLSMALLINT bufferType;
    SQLSMALLINT serverType;
    Bytes bytes;
    SQLULEN size = 0;
    SQLSMALLINT decimals = 0;
};

template <typename T>
Bytes bytesOf(const T* items, std::size_t count = 1) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(items);
    return {first, first + count * sizeof(T)};
}

// A null has no type of its own, so it goes as a one-character VARCHAR without bytes; bind() marks
// it as NULL through the length.
Encoded encode(db::Null) {
    return {SQL_C_CHAR, SQL_VARCHAR, {}, 1};
}

Encoded encode(std::int64_t number) {
    // Oracle's driver knows no BIGINT.
    if (!std::in_range<SQLINTEGER>(number)) return {SQL_C_SBIGINT, SQL_BIGINT, bytesOf(&number)};
    // 2,147,483,647 still goes as INTEGER; 2,147,483,648 has already left as BIGINT.
    const auto small = static_cast<SQLINTEGER>(number);
    return {SQL_C_SLONG, SQL_INTEGER, bytesOf(&small)};
}

Encoded encode(double number) {
    if (!std::isfinite(number)) failInProvider("22003", "A parameter is not a finite number.");
    return {SQL_C_DOUBLE, SQL_DOUBLE, bytesOf(&number)};
}

Encoded encode(DateTime moment) {
    constexpr std::string_view form = "yyyy-mm-dd hh:nn:ss.zzz";
    constexpr SQLSMALLINT decimals = 3;
    const auto date = moment.civil();
    const auto time = moment.timeOfDay();
    const auto part = [](int value) { return static_cast<SQLUSMALLINT>(value); };
    const SQL_TIMESTAMP_STRUCT stamp{static_cast<SQLSMALLINT>(date.year),
                                     part(date.month),
                                     part(date.day),
                                     part(time.hour),
                                     part(time.minute),
                                     part(time.second),
                                     part(time.millisecond) * nanosecondsPerMillisecond};
    // The form serves for its length alone, 23 characters with three decimals. A millisecond part
    // of 250 was stored as 250,000,000 nanoseconds.
    return {SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, bytesOf(&stamp), form.size(), decimals};
}

// Short values all declare one size, so that the server keeps one plan for the statement.

Encoded encode(const std::string& text) {
    const auto wide = widen(text);
    auto bytes = bytesOf(wide.data(), wide.size() - 1);
    // Bytes are compared here, but units declared: 4,000 units are 8,000 bytes and stay short,
    // while 4,001 units go as a long type of size 4,001.
    if (bytes.size() > longestShortValue) return {SQL_C_WCHAR, SQL_WLONGVARCHAR, std::move(bytes), wide.size() - 1};
    return {SQL_C_WCHAR, SQL_WVARCHAR, std::move(bytes), longestShortValue / sizeof(SQLWCHAR)};
}

Encoded encode(const Bytes& bytes) {
    if (bytes.size() > longestShortValue) return {SQL_C_BINARY, SQL_LONGVARBINARY, bytes, bytes.size()};
    return {SQL_C_BINARY, SQL_VARBINARY, bytes, longestShortValue};
}

} // namespace

MarkedBatch markParameters(std::string_view batch, std::span<const db::Parameter> parameters) {
    if (parameters.empty()) return {std::string{batch}};
    MarkedBatch marked;
    for (std::size_t offset = 0, end = 0; offset < batch.size(); offset = end) {
        if (startsParameter(batch, offset)) {
            // A name used twice gives two markers and two pointers to the same value.
            end = lexemes::skip<lexemes::isWordByte>(batch, offset + 1);
            marked.values.push_back(&valueOf(batch.substr(offset + 1, end - offset - 1), parameters));
            marked.text += '?';
        } else {
            // At least one byte is taken, so the loop moves on even where nothing opaque begins.
            end = std::max(lexemes::opaqueEnd(batch, offset), offset + 1);
            marked.text += batch.substr(offset, end - offset);
        }
    }
    return marked;
}

void BoundValues::bind(const Handle& statement, const db::Value& value) {
    auto encoded = std::visit([](const auto& alternative) { return encode(alternative); }, value);
    // The length must be read before the next line moves the bytes away; it also leaves out the
    // padding added later.
    const auto length = static_cast<SQLLEN>(encoded.bytes.size());
    // The driver keeps the addresses of the bytes and the length, so both must be in the member
    // before the call that binds them.
    auto& buffer = buffers_.emplace_back(Buffer{std::move(encoded.bytes), db::isNull(value) ? SQL_NULL_DATA : length});
    // Drivers take a null address for NULL, and some look for the end of a text although they have its length.
    buffer.bytes.resize(buffer.bytes.size() + sizeof(SQLWCHAR));
    // Marker numbers are 16 bits wide: value 65,536 is refused rather than wrapped to 0.
    if (!std::in_range<SQLUSMALLINT>(buffers_.size()))
        failInProvider("07009", "The statement has too many parameters.");
    statement.check(driverManager().bindParameter(statement.get(), static_cast<SQLUSMALLINT>(buffers_.size()),
                                                  SQL_PARAM_INPUT, encoded.bufferType, encoded.serverType, encoded.size,
                                                  encoded.decimals, buffer.bytes.data(), length, &buffer.length));
}

} // namespace talvoren::odbc
