/*
 * Covers requirements from the documents listed for their item and finds or makes planned
 * documents for what is left. Filters decide which documents a requirement may use, operators then
 * change quantity, date and customer order, and record writes the link on both sides. The base
 * controller runs these parts, and the two derived ones choose them in their constructors. The
 * list remembers which leading documents are spent and whether its dates are in order, so the
 * passes must tell it of their changes through mayBeUnused, dateMoved and seen, or later walks
 * would leave out the wrong documents.
 */
#include "mrp/matching/fifo.hpp"

#include "mrp/records/item_planning.hpp"
#include "mrp/rules/lead_times.hpp"
#include "platform/base/letter_case.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>

namespace talvoren {
namespace {

/// The requirement's customer order line is taken as covered once this little is left.
constexpr double coveredEnough = 0.0001;

constexpr const char* generalOrder = "999999999999999";

bool isWorkOrderRequirement(const TMRPSipBaseData& talep) {
    return talep.Tip() == 2;
}

/// Every document but a work order is a line.
std::string descriptionOf(const TSonucMRPProcessBaseData& belge) {
    // This test guards the cast below, as a work order is not of the type that carries Aciklama.
    if (belge.Tur() == BelgeTuru::isemri) return {};
    return static_cast<const TSonucMRPProcessSipTalepBaseData&>(belge).Aciklama.str();
}

/// Codes of one kept text are one text, which is then told without comparing it letter by letter.
bool sameCode(const Code& a, const Code& b) {
    // The address is only a shortcut: texts at different addresses are still compared.
    return &a.str() == &b.str() || sameText(a, b);
}

/// A work-order link, or one whose supplier is the one the planned line was made for.
bool sameSupplier(const TBaglantiBaseData& baglanti, const TSonucMRPProcessBaseData& belge) {
    if (baglanti.Tur() == 'I') return true;
    // A link for which Satira is false is compared by an empty text, so it matches only documents
    // with an empty description.
    return sameText(descriptionOf(belge), baglanti.Satira() ? baglanti.CariKodu.str() : std::string{});
}

std::unique_ptr<TSonucMRPProcessBaseData> plannedDocument(const TMRPSipBaseData& talep, char tur, double miktar,
                                                          DateTime tarih, std::string tepeSipNo,
                                                          std::int32_t tepeSipKont, const std::string& aciklama) {
    // 'I' makes a work order and 'T' a requisition; any other letter makes a supplier order. The
    // work order takes no description, so aciklama is dropped for it.
    if (tur == 'I')
        return std::make_unique<TSonucMRPProcessIEData>(talep.StokKodu, talep.YapKod, tarih, miktar, 0,
                                                        std::move(tepeSipNo), tepeSipKont, "", "");
    if (tur == 'T')
        return std::make_unique<TSonucMRPProcessTalepData>(talep.StokKodu, talep.YapKod, tarih, miktar, 0, -1,
                                                           std::move(tepeSipNo), tepeSipKont, aciklama);
    return std::make_unique<TSonucMRPProcessSipData>(talep.StokKodu, talep.YapKod, tarih, miktar, 0, -1,
                                                     std::move(tepeSipNo), tepeSipKont, aciklama);
}

using DocumentSpan = std::span<const std::unique_ptr<TSonucMRPProcessBaseData>>;

double placeOf(const std::unique_ptr<TSonucMRPProcessBaseData>& belge) {
    // The place goes by SiraTarihi, which an operator may have moved, and not by the document's
    // own Tarih.
    return belge->SiraTarihi.days();
}

/// The ways of being spent in which some filter fails a document for every requirement.
std::uint8_t spentMask(const TFIFOFiltreListesi& filtreler) {
    // One failing filter is enough to rule a document out, so the bits of all filters are joined:
    // 1 and 2 give 3.
    std::uint8_t mask = 0;
    for (const auto& filtre : filtreler) mask |= filtre->failsSpent();
    return mask;
}

/// The documents that the filters can pass: none of the spent ones that the list begins with, and, where the filters
/// hold to the need's date and the list's dates are in order, none after the need.
DocumentSpan dueBy(const TBelgeList::Belgeler& belgeler, const TFIFOFiltreListesi& filtreler, std::uint8_t mask,
                   DateTime need) {
    // One filter that holds to the need's date is enough for the cut, because a document has to
    // pass them all. The binary search needs the dates in order. Documents placed exactly at the
    // need stay in: of the places 10, 12, 12 and 15, a need at 12 keeps the first three.
    auto last = belgeler.end();
    if (belgeler.datesInOrder() &&
        std::ranges::any_of(filtreler, [](const auto& filtre) { return filtre->holdsToNeedDate(); }))
        last = std::ranges::upper_bound(belgeler, need.days(), {}, placeOf);
    const auto due = static_cast<std::size_t>(last - belgeler.begin());
    // The spent documents may reach beyond the due ones. With 5 spent and 3 due, min gives 3 and
    // the span is empty; without it the start would lie behind the end.
    return {belgeler.begin() + std::min(belgeler.spentBefore(mask), due), last};
}

/// Where in the list the walk's document is.
std::size_t placeIn(const TBelgeList::Belgeler& belgeler, const std::unique_ptr<TSonucMRPProcessBaseData>& belge) {
    // The place is worked out from the address, so belge must be a reference to the list's own
    // element.
    return static_cast<std::size_t>(&belge - belgeler.data());
}

/// The documents that the search for a planned one to add to can pass. Where the list's dates are in order, those
/// placed after the need are left out, and, when every link filter holds to a window of days, those outside it.
DocumentSpan searchedFor(const TBelgeList::Belgeler& belgeler,
                         const std::vector<std::unique_ptr<TFIFOBaglantiBaseController>>& filtreler,
                         const TMRPProcessBaseOptions& secenekler, const TBaglantiBaseData& baglanti,
                         const TMRPSipBaseData& talep) {
    // Without date order there is no range to cut out. The whole list is returned, and
    // MevcutBelgeBul tests each document itself, so the narrowing only saves work.
    if (!belgeler.datesInOrder()) return belgeler;
    double from = -std::numeric_limits<double>::infinity();
    double below = std::numeric_limits<double>::infinity();
    // Only day windows become bounds, since week and month windows compare numbers of weeks and
    // months and not places.
    if (secenekler.PeriyotTipi == PeriodUnit::day && !filtreler.empty() &&
        std::ranges::all_of(filtreler, [](const auto& filtre) { return filtre->holdsToWindow(); })) {
        // The window compares whole days, so a place before the first day or from the day after the last is out.
        const double day = std::floor(windowDay(talep, baglanti).days());
        // With window day 100.6 and a tolerance of 2, from is 98 and below is 103. A place of
        // 102.9 stays in and 103.0 is out, just as PencereIcinde decides.
        from = day - secenekler.Tolerans;
        below = day + secenekler.Tolerans + 1;
    }
    const double need = talep.IhtiyacTarihi.days();
    const auto first = std::ranges::partition_point(belgeler, [&](const auto& belge) { return placeOf(belge) < from; });
    // The search starts at first, so a window that begins after the need gives an empty span and
    // not a reversed one.
    const auto last = std::partition_point(first, belgeler.end(), [&](const auto& belge) {
        const double place = placeOf(belge);
        return place <= need && place < below;
    });
    return {first, last};
}

/// Applies a date operator, and tells the list when it moved the document's place from the document's own date.
void moveDate(const TFIFOTarihBaseOperator& tarihOperatoru, const TMRPSipBaseData& talep,
              TSonucMRPProcessBaseData& belge, const TBelgeList::Belgeler& belgeler) {
    // dueBy and searchedFor search by halves as long as the list says that its dates are in order,
    // so a moved place has to be reported before the next walk.
    tarihOperatoru.Uygula(talep, belge);
    if (belge.SiraTarihi != belge.Tarih) belgeler.dateMoved();
}

} // namespace

bool TNullDocumentController::Uygun(const TMRPSipBaseData&, const TSonucMRPProcessBaseData& belge) const {
    // Only documents not yet tied to a customer order pass. TFIFOMusSipNoOperator ends that state
    // when it writes a requirement's order on the document.
    return belge.TepeSipNo == noCustomerOrder;
}

bool TMultipleDocumentPastOldDateController::Uygun(const TMRPSipBaseData& talep,
                                                   const TSonucMRPProcessBaseData& belge) const {
    // This compares the document's own date, while TOrderItemDateController compares its place,
    // which TIncreaseTarihOperator can move.
    return talep.IhtiyacTarihi >= belge.Tarih;
}

bool TStandardQuantityController::Uygun(const TMRPSipBaseData&, const TSonucMRPProcessBaseData& belge) const {
    return belge.KullanilabilirMiktar() > 0;
}

bool TUnmatchedDocumentController::Uygun(const TMRPSipBaseData&, const TSonucMRPProcessBaseData& belge) const {
    return belge.unused();
}

bool TOrderItemController::Uygun(const TMRPSipBaseData& talep, const TSonucMRPProcessBaseData& belge) const {
    return sameText(talep.SiparisNo, belge.TepeSipNo) && talep.SiparisKont == belge.TepeSipKont;
}

bool TOrderItemDateController::Uygun(const TMRPSipBaseData& talep, const TSonucMRPProcessBaseData& belge) const {
    return talep.IhtiyacTarihi >= belge.SiraTarihi;
}

bool FiltrelerUygun(const TFIFOFiltreListesi& filtreler, const TMRPSipBaseData& talep,
                    const TSonucMRPProcessBaseData& belge) {
    // The first failure ends the test, and an empty list of filters passes every document.
    for (const auto& filtre : filtreler)
        if (!filtre->Uygun(talep, belge)) return false;
    return true;
}

// With an open need of 6 and 4 available, the need is covered by 4 and the document is used up.
// With 9 available, the document is charged 6 and the need is closed.
void TStandartMiktarOperator::Uygula(TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge) const {
    const double available = belge.KullanilabilirMiktar();
    // A work-order requirement counts as covered, but the document's Kullanilan stays as it was.
    // record marks such a use with Ayrildi false by the same test.
    const bool charged = !isWorkOrderRequirement(talep);
    if (talep.AcikIhtiyac() > available) {
        talep.Karsilanan += available;
        if (charged) belge.Kullanilan = belge.AcikMiktar();
        return;
    }
    // The use is charged before the need is closed, because AcikIhtiyac would no longer give the
    // amount afterwards.
    if (charged) belge.Kullanilan += talep.AcikIhtiyac();
    // Miktar is assigned, not added up, so no rounding remainder is left. standardPass relies on
    // that when it compares the open need with exactly 0.
    talep.Karsilanan = talep.Miktar;
}

void TDecreaseEqualizeMiktarOperator::Uygula(TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge) const {
    // A work-order requirement changes nothing here, on either side, whereas
    // TStandartMiktarOperator counts it as covered.
    if (isWorkOrderRequirement(talep)) return;
    const double available = belge.KullanilabilirMiktar();
    if (talep.AcikIhtiyac() > available) {
        talep.Karsilanan += available;
        belge.Kullanilan += available;
        return;
    }
    belge.Kullanilan += talep.AcikIhtiyac();
    talep.Karsilanan = talep.Miktar;
}

void TIncreaseTarihOperator::Uygula(const TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge) const {
    // Only the place moves to the need's date. Tarih stays, and moveDate recognises the move by
    // the difference between the two.
    belge.SiraTarihi = talep.IhtiyacTarihi;
}

void TFIFOMusSipNoOperator::Uygula(const TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge) const {
    // From here on the document belongs to this order line: TOrderItemController finds it for
    // later requirements of the line, and TNullDocumentController keeps it from those of others.
    belge.TepeSipNo = talep.SiparisNo;
    belge.TepeSipKont = talep.SiparisKont;
}

DateTime windowDay(const TMRPSipBaseData& talep, const TBaglantiBaseData& baglanti) {
    // The need's own date is used unless the link has a plan record to work out the shipping date
    // from. The test also guards the dereference that follows.
    if (!baglanti.Belgeye() || !baglanti.PlanKaydi) return talep.IhtiyacTarihi;
    const auto& line = *baglanti.PlanKaydi;
    return SevkTarihiBul(line.NakliyeSuresi, line.YuklemePeriyotTipi, line.EkBilgi, line.YuklemeGunu,
                         talep.IhtiyacTarihi);
}

bool PencereIcinde(const TSonucMRPProcessBaseData& belge, const TMRPSipBaseData& talep,
                   const TBaglantiBaseData& baglanti, std::int32_t Tolerans, PeriodUnit PeriyotTipi) {
    switch (PeriyotTipi) {
    case PeriodUnit::day:
        // Times of day are cut off on both sides before subtracting. Places 100.9 and 101.1 are
        // therefore one day apart and fail a tolerance of 0.
        return std::abs(std::floor(belge.SiraTarihi.days()) - std::floor(windowDay(talep, baglanti).days())) <=
               Tolerans;
    case PeriodUnit::weekOfYear:
        // Weeks and months are measured from the need's date and not from windowDay. Weeks 14 and
        // 16 pass with a tolerance of 2 and fail with 1.
        return std::abs(isoWeekOfYear(belge.SiraTarihi) - isoWeekOfYear(talep.IhtiyacTarihi)) <= Tolerans;
    case PeriodUnit::monthOfYear:
        return std::abs(monthOfYear(belge.SiraTarihi) - monthOfYear(talep.IhtiyacTarihi)) <= Tolerans;
    }
    return false;
}

bool TFIFOKumuleDataController::Uygun(const TBaglantiBaseData& baglanti, const TSonucMRPProcessBaseData& belge,
                                      std::int32_t Tolerans, PeriodUnit PeriyotTipi,
                                      const TMRPSipBaseData& talep) const {
    // Requirements are gathered only on planned documents, which have an empty BelgeAnahtari, and
    // only on those without a customer order. The supplier has to match too, so one document does
    // not mix two of them.
    return belge.BelgeAnahtari().empty() && belge.TepeSipNo == noCustomerOrder &&
           sameCode(belge.StokKodu, talep.StokKodu) && sameCode(belge.YapKod, talep.YapKod) &&
           PencereIcinde(belge, talep, baglanti, Tolerans, PeriyotTipi) && sameSupplier(baglanti, belge);
}

bool TFIFOMusSipDetailController::Uygun(const TBaglantiBaseData& baglanti, const TSonucMRPProcessBaseData& belge,
                                        std::int32_t Tolerans, PeriodUnit PeriyotTipi,
                                        const TMRPSipBaseData& talep) const {
    // Item and configuration are not compared, since MevcutBelgeBul already takes the list for
    // exactly these codes. The customer order line has to be the same.
    return talep.SiparisNo == belge.TepeSipNo && talep.SiparisKont == belge.TepeSipKont &&
           PencereIcinde(belge, talep, baglanti, Tolerans, PeriyotTipi) && sameSupplier(baglanti, belge);
}

std::unique_ptr<TSonucMRPProcessBaseData> TYeniBelgeKumuleCreator::Olustur(const TMRPSipBaseData& talep, char tur,
                                                                           double miktar, const std::string& aciklama,
                                                                           std::uint8_t haftaGunu) const {
    auto date = talep.IhtiyacTarihi;
    const int weekday = date.dayOfWeek();
    // The date moves by the difference of the weekdays: weekday 5 with haftaGunu 3 gives a date
    // two days earlier. A haftaGunu of 1 leaves the date as it is.
    if (haftaGunu != 1 && weekday != haftaGunu) date = date - (weekday - haftaGunu);
    // Only a work order keeps the customer order line, and only when orders are followed. Other
    // documents get noCustomerOrder, which TFIFOKumuleDataController requires before it adds a
    // later requirement to them.
    const bool followsLine = tur == 'I' && musSipDetayTakip_;
    return plannedDocument(talep, tur, miktar, date, followsLine ? talep.SiparisNo : noCustomerOrder,
                           followsLine ? talep.SiparisKont : 0, aciklama);
}

std::unique_ptr<TSonucMRPProcessBaseData> TYeniBelgeMusSipCreator::Olustur(const TMRPSipBaseData& talep, char tur,
                                                                           double miktar, const std::string& aciklama,
                                                                           std::uint8_t) const {
    // The document always carries the requirement's order line, by which
    // TFIFOMusSipDetailController finds it again. The weekday is ignored and the need's date is
    // kept.
    return plannedDocument(talep, tur, miktar, talep.IhtiyacTarihi, talep.SiparisNo, talep.SiparisKont, aciklama);
}

bool MusteriSiparisli(const TMRPSipBaseData& talep) {
    return talep.SiparisNo != noCustomerOrder && talep.SiparisNo != generalOrder && talep.SiparisKont != 0;
}

TFIFOBelgeBaseController::TFIFOBelgeBaseController(const TMRPProcessBaseOptions& Secenekler, bool musSipDetayTakip)
    : Secenekler{Secenekler}, musSipDetayTakip_{musSipDetayTakip} {}

void TFIFOBelgeBaseController::record(TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge, double miktar) {
    // Both sides get the same quantity and date, so the link on the requirement and the use on the
    // document agree.
    talep.BaglantiEkle(
        TBaglantiDataFactory::BaglantiOlustur(belge, belge.YeniBelgeNo, miktar, talep.IhtiyacTarihi, "", false));
    belge.KullanimEkle(talep, {.Tarih = talep.IhtiyacTarihi,
                               .Miktar = miktar,
                               .PlanNo = talep.PlanNo,
                               .Ayrildi = !isWorkOrderRequirement(talep)});
}

void TFIFOBelgeBaseController::standardPass(TMRPSipBaseData& talep, const TBelgeList::Belgeler& belgeler) {
    // The mask must come from the same filters that the walk applies, because it decides which
    // leading documents are left out unseen.
    const auto mask = spentMask(BelgeFiltreleri);
    for (const auto& belge : dueBy(belgeler, BelgeFiltreleri, mask, talep.IhtiyacTarihi)) {
        if (FiltrelerUygun(BelgeFiltreleri, talep, *belge)) {
            // The open need is kept from before the operator, as the difference is what this
            // document gave. A need of 10 against documents of 4 and 9 is recorded as 4 and then
            // 6.
            const double open = talep.AcikIhtiyac();
            MiktarOperatoru->Uygula(talep, *belge);
            belgeler.mayBeUnused(*belge);
            moveDate(*TarihOperatoru, talep, *belge, belgeler);
            MusSipOperatoru->Uygula(talep, *belge);
            record(talep, *belge, open - talep.AcikIhtiyac());
        }
        // Documents that failed a filter are reported as well, and only after the quantity has
        // changed, so one that was just used up is judged by its new state.
        belgeler.seen(mask, placeIn(belgeler, belge));
        if (talep.AcikIhtiyac() == 0) return;
    }
}

void TFIFOBelgeBaseController::Eslestir(TMRPSipBaseData& talep, const TBelgeList& liste) {
    Talep = &talep;
    const auto* belgeler = liste.Liste(talep.StokKodu, talep.YapKod);
    // Liste gives null when it has nothing for these codes, and the requirement then stays open.
    if (talep.AcikIhtiyac() == 0 || !belgeler) return;
    standardPass(talep, *belgeler);
}

double TFIFOBelgeBaseController::usableSum(const TFIFOFiltreListesi& filtreler, const TMRPSipBaseData& talep,
                                           const TBelgeList::Belgeler* belgeler) const {
    double total = 0;
    if (!belgeler) return total;
    const auto mask = spentMask(filtreler);
    for (const auto& belge : dueBy(*belgeler, filtreler, mask, talep.IhtiyacTarihi)) {
        // Neither the need nor the document is changed, and the sum is not capped: documents of 4
        // and 9 give 13 even for a need of 5.
        if (FiltrelerUygun(filtreler, talep, *belge)) total += belge->KullanilabilirMiktar();
        belgeler->seen(mask, placeIn(*belgeler, belge));
    }
    return total;
}

double TFIFOBelgeBaseController::KullanilabilirToplam(TMRPSipBaseData& talep, const TBelgeList& liste) {
    Talep = &talep;
    return usableSum(BelgeFiltreleri, talep, liste.Liste(talep.StokKodu, talep.YapKod));
}

double TFIFOBelgeBaseController::AnahtarliToplam(TMRPSipBaseData& talep, const TBelgeList& liste) {
    Talep = &talep;
    double total = 0;
    const auto* belgeler = liste.Liste(talep.StokKodu, talep.YapKod);
    if (!belgeler) return total;
    const auto mask = spentMask(BelgeFiltreleri);
    for (const auto& belge : dueBy(*belgeler, BelgeFiltreleri, mask, talep.IhtiyacTarihi)) {
        // Planned documents, whose BelgeAnahtari is empty, are left out; otherwise the sum is that
        // of KullanilabilirToplam.
        if (!belge->BelgeAnahtari().empty() && FiltrelerUygun(BelgeFiltreleri, talep, *belge))
            total += belge->KullanilabilirMiktar();
        belgeler->seen(mask, placeIn(*belgeler, belge));
    }
    return total;
}

// Returns the first document in list order that passes every link filter, or null. The list still
// owns it, so the pointer must not outlive the document there.
TSonucMRPProcessBaseData* TFIFOBelgeBaseController::MevcutBelgeBul(const TBaglantiBaseData& baglanti,
                                                                   TMRPSipBaseData& talep, const TBelgeList& liste) {
    Talep = &talep;
    const auto* belgeler = liste.Liste(talep.StokKodu, talep.YapKod);
    if (!belgeler) return nullptr;
    for (const auto& belge : searchedFor(*belgeler, BaglantiFiltreleri, Secenekler, baglanti, talep)) {
        // This is tested here as well because a list whose dates are out of order comes back from
        // searchedFor uncut.
        if (talep.IhtiyacTarihi < belge->SiraTarihi) continue;
        // Unless customer orders are followed, a document with a key of its own is not added to,
        // whatever the link filters say.
        if (!musSipDetayTakip_ && !belge->BelgeAnahtari().empty()) continue;
        bool passes = true;
        for (const auto& filtre : BaglantiFiltreleri)
            passes = passes && filtre->Uygun(baglanti, *belge, Secenekler.Tolerans, Secenekler.PeriyotTipi, talep);
        if (passes) return belge.get();
    }
    return nullptr;
}

std::unique_ptr<TSonucMRPProcessBaseData> TFIFOBelgeBaseController::YeniBelgeOlustur(TMRPSipBaseData& talep, char tur,
                                                                                     const std::string& aciklama,
                                                                                     double miktar) {
    Talep = &talep;
    // The caller owns the new document. It is not put into a list here, so later searches see it
    // only after it has been added to one.
    return Olusturucu->Olustur(talep, tur, miktar, aciklama, Secenekler.HaftaGunu);
}

TFIFOKumuleBelgeController::TFIFOKumuleBelgeController(const TMRPProcessBaseOptions& Secenekler, bool musSipDetayTakip)
    : TFIFOBelgeBaseController{Secenekler, musSipDetayTakip} {
    // When orders are followed, documents tied to a customer order line are kept out of the
    // general matching.
    if (musSipDetayTakip) BelgeFiltreleri.push_back(std::make_unique<TNullDocumentController>());
    BelgeFiltreleri.push_back(std::make_unique<TMultipleDocumentPastOldDateController>());
    BelgeFiltreleri.push_back(std::make_unique<TStandardQuantityController>());
    // The base class uses the three operators and the creator without testing for null, so each
    // derived constructor has to set all four.
    MiktarOperatoru = std::make_unique<TStandartMiktarOperator>();
    TarihOperatoru = std::make_unique<TFIFOStandartTarihOperator>();
    MusSipOperatoru = std::make_unique<TFIFOMusSipNoActionOperator>();
    BaglantiFiltreleri.push_back(std::make_unique<TFIFOKumuleDataController>());
    Olusturucu = std::make_unique<TYeniBelgeKumuleCreator>(musSipDetayTakip);
}

TFIFOMusSipKontController::TFIFOMusSipKontController(const TMRPProcessBaseOptions& Secenekler, bool musSipDetayTakip)
    : TFIFOBelgeBaseController{Secenekler, musSipDetayTakip} {
    // There are two sets of filters: BelgeFiltreleri admits documents without a customer order,
    // SiparisFiltreleri those of the requirement's own order line.
    BelgeFiltreleri.push_back(std::make_unique<TNullDocumentController>());
    BelgeFiltreleri.push_back(std::make_unique<TMultipleDocumentPastOldDateController>());
    SiparisFiltreleri.push_back(std::make_unique<TOrderItemController>());
    BaglantiFiltreleri.push_back(std::make_unique<TFIFOMusSipDetailController>());
    if (musSipDetayTakip) {
        // When orders are followed, a free document must be wholly unused to be taken, and the
        // operators then move it to the need's date and tie it to the order line. The line's own
        // filter tests neither date nor quantity, so used-up documents pass it too.
        BelgeFiltreleri.push_back(std::make_unique<TUnmatchedDocumentController>());
        MiktarOperatoru = std::make_unique<TDecreaseEqualizeMiktarOperator>();
        TarihOperatoru = std::make_unique<TIncreaseTarihOperator>();
        MusSipOperatoru = std::make_unique<TFIFOMusSipNoOperator>();
        SiparisMiktarOperatoru = std::make_unique<TDecreaseEqualizeMiktarOperator>();
        SiparisTarihOperatoru = std::make_unique<TIncreaseTarihOperator>();
        Olusturucu = std::make_unique<TYeniBelgeKumuleCreator>(musSipDetayTakip);
        return;
    }
    BelgeFiltreleri.push_back(std::make_unique<TStandardQuantityController>());
    MiktarOperatoru = std::make_unique<TStandartMiktarOperator>();
    TarihOperatoru = std::make_unique<TFIFOStandartTarihOperator>();
    MusSipOperatoru = std::make_unique<TFIFOMusSipNoActionOperator>();
    // Here a document of the order line must also be placed no later than the need and have
    // something left.
    SiparisFiltreleri.push_back(std::make_unique<TOrderItemDateController>());
    SiparisFiltreleri.push_back(std::make_unique<TStandardQuantityController>());
    SiparisMiktarOperatoru = std::make_unique<TStandartMiktarOperator>();
    SiparisTarihOperatoru = std::make_unique<TFIFOStandartTarihOperator>();
    Olusturucu = std::make_unique<TYeniBelgeMusSipCreator>();
}

void TFIFOMusSipKontController::Eslestir(TMRPSipBaseData& talep, const TBelgeList& liste) {
    Talep = &talep;
    const auto* belgeler = liste.Liste(talep.StokKodu, talep.YapKod);
    if (talep.AcikIhtiyac() == 0 || !belgeler) return;
    // The order line's own documents are used first, and free ones only for what remains after
    // them.
    if (MusteriSiparisli(talep)) {
        // Covered enough already, the pass stops at its first document, which fails if spent: past the spent ones
        // it would not.
        const auto mask = talep.AcikIhtiyac() <= coveredEnough ? std::uint8_t{0} : spentMask(SiparisFiltreleri);
        for (const auto& belge : dueBy(*belgeler, SiparisFiltreleri, mask, talep.IhtiyacTarihi)) {
            if (FiltrelerUygun(SiparisFiltreleri, talep, *belge)) {
                const double open = talep.AcikIhtiyac();
                SiparisMiktarOperatoru->Uygula(talep, *belge);
                belgeler->mayBeUnused(*belge);
                moveDate(*SiparisTarihOperatoru, talep, *belge, *belgeler);
                // A document can pass without giving anything, when it has nothing left or the
                // operator skips the requirement; no link is written then.
                if (const double taken = open - talep.AcikIhtiyac(); taken > 0) record(talep, *belge, taken);
            }
            belgeler->seen(mask, placeIn(*belgeler, belge));
            if (talep.AcikIhtiyac() <= coveredEnough) break;
        }
    }
    // The test is for more than 0 and not for coveredEnough, so a remainder of 0.00005 ends the
    // order pass but still goes to the free documents.
    if (talep.AcikIhtiyac() > 0) standardPass(talep, *belgeler);
}

double TFIFOMusSipKontController::KullanilabilirToplam(TMRPSipBaseData& talep, const TBelgeList& liste) {
    double total = TFIFOBelgeBaseController::KullanilabilirToplam(talep, liste);
    // No document is counted twice: the first sum takes those under noCustomerOrder, and
    // MusteriSiparisli rules that number out for the second.
    if (MusteriSiparisli(talep))
        total += usableSum(SiparisFiltreleri, talep, liste.Liste(talep.StokKodu, talep.YapKod));
    return total;
}

} // namespace talvoren
