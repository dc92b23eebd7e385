/*
 * Decides which components stand in for a recipe line and how much of each is needed.
 * AlternatifListesi first looks up a revision of the line's component and lets a RevisionStrategy
 * divide the need between the line and the revision. Then an AlternativeStrategy, picked by the
 * policy of the line that results, divides that line's need among it and its alternatives. Rows of
 * either kind become Candidate values, which the Strategy base turns into items with quantities in
 * the candidate's own units. If neither step yields an item, the result is empty.
 */
#include "production/recipes/alternatives.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/services/messages.hpp"
#include "core/sql/dialect.hpp"
#include "documents/storage/configurations.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "production/planning/balance_cache.hpp"
#include "production/planning/planning_queries.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr int revisionShortMessage = 2565;
// Stands in where a policy column is absent or empty. Uygulanir rejects it for revisions, and lets
// it pass for alternatives only when the run asks for a priority.
constexpr char none = 'H';

/// A row that may stand in for the line: an alternative component, or the component of a revision. Both kinds of row
/// keep the ratio, the priority, the quantity and the scraps in the same places.
struct Candidate {
    std::string AltKodu, AltYapKod;
    double PlanlamaOrani = 0;
    // The lower number comes first; on a tie the strategies put the alternative before the line.
    std::int16_t Oncelik = 0;
    double Miktar = 0;
    char MiktarKatSabit = 0; ///< 'S': Miktar is per the line's quantity; 'K': per unit of the need.
    double FireMiktar = 0, SabitFireMiktar = 0;
    std::int32_t DepoKodu = 0;
    /// Only a revision brings policies of its own.
    char PolitikaUsk = none, PolitikaDat = none, PolitikaAcf = none;

    /// An empty mark counts as the fallback.
    bool perLineQuantity(char fallback) const { return (MiktarKatSabit ? MiktarKatSabit : fallback) == 'S'; }
};

char firstLetter(const TXKavSet& row, std::string_view column) {
    const auto field = row.FindField(column);
    return field ? field->AsChar(none) : none;
}

// Fields 2, 3, 4, 6 and 7 are read by position: ratio, priority, quantity, scrap and fixed scrap.
// The query for alternatives and revisionStatement must both keep these columns in those places;
// the others are found by name.
Candidate readCandidate(const TXKavSet& row) {
    return {.AltKodu = row["ALTKODU"].AsString(),
            .AltYapKod = row["ALTYAPKOD"].AsString(),
            .PlanlamaOrani = row.Fields(2).AsFloat(),
            .Oncelik = narrow<std::int16_t>(row.Fields(3).AsLargeInt()),
            .Miktar = row.Fields(4).AsFloat(),
            .MiktarKatSabit = row["MIKTAR_KAT_SABIT"].AsChar(),
            .FireMiktar = row.Fields(6).AsFloat(),
            .SabitFireMiktar = row.Fields(7).AsFloat(),
            .DepoKodu = row["DEPO_KODU"].AsInteger(),
            .PolitikaUsk = firstLetter(row, "ALTERNATIF_POLITIKASI_USK"),
            .PolitikaDat = firstLetter(row, "YENIALTERNATIF_POLITIKASI_DAT"),
            .PolitikaAcf = firstLetter(row, "YENIALTERNATIF_POLITIKASI_ACF")};
}

// Lets a missing variant compare like an empty one; a plain comparison with NULL would drop the
// row.
SqlText nullable(const char* column) {
    return SqlIsNull(trustedSql(column), TFieldType::ftString);
}

SqlText candidateItemStatement(const Candidate& row) {
    return sql("SELECT EA.OTOREC OTOREC, EA.MAMULMU MAMULMU, A.ALIS_FIAT1 ALIS_FIAT1, A.STOK_ADI STOK_ADI,"
               " A.OLCU_BR1 OLCU_BR1, A.KILIT KILIT, {}, EA.DEPO_KODU, EA.CIKIS_SERI, EA.GIRIS_SERI, EA.SERI_GIR_OT"
               " FROM STSABIT A, ESNSTMAS EA LEFT OUTER JOIN ESNYAPMAS AYAP ON EA.YAPKOD = AYAP.YAPKOD"
               " WHERE A.STOK_KODU = {} AND EA.STOKKODU = {} AND {} = {}",
               YapilandirmaAciklamaIfadesi("AYAP.YAPKOD", "AYAP.YAPACIK", "YAPACIK"), row.AltKodu, row.AltKodu,
               nullable("EA.YAPKOD"), row.AltYapKod);
}

/// What an alternative line takes of its component's item, as candidateItemStatement reads it.
const RecordTable<TReceteKalem>& candidateItemColumns() {
    using K = TReceteKalem;
    static const RecordTable<K> table{
        {"OTOREC", &K::OtomatikUretim},       {"MAMULMU", &K::HamMamulMu},   {"KILIT", &K::HamKilitli},
        {"ALIS_FIAT1", &K::AlisFiyat1},       {"STOK_ADI", &K::HamStokAdi},  {"YAPACIK", &K::HamYapKodAdi},
        {"OLCU_BR1", &K::HamOlcuBr1},         {"CIKIS_SERI", &K::CikisSeri}, {"GIRIS_SERI", &K::GirisSeri},
        {"SERI_GIR_OT", &K::SeriGirOtomatik},
    };
    return table;
}

bool sameComponent(const TReceteKalem& item, const std::string& code, const std::string& variant) {
    return upperLetters(item.HamKodu) == upperLetters(code) && upperLetters(item.HamYapKod) == upperLetters(variant);
}

/// What every strategy shares: the line, and the quantities and items that a candidate row makes of it.
class Strategy {
public:
    // Keeps a pointer and a reference, not copies, so the line and the run must outlive the
    // strategy.
    Strategy(const TUretimRecete& line, const TAlternativeManager::Run& run) : line_{&line}, run_{run} {}
    virtual ~Strategy() = default;

    /// The line the strategy works for: a revision may have taken its place.
    const TUretimRecete& line() const { return *line_; }

protected:
    double AltMiktar(const Candidate& row) const { return AltMiktarIhtiyac(row, line().GerekenMiktar); }
    // The need is in the line's units, the result in the candidate's. With a line quantity of 2, a
    // row quantity of 3 and a need of 10, mark 'S' gives 3 * 10 / 2 = 15 and mark 'K' gives 3 * 10
    // = 30. An empty mark counts as 'S'.
    double AltMiktarIhtiyac(const Candidate& row, double need) const {
        return row.perLineQuantity('S') ? divide(row.Miktar * need, line().Miktar) : row.Miktar * need;
    }
    // Differs from AltMiktar only for an empty mark, which counts as 'K' here: the same figures
    // then give 30, not 15.
    double AltMiktarK(const Candidate& row) const {
        const double need = line().GerekenMiktar;
        return row.perLineQuantity('K') ? divide(row.Miktar * need, line().Miktar) : row.Miktar * need;
    }
    // An alternative's balance is looked up in the same warehouse that its item is given, since
    // both ask here.
    std::int32_t depot(const Candidate& row) const { return run_.Param.KalemDeposu ? row.DepoKodu : run_.Param.Depo; }
    double balanceOf(const Candidate& row) const {
        return run_.Bakiyeler.Bakiye(row.AltKodu, row.AltYapKod, depot(row));
    }
    double lineBalance() const { return run_.Bakiyeler.KalemBakiyesi(line()); }

    RecipeItem AlternatifKalemiOku(const Candidate& row, double need) const;
    RecipeItem KalemKopyasi(double need) const;
    /// Appends the item and takes what it covers, in the line's units, off the rest.
    void AltEkle(RecipeItem item, const Candidate& row, double& Kalan, RecipeItems& list) const;
    /// What the line's own stock covers of the rest.
    bool OrijinalBakiyeden(double& Kalan, RecipeItems& list) const;

    double quantity(double value) const { return RoundDecimal(run_.Yuvarlama.quantity(), value); }

    const TUretimRecete* line_;
    const TAlternativeManager::Run& run_;
};

// The product, the operation and the cost come from the line; the code, quantities and scraps from
// the row; the name, unit, price and serial flags from the item's card. The need must already be
// in the row's units and is stored unrounded.
RecipeItem Strategy::AlternatifKalemiOku(const Candidate& row, double need) const {
    TXQuery card;
    card.OpenSQL(candidateItemStatement(row));
    auto item = TReceteFactory::AlternatifSatiri(card, line().AltPolitikaUsk, false);
    auto& A = *item;
    A.MamulKodu = line().MamulKodu;
    A.MamulYapKod = line().MamulYapKod;
    A.MamulStokAdi = line().MamulStokAdi;
    A.MamulYapKodAdi = line().MamulYapKodAdi;
    A.FormulToplami = line().FormulToplami;
    A.MamulOlcuBr1 = line().MamulOlcuBr1;
    A.UretimMiktari = quantity(line().UretimMiktari);
    A.HamKodu = row.AltKodu;
    A.HamYapKod = row.AltYapKod;
    A.Oncelik = row.Oncelik;
    A.PlanlamaOrani = row.PlanlamaOrani;
    A.Miktar = quantity(row.Miktar);
    A.FireMik = quantity(row.FireMiktar);
    A.SabitFireMik = quantity(row.SabitFireMiktar);
    A.StokMaliyet = line().StokMaliyet;
    A.MiktarSabit = line().MiktarSabit;
    A.OpNo = line().OpNo;
    A.DepoKodu = depot(row);
    candidateItemColumns().load(card, A);
    // Has to follow the load, which would overwrite a price rounded earlier.
    A.AlisFiyat1 = RoundDecimal(run_.Yuvarlama.amount(), A.AlisFiyat1);
    A.Yuvarlama = run_.Yuvarlama;
    A.GerekenMiktar = need;
    return item;
}

RecipeItem Strategy::KalemKopyasi(double need) const {
    auto item = TReceteFactory::AlternatifKalemi(line(), false);
    // Copies the TReceteKalem part alone; what TUretimRecete adds stays as the factory set it. The
    // figures, the rounding and the need are set afterwards, so that this copy cannot undo them.
    static_cast<TReceteKalem&>(*item) = line();
    for (double* figure : {&item->Miktar, &item->FireMik, &item->SabitFireMik, &item->UretimMiktari})
        *figure = quantity(*figure);
    item->Yuvarlama = run_.Yuvarlama;
    item->GerekenMiktar = need;
    return item;
}

// Reverses AltMiktarIhtiyac. With a line quantity of 2 and a row quantity of 3 under 'S', an item
// of 9 covers 9 / 3 * 2 = 6, so a rest of 10 falls to 4; under 'K' it covers 3. Both must use the
// same fallback 'S', or an empty mark would take a wrong amount off the rest.
void Strategy::AltEkle(RecipeItem item, const Candidate& row, double& Kalan, RecipeItems& list) const {
    const double covered = divide(item->GerekenMiktar, row.Miktar);
    Kalan -= row.perLineQuantity('S') ? covered * line().Miktar : covered;
    list.push_back(std::move(item));
}

bool Strategy::OrijinalBakiyeden(double& Kalan, RecipeItems& list) const {
    const double balance = lineBalance();
    if (balance <= 0) return false;
    // When the stock suffices, this is the rest itself, so Kalan becomes exactly 0 and callers may
    // compare it with 0.
    const double taken = std::min(balance, Kalan);
    Kalan -= taken;
    list.push_back(KalemKopyasi(taken));
    return true;
}

// The alternative components.

class AlternativeStrategy : public Strategy {
public:
    using Strategy::Strategy;

    RecipeItems AlternatifleriGetir() {
        // The letter affects just the query, which is told whether the policy is 'O'; how the need
        // is spread follows from the strategy object.
        const char chosen = run_.Oncelik > 0 && line().priorityMayChange ? 'C' : Politika();
        AlternatifBilesenleriOku(run_.Sorgu2, line().MamulKodu, line().MamulYapKod, chosen != 'O', run_.Oncelik,
                                 line().OpNo, line().HamYapKod, line().HamKodu);
        run_.Sorgu2.Execute();
        std::vector<Candidate> rows;
        for (const auto& row : run_.Sorgu2) rows.push_back(readCandidate(row));
        RecipeItems list;
        // Without alternatives the list stays empty, and even the ratio policy makes no reduced
        // copy of the line. The strategies may therefore rely on a first row.
        if (!rows.empty()) AlternatifListesiOlustur(rows, list);
        return list;
    }

protected:
    virtual char Politika() const = 0;
    virtual void AlternatifListesiOlustur(const std::vector<Candidate>& rows, RecipeItems& list) = 0;
};

/// The first alternative takes the whole need, when the run asks for its priority or the line gives way to it.
class TAlternativeOncelik : public AlternativeStrategy {
    using AlternativeStrategy::AlternativeStrategy;
    char Politika() const override { return 'C'; }
    void AlternatifListesiOlustur(const std::vector<Candidate>& rows, RecipeItems& list) override {
        const auto& first = rows.front();
        // With no priority asked for, a line of priority 1 stays ahead of an alternative of 2 and
        // the list is left empty; a line of 2 yields to an alternative of 1 or 2.
        if (run_.Oncelik != 0 || line().Oncelik >= first.Oncelik)
            list.push_back(AlternatifKalemiOku(first, AltMiktar(first)));
    }
};

/// The line and every alternative each take their planning ratio of the need.
class TAlternativeOranlar : public AlternativeStrategy {
    using AlternativeStrategy::AlternativeStrategy;
    char Politika() const override { return 'O'; }
    void AlternatifListesiOlustur(const std::vector<Candidate>& rows, RecipeItems& list) override {
        // At a need of 10 with ratios of 60 for the line and 40 for an alternative, the line keeps
        // 6. An alternative quantity of 3 against a line quantity of 2 turns the 10 into 15, of
        // which 40 percent is 6.
        list.push_back(KalemKopyasi(line().PlanlamaOrani / 100 * line().GerekenMiktar));
        for (const auto& row : rows) list.push_back(AlternatifKalemiOku(row, AltMiktar(row) * row.PlanlamaOrani / 100));
    }
};

/// The need is covered from the stocks of the line and its alternatives, in the order of their priorities; what no
/// stock covers goes to the first of them.
class TAlternativeBakiye : public AlternativeStrategy {
    using AlternativeStrategy::AlternativeStrategy;
    char Politika() const override { return 'B'; }
    void AlternatifListesiOlustur(const std::vector<Candidate>& rows, RecipeItems& list) override {
        // Counted in the line's units throughout. Take a need of 10, a line of priority 2 with
        // stock 3 and quantity 2, and one alternative of priority 1 with stock 9 and quantity 3
        // under 'S'. The alternative gives min(15, 9) = 9 and leaves 4, the line gives 3 and
        // leaves 1, and placeUncovered adds 3 * 1 / 2 = 1.5 to the alternative, making 10.5.
        double Kalan = line().GerekenMiktar;
        bool lineUsed = false;
        for (const auto& row : rows) {
            if (Kalan <= 0) break;
            // The line takes its turn just before the first alternative with a higher number;
            // lineUsed keeps its stock from being taken twice.
            if (row.Oncelik > line().Oncelik && !lineUsed) {
                OrijinalBakiyeden(Kalan, list);
                lineUsed = true;
                if (Kalan == 0) break;
            }
            if (const double balance = balanceOf(row); balance > 0)
                AltEkle(AlternatifKalemiOku(row, std::min(AltMiktarIhtiyac(row, Kalan), balance)), row, Kalan, list);
        }
        if (!lineUsed && Kalan > 0) OrijinalBakiyeden(Kalan, list);
        if (Kalan > 0) placeUncovered(rows.front(), Kalan, list);
    }

    // Raises an item already in the list rather than adding a second one for the same component.
    // The rest is in the line's units, so an alternative's share is converted first.
    void placeUncovered(const Candidate& first, double Kalan, RecipeItems& list) const {
        if (line().Oncelik < first.Oncelik) {
            if (auto* same = find(list, line().HamKodu, line().HamYapKod))
                same->GerekenMiktar += Kalan;
            else
                list.push_back(KalemKopyasi(Kalan));
            return;
        }
        const double need = AltMiktarIhtiyac(first, Kalan);
        if (auto* same = find(list, first.AltKodu, first.AltYapKod))
            same->GerekenMiktar += need;
        else
            AltEkle(AlternatifKalemiOku(first, need), first, Kalan, list);
    }

    // The list keeps ownership of the item; null when the component is not in it.
    static TUretimRecete* find(const RecipeItems& list, const std::string& code, const std::string& variant) {
        const auto found =
            std::ranges::find_if(list, [&](const RecipeItem& item) { return sameComponent(*item, code, variant); });
        return found == list.end() ? nullptr : found->get();
    }
};

/// One source covers the whole need: the line when its stock does and it comes first, else the first alternative
/// whose stock does; failing both, the one of them that comes first.
class TAlternativeYuzdeYuz : public AlternativeStrategy {
    using AlternativeStrategy::AlternativeStrategy;
    char Politika() const override { return 'Y'; }
    void AlternatifListesiOlustur(const std::vector<Candidate>& rows, RecipeItems& list) override {
        for (const auto& row : rows) {
            if (row.Oncelik > line().Oncelik && lineBalance() > line().GerekenMiktar) {
                list.push_back(KalemKopyasi(line().GerekenMiktar));
                return;
            }
            // Compared in the alternative's units: a need of 10 that converts to 15 asks for a
            // stock of 15.
            if (balanceOf(row) >= AltMiktar(row)) {
                list.push_back(AlternatifKalemiOku(row, AltMiktar(row)));
                return;
            }
        }
        const auto& first = rows.front();
        if (line().Oncelik < first.Oncelik)
            list.push_back(KalemKopyasi(line().GerekenMiktar));
        else
            list.push_back(AlternatifKalemiOku(first, AltMiktar(first)));
    }
};

// The revisions.

class RevisionStrategy : public Strategy {
public:
    using Strategy::Strategy;

    /// `row` stands on the revision's row.
    RecipeItems RevizyonlariGetir(const TXKavSet& row) {
        RecipeItems list;
        if (row.Found()) RevizyonListesiOlustur(readCandidate(row), list);
        return list;
    }

protected:
    virtual void RevizyonListesiOlustur(const Candidate& row, RecipeItems& list) = 0;

    /// The revised line, which takes the line's place.
    void RevizyonaGec(const Candidate& row, double need, RecipeItems& list) {
        // Built before line_ moves on, because it takes the product, operation and cost from the
        // line being replaced.
        auto item = AlternatifKalemiOku(row, need);
        // AlternatifKalemiOku passed on the old line's policy. The revision's own letter decides
        // next whether and how AlternatifListesi looks for alternatives.
        item->AltPolitikaUsk = row.PolitikaUsk;
        item->AltPolitikaDat = row.PolitikaDat;
        item->AltPolitikaAcf = row.PolitikaAcf;
        // Points at the item itself, which the list owns from the next statement on. Moving the
        // list leaves the address valid; destroying the item does not.
        line_ = item.get();
        list.push_back(std::move(item));
    }

    bool BakiyeYeterli(RecipeItems& list) const {
        // A stock equal to the need is enough. line_ is not changed here, so alternatives are then
        // sought for the original line.
        if (lineBalance() < line().GerekenMiktar) return false;
        list.push_back(KalemKopyasi(line().GerekenMiktar));
        return true;
    }
};

/// The line's stock is used up first; the revision takes the rest.
class TRevizyonBakiye : public RevisionStrategy {
    using RevisionStrategy::RevisionStrategy;
    void RevizyonListesiOlustur(const Candidate& row, RecipeItems& list) override {
        double Kalan = line().GerekenMiktar;
        if (Kalan <= 0) return;
        OrijinalBakiyeden(Kalan, list);
        if (Kalan != 0) RevizyonaGec(row, AltMiktarIhtiyac(row, Kalan), list);
    }
};

/// The line stays while its stock covers the whole need; else the revision takes all of it.
class TRevizyonYuzdeYuz : public RevisionStrategy {
    using RevisionStrategy::RevisionStrategy;
    void RevizyonListesiOlustur(const Candidate& row, RecipeItems& list) override {
        if (!BakiyeYeterli(list)) RevizyonaGec(row, AltMiktarK(row), list);
    }
};

/// The line stays while its stock covers the whole need; else the run stops.
class TRevizyonKes : public RevisionStrategy {
    using RevisionStrategy::RevisionStrategy;
    void RevizyonListesiOlustur(const Candidate&, RecipeItems& list) override {
        if (BakiyeYeterli(list)) return;
        // Without a handler the exception ends the call. With one, the list stays empty if the
        // handler returns.
        if (!run_.HataOlayi) throw EAbort{};
        run_.HataOlayi(line().HamKodu + " " + line().HamYapKod +
                       ModuleMessageText(revisionShortMessage, productionModule));
    }
};

std::unique_ptr<AlternativeStrategy> alternativeStrategy(char letter, const TUretimRecete& line,
                                                         const TAlternativeManager::Run& run) {
    switch (letter) {
    case 'B': return std::make_unique<TAlternativeBakiye>(line, run);
    case 'O': return std::make_unique<TAlternativeOranlar>(line, run);
    case 'Y': return std::make_unique<TAlternativeYuzdeYuz>(line, run);
    default: return std::make_unique<TAlternativeOncelik>(line, run); // 'C', and 'H' under the run's priority
    }
}

std::unique_ptr<RevisionStrategy> revisionStrategy(char letter, const TUretimRecete& line,
                                                   const TAlternativeManager::Run& run) {
    switch (letter) {
    case 'B': return std::make_unique<TRevizyonBakiye>(line, run);
    case 'K': return std::make_unique<TRevizyonKes>(line, run);
    default: return std::make_unique<TRevizyonYuzdeYuz>(line, run);
    }
}

// Must agree with the two factories, whose default branches accept any letter: one missing here is
// turned away by Uygulanir, and one added here without a case of its own would get the default
// strategy.
bool hasStrategy(char letter, Replacement kind) {
    const std::string_view letters = kind == Replacement::revision ? "BKY" : "BCOYH";
    return letters.find(letter) != std::string_view::npos;
}

// The leading columns stand in the places readCandidate expects. YENIMIKTARSABITLE is turned into
// the marks of Candidate, 'H' into 'K' and 'E' into 'S'; other values give NULL. The scraps are 0
// for a revision, and `place` narrows the search to a product, an operation, both or neither.
SqlText revisionStatement(const TReceteKalem& K, const SqlText& place) {
    return sql("SELECT ESN.DEPO_KODU, ST.REVIZYON_POLITIKASI_USK, BILDEG.YENIPLANLAMA_ORANI AS PLANLAMA_ORANI,"
               " BILDEG.YENIONCELIK AS ONCELIK, BILDEG.YENIMIKTAR AS MIKTAR, YENIBIL AS ALTKODU, 0 AS FIREMIKTAR,"
               " 0 AS SABITFIREMIKTARI, YENIALTERNATIF_POLITIKASI_USK AS ALTERNATIF_POLITIKASI_USK,"
               " CASE YENIMIKTARSABITLE WHEN 'H' THEN 'K' WHEN 'E' THEN 'S' END AS MIKTAR_KAT_SABIT, BILDEG.*,"
               " YENIBILYAPKOD AS ALTYAPKOD FROM BILDEG{0} LEFT JOIN SETNOTAR ST{0} ON ST.REVNO = BILDEG.REVNO"
               " LEFT JOIN ESNSTMAS ESN{0} ON ESN.STOKKODU = BILDEG.YENIBIL AND {1} = {2}"
               " WHERE ESKIBIL = {3} AND {4} = {5} AND BILDEG.REVNO IN (SELECT REVNO FROM REVYANSNO"
               " WHERE YANSITMANO = {6}) AND {7}",
               NoLockHint(), nullable("ESN.YAPKOD"), nullable("BILDEG.YENIBILYAPKOD"), K.HamKodu,
               nullable("ESKIBILYAPKOD"), K.HamYapKod, K.GecSonSetNo, place);
}

bool withoutRevision(const TReceteKalem& K) {
    return K.GecSonSetNo.empty() || K.GecSonSetNo == "00000000" || K.GecSonDurum == 'I' || K.GecSonDurum == 'Y' ||
           K.GecerlilikTarihi <= 0;
}

} // namespace

bool TAlternativeManager::Uygulanir(const TReceteKalem& K, std::int32_t Oncelik, char Politika, Replacement kind) {
    if (K.Fiktif || K.IsEmriRecetesi) return false;
    // 'H' passes when the run asks for priority 1 or higher and the line's priority may change,
    // and then leads to TAlternativeOncelik. AlternatifListesi passes 0 for revisions, so 'H'
    // fails there.
    if (Politika == none && (Oncelik < 1 || !K.priorityMayChange)) return false;
    return hasStrategy(Politika, kind);
}

// When a revision is found, Sorgu is left on its row for RevizyonlariGetir to read, so it must not
// be reopened in between.
char TAlternativeManager::RevizyonPolitikasi(const TReceteKalem& K, TXQuery& Sorgu) {
    if (withoutRevision(K)) return none;
    const auto product = sql("MAMUL_KODU = {} AND {} = {}", K.MamulKodu, nullable("BILDEG.MAMYAPKOD"), K.MamulYapKod);
    const auto operation = sql("OPNO = {}", K.OpNo);
    // The most particular revision wins: of the product and operation, of the product, of the operation, of any.
    for (const auto& place : {product + " AND " + operation, product + " AND OPNO IS NULL",
                              "MAMUL_KODU IS NULL AND " + operation, SqlText{"MAMUL_KODU IS NULL AND OPNO IS NULL"}})
        if (Sorgu.OpenSQL(revisionStatement(K, place))) return Sorgu["REVIZYON_POLITIKASI_USK"].AsChar(none);
    // No place had a revision. A row that is found ends the search even if its policy is empty,
    // without trying the less particular places.
    return none;
}

// K is both input and output: after a revision it may point at the revised item, which the result
// owns in items or in withdrawn. The result must then live as long as K is used.
ReplacementItems TAlternativeManager::AlternatifListesi(const TUretimRecete*& K, const Run& run) {
    TXQuery revisionRow;
    RecipeItems revised;
    if (const char R = RevizyonPolitikasi(*K, revisionRow); Uygulanir(*K, 0, R, Replacement::revision)) {
        const auto strategy = revisionStrategy(R, *K, run);
        revised = strategy->RevizyonlariGetir(revisionRow);
        // The strategy ends with this block, but its line is either the caller's or an item held
        // by `revised`.
        K = &strategy->line();
    }
    RecipeItems alternatives;
    // Read from K after the revision step, so a revised line is judged by its own policy.
    if (const char A = K->AltPolitikaUsk; Uygulanir(*K, run.Oncelik, A, Replacement::alternative))
        alternatives = alternativeStrategy(A, *K, run)->AlternatifleriGetir();

    // The alternatives carry the revised line themselves.
    ReplacementItems result;
    // Say the line keeps 4 and the revision takes 6. If the revision has alternatives, its item
    // moves to withdrawn, since they now carry those 6, and the line's 4 stays in items. Without
    // alternatives both stay in items.
    for (auto& item : revised) {
        const bool carried = !alternatives.empty() && item->MamulKodu == K->MamulKodu &&
                             item->MamulYapKod == K->MamulYapKod && item->HamKodu == K->HamKodu &&
                             item->HamYapKod == K->HamYapKod;
        (carried ? result.withdrawn : result.items).push_back(std::move(item));
    }
    std::ranges::move(alternatives, std::back_inserter(result.items));
    return result;
}

} // namespace talvoren
