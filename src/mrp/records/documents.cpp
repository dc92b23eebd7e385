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

double TSonucBaseData::KullanilabilirMiktar() const {
    return std::max(AcikMiktar() - Kullanilan, 0.0);
}

void TSonucBaseData::KullanimEkle(const TMRPSipBaseData& talep, const TKullanimData& kullanim) {
    Kullanimlar.emplace_back(talep.Kimlik(), kullanim);
    KullanimIzi |= traceOf(talep.Kimlik());
}

// Bookings taken off elsewhere leave their bits, which then only cost a look.
bool TSonucBaseData::KullanimSil(const TMRPSipBaseData& talep) {
    if (!mayBeBookedBy(talep.Kimlik())) return false;
    const auto entry = std::ranges::find(Kullanimlar, talep.Kimlik(), &decltype(Kullanimlar)::value_type::first);
    if (entry == Kullanimlar.end()) return false;
    if (entry->second.Ayrildi) Kullanilan -= entry->second.Miktar;
    Kullanimlar.erase(entry);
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
    return IncKeyNo < 0 ? std::string{} : std::to_string(IncKeyNo);
}

} // namespace talvoren
