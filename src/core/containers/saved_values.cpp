/*
 * Turns a Variant into a binary record and back. A record is the type in eight bytes, then the
 * value, filled up with zeros to at least 16 bytes. writeValue and readValue have to agree on the
 * form of each type, or records already stored would be misread.
 */
#include "core/containers/saved_values.hpp"

#include "platform/base/utf8.hpp"

namespace talvoren {
namespace {

constexpr std::size_t recordSize = 16;
constexpr std::size_t valueOffset = 8;

void writeValue(BufferWriter& record, const Variant& value) {
    switch (value.type()) {
    // These are told by their type alone; completed fills the place of the value with zeros.
    case VarType::Empty:
    case VarType::Null:
    case VarType::Missing: return;
    case VarType::Byte: return record.number(value.toByte());
    case VarType::Boolean:
    case VarType::Int16: return record.number(value.toInt16());
    case VarType::Int32: return record.number(value.toInt32());
    case VarType::Int64: return record.number(value.toInt64());
    case VarType::Single: return record.number(value.toSingle());
    case VarType::Double: return record.number(value.toDouble());
    // Saved as the scaled integer, so no digit is lost to a floating-point number.
    case VarType::Currency: return record.number(value.toCurrency().scaled);
    case VarType::Date: return record.number(value.toDate().days());
    case VarType::Text: return record.counted<std::int64_t>(value.text());
    case VarType::Bytes: return record.counted<std::int64_t>(std::string(value.bytes().begin(), value.bytes().end()));
    case VarType::Object:
    case VarType::Array: throw Exception{"Objects and arrays cannot be saved"};
    }
}

std::optional<Variant> readValue(BufferReader& record, VarType type) {
    switch (type) {
    case VarType::Empty: return Variant{};
    case VarType::Null: return Variant::null();
    case VarType::Missing: return Variant::missing();
    case VarType::Byte: return *record.number<std::uint8_t>();
    case VarType::Boolean: return *record.number<std::int16_t>() != 0;
    case VarType::Int16: return *record.number<std::int16_t>();
    case VarType::Int32: return *record.number<std::int32_t>();
    case VarType::Int64: return *record.number<std::int64_t>();
    case VarType::Single: return *record.number<float>();
    case VarType::Double: return *record.number<double>();
    case VarType::Currency: return Currency{*record.number<std::int64_t>()};
    case VarType::Date: return DateTime{*record.number<double>()};
    case VarType::Text:
        // Stored text is checked before it becomes a Variant: a count that cannot be satisfied or
        // invalid UTF-8 gives no value.
        if (const auto text = record.counted<std::int64_t>(); text && utf8::isValid(*text)) return *text;
        return std::nullopt;
    case VarType::Bytes:
        if (const auto bytes = record.counted<std::int64_t>()) return Bytes(bytes->begin(), bytes->end());
        return std::nullopt;
    // Objects, arrays and type numbers that are not known end here, so a strange record gives no
    // value rather than an exception.
    default: return std::nullopt;
    }
}

// Only ever lengthens: an Int16 takes 8 + 2 bytes and grows to 16, while a longer text stays as it
// is.
std::string completed(std::string record) {
    record.resize(std::max(record.size(), recordSize), '\0');
    return record;
}

} // namespace

std::string variantRecord(const Variant& value) {
    BufferWriter record;
    record.number(static_cast<std::uint64_t>(value.type()));
    writeValue(record, value);
    return completed(record.text());
}

std::optional<Variant> variantOfRecord(std::string_view stored) {
    // A shorter record, even an empty one, is filled up first. The type and any number of up to
    // eight bytes are then certain to be there, which is why readValue dereferences them
    // unchecked.
    const auto whole = completed(std::string{stored});
    BufferReader record{whole};
    const auto type = *record.number<VarType>();
    // Skips what is left of the type's eight bytes, so that the value is read from valueOffset.
    record.raw(valueOffset - sizeof type);
    return readValue(record, type);
}

} // namespace talvoren
