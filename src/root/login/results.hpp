#pragma once

namespace talvoren {

enum class TQVLoginResult {
    lrOK,
    lrDBFailed,
    lrInvalidUser,
    lrInvalidPassword,
    lrLoginExpire,
    lrBlocked,
    lrBlocking,
    lrChangePassword,
    lrNullPassword,
    lrBlockedOfChange,
    lrInvalidPINCode,
    lrPINCodeRequired,
};

/// Clients rely on the numbers of the last three, although their names belong to other rules.
enum class TSifreDegisimSonuc {
    sdOK,
    sdEskiSifre,
    sdBirOncekiSifre,
    sdMinUzunluk,
    sdYanlisOnaySifre,
    sdYanlisEskiSifre,
    sdBoslukVar,
    sdIsimVar,
    sdSoyadVar,
    sdKullaniciAdiVar,
    sdTekrarlayan,
    sdBaslangicIsaret,
    sdTekrarlayanKul,
    sdRakamHarfYok,      ///< Not both capitals and small letters.
    sdOzelKarakterYok,   ///< Not both letters and digits.
    sdBuyukKucukHarfYok, ///< No special character.
};

struct PasswordChange {
    TSifreDegisimSonuc result = TSifreDegisimSonuc::sdOK;
    int minimumLength = 0; ///< The policy's, for sdOK and sdMinUzunluk; else 0.
};

} // namespace talvoren
