#pragma once

#include "platform/base/date_time.hpp"
#include "platform/base/short_text.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What a run collects before it writes it: a row of MRP for each item, configuration and day, and a row of
// MRP_DETAIL for each way by which an item came to be required. Fields are named after the columns they fill.

namespace talvoren {

/// What the capacity-based supplier selection gave one supplier of a row.
struct TSaticiPayi {
    ShortText<15> CariKodu;
    double Miktar = 0;
};

/// A subcontracting entry of a row.
struct TFasonKaydi {
    ShortText<15> CariKodu;
    DateTime Tarih;
    double Artis = 0;
    double Toplam = 0;
};

/// A list that most rows leave empty: it takes the room of a pointer until its first entry.
template <typename T>
class SparseList {
public:
    bool empty() const { return !items_ || items_->empty(); }
    const T* begin() const { return items_ ? items_->data() : nullptr; }
    const T* end() const { return items_ ? items_->data() + items_->size() : nullptr; }
    /// The list to add to, made at the first call.
    std::vector<T>& items() {
        if (!items_) items_ = std::make_unique<std::vector<T>>();
        return *items_;
    }
    void clear() { items_.reset(); }

private:
    std::unique_ptr<std::vector<T>> items_;
};

struct TMRPRec {
    ShortText<35> STOK_KODU;
    ShortText<15> YAPKOD;
    DateTime Tarih;
    bool Eski = false;         ///< Left from the previous pass and not touched in this one.
    double BUGUN_GIRIS = 0;    ///< All receipts planned for the day.
    double BUGUNSIPGIRIS = 0;  ///< Planned supplier-order receipts.
    double BUGUNISEMGIRIS = 0; ///< Planned work-order receipts and open work orders.
    double BUGUN_BAKIYE = 0;   ///< At the end of the day.
    ShortText<50> ACIKLAMA;
    double URET_MIK = 0;   ///< Required on the day.
    double BRUT_GEREK = 0; ///< URET_MIK, with the minimum stock where that counts.
    double DEVSTOK = 0;
    double DEVSIP = 0;
    double DEVTALEP = 0;
    double DEVISEM = 0;
    double DEVIR_BAKIYE = 0; ///< The four above.
    double ZOD_GEREK = 0;
    std::int32_t Sira = 0;        ///< Its place among its item's rows in the last recomputation.
    bool UstSeviyeSatiri = false; ///< A plan row's own product was required on it, so its stock counts as a product's.
    bool AsgariStokDahil = false; ///< The order-detail run has put the item's minimum stock in BRUT_GEREK.
    SparseList<TSaticiPayi> SaticiPaylari;
    /// Lists of a pass hold these entries too, so they keep their addresses; the row owns them.
    SparseList<std::unique_ptr<TFasonKaydi>> FasonListesi;
};

struct TMRPDetayRec {
    ShortText<35> HAMKOD; ///< The item required.
    ShortText<15> HAMYAPKOD;
    DateTime HAMTAR;
    ShortText<35> MAMKOD; ///< The parent that requires it; empty at the top.
    ShortText<15> MAMYAPKOD;
    DateTime MAMTAR;
    double HAMMIK = 0; ///< Required.
    double MAMMIK = 0; ///< Of the parent.
    DateTime HATA;     ///< The day it had before it was moved to the start, if it was.
    ShortText<35> TEPEMAM;
    ShortText<15> TEPEMAMYAPKOD;
    DateTime TEPETAR;
    double ISEMMIK = 0; ///< The work-order and supplier-order receipts that this way caused.
    ShortText<15> TEPESIPNO;
    std::int32_t TEPESIPKONT = 0;
};

/// The keys under which a run keeps the rows.
std::string MRPAnahtari(const TMRPRec& row);
std::string DetayAnahtari(const TMRPDetayRec& row);

} // namespace talvoren
