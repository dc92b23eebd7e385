/*
 * Tests a new password against the character rules that the branch has switched on.
 * checkPasswordRules works out each test first, then walks its table in order and returns the
 * result of the first rule that is both broken and switched on. Tests for kinds of character read
 * the password in place, while those for names search a folded copy for names folded the same way.
 */
#include "root/login/password_rules.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/base/secrets.hpp"
#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr std::u32string_view specialCharacters = U"~£`@#$%^&+=[]()!?_<>-,;.*'\":€\\ƒ½¼¾¿©º¹µ³²±°¯®§÷¥è|";

// Compares bytes, which is enough for ASCII ranges: the bytes of a longer UTF-8 character are all
// 0x80 or above and fall in none of them. So Ş does not count as a capital.
bool hasBetween(std::string_view text, char first, char last) {
    return std::ranges::any_of(text, [=](char c) { return c >= first && c <= last; });
}

// The password is read where it stands, character by character: a decoded or folded copy would be one more to wipe.

template <typename Test>
bool anyCharacter(std::string_view text, Test test) {
    // The loop has no step of its own, because utf8::next moves the offset past the character it
    // reads.
    for (std::size_t offset = 0; offset < text.size();)
        if (test(utf8::next(text, offset))) return true;
    return false;
}

bool hasSpecialCharacter(std::string_view text) {
    return anyCharacter(text, [](char32_t c) { return specialCharacters.find(c) != std::u32string_view::npos; });
}

// The narrowed value counts only below 0x80. Without that check U+0141 would shrink to 0x41 and
// pass for the letter A. Letters beyond ASCII, such as ş, may repeat.
bool mayNotRepeat(char32_t character) {
    const auto c = static_cast<char>(character);
    if (character < 0x80 && (isAsciiLetter(c) || isDigit(c))) return true;
    return character != U'ƒ' && specialCharacters.find(character) != std::u32string_view::npos;
}

// Case matters here: "aaa" brings the run to 3 and is refused, "aAa" starts again at 1 with each
// letter.
bool hasThreeInARow(std::string_view text) {
    char32_t last = 0;
    int run = 0;
    return anyCharacter(text, [&](char32_t c) {
        run = c == last ? run + 1 : 1;
        last = c;
        return run >= 3 && mayNotRepeat(c);
    });
}

/// In any case, and with i, ı, İ and I as one letter.
std::string folded(std::string_view letters) {
    return lowerLetters(upperLetters(letters));
}

/// The password folded as folded() does it, made in place so that it never grows: a copy left behind by growing
/// could not be wiped.
WipedText foldedSecret(std::string_view password) {
    std::string copy;
    // One byte of input gives at most one character, and a character takes at most four bytes in
    // UTF-8, so ten bytes reserve 40 and appending never reallocates.
    copy.reserve(password.size() * 4);
    for (std::size_t offset = 0; offset < password.size();) {
        const auto start = offset;
        const char32_t letter = utf8::next(password, offset);
        if (const char32_t changed = lowerLetter(upperLetter(letter)); changed != letter)
            utf8::append(copy, changed);
        else
            copy += password.substr(start, offset - start);
    }
    return WipedText{std::move(copy)};
}

bool holdsWord(const WipedText& foldedPassword, std::string_view word) {
    return contains(foldedPassword.text(), folded(trim(word)));
}

// Positions count characters from 1, so a name of four has pieces at 1 and 2, and one shorter than
// three has none. Pieces with a blank at either end are skipped, since holdsWord would trim "Al "
// and search for just two letters.
bool holdsPieceOf(const WipedText& foldedPassword, std::string_view name) {
    constexpr int pieceLength = 3;
    for (int position = 1; position + pieceLength - 1 <= textLength(name); ++position)
        if (const auto piece = midText(name, position, pieceLength);
            piece == trim(piece) && holdsWord(foldedPassword, piece))
            return true;
    return false;
}

} // namespace

TSifreDegisimSonuc checkPasswordRules(std::string_view password, const TKavUserInfo& user,
                                      const std::function<bool(std::string_view column)>& isOn) {
    // The last word is the surname: "A B C" gives the names A and B and the surname C, and a
    // single word is a surname alone.
    auto givenNames = split(user.fullName, " ");
    const auto surname = givenNames.empty() ? std::string{} : givenNames.back();
    if (!givenNames.empty()) givenNames.pop_back();
    const auto foldedPassword = foldedSecret(password);
    const auto isHeld = [&](std::string_view word) { return holdsWord(foldedPassword, word); };
    const bool capitals = hasBetween(password, 'A', 'Z');
    const bool smallLetters = hasBetween(password, 'a', 'z');

    using enum TSifreDegisimSonuc;
    // The order decides which broken rule is reported. The results of RAKAMHARF, ALFANUMERIK and
    // BUYUKKUCUKHARF follow the notes in TSifreDegisimSonuc, not their names, so they must not be
    // realigned.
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
        {"KULISMIPARCASIYOK", holdsPieceOf(foldedPassword, user.userName), sdTekrarlayanKul},
        {"ISARETLEBASLAMASIN", password.starts_with('!') || password.starts_with('?'), sdBaslangicIsaret},
    };
    for (const auto& rule : rules)
        if (rule.broken && isOn(rule.column)) return rule.result;
    return sdOK;
}

} // namespace talvoren
