/*
 * Keeps a line's cell movements in memory and reads the stock data and done quantity that go with
 * the line. Movements are held by shared pointers, so one already handed out remains valid after
 * its removal from the list.
 */
#include "logistics/cells/movement_items.hpp"

#include "core/data/query.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {

std::shared_ptr<TDepHarItem> THareketItem::YeniHucreHareketi(const std::string& cell, const std::string& slip) {
    auto movement = std::make_shared<TDepHarItem>();
    movement->HucreKodu = trim(cell);
    movement->DepoFisNumarasi = trim(slip);
    movement->Tarih = now();
    movements_.push_back(movement);
    return movement;
}

std::shared_ptr<TDepHarItem> THareketItem::HucreHareketi(int index) const {
    if (index < 0 || index >= HucreHareketAdedi()) throw EListError("Indeks sayısı hüzre hareket sayısından büyük.");
    return movements_[static_cast<std::size_t>(index)];
}

void THareketItem::HucreHareketiSil(int index) {
    if (movements_.empty()) throw EListError("Listede eleman yok.");
    if (index < 0 || index >= HucreHareketAdedi()) throw EListError("Indeks hücre hareket sayısından büyük.");
    movements_.erase(movements_.begin() + index);
}

void THareketItem::Hazirla(TXQuery& query) {
    const bool placing = direction_ == CellDirection::placing;
    const auto statement = placing
                               ? sql("Select STOK_ADI,Giris_Seri From StSabit Where StSabit.stok_kodu = {}", StokKodu)
                               : sql("Select STOK_ADI,Cikis_Seri From StSabit Where StSabit.stok_kodu = {}", StokKodu);
    // If no stock is found, the name and serial tracking keep their former values; the done
    // quantity is read regardless.
    if (query.OpenSQL(statement)) {
        StokAdi = query.Fields(0).AsString();
        SeriTakibi = query.Fields(1).AsString().starts_with('E');
    }
    YerlestirilenOku(query);
}

void THareketItem::YerlestirilenOku(TXQuery& query) {
    // StharInc must be set by now, since key 0 would not filter. With 4 in and 10 out, placing
    // gets -6 and reports 0; picking with 10 in and 4 out keeps its -6.
    const double done = HucreBakiyesi(query, {.StharInc = StharInc}, direction_);
    Yerlestirilen = direction_ == CellDirection::placing ? std::max(done, 0.0) : done;
}

} // namespace talvoren
