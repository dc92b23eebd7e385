// The order-detail run's planned orders, their screen rows and links, and the rows of MRP and MRP_DETAIL as they are
// written to the database.

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/services/process.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "mrp/detail/order_detail_run.hpp"
#include "mrp/records/output_calls.hpp"
#include "mrp/rules/keys.hpp"
#include "mrp/rules/order_date.hpp"
#include "mrp/rules/periods.hpp"
#include "mrp/suppliers/order_buckets.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace talvoren {
namespace {

/// A planned order: the plant, its kind, item, supplier and days, the plan line and the customer-order line.
std::string MRPSipAnahtari(std::int16_t plant, char tur, const TMRPSipBaseData& talep, const std::string& CariKodu,
                           DateTime ilk, DateTime ihtiyac, const TPlanData& plan) {
    // Quantity, arrival day, order day and the two lateness flags stay out of the key, so needs
    // that differ in nothing else share one row. The line number goes last because it is the one
    // part of the key written without a fixed width.
    return zeroPaddedNumber(plant, 5) + tur + fittedKeyCode(talep.StokKodu, stockCodeWidth) +
           fittedKeyCode(talep.YapKod, variantCodeWidth) + fittedKeyCode(CariKodu, supplierCodeWidth) +
           eightDigitDate(ilk) + eightDigitDate(ihtiyac) + fittedKeyCode(plan.StokKodu, stockCodeWidth) +
           fittedKeyCode(plan.YapKod, variantCodeWidth) + eightDigitDate(plan.Tarih) +
           fittedKeyCode(talep.SiparisNo, orderNumberWidth) + std::to_string(talep.SiparisKont);
}

/// A link of a planned order's screen row to one document.
std::string BagDataAnahtari(const TMRPSipBaglantiRec& link) {
    return std::to_string(link.EKRTRAINC) + link.SIP_ISEMRI + std::to_string(link.YENIBELGENO) + "/" +
           std::to_string(link.SIPKONT) + fittedKeyCode(link.ISEMRINO.str(), orderNumberWidth);
}

// Zero means that the link names no existing line; toPlannedDocument relies on that when it tests
// for less than 1.
std::int32_t lineKeyOf(const TBaglantiBaseData& link) {
    return link.Satira() ? link.SiparisInckey : 0;
}

/// A link to an existing work order is known by its number, one to an existing line by its key; any other points at
/// a planned document.
bool toPlannedDocument(const TBaglantiBaseData& link) {
    // The kind must be tested first, as the two cases read different fields: a work order with
    // YeniBelgeNo 0 exists already, while for another kind a line key of 57 settles it whatever
    // YeniBelgeNo holds.
    if (link.Tur() == 'I') return link.YeniBelgeNo >= 1;
    return lineKeyOf(link) < 1;
}

} // namespace

// Gives the number of the row that holds the need, whether it was inserted now or by an earlier
// call. GecerliPlan must be the plan line of the demand, since its product and day enter both the
// key and the row.
std::int32_t TOrderDetailMGPEngine::MRPSipEkle(const TMRPSipBaseData& talep, PlanliSiparis siparis) {
    // Filled in before the key is built, so that a need with the default supplier and one that
    // names the same supplier meet in one row.
    if (siparis.Tur == 'T' && siparis.CariKodu.empty() && IsSwitchOn("MRP", "TALEPSATICIKODU"))
        siparis.CariKodu = session().CustomPrm.ReadString("MRP", "TALEPSATICIKODU");
    const auto plant = company().IsletmeKodu;
    auto key = MRPSipAnahtari(plant, siparis.Tur, talep, siparis.CariKodu, siparis.Ilk, siparis.Ihtiyac, GecerliPlan);
    auto& written = Yazilanlar->PlanliSiparisler;
    if (const auto found = written.find(key); found != written.end()) {
        // A repeat hands on its quantity alone: supplier, days and flags were settled by the need
        // that came first.
        addToPlannedOrder(*YazmaSorgusu, found->second, siparis.Miktar);
        return found->second;
    }
    TMRPSipRec row{.ISLETME_KODU = plant,
                   .SIP_ISEMRI = siparis.Tur,
                   .STOK_KODU = talep.StokKodu.str(),
                   .YAPKOD = talep.YapKod.str(),
                   .SATICI_KODU = siparis.CariKodu,
                   .SIPMIK = siparis.Miktar,
                   .TARIH = siparis.Ilk,
                   .SIPTAR = siparis.Ihtiyac,
                   .TESTAR = siparis.Varis,
                   .HABERTAR = siparis.Siparis,
                   .YUKLEGEC = siparis.YuklemeGecti,
                   .HABERGEC = siparis.HaberGecti,
                   .TEPEMAM = GecerliPlan.StokKodu,
                   .TEPEMAMYAPKOD = GecerliPlan.YapKod,
                   .TEPETAR = GecerliPlan.Tarih,
                   .TEPESIPNO = talep.SiparisNo.str(),
                   .TEPESIPKONT = talep.SiparisKont};
    const auto number = insertPlannedOrder(*YazmaSorgusu, row);
    // Remembered after the insert has returned, so a failed insert leaves no number behind for a
    // row that does not exist.
    written.emplace(std::move(key), number);
    return number;
}

// One screen row for each planned order. The header counts on the first call alone; a later call
// with another header gets the row made under the first.
std::int32_t TOrderDetailMGPEngine::EkranSatiriEkle(std::int32_t planliSiparis, std::int32_t baslik) {
    auto& written = Yazilanlar->EkranSatirlari;
    if (const auto found = written.find(planliSiparis); found != written.end()) return found->second;
    const auto number = insertScreenRow(*YazmaSorgusu, baslik, planliSiparis);
    written.emplace(planliSiparis, number);
    return number;
}

// Writes one link, or adds to the one written before. Of the planned number, the work order number
// and the line key just one is filled in, according to what the link points at.
void TOrderDetailMGPEngine::BagDataYaz(std::int32_t ekranSatiri, const TBaglantiBaseData& baglanti) {
    TMRPSipBaglantiRec link{
        .EKRTRAINC = ekranSatiri, .SIP_ISEMRI = baglanti.Tur(), .MIKTAR = baglanti.Miktar, .TARIH = baglanti.Tarih};
    if (toPlannedDocument(baglanti)) {
        link.YENIBELGENO = baglanti.YeniBelgeNo;
        link.YENIBELGEMIKTARI = baglanti.YeniBelgeMiktari;
    } else if (baglanti.Tur() == 'I') {
        link.ISEMRINO = baglanti.IsEmriNo.str();
    } else {
        link.SIPKONT = lineKeyOf(baglanti);
    }
    // Built after the branches above, because the fields they fill in are what tells one link of a
    // row from another.
    auto key = BagDataAnahtari(link);
    auto& written = Yazilanlar->Baglantilar;
    if (const auto found = written.find(key); found != written.end()) {
        addToLink(*YazmaSorgusu, found->second, link);
        return;
    }
    if (link.YENIBELGENO >= 1)
        link.KAYNAK = !Yazilanlar->BagliBelgeler.insert(link.SIP_ISEMRI + std::to_string(link.YENIBELGENO)).second;
    written.emplace(std::move(key), insertLink(*YazmaSorgusu, link));
}

// The date index leads to rows by their keys in MRPAgaci, so both are emptied together; an entry
// left over would lead to a row that is gone. Each tree is kept before it is cleared.
void TOrderDetailMGPEngine::setListRowsAside() {
    finalDays.keep(MRPAgaci);
    MRPAgaci.Clear();
    TarihAgaci.clear();
    finalWays.keep(DetayAgaci);
    DetayAgaci.Clear();
}

// The rows set aside and any still in the trees, in the order of all their keys.
void TOrderDetailMGPEngine::MRPKayitlariYaz() {
    const auto plant = company().IsletmeKodu;
    MrpRows rows{*YazmaSorgusu};
    finalDays.keep(MRPAgaci);
    MRPAgaci.Clear();
    TarihAgaci.clear();
    finalDays.walk([&](const TMRPRec& row) { rows.add(plant, row); });
    rows.send();
}

// Works as for MRP, but no date index hangs on these rows, so clearing the tree is enough.
void TOrderDetailMGPEngine::DetayKayitlariYaz() {
    const auto plant = company().IsletmeKodu;
    DetailRows rows{*YazmaSorgusu};
    finalWays.keep(DetayAgaci);
    DetayAgaci.Clear();
    finalWays.walk([&](const TMRPDetayRec& row) { rows.add(plant, row); });
    rows.send();
}

} // namespace talvoren
