/*
 * Covers demands one at a time and keeps enough of a record to undo it. Hazirla comes first: it
 * loads the open documents into three lists and hands the stock cache its settings, which must be
 * there before the first stock is read. BakiyeDagit then takes a demand through stock, documents
 * taken over from other demands, the matching controllers and finally new documents, going on only
 * while need is open. The steps share the lists and the cached balances, where uses are kept under
 * the demand's identity; IhtiyacGeriAl looks them up by it to release them.
 */
#include "mrp/detail/detailed_balance.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/sql/dialect.hpp"
#include "mrp/engines/companies.hpp"
#include "mrp/rules/keys.hpp"
#include "mrp/rules/lot_size.hpp"
#include "mrp/suppliers/order_buckets.hpp"
#include "platform/base/checked.hpp"
#include "production/planning/planning_queries.hpp"

#include <algorithm>

namespace talvoren {
namespace {

// Row of Kontrolculer for a source. Whatever is neither urun nor uretilen lands in row 2, so
// callers that must leave other sources out ask matched first.
std::size_t sourceIndex(TalepKaynagi kaynak) {
    switch (kaynak) {
    case TalepKaynagi::urun: return 0;
    case TalepKaynagi::uretilen: return 1;
    default: return 2;
    }
}

// Demands of any other source are covered from stock and taken-over documents alone: matching and
// new documents are skipped for them.
bool matched(TalepKaynagi kaynak) {
    return kaynak == TalepKaynagi::urun || kaynak == TalepKaynagi::uretilen || kaynak == TalepKaynagi::satinAlinan;
}

/// The copy that a selection by capacity made stands for one of the item's own lines, which links may point at.
const TTedarikciPlanRec* ownLine(const std::vector<std::unique_ptr<TTedarikciPlanRec>>& satirlar,
                                 const TTedarikciPlanRec& pay) {
    // Production flag and supplier code identify a line here; of two lines equal in both, the
    // first is found. Null when none fits.
    const auto found = std::ranges::find_if(satirlar, [&](const auto& satir) {
        return satir->Uretim == pay.Uretim && satir->CariKodu.str() == pay.CariKodu.str();
    });
    return found == satirlar.end() ? nullptr : found->get();
}

/// An open order or requisition line, which serves no customer order.
std::unique_ptr<TSonucMRPProcessBaseData> lineOf(bool talep, std::string item, std::string variant, DateTime date,
                                                 double quantity, double delivered, std::int32_t key,
                                                 std::string description) {
    if (talep)
        return std::make_unique<TSonucMRPProcessTalepData>(std::move(item), std::move(variant), date, quantity,
                                                           delivered, key, noCustomerOrder, 0, std::move(description));
    return std::make_unique<TSonucMRPProcessSipData>(std::move(item), std::move(variant), date, quantity, delivered,
                                                     key, noCustomerOrder, 0, std::move(description));
}

/// A row of the open work orders' routine.
struct OpenWorkOrder {
    std::string item;
    std::string config;
    DateTime delivery;
    double quantity = 0;
    double produced = 0;
    std::string topOrder; ///< The customer order it serves, and its line.
    std::int32_t topLine = 0;
    std::string number;
    std::string revision;
};

OpenWorkOrder openWorkOrderOf(const TXKavSet& row) {
    using W = OpenWorkOrder;
    // Built on the first call and shared by all rows, so the column mapping is not set up again
    // for each one.
    static const RecordTable<W> table{
        {"STOK_KODU", &W::item},      {"YAPKOD", &W::config},          {"TESLIM_TARIHI", &W::delivery},
        {"MIKTAR", &W::quantity},     {"URETIM_MIKTAR", &W::produced}, {"TEPESIPNO", &W::topOrder},
        {"TEPESIPKONT", &W::topLine}, {"ISEMRINO", &W::number},        {"REVNO", &W::revision},
    };
    OpenWorkOrder order;
    table.load(row, order);
    return order;
}

/// A row of the open orders' or requisitions' routine.
struct OpenLine {
    std::string item;
    std::string config;
    DateTime date;
    double quantity = 0;
    double delivered = 0; ///< FIRMA_DOVTUT, which an order line keeps its delivered quantity in.
    std::int32_t key = 0;
    std::string description;
};

OpenLine openLineOf(const TXKavSet& row) {
    using L = OpenLine;
    static const RecordTable<L> table{
        {"STOK_KODU", &L::item},
        {"YAPKOD", &L::config},
        {"STHAR_TESTAR", &L::date},
        {"STHAR_GCMIK", &L::quantity},
        {"FIRMA_DOVTUT", &L::delivered},
        {"INCKEYNO", &L::key},
        {"STHAR_ACIKLAMA", &L::description},
    };
    OpenLine line;
    table.load(row, line);
    return line;
}

} // namespace

double TBalanceData::KalanStok() const {
    // Zero rather than negative when the stock itself is below zero or more is used than there is:
    // stock 10 with 4 used leaves 6, stock -5 leaves 0.
    return std::max(0.0, Stok - Kullanilan);
}

void TBalanceCacheBase::SirketListesiAta(const std::vector<std::string>& sirketler) {
    SirketListesi = BilinenSirketler(sirketler);
}

// The first request for a key reads the stock and keeps it; later ones get the same entry, with
// what was used of it so far. A change of companies or parameters after that does not reach an
// entry already made. The reference stays valid while the map grows, as an unordered_map does not
// move its elements.
TBalanceData& TBalanceCacheBase::BakiyeGetir(const TMRPSipBaseData& talep) {
    const auto key = Anahtar(talep);
    if (const auto found = Bakiyeler.find(key); found != Bakiyeler.end()) return found->second;
    PlanningBalanceRequest request{.StokKodu = talep.StokKodu, .YapKod = talep.YapKod, .Parametreler = UrmPar};
    // With VeriTabani not set yet, this is the session's own company; the loop then reuses the
    // request for each further one and adds its stock.
    double stock = PlanlamaStokBakiyesiHesapla(request);
    for (const auto& company : SirketListesi) {
        request.VeriTabani = company;
        stock += PlanlamaStokBakiyesiHesapla(request);
    }
    return Bakiyeler.emplace(key, TBalanceData{.Stok = stock}).first->second;
}

std::string TSimpleBalanceCahce::Anahtar(const TMRPSipBaseData& talep) const {
    return BelgeListesiAnahtari(talep.StokKodu, talep.YapKod);
}

// Codes of the same kept text are the same text, whose key is the same; a stock stays in the map, at its address.
TBalanceData& TSimpleBalanceCahce::BakiyeGetir(const TMRPSipBaseData& talep) {
    if (const auto* found = found_.find(talep.StokKodu, talep.YapKod)) return **found;
    // The base is named explicitly: a plain call would dispatch back to this override and never
    // end.
    return *found_.remember(talep.StokKodu, talep.YapKod, &TBalanceCacheBase::BakiyeGetir(talep));
}

TDetailedBalanceEngine::TDetailedBalanceEngine(const TMRPProcessOptions& options) : options_{options} {
    KontrolculeriOlustur();
}

void TDetailedBalanceEngine::KontrolculeriOlustur() {
    const bool tracked = MusSipDetayTakip();
    // Rows must stand in the order of sourceIndex and columns in that of BelgeSirasi, since
    // Kontrolcu indexes the result with both. The Kaynak4 switches therefore sit in row 2.
    const bool followsOrders[3][3] = {
        {options_.Kaynak1IsemriMusSipKont, options_.Kaynak1SiparisMusSipKont, options_.Kaynak1TalepMusSipKont},
        {options_.Kaynak2IsemriMusSipKont, options_.Kaynak2SiparisMusSipKont, options_.Kaynak2TalepMusSipKont},
        {options_.Kaynak4IsemriMusSipKont, options_.Kaynak4SiparisMusSipKont, options_.Kaynak4TalepMusSipKont},
    };
    // These point into options_, the engine's own copy, not into the constructor's argument.
    // options_ is declared before Kontrolculer and so outlives the controllers on destruction.
    const TMRPProcessBaseOptions* kinds[3] = {&options_.IsemriOptions, &options_.SiparisOptions,
                                              &options_.TalepOptions};
    for (std::size_t source = 0; source < 3; ++source) {
        for (std::size_t kind = 0; kind < 3; ++kind) {
            auto& controller = Kontrolculer[source][kind];
            if (followsOrders[source][kind])
                controller = std::make_unique<TFIFOMusSipKontController>(*kinds[kind], tracked);
            else
                controller = std::make_unique<TFIFOKumuleBelgeController>(*kinds[kind], tracked);
        }
    }
}

// The flag is ignored and the date has no effect, because stock is cached by item and
// configuration only. Open orders, work orders and requisitions stay 0 in the result. Note that
// the configuration comes before the item in the parameters.
TDevirBakiye TDetailedBalanceEngine::BakiyeHesapla(bool, const std::string& C, const std::string& S, DateTime X) {
    const TMRPSipBaseData item{{.StokKodu = S, .YapKod = C, .IhtiyacTarihi = X}};
    return {.DEVSTOK = BakiyeOnbellegi.BakiyeGetir(item).KalanStok()};
}

std::optional<double> TDetailedBalanceEngine::DetayKullanilabilir(const TMRPSipBaseData& talep) {
    // The probe is built from the demand's definition alone, without the links and totals the
    // demand has gathered, and it is the probe that the controllers are given.
    TMRPSipBaseData probe{static_cast<const TalepTanimi&>(talep)};
    const double stock = stokSayilir(probe) ? BakiyeOnbellegi.BakiyeGetir(probe).KalanStok() : 0;
    // No controller serves such a source, so only its stock can be free.
    if (!matched(probe.Kaynak)) return stock;
    return stock + Kontrolcu(probe.Kaynak, BelgeSirasi::isemri).AnahtarliToplam(probe, Isemirleri) +
           Kontrolcu(probe.Kaynak, BelgeSirasi::siparis).AnahtarliToplam(probe, Siparisler);
}

void TDetailedBalanceEngine::Hazirla(TDetailSipSatici& selector) {
    SaticiSecici = &selector;
    // The base class is named because this class has a method AcikBelgeler, which hides the base's
    // field of that name.
    if (TBakiyeBaseEngine::AcikBelgeler.IsEmriKont) AcikIsemirleriniYukle();
    if (TBakiyeBaseEngine::AcikBelgeler.SipKont) AcikSiparisleriYukle();
    if (TBakiyeBaseEngine::AcikBelgeler.TalepKontrol) AcikTalepleriYukle();
    // The three settings have to reach the cache before any balance is requested, since a stock
    // once read is not read again.
    BakiyeOnbellegi.SirketListesiAta(SirketListesi());
    BakiyeOnbellegi.DepTransOnayliAta(DepTransOnayli);
    BakiyeOnbellegi.UrmParAta(UrmPar);
    // Without a parameter row, or with any value but 'E', new documents of bought items are
    // orders.
    YeniBelgeTuru = UrmPar && (*UrmPar)["MRPTALEPOLUS"].AsChar() == 'E' ? "T" : "S";
}

void TDetailedBalanceEngine::AcikIsemirleriniYukle() {
    const auto& secim = TBakiyeBaseEngine::AcikBelgeler;
    const auto bounds =
        sql("{},{},{},{}", secim.IsEmriNoBas, secim.IsEmriNoBit, secim.IsEmrHaricNoBas, secim.IsEmrHaricNoBit);
    TXQuery query;
    // On Oracle the routine is a table function to select from, elsewhere a stored procedure to
    // execute; the rows are read by the same column names.
    const auto statement = onOracle() ? "Select * FROM TABLE(KVF_ACIKISEMRIGETIR( " + bounds + "))"
                                      : "--Select\r\nExec KVP_ACIKISEMRIGETIR " + bounds;
    for (const auto& row : query.rows(statement)) {
        auto order = openWorkOrderOf(row);
        Isemirleri.Ekle(std::make_unique<TSonucMRPProcessIEData>(
            std::move(order.item), std::move(order.config), order.delivery, order.quantity, order.produced,
            std::move(order.topOrder), order.topLine, std::move(order.number), std::move(order.revision)));
    }
}

// Both routines are read through the same columns, so one loader serves them: talep picks the
// routine, the class of the line and the list it goes into.
void TDetailedBalanceEngine::AcikSatirlariYukle(bool talep) {
    TXQuery query;
    SqlText statement;
    if (talep)
        statement = onOracle() ? SqlText{"Select * FROM TABLE(KVF_ACIKTALEPGETIR)"}
                               : SqlText{"--Select\r\nExec KVP_ACIKTALEPGETIR"};
    else
        statement = onOracle() ? SqlText{"Select * FROM TABLE(KVF_ACIKSIPARISGETIR)"}
                               : SqlText{"--Select\r\nExec KVP_ACIKSIPARISGETIR"};
    for (const auto& row : query.rows(statement)) {
        auto open = openLineOf(row);
        auto line = lineOf(talep, std::move(open.item), std::move(open.config), open.date, open.quantity,
                           open.delivered, open.key, std::move(open.description));
        (talep ? Talepler : Siparisler).Ekle(std::move(line));
    }
}

// Makes the demand and its balance the current ones without covering anything.
void TDetailedBalanceEngine::IhtiyacAta(TMRPSipBaseData& talep) {
    Ihtiyac = &talep;
    Bakiye = &BakiyeOnbellegi.BakiyeGetir(talep);
}

// What was used in the run is not taken off, unlike in KalanStok: stock 10 with 4 used gives 10
// here and 6 there.
double TDetailedBalanceEngine::StokBakiyesi(const TMRPSipBaseData& talep) {
    return std::max(0.0, BakiyeOnbellegi.BakiyeGetir(talep).Stok);
}

TFIFOBelgeBaseController& TDetailedBalanceEngine::Kontrolcu(TalepKaynagi kaynak, BelgeSirasi tur) {
    return *Kontrolculer[sourceIndex(kaynak)][static_cast<std::size_t>(tur)];
}

// The choice between requisition and order must agree with the list that YeniBelgeyeEkle picks, or
// a controller would work on documents of another kind.
TFIFOBelgeBaseController& TDetailedBalanceEngine::KontrolcuSec(TalepKaynagi kaynak, bool uretim) {
    if (uretim) return Kontrolcu(kaynak, BelgeSirasi::isemri);
    return Kontrolcu(kaynak, YeniBelgeTuru == "T" ? BelgeSirasi::talep : BelgeSirasi::siparis);
}

bool TDetailedBalanceEngine::stokSayilir(const TMRPSipBaseData& talep) const {
    return talep.Kaynak == TalepKaynagi::urun ? MamKont : BakKont;
}

void TDetailedBalanceEngine::BakiyeDagit(TMRPSipBaseData& talep,
                                         const std::vector<std::unique_ptr<TTedarikciPlanRec>>& satirlar) {
    Ihtiyac = &talep;
    // The selector is told the demand up front, as the later call to KapasiteyeGoreDagit passes
    // only its item, quantity and date.
    if (SaticiSecici) SaticiSecici->Talep = &talep;
    MevcutKarsila(talep);
    if (talep.AcikIhtiyac() > 0) FIFOEslestir(talep);
    if (talep.AcikIhtiyac() > 0) YeniBelgelerleKarsila(talep, satirlar);
}

void TDetailedBalanceEngine::MevcutKarsila(TMRPSipBaseData& talep) {
    if (talep.AcikIhtiyac() <= 0) return;
    // Set before the steps below, as stokKarsila reads Bakiye instead of looking the balance up
    // again.
    Bakiye = &BakiyeOnbellegi.BakiyeGetir(talep);
    stokKarsila(talep);
    devral(talep, Bakiye->Isemirleri, 'I');
    devral(talep, Bakiye->Siparisler, 'S');
    devral(talep, Bakiye->Talepler, 'T');
}

// Takes the smaller of free stock and open need. With 30 free and 50 open it takes 30 and leaves
// 20 for the next steps; with 50 free and 20 open it takes 20.
void TDetailedBalanceEngine::stokKarsila(TMRPSipBaseData& talep) {
    const double free = Bakiye->KalanStok();
    if (!stokSayilir(talep) || free <= 0) return;
    const double open = talep.AcikIhtiyac();
    const double taken = std::min(free, open);
    // Kept in the order taken and under the demand's identity, both of which IhtiyacGeriAl depends
    // on.
    Bakiye->StokKullanimlari.emplace_back(talep.Kimlik(), taken);
    Bakiye->Kullanilan += taken;
    talep.BaglantiEkle(TStokBaglantiData{false, taken, talep.IhtiyacTarihi});
    // Full coverage is written as the quantity itself, so that adding fractions leaves no rounding
    // remainder in Karsilanan.
    if (free >= open)
        talep.Karsilanan = talep.Miktar;
    else
        talep.Karsilanan += taken;
}

namespace {

// Any letter other than 'I' and 'S' means the requisition total; setTotal must keep to the same
// mapping.
double totalOf(const TMRPSipBaseData& talep, char tur) {
    return tur == 'I' ? talep.IsemriToplam : tur == 'S' ? talep.SiparisToplam : talep.TalepToplam;
}

void setTotal(TMRPSipBaseData& talep, char tur, double value) {
    (tur == 'I' ? talep.IsemriToplam : tur == 'S' ? talep.SiparisToplam : talep.TalepToplam) = value;
}

std::string keyOf(const TSonucMRPProcessBaseData& belge) {
    return belge.BelgeAnahtari();
}

} // namespace

// Shifts part of a document from the demand that stands for it to this one. If the owner's link
// holds 40 and this demand has 15 open, the link drops to 25, the owner's total falls by 15 and
// this demand gets a link and a use of 15.
void TDetailedBalanceEngine::devral(TMRPSipBaseData& talep, std::vector<TDevralinabilirBelge>& belgeler, char tur) {
    double total = 0;
    for (const auto& each : belgeler) total += totalOf(*each.Talep, tur);
    // Nothing is left with any owner, so the walk is spared.
    if (total <= 0) return;
    for (auto& [belge, owner] : belgeler) {
        // A document dated after the need ends the walk instead of being skipped, so entries
        // behind it are not tried and the order of belgeler matters.
        if (talep.AcikIhtiyac() <= 0 || talep.IhtiyacTarihi < belge->Tarih) return;
        auto* own = owner->BaglantiBul(tur, keyOf(*belge));
        // The owner's link tells how much can still be taken. The check for uses protects the
        // front() below.
        if (!own || own->Miktar <= 0 || belge->Kullanimlar.empty()) continue;
        const double open = talep.AcikIhtiyac();
        const double taken = std::min(own->Miktar, open);
        own->Miktar -= taken; // before a link is added, which may move the links it is among
        talep.BaglantiEkle(
            TBaglantiDataFactory::BaglantiOlustur(*belge, belge->YeniBelgeNo, taken, belge->Tarih, "", true));
        belge->KullanimEkle(talep,
                            {.Tarih = talep.IhtiyacTarihi, .Miktar = taken, .PlanNo = talep.PlanNo, .Ayrildi = false});
        // The first use is the owner's; devriGeriAl counts on that place as well.
        belge->Kullanimlar.front().second.Miktar -= taken;
        owner->ToplamDus(tur, belge->YeniBelgeNo > 0, taken);
        if (taken < open)
            talep.Karsilanan += taken;
        else
            talep.Karsilanan = talep.Miktar;
    }
}

void TDetailedBalanceEngine::FIFOEslestir(TMRPSipBaseData& talep) {
    if (!matched(talep.Kaynak)) return;
    // Each controller gets what the one before left open, so this order gives work orders
    // precedence over orders, and orders over requisitions.
    Kontrolcu(talep.Kaynak, BelgeSirasi::isemri).Eslestir(talep, Isemirleri);
    Kontrolcu(talep.Kaynak, BelgeSirasi::siparis).Eslestir(talep, Siparisler);
    Kontrolcu(talep.Kaynak, BelgeSirasi::talep).Eslestir(talep, Talepler);
}

void TDetailedBalanceEngine::YeniBelgelerleKarsila(TMRPSipBaseData& talep,
                                                   const std::vector<std::unique_ptr<TTedarikciPlanRec>>& satirlar) {
    // The need of an unmatched source stays open here.
    if (!matched(talep.Kaynak)) return;
    if (SaticiSecici && SaticiSecici->Yontem == "K") {
        // The selector leaves its shares in Paylar. They are copies, so each is traced back to a
        // line of satirlar before it is used, and a share without such a line is passed over.
        SaticiSecici->KapasiteyeGoreDagit(satirlar, talep.StokKodu, nullptr, talep.AcikIhtiyac(), talep.IhtiyacTarihi,
                                          talep.YapKod);
        for (const auto& pay : SaticiSecici->Paylar)
            if (const auto* satir = ownLine(satirlar, pay)) YeniBelgeyeEkle(talep, *satir, pay.Karsilanan, pay.Ayrilan);
        return;
    }
    // Read once, so that the percentages apply to the need as it was before the first line. For
    // 100 open at 60 and 40 percent the shares are 60 and 40; taken from the shrinking remainder,
    // the second would be only 16.
    const double open = talep.AcikIhtiyac();
    for (const auto& satir : satirlar) {
        // Earlier lines may already have covered everything, as when the rates add up to more than
        // 100.
        if (talep.AcikIhtiyac() <= 0) break;
        const double share = open * satir->DagitimOrani / 100;
        const double lot =
            PartiMiktari(satir->SiparisPolitikasi, 0, satir->LotMiktari, satir->MinSiparisMiktari, share);
        // A lot of zero makes no document, and its share stays open.
        if (lot > 0) YeniBelgeyeEkle(talep, *satir, share, lot);
    }
}

// miktar is what the demand uses and lot is what the document grows by. For a share of 60 and a
// lot of 100 the document gains 100 in quantity and 60 in use, and the rest can serve other
// demands.
void TDetailedBalanceEngine::YeniBelgeyeEkle(TMRPSipBaseData& talep, const TTedarikciPlanRec& satir, double miktar,
                                             double lot) {
    auto& liste = satir.Uretim ? Isemirleri : YeniBelgeTuru == "T" ? Talepler : Siparisler;
    auto& controller = KontrolcuSec(talep.Kaynak, satir.Uretim);
    // The link is needed to look for a document it could join, so it is made before the document
    // is known; its number and date are filled in further down.
    auto link =
        TBaglantiDataFactory::YeniBelgeBaglantisi(0, false, miktar, YeniBelgeTuru, satir, talep.IhtiyacTarihi, lot);
    auto* belge = controller.MevcutBelgeBul(link, talep, liste);
    const bool added = belge != nullptr;
    if (added) {
        belge->Miktar += lot;
        belge->Kullanilan += miktar;
    } else {
        auto made =
            controller.YeniBelgeOlustur(talep, satir.Uretim ? 'I' : YeniBelgeTuru[0], satir.CariKodu.str(), lot);
        // Numbered from the count of new documents before this one is listed, so it has to precede
        // Ekle.
        made->YeniBelgeNo = liste.YeniBelgeSayisi();
        // Used as it is listed, so that the list sees what it is given.
        made->Kullanilan += miktar;
        // The list owns the document from here on; made is empty and only the returned reference
        // may be used.
        belge = &liste.Ekle(std::move(made));
    }
    link.YeniBelgeNo = belge->YeniBelgeNo;
    link.Tarih = belge->SiraTarihi;
    talep.BaglantiEkle(std::move(link));
    talep.Karsilanan += miktar;
    belge->KullanimEkle(talep, {.Tarih = talep.IhtiyacTarihi, .Miktar = miktar, .PlanNo = talep.PlanNo});
    // A lot larger than what it covers leaves something of a document that may have been spent.
    const bool reopened = belge->KullanilabilirMiktar() > 0;
    // A new document was listed with its use already set, so only one that grew may need the
    // list's bookkeeping brought up to date.
    if (!added || !(reopened || belge->Kullanilan == 0)) return;
    // Not null at this point, because the document was found in this very list.
    const auto& belgeler = *liste.Liste(talep.StokKodu, talep.YapKod);
    if (reopened) belgeler.reopened(*belge);
    belgeler.mayBeUnused(*belge);
}

// Releases the demand's stock, its takeovers and its document uses, and then removes it from the
// supplier selector if Hazirla has set one.
void TDetailedBalanceEngine::IhtiyacGeriAl(TMRPSipBaseData& talep) {
    auto& bakiye = BakiyeOnbellegi.BakiyeGetir(talep);
    auto& uses = bakiye.StokKullanimlari;
    // The demand's first use and all uses recorded after it are released, including those of other
    // demands. With uses A 5, B 3 and C 2, giving back B frees 5 and leaves A. A demand that took
    // no stock changes nothing.
    const auto from = std::ranges::find(uses, talep.Kimlik(), &std::pair<DemandIdentity, double>::first);
    for (auto each = from; each != uses.end(); ++each) bakiye.Kullanilan -= each->second;
    uses.erase(from, uses.end());
    devriGeriAl(talep, bakiye.Isemirleri, 'I');
    devriGeriAl(talep, bakiye.Siparisler, 'S');
    devriGeriAl(talep, bakiye.Talepler, 'T');
    Isemirleri.KullanimlariBirak(talep);
    Siparisler.KullanimlariBirak(talep);
    Talepler.KullanimlariBirak(talep);
    if (SaticiSecici) SaticiSecici->TalebiSil(talep);
}

// The document goes back to its own demand whole, and then to those that took it over before this one.
void TDetailedBalanceEngine::devriGeriAl(TMRPSipBaseData& talep, std::vector<TDevralinabilirBelge>& belgeler,
                                         char tur) {
    for (auto& [belge, owner] : belgeler) {
        auto& uses = belge->Kullanimlar;
        const auto place = std::ranges::find(uses, talep.Kimlik(), &decltype(belge->Kullanimlar)::value_type::first);
        // Place 0 is the document's own demand, not a takeover, so there is nothing to hand back
        // for it; nor is there for a demand that does not use the document.
        if (place == uses.end() || place == uses.begin()) continue;
        const double open = belge->AcikMiktar();
        auto* own = owner->BaglantiBul(tur, keyOf(*belge));
        belge->Kullanilan = open;
        uses.front().second.Miktar = open;
        if (own) own->Miktar = open;
        setTotal(*owner, tur, open);
        // Counted before the erase, which invalidates the iterator. Takeovers later than this
        // demand's are erased with it.
        const auto kept = place - uses.begin();
        uses.erase(place, uses.end());
        // The owner's link and total were just reset to the whole open quantity, so the takeovers
        // that remain are deducted again. With 40 open and an earlier takeover of 10, both end at
        // 30. Index 0 is the owner and is left out.
        for (std::ptrdiff_t i = 1; i < kept; ++i) {
            const double taken = uses[static_cast<std::size_t>(i)].second.Miktar;
            if (own) own->Miktar -= taken;
            owner->ToplamDus(tur, belge->YeniBelgeNo > 0, taken);
        }
    }
}

std::array<TDetailedBalanceEngine::Konum, 3>& TDetailedBalanceEngine::konumlarOf(const TMRPSipBaseData& talep) {
    if (auto* const* found = konumlarFound_.find(talep.StokKodu, talep.YapKod)) return **found;
    // The first request for an item creates its three places, each starting with one entry, so
    // back() on them is valid from the beginning.
    return *konumlarFound_.remember(talep.StokKodu, talep.YapKod, &Konumlar[BakiyeOnbellegi.Anahtar(talep)]);
}

TSonucMRPProcessBaseData* TDetailedBalanceEngine::IsemriBul(std::string_view stokKodu, std::string_view yapKod,
                                                            const std::string& isEmriNo) const {
    return Isemirleri.AnahtarlaBul(stokKodu, yapKod, isEmriNo);
}

std::vector<TSonucMRPProcessBaseData*> TDetailedBalanceEngine::AcikIsemirleri(const TMRPSipBaseData& talep) {
    return AcikBelgeler(talep, BelgeSirasi::isemri);
}

// Gives each document to one asking demand at most: demands on the 5th and then the 10th get the
// documents up to the 5th and those of the 6th to the 10th. It moves the item's place forward, so
// asking twice with the same demand gives nothing the second time.
std::vector<TSonucMRPProcessBaseData*> TDetailedBalanceEngine::AcikBelgeler(const TMRPSipBaseData& talep,
                                                                            BelgeSirasi tur) {
    std::vector<TSonucMRPProcessBaseData*> found;
    const auto& liste = tur == BelgeSirasi::isemri ? Isemirleri : tur == BelgeSirasi::siparis ? Siparisler : Talepler;
    const auto* belgeler = liste.Liste(talep.StokKodu, talep.YapKod);
    if (!belgeler) return found;
    auto& konum = konumlarOf(talep)[static_cast<std::size_t>(tur)];
    const auto last = konum.Tarihler.back().second;
    // A need no later than the last one has no new stretch of dates, and the place stays as it is.
    if (!(talep.IhtiyacTarihi > last)) return found;
    konum.Tarihler.emplace_back(talep.Kimlik(), talep.IhtiyacTarihi);
    for (auto i = static_cast<std::size_t>(konum.Siralar.back().second); i < belgeler->size(); ++i) {
        auto& belge = *(*belgeler)[i];
        // The walk ends at the first later document and the next demand starts there, which needs
        // the list in date order. If none is later, the old start is kept and the comparison with
        // last holds back what was already passed.
        if (belge.Tarih > talep.IhtiyacTarihi) {
            konum.Siralar.emplace_back(talep.Kimlik(), narrow<std::int32_t>(i));
            break;
        }
        // Documents without a key and those serving a customer order are left out.
        if (!belge.BelgeAnahtari().empty() && belge.Tarih > last && belge.TepeSipNo == noCustomerOrder)
            found.push_back(&belge);
    }
    return found;
}

} // namespace talvoren
