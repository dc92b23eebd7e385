// The planning phase of the order-detail run: each line of the master plan becomes a demand that is covered and
// exploded demand by demand.

#include "mrp/detail/order_detail_run.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/services/process.hpp"
#include "core/session/context.hpp"
#include "mrp/balance/alternatives.hpp"
#include "mrp/suppliers/order_buckets.hpp"
#include "mrp/tree/plain_tree.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <utility>

namespace talvoren {
namespace {

// Serves twice: as the configuration under which an item's general card is looked up, and as the
// order number of minimum stock demands, which belong to no customer order.
const std::string generalVariant(15, '9');
constexpr std::string_view noRevision = "00000000";

bool isManufactured(const TStokMas& kalem) {
    return kalem.Mamul == 'E';
}

// A free function, because the base class takes the balance engine in its constructor, before any
// member of the derived class exists.
std::unique_ptr<TBakiyeBaseEngine> BakiyeMotoruOlustur(const TMRPProcessOptions& secenekler) {
    return std::make_unique<TDetailedBalanceEngine>(secenekler);
}

} // namespace

// DetayBakiye is the engine that the base holds in BakiyeMotoru, seen by its real type. The cast
// is valid because BakiyeMotoruOlustur makes that very type; a change there must be matched here.
TOrderDetailMGPEngine::TOrderDetailMGPEngine(const TMRPProcessOptions& secenekler)
    : TMRPProcessBase{BakiyeMotoruOlustur(secenekler)},
      DetayBakiye{static_cast<TDetailedBalanceEngine&>(*BakiyeMotoru)},
      Secenekler{secenekler} {}

// Defined here and not in the header, where TXQuery is merely declared: the unique_ptr to it needs
// the whole type to delete it.
TOrderDetailMGPEngine::~TOrderDetailMGPEngine() = default;

// The lambda keeps this and reads BakiyeMotoru when it is called, so alternatives are weighed
// against the same balance that covers the demands. The tree engine must not outlive the run.
std::unique_ptr<TStokUrmBaseEngine> TOrderDetailMGPEngine::UrunAgaciMotoruOlustur() {
    return std::make_unique<TStokUrmEngine>(GnlYapKodDestek, [this](TStokUrmBaseEngine& tree) {
        return std::make_unique<TMrpAlterNative>(tree, *BakiyeMotoru);
    });
}

// Ownership goes to the caller, while DetaySatici keeps a plain pointer to the same selector by
// its real type. Calistir dereferences that pointer, so the selector has to be made before the
// balance is prepared.
std::unique_ptr<TSipSaticiBase> TOrderDetailMGPEngine::SaticiSeciciOlustur() {
    auto selector = std::make_unique<TDetailSipSatici>(Parametreler);
    DetaySatici = selector.get();
    return selector;
}

void TOrderDetailMGPEngine::Hazirla() {
    TMRPProcessBase::Hazirla();
    // False just when all four kinds of open document are skipped; AcikBelgeleriKullan then
    // returns at once for each demand.
    BelgeKullan = !(Secenekler.Kaynak2IsemriAtla && Secenekler.Kaynak1IsemriAtla && Secenekler.SiparisAtla &&
                    Secenekler.TalepAtla);
}

// The working calendar moves production lead times as it does in the standard run.
int TOrderDetailMGPEngine::Calistir() {
    Hazirla();
    // A year is added on both sides of the planning period, since lead times counted back from a
    // need can start well before its first day.
    if (TakvimKontrol()) GenelTakvimYukle(BitTar.plusMonths(12), BasTar().plusMonths(-12));
    MGPMasYaz();
    DetayBakiye.Hazirla(*DetaySatici);
    PlanlariIsle();
    // Results wait for the last plan line, because a later line can cause demands of earlier ones
    // to be covered again.
    SonuclariYaz();
    return 1;
}

// The number is the PlanNo that a demand carries, also for the lines added for open documents. An
// unknown number throws instead of reading past the list.
const TPlanData& TOrderDetailMGPEngine::PlanSatiri(std::int32_t sira) const {
    return PlanListesi.Satirlar().at(static_cast<std::size_t>(sira));
}

// A text of blanks counts as no revision and gives eight zeros; any other comes back as it stands,
// with its outer blanks.
std::string TOrderDetailMGPEngine::Revizyon(const std::string& yedek) const {
    return trim(yedek).empty() ? std::string{noRevision} : yedek;
}

namespace {

TPlanData planOf(const TXKavSet& row) {
    using P = TPlanData;
    static const RecordTable<P> table{
        {"MAMUL_KODU", &P::StokKodu}, {"YAPKOD", &P::YapKod}, {"SIPNO", &P::SipNo}, {"SIPKONT", &P::SipKont},
        {"TARIH", &P::Tarih},         {"MIKTAR", &P::Miktar}, {"YEDEK", &P::Yedek},
    };
    TPlanData plan;
    table.load(row, plan);
    // Cut to fifteen characters, the length of the general configuration that it is compared with.
    plan.YapKod = leftText(plan.YapKod, 15);
    // Without the time of day, two lines of one day compare equal, and PlanlariIsle sees a new day
    // only when the date changes.
    plan.Tarih = plan.Tarih.dateOnly();
    return plan;
}

} // namespace

void TOrderDetailMGPEngine::PlanlariIsle() {
    PlanSorgusuAc();
    prepareReach();
    // Counts the rows of the query, not the entries of PlanListesi: that list leaves out unknown
    // items and gains a line for each open document taken up.
    std::size_t next = 0;
    DateTime day;
    for (Sorgu->MoveFirst(); !Sorgu->Eof(); Sorgu->MoveNext(), ++next) {
        const auto& row = *Sorgu;
        auto plan = planOf(row);
        // Asked before the new line is planned. The first row is exempt because day holds no plan
        // day yet.
        if (next > 0 && plan.Tarih != day) setFinalHeadsAside(next);
        day = plan.Tarih;
        // A provisional number for the trace; PlanSatiriIsle replaces it with the one that the
        // list gives.
        plan.Sira = narrow<std::int32_t>(PlanListesi.Satirlar().size());
        // Read by position, so the column order of the plan query matters. It stays in force for
        // every recipe opened while this line is planned.
        PlanEkAlani = row.Fields(7).AsString();
        DebugOutput("Plan Satırı", " Stok Kodu : " + plan.StokKodu + " YapKod : " + plan.YapKod +
                                       " SipNo : " + plan.SipNo + " SipKont : " + std::to_string(plan.SipKont) +
                                       " Sıra : " + std::to_string(plan.Sira));
        GecerliPlan = plan;
        PlanSatiriIsle(std::move(plan));
    }
}

// A line whose item is not found is passed over: it gets no number and no demand, and the run goes
// on with the next.
bool TOrderDetailMGPEngine::PlanSatiriIsle(TPlanData plan) {
    if (!StokMotoru->StokBul(plan.StokKodu, plan.YapKod)) return false;
    // Bound to the record itself, because the explosion below looks up other items through the
    // same engine and moves Guncel.
    auto& kalem = *StokMotoru->Guncel;
    plan.Sira = PlanListesi.Ekle(plan);
    // Set with its final number before the demand is made, as IhtiyacOlustur compares the item
    // with GecerliPlan.
    GecerliPlan = plan;
    double tedarikSuresi = kalem.TedarikSuresi;
    // With general configurations in use, the lead time comes from the general card if there is
    // one; everything else is still read from the card of the configuration itself.
    if (GenelYapKodKullan() && plan.YapKod != generalVariant && GenelStokMotoru->StokBul(plan.StokKodu, generalVariant))
        tedarikSuresi = GenelStokMotoru->Guncel->TedarikSuresi;
    // A plan line is its own parent. The parent's day is already raised to the start of the run
    // here, while the demand's own is raised in IhtiyacIsle: for a line of day 3 in a run from day
    // 10, both end at 10.
    auto top = IhtiyacOlustur({.StokKodu = plan.StokKodu,
                               .YapKod = plan.YapKod,
                               .Miktar = plan.Miktar,
                               .SiparisNo = plan.SipNo,
                               .SiparisKont = plan.SipKont,
                               .PlanNo = plan.Sira,
                               .IhtiyacTarihi = plan.Tarih,
                               .TedarikSuresi = tedarikSuresi,
                               .UstStokKodu = plan.StokKodu,
                               .UstYapKod = plan.YapKod,
                               .UstMiktar = plan.Miktar,
                               .UstIhtiyacTarihi = std::max(BasTar(), plan.Tarih)},
                              0, isManufactured(kalem));
    // Taken before the pointer is moved: the demand stays where it is and just changes its owner.
    auto& talep = *top;
    IhtiyacPatlat(talep, std::move(top), kalem);
    return true;
}

// A component of the plan line's own product is planned as that product; any other made item as a part below it.
std::unique_ptr<TMRPSipBaseData> TOrderDetailMGPEngine::IhtiyacOlustur(TalepTanimi tanim, std::uint8_t tur,
                                                                       bool uretilen) const {
    // Tested first, so a bought item counts as bought even when it is the plan line's own product.
    // The source decides later which open work orders a demand may use.
    if (!uretilen)
        tanim.Kaynak = TalepKaynagi::satinAlinan;
    else if (sameText(tanim.StokKodu, GecerliPlan.StokKodu) && sameText(tanim.YapKod, GecerliPlan.YapKod))
        tanim.Kaynak = TalepKaynagi::urun;
    else
        tanim.Kaynak = TalepKaynagi::uretilen;
    if (tur == 0) return std::make_unique<TMRPSipProcessData>(std::move(tanim));
    if (tur == 1) return std::make_unique<TMRPSipAsgariStokData>(std::move(tanim));
    return std::make_unique<TMRPProcessStokIhtiyacData>(std::move(tanim));
}

void TOrderDetailMGPEngine::IhtiyacPatlat(TMRPSipBaseData& talep, std::unique_ptr<TMRPSipBaseData> yeni,
                                          TStokMas& kalem) {
    // The order of the tests matters: after a false from IhtiyacIsle the demand may be deleted,
    // and its remaining need must not be read.
    if (IhtiyacIsle(talep, std::move(yeni), kalem) && talep.KalanIhtiyac() > 0 && isManufactured(kalem))
        AltIhtiyaclariOlustur(talep, Revizyon(GecerliPlan.Yedek), kalem);
}

// With yeni given, talep is the object it owns; with null, talep is in the tree already. Ownership
// passes to the tree on both paths, so the caller has no pointer left afterwards and must go by
// the result.
bool TOrderDetailMGPEngine::IhtiyacIsle(TMRPSipBaseData& talep, std::unique_ptr<TMRPSipBaseData>&& yeni,
                                        TStokMas& kalem) {
    // Raised before the tree sees the demand, because its place in the list goes by the need day.
    if (talep.IhtiyacTarihi < BasTar()) talep.IhtiyacTarihi = BasTar();
    // Only a demand met for the first time can be put in its place: one listed already has it.
    if (yeni && SipInfoTree.HataliKullanimMi(talep)) {
        if (IsDebugMode())
            DebugOutput("HATALI KULLANIM : ", "MamKod : " + talep.StokKodu.str() + " Yapkod : " + talep.YapKod.str() +
                                                  "\r\n" + dateToText(talep.IhtiyacTarihi, currentFormats()));
        YenidenIslenecekler yeniden;
        // Noted while the demand surely exists; afterwards it tells whether talep may still be
        // read.
        const auto kimlik = talep.Kimlik();
        // Puts the demand in its place and collects, in yeniden, the lists to be covered again
        // with the position to start from. They are worked through first, and the demand's own
        // list from its position on comes last.
        SipInfoTree.HataliKullanimDuzelt(std::move(yeni), DetayBakiye, yeniden);
        auto* liste = SipInfoTree.ListeBul(talep);
        for (const auto& [each, sira] : yeniden) YenidenIsle(*each, sira);
        // What was covered again may have deleted the demand with its parent's explosion.
        if (const auto sira = liste->Sirasi(talep); sira >= 0) YenidenIsle(*liste, sira);
        // Canli has to come first, since talep may refer to a deleted demand by now. What is still
        // to be made gets its start day afresh.
        if (SipInfoTree.Canli(kimlik) && talep.KalanIhtiyac() > 0 && isManufactured(kalem))
            talep.BaslangicTarihi = UretimSuresiUygula(false, talep.KalanIhtiyac(), kalem.TedarikMiktari,
                                                       talep.TedarikSuresi, talep.IhtiyacTarihi);
        // Tells the caller not to explode: YenidenIsle has already covered and exploded what had
        // to be done again.
        return false;
    }
    // Open documents come first, so that they stand in the balance when BakiyeDagit shares it out
    // below.
    AcikBelgeleriKullan(talep, kalem);
    // A demand met for the first time is handed over to the tree here; one met again is listed there already.
    if (yeni) {
        SipInfoTree.IhtiyacEkle(std::move(yeni));
        DetayBakiye.IhtiyacAta(talep);
        // Made once, with the item's first demand, and covered before BakiyeDagit reaches that
        // demand itself, so the minimum has the first claim.
        if (SipInfoTree.IlkIhtiyacMi(talep) && BakiyeMotoru->MinStokBak && kalem.AsgariStok > 0)
            AsgariStokIhtiyaci(talep, kalem);
    } else if (talep.Tip() != 2 && talep.Tip() != 4) {
        SipInfoTree.TarihGuncelle(talep);
    }
    DetayBakiye.BakiyeDagit(talep, kalem.TedarikSatirlari);
    // Uses what is left after the sharing out, not the whole quantity: of 100 with 60 covered,
    // production time is reckoned for 40. The start day must be known before the explosion, as it
    // becomes the need day of the components.
    if (talep.KalanIhtiyac() > 0 && isManufactured(kalem))
        talep.BaslangicTarihi = UretimSuresiUygula(false, talep.KalanIhtiyac(), kalem.TedarikMiktari,
                                                   talep.TedarikSuresi, talep.IhtiyacTarihi);
    return true;
}

// The item's minimum stock is a demand of its own on the day of its first, so that later demands find it taken.
void TOrderDetailMGPEngine::AsgariStokIhtiyaci(const TMRPSipBaseData& talep, TStokMas& kalem) {
    // Copies item, day, plan line and parent from the first demand, then replaces the quantity and
    // the customer order.
    TalepTanimi tanim = talep;
    tanim.Miktar = kalem.AsgariStok;
    tanim.SiparisNo = generalVariant;
    tanim.SiparisKont = 0;
    tanim.AsgariStokSatiri = true;
    auto minimum = std::make_unique<TMRPSipAsgariStokData>(std::move(tanim));
    auto& ref = *minimum;
    IhtiyacPatlat(ref, std::move(minimum), kalem);
}

// One level of the bill of materials, for what production must still make of the demand; each component is covered
// and exploded at once. A product already on the way down is refused, naming the way.
void TOrderDetailMGPEngine::AltIhtiyaclariOlustur(TMRPSipBaseData& talep, const std::string& revizyon,
                                                  TStokMas& kalem) {
    const auto variant = GenelYapKodKullan() ? GenelYapKod : talep.YapKod.str();
    // The step is held to the end of the method, so the product is on the way while its components
    // are exploded and leaves it on each return.
    const auto step = Yol.Gir(talep.StokKodu, variant);
    // Without a recipe there is nothing to explode; the demand keeps its remaining need.
    if (!UrunAgaci->BilesenListesiAc(talep.StokKodu, variant, PlanEkAlani, revizyon, 0)) return;
    // Bound before the loop, because deeper levels open recipes of their own through the same
    // engine.
    const auto& lines = *UrunAgaci->GuncelListe;
    // Scales the recipe to what is left to make: 50 remaining with a formula total of 10 gives 5.
    // What stock or documents cover calls for no components.
    const double carpan = talep.KalanIhtiyac() / kalem.FormulToplami;
    // Together with the identity below, a mark of the demand's state before its components are
    // covered; the end of the loop compares both.
    const auto geriAlinma = talep.GeriAlinma;
    const auto kimlik = talep.Kimlik();
    for (const auto& line : lines) {
        const TSatirIstegi request{.RevNo = revizyon,
                                   .UstYapKod = talep.UstYapKod,
                                   .UstMamul = talep.UstStokKodu,
                                   .Tarih = talep.BaslangicTarihi,
                                   .Carpan = carpan,
                                   .DetayVerisi = &talep,
                                   .DetayStokMotoru = StokMotoru.get()};
        for (const auto& part : UrunAgaci->SatirBilesenleri(*line, request)) {
            // Kept once here, as the child keeps them: its record is then found by them.
            const Code code{part->HamKodu.str()};
            const Code partVariant{part->HamYapKod.str()};
            // A part with no quantity, or without an item card, makes no demand, and neither does
            // anything below it.
            if (part->GerekenMiktar == 0 || !StokMotoru->StokBul(code, partVariant)) continue;
            auto& item = *StokMotoru->Guncel;
            // Refused before it is covered: covered, it would take back the very demands that led to it.
            {
                // A trial step, left again at once by the closing brace; the lasting one is taken
                // when the component is exploded itself.
                const auto onTheWay = Yol.Gir(code, GenelYapKodKullan() ? GenelYapKod : partVariant.str());
            }
            // Components are needed on the day production of the parent starts: a parent needed on
            // day 20 and started on day 15 asks for them on day 15. Order and plan line pass down
            // unchanged, which ties each level to the line at the top.
            auto child = IhtiyacOlustur({.StokKodu = code,
                                         .YapKod = partVariant,
                                         .Miktar = part->GerekenMiktar,
                                         .SiparisNo = talep.SiparisNo,
                                         .SiparisKont = talep.SiparisKont,
                                         .PlanNo = talep.PlanNo,
                                         .IhtiyacTarihi = talep.BaslangicTarihi,
                                         .TedarikSuresi = item.TedarikSuresi,
                                         .UstStokKodu = talep.StokKodu,
                                         .UstYapKod = talep.YapKod,
                                         .UstMiktar = talep.Miktar,
                                         .UstIhtiyacTarihi = talep.IhtiyacTarihi},
                                        talep.Tip(), isManufactured(item));
            // Only an open work order's demand is of kind 2.
            if (talep.Tip() == 2)
                static_cast<TMRPProcessStokIhtiyacData&>(*child).IsEmriNo =
                    static_cast<const TMRPProcessWorkOrderData&>(talep).IsEmriNo;
            // From the move below on, the component is reached through this reference.
            auto& ref = *child;
            talep.AltKayitEkle(ref);
            // IhtiyacPatlat is not used here because it would take the revision from the current
            // plan line; this way the revision given at the top, such as a work order's, holds for
            // all levels below.
            if (IhtiyacIsle(ref, std::move(child), item) && ref.KalanIhtiyac() > 0 && isManufactured(item))
                AltIhtiyaclariOlustur(ref, revizyon, item);
            // Covering a child again may have taken this demand back, or deleted it: it is then covered anew.
            if (!SipInfoTree.Canli(kimlik) || talep.GeriAlinma != geriAlinma) return;
        }
    }
}

// Demands covered again are no part of the way down that led to them. The way comes back however the covering ends,
// so that a refusal below unwinds the steps of the way it was met on.
void TOrderDetailMGPEngine::YenidenIsle(TMRPSipInfoList& liste, std::int32_t bas) {
    struct Restored {
        TOrderDetailMGPEngine& engine;
        TPlanData plan;
        TAgacYolu way;
        ~Restored() {
            engine.Yol = std::move(way);
            engine.GecerliPlan = std::move(plan);
        }
    } restored{*this, GecerliPlan, std::exchange(Yol, TAgacYolu{})};
    // The size is asked on each round, because covering a demand can change the list. A negative
    // start does nothing.
    for (auto i = bas; i >= 0 && i < liste.Sayi(); ++i) {
        auto* talep = liste.Ihtiyac(i);
        if (!talep || talep->Tip() == 4 || !StokMotoru->StokBul(talep->StokKodu, talep->YapKod)) continue;
        auto& kalem = *StokMotoru->Guncel;
        // A copy, not a reference, since the plan list can grow during the explosion. Source and
        // revision of what is planned below are taken from it.
        GecerliPlan = PlanSatiri(talep->PlanNo);
        // A demand of kind 2 is covered by its own work order, so just its components are made
        // anew. Others are covered in full again; the null pointer marks them as listed already.
        if (talep->Tip() == 2)
            AltIhtiyaclariOlustur(*talep, std::string{noRevision}, kalem);
        else
            IhtiyacPatlat(*talep, nullptr, kalem);
    }
}

void TOrderDetailMGPEngine::AcikBelgeleriKullan(TMRPSipBaseData& talep, TStokMas& kalem) {
    if (!BelgeKullan) return;
    // A bought demand matches neither test and so takes up no work orders. The plan's own product
    // and other made items each have their own option. Orders follow work orders, and requisitions
    // come last.
    if ((talep.Kaynak == TalepKaynagi::urun && !Secenekler.Kaynak1IsemriAtla) ||
        (talep.Kaynak == TalepKaynagi::uretilen && !Secenekler.Kaynak2IsemriAtla))
        AcikIsemirleriniKullan(talep, kalem);
    if (!Secenekler.SiparisAtla) AcikSiparisTalepKullan(talep, BelgeSirasi::siparis);
    if (!Secenekler.TalepAtla) AcikSiparisTalepKullan(talep, BelgeSirasi::talep);
}

// Each open work order that the demand may take over becomes a demand of its own, covered by the work order, whose
// components are exploded; later demands of the item take the work order over from it.
void TOrderDetailMGPEngine::AcikIsemirleriniKullan(TMRPSipBaseData& talep, TStokMas& kalem) {
    // Kept by value, because each work order puts its own line in GecerliPlan; the end of the
    // method puts it back for the demand that led here.
    const auto plan = GecerliPlan;
    for (auto* belge : DetayBakiye.AcikIsemirleri(talep)) {
        auto& workOrder = static_cast<TSonucMRPProcessIEData&>(*belge);
        // Read once, before anything is booked: the plan line, the demand, the link and the
        // booking must all bear the same figure.
        const double open = workOrder.AcikMiktar();
        TPlanData line{.StokKodu = talep.StokKodu,
                       .YapKod = talep.YapKod,
                       .SipNo = noCustomerOrder,
                       .Tarih = workOrder.Tarih,
                       .Miktar = open};
        // The line gives the demand a PlanNo of its own, by which YenidenIsle finds the right
        // product and day again.
        line.Sira = PlanListesi.Ekle(line);
        GecerliPlan = line;
        auto made = std::make_unique<TMRPProcessWorkOrderData>(TalepTanimi{.StokKodu = talep.StokKodu,
                                                                           .YapKod = talep.YapKod,
                                                                           .Miktar = open,
                                                                           .PlanNo = line.Sira,
                                                                           .IhtiyacTarihi = workOrder.Tarih,
                                                                           .TedarikSuresi = talep.TedarikSuresi,
                                                                           .UstStokKodu = talep.StokKodu,
                                                                           .UstYapKod = talep.YapKod,
                                                                           .UstIhtiyacTarihi = workOrder.Tarih,
                                                                           .Kaynak = TalepKaynagi::urun});
        made->IsEmriNo = workOrder.IsEmriNo;
        // The tree owns the demand from here on, and the reference it returns is the same object
        // by its base type.
        auto& demand = static_cast<TMRPProcessWorkOrderData&>(SipInfoTree.IhtiyacEkle(std::move(made)));
        demand.BaslangicTarihi =
            UretimSuresiUygula(false, open, kalem.TedarikMiktari, demand.TedarikSuresi, demand.IhtiyacTarihi);
        // The two sides of one booking: the demand notes what covers it, the work order notes who
        // uses it. With 80 open, both say 80, for the same day.
        demand.BaglantiEkle(TBaglantiDataFactory::BaglantiOlustur(workOrder, workOrder.YeniBelgeNo, open,
                                                                  demand.IhtiyacTarihi, "", false));
        workOrder.KullanimEkle(demand, {.Tarih = demand.IhtiyacTarihi, .Miktar = open, .PlanNo = demand.PlanNo});
        DetayBakiye.IhtiyacAta(demand);
        // The pair keeps work order and demand together in the balance, which is where a later
        // demand looks for what it can take over.
        DetayBakiye.Bakiye->Isemirleri.push_back({&workOrder, &demand});
        workOrder.Kullanilan = open;
        // Explodes by the revision of the work order and not of the plan line that brought it up.
        // The start day set above is the need day of the components.
        AltIhtiyaclariOlustur(demand, Revizyon(workOrder.RevNo), kalem);
    }
    GecerliPlan = plan;
}

// Each open order or requisition line that the demand may take over becomes a demand of its own with nothing to
// cover, which stands for the line; later demands of the item take the line over from it.
void TOrderDetailMGPEngine::AcikSiparisTalepKullan(TMRPSipBaseData& talep, BelgeSirasi tur) {
    // Works for orders and requisitions alike, with tur choosing which. GecerliPlan is lent to
    // each document in turn and given back at the end.
    const auto plan = GecerliPlan;
    for (auto* belge : DetayBakiye.AcikBelgeler(talep, tur)) {
        const auto& line = static_cast<const TSonucMRPProcessSipTalepBaseData&>(*belge);
        const double open = belge->AcikMiktar();
        TPlanData planLine{.StokKodu = talep.StokKodu,
                           .YapKod = talep.YapKod,
                           .SipNo = noCustomerOrder,
                           .Tarih = belge->Tarih,
                           .Miktar = open};
        planLine.Sira = PlanListesi.Ekle(planLine);
        GecerliPlan = planLine;
        // The customer order comes from the document, not from the demand that met it, so the line
        // stays with the order it is held for. There is no explosion here, unlike for work orders.
        auto& demand = SipInfoTree.IhtiyacEkle(
            std::make_unique<TMRPProcessOrderRequisitionData>(TalepTanimi{.StokKodu = talep.StokKodu,
                                                                          .YapKod = talep.YapKod,
                                                                          .SiparisNo = belge->TepeSipNo,
                                                                          .SiparisKont = belge->TepeSipKont,
                                                                          .PlanNo = planLine.Sira,
                                                                          .IhtiyacTarihi = belge->Tarih,
                                                                          .TedarikSuresi = talep.TedarikSuresi,
                                                                          .UstStokKodu = talep.StokKodu,
                                                                          .UstYapKod = talep.YapKod,
                                                                          .UstMiktar = open,
                                                                          .UstIhtiyacTarihi = belge->Tarih,
                                                                          .Kaynak = TalepKaynagi::acikBelge}));
        demand.BaglantiEkle(TBaglantiDataFactory::BaglantiOlustur(*belge, belge->YeniBelgeNo, open, belge->Tarih,
                                                                  line.Aciklama, false));
        // As with work orders, the link and the use are booked for the same quantity and day, so
        // that both sides agree.
        belge->KullanimEkle(demand, {.Tarih = demand.IhtiyacTarihi, .Miktar = open, .PlanNo = demand.PlanNo});
        DetayBakiye.IhtiyacAta(demand);
        // Orders and requisitions are held in separate lists, so the kind asked for above must
        // also choose where the pair goes.
        auto& held = tur == BelgeSirasi::siparis ? DetayBakiye.Bakiye->Siparisler : DetayBakiye.Bakiye->Talepler;
        held.push_back({belge, &demand});
        belge->Kullanilan = open;
    }
    GecerliPlan = plan;
}

} // namespace talvoren
