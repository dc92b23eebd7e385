/*
 * Turns the rows of a recipe procedure into a tree of parents and serves the lines of one parent
 * at a time. ReceteGetir answers from the tree when it can; on a miss it may empty the tree, run
 * the work order's procedure or else the general one, file the rows under their parents and check
 * the result for cycles. Filing and lookup meet in treeKey, so both must build it alike. Derived
 * engines decide the class of each line and one argument of the general procedure.
 */
#include "production/recipes/recipe_engine.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <set>

namespace talvoren {
namespace {

// Padding to fixed widths keeps product "AB" with variant "C" apart from product "A" with variant
// "BC", as long as the codes fit.
constexpr int productWidth = 35;
constexpr int variantWidth = 15;

/// The columns of an exploded line that it keeps as they come; its codes are upper-cased after, and an empty letter
/// takes its default.
const RecordTable<TReceteKalem>& lineColumns() {
    using K = TReceteKalem;
    static const RecordTable<K> table{
        {"MAMUL_KODU", &K::MamulKodu},
        {"GEC_SON_SETNO", &K::GecSonSetNo},
        {"MAMYAPKOD", &K::MamulYapKod},
        {"HAM_KODU", &K::HamKodu},
        {"HAMYAPKOD", &K::HamYapKod},
        {"MIKTAR", &K::Miktar},
        {"FIREMIK", &K::FireMik},
        {"SABITFIREMIK", &K::SabitFireMik},
        {"MIKTARSABITLE", &K::MiktarSabit},
        {"OPNO", &K::OpNo},
        {"STOK_MALIYET", &K::StokMaliyet},
        {"GEC_SON_DURUM", &K::GecSonDurum},
        {"H_OTOMATIK_URETIM", &K::OtomatikUretim},
        {"H_MAMULMU", &K::HamMamulMu},
        {"H_ALIS_FIAT1", &K::AlisFiyat1},
        {"H_STOK_ADI", &K::HamStokAdi},
        {"H_YAPKOD_ADI", &K::HamYapKodAdi},
        {"H_OLCU_BR1", &K::HamOlcuBr1},
        {"H_KILIT", &K::HamKilitli},
        {"M_STOK_ADI", &K::MamulStokAdi},
        {"M_YAPKOD_ADI", &K::MamulYapKodAdi},
        {"M_FORMUL_TOPLAMI", &K::FormulToplami},
        {"M_OLCU_BR1", &K::MamulOlcuBr1},
        {"FIKTIFMI", &K::Fiktif},
        {"SARFEDILEN_MAMUL", &K::SarfedilenMamul},
        {"DEPO_KODU", &K::DepoKodu},
        {"CIKIS_SERI", &K::CikisSeri},
        {"GIRIS_SERI", &K::GirisSeri},
        {"SERI_GIR_OT", &K::SeriGirOtomatik},
        {"UST_RECETE_ID", &K::UstReceteId},
        {"INCKEYNO", &K::IncKeyNo},
        {"OPR_BIL", &K::OprBil},
        {"RECETE_ID", &K::ReceteId},
        {"ISEMRIREC", &K::IsEmriRec},
    };
    return table;
}

/// How a line of a recipe, not of a work order's copy, is replaced; an empty policy is 'H'.
const RecordTable<TReceteKalem>& alternativeColumns() {
    using K = TReceteKalem;
    static const RecordTable<K> table{
        {"ALTERNATIF_POLITIKASI_USK", &K::AltPolitikaUsk},
        {"ALTERNATIF_POLITIKASI_DAT", &K::AltPolitikaDat},
        {"ALTERNATIF_POLITIKASI_ACF", &K::AltPolitikaAcf},
        {"C_YEDEK1", &K::priorityMayChange},
        {"PLANLAMA_ORANI", &K::PlanlamaOrani},
        {"ONCELIK", &K::Oncelik},
    };
    return table;
}

/// The product and variant of a parent, as its lines name it.
template <typename Parent>
std::string itemName(const Parent& parent) {
    // front() needs a list with a line in it, which holds because readRows creates a list only to
    // add a line to it.
    const auto& first = parent.lines->front();
    return first->MamulYapKod.empty() ? first->MamulKodu : first->MamulKodu + "/" + first->MamulYapKod;
}

} // namespace

// In the initialisers Sorgu is the parameter, which may be null. ownQuery_ must stay declared
// before the member Sorgu, since the reference may bind to what it owns. A dataset passed in has
// to outlive the engine.
TReceteEngine::TReceteEngine(std::uint8_t Sira, std::string SetNo, char OprBil, char OtoUret, std::string IsEmriNo,
                             TXQuery* Sorgu)
    : ownQuery_{Sorgu ? nullptr : std::make_unique<TXQuery>()},
      Sorgu{Sorgu ? *Sorgu : *ownQuery_},
      Sira{Sira},
      SetNo{std::move(SetNo)},
      OprBil{OprBil},
      OtoUret{OtoUret},
      IsEmriNo{std::move(IsEmriNo)} {}

// Defined here because the header only declares TXQuery, and destroying ownQuery_ needs the whole
// type.
TReceteEngine::~TReceteEngine() = default;

SqlText TReceteEngine::OtoUretimParametresi() const {
    return SqlQuote("H");
}

std::string TReceteEngine::treeKey(const std::string& product, const std::string& variant,
                                   std::int32_t parentId) const {
    // Upper-casing here makes a lookup independent of the case in which the caller or the row
    // writes a code.
    return PadRight(upperLetters(product), productWidth) + PadRight(upperLetters(variant), variantWidth) +
           std::to_string(parentId);
}

RecipeItems* TReceteEngine::ReceteBul(const std::string& product, const std::string& variant, std::int32_t parentId) {
    // Only a work order's copy tells the lines of one component apart by the line they belong to.
    const auto found = tree_.find(treeKey(product, variant, IsEmriNo.empty() ? 0 : parentId));
    return found == tree_.end() ? nullptr : &found->second;
}

RecipeItems* TReceteEngine::ReceteGetir(const std::string& MamulKodu, const std::string& YapKod,
                                        std::int32_t UstReceteId, bool EksikseGetir) {
    // A raw component has no lines and so counts as a miss: asking for one with EksikseGetir set
    // empties the tree and frees the items being walked. Pass false when walking down.
    if (auto* lines = ReceteBul(MamulKodu, YapKod, UstReceteId); lines || !EksikseGetir) return lines;

    // readRows appends, so lists left from an earlier explosion would mix with the new lines.
    Temizle();
    // Set before readRows, because KalemOku decides by it whether a line has policies of its own.
    IsEmriRecetesi_ = IsEmriReceteOku(MamulKodu, YapKod);
    if (!IsEmriRecetesi_) runRecipeProcedure(MamulKodu, YapKod);
    readRows();
    refuseCycles();
    return ReceteBul(MamulKodu, YapKod, UstReceteId);
}

bool TReceteEngine::IsEmriReceteOku(const std::string& product, const std::string& variant) {
    // A blank work order number returns false, which sends ReceteGetir on to the general
    // procedure.
    if (trim(IsEmriNo).empty()) return false;
    if (!onSqlServer()) throw Exception{"A work order's recipe is read in SQL Server's dialect only"};
    return Sorgu.OpenSQL(sql("--Select\r\nExec KVP_ISEMRIRECETEGETIR {},{},{},{},0,{},{},1,0,0", IsEmriNo, product,
                             variant, Sira, OprBil, OtoUret));
}

void TReceteEngine::runRecipeProcedure(const std::string& product, const std::string& variant) {
    if (!onSqlServer()) throw Exception{"Recipes are exploded in SQL Server's dialect only"};
    // No comma stands before the extra arguments in the pattern, so RecipeSpExtraArgs has to bring
    // its own when it gives any.
    Sorgu.OpenSQL(sql("--Select\r\nExec RECETEGETIR {},{},{},0,{},{},{},{}{},{}", product, variant, Sira, SetNo, OprBil,
                      OtoUret, OtoUretimParametresi(), RecipeSpExtraArgs(), SonParametre));
}

void TReceteEngine::readRows() {
    for (const auto& row : Sorgu) {
        auto key = treeKey(row["MAMUL_KODU"].AsString(), row["MAMYAPKOD"].AsString(), row["UST_RECETE_ID"].AsInteger());
        tree_[std::move(key)].push_back(KalemOku(row));
    }
}

RecipeItem TReceteEngine::KalemOku(const TXKavSet& row) {
    // The class is chosen from the row first; the object's fields are filled afterwards.
    auto item = KalemOlustur(row);
    auto& K = *item;
    lineColumns().load(row, K);
    for (auto* code : {&K.MamulKodu, &K.GecSonSetNo, &K.MamulYapKod, &K.HamYapKod}) *code = upperLetters(*code);
    // Keeps whole days only: 45000.75 becomes 45000.
    K.GecerlilikTarihi = narrow<std::int32_t>(truncated(row["GECERLILIK_TARIHI"].AsDateTime().days()));
    if (K.GecSonDurum == '\0') K.GecSonDurum = 'E';
    if (K.StokMaliyet == '\0') K.StokMaliyet = 'S';
    K.CYedek2Hayir = row["C_YEDEK2"].AsChar('H') == 'H';
    K.IsEmriRecetesi = IsEmriRecetesi_;
    // A work order's copy chooses no alternatives of its own.
    if (!IsEmriRecetesi_) {
        alternativeColumns().load(row, K);
        for (auto* policy : {&K.AltPolitikaUsk, &K.AltPolitikaDat, &K.AltPolitikaAcf})
            if (*policy == '\0') *policy = 'H';
    }
    return item;
}

// A work order's copy is kept by hand, so what it gives may lead back into itself anywhere. Walked without recursion.
void TReceteEngine::refuseCycles() const {
    // Points into tree_, which stays unchanged during the walk.
    struct Parent {
        const RecipeItems* lines;
        std::size_t next;
        const std::string* key;
    };
    std::vector<Parent> way;
    std::set<std::string_view> finished;
    const auto enter = [&](const std::string& key) {
        const auto found = tree_.find(key);
        // A component without a node is a leaf, and a finished one has been followed to its end,
        // so a part shared by several parents is walked once.
        if (found == tree_.end() || finished.contains(key)) return;
        const auto onTheWay = std::ranges::find(way, key, [](const Parent& parent) { return *parent.key; });
        // If A gives B and B gives A, the way is A, B when A comes up again, and the message reads
        // "A > B > A". RaiseWarning must not return, or the parent would be pushed again and the
        // walk would not end.
        if (onTheWay != way.end()) {
            std::string text;
            for (auto step = onTheWay; step != way.end(); ++step) text += itemName(*step) + " > ";
            RaiseWarning("Reçete kendini içeriyor: " + text + itemName(*onTheWay));
        }
        // Stores the tree's own key, as the argument may be a temporary.
        way.push_back({&found->second, 0, &found->first});
    };

    // Starts from every node, so a cycle that the top product does not reach is found too.
    for (const auto& [key, lines] : tree_) {
        enter(key);
        while (!way.empty()) {
            auto& parent = way.back();
            if (parent.next == parent.lines->size()) {
                finished.insert(*parent.key);
                way.pop_back();
                continue;
            }
            // next moves on before enter is called, since enter may grow the vector and leave
            // parent dangling; line refers to an item in the tree and stays valid.
            const auto& line = *(*parent.lines)[parent.next++];
            // The line's own ReceteId is the parent id of the lines below it.
            enter(treeKey(line.HamKodu, line.HamYapKod, IsEmriNo.empty() ? 0 : line.ReceteId));
        }
    }
}

RecipeItem TUretimReceteEngine::KalemOlustur(const TXKavSet& Satir) {
    return TReceteFactory::UretimKalemiOlustur(Satir, false);
}

SqlText TReceteAgacEngine::OtoUretimParametresi() const {
    // Read when the general procedure runs, so AgacTumSeviye must be set before the ReceteGetir
    // call that explodes the recipe.
    return SqlQuote(AgacTumSeviye ? "E" : "H");
}

} // namespace talvoren
