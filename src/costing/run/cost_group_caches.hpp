#pragma once

#include "core/data/query.hpp"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace talvoren {

/// What the cost loop reads of a cost group: its kind letters and its twelve unit amounts.
struct CostGroupCard {
    bool found = false;
    char hamortsatfi = ' ';
    char tur = ' ';
    /// BrHammadde, BrAmbalaj, BrIscSur, BrEnerji, BrAmort, BrYard, BrYedek, BrMalGider_1 to BrMalGider_5.
    std::array<double, 12> unitAmounts{};
};

/// The cost groups of the main group that the loop is on, each read once; the loop clears it for the next.
class TMaliGrupEngine {
public:
    TMaliGrupEngine() = default;
    const CostGroupCard& KayitAl(std::string_view group, std::string_view mainGroup);
    void Temizle() { records_.clear(); }

private:
    TXQuery query_;
    std::map<std::string, CostGroupCard, std::less<>> records_;
};

/// The items of each cost group, in the order the database gives them, each group read once.
class TStokKoduEngine {
public:
    TStokKoduEngine();
    const std::vector<std::string>& StokKodlari(std::string_view group);
    void Temizle() { lists_.clear(); }

private:
    TXQuery query_;
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

/// The cost group and kind of an item in a branch, as MALIYETKODLARI gives them.
struct ItemCostCode {
    bool found = false;
    std::int32_t branch = 0;
    std::string group;
    /// 'I' when the row gives none; the character 0 when there is no row.
    char kind = '\0';
};

/// The cost codes of items, each item and branch read once.
class TStSabitEkEngine {
public:
    TStSabitEkEngine();
    const ItemCostCode& KayitAl(std::string_view stockCode, std::int32_t branch);

private:
    TXQuery query_;
    std::map<std::string, ItemCostCode, std::less<>> records_;
};

} // namespace talvoren
