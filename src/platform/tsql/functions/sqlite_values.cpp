/*
 * Carries values between SQLite and db::Value. fromSqlite() reads an argument as the family that
 * the caller names, setResult() writes a result by the alternative that the value holds, and
 * Arguments reads a call's values by index. A DateTime crosses as its integer milliseconds in both
 * directions, and a decimal may lie as a double, an integer or text.
 */
#include "platform/tsql/functions/sqlite_values.hpp"

#include "platform/base/checked.hpp"
#include "platform/tsql/values/decimal.hpp"

#include <sqlite3.h>

#include <algorithm>

namespace talvoren::tsql {
namespace {

// The text is asked for before its size, since the first call may convert the value and the size
// must be that of the converted text. The view points into SQLite's memory and lasts only until
// the value is converted again or the callback returns.
std::string_view textOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view{text, static_cast<std::size_t>(sqlite3_value_bytes(value))} : std::string_view{};
}

Bytes bytesOf(sqlite3_value* value) {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_value_blob(value));
    return {bytes, bytes + sqlite3_value_bytes(value)};
}

Family familyOfStorage(int storage) {
    switch (storage) {
    case SQLITE_INTEGER: return Family::integer;
    case SQLITE_FLOAT: return Family::floating;
    case SQLITE_TEXT: return Family::text;
    default: return Family::binary;
    }
}

/// A double, unless it would lose a digit.
db::Value decimalOfInteger(std::int64_t number) {
    // Up to 2^53 a double holds every whole number; 2^53 + 1 would already become 2^53, so from
    // there on the integer is kept.
    constexpr std::int64_t exactWholes = std::int64_t{1} << 53;
    if (number >= exactWholes || number <= -exactWholes) return number;
    return static_cast<double>(number);
}

/// A column of long decimals keeps short ones as text too ("9.5"); they become the double that stands for them, as
/// everywhere else.
db::Value decimalOfText(std::string_view text) {
    // Text that is no decimal is passed on unchanged as text.
    if (const auto number = parseDecimal(text)) return storedValue(*number);
    return db::Value{std::in_place_type<std::string>, text};
}

struct ResultWriter {
    sqlite3_context* context;

    void operator()(db::Null) const { sqlite3_result_null(context); }
    void operator()(std::int64_t number) const { sqlite3_result_int64(context, number); }
    void operator()(double number) const { sqlite3_result_double(context, number); }
    void operator()(DateTime date) const { sqlite3_result_int64(context, date.milliseconds()); }
    void operator()(const std::string& text) const {
        // SQLITE_TRANSIENT has SQLite copy the bytes at once, as the value may be gone when the
        // statement reads its result.
        sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    void operator()(const Bytes& bytes) const {
        // An empty vector may have a null data pointer, which SQLite would take for NULL instead
        // of an empty blob.
        if (bytes.empty()) return sqlite3_result_zeroblob(context, 0);
        sqlite3_result_blob64(context, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
};

} // namespace

void setResult(sqlite3_context* context, const db::Value& value) {
    std::visit(ResultWriter{context}, value);
}

db::Value fromSqlite(sqlite3_value* value, Family family) {
    // The storage is read before anything else, because SQLite leaves a value's type undefined
    // once a conversion has taken place.
    const int storage = sqlite3_value_type(value);
    if (storage == SQLITE_NULL) return {};
    // Family::null stands for no wish of the caller: the value then comes back as it is stored.
    switch (family == Family::null ? familyOfStorage(storage) : family) {
    case Family::integer:
    case Family::ticks: return std::int64_t{sqlite3_value_int64(value)};
    case Family::dateTime: return DateTime::fromMilliseconds(sqlite3_value_int64(value));
    case Family::text:
    case Family::zoned: return db::Value{std::in_place_type<std::string>, textOf(value)};
    case Family::binary: return bytesOf(value);
    case Family::decimal:
        if (storage == SQLITE_TEXT) return decimalOfText(textOf(value));
        return storage == SQLITE_INTEGER ? decimalOfInteger(sqlite3_value_int64(value))
                                         : db::Value{sqlite3_value_double(value)};
    default: return sqlite3_value_double(value);
    }
}

bool Arguments::anyNull() const {
    return std::ranges::any_of(values_, [](auto* value) { return sqlite3_value_type(value) == SQLITE_NULL; });
}

bool Arguments::isNull(std::size_t index) const {
    return sqlite3_value_type(at(index)) == SQLITE_NULL;
}

// SQLite reads NULL as 0 here, so a caller that must tell them apart asks isNull() first.
std::int64_t Arguments::integer(std::size_t index) const {
    return sqlite3_value_int64(at(index));
}

double Arguments::number(std::size_t index) const {
    return sqlite3_value_double(at(index));
}

// NULL gives an empty view, the same as an empty text does.
std::string_view Arguments::text(std::size_t index) const {
    return textOf(at(index));
}

sqlite3_value* Arguments::at(std::size_t index) const {
    return itemAt(values_, index);
}

} // namespace talvoren::tsql
