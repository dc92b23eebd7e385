#include "root/login/password_change.hpp"

#include "core/data/internal_log.hpp"
#include "core/services/scrambler.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "root/login/password_rules.hpp"
#include "root/login/stored_forms.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

using enum TSifreDegisimSonuc;

/// The present password, then the earlier ones, the newest first.
constexpr std::array passwordColumns{"SIFRE",  "SIFRE1", "SIFRE2", "SIFRE3", "SIFRE4",
                                     "SIFRE5", "SIFRE6", "SIFRE7", "SIFRE8"};
using Digests = std::array<std::string, passwordColumns.size()>;

std::string unscrambled(std::string_view stored) {
    return ScrambleUserText(stored, ScrambleDirection::unscramble);
}

Digests digestsOf(const UserRow& user) {
    Digests digests;
    std::ranges::transform(passwordColumns, digests.begin(), [&](const char* column) {
        const auto stored = user[column].AsString();
        return user.usesNewMethod() ? stored : SifreOzeti(unscrambled(stored));
    });
    if (digests.front().empty()) digests.front() = SifreOzeti("");
    return digests;
}

TSifreDegisimSonuc Denetle(const UserRow& user, const TXQuery& rules, const GivenPassword& old,
                           const NewPassword& wanted) {
    const auto password = trim(wanted.text);
    const auto digests = digestsOf(user);
    const auto digest = SifreOzeti(password);

    const bool neverHadOne = isBlank(old.text) && user["SIFRE"].AsString().empty();
    if (!user.hasPassword(old) && !neverHadOne) return sdYanlisEskiSifre;
    if (digest == digests.front() || user.hasPassword({password})) return sdBirOncekiSifre;
    if (std::ranges::count(digests, digest) > 0) return sdEskiSifre;
    if (password != trim(wanted.confirmation)) return sdYanlisOnaySifre;
    if (textLength(password) < rules["MIN_SIFRE_UZ"].AsInteger()) return sdMinUzunluk;

    const TKavUserInfo info{unscrambled(user["KULLANICI_ISIM"].AsString()), trim(user["ISIM_SOYAD"].AsString())};
    return checkPasswordRules(password, info, [&](std::string_view column) { return rules[column].AsChar() == 'E'; });
}

void storePassword(UserRow& user, std::string_view password) {
    const auto earlier = digestsOf(user);
    for (std::size_t age = 1; age < passwordColumns.size(); ++age) user[passwordColumns[age]] = earlier[age - 1];
    user["SIFRE"] = SifreOzeti(password);
    user["YENIYONTEM"] = "E";
}

void restartValidity(UserRow& user, const TXQuery& rules) {
    if (user.changeIsDemanded()) user["EXPPERIOD"] = rules["MAX_SIFRE_DS"].AsInteger();
    user["SIFRE_DEGIS"] = " ";
    user["yedek6"] = DateTime{};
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
        user.Post();
        WriteInternalLog("KULLANP", fmt::format("{} Nolu kullanıcının şifresi değiştirildi.", session().KullaniciNo));
    }
    return {result, limits["MIN_SIFRE_UZ"].AsInteger()};
}

} // namespace talvoren
