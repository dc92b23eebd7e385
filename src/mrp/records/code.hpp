#pragma once

#include <atomic>
#include <compare>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

// The codes that planning records repeat by the hundred thousand (an item's, a configuration's, a customer order's),
// each text kept once while any record holds it.

namespace talvoren {

/// A code whose text the process keeps once, shared by every record that holds the same text: a record holds a
/// pointer to it. Codes compare and order as their texts do.
class Code {
public:
    Code() = default;
    Code(std::string_view text);
    Code(const std::string& text) : Code{std::string_view{text}} {}
    Code(const char* text) : Code{std::string_view{text}} {}
    Code(const Code& other) noexcept;
    Code(Code&& other) noexcept : kept_{other.kept_} { other.kept_ = nullptr; }
    Code& operator=(const Code& other) noexcept;
    Code& operator=(Code&& other) noexcept;
    ~Code();

    const std::string& str() const;
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    bool empty() const { return str().empty(); }
    std::size_t size() const { return str().size(); }

    bool operator==(const Code& other) const { return kept_ == other.kept_ || str() == other.str(); }
    std::strong_ordering operator<=>(const Code& other) const { return str() <=> other.str(); }
    template <std::convertible_to<std::string_view> Text>
        requires(!std::same_as<Text, Code>)
    bool operator==(const Text& other) const {
        return std::string_view{str()} == std::string_view{other};
    }

    /// The texts kept now; for tests.
    static std::size_t keptCount();

    struct Kept {
        std::string text;
        std::atomic<std::size_t> holders{0};
    };

private:
    static void release(Kept* kept);

    Kept* kept_ = nullptr; ///< Null for the empty text, which is never kept.
};

} // namespace talvoren
