#pragma once

#include "platform/automation/variant.hpp"
#include "platform/base/checked.hpp"

#include <array>
#include <bit>
#include <cstring>

// The pieces of the buffers that value arrays are saved in: little-endian, without padding.

namespace talvoren {

static_assert(std::endian::native == std::endian::little);

class BufferWriter {
public:
    void raw(std::string_view bytes) { bytes_ += bytes; }

    template <typename Number>
    void number(Number value) {
        const auto bytes = std::bit_cast<std::array<char, sizeof(Number)>>(value);
        raw({bytes.data(), bytes.size()});
    }

    /// The bytes behind their count; ERangeError when that does not fit.
    template <std::integral Count>
    void counted(std::string_view bytes) {
        number(narrow<Count>(bytes.size()));
        raw(bytes);
    }

    const std::string& text() const { return bytes_; }
    Bytes bytes() const { return {bytes_.begin(), bytes_.end()}; }

private:
    std::string bytes_;
};

/// Gives nothing for what the buffer ends before.
class BufferReader {
public:
    explicit BufferReader(std::string_view bytes) : rest_{bytes} {}
    explicit BufferReader(std::span<const std::uint8_t> bytes)
        : rest_{reinterpret_cast<const char*>(bytes.data()), bytes.size()} {}

    bool atEnd() const { return rest_.empty(); }
    /// Passes the tag if it comes next.
    bool skip(std::string_view tag) { return rest_.starts_with(tag) && raw(tag.size()); }

    std::optional<std::string_view> raw(std::size_t count) {
        if (count > rest_.size()) return std::nullopt;
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    template <typename Number>
    std::optional<Number> number() {
        const auto bytes = raw(sizeof(Number));
        if (!bytes) return std::nullopt;
        Number value;
        std::memcpy(&value, bytes->data(), bytes->size());
        return value;
    }

    template <std::integral Count>
    std::optional<std::string_view> counted() {
        const auto count = number<Count>();
        if (!count || std::cmp_less(*count, 0)) return std::nullopt;
        return raw(static_cast<std::size_t>(*count));
    }

private:
    std::string_view rest_;
};

/// Automation's 16 bytes: the type, and the value from byte 8. A text or byte array has its length there, in place of
/// an address, and its content behind the 16.
std::string variantRecord(const Variant& value);
/// Nothing for a record that holds an address or an unknown type.
std::optional<Variant> variantOfRecord(std::string_view record);

} // namespace talvoren
