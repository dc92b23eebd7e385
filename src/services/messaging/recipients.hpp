#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

/// One set of people to tell of something.
struct TMailList {
    std::string EMail;
    std::string CCMail;
    std::string CepTel;
    std::string YetkiliKisi;
    std::string IsimSoyad;
    std::string DizaynBilgileri; ///< An EPOSTADIZAYNBILGILERI document.
};

/// The letters that accounts store for the kinds of notices, by kind; empty for a kind without one.
std::string_view CariMailIslemKodu(int kind);
/// The same for the users' notices.
std::string_view KulMailIslemKodu(int kind);

/// Empty for a user without a row.
TMailList KullaniciMailOku(int KullaniciNo);
/// The addresses, or with `Telefon` the mobile numbers, of a ";"-parted list of user numbers, parted the same way.
std::string KullaniciListesiCoz(std::string_view Liste, bool Telefon);
TMailList KulEMailOku(int Tur);

/// `AlanAdi` is "IslemTipi" for e-mail, "SMSIslemTipi" for SMS. The first matching row, or empty texts.
TMailList CariEmailOku(const std::string& CariKod, int Tur, std::string_view AlanAdi);
/// Every matching row; none at all when the company has e-mail off.
std::optional<std::vector<TMailList>> CariEmailListesi(const std::string& CariKod, int Tur, std::string_view AlanAdi);

} // namespace talvoren
