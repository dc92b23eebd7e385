#pragma once

#include "integration/records/staging_record.hpp"

#include <map>
#include <vector>

// What the posting modules share when they build ledger lines.

namespace talvoren {

class TXKavSet;
struct TCari_entegre;

/// Sets the record's operation code by the side ('A' or 'B') and the kind of account, and `account` to the party's
/// default where the parameters do not take it from the card. False when nothing is posted or that default is empty.
bool CariMuhKoduBelirle(char side, char accountKind, ShortText<35>& account, const TCari_entegre& parameters,
                        bool integrated, TMuhKayit& record);
/// The account that replaces this one in postings of a transaction type; else the account itself.
std::string IslemTipiHesapKodu(const std::string& account, std::string_view referenceCode);
/// The account of an account's inflation differences; else the account itself.
std::string EnflasyonFarkHesabi(const std::string& account);
/// The lookup library's description for the dataset's current row, or else the default.
std::string CariMuhAciklamaAl(int kind, TXKavSet& record, const std::string& defaultText);

/// Under the switch GENEL/BELGENODUZENLE, without its filling zeros: ABC000123 gives ABC123.
std::string BelgeNoDuzenle(const std::string& number);
/// The first character, and the rest filled with zeros to 14.
std::string BelgeNoSifirDoldur(std::string_view number);
/// With the date's month in place of the last two characters.
std::string KoduAylaBitir(const std::string& code, DateTime date);
/// The rounded magnitude.
double IsaretliYuvarla(int decimals, double value);
/// Adds an item to both sums, and answers the average of the days, weighted by the amounts.
std::int32_t OrtalamaVadeEkle(double& sumOfAmountDays, double& sumOfAmounts, std::int32_t days, double amount);

/// Amounts by number, in the order in which the numbers first came.
class TEntegTree {
public:
    int Count() const { return static_cast<int>(keys_.size()); }
    int AnahtarAl(int index) const;
    double DegerAl(int index) const { return AnahtarDegeri(AnahtarAl(index)); }
    /// 0 for a number that it lacks.
    double AnahtarDegeri(int key) const;
    /// Keeps 15 significant digits.
    void DegerYaz(int key, double value);

private:
    std::vector<int> keys_;
    std::map<int, double> values_;
};

} // namespace talvoren
