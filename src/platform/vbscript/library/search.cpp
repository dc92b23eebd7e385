/*
 * Finds, compares, replaces, splits and filters text, with or without regard to case. Comparison
 * reads the compare argument and turns each text into a key of whole characters, lowered in mode
 * 1. Searches run on the keys, and because a key has as many characters as its text, an offset
 * found in one also fits the other. That lets `cut`, which serves both Replace and Split, return
 * pieces in their original case.
 */
#include "platform/base/letter_case.hpp"
#include "platform/base/utf8.hpp"
#include "platform/vbscript/library/builtins.hpp"

#include <algorithm>

// The functions with a compare argument. They work on whole characters, whose count a change of case leaves alone.

namespace talvoren::vbscript {
namespace {

constexpr auto nowhere = std::u32string::npos;
constexpr std::int32_t everyOne = -1;

class Comparison {
public:
    // `index` is where the function has its compare argument; left out, it means 0, which tells
    // capitals from small letters.
    Comparison(const Call& call, std::size_t index) : locale_{call.locale()} {
        const auto mode = call.wholeOr(index, 0);
        call.require(mode == 0 || mode == 1);
        ignoresCase_ = mode == 1;
    }

    std::u32string keyOf(std::string_view text) const {
        auto characters = utf8::decode(text);
        if (ignoresCase_)
            std::ranges::transform(characters, characters.begin(),
                                   [this](char32_t letter) { return locale_.lowerLetter(letter); });
        return characters;
    }

    /// At most `limit` pieces, the last of which holds the rest.
    std::vector<std::string> cut(std::string_view text, std::string_view separator, std::int64_t limit) const {
        const auto characters = utf8::decode(text);
        const auto key = keyOf(text);
        const auto sought = keyOf(separator);
        std::vector<std::string> pieces;
        // Cutting "a-b-c" at "-" with limit 2 gives "a", then takes "b-c" as the last piece
        // without a search. A limit of 0 or -1 never equals the number of pieces, so it sets no
        // limit. An empty separator would match everywhere, so it leaves the text whole.
        for (std::size_t from = 0;;) {
            const bool isLast = sought.empty() || std::ssize(pieces) + 1 == limit;
            const auto found = isLast ? nowhere : key.find(sought, from);
            // With nothing found, npos - from still reaches past the end, and substr stops there.
            pieces.push_back(utf8::encode(std::u32string_view{characters}.substr(from, found - from)));
            if (found == nowhere) return pieces;
            from = found + sought.size();
        }
    }

private:
    const Locale& locale_;
    bool ignoresCase_;
};

std::int32_t positionFrom(std::size_t offset) {
    // Scripts count from 1, which leaves 0 free for a text that was not found.
    return offset == nowhere ? 0 : static_cast<std::int32_t>(offset + 1);
}

Variant inStr(const Call& call) {
    // The start comes first but is optional, so three or more arguments shift both texts by one. A
    // compare argument therefore needs a start before it.
    const std::size_t first = call.count() > 2 ? 1 : 0;
    const auto start = first == 1 ? call.whole(0) : 1;
    call.require(start >= 1);
    if (call.value(first).isNull() || call.value(first + 1).isNull()) return Variant::null();
    const Comparison comparison{call, 3};
    const auto text = comparison.keyOf(call.text(first));
    // Checked before the search, so an empty text gives 0 even when the sought text is empty too.
    // Elsewhere an empty sought text is found at the start itself.
    if (start > std::ssize(text)) return 0;
    return positionFrom(text.find(comparison.keyOf(call.text(first + 1)), static_cast<std::size_t>(start - 1)));
}

Variant inStrRev(const Call& call) {
    const auto start = call.wholeOr(2, everyOne);
    call.require(start >= 1 || start == everyOne);
    const Comparison comparison{call, 3};
    auto text = comparison.keyOf(call.text(0));
    const auto sought = comparison.keyOf(call.text(1));
    if (start > std::ssize(text)) return 0;
    // Cutting the text makes a match lie wholly within the first `start` characters:
    // InStrRev("abcabc", "bc", 5) searches "abcab" and gives 2.
    if (start != everyOne) text.resize(static_cast<std::size_t>(start));
    return sought.empty() ? static_cast<std::int32_t>(text.size()) : positionFrom(text.rfind(sought));
}

Variant strComp(const Call& call) {
    const Comparison comparison{call, 2};
    // The order is that of the character codes, not of a dictionary, so in mode 0 "Z" comes before
    // "a".
    const int order = comparison.keyOf(call.text(0)).compare(comparison.keyOf(call.text(1)));
    return static_cast<std::int16_t>((order > 0) - (order < 0));
}

Variant replace(const Call& call) {
    const auto start = call.wholeOr(3, 1);
    const std::int64_t count = call.wholeOr(4, everyOne);
    call.require(start >= 1 && count >= everyOne);
    // N replacements need N + 1 pieces. A count of -1 becomes limit 0, which is no limit, and a
    // count of 0 leaves one uncut piece. The 64-bit count keeps the sum from overflowing. The text
    // before `start` is dropped from the result, not copied.
    const auto pieces = Comparison{call, 5}.cut(textFrom(call.text(0), start), call.text(1), count + 1);
    return join(pieces, call.text(2));
}

Variant splitText(const Call& call) {
    const auto text = call.text(0);
    const auto limit = call.wholeOr(2, everyOne);
    call.require(limit >= everyOne);
    // A limit of 0 has to stop here, since `cut` would take it as no limit. An empty text gives an
    // empty list, not a list with one empty item.
    if (text.empty() || limit == 0) return Variant::list({});
    const auto pieces = Comparison{call, 3}.cut(text, call.textOr(1, " "), limit);
    return Variant::list({pieces.begin(), pieces.end()});
}

Variant filter(const Call& call) {
    const Comparison comparison{call, 3};
    const auto sought = comparison.keyOf(call.text(1));
    const bool wanted = !call.has(2) || call.flag(2);
    std::vector<Variant> kept;
    for (const auto& item : listArgument(call, 0)) {
        const auto text = item.toText(call.formats());
        // Only the key is lowered; the item is kept in its own case, as text even if it was a
        // number. An empty sought text is found in each item.
        if ((comparison.keyOf(text).find(sought) != nowhere) == wanted) kept.emplace_back(text);
    }
    return Variant::list(std::move(kept));
}

constexpr Builtin functions[] = {
    // A Null start is an error, a Null text gives Null.
    {"InStr", 2, 4, inStr},
    {"InStrRev", 2, 4, inStrRev, Builtin::passesNull | Builtin::secondPassesNull},
    {"StrComp", 2, 3, strComp, Builtin::passesNull | Builtin::secondPassesNull},
    {"Replace", 3, 6, replace},
    {"Split", 1, 4, splitText},
    {"Filter", 2, 4, filter},
};

} // namespace

std::span<const Builtin> searchFunctions() {
    return functions;
}

} // namespace talvoren::vbscript
