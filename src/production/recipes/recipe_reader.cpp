/*
 * Explodes a production run recursively into one flat list and prices it. Every level goes through
 * Patlat, which fetches a recipe and hands its lines to Kalemler; a line that must itself be made
 * leads back into Patlat before it is appended, so components stand ahead of what they go into.
 * Param.Miktar, SonSiraNo, Derinlik and Yol carry the state of the recursion: the quantity being
 * exploded, the last production number, the depth and the path. Unit costs are collected in the
 * cost engine under production numbers, and balances live in a cache that outlasts a single run.
 */
#include "production/recipes/recipe_reader.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/scope.hpp"
#include "production/recipes/recipe_engine.hpp"
#include "root/objects/error_object.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr int lockedCardMessage = 2178;
constexpr int lockedUseMessage = 2179;
/// As many as a figure keeps, when the user has no settings of the production module.
constexpr std::int16_t allDecimals = 8;

Rounding productionRounding() {
    Rounding rounding;
    if (const auto values = GetNdsValues(session().KullaniciNo, productionModule, 0))
        rounding.places = values->decimals;
    else
        rounding.places.fill(allDecimals);
    return rounding;
}

// Writes the resolved date back into Param, so a later change of Tarih no longer moves the cost
// date.
TMaliyetEngine costEngineFor(TProductionParam& Param, const TXQuery* parameters) {
    if (Param.MaliyetTarihi.days() == -1) Param.MaliyetTarihi = Param.Tarih;
    const auto text = [&](std::string_view column) { return parameters ? (*parameters)[column].AsString() : ""; };
    return TMaliyetEngine{MalCinsiKodu(text("MAL_CINS1")), text("MALIYET_ALISFIAT1"), MalCinsiKodu(text("MAL_CINS2")),
                          Param.MaliyetTarihi};
}

/// What the product of a run takes of its card.
const RecordTable<TMamulRecete>& productCardColumns() {
    using M = TMamulRecete;
    static const RecordTable<M> table{
        {"GIRIS_SERI", &M::GirisSeri}, {"SERI_GIR_OT", &M::SeriGirOtomatik}, {"OLCU_BR1", &M::OlcuBr1}};
    return table;
}

// True for every class derived from TYariMamulRecete, including the production line of a
// fictitious product, which callers have to tell apart themselves.
bool isSemiFinished(const TUretimRecete& K) {
    return dynamic_cast<const TYariMamulRecete*>(&K) != nullptr;
}

[[noreturn]] void refuseWithoutRecipe(const std::string& product) {
    const std::string message = "Ürünün reçetesi yok";
    throw ETalvorenX{{static_cast<int>(ErrorCode::ruleBroken), message, product},
                     errorDescription(ErrorCode::ruleBroken, message, product)};
}

} // namespace

TUretimReceteGetir::TUretimReceteGetir(TProductionParam& Param)
    : Param{Param},
      Switches{Param.Parametreler ? productionSwitches(*Param.Parametreler) : ProductionSwitches{}},
      Yuvarlama{productionRounding()},
      Maliyet{costEngineFor(Param, Param.Parametreler)} {}

TUretimReceteGetir::~TUretimReceteGetir() = default;

// Created on first use and then kept, so later rows see the balances that earlier ones left.
TBalanceCache& TUretimReceteGetir::Bakiyeler() {
    if (!Bakiyeler_) Bakiyeler_.emplace(Param);
    return *Bakiyeler_;
}

RecipeItems TUretimReceteGetir::Getir() {
    // Each row is a run of its own: what the previous one made must not stand for this one's product.
    Mamul_.reset();
    RecipeItems result;
    Patlat(Param.MamulKodu, Param.YapKod, false, 1, nullptr, result, 0);
    // Mamul_ is filled when the top level finds lines, so an empty one here means that there was
    // no recipe.
    if (!Mamul_) refuseWithoutRecipe(Param.MamulKodu);
    SonIslem();
    return result;
}

void TUretimReceteGetir::Patlat(const std::string& Urun, const std::string& YapKod, bool AltSeviye, std::int32_t SiraNo,
                                TReceteEngine* Motor, RecipeItems& Cikti, std::int32_t UstReceteId) {
    // Codes are compared in upper case. If A needs B and B needs A, Yol holds A, B when A comes up
    // again, and the warning reads "A > B > A". Without this the recursion would not end.
    if (std::ranges::find(Yol, upperLetters(Urun)) != Yol.end()) {
        std::string way;
        for (auto step = std::ranges::find(Yol, upperLetters(Urun)); step != Yol.end(); ++step) way += *step + " > ";
        RaiseWarning("Reçete kendini içeriyor: " + way + upperLetters(Urun));
    }
    Yol.push_back(upperLetters(Urun));
    // Runs on the early return and on exceptions too; a code left in Yol would make a second,
    // legitimate use of the same component look like a loop.
    const ScopeExit leave{[&] { Yol.pop_back(); }};

    // The run itself and components reached through an alternative arrive without an engine and
    // get one for the length of this call; other levels share their parent's.
    std::unique_ptr<TReceteEngine> own;
    if (!Motor) {
        own = std::make_unique<TUretimReceteEngine>(1, Param.SetNo, 'B', 'E', Param.IsEmriNo);
        Motor = own.get();
    }
    auto* Bilesenler = Motor->ReceteGetir(Urun, YapKod, UstReceteId, own != nullptr);
    // At a lower level a missing recipe just adds no lines; at the top it leaves Mamul_ empty,
    // which Getir refuses.
    if (!Bilesenler || Bilesenler->empty()) return;
    // Has to precede SeviyeBasla, which reads Mamul_ to decide how a fictitious product is
    // numbered. The fictitious cost is cleared because ListeBitir adds to it.
    if (!AltSeviye) {
        for (auto& item : *Bilesenler) item->FiktifBirimMaliyet = 0;
        MamulKaydiOlustur(*Bilesenler->back());
    }
    SeviyeBasla(*Bilesenler);
    const ScopeExit done{[&] { --Derinlik; }};
    Kalemler(*Bilesenler, Cikti, SiraNo, *Motor);
}

void TUretimReceteGetir::Kalemler(RecipeItems& Bilesenler, RecipeItems& Cikti, std::int32_t SiraNo,
                                  TReceteEngine& Motor) {
    for (auto& K : Bilesenler) {
        if (K->Miktar == 0 || K->HamKodu.empty()) continue;
        KalemHazirla(*K);
        if (AlternatifDene(*K, Cikti, SiraNo)) continue;
        // The engine's line stays where it is and a copy goes into the output, which takes
        // ownership.
        KalemIsle(KalemKopyala(*K), Cikti, SiraNo, &Motor);
    }
    ListeBitir(Cikti);
}

void TUretimReceteGetir::KalemHazirla(TUretimRecete& K) {
    Uyarildi = false;
    K.Yuvarlama = Yuvarlama;
    // Must be set before GerekenMiktarHesapla, which scales by it: 2 per formula total of 10 in a
    // run of 50 gives 10.
    K.UretimMiktari = Param.Miktar;
    K.GerekenMiktarHesapla();
    K.DepoAta(Param.KalemDeposu, Param.Depo);
    AlternatifHazirla(K);
}

// Serves lines and their alternatives alike. It leaves GerekenMiktar alone, so an alternative has
// to come with its own. Assigning the warehouse a second time changes nothing for a prepared line.
void TUretimReceteGetir::AlternatifHazirla(TUretimRecete& A) {
    A.DepoAta(Param.KalemDeposu, Param.Depo);
    A.UretimMiktari = Param.Miktar;
    A.FireOraniHesapla(Switches.deductsScrap, IsSwitchOn("URETIM", "FIREMIKKONTROL"));
    A.VarsayilanMaliyet();
    A.UretimFiresi = Param.Fire;
}

RecipeItem TUretimReceteGetir::KalemKopyala(const TUretimRecete& K) const {
    auto copy = TReceteFactory::UretimKalemiKopyasi(K, false);
    // Assigns the TReceteKalem part alone. FireOrani lies outside it and is carried by hand; the
    // copy's balance and unit costs start at zero and are worked out in KalemIsle.
    static_cast<TReceteKalem&>(*copy) = K;
    copy->FireOrani = K.FireOrani;
    const int quantities = Yuvarlama.quantity(), amounts = Yuvarlama.amount();
    // Rounding comes after the required quantity was worked out from the unrounded figures: with
    // two places, 3.3333 is posted as 3.33.
    for (double* figure : {&copy->Miktar, &copy->FireMik, &copy->SabitFireMik, &copy->FormulToplami,
                           &copy->GerekenMiktar, &copy->UretimMiktari})
        *figure = RoundDecimal(quantities, *figure);
    copy->AlisFiyat1 = RoundDecimal(amounts, K.AlisFiyat1);
    copy->FiktifBirimMaliyet = RoundDecimal(amounts, K.FiktifBirimMaliyet);
    return copy;
}

bool TUretimReceteGetir::AlternatifDene(const TUretimRecete& K, RecipeItems& Cikti, std::int32_t SiraNo) {
    const TUretimRecete* line = &K;
    auto replacement = TAlternativeManager::AlternatifListesi(line, {.Oncelik = Param.Oncelik,
                                                                     .HataOlayi = RevizyonHataOlayi,
                                                                     .Yuvarlama = Yuvarlama,
                                                                     .Sorgu2 = Sorgu2,
                                                                     .Bakiyeler = Bakiyeler(),
                                                                     .Param = Param});
    if (replacement.items.empty()) return false;
    // What the alternatives leave uncovered, in the line's quantity per recipe base.
    double Kalan = line->Miktar;
    for (auto& A : replacement.items) {
        // Read before the move below, which leaves A empty.
        Kalan -= A->GerekenMiktar;
        AlternatifHazirla(*A);
        KalemIsle(std::move(A), Cikti, SiraNo, nullptr);
    }
    AlternatifEksikUyarisi(*line, Kalan);
    DepoKontrol(*line);
    return true;
}

// The order matters. The lock is checked before any balance moves; BakiyeIsle settles how much to
// make, which AltUretim explodes; the cost needs the finished explosion; and the item is appended
// last, behind its components.
void TUretimReceteGetir::KalemIsle(RecipeItem K, RecipeItems& Cikti, std::int32_t SiraNo, TReceteEngine* Motor) {
    KilitKontrol(*K);
    K->Seviye = Derinlik;
    // Lines of a fictitious product keep the number that FiktifSiraNoVer gave them.
    if (!K->Fiktif) K->UstSeviye = SiraNo;
    BakiyeIsle(*K);
    AltUretim(*K, Cikti, Motor);
    if (MaliyetHesapla) KalemMaliyetlendir(*K);
    EksiBakiyeUyarisi(*K);
    DepoKontrol(*K);
    Cikti.push_back(std::move(K));
}

void TUretimReceteGetir::KilitKontrol(const TUretimRecete& K) {
    if (!IsSwitchOn("URETIM", "KILITLISTOKURETME")) return;
    if (!Sorgu.OpenSQL(sql("SELECT KILIT FROM TBLSTSABIT WHERE STOK_KODU = {}", K.HamKodu))) return;
    if (Sorgu["KILIT"].AsChar('H') != 'E') return;
    // With a handler the run ends through EAbort, after the handler has been told; without one the
    // user gets the warning below.
    if (KilitliStokOlayi) {
        KilitliStokOlayi(K);
        throw EAbort{};
    }
    RaiseWarning(ModuleMessageText(lockedCardMessage, productionModule) + ".\n" +
                 ModuleMessageText(lockedUseMessage, productionModule) + " : " + K.HamKodu);
}

// The balance is read before the line's own movement is applied and again after it. With stock use
// on, a need of 10 against a balance of 4 leaves 6 to make. The 0 passed when balances are not
// kept is harmless, as stock is netted only under OtoYmamStokKullan, which keeps them.
void TUretimReceteGetir::BakiyeIsle(TUretimRecete& K) {
    const bool keepBalances = Param.OtoYmamStokKullan || Switches.watchesBalances;
    const double balance = keepBalances ? Bakiyeler().KalemBakiyesi(K) : 0;
    K.UretilecekMiktarHesapla(Param.OtoYmamStokKullan, Switches.deductsScrap, balance);
    if (!MaliyetHesapla && !keepBalances) return;
    Bakiyeler().Uygula(K);
    K.BakiyeAta(Bakiyeler().KalemBakiyesi(K));
}

void TUretimReceteGetir::AltUretim(TUretimRecete& K, RecipeItems& Cikti, TReceteEngine* Motor) {
    // When stock may be used and covers the whole need, nothing is exploded and no production
    // number is spent.
    const bool produced = K.OtomatikUretilir() && (!Param.OtoYmamStokKullan || K.UretilecekMiktar > 0);
    if (!produced) return;
    // The component's own lines get this number as UstSeviye, and SeviyeBasla opens the cost group
    // under it, so it must be taken before Patlat.
    K.UretimSiraNo = ++SonSiraNo;
    // The component is exploded for what is still to be produced of it; the run's quantity comes back after.
    const ScopedValue explodedFor{Param.Miktar, K.UretilecekMiktar};
    Patlat(K.HamKodu, K.HamYapKod, true, K.UretimSiraNo, Motor, Cikti, K.ReceteId);
}

// The stock cost goes in first because MaliyetUygula may average it with the production cost: of a
// need of 10, 4 from stock at 3 and 6 made at 5 give 4.2. A production line is left out, its cost
// arriving through ListeBitir.
void TUretimReceteGetir::KalemMaliyetlendir(TUretimRecete& K) {
    K.BirimMaliyet = Maliyet.BirimMaliyet(K.MaliyetKodu(), K.TuketimMiktari());
    if (!isSemiFinished(K))
        K.MaliyetUygula(0);
    else if (!K.isProductionLine())
        K.MaliyetUygula(Maliyet.GrupMaliyeti(K.HamKodu, K.HamYapKod, K.UretimSiraNo));
    // Adds the line's share to its parent's group, which is how costs climb from the lowest level
    // upwards.
    if (!K.Fiktif) Maliyet.GrubaEkle(K.MamulKodu, K.MamulYapKod, K.MamulBirimMaliyet, K.UstSeviye);
}

// The list must not be empty; Patlat returns before this when it is.
void TUretimReceteGetir::SeviyeBasla(RecipeItems& Liste) {
    ++Derinlik;
    if (Liste.front()->Fiktif)
        FiktifSiraNoVer(Liste);
    else
        Maliyet.GrupKaydet(Liste.back()->MamulKodu, Liste.back()->MamulYapKod, SonSiraNo);
}

void TUretimReceteGetir::FiktifSiraNoVer(RecipeItems& Liste) {
    if (!Mamul_ || !Mamul_->Fiktif) {
        SonSiraNo = 0;
        return;
    }
    // Production lines take 1 to n and the other lines point to the one with the same
    // SarfedilenMamul. With two products, their lines get UstSeviye 1 and 2, and the first
    // component made on the way becomes number 3.
    std::int32_t n = 0;
    for (auto& line : Liste) {
        if (!line->isProductionLine()) continue;
        line->UretimSiraNo = ++n;
        line->UstSeviye = -1;
        Maliyet.GrupKaydet(line->SarfedilenMamul, "", n);
        for (auto& other : Liste)
            if (!other->isProductionLine() && other->SarfedilenMamul == line->SarfedilenMamul) other->UstSeviye = n;
    }
    SonSiraNo = n;
}

void TUretimReceteGetir::ListeBitir(RecipeItems& Cikti) const {
    // Once, when the run's own level ends: the lower levels are in the list by then.
    if (Derinlik != 1 || !Mamul_ || !Mamul_->Fiktif) return;
    // Waits for the full list because a component looks up its production line in it. A component
    // consuming 10 at 3 adds 2 per unit to a line that makes 15.
    for (const auto& item : Cikti) item->FiktifMaliyetAktar(Cikti);
}

void TUretimReceteGetir::MamulKaydiOlustur(const TUretimRecete& Son) {
    auto& product = Mamul_.emplace();
    product.Yuvarlama = Yuvarlama;
    product.MamulKodu = Son.MamulKodu;
    product.YapKod = Son.MamulYapKod;
    product.StokAdi = Son.MamulStokAdi;
    product.YapKodAdi = Son.MamulYapKodAdi;
    product.Miktar = Param.Miktar;
    product.DepoKodu = Param.GirisDepo;
    product.Fire = Param.Fire;
    product.Fiktif = Son.Fiktif;
    // Without a card row the product keeps its default serial flags and an empty unit.
    if (Sorgu.OpenSQL(
            sql("SELECT GIRIS_SERI, SERI_GIR_OT, OLCU_BR1 FROM STSABIT WHERE STOK_KODU = {}", Son.MamulKodu))) {
        productCardColumns().load(Sorgu, product);
    }
}

void TUretimReceteGetir::SonIslem() {
    auto& product = *Mamul_;
    product.FireDus = Switches.deductsScrap;
    product.DepoKodu = Param.GirisDepo;
    product.BirimMaliyet = Maliyet.GrupMaliyeti(product.MamulKodu, product.YapKod, 1);
    // Surcharges come after the collected cost: 10 and 20 percent turn 100 into 130, or 132 when
    // compounded.
    product.EkMaliyetUygula(Param.MaliyetCarpilsin, Param.MalY1, Param.MalY2);
    product.BakiyeGuncelle(Bakiyeler().Bakiye(product.MamulKodu, product.YapKod, Param.GirisDepo));
    // Written back so that a later row consuming this product finds what this run added.
    Bakiyeler().BakiyeYaz(product.MamulKodu, product.YapKod, product.Bakiye, Param.GirisDepo);
}

void TUretimReceteGetir::EksiBakiyeUyarisi(const TUretimRecete& K) {
    // Lines marked for automatic production and production lines are exempt, as are those whose
    // warehouse does not call for the check.
    const bool checked = Switches.watchesBalances && K.StokMaliyet != 'M' && DepoKurali(K) && !K.OtomatikUretim &&
                         dynamic_cast<const TFiktifUretim*>(&K) == nullptr;
    if (!checked || K.Bakiye >= 0 || Uyarildi) return;
    if (EksiBakiyeOlayi) EksiBakiyeOlayi(K.HamKodu);
    Uyarildi = true;
}

// Uyarildi is cleared in KalemHazirla, not per alternative, so a shortage already told for one of
// them is not repeated here.
void TUretimReceteGetir::AlternatifEksikUyarisi(const TUretimRecete& K, double Kalan) {
    const bool shortPolicy = K.AltPolitikaUsk == 'B' || K.AltPolitikaUsk == 'Y';
    if (!DepoKurali(K) || Kalan <= 0 || !shortPolicy || Uyarildi) return;
    Uyarildi = true;
    if (EksiBakiyeOlayi) EksiBakiyeOlayi(K.HamKodu);
}

void TUretimReceteGetir::DepoKontrol(const TUretimRecete& K) {
    if (company().LocalDepo && Param.KalemDeposu && !Depolar.Bul(K.DepoKodu) && DepoOlayi) DepoOlayi(K);
}

// True when the company keeps no warehouses or this one is not found; otherwise the warehouse's
// own flag decides. Son is read right after Bul, which sets it to the record found.
bool TUretimReceteGetir::DepoKurali(const TUretimRecete& K) {
    if (!company().LocalDepo || !Depolar.Bul(K.DepoKodu)) return true;
    return Depolar.Son->EksiBakiye == 'E';
}

} // namespace talvoren
