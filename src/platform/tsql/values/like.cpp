/*
 * Tests text against LIKE patterns by comparing collation weights, one character at a time,
 * without compiling the pattern first. matchesLike and patternPosition both run match(), which
 * copies a small cursor over the pattern to remember where to resume after a "%". likeRange uses
 * the same cursor differently: it collects the literal characters at the front and turns them into
 * index bounds. An escape that is given has to pass requireEscapeCharacter before the pattern is
 * walked.
 */
#include "platform/tsql/values/like.hpp"

#include "platform/base/collation.hpp"
#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <fmt/core.h>

namespace talvoren::tsql {
namespace {

constexpr ErrorCode invalidEscape{"42000", 506};

/// The weights of the default collation, which LIKE meets in nearly every row it tests.
struct DefaultOrder {
    char32_t operator()(std::string_view text, std::size_t& offset) const { return nextWeight(text, offset); }
};

struct GivenOrder {
    Collation how;
    char32_t operator()(std::string_view text, std::size_t& offset) const { return nextWeight(text, offset, how); }
};

/// Walks a pattern, one element at a time.
template <typename Order>
class Pattern {
public:
    Pattern(std::string_view pattern, std::string_view escape, Order order = {})
        : rest_{pattern}, escape_{escape}, order_{order} {}

    const Order& order() const { return order_; }

    bool ended() const { return rest_.empty(); }
    // The escape is looked for before "%" so that an escaped percent sign stays a literal, even
    // when the escape character is "%" itself.
    bool takeAnyText() { return !atEscape() && take('%'); }

    /// Takes the next element, which is not "%", and says whether it accepts the character.
    bool takeAndMatch(char32_t weight) {
        if (!atEscape()) {
            if (take('_')) return true;
            if (take('[')) return takeSetAndMatch(weight);
        }
        // An escape with nothing after it yields no weight, which equals no character, so such a
        // pattern fails here.
        return takeCharacter() == weight;
    }

    /// The bytes of the next element if it stands for one character only; else empty.
    std::string_view takeLiteral() {
        if (atEscape())
            rest_.remove_prefix(escape_.size());
        else if (rest_.starts_with('%') || rest_.starts_with('_') || rest_.starts_with('['))
            return {};
        const auto literal = rest_.substr(0, byteCount(rest_, 1));
        rest_.remove_prefix(literal.size());
        return literal;
    }

private:
    bool atEscape() const { return !escape_.empty() && rest_.starts_with(escape_); }

    bool take(char expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::optional<char32_t> takeCharacter() {
        if (atEscape()) rest_.remove_prefix(escape_.size());
        if (ended()) return std::nullopt;
        std::size_t length = 0;
        const auto weight = order_(rest_, length);
        rest_.remove_prefix(length);
        return weight;
    }

    /// A set that is never closed accepts nothing.
    bool takeSetAndMatch(char32_t weight) {
        const bool negated = take('^');
        bool found = false;
        while (!take(']')) {
            const auto first = takeCharacter();
            // In "[a-]" the hyphen stands right before the bracket and is a member, not a range,
            // so "-]" is ruled out before a hyphen is taken. A single member is treated as a range
            // from itself to itself.
            const auto last = !rest_.starts_with("-]") && take('-') ? takeCharacter() : first;
            if (!last) return false;
            found = found || (first <= weight && weight <= last);
        }
        return found != negated;
    }

    std::string_view rest_;
    std::string_view escape_;
    [[no_unique_address]] Order order_;
};

template <typename Order = DefaultOrder>
Pattern<Order> checkedPattern(std::string_view pattern, std::string_view escape, Order order = {}) {
    if (!escape.empty()) requireEscapeCharacter(escape);
    return {pattern, escape, order};
}

/// Where in the text the pattern's first run of elements after a leading "%" matched; nothing without a match.
/// Only the latest "%" is ever tried again, which bounds the work by text length times pattern length.
template <typename Order>
std::optional<std::size_t> match(std::string_view text, Pattern<Order> pattern) {
    const auto weigh = pattern.order();
    // An ended pattern is a match once the offset has reached this point, so "ab" matches "ab  "
    // with blanks left over.
    const auto significant = withoutTrailingBlanks(text).size();
    std::optional<Pattern<Order>> afterAnyText;
    std::size_t offset = 0;
    std::size_t retryOffset = 0;
    std::size_t start = 0;
    bool leading = false;
    for (;;) {
        if (pattern.takeAnyText()) {
            // Only a "%" met at offset 0 lets the start move. For "%c%" in "abcd" the retries move
            // start to 2, where "c" matches; the second "%" is met at offset 3, clears the flag
            // and ends the pattern, so 2 is returned and patternPosition gives 3.
            leading = offset == 0;
            afterAnyText = pattern;
            retryOffset = offset;
            if (pattern.ended()) return start;
        } else if (pattern.ended() && offset >= significant) {
            return start;
        } else if (pattern.ended() || offset == text.size() || !pattern.takeAndMatch(weigh(text, offset))) {
            // Without a "%" to return to, or once the latest one has taken in the rest of the
            // text, there is no other way to match. Otherwise that "%" takes one character more
            // and the pattern resumes just after it.
            if (!afterAnyText || retryOffset == text.size()) return std::nullopt;
            weigh(text, retryOffset);
            offset = retryOffset;
            if (leading) start = offset;
            pattern = *afterAnyText;
        }
    }
}

} // namespace

// An empty escape fails here, whereas checkedPattern skips the call for it because there it means
// that no escape was given.
void requireEscapeCharacter(std::string_view escape) {
    if (textLength(escape) == 1) return;
    throw serverError(invalidEscape,
                      fmt::format("The invalid escape character \"{}\" was specified in a LIKE predicate.", escape));
}

bool matchesLike(std::string_view text, std::string_view pattern, std::string_view escape, Collation how) {
    if (how == Collation{}) return match(text, checkedPattern(pattern, escape)).has_value();
    return match(text, checkedPattern(pattern, escape, GivenOrder{how})).has_value();
}

int patternPosition(std::string_view text, std::string_view pattern, Collation how) {
    const auto start = how == Collation{} ? match(text, Pattern<DefaultOrder>{pattern, {}})
                                          : match(text, Pattern<GivenOrder>{pattern, {}, {how}});
    return start ? textLength(text.substr(0, *start)) + 1 : 0;
}

std::optional<LikeRange> likeRange(std::string_view pattern, std::string_view escape) {
    auto rest = checkedPattern(pattern, escape);
    std::string low;
    std::size_t lastStart = 0;
    std::optional<char32_t> aboveLast;
    for (auto literal = rest.takeLiteral(); !literal.empty(); literal = rest.takeLiteral()) {
        std::size_t offset = 0;
        const auto above = characterAbove(nextWeight(literal, offset));
        if (!above) break;
        // These two change together with low, so the break above leaves them describing the last
        // literal that was added. For "ab%" lastStart ends as 1, and high is "a" followed by the
        // character above the weight of "b".
        aboveLast = above;
        lastStart = low.size();
        low += literal;
    }
    if (!aboveLast) return std::nullopt;

    auto high = low.substr(0, lastStart);
    utf8::append(high, *aboveLast);
    return LikeRange{std::move(low), std::move(high)};
}

} // namespace talvoren::tsql
