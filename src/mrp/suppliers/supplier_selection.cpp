/*
 * Splits a requirement over an item's supplier lines by free capacity and totals the result.
 * KapasiteyeGoreDagit passes the open remainder R from line to line through kapasiteyeGore, which
 * returns what is still uncovered, and hands the rest to the last line. The shares collect in
 * Paylar, which the totals read. Within a line, PlanlananMiktar has to run before MiktarEkle,
 * because it selects the record that MiktarEkle then increases.
 */
#include "mrp/suppliers/supplier_selection.hpp"

#include "mrp/records/parameters.hpp"
#include "mrp/rules/lot_size.hpp"
#include "mrp/rules/order_date.hpp"
#include "mrp/rules/periods.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {
namespace {

std::string methodOf(const TMrpParametreleri& parameters) {
    return parameters.Metin("SATICISECMEYONTEMI") == "K" ? "K" : "O";
}

TTedarikciPlanRec allocated(const TTedarikciPlanRec& line, double quantity, double covered) {
    auto copy = line;
    copy.Ayrilan = quantity;
    copy.Karsilanan = covered;
    return copy;
}

/// The supplier's last entry among the row's.
TSaticiPayi* entryOf(std::vector<TSaticiPayi>* entries, const std::string& supplier) {
    if (!entries) return nullptr;
    // Searched from the back, since kapasiteyeGore can append a newer entry for a supplier whose
    // older one holds 0.
    const auto found = std::ranges::find_if(entries->rbegin(), entries->rend(), [&](const TSaticiPayi& entry) {
        return sameText(trim(entry.CariKodu.str()), trim(supplier));
    });
    return found == entries->rend() ? nullptr : &*found;
}

} // namespace

TSipSaticiBase::TSipSaticiBase(const TMrpParametreleri& parametreler) : Yontem{methodOf(parametreler)} {}

TSipSaticiBase::~TSipSaticiBase() = default;

void TSipSaticiBase::KapasiteyeGoreDagit(const std::vector<std::unique_ptr<TTedarikciPlanRec>>& Satirlar,
                                         const std::string& StokKodu, std::vector<TSaticiPayi>* SatirPaylari,
                                         double ZodGerek, DateTime Tarih, const std::string& YapKod) {
    // Cleared before the early return, so an item without lines leaves no shares of the previous
    // call behind.
    Paylar.clear();
    if (Satirlar.empty()) return;
    double R = ZodGerek;
    // Stops before the last line, which takes the rest below. Production lines, lines without
    // capacity and lines with a blank supplier get nothing here.
    for (std::size_t index = 0; index + 1 < Satirlar.size(); ++index) {
        const auto& line = *Satirlar[index];
        if (line.Uretim || R <= 0 || line.Kapasite <= 0 || trim(line.CariKodu.str()).empty()) continue;
        R = kapasiteyeGore(line, StokKodu, SatirPaylari, R, Tarih, YapKod);
    }
    if (R == 0) return;
    const auto& last = *Satirlar.back();
    // The last line passes 0 where kapasiteyeGore passes the free capacity, so its own Kapasite
    // plays no part. Lot sizing can order more than R: with R 45 and a sized quantity of 50,
    // Ayrilan is 50 and Karsilanan 45.
    const double quantity = PartiMiktari(last.SiparisPolitikasi, 0, last.LotMiktari, last.MinSiparisMiktari, R);
    Paylar.push_back(allocated(last, quantity, std::min(quantity, R)));
}

// What the supplier can still take in the delivery's period, less what it has of this row already. Nothing more is
// asked of a supplier whose capacity is spent, or once the row's earlier share covers the requirement.
double TSipSaticiBase::kapasiteyeGore(const TTedarikciPlanRec& line, const std::string& StokKodu,
                                      std::vector<TSaticiPayi>* SatirPaylari, double R, DateTime Tarih,
                                      const std::string& YapKod) {
    const auto supplier = trim(line.CariKodu.str());
    // Period and year come from the delivery date, not from Tarih, so capacity is charged to the
    // period in which the supplier delivers.
    const auto delivery = TedarikciSevkTarihi(line, Tarih);
    const int period = PeriyotNo(line.KapasitePeriyotTipi, true, delivery);
    const int year = delivery.year();
    const double existing =
        SaticiSipMotoru.Bul(supplier, StokKodu, line.KapasitePeriyotTipi, period, year, YapKod).Miktar;
    // Also makes this supplier's record the current one; another PlanlananMiktar call before
    // MiktarEkle would send the quantity to the wrong record.
    const double planned = PlanlananMiktar(supplier, StokKodu, period, year, YapKod);
    // With a capacity of 100, 30 planned and 20 on order, 50 is free. The result can be negative,
    // which sized treats as nothing free.
    const double free = line.Kapasite - planned - existing;
    const auto sized = [&](double rest) {
        return free > 0 && rest > 0
                   ? PartiMiktari(line.SiparisPolitikasi, free, line.LotMiktari, line.MinSiparisMiktari, rest)
                   : 0;
    };

    // Points into the vector, so it must not be used after the push_back further down, which may
    // move the elements.
    auto* entry = entryOf(SatirPaylari, supplier);
    // The row had 30 and now needs 80: the share starts at 30 and R falls to 50. If sized then
    // grants 20, share and entry both become 50, MiktarEkle gets just the 20, and 30 is returned
    // for the next line.
    if (const double earlier = entry ? entry->Miktar : 0; earlier > 0) {
        auto share = allocated(line, earlier, earlier);
        R = std::max(R - earlier, 0.0);
        if (const double more = sized(R); more > 0) {
            share.Ayrilan += more;
            share.Karsilanan += more;
            MiktarEkle(more);
            entry->Miktar += more;
            R = std::max(R - more, 0.0);
        }
        Paylar.push_back(share);
        return R;
    }
    if (const double quantity = sized(R); quantity > 0) {
        Paylar.push_back(allocated(line, quantity, std::min(quantity, R)));
        MiktarEkle(quantity);
        // Lot sizing may exceed the need, so the remainder is held at 0 and not passed on as
        // negative.
        R = std::max(R - quantity, 0.0);
        if (SatirPaylari) SatirPaylari->push_back({.CariKodu = supplier, .Miktar = quantity});
    }
    return R;
}

// Adds up what is ordered, lot rounding included, not the part that covers the requirement.
// SiparisToplami does the same for the lines that are not production, so no share counts in both.
double TSipSaticiBase::IsemriToplami() const {
    double total = 0;
    for (const auto& share : Paylar)
        if (share.Uretim) total += share.Ayrilan;
    return total;
}

double TSipSaticiBase::SiparisToplami() const {
    double total = 0;
    for (const auto& share : Paylar)
        if (!share.Uretim) total += share.Ayrilan;
    return total;
}

double TSipSatici::PlanlananMiktar(const std::string& CariKodu, const std::string& StokKodu, int Donem, int Yil,
                                   const std::string& YapKod) {
    // Bul creates the record with 0 if the run has none yet, and sets Guncel for the MiktarEkle
    // that follows.
    return planlanan_.Bul(CariKodu, StokKodu, Donem, Yil, YapKod).Miktar;
}

void TSipSatici::MiktarEkle(double Miktar) {
    // Guncel is null before the first PlanlananMiktar and after Temizle; the call then does
    // nothing.
    if (planlanan_.Guncel) planlanan_.Guncel->Miktar += Miktar;
}

} // namespace talvoren
