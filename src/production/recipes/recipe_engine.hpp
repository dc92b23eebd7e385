#pragma once

#include "core/sql/sql_text.hpp"
#include "production/recipes/recipe_items.hpp"

#include <map>

namespace talvoren {

class TXKavSet;
class TXQuery;

/// The exploded bill of materials of one product, every level of it, kept as a tree of its parents: each node holds
/// the direct lines of one parent product, variant and parent recipe id. Callers walk it level by level without going
/// back to the database. The engine owns every list and item that it hands out; a miss that explodes another product
/// drops them all.
class TReceteEngine {
public:
    /// Without a dataset the engine makes its own.
    TReceteEngine(std::uint8_t Sira, std::string SetNo, char OprBil, char OtoUret, std::string IsEmriNo,
                  TXQuery* Sorgu = nullptr);
    virtual ~TReceteEngine();
    TReceteEngine(const TReceteEngine&) = delete;
    TReceteEngine& operator=(const TReceteEngine&) = delete;

    /// The direct lines of a parent, or null when it has none. A parent that is not in the tree is exploded, as the top
    /// of a new tree, when `EksikseGetir` is set. A recipe that contains itself is refused with the way round it.
    RecipeItems* ReceteGetir(const std::string& MamulKodu, const std::string& YapKod, std::int32_t UstReceteId,
                             bool EksikseGetir);
    void Temizle() { tree_.clear(); }

    /// Whether the last explosion read the work order's own copy.
    bool IsEmriRecetesi() const { return IsEmriRecetesi_; }
    /// The last argument of the recipe procedure.
    std::int32_t SonParametre = 0;

protected:
    virtual RecipeItem KalemOlustur(const TXKavSet& Satir) = 0;
    /// The eighth argument of the recipe procedure.
    virtual SqlText OtoUretimParametresi() const;

private:
    std::string treeKey(const std::string& product, const std::string& variant, std::int32_t parentId) const;
    RecipeItems* ReceteBul(const std::string& product, const std::string& variant, std::int32_t parentId);
    bool IsEmriReceteOku(const std::string& product, const std::string& variant);
    void runRecipeProcedure(const std::string& product, const std::string& variant);
    void readRows();
    RecipeItem KalemOku(const TXKavSet& row);
    void refuseCycles() const;

    std::unique_ptr<TXQuery> ownQuery_;
    TXQuery& Sorgu;
    std::uint8_t Sira;
    std::string SetNo;
    char OprBil;
    char OtoUret;
    std::string IsEmriNo;
    bool IsEmriRecetesi_ = false;
    std::map<std::string, RecipeItems> tree_;
};

/// The explosion of a production run.
class TUretimReceteEngine : public TReceteEngine {
public:
    using TReceteEngine::TReceteEngine;

protected:
    RecipeItem KalemOlustur(const TXKavSet& Satir) override;
};

/// The explosion of a work order's recipe tree.
class TReceteAgacEngine : public TUretimReceteEngine {
public:
    using TUretimReceteEngine::TUretimReceteEngine;

    bool AgacTumSeviye = false;

protected:
    SqlText OtoUretimParametresi() const override;
};

} // namespace talvoren
