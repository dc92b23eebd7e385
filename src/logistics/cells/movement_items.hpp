#pragma once

#include "logistics/cells/cell_movements.hpp"
#include "stock/serials/serial_movements.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace talvoren {

/// One move of a line's goods into or out of one cell, as the client gives it.
struct TDepHarItem {
    std::string HucreKodu;
    std::string DepoFisNumarasi;
    CellMovementKind HareketTipi = CellMovementKind::normal;
    DateTime Tarih;
    double ZodMiktar = 0;
    double BrutMiktar = 0;
    std::vector<SerialItem> Seriler;
    /// Committed to DEPHAR: a later run leaves it alone.
    bool Yazildi = false;
};

/// What the engine tells its owner of; an empty one does nothing.
struct CellEvents {
    std::function<void()> OnGecersizBelge;
    std::function<void()> OnTanimsizHucre;
    std::function<void()> OnMiktarHatali;
    std::function<void()> OnSeriGerekli;
};

/// A stock movement line in a warehouse with cells, and the cell movements the client attaches to it. Views of the
/// automation layer share it, so it outlives a rebuild of the engine's list.
class THareketItem {
public:
    explicit THareketItem(CellDirection direction) : direction_{direction} {}

    CellDirection direction() const { return direction_; }

    std::shared_ptr<TDepHarItem> YeniHucreHareketi(const std::string& cell, const std::string& slip);
    std::shared_ptr<TDepHarItem> HucreHareketi(int index) const;
    void HucreHareketiSil(int index);
    int HucreHareketAdedi() const { return static_cast<int>(movements_.size()); }

    std::int32_t IncKeyNo = 0;
    std::int32_t CikisDepoKodu = 0;
    std::int32_t GirisDepoKodu = 0;
    std::string StokKodu;
    std::string YapKod;
    std::string StokAdi;
    double Miktar = 0;
    /// What the line's movements already placed (in minus out, never below 0) or picked (out minus in).
    double Yerlestirilen = 0;
    std::int32_t StharInc = 0;
    std::int32_t IncKeyNo2 = 0;
    bool SeriTakibi = false;

    /// Reads the stock's name, its serial tracking and the done quantity.
    void Hazirla(TXQuery& query);
    void YerlestirilenOku(TXQuery& query);

private:
    CellDirection direction_;
    std::vector<std::shared_ptr<TDepHarItem>> movements_;
};

} // namespace talvoren
