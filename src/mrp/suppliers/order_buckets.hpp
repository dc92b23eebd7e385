#pragma once

#include "mrp/records/documents.hpp"
#include "mrp/suppliers/supplier_selection.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The order-detail run plans each requirement apart and may take one back: what it books with a supplier in a period
// is kept in a bucket that remembers which requirement added what.

namespace talvoren {

class TMRPSipBaseData;

/// What the requirements of a run put on one supplier for one item in one period.
class TSaticiSiparisData {
public:
    void MiktarEkle(const TMRPSipBaseData& Talep, double Miktar);
    /// Takes back what the requirement added and had not taken back yet; nothing for one that added nothing.
    void MiktarSil(const TMRPSipBaseData& Talep);

    std::string Tedarikci;
    std::string StokKodu;
    std::string YapKod;
    std::int32_t Yil = 0;
    std::int32_t Donem = 0;
    double Toplam = 0;

    struct Ekleme {
        DemandIdentity Talep = 0; ///< The requirement that added it.
        double Miktar = 0;
    };
    /// Each quantity added and not taken back, in order.
    std::vector<Ekleme> Miktarlar;
};

class TStokSaticiSiparisCache {
public:
    /// The bucket, made empty when new; it becomes Guncel.
    TSaticiSiparisData& Bul(const std::string& Tedarikci, const std::string& StokKodu, int Donem, int Yil,
                            const std::string& YapKod);
    void MiktarEkle(const TMRPSipBaseData& Talep, double Miktar);
    /// On every bucket.
    void TalebiSil(const TMRPSipBaseData& Talep);

    TSaticiSiparisData* Guncel = nullptr;

private:
    std::map<std::string, TSaticiSiparisData> buckets_;
};

/// The supplier selector of the order-detail run: its bookings are made for Talep and live as long as it does.
class TDetailSipSatici : public TSipSaticiBase {
public:
    using TSipSaticiBase::TSipSaticiBase;

    double PlanlananMiktar(const std::string& CariKodu, const std::string& StokKodu, int Donem, int Yil,
                           const std::string& YapKod) override;
    void MiktarEkle(double Miktar) override;
    void Temizle() override {}
    void TalebiSil(const TMRPSipBaseData& talep) { cache_.TalebiSil(talep); }

    const TMRPSipBaseData* Talep = nullptr;

private:
    TStokSaticiSiparisCache cache_;
};

} // namespace talvoren
