#pragma once

#include "production/recipes/recipe_items.hpp"

#include <functional>

namespace talvoren {

class TBalanceCache;
class TXQuery;

/// The messages of the production module.
inline constexpr int productionModule = 16;

/// What may stand in a recipe line's place: a revision of its component, and alternative components.
enum class Replacement { revision, alternative };

/// Told when a revision cannot take over for want of stock; without one the run stops.
using RevisionFault = std::function<void(const std::string&)>;

/// The items that a line is posted as, and the revised lines that the alternatives stand in for.
struct ReplacementItems {
    RecipeItems items;
    RecipeItems withdrawn; ///< Kept, as the line may point at one.
};

/// Chooses, by the line's policies, the revisions and alternatives that a line is posted as, their quantities split by
/// the policy and the balances that the run has planned so far.
class TAlternativeManager {
public:
    struct Run {
        std::int32_t Oncelik = 0; ///< The run's priority: only alternatives of it count.
        RevisionFault HataOlayi;
        Rounding Yuvarlama;
        TXQuery& Sorgu2;
        TBalanceCache& Bakiyeler;
        const TUretimBaseParam& Param;
    };

    /// Empty when the line stands as it is. K becomes the revised line, if one takes over.
    static ReplacementItems AlternatifListesi(const TUretimRecete*& K, const Run& run);
    /// Whether the policy applies to the line; a letter without a strategy never does.
    static bool Uygulanir(const TReceteKalem& K, std::int32_t Oncelik, char Politika, Replacement kind);
    static char AlternatifPolitikasi(const TReceteKalem& K, bool DatKullan) {
        return DatKullan ? K.AltPolitikaDat : K.AltPolitikaUsk;
    }
    /// The revision policy that the line's reflection number brings, 'H' for none.
    static char RevizyonPolitikasi(const TReceteKalem& K, TXQuery& Sorgu);
};

} // namespace talvoren
