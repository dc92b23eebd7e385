/*
 * Builds the table by which a client finds the members of an invoice line. The members lie in
 * three records: the line itself, the card of its item and the rest of the line, of which the last
 * two may be shared with other copies. Gets therefore go through the const accessors, and puts
 * through the edit ones, which give the line a part of its own first. SharedPart makes such pairs
 * for letters and array elements, the add functions register the members by subject, and
 * staticClass joins them all.
 */
#include "invoice/serials/serial_object.hpp"
#include "invoice/views/letters.hpp"
#include "invoice/views/line.hpp"
#include "invoice/views/line_details.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/text.hpp"

#include <utility>

namespace talvoren {

// Lets the builder pass the line's fixed-length texts to and from clients as ordinary strings,
// whatever their length N. It stands outside the unnamed namespace because a specialization
// belongs to the namespace of its template, and before the tables, which need it when they are
// compiled.
template <int N>
struct Marshal<LineText<N>> {
    static constexpr TypeName type{"String"};
    static LineText<N> from(const Variant& value) { return value.toText(); }
    static Variant to(const LineText<N>& text) { return text.str(); }
};

namespace {

using View = TFatKalem;
using Table = ClassBuilder<View>;
using Line = TGnlKalem;

// Getter for a value kept in the line itself, for members whose put is a method of the view. It
// returns a copy, so nothing can be written past that method.
template <typename Value>
auto valueOf(Value Line::* field) {
    return [field](View& view) { return view.line().*field; };
}

/// A discount of the line, read and written through it, as the six take no room while they are zero.
auto discount(MemberId id, std::string_view name, int number, std::string_view help) {
    // as_const picks the const index operator, so that a get cannot make room for the discounts.
    const auto get = [=](View& view) { return std::as_const(view.line()).SatIsk[number]; };
    // Here the line is not const, so the write goes through the operator that can store a value.
    const auto put = [=](View& view, double value) { view.line().SatIsk[number] = value; };
    // Wrapped as a step for with(), so that the six discounts can stand in the chain like other
    // members.
    return [=](Table& table) { table.property(id, name, get, put, help); };
}

/// The members of a part of the line that it may share with its copy and with other lines: a get reads the part, a
/// put takes it for the line alone first.
template <typename Record, const Record& (View::*read)() const, Record& (View::*edit)() const>
struct SharedPart {
    template <typename Value>
    static auto valueOf(Value Record::* field) {
        // Calls the const accessor, so reading leaves a shared part shared.
        return [field](View& view) { return (view.*read)().*field; };
    }

    static auto letter(MemberId id, std::string_view name, char Record::* field, std::string_view help) {
        const auto put = [=](View& view, std::string_view text) {
            // putLowByte ignores a blank text as well, but by then edit would already have given
            // the line a part of its own for nothing. Testing first keeps the part shared when
            // there is no change.
            if (!isBlank(text)) putLowByte((view.*edit)().*field, text);
        };
        // The get reads the char through the shared part; just the put edits.
        return [=](Table& table) { table.property(id, name, valueOf(field), put, help); };
    }

    // Makes a property of one array element, counted from 1. The value type comes from the element
    // without const or reference, so the same template serves numbers and texts.
    template <typename Values>
    static auto numbered(MemberId id, std::string_view name, Values Record::* field, int number,
                         std::string_view help) {
        using Value = std::remove_cvref_t<decltype((std::declval<Record&>().*field)[number])>;
        // The explicit return type makes this a copy, not a reference into a part that a later put
        // may replace.
        const auto get = [=](View& view) -> Value { return ((view.*read)().*field)[number]; };
        // The value arrives as a copy of the caller's, so a text can be moved into place.
        const auto put = [=](View& view, Value value) { ((view.*edit)().*field)[number] = std::move(value); };
        // The pair goes in as a property and not as a field, since an element needs both the edit
        // step and its index.
        return [=](Table& table) { table.property(id, name, get, put, help); };
    }
};

using Rest = LineRest;
using Card = LineCard;
using RestPart = SharedPart<Rest, &View::rest, &View::editRest>;
using CardPart = SharedPart<Card, &View::card, &View::editCard>;

// The quantities STra_GCMIK and Stra_Exportmik have setters because a put also records the
// quantity as entered; STra_GCMIK2 and the free goods are plain fields. Sira has one for its range
// check. In a list of argument names, the last one stands for the result if there is one: SeriEkle
// takes five arguments and names six, with Index for what it returns, while SeriSil returns
// nothing and names its one argument.
void addGoods(Table& table) {
    table.field(201, "StokKodu", &Rest::Stok_Kodu, "Item; a put does not read its card")
        .property(278, "YapKod", RestPart::valueOf(&Rest::YAPKOD), &View::SetYapKod, "Its configuration")
        .property(202, "Sira", valueOf(&Line::Sira), &View::SetSira, "Position")
        .property(204, "STra_GCMIK", RestPart::valueOf(&Rest::StHar_GCMik), &View::SetSTra_GCMIK,
                  "Quantity, without the free goods")
        .field(205, "STra_GCMIK2", &Rest::StHar_GCMik2, "Second quantity; the count of a mixed parcel")
        .field(214, "STra_MALFISK", &Rest::StHar_MalFisk, "Free goods")
        .field(330, "KKMalF", &Rest::KKMalF, "Free parcels")
        .property(304, "Stra_Exportmik", RestPart::valueOf(&Rest::EXPORTMIK), &View::SetStra_Exportmik,
                  "Quantity of an export's dispatch note")
        .field(241, "Olcubr", &Rest::OLCUBR, "Unit, 1 to 5")
        .field(206, "CEVRIM", &Rest::Cevrim, "Its factor")
        .field(256, "DEPO_KODU", &Rest::Depo_Kodu, "Warehouse")
        .field(257, "Gir_Depo_Kodu", &Rest::receivingWarehouse, "Receiving warehouse of a transfer")
        .field(315, "Koli_Inc", &Line::parcelLink, "-1 for a parcel's head, and its key for a component")
        .method(335, "KarmaKoliIsle", &View::KarmaKoliIsle, "Puts the components of a mixed parcel behind it")
        .method(339, "KarmaKoliGuncelle", &View::KarmaKoliGuncelle, "Works them out anew")
        .method(299, "SeriEkle", &View::SeriEkle, "Seri1, Seri2, Aciklama1, Aciklama2, Miktar, Index",
                "Adds or updates a serial number")
        .method(336, "SeriSil", &View::SeriSil, "SeriIndex", "Removes one, from 0")
        .property(338, "SeriSayisi", &View::SeriSayisi, "How many it has")
        .method(337, "SeriOku", &View::SeriOku, "Index, SeriInfo", "A copy of one; Nothing for a line without any");
}

// A put of STra_BF writes both prices, so 10 makes StHar_BF and Yed_Bf 10; a put of Yed_Bf changes
// that one alone and leaves the two apart. Stra_OTVFiat takes its id from the constant that invoke
// compares with. A literal here could drift from it, and a component of an unsaved parcel would
// then refuse the member.
void addPrices(Table& table) {
    table.property(209, "STra_BF", valueOf(&Line::StHar_BF), &View::SetSTra_BF, "Gross price")
        .field(247, "Yed_Bf", &Line::Yed_Bf, "The same, as the totals take it")
        .field(208, "STra_NF", &Line::StHar_NF, "Net price, of a loaded line or a YedekKalem")
        .field(210, "STra_IAF", &Line::StHar_IAF, "Cost of returned goods")
        .field(331, "Stra_FiyatBirimi", &Rest::Liste_Fiat, "Unit of the price")
        .field(243, "Listeno", &Rest::LISTE_NO, "Price list")
        .field(307, "Stra_FiyatTar", &Rest::FIYATTARIHI, "Date of the price")
        .field(216, "STra_DOVTIP", &Rest::StHar_DovTip, "Currency")
        .field(218, "STra_DOVFIAT", &Line::StHar_DovFiat, "Price in the currency")
        .field(232, "Firmadovtip", &Rest::FIRMA_DOVTIP, "The company's currency")
        .field(233, "Firmadovtut", &Rest::FIRMA_DOVTUT, "Amount in it; of an order, the delivered quantity")
        .field(234, "Firmadovmal", &Rest::FIRMA_DOVMAL, "Cost in it; of an order, the delivered free goods")
        .field(211, "STra_KDV", &Line::StHar_KDV, "VAT rate")
        .field(228, "Stra_Otv", &Line::REDMIK, "Special consumption tax")
        .field(View::specialTaxPriceId, "Stra_OTVFiat", &Rest::OTVFIYAT, "The price that it is due on")
        .field(280, "SONGIRBFIAT", &Rest::SONGIRBFIAT, "Gross price of the last entry");
}

// Discount 1 is a rate or an amount according to Isk_Flag, whose put stores any kind but zero as
// 1. The ids of the discounts do not run on: 212 and 213 are followed by 305 and then 326 to 328.
// STra_ODEGUN and Vadetar keep each other in step, so of two puts the later one decides both.
// BolgeFark takes its id from the constant in the view, for the same reason as Stra_OTVFiat.
void addTerms(Table& table) {
    table.with(discount(212, "STra_SatIsk", 1, "Discount 1"))
        .property(298, "Isk_Flag", &View::Isk_Flag, &View::SetIsk_Flag, "It is a rate, or an amount for each unit")
        .with(discount(213, "STra_SatIsk2", 2, "Rate of discount 2"))
        .with(discount(305, "STra_SatIsk3", 3, "Rate of discount 3"))
        .with(discount(326, "STra_SatIsk4", 4, "Rate of discount 4"))
        .with(discount(327, "STra_SatIsk5", 5, "Rate of discount 5"))
        .with(discount(328, "STra_SatIsk6", 6, "Rate of discount 6"))
        .with(RestPart::numbered(312, "Sat_IskTipleri1", &Rest::SatIskTipi, 1, "Type of discount 1"))
        .with(RestPart::numbered(313, "Sat_IskTipleri2", &Rest::SatIskTipi, 2, "Type of discount 2"))
        .with(RestPart::numbered(314, "Sat_IskTipleri3", &Rest::SatIskTipi, 3, "Type of discount 3"))
        .with(RestPart::numbered(273, "Sat_IskTipleri4", &Rest::SatIskTipi, 4, "Type of discount 4"))
        .with(RestPart::numbered(274, "Sat_IskTipleri5", &Rest::SatIskTipi, 5, "Type of discount 5"))
        .with(RestPart::numbered(275, "Sat_IskTipleri6", &Rest::SatIskTipi, 6, "Type of discount 6"))
        .with(RestPart::numbered(321, "KalemGenIskOran1", &Rest::KalemGenIskOran, 1,
                                 "Its own rate of general discount 1"))
        .with(RestPart::numbered(322, "KalemGenIskOran2", &Rest::KalemGenIskOran, 2,
                                 "Its own rate of general discount 2"))
        .with(RestPart::numbered(323, "KalemGenIskOran3", &Rest::KalemGenIskOran, 3,
                                 "Its own rate of general discount 3"))
        .field(View::regionalDiscountId, "BolgeFark", &Rest::BolgeFark, "Regional discount")
        .field(217, "PROMASYON_KODU", &Rest::Promasyon_Kodu, "Promotion")
        .field(238, "Stra_KosulK", &Rest::KOSULKODU, "Condition")
        .field(306, "Stra_KosTar", &Rest::KOSULTARIHI, "Its date")
        .property(219, "STra_ODEGUN", valueOf(&Line::StHar_OdeGun), &View::SetSTra_ODEGUN,
                  "Days until payment; a put sets Vadetar")
        .property(242, "Vadetar", RestPart::valueOf(&Rest::VADE_TARIHI), &View::SetVadetar,
                  "Due date; a put sets STra_ODEGUN");
}

// These are the line's own values, and a put here does not touch the header. In particular,
// STra_ODEGUN counts its days from the header's date, not from STra_TAR. Stra_FiiliTar and
// D_YEDEK10 are two names for actualDate, so a put through either shows in both. The letters keep
// their value when a blank text is put.
void addDocument(Table& table) {
    table.field(203, "STra_FATIRSNO", &Rest::FisNo, "The document's number")
        .with(RestPart::letter(253, "STra_FTIRSIP", &Rest::StHar_FtIrSip, "The code of its kind"))
        .with(RestPart::letter(248, "STra_BGTIP", &Rest::StHar_BgTip, "The class of its kind"))
        .with(RestPart::letter(255, "STra_GC", &Rest::StHar_GCKod, "G in, C out"))
        .with(RestPart::letter(215, "STra_HTUR", &Rest::StHar_HTur, "Type of the movement"))
        .with(RestPart::letter(251, "C_Yedek6", &Rest::documentLetter,
                               "The letter of its document: the header's Yedek, or the export's letter"))
        .field(254, "STra_CARI_KOD", &Rest::StHar_CariKod, "Delivery account")
        .field(258, "STra_ACIK", &Rest::StHar_Aciklama, "The document's account, or a description")
        .field(261, "Stra_SubeKodu", &Line::Sube_Kodu, "Branch")
        .field(207, "STra_TAR", &Rest::StHar_Tarih, "Date")
        .field(240, "STra_testar", &Rest::STHAR_TESTAR, "Delivery date")
        .field(318, "Stra_FiiliTar", &Rest::actualDate, "Date of the shipment")
        .field(272, "D_YEDEK10", &Rest::actualDate, "The day the goods actually moved, as Stra_FiiliTar")
        .field(264, "Stra_Exporttype", &Rest::EXPORTTYPE, "Terms of the export")
        .with(RestPart::letter(235, "Update_Kodu", &Rest::UPDATE_KODU, "Update code"))
        .with(RestPart::letter(259, "Stra_OnayTipi", &Rest::OnayTipi, "State of its approval"))
        .field(260, "Stra_OnayNum", &Rest::OnayNum, "Number of its approval")
        .field(265, "IncKeyNo", &Line::INCKEYNO, "Key of its row")
        .field(266, "IncKeyNo2", &Line::IncKeyNo2, "Key of a transfer's receiving row");
}

// An order is named by three members: its number, its line and its type. They are independent, so
// a put of the number leaves the other two as they were and a client that links a line by hand has
// to set all three. STra_SIPKONT lies in the line itself, its companions in the shared rest.
void addLinks(Table& table) {
    table.field(222, "STra_SIPNUM", &Rest::StHar_SipNum, "The order that it delivers")
        .field(230, "STra_SIPKONT", &Line::Stra_SipKont, "That order's line")
        .with(RestPart::letter(223, "STra_SIP_TURU", &Rest::StHar_Sip_Turu, "That order's type"))
        .field(267, "TesMik", &Rest::TesMik, "Delivered quantity of an order")
        .field(268, "TesMFMik", &Rest::TesMFMik, "Its delivered free goods")
        .field(300, "SipTesKont", &Rest::SipTesKont, "Delivery check")
        .field(236, "Irsaliyeno", &Rest::IRSALIYE_NO, "The dispatch note that it bills")
        .field(237, "Irsaliyetar", &Rest::IRSALIYE_TARIH, "That note's date")
        .field(332, "Stra_IrsKont", &Rest::Stra_IrsKont, "That note's line")
        .field(231, "Ambarkabulno", &Rest::AMBAR_KABULNO, "Warehouse acceptance")
        .field(244, "BaglantiNo", &Rest::BAGLANTI_NO, "Contract");
}

// SatirBaziAcik takes an index, which its name shows in brackets; both get and put raise for an
// index outside 1 to 10 or an invoice that keeps no notes. EkBilgiler has no put, but the object
// that it returns can be written to, and its changes go to this line.
void addCodesAndTexts(Table& table) {
    table.with(RestPart::letter(220, "STra_KOD1", &Rest::StHar_Kod1, "Special code 1"))
        .with(RestPart::letter(221, "STra_KOD2", &Rest::StHar_Kod2, "Special code 2"))
        .field(224, "Plasiyer_Kodu", &Rest::Plasiyer_Kodu, "Salesman")
        .field(252, "ProjeKodu", &Rest::Proje_Kodu, "Project")
        .field(249, "MuhasebeKodu", &Rest::Muh_Kodu, "Ledger account")
        .field(250, "ReferansKodu", &Rest::referenceCode, "Reference code")
        .field(308, "S_Yedek2", &Rest::extraText, "Spare text")
        .with(RestPart::letter(225, "Ekalanneden", &Rest::EKALAN_NEDEN, "1 when Ekalan is the item's name"))
        .field(226, "Ekalan", &Rest::EKALAN, "Extra field")
        .field(227, "Ekalan1", &Rest::EKALAN1, "A second one")
        .field(229, "Redneden", &Rest::REDNEDEN, "Reason for a rejection")
        .field(239, "Ecza_fat_tip", &Rest::ECZA_FAT_TIP, "Type of a pharmacist's invoice")
        .property(271, "SatirBaziAcik(Index)", &View::SatirBaziAcik, &View::SetSatirBaziAcik, "Note 1 to 10")
        .property(341, "EkBilgiler", &View::EkBilgiler, "Customs details");
}

// A put here changes the card as this line sees it, not that of other lines with the same item.
// KoliStok belongs to the rest, although it stands among the card's members; the parcel methods go
// by it. EsnekMi has no put, and SetYapKod depends on it. Factors lag one behind the units: unit 1
// has none, BrCevrim1 is that of unit 2, and BRCevrim(4) gives that of unit 5. The names OBR1 to
// OBR3 do count with the units.
void addItemCard(Table& table) {
    table.field(269, "MALADI", &Card::MALADI, "The item's name")
        .field(270, "SATREF_KOD", &Card::URETICI_KODU, "Its producer's code")
        .field(311, "Satici_Kodu", &Card::Satici_Kodu, "Its supplier")
        .field(276, "STOK_GRKOD", &Card::GRUP_KODU, "Its group")
        .with(CardPart::letter(317, "Tur", &Card::TUR, "Its type"))
        .with(CardPart::letter(302, "Mamulmu", &Card::MAMULMU, "It is a product"))
        .field(316, "KoliStok", &Rest::KoliStok, "It is a mixed parcel")
        .property(281, "EsnekMi", CardPart::valueOf(&Card::EsnekMi), "It has configurations")
        .with(CardPart::letter(303, "SeriTakibi", &Card::SeriTakibi, "E when it has serial numbers"))
        .with(CardPart::letter(295, "Kilit", &Card::Kilit, "E when it is locked"))
        .with(CardPart::letter(333, "SatisKilit", &Card::SatisKilit, "E when it is locked for sales"))
        .field(279, "STMUHDKOD", &Card::MUH_DETAYKODU, "Its accounting details")
        .field(262, "Stok_IsletmeKod", &Card::Stok_IsletmeKod, "Its plant")
        .field(263, "Stok_SubeKod", &Card::Stok_SubeKod, "Its branch")
        .field(285, "SabitDepKod", &Card::SabitDepKod, "Its usual warehouse")
        .field(329, "Kull1S", &Card::KULL1S, "Its user text")
        .with(CardPart::numbered(282, "OBR1", &Card::OLCU_BR, 1, "Name of its unit 1"))
        .with(CardPart::numbered(283, "OBR2", &Card::OLCU_BR, 2, "Name of its unit 2"))
        .with(CardPart::numbered(284, "OBR3", &Card::OLCU_BR, 3, "Name of its unit 3"))
        .with(CardPart::numbered(245, "BrCevrim1", &Card::BrCevrim, 1, "Factor of its unit 2"))
        .with(CardPart::numbered(246, "BrCevrim2", &Card::BrCevrim, 2, "Factor of its unit 3"))
        .property(301, "BRCevrim(Index)", &View::BRCevrim, "Factor 1 to 4, of its units 2 to 5")
        .field(334, "Payda_1", &Card::Payda_1, "Denominator of its unit 2")
        .field(309, "Kul_Mik", &Card::Kul_Mik, "Its usage quantity");
}

// A put of one of these prices stays in the card and does not change STra_BF or the line's price
// in the currency. Otvtut is the exception in the group: it lies in the line itself, so it is
// written without an edit of the card.
void addItemPrices(Table& table) {
    table.with(CardPart::numbered(288, "Fiyatlar1", &Card::Fiyatlar, 1, "The item's price 1"))
        .with(CardPart::numbered(289, "Fiyatlar2", &Card::Fiyatlar, 2, "The item's price 2"))
        .with(CardPart::numbered(290, "Fiyatlar3", &Card::Fiyatlar, 3, "The item's price 3"))
        .with(CardPart::numbered(291, "Fiyatlar4", &Card::Fiyatlar, 4, "The item's price 4"))
        .with(CardPart::numbered(292, "Fiyatlar5", &Card::Fiyatlar, 5, "Its purchase price in its currency"))
        .with(CardPart::numbered(293, "Fiyatlar6", &Card::Fiyatlar, 6, "Its sales price in its currency"))
        .with(CardPart::numbered(294, "Fiyatlar7", &Card::Fiyatlar, 7, "Its cost in its currency"))
        .field(286, "DOVTIP", &Card::DOVTIP, "Its currency")
        .field(287, "DOVIZ_TURU", &Card::DOV_TUR, "Which rate of it counts")
        .field(310, "Fiat_birimi", &Card::Fiat_Birimi, "The unit that its prices are for")
        .field(277, "STOK_FIYATKODU", &Card::FIYATKODU, "Its price code")
        .field(296, "SatisKDVOran", &Card::SatisKDVOran, "Its VAT rate on sales")
        .field(297, "AlisKDVOran", &Card::AlisKDVOran, "On purchases")
        .field(324, "OtvFlag", &Card::OtvFlag, "When its special consumption tax is due")
        .field(325, "Otvtut", &Line::Otvtut, "That tax")
        .field(319, "BirimPuan", &Card::BirimPuan, "The points that it earns")
        .field(320, "PuanDeger", &Card::PuanDeger, "The points that it costs");
}

} // namespace

// The three records come before the members, which are given as pointers to members; the class of
// such a pointer tells which record it belongs to. The line has one accessor for gets and puts, as
// it is not shared, while card and rest have a const one and an editing one. With the editing one
// alone, a get would split a shared part.
const Class& TFatKalem::staticClass() {
    static const Class table = Class::of<TFatKalem>("IFatKalem", "{A4B28683-7BD6-4664-8239-9CCC52BD3F3F}")
                                   .record(&TFatKalem::line)
                                   .record(&TFatKalem::card, &TFatKalem::editCard)
                                   .record(&TFatKalem::rest, &TFatKalem::editRest)
                                   .with(addGoods)
                                   .with(addPrices)
                                   .with(addTerms)
                                   .with(addDocument)
                                   .with(addLinks)
                                   .with(addCodesAndTexts)
                                   .with(addItemCard)
                                   .with(addItemPrices)
                                   .build();
    // Built on the first call, then the same table for all lines.
    return table;
}

} // namespace talvoren
