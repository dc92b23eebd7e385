#pragma once

#include "platform/base/short_text.hpp"
#include "platform/base/text.hpp"

#include <atomic>
#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace talvoren {

namespace detail {

/// One text in use by lines: immutable, and shared by every line text of the same value.
struct PooledText {
    std::string text;
    mutable std::atomic<std::uint32_t> holders{1};
    std::uint32_t number = 0;
};

/// Texts are reached by number, so that a line's text takes four bytes: a number names one entry from its making
/// to its last holder's release, and then goes to the next new value. The table grows a block at a time and no block
/// ever moves, so that a read takes no lock.
inline constexpr int pooledBlockBits = 12;
inline constexpr std::uint32_t pooledNumbers = std::uint32_t{1} << 31;
extern std::atomic<const PooledText**> pooledBlocks[pooledNumbers >> pooledBlockBits];

/// The number of the text's entry with one more holder; 0 for the empty text.
std::uint32_t pooledText(std::string_view text);
/// Lets the entry go with its last holder.
void releasePooledText(std::uint32_t number) noexcept;

/// Null for 0.
inline const PooledText* pooledEntry(std::uint32_t number) noexcept {
    if (number == 0) return nullptr;
    constexpr std::uint32_t inBlock = (std::uint32_t{1} << pooledBlockBits) - 1;
    return pooledBlocks[number >> pooledBlockBits].load(std::memory_order_acquire)[number & inBlock];
}

inline void holdPooledText(std::uint32_t number) noexcept {
    if (const auto* entry = pooledEntry(number)) entry->holders.fetch_add(1, std::memory_order_relaxed);
}

} // namespace detail

/// The length of a line's text that nothing cuts.
inline constexpr int anyLength = std::numeric_limits<int>::max();

/// A text of at most N characters as a line keeps it: a longer one is cut when it is assigned, and remembers that.
/// It takes four bytes, the empty text takes nothing more, and lines share one copy of each value, as most
/// of a line's texts are empty or the same on every line of a document.
template <int N>
class LineText {
public:
    static constexpr int capacity = N;

    LineText() = default;
    LineText(std::string_view text) : LineText{text, false} {}
    LineText(const std::string& text) : LineText{std::string_view{text}} {}
    LineText(const char* text) : LineText{std::string_view{text}} {}
    template <int M>
    LineText(const LineText<M>& other) : LineText{other.str()} {}
    /// A text of the same length keeps its mark, as a copy would.
    template <int M>
    LineText(const ShortText<M>& other) : LineText{other.str(), M == N && other.wasCut()} {}
    template <int M>
    operator ShortText<M>() const {
        // One character more than fits marks it as cut, as a copy of the text would be.
        return M == N && wasCut() ? ShortText<M>{str() + ' '} : ShortText<M>{str()};
    }

    LineText(const LineText& other) noexcept : bits_{other.bits_} { detail::holdPooledText(other.number()); }
    LineText(LineText&& other) noexcept : bits_{std::exchange(other.bits_, 0)} {}
    LineText& operator=(LineText other) noexcept {
        std::swap(bits_, other.bits_);
        return *this;
    }
    ~LineText() { detail::releasePooledText(number()); }

    const std::string& str() const {
        static const std::string none;
        const auto* held = entry();
        return held ? held->text : none;
    }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    bool empty() const { return number() == 0; }
    void clear() { *this = {}; }
    /// It was given more than N characters, of which it holds the first N.
    bool wasCut() const { return (bits_ & cutBit) != 0; }

    // The other side is compared whole, never cut first.
    bool operator==(const std::convertible_to<std::string_view> auto& other) const {
        return std::string_view{str()} == std::string_view{other};
    }
    bool operator==(const LineText& other) const { return number() == other.number() || str() == other.str(); }
    std::strong_ordering operator<=>(const LineText& other) const { return str() <=> other.str(); }

private:
    // The number above the lowest bit, which marks a cut text.
    static constexpr std::uint32_t cutBit = 1;

    LineText(std::string_view text, bool cut) {
        const auto kept = text.substr(0, byteCount(text, N));
        bits_ = detail::pooledText(kept) << 1 | (cut || kept.size() < text.size() ? cutBit : 0);
    }

    std::uint32_t number() const { return bits_ >> 1; }
    const detail::PooledText* entry() const { return detail::pooledEntry(number()); }

    std::uint32_t bits_ = 0;
};

} // namespace talvoren
