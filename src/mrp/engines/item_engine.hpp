#pragma once

#include "core/containers/keyed_tree.hpp"
#include "mrp/records/code_pairs.hpp"
#include "mrp/records/item_planning.hpp"

#include <concepts>
#include <memory>
#include <string>

namespace talvoren {

class TXQuery;

/// The planning records of the items that a run asks for, each read once, with its source lines.
class TStokCariEngine {
public:
    /// The run's supplier selection: "K" by capacity, "O" by distribution ratio.
    explicit TStokCariEngine(std::string yontem);
    ~TStokCariEngine();

    /// Whether the item is known and planned. Guncel is then its record, and also when it is known but not planned.
    /// Without rows of its own the configuration falls back to the empty one when customer orders are followed, and
    /// otherwise, unless GenelKodYok, to the general one; the record is kept under the configuration asked for.
    bool StokBul(const std::string& stokKodu, const std::string& yapKod);
    /// The same by a demand's codes, which find a record asked for before again without building its key.
    template <std::same_as<Code> Codes>
    bool StokBul(const Codes& stokKodu, const Codes& yapKod) {
        if (auto* const* known = found_.find(stokKodu, yapKod)) {
            Guncel = *known;
            return Guncel->Planlanacak == 'E';
        }
        const bool planned = StokBul(stokKodu.str(), yapKod.str());
        if (Guncel) found_.remember(stokKodu, yapKod, Guncel);
        return planned;
    }
    void Clear();
    /// At the end of a pass: the next may write each item's new-revision remark again.
    void AciklamalariTemizle();
    int KayitSayisi() const { return kayitlar_.Count(); }

    TStokMas* Guncel = nullptr;
    const std::string Yontem;
    bool GenelKodYok = false;

private:
    bool PlanSatirlariVarMi(const std::string& stokKodu, const std::string& yapKod);
    void prepareStatement(const std::string& stokKodu, const std::string& yapKod);
    bool hasDistributedRow();
    void StokYukle(std::string anahtar);

    TRecordTree<TStokMas> kayitlar_;
    std::unique_ptr<TXQuery> Sorgu;
    /// A walk over an item's demands asks for the item demand after demand: the codes of the record found last, and
    /// it, answer that without building the key.
    struct LastFound {
        std::string stokKodu;
        std::string yapKod;
        TStokMas* record = nullptr;
    };
    LastFound last_;
    /// The records that codes found, which stay in the tree at their addresses until it is cleared.
    CodePairs<TStokMas*> found_;
};

} // namespace talvoren
