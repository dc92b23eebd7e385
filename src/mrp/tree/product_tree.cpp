/*
 * Reads bills of materials through a stored procedure, keeps the lists by key, and works out which
 * components stand for a line. BilesenListesiAc finds or loads a product's list and leaves it in
 * GuncelListe. SatirBilesenleri then takes one line through the revision first and the
 * alternatives second, since a changed component alters which question the alternatives are asked.
 * The cached lines stay as read; the results are separate records that the caller owns.
 */
#include "mrp/tree/product_tree.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/value_text.hpp"
#include "mrp/rules/keys.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"

namespace talvoren {

namespace {

constexpr std::string_view noRevision = "00000000";
constexpr int revisionWidth = 8;
// Ten digits hold the largest 32-bit number, 2147483647.
constexpr int linkNumberWidth = 10;
constexpr int extraTextWidth = 15;

} // namespace

TStokUrmBaseEngine::TStokUrmBaseEngine(bool GnlYapKodDestek)
    : GnlYapKodDestek{GnlYapKodDestek}, ReceteSorgusu{std::make_unique<TXQuery>()} {}

TStokUrmBaseEngine::~TStokUrmBaseEngine() = default;

bool TStokUrmBaseEngine::BilesenListesiAc(const std::string& Urun, const std::string& YapKod, const std::string& EkAlan,
                                          const std::string& RevNo, std::int32_t BaglantiNo) {
    // Has to come first: listeAnahtari chooses the form of the key by RevizyonTuru.
    RevizyonTuruBul(RevNo);
    auto key = listeAnahtari(Urun, YapKod, EkAlan, RevNo, BaglantiNo);
    auto found = listeler_.find(key);
    if (found == listeler_.end()) {
        auto list = BilesenleriYukle(Urun, YapKod, RevNo);
        // Reset before the failure return, so that after false no caller still sees the previous
        // product's list.
        GuncelListe = nullptr;
        if (!list) return false;
        found = listeler_.emplace(std::move(key), std::move(*list)).first;
    }
    // Adding to a std::map does not move its other elements, so this pointer stays good while
    // further lists are loaded.
    GuncelListe = &found->second;
    return true;
}

// Outside reflections the list serves every revision number but the empty one, as revisions then change it line by
// line.
std::string TStokUrmBaseEngine::listeAnahtari(const std::string& Urun, const std::string& YapKod,
                                              const std::string& EkAlan, const std::string& RevNo,
                                              std::int32_t BaglantiNo) {
    auto key = fittedKeyCode(Urun, stockCodeWidth) + fittedKeyCode(YapKod, variantCodeWidth);
    // A reflection is keyed by its own revision number, so two reflections of a product never
    // share a list; link number and extra text play no part.
    if (RevizyonTuru == 'R') return key + fittedKeyCode(RevNo, revisionWidth);
    key += zeroPaddedNumber(BaglantiNo, linkNumberWidth);
    // Eight zeros get a list of their own, while other numbers become eight blanks: 00000001 and
    // 00000002 lead to the same list, loaded with whichever was asked for first.
    key += RevNo == noRevision ? std::string{noRevision} : std::string(revisionWidth, ' ');
    return key + fittedKeyCode(EkAlanKullan(EkAlan) ? EkAlan : std::string{}, extraTextWidth);
}

// Without rows the result is nullopt, which the caller does not keep. When rows exist but
// SatirUygunMu turns them all down, the result is an empty list, which is kept and counts as
// found.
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
    // Checked before anything is sent, because the EXEC statement below is SQL Server syntax.
    if (!onSqlServer()) throw Exception{"Bills of materials are read in SQL Server's dialect only"};
    ReceteSorgusu->OpenSQL(
        sql("--Select\r\nExec RECETEGETIR {},{},1,0,{},'B','X','E'{}", Urun, YapKod, RevNo, RecipeSpExtraArgs()));
}

namespace {

/// A line as the recipe's rows hold it: the codes before they are upper-cased, the switches before their defaults, and
/// the day it is valid from as a date.
struct StoredComponent : TBilesenRec {
    std::string item;
    std::string itemVariant;
    std::string product;
    std::string productVariant;
    DateTime validFrom;
    std::string fixedQuantity;
    std::string closing;
    std::string alternatives;
};

// Ties the column names to the fields they load into; the table is built on the first call and
// reused. GerekenMiktar, the two revision policies and YeniRevizyon have no column here and keep
// the defaults of TBilesenRec.
const RecordTable<StoredComponent>& componentColumns() {
    using C = StoredComponent;
    static const RecordTable<C> table{
        {"HAM_KODU", &C::item},
        {"HAMYAPKOD", &C::itemVariant},
        {"MAMUL_KODU", &C::product},
        {"MAMYAPKOD", &C::productVariant},
        {"OPNO", &C::OpNo},
        {"GEC_SON_SETNO", &C::GecSonSetNo},
        {"GECERLILIK_TARIHI", &C::validFrom},
        {"MIKTAR", &C::Miktar},
        {"MIKTARSABITLE", &C::fixedQuantity},
        {"GEC_SON_DURUM", &C::closing},
        {"SABITFIREMIK", &C::SabitFireMik},
        {"ALTERNATIF_POLITIKASI_MRP", &C::alternatives},
        {"PLANLAMA_ORANI", &C::PlanlamaOrani},
        {"ONCELIK", &C::Oncelik},
        {"INCKEYNO", &C::IncKeyNo},
        {"UST_RECETE_ID", &C::UstReceteId},
        {"RECETE_ID", &C::ReceteId},
    };
    return table;
}

} // namespace

std::unique_ptr<TBilesenRec> TStokUrmBaseEngine::BilesenOku(const TXKavSet& row) const {
    StoredComponent stored;
    componentColumns().load(row, stored);
    // Copies just the base part: columns loaded straight into TBilesenRec fields, such as Miktar
    // and OpNo, come across here, and the values held apart in StoredComponent are converted one
    // by one below.
    auto r = std::make_unique<TBilesenRec>(static_cast<const TBilesenRec&>(stored));
    r->HamKodu = upperLetters(stored.item);
    r->HamYapKod = upperLetters(stored.itemVariant);
    r->MamulKodu = upperLetters(stored.product);
    r->MamulYapKod = upperLetters(stored.productVariant);
    // Drops the time of day: 45000.75 becomes day 45000.
    r->GecerlilikTarihi = narrow<std::int32_t>(truncated(stored.validFrom.days()));
    // The fallbacks match the initial values in TBilesenRec, so a line without these switches is
    // multiplied by the parent quantity and has no alternatives.
    r->MiktarSabitle = FirstCharOf(stored.fixedQuantity, 'H');
    r->GecSonDurum = FirstCharOf(stored.closing, 'E');
    r->AlternatifPolitikasi = FirstCharOf(stored.alternatives, 'H');
    return r;
}

TBilesenListesi TStokUrmBaseEngine::SatirBilesenleri(const TBilesenRec& Satir, const TSatirIstegi& istek) {
    TBilesenListesi list;
    // No record means that the revision removes the line, and the empty list tells the caller so.
    auto p = RevizyonDegisimi(istek.RevNo, Satir, false, istek);
    if (!p) return list;
    // True when the revision put another item or variant in the line's place. AlternatifDagit
    // receives it as RevizyonAtla, and RevizyonDagit is then not asked.
    const bool changed = p->HamKodu != Satir.HamKodu || p->HamYapKod != Satir.HamYapKod;
    if (auto* alternatives = AlternatifMotoru()) {
        // Set for each line, nulls included, so that a request without detail data does not work
        // with that of the line before.
        alternatives->SetDetayStokMotoru(istek.DetayStokMotoru);
        alternatives->SetDetayVerisi(istek.DetayVerisi);
        if (p->AlternatifPolitikasi != 'H') {
            if (alternatives->AlternatifDagit(*p, list, changed, istek)) return list;
        } else if (!changed && alternatives->RevizyonDagit(*p, list, istek)) {
            return list;
        }
    }
    // Reached when there is no alternatives engine or it declined. An engine that returns false
    // must leave the list empty, or its entries would stand beside the line itself.
    list.push_back(std::move(p));
    return list;
}

std::unique_ptr<TBilesenRec> TStokUrmBaseEngine::KopyaOlustur(const TBilesenRec& Satir, double Carpan) {
    auto r = std::make_unique<TBilesenRec>(Satir);
    // With Miktar 2, scrap 1 and a parent quantity of 10 this gives 21; with MiktarSabitle 'E' it
    // gives 3. Scrap is added once and never multiplied.
    r->GerekenMiktar = (r->MiktarSabitle == 'E' ? r->Miktar : r->Miktar * Carpan) + r->SabitFireMik;
    r->RevizyonPolitikasiMRP = 'H';
    r->RevizyonPolitikasiUSK = 'H';
    r->YeniRevizyon = false;
    return r;
}

TAlternatifDagitici* TStokUrmBaseEngine::AlternatifMotoru() {
    // The factory may return null, so a flag records that it was asked; testing the pointer would
    // call it again for each line. It cannot be called from the constructor, where the derived
    // override is not yet in effect.
    if (!alternatifMotoruSoruldu_) {
        AlternatifMotoru_ = AlternatifMotoruOlustur();
        alternatifMotoruSoruldu_ = true;
    }
    return AlternatifMotoru_.get();
}

TXQuery& TStokUrmBaseEngine::Arama() {
    // One query object serves all lookups, so a caller has to finish with its rows before the next
    // lookup opens it again.
    if (!AramaSorgusu) AramaSorgusu = std::make_unique<TXQuery>();
    return *AramaSorgusu;
}

SqlText TStokUrmBaseEngine::OtoRecIsEmriUretme() {
    if (!IsSwitchOn("MRP", "OTORECISEMRIURETME")) return sql("{}", std::string{"1"});
    const auto text = session().CustomPrm.ReadString("MRP", "OTORECISEMRIURETME");
    return text.starts_with('\'') ? trustedSql(text) : sql("{}", text);
}

SqlText TStokUrmBaseEngine::SqlMetinVeyaNull(const std::string& text) {
    // Text of blanks alone also becomes NULL; other text goes in untrimmed.
    return trim(text).empty() ? SqlText{"NULL"} : sql("{}", text);
}

} // namespace talvoren
