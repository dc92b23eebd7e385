#pragma once

#include "core/containers/keyed_tree.hpp"

#include <string>
#include <string_view>

// What the parsing reads of the register's parameter row, the switches and the look-ups that the check fills.

namespace talvoren {

class TPosObj;
struct FisKalemi;

/// A column of the current register row; empty for NULL, EDatabaseError for a column the row lacks.
std::string parametre(const TPosObj& engine, std::string_view column);
/// The column's first letter is 'E'.
bool parametreAcik(const TPosObj& engine, std::string_view column);
/// A numeric column: 0 for NULL.
double parametreSayisi(const TPosObj& engine, std::string_view column);
/// The VAT rate of the register's slot: the column KDV (or kdv, as Interpos calls it) followed by the number.
double kasaKdvOrani(const TPosObj& engine, int slot);
/// The first of the slots 1 to 5 that holds the rate, or 0.
int kasaKdvSlotu(const TPosObj& engine, double rate);

bool onlineAktarim(const TPosObj& engine);
bool puanUygulamasi(const TPosObj& engine);
/// The code is one of the register's credit payment codes (VERESIYE, parted by ';').
bool veresiyeMi(const TPosObj& engine, const std::string& code);
/// The payment number is one of the switch NAKITKREDI's.
bool nakitKrediMi(const std::string& number);
bool posAnahtari(std::string_view key);
std::string posAnahtarDegeri(std::string_view key);
bool karmaKoliVar(const TPosObj& engine);

/// The components of a mixed parcel sold on the line, appended after it; false when the line is no parcel.
bool koliBilesenleriEkle(TPosObj& engine, const FisKalemi& kalem);
/// Online transfer: records a receipt header line as transferred but not yet posted.
void aktarilanFisKaydet(TPosObj& engine, int satir);

/// The value of a look-up tree after its prefix ("S_", "D_"), or empty without it: the stock code alone for "S_" under
/// configurations.
std::string onEkSonrasi(const std::string& value, std::string_view prefix);
/// The configuration code of a StokAgaci value, under configurations.
std::string yapilandirmaKodu(const std::string& value);

/// The parts of an OdemeAgaci value: number_K or C_ODEME_KOD_account.
struct OdemeBilgisi {
    std::string numara;
    char tur = 'K';
    std::string kod;
    std::string hesap;
};
/// Raises for a payment type that the check did not resolve.
OdemeBilgisi odemeBilgisi(const TPosObj& engine, const std::string& odemeTipi);
/// The look-up's value of a code; raises for one the check did not resolve.
const std::string& agacDegeri(const TBinaryTree& tree, const std::string& key, std::string_view what);

} // namespace talvoren
