#include "mrp/records/links.hpp"

#include "mrp/records/item_planning.hpp"

namespace talvoren {

void TBaglantiBaseData::Assign(const TBaglantiBaseData& other) {
    Miktar = other.Miktar;
    Tarih = other.Tarih;
    YeniBelgeNo = other.YeniBelgeNo;
    Devralindi = false;
}

void TBelgeBaglantiData::Assign(const TBaglantiBaseData& other) {
    TBaglantiBaseData::Assign(other);
    if (const auto* document = dynamic_cast<const TBelgeBaglantiData*>(&other)) PlanKaydi = document->PlanKaydi;
}

void TIsemriBaglantiData::Assign(const TBaglantiBaseData& other) {
    TBelgeBaglantiData::Assign(other);
    if (const auto* workOrder = dynamic_cast<const TIsemriBaglantiData*>(&other)) IsEmriNo = workOrder->IsEmriNo;
}

void TSatSipTalepBaglantiBaseData::Assign(const TBaglantiBaseData& other) {
    TBelgeBaglantiData::Assign(other);
    if (const auto* line = dynamic_cast<const TSatSipTalepBaglantiBaseData*>(&other)) {
        SiparisInckey = line->SiparisInckey;
        CariKodu = line->CariKodu;
    }
}

TStokBaglantiData::TStokBaglantiData(bool devralindi, double miktar, DateTime tarih) {
    Miktar = miktar;
    Tarih = tarih;
    YeniBelgeNo = -1;
    Devralindi = devralindi;
}

namespace {

std::unique_ptr<TSatSipTalepBaglantiBaseData> lineLink(BelgeTuru tur) {
    if (tur == BelgeTuru::talep) return std::make_unique<TTalepBaglantiData>();
    return std::make_unique<TSatSipBaglantiData>();
}

void fill(TBaglantiBaseData& link, std::int32_t yeniBelgeNo, double miktar, DateTime tarih, bool devralindi) {
    link.YeniBelgeNo = yeniBelgeNo;
    link.Miktar = miktar;
    link.Tarih = tarih;
    link.Devralindi = devralindi;
}

} // namespace

std::unique_ptr<TBaglantiBaseData> TBaglantiDataFactory::BaglantiOlustur(const TSonucMRPProcessBaseData& belge,
                                                                         std::int32_t yeniBelgeNo, double miktar,
                                                                         DateTime tarih, const std::string& aciklama,
                                                                         bool devralindi) {
    std::unique_ptr<TBaglantiBaseData> link;
    if (const auto* workOrder = dynamic_cast<const TSonucMRPProcessIEData*>(&belge)) {
        auto made = std::make_unique<TIsemriBaglantiData>();
        made->IsEmriNo = workOrder->IsEmriNo;
        link = std::move(made);
    } else {
        const auto& line = dynamic_cast<const TSonucMRPProcessSipTalepBaseData&>(belge);
        auto made = lineLink(belge.Tur());
        made->SiparisInckey = yeniBelgeNo > 0 ? -1 : line.IncKeyNo;
        made->CariKodu = aciklama;
        link = std::move(made);
    }
    fill(*link, yeniBelgeNo, miktar, tarih, devralindi);
    return link;
}

std::unique_ptr<TBaglantiBaseData> TBaglantiDataFactory::YeniBelgeBaglantisi(std::int32_t yeniBelgeNo, bool devralindi,
                                                                             double miktar, const std::string& tur,
                                                                             const TTedarikciPlanRec& planKaydi,
                                                                             DateTime tarih, double yeniBelgeMiktari) {
    std::unique_ptr<TBelgeBaglantiData> link;
    if (planKaydi.Uretim) {
        link = std::make_unique<TIsemriBaglantiData>();
    } else {
        auto made = lineLink(tur == "T" ? BelgeTuru::talep : BelgeTuru::siparis);
        made->SiparisInckey = 0;
        made->CariKodu = planKaydi.CariKodu.str();
        link = std::move(made);
    }
    fill(*link, yeniBelgeNo, miktar, tarih, devralindi);
    link->PlanKaydi = &planKaydi;
    link->YeniBelgeMiktari = yeniBelgeMiktari;
    return link;
}

} // namespace talvoren
