#include "mrp/balance/balance_engine.hpp"

#include "mrp/engines/companies.hpp"
#include "mrp/engines/item_engine.hpp"
#include "mrp/rules/keys.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "production/planning/planning_queries.hpp"

namespace talvoren {

void TBakiyeBaseEngine::SetSirketListesi(const std::vector<std::string>& sirketler) {
    sirketListesi_ = BilinenSirketler(sirketler);
}

void TBakiyeEngine::MotorlariAta(const TMRPSatirlari* MRPAgaci, TSipEngine* SipMotoru, TStokCariEngine* StokMotoru) {
    MRPAgaci_ = MRPAgaci;
    SipMotoru_ = SipMotoru;
    StokMotoru_ = StokMotoru;
}

// A day carries the balance of the item's last row before it, and open documents count from the day after it; the
// first day of an item takes its stock, and the documents open since the start of the year or of the horizon.
TDevirBakiye TBakiyeEngine::BakiyeHesapla(bool BakiyeKontrol, const std::string& C, const std::string& S, DateTime X) {
    const auto variant = GnlYapKodDestek ? std::string{} : C;
    TDevirBakiye devir;
    const auto yearStart = DateTime::of(today().year(), 1, 1);
    auto from = BasTar < yearStart ? BasTar : yearStart;
    if (const auto* previous = OncekiGun(S, variant, X)) {
        devir.DEVSTOK = previous->BUGUN_BAKIYE;
        from = previous->Tarih + 1;
    } else if (StokSayilir(BakiyeKontrol)) {
        devir.DEVSTOK = KalemStogu(S, C);
    }
    const auto& secim = AcikBelgeler;
    if ((secim.SipKont || secim.IsEmriKont || secim.TalepKontrol) && SipMotoru_) {
        SipMotoru_->AcikMiktarlariBul(S, variant, secim, X.days() == 0 ? today() : X, from);
        devir.DEVSIP = SipMotoru_->AcikSiparis;
        devir.DEVISEM = SipMotoru_->AcikIsemri;
        devir.DEVTALEP = SipMotoru_->AcikTalep;
    }
    return devir;
}

// The row found under the key may be another configuration's, which sorts before this one: it carries nothing here.
const TMRPRec* TBakiyeEngine::OncekiGun(const std::string& S, const std::string& C, DateTime X) const {
    if (!MRPAgaci_ || MRPAgaci_->Count() == 0) return nullptr;
    const int index = MRPAgaci_->FindFloor(MRPAnahtari(S, C, X - 1));
    if (index == TMRPSatirlari::none) return nullptr;
    const auto& row = MRPAgaci_->Records(index);
    const bool sameItem = sameText(trim(row.STOK_KODU.str()), trim(S)) && sameText(trim(row.YAPKOD.str()), trim(C));
    return sameItem && row.Tarih < X ? &row : nullptr;
}

bool TBakiyeEngine::StokSayilir(bool BakiyeKontrol) const {
    return UstSeviye ? MamKont || BakiyeKontrol : BakKont;
}

// Read once a run, over the session's company and the run's others.
double TBakiyeEngine::KalemStogu(const std::string& S, const std::string& C) {
    if (!StokMotoru_) return 0;
    StokMotoru_->StokBul(S, C);
    auto* item = StokMotoru_->Guncel;
    if (!item) return 0;
    if (item->StokMiktari == stockNotComputed) item->StokMiktari = PlanlamaStogu(S, GnlYapKodDestek ? "" : C);
    return item->StokMiktari;
}

double TBakiyeEngine::PlanlamaStogu(const std::string& S, const std::string& C) const {
    PlanningBalanceRequest request{.StokKodu = S, .YapKod = C, .Parametreler = UrmPar};
    double total = PlanlamaStokBakiyesiHesapla(request);
    for (const auto& company : SirketListesi()) {
        request.VeriTabani = company;
        total += PlanlamaStokBakiyesiHesapla(request);
    }
    return total;
}

} // namespace talvoren
