/*
 * Turns one production-end row into stock movements and records on STOKURS what was done. Calistir
 * checks the row and converts its quantity, lets the recipe reader work out the lines with their
 * costs, and posts them through HareketYaz: the components first, the product last. The reader and
 * this class share one Param by reference, so a change made to it in the checks is what the reader
 * sees. Locks and over-production are only reported to the caller's handlers; a handler that wants
 * to stop the run has to throw.
 */
#include "production/run/production_manager.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "production/planning/planning_queries.hpp"

namespace talvoren {
namespace {

constexpr int oldSlipNotDeletedMessage = 120;
constexpr std::string_view produced = "Uretim";

// The values of Movement::Tur. SeriIsle decides by them which movements are given serial numbers.
enum Kind { consumption = 0, semiFinishedEntry = 1, productEntry = 2 };

SqlText bit(bool on) {
    return on ? SqlText{"1"} : SqlText{"0"};
}

/// What a run reads of its product's card: the ratios of its units to the first, and its lock.
struct ProductCard {
    double Pay1 = 0, Payda1 = 0, Pay2 = 0, Payda2 = 0;
    bool Kilit = false;
};

const RecordTable<ProductCard>& productCardColumns() {
    using C = ProductCard;
    static const RecordTable<C> table{
        {"PAY_1", &C::Pay1}, {"PAYDA_1", &C::Payda1}, {"PAY2", &C::Pay2}, {"PAYDA2", &C::Payda2}, {"KILIT", &C::Kilit},
    };
    return table;
}

} // namespace

TProductionManager::TProductionManager(TProductionParam& Param) : Param{Param}, Getir{Param} {}

TProductionManager::~TProductionManager() = default;

// The conditions mirror what HareketAlanlari writes: type C, document V or U, and no
// STHAR_FTIRSIP. If the two drift apart, writing a slip again leaves its old movements beside the
// new ones.
void TProductionManager::EskiFisiSil() {
    try {
        Sorgu.ExecSQL(sql("DELETE FROM STHAR WHERE {} AND STHAR_FTIRSIP IS NULL AND (FISNO = {}) AND (STHAR_HTUR = 'C')"
                          " AND ((STHAR_BGTIP = 'V') OR (STHAR_BGTIP = 'U'))",
                          Sorgu.KapsamKosulu(), Param.FisNo));
    } catch (const Exception& failure) {
        throw Exception{ModuleMessageText(oldSlipNotDeletedMessage, currentModule) + "\n" + failure.what()};
    }
}

void TProductionManager::Calistir() {
    // Handed over at each run, because the caller may set the handler at any time after
    // construction.
    Getir.KilitliStokOlayi = KilitliStokOlayi;
    // Must come before the reader, which works with the quantity that OnKontrol converts.
    OnKontrol();
    Getir.MaliyetSifirla();
    // If the reader throws, Sonuc is left empty instead of showing the lines of the row before.
    Sonuc_.clear();
    Sonuc_ = Getir.Getir();
    Yaz();
}

// Without a card the quantity stays as given. With one, units 1 and 2 are converted: with Payda1
// 12 and Pay1 1, a quantity of 5 becomes 60. The result replaces Param.Miktar, so a second run
// without refilling Param would convert it again.
void TProductionManager::OnKontrol() {
    if (!Param.IsEmriNo.empty()) AsimKontrol();
    if (!Sorgu.OpenSQL(AddNoLockHint(
            sql("SELECT PAY_1, PAYDA_1, PAY2, PAYDA2, KILIT FROM TBLSTSABIT WHERE STOK_KODU = {}", Param.MamulKodu))))
        return;
    ProductCard card;
    productCardColumns().load(Sorgu, card);
    if (card.Kilit && KilitliMamulOlayi) KilitliMamulOlayi(Param.MamulKodu);
    if (Param.MamulOlcuBirimi == 1)
        Param.Miktar = divide(card.Payda1 * Param.Miktar, card.Pay1);
    else if (Param.MamulOlcuBirimi == 2)
        Param.Miktar = divide(card.Payda2 * Param.Miktar, card.Pay2);
}

// Adds this row to what the order has already produced: 80 made and 30 in the row are weighed as
// 110 against the quantity ordered. An unknown work order is passed over, and without parameters
// the allowed rate starts from 0.
void TProductionManager::AsimKontrol() {
    if (!Sorgu.OpenSQL(sql("SELECT MIKTAR FROM TBLISEMRI WHERE ISEMRINO = {}", Param.IsEmriNo))) return;
    const double ordered = Sorgu["MIKTAR"].AsFloat();
    const double allowed = Param.Parametreler ? (*Param.Parametreler)["FAZLAURORAN"].AsFloat() : 0;
    const double surplus = FazlaUretimOrani(Param.MamulKodu, nullptr, allowed);
    const double made = UretilenMiktar(Param.MamulKodu, Param.IsEmriNo, nullptr, Param.FisNo);
    if (!withinSurplus(made + Param.Miktar, ordered, surplus) && AsimOlayi) AsimOlayi();
}

void TProductionManager::Yaz() {
    // A row that is not to be posted still leaves its settings on STOKURS, but no movement.
    if (!Param.KayitEdilsin) {
        StokursIsaretle();
        return;
    }
    // Comes before the first movement, since HareketYaz reads both flags.
    SeriAyarlari();
    for (const auto& K : Sonuc_) KalemYaz(*K);
    MamulGirisiYaz();
    StokursGuncelle();
}

void TProductionManager::SeriAyarlari() {
    // Cleared for each row, because one manager serves many rows and their warehouses may differ.
    GirisSeriFaturada = CikisSeriFaturada = false;
    if (!Sorgu.OpenSQL(SqlText{"SELECT SERIFATURADAMI FROM DEPPARAM"}) || Sorgu.Fields(0).AsChar('H') != 'E') return;
    GirisSeriFaturada = DepoSeriFaturada(Param.GirisDepo);
    CikisSeriFaturada = DepoSeriFaturada(Param.Depo);
}

// An unknown warehouse counts as no; the field is read only when a row was found.
bool TProductionManager::DepoSeriFaturada(std::int32_t Depo) {
    return Sorgu.OpenSQL(AddNoLockHint(sql("Select C_Yedek1 From StokDP Where Depo_Kodu = {}", Depo))) &&
           Sorgu.Fields(0).AsChar() == 'E';
}

void TProductionManager::KalemYaz(const TUretimRecete& K) {
    if (K.StokMaliyet == 'M') return;
    // The semi-finished product enters before the same line consumes it, so the stock is there to
    // be taken.
    if (K.OtomatikUretilir() && Param.YariMamulUret && K.UretilecekMiktar > 0) YariMamulGirisi(K);
    TuketimYaz(K);
}

void TProductionManager::TuketimYaz(const TUretimRecete& K) {
    // A production line stands for a product brought forth, which FiktifUretimYaz enters; there is
    // no component to take out.
    if (K.isProductionLine()) return;
    HareketYaz({.StokKodu = K.HamKodu,
                .GirisCikis = 'C',
                .SeriTakibi = K.CikisSeri,
                .Tur = consumption,
                .Aciklama = K.AciklamaKodu(),
                .BelgeTipi = 'V',
                .YapKod = K.HamYapKod,
                .Miktar2 = K.FireMiktari(),
                .Miktar = K.ToplamTuketim(),
                .Depo = K.DepoKodu,
                .Fiyat = K.BirimMaliyet});
}

/// What is produced enters at what producing it costs: at the line's average with its stock, a stock that the run
/// empties would keep a value.
void TProductionManager::YariMamulGirisi(const TUretimRecete& K) {
    const auto* semiFinished = dynamic_cast<const TYariMamulRecete*>(&K);
    // A kit's production line enters its product on its own; a semi-finished component of a kit enters like any other.
    if (K.isProductionLine() || !semiFinished) return;
    HareketYaz({.StokKodu = K.HamKodu,
                .GirisCikis = 'G',
                .SeriTakibi = K.GirisSeri && K.SeriGirOtomatik,
                .Tur = semiFinishedEntry,
                .Aciklama = std::string{produced},
                .BelgeTipi = 'V',
                .YapKod = K.HamYapKod,
                .Miktar = K.UretilecekMiktar,
                .Depo = K.DepoKodu,
                .Fiyat = semiFinished->UretimBirimMaliyeti});
}

void TProductionManager::MamulGirisiYaz() {
    const auto& product = Getir.Mamul();
    // A fictitious product gets no entry of its own. With two production lines among the results,
    // two entries are posted and none under the fictitious code.
    if (product.Fiktif) {
        for (const auto& K : Sonuc_)
            if (K->isProductionLine()) FiktifUretimYaz(*K);
        return;
    }
    HareketYaz({.StokKodu = product.MamulKodu,
                .GirisCikis = 'G',
                .OtomatikSeri = product.SeriGirOtomatik,
                .SeriTakibi = product.GirisSeri,
                .Tur = productEntry,
                .Aciklama = std::string{produced},
                .BelgeTipi = 'U',
                .YapKod = product.YapKod,
                .Miktar2 = product.Fire,
                .Miktar = product.GirisMiktari(),
                .Depo = product.DepoKodu,
                .Fiyat = product.BirimMaliyet});
}

// The line names the product in SarfedilenMamul, not in HamKodu, and it enters the row's warehouse
// of entry at a cost of its own.
void TProductionManager::FiktifUretimYaz(const TUretimRecete& K) {
    HareketYaz({.StokKodu = K.SarfedilenMamul,
                .GirisCikis = 'G',
                .OtomatikSeri = K.SeriGirOtomatik,
                .SeriTakibi = K.GirisSeri && K.SeriGirOtomatik,
                .Tur = productEntry,
                .Aciklama = std::string{produced},
                .BelgeTipi = 'U',
                .YapKod = K.MamulYapKod,
                .Miktar2 = Param.Fire,
                .Miktar = K.UretilecekMiktar,
                .Depo = Param.GirisDepo,
                .Fiyat = K.FiktifBirimMaliyet});
}

// Opened at the first movement and kept for the later ones. The condition 1=2 fetches no row but
// makes the columns known, so that records can be inserted.
TXQuery& TProductionManager::HareketSorgusu() {
    if (HareketSorgusu_) return *HareketSorgusu_;
    HareketSorgusu_ = std::make_unique<TXQuery>();
    auto& writer = *HareketSorgusu_;
    writer.TableName = "TBLSTHAR";
    writer.AfterInsertOpr = aiNone;
    writer.SequenceName = "STHAR_SEQ";
    writer.OpenSQL(SqlText{"SELECT * FROM STHAR WHERE 1=2"});
    return writer;
}

void TProductionManager::HareketYaz(const Movement& Hareket) {
    auto& writer = HareketSorgusu();
    // The new key is asked for only where serial numbers may need it; otherwise SeriIsle gets -1
    // and returns at once.
    writer.GetIdentity =
        company().tracksSerials && Hareket.SeriTakibi && (Hareket.Tur != semiFinishedEntry || Hareket.OtomatikSeri);
    writer.InsertRecord();
    HareketAlanlari(writer, Hareket);
    writer.Post();

    // Where serial numbers are taken on invoices, none are handled here. Entries and exits are
    // judged separately, each by its own warehouse.
    const bool onInvoices = Hareket.GirisCikis == 'G' ? GirisSeriFaturada : CikisSeriFaturada;
    if (!onInvoices) SeriIsle(Hareket, writer.GetIdentity ? writer.IdentityValue : -1);
    // The writer is used again for the next movement, which must not inherit this one's key or
    // changed columns.
    writer.IdentityValue = -1;
    writer.ClearChangeFlags();
}

void TProductionManager::HareketAlanlari(TXQuery& writer, const Movement& Hareket) const {
    writer["STOK_KODU"] = Hareket.StokKodu;
    writer["STHAR_NF"] = Hareket.Fiyat;
    writer["STHAR_BF"] = Hareket.Fiyat;
    writer["FISNO"] = Param.FisNo;
    writer["STHAR_SIPNUM"] = Param.IsEmriNo;
    writer["STHAR_TARIH"] = Param.Tarih;
    writer["STHAR_ACIKLAMA"] = Hareket.Aciklama;
    writer["STHAR_GCKOD"] = std::string(1, Hareket.GirisCikis);
    writer["DEPO_KODU"] = Hareket.Depo;
    writer["STHAR_GCMIK"] = Hareket.Miktar;
    writer["STHAR_HTUR"] = std::string{"C"};
    writer["STHAR_BGTIP"] = std::string(1, Hareket.BelgeTipi);
    writer["SUBE_KODU"] = static_cast<int>(session().GetSubeKodu());
    writer["DUZELTMETARIHI"] = now();
    writer["STRA_SIPKONT"] = Param.SiparisKalemNo;
    writer["STHAR_GCMIK2"] = Hareket.Miktar2;
    // A blank value leaves the column unassigned instead of storing a blank in it.
    const auto setUnlessBlank = [&](std::string_view column, const std::string& value) {
        if (!isBlank(value)) writer[column] = value;
    };
    setUnlessBlank("EKALAN", Param.EkAlan);
    setUnlessBlank("EKALAN1", Param.EkAlan1);
    setUnlessBlank("PROJE_KODU", Param.ProjeKodu);
    setUnlessBlank("YAPKOD", Hareket.YapKod);
}

void TProductionManager::SeriIsle(const Movement& Hareket, std::int32_t Anahtar) {
    if (Anahtar <= 0) return;
    // Consumption with this parameter set takes its serial numbers through FifoSeriKaydet and none
    // are generated.
    if (Hareket.GirisCikis == 'C' && Param.Parametreler && (*Param.Parametreler)["LDEPO_1"].AsInteger() == 1) {
        FifoSeriKaydet(Anahtar);
        return;
    }
    // Other consumption gets no numbers here, and neither does a product whose serials are not
    // automatic.
    if (Hareket.Tur == consumption || (Hareket.Tur == productEntry && !Hareket.OtomatikSeri)) return;
    if (!Seriler) Seriler.emplace();
    Seriler->StokKoduAta(Hareket.StokKodu);
    Seriler->Tarih = Param.Tarih;
    Seriler->HareketAnahtari = Anahtar;
    // Both quantities count: an entry of 10 with 2 in Miktar2 asks for numbers for 12.
    Seriler->SeriUretVeEsle(Hareket.Miktar + Hareket.Miktar2);
}

// A list for the SET part of an update, without a comma at either end; StokursGuncelle puts its
// own column and comma before it.
SqlText TProductionManager::StokursAlanlari() const {
    return sql(" KAYIT_EDILSIN = {}, MALIYET_CARPILSIN = {}, OTO_YMAM_STOK_KULLAN = {}, MAMUL_OLCU_BIRIMI = {},"
               " BAKIYE_DEPO = {}",
               bit(Param.KayitEdilsin), bit(Param.MaliyetCarpilsin), bit(Param.OtoYmamStokKullan),
               static_cast<int>(Param.MamulOlcuBirimi), static_cast<int>(Param.BakiyeDepo));
}

// Reaches each record of the slip within the scope, whatever its product.
void TProductionManager::StokursIsaretle() {
    Sorgu.ExecSQL(sql("UPDATE STOKURS SET {} WHERE URETSON_FISNO = {} AND {}", StokursAlanlari(), Param.FisNo,
                      Sorgu.KapsamKosulu()));
}

void TProductionManager::StokursGuncelle() {
    if (!Param.StokursIsaretle) {
        StokursIsaretle();
        return;
    }
    // Only the records of this product and configuration get the mark; others on the slip wait for
    // their own run. SqlIsNull is needed because a plain comparison with a null YAPKOD is never
    // true.
    Sorgu.ExecSQL(sql("UPDATE STOKURS SET C_YEDEK1 = 'X', {} WHERE (URETSON_FISNO = {}) AND (URETSON_MAMUL = {}) AND"
                      " ({} = {}) AND {}",
                      StokursAlanlari(), Param.FisNo, Param.MamulKodu,
                      SqlIsNull(SqlText{"YAPKOD"}, TFieldType::ftString), Param.YapKod, Sorgu.KapsamKosulu()));
}

} // namespace talvoren
