#pragma once

#include "core/data/query.hpp"

#include <array>
#include <map>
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

} // namespace talvoren
