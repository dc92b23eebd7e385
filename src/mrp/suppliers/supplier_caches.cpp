/*
 * Answers repeated questions about a supplier from memory during a run. Both period engines key
 * their records by supplier, item, variant, year and period and start them through periodRecord;
 * one leaves the quantity at 0 for its caller to add to, the other fills it from the database. The
 * working-day engine keeps dates under a text key instead.
 */
#include "mrp/suppliers/supplier_caches.hpp"

#include "core/data/query.hpp"
#include "core/services/due_dates.hpp"
#include "core/sql/dialect.hpp"
#include "mrp/rules/keys.hpp"
#include "mrp/rules/periods.hpp"

namespace talvoren {
namespace {

TSaticiDonemRec periodRecord(const std::string& supplier, const std::string& item, const std::string& variant, int year,
                             int period) {
    TSaticiDonemRec record;
    record.CariKodu = supplier;
    record.StokKodu = item;
    record.YapKod = variant;
    record.Yil = year;
    record.Donem = period;
    return record;
}

} // namespace

TSaticiDonemRec& TStokSaticiEngine::Bul(const std::string& CariKodu, const std::string& StokKodu, int Donem, int Yil,
                                        const std::string& YapKod) {
    const auto key = SaticiDonemAnahtari(CariKodu, StokKodu, YapKod, Yil, Donem);
    Guncel = &kayitlar_.Add(key, periodRecord(CariKodu, StokKodu, YapKod, Yil, Donem));
    return *Guncel;
}

void TStokSaticiEngine::Clear() {
    // Guncel points into kayitlar_, so it is reset before the records go.
    Guncel = nullptr;
    kayitlar_.Clear();
}

TSaticiSipEngine::TSaticiSipEngine() : Sorgu{std::make_unique<TXQuery>()} {}

// Defined here because unique_ptr needs the complete TXQuery to delete it, and the header only
// declares that class.
TSaticiSipEngine::~TSaticiSipEngine() = default;

TSaticiDonemRec& TSaticiSipEngine::Bul(const std::string& CariKodu, const std::string& StokKodu, char PeriyotTipi,
                                       int Donem, int Yil, const std::string& YapKod) {
    const auto key = SaticiDonemAnahtari(CariKodu, StokKodu, YapKod, Yil, Donem);
    if (auto* known = kayitlar_.find(key)) return *known;
    auto record = periodRecord(CariKodu, StokKodu, YapKod, Yil, Donem);
    // The function takes item and variant ahead of the supplier, unlike Bul's own parameters.
    auto statement = sql("Select {}KVP_MRPDONEMSIPARIS ({},{},{},{},{},{},1)", SqlDboPrefix(), StokKodu, YapKod,
                         CariKodu, std::string(1, PeriyotTipi), Yil, Donem);
    // Oracle's one-row table; SQL Server accepts a SELECT without FROM.
    if (!onSqlServer()) statement.addLine("FROM DUAL");
    // When OpenSQL returns false, Miktar stays 0, and that 0 is kept as the answer for the key.
    if (Sorgu->OpenSQL(statement)) record.Miktar = Sorgu->Fields(0).AsFloat();
    Sorgu->CloseIfActive();
    return kayitlar_.AddRecord(key, std::move(record));
}

DateTime TSatTkvmEngine::Bul(const std::string& CariKodu, bool Geri, DateTime Tarih) {
    // The direction is part of the key, as the same day can lead to different working days
    // backwards and forwards.
    auto key = fittedKeyCode(CariKodu, supplierCodeWidth) + eightDigitDate(Tarih) + (Geri ? "1" : "0");
    const auto [at, added] = gunler_.try_emplace(std::move(key));
    if (added) {
        constexpr int supplierKind = 0;
        at->second = GenelVadeBul(supplierKind, CariKodu, 0, Tarih.dateOnly(), Geri);
    }
    return at->second;
}

} // namespace talvoren
