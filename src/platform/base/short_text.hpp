#pragma once

#include "platform/base/text.hpp"

#include <compare>
#include <string>
#include <string_view>

namespace talvoren {

/// A text of at most N characters: a longer one is cut when it is assigned, and remembers that, for a check that
/// refuses it.
template <int N>
class ShortText {
public:
    static constexpr int capacity = N;

    ShortText() = default;
    ShortText(std::string_view text) : text_{leftText(text, N)}, cut_{text_.size() < text.size()} {}
    ShortText(const std::string& text) : ShortText{std::string_view{text}} {}
    ShortText(const char* text) : ShortText{std::string_view{text}} {}
    template <int M>
    ShortText(const ShortText<M>& other) : ShortText{other.str()} {}

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    operator std::string_view() const { return text_; }
    bool empty() const { return text_.empty(); }
    void clear() { *this = {}; }
    /// It was given more than N characters, of which it holds the first N.
    bool wasCut() const { return cut_; }

    // The other side is compared whole, never cut first.
    bool operator==(const std::convertible_to<std::string_view> auto& other) const {
        return std::string_view{text_} == std::string_view{other};
    }
    bool operator==(const ShortText& other) const { return text_ == other.text_; }
    std::strong_ordering operator<=>(const ShortText& other) const { return text_ <=> other.text_; }

private:
    std::string text_;
    bool cut_ = false;
};

} // namespace talvoren
