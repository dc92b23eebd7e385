/*
 * Explodes the master plan through the bills of materials in repeated passes until the day rows
 * agree or a limit is met, then has the planned orders written. In a pass, plan rows go through
 * UstuPatlat or wait through Beklet for DerinlikSirasiylaPatlat; Kumule adds a requirement to its
 * day row, Bakiyele nets it, and AgacPatlat descends with the production this added.
 * TutarlilikKontrol then compares neighbouring days, and after a mismatch BakiyeYenidenHesapla
 * carries balances forward for the next pass. The methods share the item engine's Guncel, the
 * top-level flag and the current plan's fields, so the order of calls matters.
 */
#include "mrp/run/standard_run.hpp"

#include "core/data/internal_log.hpp"
#include "core/data/query.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "mrp/balance/alternatives.hpp"
#include "mrp/rules/keys.hpp"
#include "mrp/rules/lot_size.hpp"
#include "mrp/rules/order_date.hpp"
#include "mrp/tree/plain_tree.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr std::int32_t passLimit = 200;
constexpr std::string_view noRevision = "00000000";
constexpr std::string_view revisionRemark = "Yeni revizyona geçildi";
constexpr int remarkWidth = 50;
constexpr int itemKeyWidth = 50; ///< The item and configuration at the head of a row's key.

// DEVISEM is not added because Bakiyele has already put it into BUGUN_GIRIS. With stock 10, open
// work orders 5 and a use of 20, the requirement is 5; supplied exactly, the day's receipts are 5
// + 5 = 10 and the balance is 10 + 10 - 20 = 0.
double closingBalance(const TMRPRec& row) {
    return row.BUGUN_GIRIS + row.DEVSTOK + row.DEVSIP + row.DEVTALEP - row.URET_MIK;
}

/// A day in a remark or a refusal, which a person reads.
std::string shortDate(DateTime date) {
    return dateToText(date, shownFormats());
}

} // namespace

// The base holds the engine as the balance engine of any run; this run also hands it its rows and engines.
TMRP1Process::TMRP1Process()
    : TMRPProcessBase{std::make_unique<TBakiyeEngine>()}, bakiye_{static_cast<TBakiyeEngine&>(*BakiyeMotoru)} {}

TMRP1Process::~TMRP1Process() = default;

std::unique_ptr<TStokUrmBaseEngine> TMRP1Process::UrunAgaciMotoruOlustur() {
    // The alternatives engine made here is given the tree and the balance engine. BakiyeMotoru is
    // declared before UrunAgaci in the base, so it is destroyed after the tree.
    return std::make_unique<TStokUrmEngine>(GnlYapKodDestek, [this](TStokUrmBaseEngine& tree) {
        return std::make_unique<TMrpAlterNative>(tree, *BakiyeMotoru);
    });
}

std::unique_ptr<TSipSaticiBase> TMRP1Process::SaticiSeciciOlustur() {
    return std::make_unique<TSipSatici>(Parametreler);
}

int TMRP1Process::Calistir() {
    Hazirla();
    SipMotoru = std::make_unique<TSipEngine>(BakiyeMotoru->SirketListesi());
    SipMotoru->GnlYapKodDestek = GnlYapKodDestek;
    // Hazirla has just made StokMotoru anew, so the balance engine gets its pointers after it;
    // ownership stays with the run.
    bakiye_.MotorlariAta(&MRPAgaci, SipMotoru.get(), StokMotoru.get());
    // A year is added on both sides, since lead times can reach days outside the planned period.
    if (TakvimKontrol()) GenelTakvimYukle(BitTar.plusMonths(12), BasTar().plusMonths(-12));
    SiparisAyrimlariniOku();

    // The tables are emptied before the plan is read, so an empty plan leaves a header and no
    // results.
    MGPMasYaz();
    // GerekenGecis is the number of passes needed so far and Gecis the one running. A mismatch
    // raises the first by one, and the loop ends when Gecis overtakes it.
    GerekenGecis = 1;
    Gecis = 1;
    PlanSorgusuAc();
    const auto limit = GecisSiniri();
    bool balanced = true;
    while (GerekenGecis >= Gecis) {
        SaticiSecici->Temizle();
        Sorgu->MoveFirst();
        if (Sorgu->IsEmpty()) return 0;
        // Ways are collected anew in a pass, or their quantities would add up. MRPAgaci is kept,
        // because its rows carry balances from one pass to the next.
        DetayAgaci.Clear();
        Planlar.clear();
        // No plan is current, so that PlanBaglaminaGec loads its fields from the refilled Planlar.
        GuncelPlan = -1;
        for (; !Sorgu->Eof(); Sorgu->MoveNext()) PlanSatiriniPatlat();
        if (!PlanSirasiyla()) DerinlikSirasiylaPatlat();
        if (MRPAgaci.Count() > 0) {
            GecisSonuTemizle();
            balanced = TutarlilikKontrol();
            if (!balanced) {
                ++GerekenGecis;
                GecerliKalem.clear();
                SiraNo = 0;
                EnBuyukSira = 0;
                BakiyeYenidenHesapla();
            }
            // With a company limit of 3 the third mismatch raises GerekenGecis to 4 and ends the
            // loop. Reaching passLimit ends it too, however high the company's limit is.
            if (GerekenGecis >= limit + 1 || GerekenGecis == passLimit) break;
        }
        ++Gecis;
    }
    if (!balanced) SinirUyarisi();
    SaticiSecici->Temizle();
    PlanliSiparisleriOlustur();
    return 1;
}

/// 200, or the company's own limit when the switch is on; below 1 it is 0, which stops after the first mismatch.
std::int32_t TMRP1Process::GecisSiniri() const {
    if (!IsSwitchOn("MRP", "HATADONGUSAYISI")) return passLimit;
    return std::max(session().CustomPrm.ReadInteger("MRP", "HATADONGUSAYISI"), 0);
}

// A run that stops at its limit writes what its last pass planned; the user must know that its days do not agree.
void TMRP1Process::SinirUyarisi() const {
    constexpr int planningModule = 30;
    const auto text = ModuleMessageText(580, planningModule);
    WriteInternalLog(ModuleMessageText(160, planningModule), text + " (" + std::to_string(Gecis) + ")");
    tellUser(text);
}

// Tells whether rows are exploded one by one in plan order instead of being queued.
// PlanSatiriniPatlat and Calistir both ask, so the answer must stay the same during a pass; rows
// queued under one answer would not be taken up under the other.
bool TMRP1Process::PlanSirasiyla() const {
    return SiraSecenekleri || SaticiSecici->Yontem == "K" || TakvimKontrol() || DetaylarYazilir();
}

void TMRP1Process::PlanSatiriniPatlat() {
    const auto line = planLine();
    const auto& product = line.product;
    const auto variant = leftText(line.variant, 15);
    if (!StokMotoru->StokBul(product, variant)) return;
    auto* item = StokMotoru->Guncel;
    const double quantity = line.quantity;
    // A quantity of 0 goes on only for the sake of a minimum stock.
    if (quantity < 0 || (quantity == 0 && item->AsgariStok <= 0)) return;

    auto planDate = line.day.dateOnly();
    auto parentDate = planDate;
    auto revision = line.revision;
    if (trim(revision).empty()) revision = noRevision;
    Planlar.push_back({.Mamul = product,
                       .YapKod = variant,
                       .SipNo = line.order,
                       .EkAlan = Sorgu->Fields(7).AsString(),
                       .Revizyon = revision,
                       .Tarih = planDate,
                       .SipKont = line.orderLine,
                       .BakiyeKontrol = FirstCharOf(line.balanceCheck, 'H') == 'E'});
    // An index and not a pointer, because Planlar may move its elements as it grows.
    const auto index = static_cast<std::int32_t>(Planlar.size()) - 1;

    Ihtiyac need{.StokKodu = product,
                 .YapKod = variant,
                 .Kalem = item,
                 .TedarikMiktari = item->TedarikMiktari,
                 .TedarikSuresi = item->TedarikSuresi,
                 .Miktar = quantity};
    // Under the general code the lead time comes from the item's general record, when it has one.
    if (GenelYapKodKullan() && variant != GenelYapKod && GenelStokMotoru->StokBul(product, GenelYapKod)) {
        need.TedarikMiktari = GenelStokMotoru->Guncel->TedarikMiktari;
        need.TedarikSuresi = GenelStokMotoru->Guncel->TedarikSuresi;
    }
    if (PlanSirasiyla())
        UstuPatlat(need, parentDate, planDate, index);
    else
        Beklet(need,
               {.UstTarih = parentDate,
                .Tarih = planDate,
                .Plan = index,
                .SiraSonu = {index, 0},
                .SiraUzunlugu = 1,
                .Ust = true},
               0);
}

// A plan row's product, exploded at once down to its last part.
void TMRP1Process::UstuPatlat(const Ihtiyac& need, DateTime parentDate, DateTime planDate, std::int32_t plan) {
    // The plan's fields come first because DetayEkle reads them. The flag set next serves the one
    // Kumule call below, which clears it at its end.
    PlanBaglaminaGec(plan);
    SetUstSeviye(true);
    Sonuc result;
    Kumule(need, result, parentDate, planDate);

    const auto& item = *need.Kalem;
    if (item.Mamul != 'E') return;
    const auto& product = need.StokKodu;
    const auto& revision = Planlar[static_cast<std::size_t>(plan)].Revizyon;
    const auto treeVariant = GenelYapKodKullan() ? GenelYapKod : need.YapKod;
    // The recipe is taken per FormulToplami units: producing 50 with a total of 10 explodes it 5
    // times.
    if (result.UretimArtisi > 0)
        AgacPatlat(product, treeVariant, revision, parentDate, result.UretimArtisi / item.FormulToplami, planDate, 0);
    for (auto* entry : result.Fasonlar) {
        if (entry->Artis <= 0) continue;
        // A copy, because AgacPatlat moves the day it is given and the entry must keep its own.
        auto day = entry->Tarih;
        AgacPatlat(product, treeVariant, revision, parentDate, entry->Artis / item.FormulToplami, day, 0);
    }
}

void TMRP1Process::PlanBaglaminaGec(std::int32_t plan) {
    if (plan == GuncelPlan) return;
    GuncelPlan = plan;
    const auto& row = Planlar[static_cast<std::size_t>(plan)];
    TepeMamul = row.Mamul;
    TepeYapKod = row.YapKod;
    TepeTarih = row.Tarih;
    TepeSipNo = row.SipNo;
    TepeSipKont = row.SipKont;
    PlanEkAlani = row.EkAlan;
    BakiyeKontrol = row.BakiyeKontrol;
}

// Adds a requirement to the row of its item, configuration and day and reports in sonuc what
// production this added. Both dates are changed for the caller: when a made item's production
// grew, UstTarih becomes the day of this item and Tarih the day its components are needed, a lead
// time earlier.
void TMRP1Process::Kumule(const Ihtiyac& ihtiyac, Sonuc& sonuc, DateTime& UstTarih, DateTime& Tarih) {
    sonuc.UretimArtisi = 0;
    auto& item = *ihtiyac.Kalem;
    const bool manufactured = item.Mamul == 'E';
    // Requirements before the start are planned on the start day; Tarih keeps the earlier day for
    // the remark and HATA.
    const auto D = std::max(BasTar(), Tarih).dateOnly();
    auto variant = leftText(ihtiyac.YapKod, 15);
    if (manufactured && GenelYapKodKullan()) variant = GenelYapKod;
    const auto key = MRPAnahtari(ihtiyac.StokKodu, variant, D);

    double previousOrders = 0, previousWorkOrders = 0;
    TMRPRec* row = nullptr;
    try {
        row = &SatiriHazirla(ihtiyac, variant, D, Tarih, previousOrders, previousWorkOrders);
        Bakiyele(*row, item, Tarih, variant, true);
        if (YeniSatir) {
            row->BUGUN_BAKIYE = closingBalance(*row);
            // The staged row is moved into the tree, so row has to point at the stored one from
            // here on.
            row = &MRPAgaci.AddRecord(key, std::move(*row));
        }
    } catch (const std::exception& failure) {
        throw Exception{"MRP Kümülasyonda Hata\r\n" + ihtiyac.StokKodu + "\r\n" + shortDate(Tarih) + "\r\n" +
                        (YeniSatir ? "INSERT" : "EDIT") + "\r\n" + failure.what()};
    }
    sonuc.Fasonlar.clear();
    for (const auto& entry : row->FasonListesi) sonuc.Fasonlar.push_back(entry.get());
    const bool added = YeniSatir;
    if (!added) {
        // In pass 3 a row in place 1 or 2 of its item keeps the closing balance it had, and rows
        // from place 3 on are closed again. Place 0 means that the row is not yet numbered.
        if (row->Sira == 0 || row->Sira >= Gecis) row->BUGUN_BAKIYE = closingBalance(*row);
        // Marks the row as reached in this pass, which saves it from GecisSonuTemizle.
        row->Eski = false;
    }
    // The row is netted as a whole, so this call's part is a difference: when production grows
    // from 30 to 50, 20 are exploded. For a new row the previous figure is 0.
    sonuc.UretimArtisi = row->BUGUNISEMGIRIS - previousWorkOrders;
    // Open work orders are receipts of the row, not receipts that this way caused.
    const double caused =
        row->BUGUNISEMGIRIS - (added ? row->DEVISEM : previousWorkOrders) + row->BUGUNSIPGIRIS - previousOrders;
    // Called while UstTarih still holds the parent's day; the lines below overwrite it.
    DetayEkle(ihtiyac, *row, D, UstTarih, Tarih, caused);
    if (ihtiyac.UstKod.empty()) UstTarih = D;

    if (sonuc.UretimArtisi > 0 && manufactured) {
        UstTarih = Tarih;
        Tarih = UretimSuresiUygula(false, sonuc.UretimArtisi, ihtiyac.TedarikMiktari, ihtiyac.TedarikSuresi, Tarih);
    }
    sonuc.Alim = row->BUGUNSIPGIRIS + row->BUGUNISEMGIRIS;
    SetUstSeviye(false);
}

// A new row lives in the staging slot until it is added. A row left from the last pass starts again; one of this
// pass grows.
TMRPRec& TMRP1Process::SatiriHazirla(const Ihtiyac& ihtiyac, const std::string& YapKod, DateTime D, DateTime Tarih,
                                     double& oncekiSip, double& oncekiIsem) {
    // The minimum stock enters a row's gross requirement once. With a minimum of 10, needs of 5
    // and 7 give 15 and then 22, while URET_MIK goes from 5 to 12.
    const double minimum = BakiyeMotoru->MinStokBak ? ihtiyac.Kalem->AsgariStok : 0;
    const int index = MRPAgaci.Find(MRPAnahtari(ihtiyac.StokKodu, YapKod, D));
    YeniSatir = index == TMRPSatirlari::none;
    if (YeniSatir) {
        staged_ = TMRPRec{};
        staged_.STOK_KODU = ihtiyac.StokKodu;
        staged_.YAPKOD = YapKod;
        staged_.Tarih = D;
        staged_.UstSeviyeSatiri = UstSeviye();
        Aciklamalar(staged_, ihtiyac, Tarih);
        staged_.URET_MIK = ihtiyac.Miktar;
        staged_.BRUT_GEREK = ihtiyac.Miktar + minimum;
        return staged_;
    }
    auto& row = MRPAgaci.Records(index);
    if (row.Eski) {
        row.SaticiPaylari.clear();
        row.FasonListesi.clear();
        row.ACIKLAMA = "";
        row.UstSeviyeSatiri = UstSeviye();
        Aciklamalar(row, ihtiyac, Tarih);
        row.URET_MIK = ihtiyac.Miktar;
        row.BRUT_GEREK = ihtiyac.Miktar + minimum;
        return row;
    }
    row.UstSeviyeSatiri = row.UstSeviyeSatiri || UstSeviye();
    // Kept before Bakiyele overwrites them; for a new or restarted row the caller's zeros stand.
    oncekiSip = row.BUGUNSIPGIRIS;
    oncekiIsem = row.BUGUNISEMGIRIS;
    row.URET_MIK += ihtiyac.Miktar;
    row.BRUT_GEREK += ihtiyac.Miktar;
    if (row.ACIKLAMA.str().empty()) Aciklamalar(row, ihtiyac, Tarih);
    return row;
}

/// The day a requirement had before it was moved to the start, and that a component came in by a new revision.
void TMRP1Process::Aciklamalar(TMRPRec& row, const Ihtiyac& ihtiyac, DateTime Tarih) {
    std::string remark = row.ACIKLAMA.str();
    if (Tarih.dateOnly() < row.Tarih) remark = shortDate(Tarih);
    // The mark on the item record keeps the revision remark from being repeated on its further
    // rows.
    if (ihtiyac.YeniRevizyon && !ihtiyac.Kalem->AciklamaYazildi) {
        remark = leftText(remark + (remark.empty() ? "" : " / ") + std::string{revisionRemark}, remarkWidth);
        ihtiyac.Kalem->AciklamaYazildi = true;
    }
    row.ACIKLAMA = remark;
}

// What the day brings and what must still be supplied. A planned product's own stock and open documents count only
// when the run or the plan row says so.
void TMRP1Process::Bakiyele(TMRPRec& row, TStokMas& kalem, DateTime Tarih, const std::string& YapKod,
                            bool ustSeviyeKurali) {
    const auto devir = BakiyeBul(row.STOK_KODU.str(), YapKod, row.Tarih);
    row.DEVSTOK = devir.DEVSTOK;
    row.DEVSIP = devir.DEVSIP;
    row.DEVTALEP = devir.DEVTALEP;
    row.DEVISEM = devir.DEVISEM;
    row.DEVIR_BAKIYE = devir.DEVSTOK + devir.DEVSIP + devir.DEVTALEP + devir.DEVISEM;
    const bool grossOnly = ustSeviyeKurali && !BakiyeMotoru->MamKont && UstSeviye() && !BakiyeKontrol;
    // A surplus does not become a negative requirement: gross 100 against 130 carried gives 0,
    // against 40 it gives 60.
    row.ZOD_GEREK = std::max(grossOnly ? row.BRUT_GEREK : row.BRUT_GEREK - row.DEVIR_BAKIYE, 0.0);

    double total = 0, orders = 0, workOrders = 0;
    if (row.ZOD_GEREK != 0 && SaticiSecici->Yontem != "K") {
        total = KaynaklaraDagit(kalem, orders, Tarih, &row.FasonListesi, workOrders, row.ZOD_GEREK);
    } else if (row.ZOD_GEREK != 0) {
        SaticiSecici->KapasiteyeGoreDagit(kalem.TedarikSatirlari, row.STOK_KODU.str(), &row.SaticiPaylari.items(),
                                          row.ZOD_GEREK, row.Tarih, YapKod);
        total = SaticiSecici->Toplam();
        orders = SaticiSecici->SiparisToplami();
        workOrders = SaticiSecici->IsemriToplami();
    }
    row.BUGUN_GIRIS = total + row.DEVISEM;
    row.BUGUNSIPGIRIS = orders;
    row.BUGUNISEMGIRIS = workOrders + row.DEVISEM;
}

// Ways that will not be written are not kept: a way is kept for each requirement of each pass, and keeping them all
// took a third of a large run.
void TMRP1Process::DetayEkle(const Ihtiyac& ihtiyac, const TMRPRec& row, DateTime D, DateTime UstTarih, DateTime Tarih,
                             double artis) {
    if (!DetaylarYazilir()) return;
    const bool top = ihtiyac.UstKod.empty();
    // A plan row's product has no parent and is entered as its own, which is how OtoReceteIhtiyaci
    // recognises it.
    const auto parent = top ? ihtiyac.StokKodu : ihtiyac.UstKod;
    const auto parentDay = std::max(BasTar(), top ? D : UstTarih).dateOnly();
    TMRPDetayRec detail;
    detail.HAMKOD = ihtiyac.StokKodu;
    detail.HAMYAPKOD = ihtiyac.YapKod;
    detail.HAMTAR = D;
    detail.MAMKOD = parent;
    detail.MAMYAPKOD = top ? ihtiyac.YapKod : ihtiyac.UstYapKod;
    detail.MAMTAR = parentDay;
    detail.TEPEMAM = TepeMamul;
    detail.TEPEMAMYAPKOD = TepeYapKod;
    if (GenelYapKodKullan() && (top ? D : UstTarih) >= BasTar()) {
        detail.MAMYAPKOD = row.YAPKOD;
        detail.TEPEMAMYAPKOD = row.YAPKOD;
    }
    detail.TEPETAR = TepeTarih;
    detail.TEPESIPNO = TepeSipNo;
    detail.TEPESIPKONT = TepeSipKont;
    const double parentQuantity = top ? ihtiyac.Miktar : ihtiyac.UstMiktar;
    auto key = DetayAnahtari(detail);
    // The same way met again in a pass adds to the row already there, so a key has one row.
    if (auto* known = DetayAgaci.find(key)) {
        known->HAMMIK += ihtiyac.Miktar;
        known->MAMMIK += parentQuantity;
        known->ISEMMIK += artis;
        return;
    }
    detail.HAMMIK = ihtiyac.Miktar;
    detail.MAMMIK = parentQuantity;
    detail.ISEMMIK = artis;
    // Keeps the day asked for when it lay before the start and was moved.
    if (Tarih.dateOnly() != D) detail.HATA = Tarih.dateOnly();
    DetayAgaci.AddRecord(std::move(key), std::move(detail));
}

// One level of the bill of materials. Each component's production is exploded under it at once, a lead time
// earlier; the way down refuses a product that contains itself.
void TMRP1Process::AgacPatlat(const std::string& StokKodu, const std::string& YapKod, const std::string& Revizyon,
                              DateTime& UstTarih, double Miktar, DateTime& Tarih, std::int32_t BaglantiNo) {
    const auto variant = GenelYapKodKullan() ? GenelYapKod : YapKod;
    // The step is held until the method returns, so that the product stays on the path while its
    // components are exploded.
    const auto step = Yol.Gir(StokKodu, variant);
    if (!UrunAgaci->BilesenListesiAc(StokKodu, variant, PlanEkAlani, Revizyon, BaglantiNo)) return;
    // Bound to this list itself, since the calls below open other lists and may point GuncelListe
    // elsewhere.
    const auto& lines = *UrunAgaci->GuncelListe;
    for (const auto& line : lines) {
        const auto request = satirIstegi(Revizyon, Tarih, Miktar);
        for (const auto& part : UrunAgaci->SatirBilesenleri(*line, request)) {
            const auto code = part->HamKodu.str();
            const auto partVariant = part->HamYapKod.str();
            if (part->GerekenMiktar == 0 || !StokMotoru->StokBul(code, partVariant)) continue;
            // Kept as a pointer, because the explosion below moves Guncel to other items.
            auto* item = StokMotoru->Guncel;
            const auto need = BilesenIhtiyaci(*part, *item, StokKodu, YapKod, Miktar);
            Sonuc result;
            Kumule(need, result, UstTarih, Tarih);
            if (item->Mamul != 'E') continue;
            const auto treeVariant = GenelYapKodKullan() ? GenelYapKod : partVariant;
            const double increment = result.UretimArtisi;
            if (increment > 0) {
                AgacPatlat(code, treeVariant, Revizyon, UstTarih, increment / item->FormulToplami, Tarih,
                           part->ReceteId);
                // Gives back the lead time that Kumule took off, so that the next component is not
                // dated too early.
                Tarih = UretimSuresiUygula(true, increment, item->TedarikMiktari, item->TedarikSuresi, Tarih);
            }
            for (auto* entry : result.Fasonlar) {
                if (entry->Artis <= 0) continue;
                auto day = entry->Tarih;
                AgacPatlat(code, treeVariant, Revizyon, UstTarih, entry->Artis / item->FormulToplami, day,
                           part->ReceteId);
            }
            // The explosion has moved Guncel, so the parent is looked up again. Its own lead time
            // then moves UstTarih, which Kumule set to the component's day, forward again.
            if (increment > 0 && StokMotoru->StokBul(StokKodu, YapKod)) {
                const auto* parent = StokMotoru->Guncel;
                UstTarih = UretimSuresiUygula(true, increment, parent->TedarikMiktari, parent->TedarikSuresi, UstTarih);
            }
        }
    }
}

// Each line takes its ratio of what the lines before it left, lot-sized; a subcontracted supplier line keeps the day
// its order must be placed.
double TMRP1Process::KaynaklaraDagit(const TStokMas& kalem, double& SiparisToplami, DateTime Tarih,
                                     SparseList<std::unique_ptr<TFasonKaydi>>* Fasonlar, double& IsemriToplami,
                                     double ZodGerek) {
    SiparisToplami = 0;
    IsemriToplami = 0;
    double share = 100;
    double left = ZodGerek;
    const bool orderCalendar = Parametreler.Evet("SIPARISTAKVIMKONTROL");
    for (const auto& line : kalem.TedarikSatirlari) {
        if (left <= 0) break;
        const double quantity = PartiMiktari(line->SiparisPolitikasi, 0, line->LotMiktari, line->MinSiparisMiktari,
                                             left * line->DagitimOrani / share);
        (line->Uretim ? IsemriToplami : SiparisToplami) += quantity;
        if (line->Fason && !line->Uretim && Fasonlar) {
            const auto supplier = line->CariKodu.str();
            const auto notice = SiparisTarihiBul(*line, quantity, Tarih, orderCalendar, SaticiGunleri(supplier)).Haber;
            const auto* found = std::find_if(Fasonlar->begin(), Fasonlar->end(), [&](const auto& entry) {
                return sameText(trim(entry->CariKodu.str()), trim(supplier));
            });
            // The row is distributed again at its full requirement, so Artis is the growth since
            // the last time: with 30 known and 50 now, 20 remain to be exploded.
            if (found != Fasonlar->end()) {
                (*found)->Artis = quantity - (*found)->Toplam;
                (*found)->Toplam = quantity;
                (*found)->Tarih = notice;
            } else {
                auto entry = std::make_unique<TFasonKaydi>();
                entry->CariKodu = supplier;
                entry->Tarih = notice;
                entry->Artis = quantity;
                entry->Toplam = quantity;
                Fasonlar->items().push_back(std::move(entry));
            }
        }
        share -= line->DagitimOrani;
        left -= quantity;
        // Ratios that are used up start again at 100, which keeps the division above from meeting
        // a zero or negative share.
        if (share <= 0) share = 100;
    }
    return SiparisToplami + IsemriToplami;
}

// Rows that no requirement reached in this pass are dropped; those left are the previous pass's in the next.
void TMRP1Process::GecisSonuTemizle() {
    // Deleted rows keep their index until Reorganize runs, which is why they are tested for and
    // skipped here.
    for (int index = 0; index < MRPAgaci.Count(); ++index)
        if (!MRPAgaci.isDeleted(index) && MRPAgaci.Records(index).Eski) MRPAgaci.Delete(index);
    StokMotoru->AciklamalariTemizle();
    MRPAgaci.Reorganize();
    MRPAgaci.Walk([](const std::string&, TMRPRec& row) { row.Eski = true; });
}

/// Whether each row of an item carries the balance of the row before it.
bool TMRP1Process::TutarlilikKontrol() {
    // Neighbouring rows of one item and configuration are compared to five places; the first row
    // of each has no predecessor and is not checked. A closing balance of 12.5 followed by a
    // DEVSTOK of 12 makes the pass inconsistent.
    bool consistent = true;
    std::string item;
    double previous = 0;
    MRPAgaci.Walk([&](const std::string& key, const TMRPRec& row) {
        // One mismatch settles the answer; the walk itself still runs over the remaining rows.
        if (!consistent) return;
        auto current = upperAscii(trim(key.substr(0, itemKeyWidth)));
        if (current != item)
            item = std::move(current);
        else if (RoundDecimal(5, row.DEVSTOK) != RoundDecimal(5, previous))
            consistent = false;
        previous = row.BUGUN_BAKIYE;
    });
    return consistent;
}

// Every row again in date order, each taking the balance of the one before. Rows of a made item beyond the furthest
// place met so far are left for the next pass, which explodes them anew.
void TMRP1Process::BakiyeYenidenHesapla() {
    MRPAgaci.Walk([&](const std::string& key, TMRPRec& row) {
        auto current = upperAscii(trim(key.substr(0, itemKeyWidth)));
        if (current != GecerliKalem) {
            GecerliKalem = std::move(current);
            SiraNo = 0;
        }
        row.Sira = ++SiraNo;
        if (!StokMotoru->StokBul(row.STOK_KODU.str(), row.YAPKOD.str())) return;
        auto& item = *StokMotoru->Guncel;
        // EnBuyukSira starts at 0, so a first made item with 3 days has all of them left and
        // raises it to 3. The next made item is then recalculated for places 1 to 3 and left from
        // place 4 on.
        if (item.Mamul == 'E' && SiraNo > EnBuyukSira) {
            EnBuyukSira = SiraNo;
            return;
        }
        // A product's first day takes its stock by the products' switch, as it did when it was added up.
        SetUstSeviye(row.UstSeviyeSatiri);
        Bakiyele(row, item, row.Tarih, row.YAPKOD.str(), false);
        SetUstSeviye(false);
        row.BUGUN_BAKIYE = closingBalance(row);
    });
}

} // namespace talvoren
