/*
 * Reads what a parcel consists of from StokKoli and works out what each component's line takes
 * from the head line. The caller gets the definitions from parcelComponents, fills a line from the
 * component's card, and passes it to linkToOrder and deriveFromHead, which rely on the card's
 * code, prices and currency being there. Within deriveFromHead the order of the steps decides the
 * result, since later ones overwrite earlier ones: the inherited fields give way to the
 * conditions, and these to the component's own definition. The head is only read.
 */
#include "documents/parcels/components.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "documents/ports.hpp"
#include "stock/prices/price_list.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr int componentWithoutCard = 3273;
constexpr int priceLists = 4;

bool isYes(const TXKavSet& row, std::string_view column) {
    return row[column].AsString() == "E";
}

ParcelComponent readComponent(TXKavSet& row) {
    using C = ParcelComponent;
    static const RecordTable<C> table{
        {"BILESENSTOK_KODU", &C::stockCode},
        {"BILESENYAPKOD", &C::configuration},
        {"MIKTAR", &C::quantity},
        {"MALFAZLASI", &C::freeGoods},
        {"ORAN", &C::share},
        {"proje_kodu", &C::project},
        {"ISKORAN", &C::discountRate},
    };
    ParcelComponent component;
    table.load(row, component);
    // Their letter is the whole of their text.
    component.sharesPrice = isYes(row, "BILESENOZELFIYAT");
    component.withoutDiscounts = isYes(row, "bileseniskonto");
    // FindField is asked first, so that a table without the column counts as no.
    component.takesHeadsVat = row.FindField("KOLIKDV") && isYes(row, "KOLIKDV");
    return component;
}

// Stops the whole parcel, naming the code, before a line is made for an item that has no card.
void requireCard(const std::string& code) {
    TXQuery card;
    card.RightChecking = false;
    if (!card.OpenSQL(AddNoLockHint(sql("SElect Stok_KOdu From StSabit where Stok_Kodu = {}", code))))
        RaiseWarning(documentMessage(componentWithoutCard) + ' ' + code);
}

// Returns an empty text, and so no condition at all, unless both the company and the head's item
// use configurations.
SqlText ofConfiguration(std::string_view column, const TGnlKalem& head) {
    return company().EsnekYapi && head.card->EsnekMi ? sql(" And {} = {}", sqlName(column), head.rest->YAPKOD)
                                                     : SqlText{};
}

// Exports are free of VAT unless their type shows taxes. The exception is an ft_Ihracat purchase
// dispatch under Kultur5Mi, which keeps its VAT.
bool isFreeOfVat(const TGnlUst& header) {
    if (!isExport(header.TIPI) || exportType::showsTaxes(header.EXPORTTYPE)) return false;
    return !(Kultur5Mi() && header.Tip == DocumentKind::purchaseDispatch && header.TIPI == ft_Ihracat);
}

// Free parcels count in the quantity as well. With 10 parcels, 2 free ones and 3 pieces in each,
// the line gets 3 * 12 = 36 pieces, of which 3 * 2 = 6 are free. A component with free goods of
// its own, say 1 in a parcel, gets 1 * 12 = 12 free instead.
void setQuantities(const TGnlKalem& head, const ParcelComponent& component, TGnlKalem& line) {
    const double parcels = head.rest->StHar_GCMik2 + head.rest->KKMalF;
    line.rest.edit().StHar_GCMik = component.quantity * parcels;
    line.rest.edit().StHar_MalFisk =
        component.freeGoods != 0 ? component.freeGoods * parcels : component.quantity * head.rest->KKMalF;
}

void takeShareOfPrice(const TGnlKalem& head, const ParcelComponent& component, TGnlKalem& line) {
    // The share is for the whole quantity in a parcel, so it is divided down to one piece. A share
    // of 30 percent for 3 pieces gives 0.1; at a parcel price of 200 each piece costs 20, and the
    // three together 60. A quantity of 0 gives a price of 0 instead of a division by zero.
    const double share = component.quantity == 0 ? 0 : component.share / 100 / component.quantity;
    if (head.rest->StHar_DovTip != 0) {
        line.rest.edit().StHar_DovTip = head.rest->StHar_DovTip;
        line.StHar_DovFiat = share * head.StHar_DovFiat;
        line.StHar_BF = head.StHar_DovFiat == 0 ? 0 : share * head.StHar_BF;
    } else if (head.StHar_BF > 0) {
        line.StHar_BF = share * head.StHar_BF;
        if (head.StHar_IAF > 0) line.StHar_IAF = share * head.StHar_IAF;
    }
}

PriceSide priceSide(const TGnlUst& header) {
    using enum DocumentKind;
    const bool sales = isTransfer(header.Tip) ||
                       isAnyOf(header.Tip, salesInvoice, salesDispatch, salesOrder, salesRequest, salesOffer);
    // A return swaps the sides: a sales invoice of type ft_Iade takes the purchase price, and a
    // purchase return the sale price.
    return sales != (header.TIPI == ft_Iade) ? PriceSide::sale : PriceSide::purchase;
}

void takeOwnPrice(const TGnlUst& header, TGnlKalem& line) {
    // Accounts without a list number from 1 to 4 get list 1, which also keeps the index within the
    // card's prices.
    const int given = header.Cari.LISTE_FIATI;
    const int number = given >= 1 && given <= priceLists ? given : 1;
    line.StHar_BF = line.card->Fiyatlar[number];
    line.rest.edit().StHar_DovTip = line.card->DOVTIP;
    // The card's price and currency stand when the price system is off. Otherwise the listed price
    // replaces them, and the card's currency serves only where the list gives none.
    if (!company().FiatSistemi) return;

    const ListPrice listed =
        StokFiyatGetir({priceSide(header), line.rest->Stok_Kodu, header.CARI_KODU, header.TARIH, number});
    line.StHar_BF = listed.price;
    line.rest.edit().StHar_DovTip = listed.CurrencyType.value_or(line.card->DOVTIP);
}

void setPrice(const TGnlUst& header, const TGnlKalem& head, const ParcelComponent& component, TGnlKalem& line) {
    // A component without a quantity has no pieces to spread its share over. With KOLIMALFISK on
    // it takes its own price; with it off it goes through the share, which is then 0.
    if (component.sharesPrice && (component.quantity > 0 || !faturaSwitch("KOLIMALFISK")))
        takeShareOfPrice(head, component, line);
    else
        takeOwnPrice(header, line);

    // With this switch on, the head's full price replaces whatever was worked out above, and the
    // currency fields follow only for an item whose card has a currency.
    if (!faturaSwitch("KOLIBILESENFIYAT")) return;
    line.StHar_BF = head.StHar_BF;
    if (line.card->DOVTIP == 0) return;
    line.rest.edit().StHar_DovTip = head.rest->StHar_DovTip;
    line.StHar_DovFiat = head.StHar_DovFiat;
}

void inheritFields(const TGnlKalem& head, TGnlKalem& line) {
    line.Sube_Kodu = head.Sube_Kodu;
    line.SatIsk = head.SatIsk;
    line.StHar_OdeGun = head.StHar_OdeGun;
    auto& rest = line.rest.edit();
    // Takes pointers to members and copies each from the head, so a further inherited field needs
    // only its name in one of the lists below.
    const auto inherit = [&](auto... fields) { ((rest.*fields = head.rest.get().*fields), ...); };
    using Rest = LineRest;
    inherit(&Rest::Depo_Kodu, &Rest::receivingWarehouse, &Rest::documentLetter, &Rest::StHar_Sip_Turu);
    inherit(&Rest::KOSULKODU, &Rest::KOSULTARIHI, &Rest::FIYATTARIHI);
    inherit(&Rest::EKALAN, &Rest::EKALAN1, &Rest::Muh_Kodu, &Rest::Proje_Kodu, &Rest::referenceCode);
    inherit(&Rest::StHar_Tarih, &Rest::STHAR_TESTAR, &Rest::actualDate);
}

void takeConditionPrice(const LineTerms& terms, TGnlKalem& line) {
    line.StHar_BF = terms.price;
    // The terms' price is a foreign one only when the line and the terms both have a currency. A
    // price of 5 in currency 1 on a line in currency 2 then leaves StHar_DovTip 1, StHar_DovFiat 5
    // and StHar_BF 0.
    if (line.rest->StHar_DovTip == 0 || terms.currency == 0) return;
    line.rest.edit().StHar_DovTip = terms.currency;
    line.StHar_DovFiat = std::exchange(line.StHar_BF, 0);
}

void applyConditions(TGnlFat& document, TGnlKalem& line) {
    const TGnlUst& header = document.Ust;
    const auto conditions = port<ConditionsPort>().create(document);
    // The condition has to be loaded before terms can be asked for a line.
    conditions->KosullariHazirla(header.KOSULKODU);
    const LineTerms terms = conditions->KalemKosullariniBul(
        line, header.ODEMEGUNU, header.KOSULTARIHI, header.FIYATTARIHI, std::max<int>(header.Cari.LISTE_FIATI, 1));
    takeConditionPrice(terms, line);

    // Only the first KADEMELI discounts come from the terms: with 3, the slots from 4 on keep the
    // rates inherited from the head. With MAL_BAZI_ISKONTOSU off, all of them do.
    const int discounts = document.Prm.MAL_BAZI_ISKONTOSU.on() ? document.Prm.KADEMELI : 0;
    for (int n = 1; n <= std::min(discounts, line.SatIsk.size()); ++n) {
        line.SatIsk[n] = terms.discounts[n];
        line.rest.edit().SatIskTipi[n] = terms.discountTypes[n];
        line.rest.edit().Isk_Flag = terms.firstDiscountIsAmount;
    }
    // A due date that is unset or lies before the document's is passed over, and the head's
    // payment days stay. One 30 days after the document gives 30.
    if (isRealDate(terms.dueDate) && terms.dueDate >= header.TARIH) {
        line.rest.edit().VADE_TARIHI = terms.dueDate;
        line.StHar_OdeGun = narrow<std::int16_t>(truncated(terms.dueDate.days() - header.TARIH.days()));
    }
}

void applyDefinitionsTerms(const ParcelComponent& component, TGnlKalem& line) {
    if (!component.project.empty()) line.rest.edit().Proje_Kodu = component.project;
    line.rest.edit().TutarHaric = component.withoutDiscounts;
    if (component.withoutDiscounts) line.SatIsk = {};
    // This must follow the clearing above, so that a component without discounts still gets the
    // rate of its own definition.
    if (component.discountRate > 0 && IsSwitchOn("KARMAKOLI", "ISKORAN")) line.SatIsk[1] = component.discountRate;
}

} // namespace

std::vector<ParcelComponent> parcelComponents(const TGnlKalem& head) {
    TXQuery query;
    query.RightChecking = false;
    std::vector<ParcelComponent> components;
    for (auto& row : query.rows(sql("Select * From StokKoli Where KoliStok_Kodu = {}{}", head.rest->Stok_Kodu,
                                    ofConfiguration("KOLIYAPKOD", head)))) {
        // The card is checked before the row's kind, so even the information row that ends the
        // list needs one.
        requireCard(row["BILESENSTOK_KODU"].AsString());
        if (isYes(row, "BILGIAMACLI")) break;
        components.push_back(readComponent(row));
    }
    return components;
}

void deriveFromHead(TGnlFat& document, const TGnlKalem& head, const ParcelComponent& component, TGnlKalem& line) {
    if (isFreeOfVat(document.Ust)) line.StHar_KDV = 0;
    // Comes after the export rule, so the head's rate wins over the 0 set there.
    if (component.takesHeadsVat) line.StHar_KDV = head.StHar_KDV;
    if (document.Prm.FARKLI_BIRIMDEN_GIRI.on()) line.rest.edit().OLCUBR = head.rest->OLCUBR;
    setQuantities(head, component, line);
    setPrice(document.Ust, head, component, line);
    inheritFields(head, line);
    if (document.Prm.usesConditions.on() && faturaSwitch("BILESENKOSULUYGULA")) applyConditions(document, line);
    applyDefinitionsTerms(component, line);
    // Copied last, when no later step changes the price any more.
    line.Yed_Bf = line.StHar_BF;
}

// Looks for the order line that the head delivers, by its item, configuration and Stra_SipKont,
// and then for the row of the same order that carries this line's item and points to that order
// line through L_Yedek9. Without such a row the line stays without an order number.
void linkToOrder(const TGnlKalem& head, DocumentKind kind, TGnlKalem& line) {
    if (head.rest->StHar_SipNum.empty()) return;
    // The order is of the same side as the document: a sales dispatch looks among sales orders, a
    // purchase one among purchase orders.
    const char orderCode = codeOf(SatisBelgesiMi(kind) ? DocumentKind::salesOrder : DocumentKind::purchaseOrder);
    const SqlText ofOrder =
        sql("From Sipatra Where Fisno = {} And Sthar_Ftirsip = {}", head.rest->StHar_SipNum, orderCode);
    const SqlText orderedHead = sql("Select IncKeyno {} And Stok_Kodu = {}{} And Stra_SipKont = {}", ofOrder,
                                    head.rest->Stok_Kodu, ofConfiguration("YAPKOD", head), head.Stra_SipKont);
    TXQuery row;
    row.RightChecking = false;
    if (!row.OpenSQL(sql("Select Stra_SipKont {} And Stok_Kodu = {} And L_Yedek9 In ({})", ofOrder,
                         line.rest->Stok_Kodu, orderedHead)))
        return;
    line.rest.edit().StHar_SipNum = head.rest->StHar_SipNum;
    line.Stra_SipKont = row["Stra_SipKont"].AsInteger();
}

} // namespace talvoren
