/*
 * Reads cost groups, the items of a group and the cost codes of items on demand, and keeps each
 * answer in a map under an upper-cased key. A request looks in the map first and queries the
 * database only on a miss. Absent rows are kept too, as cards with found false or as empty lists,
 * so they are not asked for again. The returned references stay good while other entries are
 * added, but not after Temizle.
 */
#include "costing/run/cost_group_caches.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

// Same order as CostGroupCard::unitAmounts, which is filled by position.
constexpr std::array<std::string_view, 12> unitAmountColumns{
    "BrHammadde", "BrAmbalaj",    "BrIscSur",     "BrEnerji",     "BrAmort",      "BrYard",
    "BrYedek",    "BrMalGider_1", "BrMalGider_2", "BrMalGider_3", "BrMalGider_4", "BrMalGider_5"};

char letterOf(const TField& field) {
    const auto text = field.AsString();
    return text.empty() ? ' ' : text[0];
}

CostGroupCard cardOf(TXQuery& row) {
    CostGroupCard card{.found = true, .hamortsatfi = letterOf(row["hamortsatfi"]), .tur = letterOf(row["tur"])};
    for (std::size_t at = 0; at < unitAmountColumns.size(); ++at)
        card.unitAmounts[at] = row[unitAmountColumns[at]].AsFloat();
    return card;
}

} // namespace

const CostGroupCard& TMaliGrupEngine::KayitAl(std::string_view group, std::string_view mainGroup) {
    // Both parts are padded to a width, so the group and the main group keep their own places in
    // the key.
    auto key = PadLeft(upperTurkish(group), 35) + "_" + PadLeft(upperTurkish(mainGroup), 15);
    if (const auto found = records_.find(key); found != records_.end()) return found->second;
    const bool exists =
        query_.OpenSQL(sql("select * from maligrup where grupkod = {} and anakod = {}", group, mainGroup));
    return records_.emplace(std::move(key), exists ? cardOf(query_) : CostGroupCard{}).first->second;
}

TStokKoduEngine::TStokKoduEngine() {
    query_.ReportQuery = true;
}

const std::vector<std::string>& TStokKoduEngine::StokKodlari(std::string_view group) {
    auto key = upperTurkish(group);
    if (const auto found = lists_.find(key); found != lists_.end()) return found->second;
    std::vector<std::string> codes;
    for (const auto& row : query_.rows(sql("select STOKKODU From STMGRUP Where mgrup={}", group)))
        codes.push_back(row.Fields(0).AsString());
    return lists_.emplace(std::move(key), std::move(codes)).first->second;
}

TStSabitEkEngine::TStSabitEkEngine() {
    query_.ReportQuery = true;
}

const ItemCostCode& TStSabitEkEngine::KayitAl(std::string_view stockCode, std::int32_t branch) {
    // The separator keeps code and branch apart: without it, "A1" in branch 2 and "A" in branch 12
    // would both be "A12".
    auto key = upperTurkish(std::string{stockCode} + '\x1b' + std::to_string(branch));
    if (const auto found = records_.find(key); found != records_.end()) return found->second;
    ItemCostCode code;
    if (query_.OpenSQL(
            sql("Select MGrup, TUR From MALIYETKODLARI Where StokKodu = {} And SUBENO = {}", stockCode, branch))) {
        const char kind = letterOf(query_["TUR"]);
        // A blank TUR becomes 'I', which differs from the character 0 of an item without a row.
        code = {.found = true,
                .branch = branch,
                .group = query_["MGrup"].AsString().substr(0, 35),
                .kind = kind == ' ' ? 'I' : kind};
    }
    return records_.emplace(std::move(key), std::move(code)).first->second;
}

} // namespace talvoren
