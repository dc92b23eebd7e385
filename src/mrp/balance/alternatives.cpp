/*
 * Splits the requirement of one product tree line over its main component and its alternatives,
 * and appends the resulting records to the caller's list. Both entry points first copy the line
 * and the request into members that the later steps share, so one object works on one line at a
 * time. The policy then picks a search by balance or a plain split by ratio. A search books each
 * source it uses and lowers R, and Kalan hands out what is left at the end.
 */
#include "mrp/balance/alternatives.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "mrp/balance/balance_engine.hpp"
#include "mrp/engines/item_engine.hpp"
#include "mrp/records/demands.hpp"
#include "platform/base/checked.hpp"
#include "production/planning/planning_queries.hpp"

#include <algorithm>
#include <cmath>

namespace talvoren {

TMrpAlterNative::TMrpAlterNative(TStokUrmBaseEngine& Agac, TBakiyeBaseEngine& BakiyeMotoru)
    : Agac{Agac}, BakiyeMotoru{BakiyeMotoru}, AltSorgu{std::make_unique<TXQuery>()} {}

// Defined here, where TXQuery is complete, because the header only declares it and the unique_ptr
// has to delete it.
TMrpAlterNative::~TMrpAlterNative() = default;

// False means that the line has no alternatives that count for its policy, and leaves the list as
// it was. A revision is looked at only after that check, and when it takes over, the line's own
// policy is not applied.
bool TMrpAlterNative::AlternatifDagit(const TBilesenRec& line, TBilesenListesi& out, bool RevizyonAtla,
                                      const TSatirIstegi& istek) {
    Basla(line, out, istek);
    if (!AlternatifleriOku(line)) return false;
    if (!RevizyonAtla && RevizyonaGore(istek)) return true;
    PolitikayaGore();
    return true;
}

bool TMrpAlterNative::RevizyonDagit(const TBilesenRec& line, TBilesenListesi& out, const TSatirIstegi& istek) {
    Basla(line, out, istek);
    return RevizyonaGore(istek);
}

// R and the first source are not reset here: each balance search does that itself, since a
// revision can start a second search for the same line.
void TMrpAlterNative::Basla(const TBilesenRec& line, TBilesenListesi& out, const TSatirIstegi& istek) {
    Satir = line;
    Sonuc = &out;
    BakiyeKontrol = istek.BakiyeKontrol;
    Carpan = istek.Carpan;
    Tarih = istek.Tarih;
    Bakiyeler.clear();
}

const RecordTable<TMrpAlterNative::AltSatir>& TMrpAlterNative::alternativeColumns() {
    using A = AltSatir;
    static const RecordTable<A> table{
        {"ALTKODU", &A::AltKodu},
        {"ALTYAPKOD", &A::AltYapKod},
        {"OPNO", &A::OpNo},
        {"MIKTAR", &A::Miktar},
        {"PLANLAMA_ORANI", &A::PlanlamaOrani},
        {"F_YEDEK7", &A::Fire},
        {"MIKTAR_KAT_SABIT", &A::MiktarKatSabit},
        {"ONCELIK", &A::Oncelik},
    };
    return table;
}

// By ratio only the alternatives with a ratio count, by the other policies only those with a priority. The run writes
// no alternative, so a line's rows are read once for every demand that explodes it.
bool TMrpAlterNative::AlternatifleriOku(const TBilesenRec& line) {
    const bool byPriority = line.AlternatifPolitikasi != 'O';
    constexpr char gap = '\x1f';
    // The separator keeps neighbouring codes apart: without it, "A" and "BC" would give the same
    // key as "AB" and "C". The first letter keeps the two filters' rows apart.
    std::string key{byPriority ? "P" : "O"};
    for (const auto* part :
         {&line.MamulKodu.str(), &line.MamulYapKod.str(), &line.OpNo.str(), &line.HamYapKod.str(), &line.HamKodu.str()})
        (key += gap) += *part;
    // The entry exists before the query runs, so a line without alternatives is remembered too.
    // Map nodes do not move, so Alternatifler stays valid when other lines are added.
    auto [known, added] = okunanlar_.try_emplace(std::move(key));
    if (added) {
        try {
            AlternatifBilesenleriOku(*AltSorgu, line.MamulKodu, line.MamulYapKod, byPriority, 0, line.OpNo,
                                     line.HamYapKod, line.HamKodu);
            AltSorgu->Execute();
            for (const auto& row : *AltSorgu) alternativeColumns().load(row, known->second.emplace_back());
        } catch (...) {
            // Left in place, the entry would pass for a line that was read in full, and later
            // demands would miss its alternatives.
            okunanlar_.erase(known);
            throw;
        }
    }
    Alternatifler = &known->second;
    return !Alternatifler->empty();
}

// A revision that replaces the component with a policy that weighs balances lets the old one's balance go first.
bool TMrpAlterNative::RevizyonaGore(const TSatirIstegi& istek) {
    auto yeni = Agac.RevizyonDegisimi(istek.RevNo, Satir, true, istek);
    // A revision that keeps both the component and its configuration replaces nothing.
    if (!yeni || (yeni->HamKodu == Satir.HamKodu && yeni->HamYapKod == Satir.HamYapKod)) return false;
    const char policy = yeni->RevizyonPolitikasiMRP;
    if (policy != 'B' && policy != 'Y') return false;
    RevizyonBakiye(std::move(yeni), policy == 'B');
    return true;
}

void TMrpAlterNative::PolitikayaGore() {
    switch (Satir.AlternatifPolitikasi) {
    case 'B': return BakiyeyeGore();
    case 'Y': return YeterliOlan();
    case 'O': return OranaGore();
    default: return;
    }
}

// Takes from each source what its balance allows. The main component has its turn before the first
// row whose priority number is above the line's: with rows 1, 2, 3 in that order and a line at 2,
// it comes between 2 and 3.
void TMrpAlterNative::BakiyeyeGore() {
    R = GerekenMiktar();
    anaDenendi_ = false;
    ilkKaynak_.reset();
    ilkKayit_ = nullptr;
    for (const auto& row : *Alternatifler) {
        if (R <= 0) break;
        if (row.Oncelik > Satir.Oncelik && !anaDenendi_ && AnaBilesenDene(false)) break;
        AlternatifDene(row, false);
    }
    // When no row's number is above the line's, the loop never reaches the main component.
    if (!anaDenendi_ && R > 0) AnaBilesenDene(false);
    Kalan();
}

// Has the same order of sources as BakiyeyeGore, but a source is used only when it covers the
// whole requirement, so R stays whole until one does.
void TMrpAlterNative::YeterliOlan() {
    R = GerekenMiktar();
    anaDenendi_ = false;
    ilkKaynak_.reset();
    ilkKayit_ = nullptr;
    bool covered = false;
    for (const auto& row : *Alternatifler) {
        if (row.Oncelik > Satir.Oncelik && !anaDenendi_ && AnaBilesenDene(true)) covered = true;
        if (covered || AlternatifDene(row, true)) break;
    }
    if (!anaDenendi_ && R > 0) AnaBilesenDene(true);
    Kalan();
}

// Looks at no balance. With a quantity of 2, a ratio of 60 and a Carpan of 10, the main record
// gets 60 / 100 * 2 = 1.2 per unit and requires 12.
void TMrpAlterNative::OranaGore() {
    auto main = TStokUrmBaseEngine::KopyaOlustur(Satir, Carpan);
    main->Miktar = Satir.PlanlamaOrani / 100 * Satir.Miktar;
    main->GerekenMiktar = Carpan * main->Miktar;
    Sonuc->push_back(std::move(main));
    for (const auto& row : *Alternatifler) {
        auto r = AlternatifKaydi(row);
        // For a line quantity of 2 and a row of quantity 3 at 40 percent, 'S' gives 1.2, and
        // otherwise the line's quantity multiplies in: 2.4.
        r->Miktar =
            row.KatSabit() ? row.PlanlamaOrani / 100 * row.Miktar : row.Miktar * Satir.Miktar * row.PlanlamaOrani / 100;
        r->GerekenMiktar = Carpan * r->Miktar;
        Sonuc->push_back(std::move(r));
    }
}

// The old component covers what its balance allows ('B') or everything when it can ('Y'); the new one the rest, by
// its own alternatives when it has them.
void TMrpAlterNative::RevizyonBakiye(std::unique_ptr<TBilesenRec> yeni, bool anaKullanir) {
    R = GerekenMiktar();
    ilkKaynak_.reset();
    ilkKayit_ = nullptr;
    if (AnaBilesenDene(!anaKullanir)) return;
    yeni->GerekenMiktar = yeni->MiktarSabitle == 'E' ? yeni->Miktar * R / Satir.Miktar : yeni->Miktar * R;
    const double rest = R;
    // From here on records are copied from the new component. Bakiyeler is kept, so if the old
    // component is also an alternative of the new one, what it has just given is not offered
    // again.
    Satir = *yeni;
    if (Satir.AlternatifPolitikasi != 'H' && AlternatifleriOku(Satir)) {
        Carpan = rest;
        PolitikayaGore();
        return;
    }
    Sonuc->push_back(std::move(yeni));
}

// What no source covered falls to the first source that the search met.
void TMrpAlterNative::Kalan() {
    // When a record was added, Ekle has already made its source the first one. If 100 are needed
    // and the main component gives 30 and then an alternative 50, the open 20 raise the main
    // record to 50.
    if (R <= 0 || !ilkKaynak_) return;
    const auto* row = ilkKaynak_->satir;
    const double addition = row ? AlternatifMiktari(*row, R) : R;
    if (ilkKayit_) {
        ilkKayit_->GerekenMiktar += addition;
        return;
    }
    auto r = row ? AlternatifKaydi(*row) : TStokUrmBaseEngine::KopyaOlustur(Satir, Carpan);
    r->GerekenMiktar = addition;
    Sonuc->push_back(std::move(r));
}

// Whole: only when the balance covers all that is left.
bool TMrpAlterNative::AnaBilesenDene(bool tamami) {
    anaDenendi_ = true;
    // A Kaynak without a row stands for the main component, while an empty optional means that no
    // source was met yet.
    if (!ilkKaynak_) ilkKaynak_ = Kaynak{};
    const double available = KullanilabilirBakiye(Satir.HamKodu, Satir.HamYapKod);
    if (available <= 0 || (tamami && available < R)) return false;
    auto r = TStokUrmBaseEngine::KopyaOlustur(Satir, Carpan);
    r->GerekenMiktar = std::min(R, available);
    R -= r->GerekenMiktar;
    Ekle(std::move(r), available, Kaynak{});
    return R <= 0;
}

bool TMrpAlterNative::AlternatifDene(const AltSatir& row, bool tamami) {
    if (!ilkKaynak_) ilkKaynak_ = Kaynak{&row};
    const double need = AlternatifMiktari(row, R);
    const double available = KullanilabilirBakiye(row.AltKodu, row.AltYapKod);
    if (available <= 0 || (tamami && available < need)) return false;
    auto r = AlternatifKaydi(row);
    r->GerekenMiktar = std::min(need, available);
    // Converts back to the main component's units. With R = 10, a row quantity of 2 and a balance
    // of 12, the need is 20, 12 are taken and R falls by 6 to 4. With 'S', a row quantity of 3, a
    // line quantity of 2 and a balance of 6, the need is 15 and R falls by 6 / 3 * 2 = 4.
    R -= row.KatSabit() ? r->GerekenMiktar / row.Miktar * Satir.Miktar : r->GerekenMiktar / row.Miktar;
    Ekle(std::move(r), available, Kaynak{&row});
    return R <= 0;
}

void TMrpAlterNative::Ekle(std::unique_ptr<TBilesenRec> r, double kullanilabilir, const Kaynak& kaynak) {
    const auto name = r->HamKodu.str() + "&" + r->HamYapKod.str();
    // The balance is stored only at the first booking; later the entry already holds the
    // remainder. After 30 of 40 are booked, the next try for the same code finds 10.
    const auto [entry, added] = Bakiyeler.try_emplace(name, kullanilabilir);
    entry->second -= r->GerekenMiktar;
    if (!ilkKayit_) {
        ilkKayit_ = r.get();
        ilkKaynak_ = kaynak;
    }
    Sonuc->push_back(std::move(r));
}

// The key must be formed as in Ekle, or a balance already booked for this line would be offered
// again. A demand dated before the horizon is weighed on the horizon's first day.
double TMrpAlterNative::KullanilabilirBakiye(const std::string& kod, const std::string& yapKod) {
    if (const auto known = Bakiyeler.find(kod + "&" + yapKod); known != Bakiyeler.end()) return known->second;
    const auto firstDay = DateTime{std::floor(BakiyeMotoru.BasTar.days())};
    const auto day = std::max(Tarih, firstDay);
    if (const auto detailed = DetayliBakiye(kod, yapKod, day)) return *detailed;
    // BakiyeHesapla takes the configuration before the item code; both are strings, so a swap
    // would compile.
    const auto devir = BakiyeMotoru.BakiyeHesapla(BakiyeKontrol, yapKod, kod, day);
    return devir.DEVSTOK + devir.DEVSIP + devir.DEVISEM;
}

// The order-detail run covers each demand on its own, so a component has for this one only what earlier demands left.
std::optional<double> TMrpAlterNative::DetayliBakiye(const std::string& kod, const std::string& yapKod, DateTime gun) {
    // StokBul must succeed before Guncel is read below. Without a result here the caller uses the
    // general balance.
    if (!DetayVerisi || !DetayStokMotoru || !DetayStokMotoru->StokBul(kod, yapKod)) return std::nullopt;
    const auto& item = *DetayStokMotoru->Guncel;
    const TMRPSipBaseData talep{{.StokKodu = kod,
                                 .YapKod = yapKod,
                                 .SiparisNo = DetayVerisi->SiparisNo,
                                 .SiparisKont = DetayVerisi->SiparisKont,
                                 .PlanNo = DetayVerisi->PlanNo,
                                 .IhtiyacTarihi = gun,
                                 .TedarikSuresi = item.TedarikSuresi,
                                 .Kaynak = item.Mamul == 'E' ? TalepKaynagi::uretilen : TalepKaynagi::satinAlinan}};
    return BakiyeMotoru.DetayKullanilabilir(talep);
}

// The fixed waste is added once and never multiplied: a quantity of 2, a Carpan of 10 and a waste
// of 1 need 21, or 3 when the quantity is fixed by 'E'.
double TMrpAlterNative::GerekenMiktar() const {
    return (Satir.MiktarSabitle == 'E' ? Satir.Miktar : Satir.Miktar * Carpan) + Satir.SabitFireMik;
}

double TMrpAlterNative::AlternatifMiktari(const AltSatir& row, double X) const {
    return row.KatSabit() ? divide(row.Miktar * X, Satir.Miktar) : row.Miktar * X;
}

// Fields not set here keep the line's values, GerekenMiktar included, so each caller sets that
// before it adds the record.
std::unique_ptr<TBilesenRec> TMrpAlterNative::AlternatifKaydi(const AltSatir& row) const {
    auto r = std::make_unique<TBilesenRec>(Satir);
    r->HamKodu = row.AltKodu;
    r->HamYapKod = row.AltYapKod;
    r->SabitFireMik = row.Fire;
    r->OpNo = row.OpNo;
    r->PlanlamaOrani = row.PlanlamaOrani;
    r->Miktar = row.Miktar;
    r->RevizyonPolitikasiMRP = 'H';
    r->RevizyonPolitikasiUSK = 'H';
    r->YeniRevizyon = false;
    return r;
}

} // namespace talvoren
