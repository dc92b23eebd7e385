#include "platform/base/collation.hpp"

#include "platform/base/ascii_words.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/utf8.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace talvoren {
namespace {

// Control characters come before these, and all others after them, by the code of their upper case.
constexpr std::u32string_view alphabet = U" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\x7F"
                                         U"0123456789ABCÇDEFGĞHIJKLMNOÖPQRSŞTUÜVWXYZ";
constexpr char32_t firstInAlphabet = U' ';
constexpr char32_t asciiEnd = 0x80;
constexpr char32_t firstSurrogate = 0xD800;
constexpr char32_t firstBrokenByte = 0x110000;

constexpr char32_t weightOfUpper(char32_t upper) {
    if (upper < firstInAlphabet) return upper;
    const auto place = alphabet.find(upper);
    return place == alphabet.npos ? upper : firstInAlphabet + static_cast<char32_t>(place);
}
static_assert(weightOfUpper(U'Z') < asciiEnd);

constexpr auto asciiWeights = [] {
    std::array<std::uint8_t, asciiEnd> weights{};
    for (std::size_t code = 0; code < weights.size(); ++code)
        weights[code] =
            static_cast<std::uint8_t>(weightOfUpper(static_cast<char32_t>(upperAscii(static_cast<char>(code)))));
    return weights;
}();

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < asciiEnd;
}

int collateCharacters(std::string_view a, std::string_view b) {
    std::size_t inA = 0;
    std::size_t inB = 0;
    while (inA < a.size() && inB < b.size()) {
        const auto weightA = nextWeight(a, inA);
        const auto weightB = nextWeight(b, inB);
        if (weightA != weightB) return weightA < weightB ? -1 : 1;
    }
    return (inA < a.size()) - (inB < b.size());
}

} // namespace

char32_t collationWeight(char32_t character) {
    if (character < asciiEnd) return asciiWeights[character];
    return weightOfUpper(character == U'İ' ? U'I' : upperLetter(character));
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

std::optional<char32_t> characterAbove(char32_t weight) {
    // A blank would not do: it doesn't count at the end of a text.
    const auto next = std::max<char32_t>(weight + 1, firstInAlphabet + 1);
    if (next - firstInAlphabet < alphabet.size()) return alphabet[next - firstInAlphabet];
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

} // namespace talvoren
