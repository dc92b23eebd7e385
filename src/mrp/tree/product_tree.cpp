#include "mrp/tree/product_tree.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "mrp/rules/keys.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"

namespace talvoren {

namespace {

constexpr std::string_view noRevision = "00000000";
constexpr int revisionWidth = 8;
constexpr int linkNumberWidth = 10;
constexpr int extraTextWidth = 15;

} // namespace

TStokUrmBaseEngine::TStokUrmBaseEngine(bool GnlYapKodDestek)
    : GnlYapKodDestek{GnlYapKodDestek}, ReceteSorgusu{std::make_unique<TXQuery>()} {}

TStokUrmBaseEngine::~TStokUrmBaseEngine() = default;

bool TStokUrmBaseEngine::BilesenListesiAc(const std::string& Urun, const std::string& YapKod, const std::string& EkAlan,
                                          const std::string& RevNo, std::int32_t BaglantiNo) {
    RevizyonTuruBul(RevNo);
    auto key = listeAnahtari(Urun, YapKod, EkAlan, RevNo, BaglantiNo);
    auto found = listeler_.find(key);
    if (found == listeler_.end()) {
        auto list = BilesenleriYukle(Urun, YapKod, RevNo);
        GuncelListe = nullptr;
        if (!list) return false;
        found = listeler_.emplace(std::move(key), std::move(*list)).first;
    }
    GuncelListe = &found->second;
    return true;
}

// Outside reflections the list serves every revision number but the empty one, as revisions then change it line by
// line.
std::string TStokUrmBaseEngine::listeAnahtari(const std::string& Urun, const std::string& YapKod,
                                              const std::string& EkAlan, const std::string& RevNo,
                                              std::int32_t BaglantiNo) {
    auto key = fittedKeyCode(Urun, stockCodeWidth) + fittedKeyCode(YapKod, variantCodeWidth);
    if (RevizyonTuru == 'R') return key + fittedKeyCode(RevNo, revisionWidth);
    key += zeroPaddedNumber(BaglantiNo, linkNumberWidth);
    key += RevNo == noRevision ? std::string{noRevision} : std::string(revisionWidth, ' ');
    return key + fittedKeyCode(EkAlanKullan(EkAlan) ? EkAlan : std::string{}, extraTextWidth);
}

std::optional<TBilesenListesi> TStokUrmBaseEngine::BilesenleriYukle(const std::string& Urun, const std::string& YapKod,
                                                                    const std::string& RevNo) {
    ReceteGetirCalistir(Urun, YapKod, RevNo);
    if (!ReceteSorgusu->Active() || ReceteSorgusu->IsEmpty()) return std::nullopt;
    TBilesenListesi list;
    for (const auto& row : *ReceteSorgusu)
        if (SatirUygunMu(row)) list.push_back(BilesenOku(row));
    return list;
}

void TStokUrmBaseEngine::ReceteGetirCalistir(const std::string& Urun, const std::string& YapKod,
                                             const std::string& RevNo) {
    if (!onSqlServer()) throw Exception{"Bills of materials are read in SQL Server's dialect only"};
    ReceteSorgusu->OpenSQL(
        sql("--Select\r\nExec RECETEGETIR {},{},1,0,{},'B','X','E'{}", Urun, YapKod, RevNo, RecipeSpExtraArgs()));
}

std::unique_ptr<TBilesenRec> TStokUrmBaseEngine::BilesenOku(const TXKavSet& row) const {
    auto r = std::make_unique<TBilesenRec>();
    r->HamKodu = upperLetters(row["HAM_KODU"].AsString());
    r->HamYapKod = upperLetters(row["HAMYAPKOD"].AsString());
    r->MamulKodu = upperLetters(row["MAMUL_KODU"].AsString());
    r->MamulYapKod = upperLetters(row["MAMYAPKOD"].AsString());
    r->OpNo = row["OPNO"].AsString();
    r->GecSonSetNo = row["GEC_SON_SETNO"].AsString();
    r->GecerlilikTarihi = narrow<std::int32_t>(truncated(row["GECERLILIK_TARIHI"].AsDateTime().days()));
    r->Miktar = row["MIKTAR"].AsFloat();
    r->MiktarSabitle = row["MIKTARSABITLE"].AsChar('H');
    r->GecSonDurum = row["GEC_SON_DURUM"].AsChar('E');
    r->SabitFireMik = row["SABITFIREMIK"].AsFloat();
    r->AlternatifPolitikasi = row["ALTERNATIF_POLITIKASI_MRP"].AsChar('H');
    r->PlanlamaOrani = row["PLANLAMA_ORANI"].AsFloat();
    r->Oncelik = row["ONCELIK"].AsInteger();
    r->IncKeyNo = row["INCKEYNO"].AsInteger();
    r->UstReceteId = row["UST_RECETE_ID"].AsInteger();
    r->ReceteId = row["RECETE_ID"].AsInteger();
    return r;
}

TBilesenListesi TStokUrmBaseEngine::SatirBilesenleri(const TBilesenRec& Satir, const TSatirIstegi& istek) {
    TBilesenListesi list;
    auto p = RevizyonDegisimi(istek.RevNo, Satir, false, istek);
    if (!p) return list;
    const bool changed = p->HamKodu != Satir.HamKodu || p->HamYapKod != Satir.HamYapKod;
    if (auto* alternatives = AlternatifMotoru()) {
        alternatives->SetDetayStokMotoru(istek.DetayStokMotoru);
        alternatives->SetDetayVerisi(istek.DetayVerisi);
        if (p->AlternatifPolitikasi != 'H') {
            if (alternatives->AlternatifDagit(*p, list, changed, istek)) return list;
        } else if (!changed && alternatives->RevizyonDagit(*p, list, istek)) {
            return list;
        }
    }
    list.push_back(std::move(p));
    return list;
}

std::unique_ptr<TBilesenRec> TStokUrmBaseEngine::KopyaOlustur(const TBilesenRec& Satir, double Carpan) {
    auto r = std::make_unique<TBilesenRec>(Satir);
    r->GerekenMiktar = (r->MiktarSabitle == 'E' ? r->Miktar : r->Miktar * Carpan) + r->SabitFireMik;
    r->RevizyonPolitikasiMRP = 'H';
    r->RevizyonPolitikasiUSK = 'H';
    r->YeniRevizyon = false;
    return r;
}

TAlternatifDagitici* TStokUrmBaseEngine::AlternatifMotoru() {
    if (!alternatifMotoruSoruldu_) {
        AlternatifMotoru_ = AlternatifMotoruOlustur();
        alternatifMotoruSoruldu_ = true;
    }
    return AlternatifMotoru_.get();
}

TXQuery& TStokUrmBaseEngine::Arama() {
    if (!AramaSorgusu) AramaSorgusu = std::make_unique<TXQuery>();
    return *AramaSorgusu;
}

SqlText TStokUrmBaseEngine::OtoRecIsEmriUretme() {
    if (!IsSwitchOn("MRP", "OTORECISEMRIURETME")) return sql("{}", std::string{"1"});
    const auto text = session().CustomPrm.ReadString("MRP", "OTORECISEMRIURETME");
    return text.starts_with('\'') ? trustedSql(text) : sql("{}", text);
}

SqlText TStokUrmBaseEngine::SqlMetinVeyaNull(const std::string& text) {
    return trim(text).empty() ? SqlText{"NULL"} : sql("{}", text);
}

} // namespace talvoren
