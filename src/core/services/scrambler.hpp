#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reversible codings that keep stored values from a casual reader. They are no encryption. The scramblers work on
// the bytes of code page 1254, so that a text takes as much room as it did in the suite, and they refuse a character
// that the page lacks.

namespace talvoren {

class Settings;

/// The settings of the scrambler's keys, and of the cost of a password's stored form.
inline constexpr std::string_view securityKey = R"(Software\Kavrin\5.0\Guvenlik)";

/// The keys of one installation. What was stored under them cannot be read under others.
struct ScramblerKeys {
    std::uint32_t userName = 0;
    std::uint32_t checkValue = 0;
    std::uint32_t password = 0;  ///< The seed of SifreOzeti.
    std::uint32_t parameter = 0; ///< The seed of passwords kept in program parameters.

    /// Fails, naming `talvoren init`, when the settings lack one.
    static ScramblerKeys read(const Settings& settings);
    /// Those of the current session's settings.
    static ScramblerKeys current();
    /// Gives the settings a random value for each key that they lack.
    static void generate(Settings& settings);
};

enum class ScrambleDirection { unscramble = 0, scramble = 1 };

/// Stored data depends on it.
inline constexpr std::string_view codingAlphabet = "q7Ld0WmZx+4RbHs9KfTy2NcVg-8PjEu5AoXh1DrMw6GkSz3BnYeCtIvFaOiUlJpQ";

/// Four printable characters for every three bytes.
std::string EncodeWithCodingTable(std::string_view text, std::string_view alphabet = codingAlphabet);
/// Skips characters that are not of the coding.
std::string DecodeWithCodingTable(std::string_view coded, std::string_view alphabet = codingAlphabet);
/// That of stored card numbers: the current session's setting, or else the usual one.
std::string cardAlphabet();

std::string ScrambleAndEncode(std::string_view text, std::uint32_t seed);
std::string DecodeAndUnscramble(std::string_view coded, std::uint32_t seed);
/// As earlier builds scrambled, over the UTF-8 bytes: only to recognise what they stored.
std::string ScrambleAndEncodeUtf8(std::string_view text, std::uint32_t seed);

/// Upper-cases the text and keeps its length. Different texts stay different under the database's comparison.
std::string ScrambleUserText(std::string_view text, ScrambleDirection direction);
/// The key must be the user-name key or the check-value key.
std::string ScrambleUserTextKey(std::string_view text, ScrambleDirection direction, std::uint32_t key);

/// The last argument of the session registration.
std::string DbCheckValue();

} // namespace talvoren
