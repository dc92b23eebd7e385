#include "root/login/password_rules.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr std::u32string_view specialCharacters = U"~£`@#$%^&+=[]()!?_<>-,;.*'\":€\\ƒ½¼¾¿©º¹µ³²±°¯®§÷¥è|";

bool hasBetween(std::string_view text, char first, char last) {
    return std::ranges::any_of(text, [=](char c) { return c >= first && c <= last; });
}

bool hasSpecialCharacter(std::string_view text) {
    return utf8::decode(text).find_first_of(specialCharacters) != std::u32string::npos;
}

bool mayNotRepeat(char32_t character) {
    const auto c = static_cast<char>(character);
    if (character < 0x80 && (isAsciiLetter(c) || isDigit(c))) return true;
    return character != U'ƒ' && specialCharacters.find(character) != std::u32string_view::npos;
}

bool hasThreeInARow(std::string_view text) {
    const auto characters = utf8::decode(text);
    for (std::size_t at = 2; at < characters.size(); ++at)
        if (characters[at] == characters[at - 1] && characters[at] == characters[at - 2] &&
            mayNotRepeat(characters[at]))
            return true;
    return false;
}

/// In any case, and with i, ı, İ and I as one letter.
bool holdsWord(std::string_view text, std::string_view word) {
    const auto folded = [](std::string_view letters) { return lowerLetters(upperLetters(letters)); };
    return contains(folded(text), folded(trim(word)));
}

bool holdsPieceOf(std::string_view text, std::string_view name) {
    constexpr int pieceLength = 3;
    for (int position = 1; position + pieceLength - 1 <= textLength(name); ++position)
        if (const auto piece = midText(name, position, pieceLength); piece == trim(piece) && holdsWord(text, piece))
            return true;
    return false;
}

} // namespace

TSifreDegisimSonuc checkPasswordRules(std::string_view password, const TKavUserInfo& user,
                                      const std::function<bool(std::string_view column)>& isOn) {
    auto givenNames = split(user.fullName, " ");
    const auto surname = givenNames.empty() ? std::string{} : givenNames.back();
    if (!givenNames.empty()) givenNames.pop_back();
    const auto isHeld = [&](std::string_view word) { return holdsWord(password, word); };
    const bool capitals = hasBetween(password, 'A', 'Z');
    const bool smallLetters = hasBetween(password, 'a', 'z');

    using enum TSifreDegisimSonuc;
    const struct {
        std::string_view column;
        bool broken;
        TSifreDegisimSonuc result;
    } rules[] = {
        {"BOSLUKYOK", password.find_first_of(" \t\r\n\f\v") != std::string_view::npos, sdBoslukVar},
        {"RAKAMHARF", !(hasBetween(password, '0', '9') && (capitals || smallLetters)), sdOzelKarakterYok},
        {"ALFANUMERIK", !hasSpecialCharacter(password), sdBuyukKucukHarfYok},
        {"BUYUKKUCUKHARF", !(capitals && smallLetters), sdRakamHarfYok},
        {"KULISMIYOK", isHeld(user.userName), sdKullaniciAdiVar},
        {"ISIMSOYADYOK", std::ranges::any_of(givenNames, isHeld), sdIsimVar},
        {"ISIMSOYADYOK", isHeld(surname), sdSoyadVar},
        {"TEKRARLIYOK", hasThreeInARow(password), sdTekrarlayan},
        {"KULISMIPARCASIYOK", holdsPieceOf(password, user.userName), sdTekrarlayanKul},
        {"ISARETLEBASLAMASIN", password.starts_with('!') || password.starts_with('?'), sdBaslangicIsaret},
    };
    for (const auto& rule : rules)
        if (rule.broken && isOn(rule.column)) return rule.result;
    return sdOK;
}

} // namespace talvoren
