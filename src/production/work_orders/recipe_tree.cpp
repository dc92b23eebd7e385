/*
 * Copies a product's recipe into a work order, level by level. The engine settles once whether the
 * copy is single-level, and each ReceteAgaciOlustur call makes a fresh Build that writes the
 * product's level and then walks down through the components produced automatically. Writing a
 * level records which copy row each recipe line became, and the walk uses that to hang the next
 * level under its parent. A recipe that leads back to itself raises an error, so rows may already
 * be written when the call fails.
 */
#include "production/work_orders/recipe_tree.hpp"

#include "core/data/query.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "production/recipes/recipe_engine.hpp"
#include "production/recipes/recipe_routines.hpp"

#include <ranges>

namespace talvoren {
namespace {

constexpr int levelCodeWidth = 4;

// A given text decides alone: "E" or "e" means one level, and any other text means several. Only
// an empty text asks URMPAR, where a missing row also means several.
bool singleLevelFrom(TXQuery& query, const std::string& given) {
    if (!given.empty()) return upperAscii(given) == "E";
    return query.OpenSQL("SELECT REC_TEKSEVIYE_SAKLA FROM URMPAR") && query["REC_TEKSEVIYE_SAKLA"].AsChar('H') == 'E';
}

std::string itemName(const std::string& code, const std::string& variant) {
    return variant.empty() ? code : code + "/" + variant;
}

} // namespace

/// One build: the explosion, and which copy row each recipe line was written as.
class TIsEmriRecEngine::Build {
public:
    Build(const TIsemriRecParams& params, TXQuery& query, bool singleLevel)
        : params_{params},
          query_{query},
          singleLevel_{singleLevel},
          tree_{1, params.RevNo, params.AgacBayrak1, params.AgacBayrak2, ""} {
        tree_.SonParametre = params.AgacBayrak3;
    }

    void run() {
        // The top level goes first because the walk looks up parent rows in keys_, which is filled
        // while levels are written.
        writeLevel(params_.StokKodu, params_.YapKod, params_.UstKayitNo, true);
        walk();
    }

private:
    // A recipe on the current path and the position reached in it. The lines are not owned: a
    // parent's are read again after deeper levels have been fetched, so they must stay in place
    // for the whole build.
    struct Level {
        std::string product, variant;
        const RecipeItems* lines;
        std::size_t next = 0;
    };

    // Walked with a list of its own rather than the stack, so that no depth is too deep; the list is also the way
    // that a recipe which contains itself is shown by.
    void walk() {
        enter(params_.StokKodu, params_.YapKod, true);
        while (!way_.empty()) {
            // This reference is good only until enter, whose push_back may move the list. That is
            // why next is advanced at once, before going deeper.
            auto& level = way_.back();
            if (level.next == level.lines->size()) {
                way_.pop_back();
                continue;
            }
            const auto& line = *(*level.lines)[level.next++];
            if (!line.HamMamulMu || !line.OtomatikUretim) continue;
            const auto rowKey = recipeRowKey(level.product, level.variant, line);
            // Checked before the level is written, so a loop stops at its first repeat. The level
            // is then written before its lines are walked, as they need its copy rows for parents.
            refuseReturnTo(line.HamKodu, line.HamYapKod);
            writeLevel(line.HamKodu, line.HamYapKod, copyRowOf(rowKey), false);
            enter(line.HamKodu, line.HamYapKod, false);
        }
    }

    void enter(const std::string& product, const std::string& variant, bool first) {
        // A component without a recipe adds nothing to the path, and the walk goes on with the
        // next line of its parent.
        if (const auto* lines = tree_.ReceteGetir(product, variant, 0, first))
            way_.push_back({.product = product, .variant = variant, .lines = lines});
    }

    // Only the open path is searched, so a component used in two separate branches is no loop.
    // Letter case is ignored. With the path D, A, B and a line that leads to A, the message shows
    // A > B > A and leaves out D, which is not part of the loop.
    void refuseReturnTo(const std::string& product, const std::string& variant) const {
        const auto same = [&](const Level& level) {
            return upperLetters(level.product) == upperLetters(product) &&
                   upperLetters(level.variant) == upperLetters(variant);
        };
        const auto start = std::ranges::find_if(way_, same);
        if (start == way_.end()) return;
        std::string text;
        for (auto step = start; step != way_.end(); ++step) text += itemName(step->product, step->variant) + " > ";
        RaiseWarning("Reçete kendini içeriyor: " + text + itemName(product, variant));
    }

    void writeLevel(const std::string& product, const std::string& variant, std::int32_t parentRow, bool first) {
        WorkOrderRecipeCopy copy{.IsEmriNo = params_.IsEmriNo,
                                 .ProjeKodu = params_.ProjeKodu,
                                 .MamulKodu = product,
                                 .YapKod = variant,
                                 .RevNo = params_.RevNo,
                                 .AnahtarListesi = &keys_,
                                 .UstReceteId = parentRow,
                                 .KonfigId = params_.ConfigId};
        // In a single-level copy, every level names the ordered product as its target, and only
        // the first adds the configuration. Later levels derive their first operation code from
        // the rows recorded so far: with 12 keys, SiraKoduArtir gets "0012".
        if (singleLevel_) {
            copy.KonfigEkle = first;
            copy.Mod = 1;
            copy.IlkOpNo = first ? "0001" : SiraKoduArtir(PadLeft(std::to_string(keys_.size()), levelCodeWidth, '0'));
            copy.HedefMamulKodu = params_.StokKodu;
            copy.HedefYapKod = params_.YapKod;
        }
        IsEmriReceteYaz(copy);
    }

    /// The recipe line that a component came from; 0 when it has none.
    std::int32_t recipeRowKey(const std::string& product, const std::string& variant, const TUretimRecete& line) {
        // Variants are compared through SqlIsNull and SqlValueText because a plain equals sign in
        // SQL never matches a null.
        const auto found = query_.OpenSQL(
            sql("SELECT INCKEYNO FROM TBLSTOKURM {} WHERE (MAMUL_KODU={}) AND (HAM_KODU={}) AND ({}={}) AND ({}={})",
                NoLockHint(), product, line.HamKodu, SqlIsNull("MAMYAPKOD", TFieldType::ftString),
                SqlValueText(variant, TFieldType::ftString, false), SqlIsNull("HAMYAPKOD", TFieldType::ftString),
                SqlValueText(line.HamYapKod, TFieldType::ftString, false)));
        return found ? query_["INCKEYNO"].AsInteger() : 0;
    }

    /// The copy row last written for a recipe line; 0 when none was.
    std::int32_t copyRowOf(std::int32_t rowKey) const {
        // Searched from the end because a component used in two branches has its lines copied
        // twice. While the second use is walked, its own rows are the later ones, and the deeper
        // levels must hang under those.
        const auto found = std::ranges::find(keys_ | std::views::reverse, rowKey, &RecipeCopyKeys::value_type::first);
        return found == (keys_ | std::views::reverse).end() ? 0 : found->second;
    }

    const TIsemriRecParams& params_;
    TXQuery& query_;
    bool singleLevel_;
    TReceteAgacEngine tree_;
    RecipeCopyKeys keys_;
    std::vector<Level> way_;
};

// Keeps the pointer, not a copy, so the parameters must live until the last build.
// TekSeviyeSaklaMetni is read only here; changing it later has no effect.
TIsEmriRecEngine::TIsEmriRecEngine(const TIsemriRecParams* Parametreler)
    : params_{Parametreler}, query_{std::make_unique<TXQuery>()} {
    if (params_) TekSeviyeSakla_ = singleLevelFrom(*query_, params_->TekSeviyeSaklaMetni);
}

// Defined here because the header only declares TXQuery, and unique_ptr needs the complete type to
// delete it.
TIsEmriRecEngine::~TIsEmriRecEngine() = default;

void TIsEmriRecEngine::ReceteAgaciOlustur() {
    if (!params_) return;
    // A new Build for each call starts with no keys and an empty path, so nothing carries over
    // from an earlier or failed build.
    Build{*params_, *query_, TekSeviyeSakla_}.run();
}

} // namespace talvoren
