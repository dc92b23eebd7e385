#include "platform/base/collation.hpp"

#include "platform/base/ascii_words.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/utf8.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace talvoren {
namespace {

using Alphabet = Collation::Alphabet;

// Control characters come before these, and all others after them, by the code of their upper case.
constexpr std::u32string_view turkishAlphabet = U" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\x7F"
                                                U"0123456789ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ";
// The same without İ, which comes after them all.
constexpr std::u32string_view latinAlphabet = U" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\x7F"
                                              U"0123456789ABCÇDEFGĞHIJKLMNOÖPQRSŞTUÜVWXYZ";
constexpr char32_t firstInAlphabet = U' ';
constexpr char32_t asciiEnd = 0x80;
constexpr char32_t firstSurrogate = 0xD800;
constexpr char32_t firstBrokenByte = 0x110000;
/// Beyond every weight of a character, even one that heeds case.
constexpr char32_t brokenByteWeight = 0x400000;

constexpr std::u32string_view alphabetOf(Alphabet alphabet) {
    return alphabet == Alphabet::turkish ? turkishAlphabet : latinAlphabet;
}

constexpr char32_t weightOfUpper(char32_t upper, Alphabet alphabet = Alphabet::turkish) {
    if (upper < firstInAlphabet) return upper;
    const auto letters = alphabetOf(alphabet);
    const auto place = letters.find(upper);
    return place == letters.npos ? upper : firstInAlphabet + static_cast<char32_t>(place);
}
static_assert(weightOfUpper(U'Z') < asciiEnd);

char32_t upperInAlphabet(char32_t letter, Alphabet alphabet) {
    if (alphabet == Alphabet::turkish) return letter == U'i' ? U'İ' : upperLetter(letter);
    return letter == U'ı' || letter == U'İ' ? letter : upperLetter(letter);
}

char32_t lowerInAlphabet(char32_t letter, Alphabet alphabet) {
    if (alphabet == Alphabet::turkish) return lowerTurkishLetter(letter);
    return letter == U'ı' || letter == U'İ' ? letter : lowerLetter(letter);
}

constexpr auto asciiWeights = [] {
    std::array<std::uint8_t, asciiEnd> weights{};
    for (std::size_t code = 0; code < weights.size(); ++code) {
        const auto character = static_cast<char32_t>(code);
        weights[code] =
            static_cast<std::uint8_t>(weightOfUpper(character == U'i' ? U'İ' : upperAscii(static_cast<char>(code))));
    }
    return weights;
}();

/// The letter of Latin-1 and Latin Extended-A without its accent, for the codes from U+00C0 on; '.' for none, as
/// for the dotless ı, which is a letter of its own.
constexpr std::string_view baseLetters = "AAAAAA.CEEEEIIII.NOOOOO.OUUUUY..aaaaaa.ceeeeiiii.nooooo.ouuuuy.y"
                                         "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiI...JjKk.LlLlLl."
                                         ".LlNnNnNn...OoOoOo..RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZz.";
constexpr char32_t firstAccented = 0xC0;

/// Ç, Ğ, Ö, Ş, Ü and both i are letters of the Turkish alphabet, not accented ones.
bool isTurkishLetter(char32_t character) {
    return std::u32string_view{U"ÇçĞğÖöŞşÜüİı"}.find(character) != std::u32string_view::npos;
}

char32_t withoutAccent(char32_t character, Alphabet alphabet) {
    if (character < firstAccented || character - firstAccented >= baseLetters.size()) return character;
    if (alphabet == Alphabet::turkish && isTurkishLetter(character)) return character;
    const char base = baseLetters[character - firstAccented];
    return base == '.' ? character : static_cast<char32_t>(base);
}

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < asciiEnd;
}

/// Compares two texts by the weights of their characters in turn, as `next` reads them; a text that runs out first
/// is the smaller.
template <typename NextWeight>
int compareWeights(std::string_view a, std::string_view b, NextWeight next) {
    std::size_t inA = 0;
    std::size_t inB = 0;
    while (inA < a.size() && inB < b.size()) {
        const auto weightA = next(a, inA);
        const auto weightB = next(b, inB);
        if (weightA != weightB) return weightA < weightB ? -1 : 1;
    }
    return (inA < a.size()) - (inB < b.size());
}

int collateCharacters(std::string_view a, std::string_view b) {
    return compareWeights(a, b, [](std::string_view text, std::size_t& offset) { return nextWeight(text, offset); });
}

int collateCharacters(std::string_view a, std::string_view b, Collation how) {
    return compareWeights(a, b,
                          [how](std::string_view text, std::size_t& offset) { return nextWeight(text, offset, how); });
}

} // namespace

char32_t collationWeight(char32_t character) {
    if (character < asciiEnd) return asciiWeights[character];
    return weightOfUpper(upperLetter(character));
}

char32_t collationWeight(char32_t character, Collation how) {
    if (how.binary) return character;
    if (!how.accentSensitive) character = withoutAccent(character, how.alphabet);
    const auto weight = weightOfUpper(upperInAlphabet(character, how.alphabet), how.alphabet);
    if (!how.caseSensitive) return weight;
    return weight * 2 + (lowerInAlphabet(character, how.alphabet) != character ? 1 : 0);
}

char32_t nextWeight(std::string_view text, std::size_t& offset) {
    const auto start = offset;
    const auto first = static_cast<unsigned char>(text[start]);
    if (first < asciiEnd) {
        ++offset;
        return asciiWeights[first];
    }
    const auto character = utf8::next(text, offset);
    return offset - start == 1 ? firstBrokenByte + first : collationWeight(character);
}

char32_t nextOtherWeight(std::string_view text, std::size_t& offset, Collation how) {
    const auto start = offset;
    const auto character = utf8::next(text, offset);
    const bool broken = offset - start == 1 && !isAscii(text[start]);
    return broken ? brokenByteWeight + static_cast<unsigned char>(text[start]) : collationWeight(character, how);
}

std::optional<char32_t> characterAbove(char32_t weight) {
    // A blank would not do: it doesn't count at the end of a text.
    const auto next = std::max<char32_t>(weight + 1, firstInAlphabet + 1);
    if (next - firstInAlphabet < turkishAlphabet.size()) return turkishAlphabet[next - firstInAlphabet];
    for (auto candidate = std::max(next, asciiEnd); candidate < firstSurrogate; ++candidate)
        if (collationWeight(candidate) > weight) return candidate;
    return std::nullopt;
}

namespace {

/// The length of the common start of `a` and `b` in whole words of eight ASCII bytes. Keys of an index compare here
/// for every row that a search passes, and most of them share a long start.
std::size_t sameAsciiWords(std::string_view a, std::string_view b, std::size_t common) {
    constexpr std::uint64_t highBits = 0x8080808080808080;
    std::size_t index = 0;
    for (; index + 8 <= common; index += 8) {
        const auto wordA = asciiWords::load(a.data() + index);
        if (wordA != asciiWords::load(b.data() + index) || (wordA & highBits) != 0) break;
    }
    return index;
}

} // namespace

int collate(std::string_view a, std::string_view b) {
    // Equal bytes are the commonest case, as an index or a grouping meets a key again.
    if (a == b) return 0;
    a = withoutTrailingBlanks(a);
    b = withoutTrailingBlanks(b);
    const auto common = std::min(a.size(), b.size());
    for (std::size_t index = sameAsciiWords(a, b, common); index < common; ++index) {
        if (!isAscii(static_cast<char>(a[index] | b[index])))
            return collateCharacters(a.substr(index), b.substr(index));
        if (a[index] == b[index]) continue;
        const int difference =
            asciiWeights[static_cast<unsigned char>(a[index])] - asciiWeights[static_cast<unsigned char>(b[index])];
        if (difference != 0) return difference;
    }
    return (a.size() > common) - (b.size() > common);
}

int collate(std::string_view a, std::string_view b, Collation how) {
    if (how == Collation{}) return collate(a, b);
    if (a == b) return 0;
    a = withoutTrailingBlanks(a);
    b = withoutTrailingBlanks(b);
    // UTF-8 keeps the order of the characters' codes.
    if (how.binary) return a.compare(b);
    // The letters first; then, in the Latin order, their accents; then their case.
    auto level = how;
    level.caseSensitive = false;
    level.accentSensitive = how.alphabet == Alphabet::turkish && how.accentSensitive;
    if (const int byLetters = collateCharacters(a, b, level); byLetters != 0) return byLetters;
    if (how.accentSensitive && !level.accentSensitive) {
        level.accentSensitive = true;
        if (const int byAccents = collateCharacters(a, b, level); byAccents != 0) return byAccents;
    }
    return how.caseSensitive ? collateCharacters(a, b, how) : 0;
}

int collateLoosely(std::string_view a, std::string_view b) {
    const auto weight = [](std::string_view text, std::size_t& offset) -> char32_t {
        const auto start = offset;
        const auto first = static_cast<unsigned char>(text[start]);
        if (first < asciiEnd) {
            ++offset;
            return asciiWeights[first == 'i' ? 'I' : first];
        }
        const auto character = utf8::next(text, offset);
        if (offset - start == 1) return brokenByteWeight + first;
        const auto base = character == U'ı' ? U'I' : withoutAccent(character, Alphabet::latin);
        return base < asciiEnd ? asciiWeights[base == U'i' ? 'I' : base] : upperLetter(base);
    };
    if (a == b) return 0;
    a = withoutTrailingBlanks(a);
    b = withoutTrailingBlanks(b);
    return compareWeights(a, b, weight);
}

std::string upperCase(std::string_view text, Collation how) {
    return how.alphabet == Alphabet::turkish ? upperTurkish(text) : upperLetters(text);
}

std::string lowerCase(std::string_view text, Collation how) {
    return how.alphabet == Alphabet::turkish ? lowerTurkish(text) : lowerLetters(text);
}

} // namespace talvoren
