/*
 * Checks a requested password change and, when nothing stands against it, moves the password
 * history along and writes the row. KullaniciSifresiDegistir reads the branch's rules and lets
 * Denetle find the first objection; on sdOK storePassword and restartValidity set the fields in
 * memory, and a single Post writes them together. Rows of the old method are compared through
 * their unscrambled text and leave storePassword in the new form.
 */
#include "root/login/password_change.hpp"

#include "core/data/internal_log.hpp"
#include "core/services/scrambler.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "root/login/password_rules.hpp"
#include "root/login/stored_forms.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace talvoren {
namespace {

using enum TSifreDegisimSonuc;

/// The earlier passwords, the newest first.
constexpr std::array earlierColumns{"SIFRE1", "SIFRE2", "SIFRE3", "SIFRE4", "SIFRE5", "SIFRE6", "SIFRE7", "SIFRE8"};

/// An earlier password of the old method, in plain text: wiped when it goes.
WipedText unscrambled(std::string_view stored) {
    return WipedText{ScrambleUserText(stored, ScrambleDirection::unscramble)};
}

/// Rows of the old method keep their passwords as they do names.
bool isScrambled(const UserRow& user, std::string_view stored) {
    return !user.usesNewMethod() && !isHashed(stored);
}

// Hashes are salted, so hashing the candidate again and comparing texts would not work;
// isStoredFormOf verifies it against the column instead.
bool isEarlier(const UserRow& user, const char* column, std::string_view password) {
    const auto stored = user[column].AsString();
    return isScrambled(user, stored) ? unscrambled(stored).text() == password : isStoredFormOf(stored, password);
}

/// A row without a password has the empty one.
bool isPresent(const UserRow& user, std::string_view password) {
    return user.hasPassword({password}) || (password.empty() && user["SIFRE"].AsString().empty());
}

/// What a column holds once the row uses the new method.
std::string convertedForm(const UserRow& user, const char* column) {
    const auto stored = user[column].AsString();
    return isScrambled(user, stored) ? SifreOzeti(unscrambled(stored).text()) : stored;
}

// The first objection wins: a password that is both an earlier one and too short gives
// sdEskiSifre, not sdMinUzunluk.
TSifreDegisimSonuc Denetle(const UserRow& user, const TXQuery& rules, const GivenPassword& old,
                           const NewPassword& wanted) {
    const auto password = trimmedView(wanted.text);
    // isStoredFormOf is false for an empty column, so without this a new-method row that has no
    // password would refuse even a blank old one.
    const bool neverHadOne = isBlank(old.text) && user["SIFRE"].AsString().empty();
    if (!user.hasPassword(old) && !neverHadOne) return sdYanlisEskiSifre;
    if (isPresent(user, password)) return sdBirOncekiSifre;
    if (std::ranges::any_of(earlierColumns, [&](const char* column) { return isEarlier(user, column, password); }))
        return sdEskiSifre;
    if (password != trimmedView(wanted.confirmation)) return sdYanlisOnaySifre;
    if (textLength(password) < rules["MIN_SIFRE_UZ"].AsInteger()) return sdMinUzunluk;

    const TKavUserInfo info{ScrambleUserText(user["KULLANICI_ISIM"].AsString(), ScrambleDirection::unscramble),
                            trim(user["ISIM_SOYAD"].AsString())};
    return checkPasswordRules(password, info, [&](std::string_view column) { return rules[column].AsChar() == 'E'; });
}

void storePassword(UserRow& user, std::string_view password) {
    // Runs from the oldest column down, so that each value is read before it is overwritten:
    // SIFRE8 takes SIFRE7 first, SIFRE2 takes SIFRE1 last. Counting up would spread SIFRE1 over
    // all of them.
    for (auto age = earlierColumns.size() - 1; age > 0; --age)
        user[earlierColumns[age]] = convertedForm(user, earlierColumns[age - 1]);
    // An empty column matches no password later, so the empty password enters the history as a
    // hash.
    user["SIFRE1"] = user["SIFRE"].AsString().empty() ? SifreOzeti("") : convertedForm(user, "SIFRE");
    user["SIFRE"] = SifreOzeti(password);
    // Set last: convertedForm asks usesNewMethod, and with 'E' already here it would copy
    // scrambled texts unchanged.
    user["YENIYONTEM"] = "E";
}

void restartValidity(UserRow& user, const TXQuery& rules) {
    // Must precede the clearing of SIFRE_DEGIS, which changeIsDemanded reads. The period set here
    // also counts in MAX_SIFRE_TAR below: 90 gives a date 90 days from today.
    if (user.changeIsDemanded()) user["EXPPERIOD"] = rules["MAX_SIFRE_DS"].AsInteger();
    user["SIFRE_DEGIS"] = " ";
    user[changeDemandedOnColumn] = DateTime{};
    user["ENSON_SIFRETAR"] = today();
    user["EnSon_sifresaat"] = now();
    user["MAX_SIFRE_TAR"] = today() + user["EXPPERIOD"].AsInteger();
}

} // namespace

PasswordChange KullaniciSifresiDegistir(UserRow& user, const GivenPassword& old, const NewPassword& wanted) {
    TXQuery rules;
    rules.OpenSQL(sql("SELECT * FROM TBLKULPARAM WHERE {}", session().KapsamKosulu()));
    const auto result = Denetle(user, rules, old, wanted);
    if (result != sdOK && result != sdMinUzunluk) return {result, 0};

    TXQuery limits;
    limits.OpenSQL(sql("SELECT MAX_SIFRE_DS, MIN_SIFRE_UZ FROM TBLKULPARAM WHERE {}", session().KapsamKosulu()));
    if (result == sdOK) {
        storePassword(user, wanted.text);
        restartValidity(user, limits);
        // Comes before the log entry, so that a write that throws leaves no entry about a change
        // that was not made.
        user.Post();
        WriteInternalLog("KULLANP", fmt::format("{} Nolu kullanıcının şifresi değiştirildi.", session().KullaniciNo));
    }
    return {result, limits["MIN_SIFRE_UZ"].AsInteger()};
}

} // namespace talvoren
