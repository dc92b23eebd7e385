#pragma once

#include "root/objects/data.hpp"

namespace talvoren {

/// A row of STOKPH.
struct StockTotals {
    std::string Stok_Kodu;
    std::int16_t Sube_Kodu = 0;
    std::int16_t DEPO_KODU = 0;
    double Top_Giris_Mik = 0;
    double Top_Giris_Tut = 0;
    double Top_Cikis_Mik = 0;
    double Top_Cikis_Tut = 0;
    double Son_Gir_Br_Fiat = 0;
    double Son_Gir_Zod_Fiat = 0;
    double Stok_Dagitim = 0;
    double Mus_Top_Siparis = 0;
    double Mus_Top_Teslim = 0;
    double Sat_Top_Teslim = 0;
    double Sat_Top_Siparis = 0;
    double YOLMIK = 0;
};

/// An item's totals in a warehouse as they were when it was filled. It never writes.
class TStokPH : public TData {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TStokPH(TKernel& kernel, TSirket& sirket);

    void kayitYeni() override { DesteklenmeyenYontem(); }
    void kayitDuzelt() override { DesteklenmeyenYontem(); }
    void kayitSil() override { DesteklenmeyenYontem(); }
    bool kayitOku(TOkumaTipi, const std::string&) override { DesteklenmeyenYontem(); }
    int getirAktifNDS(TNDSTip) override { DesteklenmeyenYontem(); }

    StockTotals totals;
};

/// In the session's branch. All zero for an item that has no totals there.
Ref<TStokPH> yeniStokBakiye(TKernel& kernel, TSirket& sirket, const std::string& StokKodu, std::int16_t DepoKodu,
                            const std::string& YapKod);
/// Fills the snapshot for its own item, branch and warehouse, which must have totals. Answers 0.
int Bakiye_Getir(TSirket& sirket, TStokPH& Yapi);

} // namespace talvoren
