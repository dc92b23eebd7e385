#pragma once

#include "core/parameters/custom_parameters.hpp"

namespace talvoren {

/// Accounts that replace others in the postings of one transaction type (TBLHESKODESLES).
struct TIslemHesKodlari : NamedObject {
    static constexpr std::string_view name = "TISLEMHESKODLARI";

    struct Entry {
        ShortText<8> IslemTipi;
        ShortText<35> KAYNAKHESKOD;
        ShortText<35> HEDEFHESKOD;
    };
    std::vector<Entry> Items;
};

/// The login to the ZRB package and the programs that it adds to the menus.
struct TZRBPrgObj : NamedObject {
    static constexpr std::string_view name = "TZRBPRGOBJ";

    struct Entry {
        int KULLANILACAKMODNO = 0;
        int PROGNO = 0;
        ShortText<50> GRUPADI;
        bool otherKind = false; ///< NESNETIPI is not 'E'.
        ShortText<8> NESNEKOD;
        ShortText<50> BASLIK;
    };
    std::vector<Entry> Items;
    int PAKETNO = 0;
    bool ORTAKBAG = false; ///< All users share one login.
    ShortText<50> ZRBKULADI;
    ShortText<50> ZRBKULSIFRE;
    ShortText<50> ZRBSIRKETADI;
};

/// A ZRB password in the form that is stored: scrambled, behind a marker. A blank one stays as it is.
std::string ZrbSifrele(const std::string& password);
/// The reverse. A text without the marker raises if `raise` is set; else the user is told and it stays as it is.
std::string ZrbSifreCoz(const std::string& stored, bool raise);

} // namespace talvoren
