/*
 * Works out what one bill-of-materials line becomes under a revision number. RevizyonDegisimi
 * copies the line and hands it to SetNoKurali when the number is blank or all zeros, otherwise to
 * RevizyonNoKurali; either gives back the copy as it stands, the copy with a change applied, or
 * null for a line that drops out. RevizyonNoKurali goes by RevizyonTuru and RevizyonSadeceMamul,
 * which RevizyonTuruBul sets. Both rules find their change through BilDegBul, whose cache keeps
 * misses as well as hits.
 */
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/value_text.hpp"
#include "mrp/tree/product_tree.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

// How a revision makes a bill-of-materials line apply: as it stands, changed by a row of BILDEG, or taken out.

namespace talvoren {

namespace {

constexpr std::string_view noRevision = "00000000";

bool isNoRevision(const std::string& RevNo) {
    return trim(RevNo).empty() || RevNo == noRevision;
}

// Null is how a rule says that the line drops out: state K drops it, any other state passes it
// through.
std::unique_ptr<TBilesenRec> unlessClosed(std::unique_ptr<TBilesenRec> r) {
    return r->GecSonDurum == 'K' ? nullptr : std::move(r);
}

/// The switches of a revision number, as stored.
struct RevisionKind {
    // P lets RevizyonNoKurali look for a change; R lets SetNoKurali go on to one when the
    // BOSREVNORECETEDENGETIR switch is on.
    std::string kind;
    // M confines the revision's changes to lines directly under the top product.
    std::string reach;
};

/// A row of BILDEG: what replaces the line, as stored.
struct LineChange {
    std::string item;
    std::string itemVariant;
    std::string fixedQuantity;
    double quantity = 0;
    std::string alternatives;
    std::int32_t priority = 0;
    double planningShare = 0;
};

const RecordTable<LineChange>& lineChangeColumns() {
    using C = LineChange;
    static const RecordTable<C> table{
        {"YENIBIL", &C::item},
        {"YENIBILYAPKOD", &C::itemVariant},
        {"YENIMIKTARSABITLE", &C::fixedQuantity},
        {"YENIMIKTAR", &C::quantity},
        {"YENIALTERNATIF_POLITIKASI_MRP", &C::alternatives},
        {"YENIONCELIK", &C::priority},
        {"YENIPLANLAMA_ORANI", &C::planningShare},
    };
    return table;
}

/// The two revision policies of a set number, as stored.
struct Policies {
    std::string planning;
    std::string production;
};

// The fixed scrap is not added again.
void applyChange(TBilesenRec& r, const LineChange& change, bool keepsVariant, double Carpan) {
    r.HamKodu = upperLetters(change.item);
    if (!keepsVariant) r.HamYapKod = upperLetters(change.itemVariant);
    r.MiktarSabitle = FirstCharOf(change.fixedQuantity, 'H');
    r.Miktar = change.quantity;
    // A line fixed with E needs the new quantity whatever the parent makes, any other needs it
    // times Carpan: quantity 2 with Carpan 5 gives 2 or 10. MiktarSabitle has to be set before
    // this, as the test reads the new value.
    r.GerekenMiktar = r.MiktarSabitle == 'E' ? r.Miktar : r.Miktar * Carpan;
    r.AlternatifPolitikasi = FirstCharOf(change.alternatives, 'H');
    r.Oncelik = change.priority;
    r.PlanlamaOrani = change.planningShare;
}

} // namespace

/// What a rule reads of the row of BILDEG that changes a line: the line taken out, or its change and the set number's
/// policies.
struct TStokUrmBaseEngine::Degisim {
    // Set by RevizyonNoKurali's reader; SetNoKurali's leaves it false and fills the policies
    // instead.
    bool cikar = false;
    LineChange change;
    Policies policies;
};

// Leaves the answer in two members, so each call replaces what the previous number set. A number
// that is blank, all zeros or without a row gets the defaults of RevizyonBilgisi, which are cached
// like any other answer.
void TStokUrmBaseEngine::RevizyonTuruBul(const std::string& RevNo) {
    if (const auto known = RevizyonOnbellegi.find(RevNo); known != RevizyonOnbellegi.end()) {
        RevizyonTuru = known->second.tur;
        RevizyonSadeceMamul = known->second.sadeceMamul;
        return;
    }
    RevizyonBilgisi found;
    if (!trim(RevNo).empty() && RevNo != noRevision &&
        Arama().OpenSQL(sql("SELECT KULAMAC,YEDEK1 FROM TBlREVYANSNO{} WHERE REVNO={}", NoLockHint(), RevNo))) {
        static const RecordTable<RevisionKind> columns{{"KULAMAC", &RevisionKind::kind},
                                                       {"YEDEK1", &RevisionKind::reach}};
        RevisionKind stored;
        columns.load(Arama(), stored);
        found.sadeceMamul = FirstCharOf(stored.reach, 'T') == 'M';
        found.tur = FirstCharOf(stored.kind, 'X');
    }
    RevizyonTuru = found.tur;
    RevizyonSadeceMamul = found.sadeceMamul;
    RevizyonOnbellegi.emplace(RevNo, found);
}

std::unique_ptr<TBilesenRec> TStokUrmBaseEngine::RevizyonDegisimi(const std::string& RevNo, const TBilesenRec& Satir,
                                                                  bool Zorla, const TSatirIstegi& istek) {
    auto r = KopyaOlustur(Satir, istek.Carpan);
    return isNoRevision(RevNo) ? SetNoKurali(RevNo, std::move(r), Zorla, istek)
                               : RevizyonNoKurali(RevNo, std::move(r), istek);
}

// A line closed by a set number is replaced once its validity has begun, as the set number's revisions say.
std::unique_ptr<TBilesenRec> TStokUrmBaseEngine::SetNoKurali(const std::string& RevNo, std::unique_ptr<TBilesenRec> r,
                                                             bool Zorla, const TSatirIstegi& istek) {
    if (trim(r->GecSonSetNo.str()).empty()) return r;
    if (IsSwitchOn("MRP", "BOSREVNORECETEDENGETIR")) {
        // RevizyonTuruBul overwrites both members, which RevizyonNoKurali reads for the revision
        // being exploded. They are put back so that this line's set number does not decide how
        // later lines are judged.
        const auto kept = std::pair{RevizyonTuru, RevizyonSadeceMamul};
        RevizyonTuruBul(r->GecSonSetNo);
        const char kind = RevizyonTuru;
        std::tie(RevizyonTuru, RevizyonSadeceMamul) = kept;
        if (kind != 'R') return unlessClosed(std::move(r));
    }
    const auto from = r->GecerlilikTarihi;
    const auto day = istek.Tarih.days();
    // No change is looked up under eight zeros, for a line without a validity date, or before that
    // date unless Zorla is set. With validity from day 100, an unforced demand on day 90 loses a
    // line in state K, while one on day 120 under eight zeros keeps it.
    if (RevNo == noRevision || from < 1 || (from > day && !Zorla))
        return from > 0 && day < from ? unlessClosed(std::move(r)) : std::move(r);
    if (r->GecSonDurum == 'Y') return r;
    if (r->GecSonDurum == 'I') return nullptr;
    // The outer join keeps a change whose revision has no SETNOTAR row; its policy columns are
    // then null.
    const SqlText select{"Select ST.REVIZYON_POLITIKASI_MRP,ST.REVIZYON_POLITIKASI_USK,bildeg.* from bildeg "
                         " LEFT OUTER JOIN SETNOTAR ST ON ST.REVNO = BILDEG.REVNO where "};
    const auto* found = BilDegBul(
        *r, select, sql(" and BILDEG.RevNo In (Select revno from revyansno where yansitmano={})", r->GecSonSetNo.str()),
        [](TXQuery& row, Degisim& read) {
            static const RecordTable<Policies> policyColumns{{"REVIZYON_POLITIKASI_MRP", &Policies::planning},
                                                             {"REVIZYON_POLITIKASI_USK", &Policies::production}};
            lineChangeColumns().load(row, read.change);
            policyColumns.load(row, read.policies);
        });
    // Without a change the line stays even in state K, unlike in RevizyonNoKurali.
    if (!found) return r;
    applyChange(*r, found->change, GnlYapKodDestek, istek.Carpan);
    r->RevizyonPolitikasiMRP = FirstCharOf(found->policies.planning, 'H');
    r->RevizyonPolitikasiUSK = FirstCharOf(found->policies.production, 'H');
    if (Zorla) r->YeniRevizyon = true;
    return r;
}

std::unique_ptr<TBilesenRec> TStokUrmBaseEngine::RevizyonNoKurali(const std::string& RevNo,
                                                                  std::unique_ptr<TBilesenRec> r,
                                                                  const TSatirIstegi& istek) {
    if (RevizyonTuru != 'P') return r;
    const bool ofTopProduct = sameText(r->MamulKodu, istek.UstMamul) && sameText(r->MamulYapKod, istek.UstYapKod);
    // Lines further down are out of reach of a revision confined to the top product, so they fare
    // as if no change had been found.
    if (RevizyonSadeceMamul && !ofTopProduct) return unlessClosed(std::move(r));
    const auto* found = BilDegBul(*r, SqlText{"Select * from bildeg where "}, sql(" and RevNo = {}", RevNo),
                                  [](TXQuery& row, Degisim& read) {
                                      read.cikar = row["YENIDURUM"].AsString() == "I";
                                      if (!read.cikar) lineChangeColumns().load(row, read.change);
                                  });
    if (!found) return unlessClosed(std::move(r));
    if (found->cikar) return nullptr;
    applyChange(*r, found->change, GnlYapKodDestek, istek.Carpan);
    return r;
}

// The change for the line's own parent and operation wins over one for any operation, and both over one for any
// parent. The run writes no revision, so what a line's lookup found holds for the rest of it: every demand that
// explodes the line again gets it without asking.
const TStokUrmBaseEngine::Degisim* TStokUrmBaseEngine::BilDegBul(const TBilesenRec& Satir, const SqlText& secim,
                                                                 const SqlText& revizyonSarti,
                                                                 void (*oku)(TXQuery&, Degisim&)) {
    constexpr char gap = '\x1f';
    // The condition is part of the key, so an entry filled by one rule's reader is not handed to
    // the other rule, which reads different fields. The separator keeps neighbouring codes apart:
    // without it, A with BC and AB with C would share a key.
    auto key = revizyonSarti.str();
    for (const auto* part : {&Satir.HamKodu.str(), &Satir.HamYapKod.str(), &Satir.MamulKodu.str(),
                             &Satir.MamulYapKod.str(), &Satir.OpNo.str()})
        (key += gap) += *part;
    if (const auto known = degisimler_.find(key); known != degisimler_.end()) return known->second.get();
    std::shared_ptr<Degisim> found;
    const auto component =
        sql("EskiBil = {} and ISNULL(EskiBilYapKod, '') = {}", Satir.HamKodu.str(), Satir.HamYapKod.str());
    const auto ownParent =
        sql("mamul_kodu = {} and ISNULL(MAMYAPKOD, '') = {} and ", Satir.MamulKodu.str(), Satir.MamulYapKod.str());
    const auto ownOperation = sql(" and Opno = {}", Satir.OpNo.str());
    const SqlText anyOperation{" and Opno is null"};
    const SqlText anyParent{"mamul_kodu is null and "};
    // A miss in the cache costs up to four queries, and the first that finds a row ends the
    // search. The parts carry their own "and" and follow a "where" in secim, so they have to be
    // joined in this order.
    for (const auto& [parent, operation] : {std::pair{&ownParent, &ownOperation}, std::pair{&ownParent, &anyOperation},
                                            std::pair{&anyParent, &ownOperation}, std::pair{&anyParent, &anyOperation}})
        if (Arama().OpenSQL(secim + *parent + component + revizyonSarti + *operation)) {
            found = std::make_shared<Degisim>();
            oku(Arama(), *found);
            break;
        }
    // Null is stored too, so a line without a change is not queried again. The cache entry owns
    // what the pointer leads to.
    return degisimler_.emplace(std::move(key), std::move(found)).first->second.get();
}

} // namespace talvoren
