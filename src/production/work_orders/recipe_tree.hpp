#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A work order's own copy of its product's recipe: the product's level, and below every component that is produced on
// its own when consumed, that component's level, as deep as the recipe goes.

namespace talvoren {

class TXQuery;

struct TIsemriRecParams {
    std::string IsEmriNo;
    std::string StokKodu, YapKod;
    std::string RevNo;
    std::string ProjeKodu;
    std::int32_t ConfigId = 0; ///< The configuration of the ordered item.
    /// 'E' or 'H', in any case, decides whether the copy is one level; empty leaves it to the production parameters.
    std::string TekSeviyeSaklaMetni;
    char AgacBayrak1 = 'H'; ///< The kinds of line that the explosion gives: 'H' components and operations.
    char AgacBayrak2 = 'E'; ///< The explosion's production switch.
    std::uint8_t AgacBayrak3 = 1;
    std::int32_t UstKayitNo = 0; ///< The copy row that the first level belongs to.
};

class TIsEmriRecEngine {
public:
    /// Without parameters the engine builds nothing.
    explicit TIsEmriRecEngine(const TIsemriRecParams* Parametreler);
    ~TIsEmriRecEngine();
    TIsEmriRecEngine(const TIsEmriRecEngine&) = delete;
    TIsEmriRecEngine& operator=(const TIsEmriRecEngine&) = delete;

    /// Writes the copy into ISEMRIREC. Raises on any failure, and on a recipe that leads back into itself, with the way
    /// round; the caller's transaction then undoes what was written.
    void ReceteAgaciOlustur();

    /// Whether the copy is one level: what is made on the way is flattened into the product.
    bool TekSeviyeSakla() const { return TekSeviyeSakla_; }

private:
    class Build;

    const TIsemriRecParams* params_;
    std::unique_ptr<TXQuery> query_;
    bool TekSeviyeSakla_ = false;
};

} // namespace talvoren
