#include "mrp/run/standard_run.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <algorithm>
#include <span>

// A pass by depth: each item after all its parents, its requirements by day and then in the plan's order.

namespace talvoren {
namespace {

/// An item's depth is kept by its code alone: its configurations then take the deepest place of any.
std::string derinlikAnahtari(const std::string& StokKodu) {
    return upperAscii(trim(StokKodu));
}

} // namespace

// The depths are found once, through the lines of the recipes as they stand; an item that an alternative or a
// revision brings in deeper is put deeper when it is met, and the passes then agree again from the next one.
void TMRP1Process::DerinlikSirasiylaPatlat() {
    if (!derinliklerBulundu_) {
        std::map<std::string, std::int32_t> walked;
        for (const auto& level : Kuyruk)
            for (const auto& top : level) {
                PlanBaglaminaGec(top.Plan);
                DerinlikBul(*top.StokKodu, *top.YapKod, Planlar[static_cast<std::size_t>(top.Plan)].Revizyon, 0, 0,
                            walked);
            }
        derinliklerBulundu_ = true;
        if (PlanSirasiyla()) {
            PlanSirasiylaPatlat();
            return;
        }
    }
    for (std::size_t depth = 0; depth < Kuyruk.size(); ++depth) {
        auto waiting = std::move(Kuyruk[depth]);
        Kuyruk[depth].clear();
        std::erase_if(waiting, [&](Bekleyen& need) {
            const auto deeper = Derinlikler[derinlikAnahtari(*need.StokKodu)];
            if (deeper <= static_cast<std::int32_t>(depth)) return false;
            if (Kuyruk.size() <= static_cast<std::size_t>(deeper)) Kuyruk.resize(static_cast<std::size_t>(deeper) + 1);
            Kuyruk[static_cast<std::size_t>(deeper)].push_back(std::move(need));
            return true;
        });
        std::ranges::sort(waiting, [](const Bekleyen& left, const Bekleyen& right) {
            if (left.Anahtar != right.Anahtar) return *left.Anahtar < *right.Anahtar;
            if (left.Gun != right.Gun) return left.Gun < right.Gun;
            return Bekleyen::SiraOnce(left, right);
        });
        for (auto& need : waiting) BekleyeniIsle(need, static_cast<std::int32_t>(depth));
    }
    Kuyruk.clear();
}

// The walk found lines whose components depend on the order of meeting: this pass, and the run, take the plan's order.
void TMRP1Process::PlanSirasiylaPatlat() {
    std::vector<Bekleyen> tops;
    for (auto& level : Kuyruk)
        for (auto& need : level) tops.push_back(std::move(need));
    Kuyruk.clear();
    std::ranges::sort(tops, {}, &Bekleyen::Plan);
    for (const auto& top : tops) UstuPatlat(BekleyenIhtiyaci(top), top.UstTarih, top.Tarih, top.Plan);
}

void TMRP1Process::DerinlikBul(const std::string& StokKodu, const std::string& YapKod, const std::string& Revizyon,
                               std::int32_t BaglantiNo, std::int32_t derinlik,
                               std::map<std::string, std::int32_t>& walked) {
    const auto code = derinlikAnahtari(StokKodu);
    auto& known = Derinlikler[code];
    known = std::max(known, derinlik);
    if (!StokMotoru->StokBul(StokKodu, YapKod) || StokMotoru->Guncel->Mamul != 'E') return;
    const auto variant = GenelYapKodKullan() ? GenelYapKod : YapKod;
    auto key = code + '\x01' + upperAscii(variant) + '\x01' + Revizyon + '\x01' + std::to_string(BaglantiNo);
    if (const auto [at, added] = walked.try_emplace(std::move(key), derinlik); !added) {
        if (at->second >= derinlik) return;
        at->second = derinlik;
    }
    // A way round is refused only where the run explodes it: here it only ends the walk.
    if (Yol.Icinde(StokKodu, variant)) return;
    const auto step = Yol.Gir(StokKodu, variant);
    if (!UrunAgaci->BilesenListesiAc(StokKodu, variant, PlanEkAlani, Revizyon, BaglantiNo)) return;
    for (const auto& line : *UrunAgaci->GuncelListe) {
        // Alternatives and set-number revisions weigh the balances of the components' days as they stand when the
        // line is read, which differ with the order of meeting.
        if (line->AlternatifPolitikasi != 'H' || !trim(line->GecSonSetNo.str()).empty()) SiraSecenekleri = true;
        DerinlikBul(line->HamKodu.str(), line->HamYapKod.str(), Revizyon, line->ReceteId, derinlik + 1, walked);
    }
}

void TMRP1Process::Beklet(const Ihtiyac& ihtiyac, Bekleyen bekleyen, std::int32_t enAz) {
    auto& depth = Derinlikler[derinlikAnahtari(ihtiyac.StokKodu)];
    depth = std::max(depth, enAz);
    bekleyen.StokKodu = Kod(ihtiyac.StokKodu);
    bekleyen.YapKod = Kod(ihtiyac.YapKod);
    bekleyen.UstKod = Kod(ihtiyac.UstKod);
    bekleyen.UstYapKod = Kod(ihtiyac.UstYapKod);
    bekleyen.Kalem = ihtiyac.Kalem;
    bekleyen.TedarikMiktari = ihtiyac.TedarikMiktari;
    bekleyen.TedarikSuresi = ihtiyac.TedarikSuresi;
    bekleyen.Miktar = ihtiyac.Miktar;
    bekleyen.UstMiktar = ihtiyac.UstMiktar;
    bekleyen.YeniRevizyon = ihtiyac.YeniRevizyon;
    // The configuration of the row that it meets, as Kumule finds it.
    auto variant = leftText(ihtiyac.YapKod, 15);
    if (ihtiyac.Kalem->Mamul == 'E' && GenelYapKodKullan()) variant = GenelYapKod;
    bekleyen.Anahtar = Kod(derinlikAnahtari(ihtiyac.StokKodu) + '\x01' + upperAscii(variant));
    bekleyen.Gun = static_cast<std::int32_t>(std::max(BasTar(), bekleyen.Tarih).dateOnly().days());
    if (Kuyruk.size() <= static_cast<std::size_t>(depth)) Kuyruk.resize(static_cast<std::size_t>(depth) + 1);
    Kuyruk[static_cast<std::size_t>(depth)].push_back(std::move(bekleyen));
}

// As a plan row or a component in the plan's order, but what its production requires waits for its items' turn.
void TMRP1Process::BekleyeniIsle(Bekleyen& bekleyen, std::int32_t derinlik) {
    PlanBaglaminaGec(bekleyen.Plan);
    const auto need = BekleyenIhtiyaci(bekleyen);
    SetUstSeviye(bekleyen.Ust);
    Sonuc result;
    Kumule(need, result, bekleyen.UstTarih, bekleyen.Tarih);
    const auto& item = *need.Kalem;
    if (item.Mamul != 'E') return;
    const auto treeVariant = GenelYapKodKullan() ? GenelYapKod : need.YapKod;
    if (result.UretimArtisi > 0)
        BilesenleriBeklet(bekleyen, derinlik, treeVariant, result.UretimArtisi / item.FormulToplami, bekleyen.Tarih, 0);
    std::int32_t slot = 0;
    for (auto* entry : result.Fasonlar) {
        ++slot;
        if (entry->Artis > 0)
            BilesenleriBeklet(bekleyen, derinlik, treeVariant, entry->Artis / item.FormulToplami, entry->Tarih, slot);
    }
}

// One level of the bill of materials, as AgacPatlat reads it; each component waits with the way down to it.
void TMRP1Process::BilesenleriBeklet(const Bekleyen& ust, std::int32_t derinlik, const std::string& YapKod,
                                     double Miktar, DateTime Tarih, std::int32_t yuva) {
    const auto& StokKodu = *ust.StokKodu;
    const auto variant = GenelYapKodKullan() ? GenelYapKod : YapKod;
    auto name = TAgacYolu::Ad(StokKodu, variant);
    std::vector<std::string> way;
    for (const auto* step = ust.Yol.get(); step; step = step->Ust.get()) way.push_back(step->Ad);
    if (std::ranges::find(way, name) != way.end()) {
        std::ranges::reverse(way);
        TAgacYolu::Reddet(way, name);
    }
    auto order = ust.Sira();
    order.push_back(yuva);
    auto below =
        std::make_shared<const YolAdimi>(YolAdimi{.Ad = std::move(name), .Ust = ust.Yol, .Sira = std::move(order)});
    const auto& revision = Planlar[static_cast<std::size_t>(ust.Plan)].Revizyon;
    if (!UrunAgaci->BilesenListesiAc(StokKodu, variant, PlanEkAlani, revision, ust.BaglantiNo)) return;
    const auto& lines = *UrunAgaci->GuncelListe;
    std::int32_t lineNumber = 0;
    for (const auto& line : lines) {
        const auto request = satirIstegi(revision, Tarih, Miktar);
        std::int32_t partNumber = 0;
        for (auto& part : UrunAgaci->SatirBilesenleri(*line, request)) {
            ++partNumber;
            const auto code = part->HamKodu.str();
            if (part->GerekenMiktar == 0 || !StokMotoru->StokBul(code, part->HamYapKod.str())) continue;
            auto need = BilesenIhtiyaci(*part, *StokMotoru->Guncel, StokKodu, YapKod, Miktar);
            Beklet(need,
                   {.UstTarih = ust.UstTarih,
                    .Tarih = Tarih,
                    .Plan = ust.Plan,
                    .BaglantiNo = part->ReceteId,
                    .SiraSonu = {lineNumber, partNumber},
                    .SiraUzunlugu = 2,
                    .Yol = below},
                   derinlik + 1);
        }
        ++lineNumber;
    }
}

const std::string* TMRP1Process::Kod(const std::string& text) {
    return &*Kodlar.insert(text).first;
}

TMRP1Process::Ihtiyac TMRP1Process::BekleyenIhtiyaci(const Bekleyen& bekleyen) const {
    return {.StokKodu = *bekleyen.StokKodu,
            .YapKod = *bekleyen.YapKod,
            .YeniRevizyon = bekleyen.YeniRevizyon,
            .Kalem = bekleyen.Kalem,
            .TedarikMiktari = bekleyen.TedarikMiktari,
            .TedarikSuresi = bekleyen.TedarikSuresi,
            .Miktar = bekleyen.Miktar,
            .UstKod = *bekleyen.UstKod,
            .UstYapKod = *bekleyen.UstYapKod,
            .UstMiktar = bekleyen.UstMiktar};
}

std::vector<std::int32_t> TMRP1Process::Bekleyen::Sira() const {
    auto order = Yol ? Yol->Sira : std::vector<std::int32_t>{};
    order.insert(order.end(), SiraSonu.begin(), SiraSonu.begin() + SiraUzunlugu);
    return order;
}

// As the places compare whole, without building them: the way's part, then the requirement's own.
bool TMRP1Process::Bekleyen::SiraOnce(const Bekleyen& left, const Bekleyen& right) {
    const std::span<const std::int32_t> leftWay =
        left.Yol ? std::span{left.Yol->Sira} : std::span<const std::int32_t>{};
    const std::span<const std::int32_t> rightWay =
        right.Yol ? std::span{right.Yol->Sira} : std::span<const std::int32_t>{};
    const auto at = [](std::span<const std::int32_t> way, const Bekleyen& need, std::size_t index) {
        return index < way.size() ? way[index] : need.SiraSonu[index - way.size()];
    };
    const auto leftSize = leftWay.size() + left.SiraUzunlugu, rightSize = rightWay.size() + right.SiraUzunlugu;
    for (std::size_t index = 0; index < std::min(leftSize, rightSize); ++index) {
        const auto a = at(leftWay, left, index), b = at(rightWay, right, index);
        if (a != b) return a < b;
    }
    return leftSize < rightSize;
}

TMRP1Process::Ihtiyac TMRP1Process::BilesenIhtiyaci(const TBilesenRec& part, TStokMas& item,
                                                    const std::string& StokKodu, const std::string& YapKod,
                                                    double Miktar) const {
    return {.StokKodu = part.HamKodu.str(),
            .YapKod = part.HamYapKod.str(),
            .YeniRevizyon = part.YeniRevizyon,
            .Kalem = &item,
            .TedarikMiktari = item.TedarikMiktari,
            .TedarikSuresi = item.TedarikSuresi,
            .Miktar = part.GerekenMiktar,
            .UstKod = StokKodu,
            .UstYapKod = YapKod,
            .UstMiktar = Miktar};
}

} // namespace talvoren
