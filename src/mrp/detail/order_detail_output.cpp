// The output phase of the order-detail run: each demand's share of MRP and MRP_DETAIL, and what covers it as planned
// orders under the run's three headers, linked to the work orders, lines and planned documents that cover them.

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/services/process.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/value_text.hpp"
#include "mrp/detail/order_detail_run.hpp"
#include "mrp/records/output_calls.hpp"
#include "mrp/rules/keys.hpp"
#include "mrp/rules/order_date.hpp"
#include "mrp/rules/periods.hpp"
#include "mrp/suppliers/order_buckets.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "stock/commitments/planning_stamp.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

namespace talvoren {
namespace {

// Links of this quantity or less are rounding remains and get no link row.
constexpr double linkedEnough = 0.00001;
// The length of the item and configuration part that opens a TarihAnahtari key; OncekiSatir
// compares that much to tell whether two keys are of the same item.
constexpr int itemKeyWidth = stockCodeWidth + variantCodeWidth;

/// A day in a remark or a refusal, which a person reads.
std::string shortDate(DateTime date) {
    return dateToText(date, shownFormats());
}

/// An MRP row by item, configuration and the need date that made it.
std::string TarihAnahtari(std::string_view StokKodu, std::string_view YapKod, DateTime Tarih) {
    // The codes are fitted to fixed widths so that the keys of one item and configuration stand
    // together in the sorted map, with the day deciding among them.
    return fittedKeyCode(StokKodu, stockCodeWidth) + fittedKeyCode(YapKod, variantCodeWidth) + eightDigitDate(Tarih);
}

bool isOpenDocument(const TMRPSipBaseData& talep) {
    return talep.Tip() == 2 || talep.Tip() == 4;
}

/// A requirement of the planned product itself, whose work orders are its own rather than documents carried in.
bool isOwnProduct(const TMRPSipBaseData& talep) {
    return talep.Kaynak == TalepKaynagi::urun && talep.Tip() != 2;
}

double newDocuments(const TMRPSipBaseData& talep) {
    return talep.SiparisYeniToplam + talep.TalepYeniToplam + talep.IsemriYeniToplam;
}

void balance(TMRPRec& row) {
    // With 30 in stock, 20 on work orders and 10 on orders, 60 is carried; a gross need of 100
    // leaves a net need of 40, and one of 50 leaves 0 rather than -10.
    row.DEVIR_BAKIYE = row.DEVSTOK + row.DEVISEM + row.DEVSIP + row.DEVTALEP;
    row.ZOD_GEREK = std::max(0.0, row.BRUT_GEREK - row.DEVIR_BAKIYE);
}

TBaglantiBaseData emptyLinkLike(const TBaglantiBaseData& link) {
    if (link.Tur() == 'D') return TStokBaglantiData{false, 0, link.Tarih};
    return TBaglantiBaseData{link.Tur()};
}

/// What the link takes off the demand's totals of its kind.
void dropFromTotals(TMRPSipBaseData& talep, const TBaglantiBaseData& link, double miktar) {
    // Kind D is cover from stock, which has its own total; other kinds are taken off by kind and
    // by whether the document is a new one. The totals stop at 0, so rounding cannot turn them
    // negative.
    if (link.Tur() == 'D')
        talep.StokKarsilama = std::max(0.0, talep.StokKarsilama - miktar);
    else
        talep.ToplamDus(link.Tur(), link.YeniBelgeNo > 0, miktar);
    talep.Karsilanan = std::max(0.0, talep.Karsilanan - miktar);
}

} // namespace

// The reach of a later line is bounded by the recipes' lines as they stand, by item code, with every component that
// an alternative or a revision may put in a line's place, and by every existing document that a demand may take over;
// each item by the longest lead time of any configuration.
void TOrderDetailMGPEngine::prepareReach() {
    Reach = RecipeReach{};
    // Stays false through every early return below, and setFinalHeadsAside then does nothing:
    // without a complete bound no demand may be called final.
    reachKnown = false;
    auto lines = readReachLines();
    // Documents that the run itself planned carry a YeniBelgeNo and are left out, as are those of
    // items that the plan does not reach.
    for (const auto* documents : {&DetayBakiye.Isemirleri, &DetayBakiye.Siparisler, &DetayBakiye.Talepler})
        documents->eachDocument([&](const TSonucMRPProcessBaseData& belge) {
            if (belge.YeniBelgeNo == 0 && lines.met.contains(reachKey(belge.StokKodu)))
                Reach.addDocument(belge.StokKodu, belge.Tarih, belge.AcikMiktar());
        });
    if (!Reach.prepare()) return;
    // The loop runs over a copy of the codes, since setItem changes the object they come from.
    for (const auto& code : std::vector{Reach.codes()}) {
        const auto item = reachItem(code, lines.variants[code]);
        if (!item) return;
        Reach.setItem(code, *item);
    }
    // Prepared a second time, now that the items' lead times and batches are in.
    reachKnown = Reach.prepare();
}

namespace {

/// A component that stands for another in a line: an alternative of it, or the one a revision puts in its place.
struct Standing {
    std::string parent; ///< By the reach's key; empty for every parent.
    std::string code, variant;
    ReachLine revised;
    ReachAlternative alternative;
};
using StandingBy = std::unordered_map<std::string, std::vector<Standing>>;

// The rows read for a level belong to many parents, so a row naming another parent has to be
// turned down here.
bool standsFor(const Standing& standing, const std::string& parent) {
    return standing.parent.empty() || standing.parent == parent;
}

/// The rows of the query, and of the query for the codes, a block of them at a time.
template <typename Row>
void eachRow(const SqlText& query, const Row& row) {
    TXQuery rows;
    for (const auto& each : rows.rows(query)) row(each);
}

template <typename Row>
void eachRowFor(const std::vector<std::string>& codes, std::string_view head, const Row& row) {
    constexpr std::size_t codesAsked = 500;
    // The codes are asked 500 to a query, which keeps the IN list bounded: 1200 codes make queries
    // of 500, 500 and 200. No codes make no query, so the list between the brackets is never
    // empty.
    for (std::size_t from = 0; from < codes.size(); from += codesAsked) {
        std::vector<SqlText> block;
        for (auto i = from; i < std::min(codes.size(), from + codesAsked); ++i) block.push_back(sql("{}", codes[i]));
        eachRow(trustedSql(std::string{head}) + "(" + joinSql(block, SqlText{","}) + ")", row);
    }
}

// This and the revisions' list give their columns in the same order, as standingOf reads the first
// four by number and the add methods the next three. A column added in between would shift them
// all.
constexpr std::string_view alternativeColumns =
    "SELECT BILESENKODU, MAMULKODU, ALTKODU, ALTYAPKOD, MIKTAR, MIKTAR_KAT_SABIT, PLANLAMA_ORANI FROM TBLSTOKURMALT ";
constexpr std::string_view revisionColumns =
    "SELECT ESKIBIL, MAMUL_KODU, YENIBIL, YENIBILYAPKOD, YENIMIKTAR, YENIMIKTARSABITLE, YENIPLANLAMA_ORANI FROM "
    "TBLBILDEG ";

/// Whether the company keeps alternatives, and revisions: most keep neither, and their run asks for nothing more.
struct Kept {
    bool alternatives = false, revisions = false;

    static Kept inCompany() {
        TXQuery counts;
        const auto any = [&](const char* count) {
            counts.OpenSQL(trustedSql(count));
            return counts.Fields(0).AsFloat() != 0;
        };
        // A table without rows is not asked again, neither for every parent nor at any level of
        // the recipes.
        return {.alternatives = any("SELECT COUNT(*) FROM TBLSTOKURMALT"),
                .revisions = any("SELECT COUNT(*) FROM TBLBILDEG")};
    }
};

/// Each row of the alternatives and revisions, by the component that it stands for.
struct Standings {
    StandingBy alternatives, revisions;

    void addAlternative(const TXKavSet& row) {
        auto standing = standingOf(row);
        // Only the flag S makes the quantity count per line; an empty field reads as a blank and
        // does not.
        standing.alternative = {.quantity = row.Fields(4).AsFloat(),
                                .perLine = FirstCharOf(row.Fields(5).AsString(), ' ') == 'S',
                                .share = row.Fields(6).AsFloat()};
        alternatives[reachKey(row.Fields(0).AsString())].push_back(std::move(standing));
    }
    void addRevision(const TXKavSet& row) {
        // A revision without a new component puts nothing in the old one's place, so there is
        // nothing to add. The original line is counted in any case.
        if (trim(row.Fields(2).AsString()).empty()) return;
        auto standing = standingOf(row);
        standing.revised = {.quantity = row.Fields(4).AsFloat(),
                            .fixed = FirstCharOf(row.Fields(5).AsString(), 'H') == 'E',
                            .share = row.Fields(6).AsFloat()};
        revisions[reachKey(row.Fields(0).AsString())].push_back(std::move(standing));
    }
    /// Both queries give the component, the parent, the one standing for it and its variant first.
    static Standing standingOf(const TXKavSet& row) {
        return {.parent = reachKey(row.Fields(1).AsString()),
                .code = row.Fields(2).AsString(),
                .variant = row.Fields(3).AsString()};
    }

    /// Those of every parent.
    static Standings ofEveryParent(const Kept& kept) {
        // Read once for the run, as these rows hold at every level; ofParents is asked anew for
        // each level.
        Standings every;
        if (kept.alternatives)
            eachRow(trustedSql(std::string{alternativeColumns}) + "WHERE ISNULL(MAMULKODU, '') = ''",
                    [&](const TXKavSet& row) { every.addAlternative(row); });
        if (kept.revisions)
            eachRow(trustedSql(std::string{revisionColumns}) + "WHERE ISNULL(MAMUL_KODU, '') = ''",
                    [&](const TXKavSet& row) { every.addRevision(row); });
        return every;
    }
    static Standings ofParents(const std::vector<std::string>& codes, const Kept& kept) {
        Standings own;
        if (kept.alternatives)
            eachRowFor(codes, std::string{alternativeColumns} + "WHERE MAMULKODU IN ",
                       [&](const TXKavSet& row) { own.addAlternative(row); });
        if (kept.revisions)
            eachRowFor(codes, std::string{revisionColumns} + "WHERE MAMUL_KODU IN ",
                       [&](const TXKavSet& row) { own.addRevision(row); });
        return own;
    }
};

/// What stands for the component in a line of the parent, of the rows of the parent's own and of every parent.
template <typename Each>
void eachStanding(const StandingBy Standings::* kind, const std::string& component, const std::string& parent,
                  const Standings& own, const Standings& every, const Each& each) {
    // The parent's own rows come first, then those of every parent, and all that match are passed
    // on: for a bound, one row does not replace another.
    const auto key = reachKey(component);
    for (const auto* standings : {&own, &every})
        if (const auto found = (standings->*kind).find(key); found != (standings->*kind).end())
            for (const auto& standing : found->second)
                if (standsFor(standing, parent)) each(standing);
}

} // namespace

// The plan's lines, and only the recipes below its products, level by level: those of the company's other items cost
// nothing. A line brings its component, the alternatives of it, and what a revision puts in its place with that one's
// alternatives.
TOrderDetailMGPEngine::ReachLines TOrderDetailMGPEngine::readReachLines() {
    ReachLines lines;
    const auto addVariant = [&](const std::string& code, std::string variant) {
        auto& known = lines.variants[reachKey(code)];
        // The variants gathered here are what reachItem later asks the lead times for, so a
        // repeated one would only cost a lookup.
        if (std::ranges::find(known, variant) == known.end()) known.push_back(std::move(variant));
    };
    std::vector<std::string> below;
    const auto meet = [&](std::vector<std::string>& next, const std::string& code) {
        // A code goes to the next level only when first met. An item used in several recipes is
        // thus read once, and recipes that lead back to themselves still come to an end.
        if (lines.met.insert(reachKey(code)).second) next.push_back(code);
    };
    for (Sorgu->MoveFirst(); !Sorgu->Eof(); Sorgu->MoveNext()) {
        const auto& row = *Sorgu;
        const auto code = row["MAMUL_KODU"].AsString();
        Reach.addPlanLine(code, row["TARIH"].AsDateTime(), row["MIKTAR"].AsFloat());
        addVariant(code, leftText(row["YAPKOD"].AsString(), 15));
        meet(below, code);
    }
    // Both are read before the first level, since the lines of each level are matched against
    // them.
    const auto kept = Kept::inCompany();
    const auto every = Standings::ofEveryParent(kept);
    while (!below.empty()) {
        const auto own = Standings::ofParents(below, kept);
        std::vector<std::string> next;
        const auto add = [&](const std::string& product, const std::string& part, const std::string& variant,
                             ReachShare share) {
            Reach.addRecipeLine(product, part, share);
            addVariant(part, variant);
            meet(next, part);
        };
        eachRowFor(below,
                   "SELECT MAMUL_KODU, MAMYAPKOD, HAM_KODU, HAMYAPKOD, MIKTAR, MIKTARSABITLE, F_YEDEK2, PLANLAMA_ORANI "
                   "FROM TBLSTOKURM WHERE MAMUL_KODU IN ",
                   [&](const TXKavSet& row) {
                       const auto product = row.Fields(0).AsString();
                       const auto part = row.Fields(2).AsString();
                       const ReachLine line{.quantity = row.Fields(4).AsFloat(),
                                            .fixed = FirstCharOf(row.Fields(5).AsString(), 'H') == 'E',
                                            .scrap = row.Fields(6).AsFloat(),
                                            .share = row.Fields(7).AsFloat()};
                       const auto parent = reachKey(product);
                       addVariant(product, row.Fields(1).AsString());
                       add(product, part, row.Fields(3).AsString(), lineShare(line));
                       // The line's own component has been added already, and what may stand for
                       // it is added beside it. For a component A with alternative B, revised to C
                       // with alternative D, the product gets A, B, C and D below it.
                       eachStanding(&Standings::alternatives, part, parent, own, every, [&](const Standing& other) {
                           add(product, other.code, other.variant, alternativeShare(line, other.alternative));
                       });
                       eachStanding(&Standings::revisions, part, parent, own, every, [&](const Standing& revision) {
                           add(product, revision.code, revision.variant, revisionShare(line, revision.revised));
                           eachStanding(&Standings::alternatives, revision.code, parent, own, every,
                                        [&](const Standing& other) {
                                            add(product, other.code, other.variant,
                                                revisedAlternativeShare(line, revision.revised, other.alternative));
                                        });
                       });
                   });
        // The parts first met on this level are the products of the next; the loop ends when a
        // level brings none.
        below = std::move(next);
    }
    return lines;
}

// The longest lead time of any configuration: that of the smallest batch, for the smallest formula total. None where
// the item's reach cannot be bounded.
std::optional<RecipeReach::Item> TOrderDetailMGPEngine::reachItem(const std::string& code,
                                                                  std::vector<std::string>& variants) {
    RecipeReach::Item item;
    bool known = false;
    // The item without a configuration is asked too, and the general configuration where the
    // company uses one. The caller's list is extended by them.
    variants.emplace_back();
    if (GenelYapKodKullan()) variants.push_back(GenelYapKod);
    for (const auto& variant : variants) {
        if (!StokMotoru->StokBul(code, variant)) continue;
        const auto& kalem = *StokMotoru->Guncel;
        item.lead = std::max(item.lead, kalem.TedarikSuresi);
        // A batch of 0 means none is set and must not win as the smallest: batches of 0, 50 and 20
        // give 20.
        if (kalem.TedarikMiktari > 0)
            item.batch = item.batch == 0 ? kalem.TedarikMiktari : std::min(item.batch, kalem.TedarikMiktari);
        // The first configuration found sets the value, as the smallest taken from the initial one
        // could not rise above it.
        item.formula = known ? std::min(item.formula, kalem.FormulToplami) : kalem.FormulToplami;
        item.minimum = std::max(item.minimum, kalem.AsgariStok);
        item.made = item.made || kalem.Mamul == 'E';
        known = true;
    }
    // The general item's lead time can lengthen the result but does not make the item known.
    if (GenelYapKodKullan() && GenelStokMotoru->StokBul(code, GenelYapKod))
        item.lead = std::max(item.lead, GenelStokMotoru->Guncel->TedarikSuresi);
    // An item that the recipes explode but no configuration of it is known could be of any lead time.
    if (!known && Reach.hasChildren(code)) return std::nullopt;
    return item;
}

void TOrderDetailMGPEngine::forgetUses(const TMRPSipInfoList& liste, std::int32_t count) {
    if (count <= 0) return;
    std::vector<DemandIdentity> head;
    // Slots are read without a null test, which holds because finalHead ends before the first
    // empty one. The identities must be gathered before setHeadAside, which drops the demands from
    // the list.
    for (std::int32_t i = 0; i < count; ++i) head.push_back(liste.Ihtiyac(i)->Kimlik());
    std::ranges::sort(head);
    // The demands of a list share item and configuration, so the first one names the documents for
    // them all.
    const auto& first = *liste.Ihtiyac(0);
    for (auto* belgeler : {&DetayBakiye.Isemirleri, &DetayBakiye.Siparisler, &DetayBakiye.Talepler})
        belgeler->forgetUses(first.StokKodu, first.YapKod, head);
}

void TOrderDetailMGPEngine::setFinalHeadsAside(std::size_t next) {
    if (!reachKnown || !setsDemandsAside()) return;
    std::unordered_map<std::string, std::vector<TMRPSipInfoList*>> listsOf;
    // Configurations of an item have lists of their own but one key in the reach, so a code may
    // bring several lists. A list that is empty or begins with an empty slot is passed over.
    for (auto* list : SipInfoTree.Listeler())
        if (list->Sayi() > 0 && list->Ihtiyac(0)) listsOf[reachKey(list->Ihtiyac(0)->StokKodu.str())].push_back(list);
    // The day on which a component is needed for a demand of the given day: the lead time is
    // counted back, but not to before the run's start.
    const auto leadBack = [this](DateTime day, double quantity, const RecipeReach::Item& item) {
        return std::max(BasTar(), UretimSuresiUygula(false, quantity, item.batch, item.lead, day)).dateOnly();
    };
    // Sets aside what is final in the item's lists before the bound, and gives the earliest day of
    // the demands that stay in memory, or never when none stays.
    const auto settle = [&](const std::string& code, DateTime bound) {
        auto least = RecipeReach::never;
        if (const auto found = listsOf.find(code); found != listsOf.end())
            for (auto* list : found->second) {
                const auto head = SipInfoTree.finalHead(*list, bound);
                // The documents forget the head's uses while its demands can still be read, so
                // this has to come before the head is set aside.
                forgetUses(*list, head);
                SipInfoTree.setHeadAside(*list, head);
                for (const auto& talep : list->Ihtiyaclar)
                    if (talep) least = std::min(least, talep->IhtiyacTarihi.dateOnly());
            }
        return least;
    };
    Reach.walk(next, leadBack, settle);
}

void TOrderDetailMGPEngine::SonuclariYaz() {
    DebugOutput("MRP TABLOLOARI HAZIRLANIYOR : ", "");
    // The written keys and the shared insert query live for this phase only; the steps between
    // rely on both being there.
    Yazilanlar = std::make_unique<Anahtarlar>();
    YazmaSorgusu = std::make_unique<TXQuery>();
    // Goes first because it fills the MRP and detail rows that the next two steps write.
    IhtiyacListeleriniYaz();
    MRPKayitlariYaz();
    DetayKayitlariYaz();
    YazmaSorgusu.reset();
    Yazilanlar.reset();
}

void TOrderDetailMGPEngine::CalismaBasliklari() {
    TXQuery header;
    // Without a latest planning run there is no stamp to write under, and the three header numbers
    // are left as they were.
    const auto run = latestPlanningRun(header);
    if (!run) return;
    const auto day = run->at.civil();
    const auto time = run->at.timeOfDay();
    // The parts are padded with zeros so that the stamp has the same length at any hour: 7:08:09
    // gives 070809. The plant follows at the end.
    CalismaDamgasi = fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{}", day.year, day.month, day.day, time.hour,
                                 time.minute, time.second, run->plant);
    IsemriBaslikNo = BaslikEkle('I');
    SiparisBaslikNo = BaslikEkle('S');
    TalepBaslikNo = BaslikEkle('T');
}

std::int32_t TOrderDetailMGPEngine::BaslikEkle(char tur) {
    TXQuery insert;
    // Has to be set before the insert, since the new header's number is returned from it; the
    // sequence name serves databases that take identities from sequences.
    insert.GetIdentity = true;
    insert.SequenceName = "TBLMRPSIPEKRMAS_SEQ";
    insert.ExecSQL(sql("INSERT INTO TBLMRPSIPEKRMAS (MGPMAS_ID,SUBE_KODU,KULLANICI_NO,SESSION_NAME,SIP_ISEMRI,"
                       "KAYITYAPANKUL,KAYITTARIHI) VALUES( {},32767,-1,{},{},{},{})",
                       CalismaDamgasi, "MGP", std::string(1, tur), session().KullaniciNo, sqlDate(today())));
    return insert.IdentityValue;
}

void TOrderDetailMGPEngine::IhtiyacListeleriniYaz() {
    // The header numbers must exist before the first screen row, which is written under one of
    // them.
    CalismaBasliklari();
    // Runs over every list before any is written, because the shares become new demands in
    // components' lists, and one of those could otherwise have been written and freed already.
    if (BelgeKullan) IsemriBilesenleriniDagit();
    for (auto* liste : SipInfoTree.Listeler()) {
        // The head comes back first, then the empty slots go, and only then is the list sorted, as
        // the sort reads every slot. In day order, each MRP row can carry the balance of the row
        // before.
        SipInfoTree.takeHeadBack(*liste);
        liste->Sikistir();
        if (liste->Sayi() == 0) continue;
        liste->Sirala();
        const auto& first = *liste->Ihtiyac(0);
        // Copies rather than references: the codes are still needed after ListeyiBirak has freed
        // the demands.
        const auto stokKodu = first.StokKodu;
        const auto yapKod = first.YapKod;
        const auto son = liste->Ihtiyac(liste->Sayi() - 1)->IhtiyacTarihi;
        DebugOutput("MRPSip Dongu Başlıyor : ", stokKodu.str() + " " + yapKod.str());
        for (std::int32_t i = 0; i < liste->Sayi(); ++i) {
            auto& talep = *liste->Ihtiyac(i);
            // Set for each demand before its rows, as DetaySatiriEkle takes the top product from
            // it.
            GecerliPlan = PlanSatiri(talep.PlanNo);
            MRPSatiriGuncelle(talep);
            DetaySatiriEkle(talep);
            StokSatiriYaz(talep);
            IsemriSatiriYaz(talep);
            SiparisTalepSatirlariYaz(talep);
        }
        // Comes after the last demand, so that documents left over build on finished balances.
        KalanBelgeleriEkle(stokKodu, yapKod, son);
        setListRowsAside();
        SipInfoTree.ListeyiBirak(*liste);
        Yazilanlar->ListeBitti();
        for (auto* belgeler : {&DetayBakiye.Isemirleri, &DetayBakiye.Siparisler, &DetayBakiye.Talepler})
            belgeler->Birak(stokKodu, yapKod);
        DebugOutput("MRPSip Dongu Bitti", "");
    }
}

// Demands that took over an open work order take its components with it, in proportion to what each took.
void TOrderDetailMGPEngine::IsemriBilesenleriniDagit() {
    // A copy, because a share may bring an item its first list, and the tree's own vector would
    // then grow under the loop.
    const auto lists = SipInfoTree.Listeler();
    for (auto* liste : lists) {
        liste->Sikistir();
        if (liste->Sayi() == 0) continue;
        const auto& first = *liste->Ihtiyac(0);
        // Only items that are made have components to share out; a list whose item is not found is
        // passed over too.
        if (!StokMotoru->StokBul(first.StokKodu, first.YapKod) || StokMotoru->Guncel->Mamul != 'E') continue;
        for (std::int32_t i = 0; i < liste->Sayi(); ++i)
            if (auto* talep = liste->Ihtiyac(i); talep && talep->Tip() == 2) IsemriTuketimleriniDagit(*talep);
    }
}

// Each consumer takes of each component what one unit of the work order needs, times what it took: the need per unit
// is fixed before the first share, so that later consumers are not given less.
void TOrderDetailMGPEngine::IsemriTuketimleriniDagit(TMRPSipBaseData& isemriTalebi) {
    // The cast holds only for demands of type 2, which the caller has checked.
    const auto& own = static_cast<const TMRPProcessWorkOrderData&>(isemriTalebi);
    DebugOutput("STOK URETIM", own.StokKodu.str() + " " + own.YapKod.str());
    const auto* workOrder = DetayBakiye.IsemriBul(own.StokKodu, own.YapKod, own.IsEmriNo);
    // Beside the missing work order, this keeps a quantity of 0 from being divided by below.
    if (!workOrder || own.Miktar <= 0) return;
    std::vector<std::pair<TMRPSipBaseData*, double>> perUnit;
    // A work order of 100 with 250 of a component needs 2.5 a unit, so a consumer that took 40 of
    // it gets a share of 100. Children deleted meanwhile are left out.
    for (const auto& kimlik : isemriTalebi.AltKayitlar)
        if (auto* child = SipInfoTree.Bul(kimlik))
            perUnit.emplace_back(child, RoundDecimal(2, child->Miktar / own.Miktar));
    const auto uses = workOrder->Kullanimlar;
    // Starts at the second use: the first gets no share. Uses without quantity, or whose demand is
    // no longer listed, are skipped as well.
    for (std::size_t u = 1; u < uses.size(); ++u) {
        const double taken = uses[u].second.Miktar;
        const auto* consumer = SipInfoTree.Bul(uses[u].first);
        if (taken <= 0 || !consumer) continue;
        for (auto [child, need] : perUnit) BilesenPayiAyir(*child, *consumer, need * taken);
    }
    DebugOutput("STOK URETIM BITTI", own.StokKodu.str() + " " + own.YapKod.str());
}

// The share becomes a demand of the consumer's, with as much of the component's cover, in link order.
void TOrderDetailMGPEngine::BilesenPayiAyir(TMRPSipBaseData& child, const TMRPSipBaseData& consumer, double share) {
    // The share starts as the component's definition, so it keeps the item and need date; parent,
    // plan line and customer order are then the consumer's.
    TalepTanimi tanim = child;
    tanim.Miktar = share;
    tanim.UstStokKodu = consumer.StokKodu;
    tanim.UstYapKod = consumer.YapKod;
    tanim.UstMiktar = consumer.Miktar;
    tanim.UstIhtiyacTarihi = consumer.IhtiyacTarihi;
    tanim.PlanNo = consumer.PlanNo;
    tanim.SiparisNo = consumer.SiparisNo;
    tanim.SiparisKont = consumer.SiparisKont;
    tanim.AsgariStokSatiri = false;
    auto made = std::make_unique<TMRPSipProcessData>(std::move(tanim));
    // The share leaves the work order's own need, which would otherwise be counted twice in MRP.
    child.Miktar -= share;
    child.IlkMiktar -= share;
    double rest = share;
    // The links moved whole are dropped from the child, and only those: a later link of no quantity stays.
    std::size_t spent = 0;
    // For a share of 10 over links of 6 and 8, the first is moved whole and erased below, and 4 of
    // the second are moved, leaving it 4. A remainder of 0.001 or less ends the walk, so rounding
    // makes no tiny links.
    for (auto& link : child.Baglantilar) {
        if (rest <= 0.001) break;
        const double moved = std::min(link.Miktar, rest);
        auto copy = emptyLinkLike(link);
        copy.Assign(link);
        copy.Miktar = moved;
        // A link moved whole takes the lot its document was made for, which is then written once.
        if (moved >= link.Miktar) copy.YeniBelgeMiktari = link.YeniBelgeMiktari;
        made->BaglantiEkle(std::move(copy));
        made->Karsilanan += moved;
        // The quantity leaves the child's totals as it joins the new demand, so that the same
        // cover is not written under both.
        dropFromTotals(child, link, moved);
        link.Miktar -= moved;
        ++spent;
        rest -= moved;
    }
    const auto first = child.Baglantilar.begin();
    child.Baglantilar.erase(std::remove_if(first, first + static_cast<std::ptrdiff_t>(spent),
                                           [](const TBaglantiBaseData& link) { return link.Miktar <= 0; }),
                            first + static_cast<std::ptrdiff_t>(spent));
    DebugOutput("Bag Id Kontrol", " listCount: " + std::to_string(made->Baglantilar.size()));
    // The demand is listed only once its links are complete. Pointers to other demands stay good,
    // as the lists hold demands by pointer.
    SipInfoTree.IhtiyacEkle(std::move(made));
}

TMRPRec* TOrderDetailMGPEngine::OncekiSatir(const std::string& StokKodu, const std::string& YapKod, DateTime gun) {
    // Looks for the last row up to the day before. With rows of days 5, 8 and 12 and a need on day
    // 10, the search passes day 9, stops at 12 and steps back to 8.
    const auto key = TarihAnahtari(StokKodu, YapKod, gun - 1);
    auto above = TarihAgaci.upper_bound(key);
    if (above == TarihAgaci.begin()) return nullptr;
    const auto& [dateKey, rowKey] = *std::prev(above);
    // The step back may land on another item's last row, whose balance must not be carried over.
    if (dateKey.compare(0, itemKeyWidth, key, 0, itemKeyWidth) != 0) return nullptr;
    auto* row = MRPAgaci.find(rowKey);
    // Needs before the start share the start's row, which is no row before itself.
    return row && row->Tarih < std::max(BasTar(), gun).dateOnly() ? row : nullptr;
}

TMRPRec& TOrderDetailMGPEngine::SatirEkle(TMRPRec row, DateTime anahtarGunu) {
    auto key = MRPAnahtari(row.STOK_KODU.str(), row.YAPKOD.str(), row.Tarih);
    // Filed under the day of the need, which for a need before the start differs from the row's
    // own date; the lookup for the row before goes by need days. The key is used here before it is
    // moved.
    TarihAgaci.emplace(TarihAnahtari(row.STOK_KODU.str(), row.YAPKOD.str(), anahtarGunu), key);
    return MRPAgaci.AddRecord(std::move(key), std::move(row));
}

double TOrderDetailMGPEngine::Aralik(const TBelgeList& liste, const TMRPSipBaseData& talep, DateTime bas) const {
    return liste.AralikToplami(talep.StokKodu, talep.YapKod, bas, talep.IhtiyacTarihi);
}

// The minimum stock counts in the gross need only where the run was told that it is a requirement.
void TOrderDetailMGPEngine::MRPSatiriGuncelle(const TMRPSipBaseData& talep) {
    const auto need = talep.IhtiyacTarihi.dateOnly();
    // With the start on day 10, needs of days 7 and 9 both go into the row of day 10.
    const auto day = std::max(BasTar().dateOnly(), need);
    const bool counted = !isOpenDocument(talep);
    const bool own = isOwnProduct(talep);
    // A need moved to the start keeps its own day in the remark.
    const auto ownDay = talep.IlkIhtiyacTarihi.dateOnly();
    auto* previous = OncekiSatir(talep.StokKodu, talep.YapKod, need);
    const double stock = DetayBakiye.StokBakiyesi(talep);

    if (auto* row = MRPAgaci.find(MRPAnahtari(talep.StokKodu, talep.YapKod, day))) {
        // The remark is written once: a later need moved into the same row does not replace the
        // day already there.
        if (ownDay < row->Tarih && row->ACIKLAMA.str().empty()) row->ACIKLAMA = shortDate(ownDay);
        // Ordinary needs raise both the requirement and the gross need. A minimum-stock line
        // raises the gross need alone, and only while the row does not yet count it.
        if (counted && !talep.AsgariStokSatiri) {
            row->URET_MIK += talep.IlkMiktar;
            row->BRUT_GEREK += talep.IlkMiktar;
        } else if (counted && !row->AsgariStokDahil) {
            row->BRUT_GEREK += talep.IlkMiktar;
            row->AsgariStokDahil = true;
        }
        if (previous) {
            row->DEVSTOK = previous->BUGUN_BAKIYE;
            if (!own && BasTar() >= need) {
                const double workOrders = Aralik(DetayBakiye.Isemirleri, talep, emptyPlanningDate);
                row->DEVSTOK = stock;
                row->BUGUN_GIRIS += workOrders - previous->DEVISEM + newDocuments(talep);
                row->DEVISEM = workOrders;
                row->DEVSIP = Aralik(DetayBakiye.Siparisler, talep, emptyPlanningDate);
                row->DEVTALEP = Aralik(DetayBakiye.Talepler, talep, emptyPlanningDate);
            } else if (!own) {
                row->BUGUN_GIRIS += newDocuments(talep);
            }
        } else {
            row->DEVSTOK = stock;
        }
        // The product's own work orders count as receipts in full, while only the part not newly
        // planned is carried, which keeps DEVISEM contained in BUGUN_GIRIS.
        if (own) {
            row->DEVISEM += talep.IsemriToplam - talep.IsemriYeniToplam;
            row->BUGUN_GIRIS += talep.SiparisYeniToplam + talep.TalepYeniToplam + talep.IsemriToplam;
        } else if (!previous) {
            row->BUGUN_GIRIS += newDocuments(talep);
        }
        row->BUGUNSIPGIRIS += talep.SiparisYeniToplam + talep.TalepYeniToplam;
        row->BUGUNISEMGIRIS += talep.IsemriYeniToplam;
        balance(*row);
        // DEVISEM is not in the sum because BUGUN_GIRIS already holds it. With 30 in stock, 20 on
        // work orders, 50 newly planned and a need of 100, receipts are 70 and the balance is 70 +
        // 30 - 100 = 0.
        row->BUGUN_BAKIYE = row->BUGUN_GIRIS + row->DEVSTOK + row->DEVSIP + row->DEVTALEP - row->URET_MIK;
        return;
    }

    TMRPRec row;
    row.Tarih = day;
    if (day > ownDay) row.ACIKLAMA = shortDate(ownDay);
    row.STOK_KODU = talep.StokKodu.str();
    row.YAPKOD = talep.YapKod.str();
    if (counted) {
        row.BRUT_GEREK = talep.IlkMiktar;
        if (!talep.AsgariStokSatiri) {
            row.URET_MIK = talep.IlkMiktar;
            // For a minimum stock of 20 and a need of 100, the row opens with a gross need of 120
            // and a requirement of 100. It is marked as holding the minimum stock below, so later
            // needs of the day add only their own quantity.
            if (BakiyeMotoru->MinStokBak && StokMotoru->StokBul(talep.StokKodu, talep.YapKod) &&
                StokMotoru->Guncel->AsgariStok > 0)
                row.BRUT_GEREK += StokMotoru->Guncel->AsgariStok;
        }
        row.AsgariStokDahil = true;
    }
    // Without a row before it, the row gathers documents from the earliest date on. With one, it
    // starts at that row's date, since earlier documents are already in the balance carried.
    DateTime from = emptyPlanningDate;
    if (previous) {
        row.DEVSTOK = previous->BUGUN_BAKIYE;
        from = previous->Tarih;
    } else {
        row.DEVSTOK = stock;
    }
    row.DEVISEM = own ? talep.IsemriToplam - talep.IsemriYeniToplam : Aralik(DetayBakiye.Isemirleri, talep, from);
    row.DEVSIP = Aralik(DetayBakiye.Siparisler, talep, from);
    row.DEVTALEP = Aralik(DetayBakiye.Talepler, talep, from);
    balance(row);
    // Existing work orders are receipts of the day as well as part of the carried balance; the
    // update of a known row relies on this.
    row.BUGUN_GIRIS = row.DEVISEM + newDocuments(talep);
    row.BUGUNSIPGIRIS = talep.SiparisYeniToplam + talep.TalepYeniToplam;
    row.BUGUNISEMGIRIS = talep.IsemriYeniToplam;
    row.BUGUN_BAKIYE =
        row.BUGUNSIPGIRIS + row.BUGUNISEMGIRIS + row.DEVIR_BAKIYE - (talep.Tip() == 2 ? 0 : talep.IlkMiktar);
    // The row is dated by day but filed by need, which OncekiSatir depends on for needs before the
    // start.
    SatirEkle(std::move(row), need);
}

void TOrderDetailMGPEngine::DetaySatiriEkle(const TMRPSipBaseData& talep) {
    const auto need = talep.IhtiyacTarihi.dateOnly();
    TMRPDetayRec row;
    row.HAMKOD = talep.StokKodu.str();
    row.HAMYAPKOD = talep.YapKod.str();
    row.HAMTAR = need;
    row.MAMKOD = talep.UstStokKodu.str();
    row.MAMYAPKOD = talep.UstYapKod.str();
    // The parent's date is moved up to the start like its MRP row, so that the two agree.
    row.MAMTAR = std::max(BasTar(), talep.UstIhtiyacTarihi).dateOnly();
    row.TEPEMAM = GecerliPlan.StokKodu;
    row.TEPEMAMYAPKOD = GecerliPlan.YapKod;
    row.TEPETAR = GecerliPlan.Tarih;
    row.TEPESIPNO = talep.SiparisNo.str();
    row.TEPESIPKONT = talep.SiparisKont;
    // The key comes from the row before any quantity is set. Demands with equal keys are summed
    // into one row instead of making a second.
    auto key = DetayAnahtari(row);
    if (auto* known = DetayAgaci.find(key)) {
        known->HAMMIK += talep.Miktar;
        known->MAMMIK += talep.UstMiktar;
        known->ISEMMIK += talep.AcikIhtiyac();
        return;
    }
    row.HAMMIK = talep.Miktar;
    row.MAMMIK = talep.UstMiktar;
    row.ISEMMIK = talep.AcikIhtiyac();
    // Marks a need whose original day lies before the start; it is set when the row is made and
    // not when quantities are added later.
    if (BasTar().dateOnly() > talep.IlkIhtiyacTarihi.dateOnly()) row.HATA = BasTar().dateOnly();
    DetayAgaci.AddRecord(std::move(key), std::move(row));
}

void TOrderDetailMGPEngine::StokSatiriYaz(const TMRPSipBaseData& talep) {
    // Cover this small is a rounding remain and gets no row.
    if (talep.StokKarsilama <= 0.0001) return;
    const auto need = talep.IhtiyacTarihi.dateOnly();
    MRPSipEkle(
        talep,
        {.Tur = 'D', .Miktar = talep.StokKarsilama, .Ilk = need, .Ihtiyac = need, .Varis = need, .Siparis = need});
}

void TOrderDetailMGPEngine::IsemriSatiriYaz(TMRPSipBaseData& talep) {
    if (talep.IsemriToplam <= 0) return;
    const auto need = talep.IhtiyacTarihi.dateOnly();
    const double batch = StokMotoru->StokBul(talep.StokKodu, talep.YapKod) ? StokMotoru->Guncel->TedarikMiktari : 0;
    // Counted back from the need day by lead time and batch; an item that is not found counts with
    // a batch of 0. The result is kept on the demand as well as written as the order date.
    talep.BaslangicTarihi = UretimSuresiUygula(false, talep.IsemriToplam, batch, talep.TedarikSuresi, need);
    const auto row = MRPSipEkle(talep, {.Tur = 'I',
                                        .Miktar = talep.IsemriToplam,
                                        .Ilk = need,
                                        .Ihtiyac = need,
                                        .Varis = need,
                                        .Siparis = talep.BaslangicTarihi});
    const auto screen = EkranSatiriEkle(row, IsemriBaslikNo);
    // The screen row has to exist before its links, which are written against its number.
    for (const auto* link : talep.IsemriBaglantilari())
        if (link->Miktar > linkedEnough) BagDataYaz(screen, *link);
}

void TOrderDetailMGPEngine::SiparisTalepSatirlariYaz(const TMRPSipBaseData& talep) {
    if (talep.SiparisToplam <= 0 && talep.TalepToplam <= 0) return;
    YeniBelgeSatirlariYaz(talep);
    const auto need = talep.IhtiyacTarihi.dateOnly();
    // Orders and requests are written apart, each as one row with the total of its links, under
    // its own header. The call that gives the links also fills in the total.
    for (const char tur : {'S', 'T'}) {
        double total = 0;
        const auto links = tur == 'S' ? talep.SiparisBaglantilari(total) : talep.TalepBaglantilari(total);
        if (links.empty()) continue;
        const auto row = MRPSipEkle(
            talep, {.Tur = tur, .Miktar = total, .Ilk = need, .Ihtiyac = need, .Varis = need, .Siparis = need});
        const auto screen = EkranSatiriEkle(row, tur == 'S' ? SiparisBaslikNo : TalepBaslikNo);
        for (const auto* link : links)
            if (link->Miktar > linkedEnough) BagDataYaz(screen, *link);
    }
}

// A planned document of a supplier is shipped on the supplier's last day from which it arrives by the need, and
// ordered a lead time before that.
void TOrderDetailMGPEngine::YeniBelgeSatirlariYaz(const TMRPSipBaseData& talep) {
    const auto need = talep.IhtiyacTarihi.dateOnly();
    const bool orderCalendar = Parametreler.Evet("SIPARISTAKVIMKONTROL");
    for (const auto* link : talep.BekleyenBaglantilar()) {
        const auto* planned = link->Satira() ? link : nullptr;
        // Needs a planned line with its plan record, since supplier and shipping days come from
        // there; pending links without one get no row here.
        if (link->Miktar <= linkedEnough || !planned || !planned->PlanKaydi) continue;
        const auto& satir = *planned->PlanKaydi;
        // The quantity is the link's own, so several planned documents for one demand each get
        // their own dates. The two flags in the row tell whether a date already lies before the
        // run's start.
        const auto dates =
            SiparisTarihiBul(satir, link->Miktar, need, orderCalendar, SaticiGunleri(satir.CariKodu.str()));
        const auto row = MRPSipEkle(talep, {.Tur = link->Tur(),
                                            .CariKodu = planned->CariKodu,
                                            .Miktar = link->Miktar,
                                            .Ilk = dates.Yukleme,
                                            .Ihtiyac = need,
                                            .Varis = TedarikciSevkTarihi(satir, need),
                                            .Siparis = dates.Haber,
                                            .YuklemeGecti = BasTar() > dates.Yukleme,
                                            .HaberGecti = BasTar() > dates.Haber});
        // The header follows the kind of document the run plans, while the row keeps the link's
        // own kind.
        const auto screen = EkranSatiriEkle(row, DetayBakiye.YeniBelgeTuru == "T" ? TalepBaslikNo : SiparisBaslikNo);
        BagDataYaz(screen, *link);
    }
}

void TOrderDetailMGPEngine::KalanBelgeleriEkle(const std::string& StokKodu, const std::string& YapKod, DateTime son) {
    std::vector<const TSonucMRPProcessBaseData*> left;
    // Takes documents with a key that sort after the last need and still have something to use.
    // With the last need on day 20, one of day 18 is left out here, as the demands' rows reach
    // that far.
    for (const auto* liste : {&DetayBakiye.Isemirleri, &DetayBakiye.Siparisler, &DetayBakiye.Talepler})
        if (const auto* belgeler = liste->Liste(StokKodu, YapKod))
            for (const auto& belge : *belgeler)
                if (!belge->BelgeAnahtari().empty() && belge->SiraTarihi > son && belge->KullanilabilirMiktar() > 0)
                    left.push_back(belge.get());
    // In date order, so that each row carries the balance of the one before.
    std::ranges::stable_sort(left, {}, [](const auto* belge) { return belge->Tarih; });
    for (const auto* belge : left) BelgeMRPEkle(*belge);
}

// An existing row takes the document as a receipt of its day, as a new one does.
void TOrderDetailMGPEngine::BelgeMRPEkle(const TSonucMRPProcessBaseData& belge) {
    const auto day = belge.Tarih.dateOnly();
    const double quantity = belge.AcikMiktar();
    // Gives a reference to the one carried column of the document's kind, so both branches below
    // can write through it.
    const auto column = [&](TMRPRec& row) -> double& {
        switch (belge.Tur()) {
        case BelgeTuru::isemri: return row.DEVISEM;
        case BelgeTuru::siparis: return row.DEVSIP;
        default: return row.DEVTALEP;
        }
    };
    if (auto* row = MRPAgaci.find(MRPAnahtari(belge.StokKodu, belge.YapKod, day))) {
        // The column and the day's balance must both rise by the quantity before balance works out
        // the carried total and the net need again.
        column(*row) += quantity;
        row->BUGUN_BAKIYE += quantity;
        balance(*row);
        return;
    }
    TMRPRec row;
    row.Tarih = day;
    row.STOK_KODU = belge.StokKodu.str();
    row.YAPKOD = belge.YapKod.str();
    // Rows made by the documents before this one are found here too, so the balance runs on from
    // one leftover to the next.
    if (const auto* previous = OncekiSatir(belge.StokKodu, belge.YapKod, day)) row.DEVSTOK = previous->BUGUN_BAKIYE;
    column(row) = quantity;
    balance(row);
    // The day has no gross need, but a negative carried balance would still show one: -30 carried
    // with an order of 20 gives -10, which balance turns into a net need of 10.
    row.ZOD_GEREK = 0;
    row.BUGUN_BAKIYE = row.DEVIR_BAKIYE;
    SatirEkle(std::move(row), day);
}

} // namespace talvoren
