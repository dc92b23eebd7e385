#include "core/services/scrambler.hpp"

#include "core/session/environment.hpp"
#include "core/session/external_provider.hpp"
#include "core/session/installation.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/code_page.hpp"
#include "platform/base/secrets.hpp"
#include "platform/base/utf8.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace talvoren {
namespace {

struct KeySetting {
    std::string_view name;
    std::uint32_t ScramblerKeys::* key;
};

constexpr KeySetting keySettings[] = {
    {"KullaniciAdiAnahtari", &ScramblerKeys::userName},
    {"KontrolAnahtari", &ScramblerKeys::checkValue},
    {"SifreAnahtari", &ScramblerKeys::password},
    {"ParametreAnahtari", &ScramblerKeys::parameter},
};

// Stored data depends on each of these constants.
constexpr char codingFill = '=';
/// No two of these are equal to a database that ignores case, and none has a meaning in statement parameters.
constexpr std::string_view shiftRing = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!%&*+,-./;<=>?@^_|~";
/// Stands for a blank at either end, which a database would drop: '¤' in code page 1254.
constexpr char edgeBlank = '\xA4';
constexpr std::string_view checkWord = "KAVSES";
static_assert(codingAlphabet.size() == 64);

class KeyStream {
public:
    explicit KeyStream(std::uint32_t seed) : state_{seed} {}

    std::uint8_t mask() const { return static_cast<std::uint8_t>(state_ >> 24); }
    void advance(std::uint32_t input) { state_ = (state_ + input) * 0x2C9277B5U + 0xAC564B05U; }

private:
    std::uint32_t state_;
};

std::string scrambleBytes(std::string bytes, std::uint32_t seed, ScrambleDirection direction) {
    KeyStream stream{seed};
    stream.advance(0); // Spreads a small seed into the upper bits.
    for (char& byte : bytes) {
        const auto before = static_cast<std::uint8_t>(byte);
        const auto after = static_cast<std::uint8_t>(before ^ stream.mask());
        byte = static_cast<char>(after);
        stream.advance(direction == ScrambleDirection::scramble ? after : before);
    }
    return bytes;
}

std::string decodeBytes(std::string_view coded, std::string_view alphabet = codingAlphabet) {
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : coded) {
        const auto value = alphabet.find(character);
        if (value == std::string_view::npos) continue;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount);
    }
    return bytes;
}

/// A wrong key or a damaged value decodes to arbitrary bytes.
std::string validText(std::string_view bytes) {
    return utf8::encode(utf8::decode(bytes));
}

/// What the scrambler works on, as stored values depend on it.
std::string in1254(std::string_view text) {
    return toCodePageExactly(text, CodePage::windows1254);
}

void swapEdgeBlank(char& byte) {
    if (byte == ' ' || byte == edgeBlank) byte = byte == edgeBlank ? ' ' : edgeBlank;
}

std::string shiftText(std::string_view text, ScrambleDirection direction, std::uint32_t key) {
    // The text may be a password of the old method: the copy in capitals is wiped.
    const WipedText capitals{upperLetters(text)};
    auto bytes = in1254(capitals.text());
    if (bytes.empty()) return {};

    KeyStream stream{key};
    for (char& byte : bytes) {
        stream.advance(static_cast<std::uint32_t>(bytes.size()));
        const auto place = shiftRing.find(byte);
        if (place == std::string_view::npos) continue;
        const auto up = 1 + stream.mask() % (shiftRing.size() - 1);
        const auto step = direction == ScrambleDirection::unscramble ? up : shiftRing.size() - up;
        byte = shiftRing[(place + step) % shiftRing.size()];
    }
    swapEdgeBlank(bytes.front());
    if (bytes.size() > 1) swapEdgeBlank(bytes.back());
    return fromCodePage(bytes, CodePage::windows1254);
}

std::string callerIdentity() {
    if (const auto& host = session().externalProvider) return host->identity();
    if (session().VeriTabaniTipi == dtMsSQL) return std::to_string(session().DBSessionId);
    return std::filesystem::read_symlink("/proc/self/exe").filename().string();
}

} // namespace

ScramblerKeys ScramblerKeys::read(const Settings& settings) {
    ScramblerKeys keys;
    for (const auto& [name, key] : keySettings) {
        if (!settings.find(securityKey, name))
            throw Exception{fmt::format("The setting {}\\{} is missing. Run `talvoren init` to set TalvorenX up.",
                                        securityKey, name)};
        keys.*key = narrow<std::uint32_t>(settings.integer(securityKey, name));
    }
    return keys;
}

ScramblerKeys ScramblerKeys::current() {
    return read(session().settings());
}

void ScramblerKeys::generate(Settings& settings) {
    std::random_device random;
    for (const auto& setting : keySettings)
        if (!settings.find(securityKey, setting.name)) settings.set(securityKey, setting.name, std::int64_t{random()});
}

std::string EncodeWithCodingTable(std::string_view text, std::string_view alphabet) {
    std::string coded;
    for (std::size_t start = 0; start < text.size(); start += 3) {
        const auto group = text.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<std::uint8_t>(group[i]) : 0U);
        for (std::size_t i = 0; i < 4; ++i)
            coded += i <= group.size() ? alphabet[bits >> (18 - 6 * i) & 0x3F] : codingFill;
    }
    return coded;
}

std::string DecodeWithCodingTable(std::string_view coded, std::string_view alphabet) {
    return validText(decodeBytes(coded, alphabet));
}

std::string cardAlphabet() {
    constexpr std::string_view name = "KartAlfabesi";
    auto alphabet = session().settings().text(securityKey, name, std::string{codingAlphabet});
    if (!std::ranges::is_permutation(alphabet, codingAlphabet))
        throw Exception{
            fmt::format("The setting {}\\{} must hold each of these once: {}", securityKey, name, codingAlphabet)};
    return alphabet;
}

std::string ScrambleAndEncode(std::string_view text, std::uint32_t seed) {
    return EncodeWithCodingTable(scrambleBytes(in1254(text), seed, ScrambleDirection::scramble));
}

std::string ScrambleAndEncodeUtf8(std::string_view text, std::uint32_t seed) {
    return EncodeWithCodingTable(scrambleBytes(std::string{text}, seed, ScrambleDirection::scramble));
}

std::string DecodeAndUnscramble(std::string_view coded, std::uint32_t seed) {
    return fromCodePage(scrambleBytes(decodeBytes(coded), seed, ScrambleDirection::unscramble), CodePage::windows1254);
}

std::string ScrambleUserText(std::string_view text, ScrambleDirection direction) {
    return shiftText(text, direction, ScramblerKeys::current().userName);
}

std::string ScrambleUserTextKey(std::string_view text, ScrambleDirection direction, std::uint32_t key) {
    const auto keys = ScramblerKeys::current();
    if (key != keys.userName && key != keys.checkValue) RaiseWarning("Kavrin Güvenlik Hatası!");
    return shiftText(text, direction, key);
}

std::string DbCheckValue() {
    return ScrambleUserTextKey(callerIdentity().append(checkWord), ScrambleDirection::scramble,
                               ScramblerKeys::current().checkValue);
}

} // namespace talvoren
