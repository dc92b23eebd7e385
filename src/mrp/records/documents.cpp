/*
 * Keeps the quantities of open document lines and their bookings, recorded on both sides: the
 * document holds entries under the requirement's identity, and the requirement holds a pointer
 * back for each entry. KullanimEkle and KullanimSil change the two sides together and keep the
 * KullanimIzi bits, which let a take-back give up early. KullanilabilirMiktar is what remains once
 * Teslim and Kullanilan are taken off.
 */
#include "mrp/records/documents.hpp"

#include "mrp/records/demands.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {

TSonucBaseData::TSonucBaseData(Code StokKodu, Code YapKod, DateTime Tarih, double Miktar, double Teslim, Code TepeSipNo,
                               std::int32_t TepeSipKont)
    : StokKodu{std::move(StokKodu)},
      YapKod{std::move(YapKod)},
      Tarih{Tarih},
      Miktar{Miktar},
      Teslim{Teslim},
      TepeSipNo{TepeSipNo.empty() ? Code{noCustomerOrder} : std::move(TepeSipNo)},
      TepeSipKont{TepeSipKont},
      SiraTarihi{Tarih} {}

double TSonucBaseData::AcikMiktar() const {
    return std::max(Miktar - Teslim, 0.0);
}

// AcikMiktar is virtual, so a kind that overrides it changes this result too. With Miktar 10,
// Teslim 4 and Kullanilan 5, 6 is open and 1 is left.
double TSonucBaseData::KullanilabilirMiktar() const {
    return std::max(AcikMiktar() - Kullanilan, 0.0);
}

void DocumentBookings::push_back(TSonucMRPProcessBaseData* belge) {
    if (size_ == capacity_) {
        // Capacity goes 0, 2, 4, 8. The old pointers are copied out before items_ is replaced,
        // because begin() and end() still read it.
        capacity_ = capacity_ == 0 ? 2 : capacity_ * 2;
        auto grown = std::make_unique_for_overwrite<TSonucMRPProcessBaseData*[]>(capacity_);
        std::copy(begin(), end(), grown.get());
        items_ = std::move(grown);
    }
    items_[size_++] = belge;
}

void DocumentBookings::eraseOne(const TSonucMRPProcessBaseData* belge) {
    auto* const first = items_.get();
    const auto found = std::find(first, first + size_, belge);
    if (found == first + size_) return;
    // Moves the later pointers down one place, so their order is kept and other bookings of the
    // same document stay.
    std::copy(found + 1, first + size_, found);
    --size_;
}

void DocumentBookings::eraseAll(const TSonucMRPProcessBaseData* belge) {
    auto* const first = items_.get();
    size_ = static_cast<std::uint32_t>(std::remove(first, first + size_, belge) - first);
}

// Kullanilan is not raised here, though KullanimSil lowers it for an entry with Ayrildi set, so
// the caller has to charge it.
void TSonucBaseData::KullanimEkle(TMRPSipBaseData& talep, const TKullanimData& kullanim) {
    Kullanimlar.emplace_back(talep.Kimlik(), kullanim);
    KullanimIzi |= traceOf(talep.Kimlik());
    // Every document is one of the run's kinds.
    talep.bookedDocuments.push_back(static_cast<TSonucMRPProcessBaseData*>(this));
}

// Bookings taken off elsewhere leave their bits, which then only cost a look.
bool TSonucBaseData::KullanimSil(TMRPSipBaseData& talep) {
    if (!mayBeBookedBy(talep.Kimlik())) return false;
    const auto entry = std::ranges::find(Kullanimlar, talep.Kimlik(), &decltype(Kullanimlar)::value_type::first);
    if (entry == Kullanimlar.end()) return false;
    talep.bookedDocuments.eraseOne(static_cast<TSonucMRPProcessBaseData*>(this));
    if (entry->second.Ayrildi) Kullanilan -= entry->second.Miktar;
    Kullanimlar.erase(entry);
    // The bits are rebuilt from the remaining entries, as identities can share one: 5 and 37 both
    // give bit 5, and clearing it for 5 would hide the booking of 37.
    KullanimIzi = 0;
    for (const auto& [kimlik, kullanim] : Kullanimlar) KullanimIzi |= traceOf(kimlik);
    return true;
}

TSonucMRPProcessIEData::TSonucMRPProcessIEData(Code StokKodu, Code YapKod, DateTime Tarih, double Miktar,
                                               double Uretilen, Code TepeSipNo, std::int32_t TepeSipKont, Code IsEmriNo,
                                               std::string_view RevNo)
    : TSonucMRPProcessBaseData{std::move(StokKodu),  std::move(YapKod), Tarih, Miktar, Uretilen,
                               std::move(TepeSipNo), TepeSipKont},
      IsEmriNo{std::move(IsEmriNo)},
      RevNo{isBlank(RevNo) ? "00000000" : RevNo} {}

TSonucMRPProcessSipTalepBaseData::TSonucMRPProcessSipTalepBaseData(Code StokKodu, Code YapKod, DateTime Tarih,
                                                                   double Miktar, double Teslim, std::int32_t IncKeyNo,
                                                                   Code TepeSipNo, std::int32_t TepeSipKont,
                                                                   Code Aciklama)
    : TSonucMRPProcessBaseData{std::move(StokKodu),  std::move(YapKod), Tarih, Miktar, Teslim,
                               std::move(TepeSipNo), TepeSipKont},
      IncKeyNo{IncKeyNo},
      Aciklama{std::move(Aciklama)} {}

std::string TSonucMRPProcessSipTalepBaseData::BelgeAnahtari() const {
    // Only a negative number means no key; 0 gives the text 0.
    return IncKeyNo < 0 ? std::string{} : std::to_string(IncKeyNo);
}

} // namespace talvoren
