/*
 * Checks an IBAN by its form and its remainder modulo 97. The trimmed text must start with two
 * letters and hold only digits and capitals; with its first four characters moved to the end, it
 * must leave 1.
 */
#include "finance/cheques/iban.hpp"

#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

constexpr int bankModule = 37;
constexpr int wrongCharacterMessage = 772;
constexpr int wrongCheckMessage = 2263;

bool isCapital(char character) {
    return character >= 'A' && character <= 'Z';
}

/// Of the number in which A to Z stand for 10 to 35.
int remainderBy97(std::string_view characters) {
    // Reducing at each character keeps the value within int, at most 96 * 100 + 35 before the
    // division. For 1A it goes from 1 to 1 * 100 + 10 = 110, which leaves 13.
    int remainder = 0;
    for (const char character : characters)
        remainder =
            (isDigit(character) ? remainder * 10 + character - '0' : remainder * 100 + character - 'A' + 10) % 97;
    return remainder;
}

} // namespace

bool IBANGecerliMi(std::string_view text) {
    constexpr int headLength = 4; // The country and the check digits.
    const auto iban = trim(text);
    if (iban.empty()) return true;
    // Lower-case letters pass here but not in the loop below, which shows the user the character.
    // Anything but a letter is refused here without a message.
    if (!isCapital(upperAscii(letterAt(iban, 1))) || !isCapital(upperAscii(letterAt(iban, 2)))) return false;

    for (int at = 1; const char character : iban) {
        if (!isDigit(character) && !isCapital(character)) {
            ShowMessageBox(ModuleMessageText(wrongCharacterMessage, bankModule) + '"' + midText(iban, at, 1) + '"');
            return false;
        }
        ++at;
    }
    if (remainderBy97(textFrom(iban, headLength + 1) + leftText(iban, headLength)) == 1) return true;
    ShowMessageBox(ModuleMessageText(wrongCheckMessage, bankModule));
    return false;
}

} // namespace talvoren
