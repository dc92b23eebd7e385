/*
 * Builds the table by which a client finds the members of an invoice header, through an id or a
 * name. Small function templates turn a pointer to a header field, or an index into one of its
 * arrays, into the getters and puts that the builder takes. The add functions group the members by
 * subject, and staticClass chains them into one table. A plain field is read and written in place,
 * while a put that has to convert, check or update something else goes through a method of the
 * view. Each accessor is handed the view at the time of the call, so one table serves all views.
 */
#include "invoice/views/header.hpp"
#include "invoice/views/letters.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

using View = TFatUst;
using Table = ClassBuilder<View>;
using Header = TGnlUst;

// Makes a getter for a property whose put is a method of its own, or that has no put. The lambda
// returns a copy, so the caller cannot write to the header past that method.
template <typename Value>
auto valueOf(Value Header::* field) {
    // Asks the view for its header at each call, not while the table is built, when there is no
    // view yet.
    return [field](View& view) { return view.header().*field; };
}

// Reaches one element of an array field: numbered(&Header::GenIskOran, 2) leads to
// header().GenIskOran[2]. The numbers used here count from 1.
template <typename Values>
auto numbered(Values Header::* field, int number) {
    // The auto& return type is needed: plain auto would return a copy, and a put through field()
    // would not reach the header.
    return [=](View& view) -> auto& { return (view.header().*field)[number]; };
}

// Makes a step for with() that adds a one-letter property. The rule decides how text becomes the
// letter; both rules leave the field alone for a blank text, so a client cannot clear a letter by
// putting an empty string.
auto letter(MemberId id, std::string_view name, char Header::* field, std::string_view help,
            decltype(&putLetter) rule = putLetter) {
    // Captures by value, since the table keeps the lambda long after the arguments of this call
    // are gone.
    const auto put = [=](View& view, std::string_view text) { rule(view.header().*field, text); };
    return [=](Table& table) { table.property(id, name, valueOf(field), put, help); };
}

// The extra texts are in a record apart from the header, which the view hands out through texts().
// The reference lets field() write to it as well as read.
auto extraText(int number) {
    return [=](View& view) -> auto& { return view.texts().Acik[number]; };
}

// Reads one part of a VAT group, so vat(3, &VatEntry::rate) gives KdvDagilimi[3].rate. It returns
// a copy and has no counterpart for puts, as the groups are results of the totals.
auto vat(int group, double VatEntry::* part) {
    return [=](View& view) { return view.header().KdvDagilimi[group].*part; };
}

// Reads the amount straight from the header; the put below does not write there directly.
auto discountAmount(int number) {
    return [=](View& view) { return view.header().GenIskTutar[number]; };
}

// Goes through the view so that the rate is set along with the amount. Writing GenIskTutar here
// would leave the old rate next to the new amount.
auto putDiscountAmount(int number) {
    return [=](View& view, double amount) { view.setDiscountAmount(number, amount); };
}

// The ids are given by hand and follow no order across the six add functions, so a new member
// needs one that none of them uses. A range() applies to the member just before it, here TIPI.
// Tarih passes through SetTarih, which drops the time of day; the other dates here are plain
// fields without that step. S_Yedek1 has a getter and no put.
void addIdentity(Table& table) {
    table.field(201, "Sube_Kodu", &Header::Sube_Kodu, "Branch")
        .property(202, "CariKod", valueOf(&Header::CARI_KODU), &View::SetCariKod,
                  "Account; that of an invoice, dispatch note or order must exist")
        .field(203, "FATIRS_NO", &Header::FATIRS_NO, "Number, of 15 characters; empty takes the next one")
        .property(204, "Tarih", valueOf(&Header::TARIH), &View::SetTarih, "Date")
        .property(205, "Tip", &View::Tip, &View::SetTip, "Kind; YEDEK tells the warehouse documents apart")
        .with(letter(207, "YEDEK", &Header::Yedek, "Spare letter"))
        .property(209, "TIPI", &View::TIPI, &View::SetTIPI, "On account, in cash, a return or an export")
        .range(0, 8)
        .field(227, "ENTEGRE_TRH", &Header::ENTEGRE_TRH, "Date of its postings")
        .field(229, "SIPARIS_TEST", &Header::SIPARIS_TEST, "Delivery date of an order")
        .field(274, "FiiliTarih", &Header::shipmentDate, "Date of the shipment")
        .property(230, "CARI_KOD2", valueOf(&Header::CARI_KOD2), &View::SetCARI_KOD2,
                  "Delivery account, or the other side of a transfer")
        .field(223, "KS_KODU", &Header::KS_KODU, "Cash box")
        .field(231, "PLA_KODU", &Header::Pla_kodu, "Salesman")
        .field(234, "Proje_Kodu", &Header::Proje_Kodu, "Project")
        .with(letter(206, "KOD1", &Header::KOD1, "Special code 1"))
        .with(letter(208, "KOD2", &Header::KOD2, "Special code 2"))
        .field(210, "Aciklama", &Header::ACIKLAMA, "Description")
        .field(224, "SIPARIS_NUMARASI", &Header::SIPARIS_NUMARASI, "Order number; not stored")
        .field(232, "SIRANO", &Header::SIRANO, "Sequence number")
        .with(letter(247, "OnayTipi", &Header::OnayTipi, "State of its approval; A is approved", putLowByte))
        .field(248, "OnayNum", &Header::OnayNum, "Number of its approval")
        .property(276, "S_Yedek1", valueOf(&Header::linkedNumber),
                  "Number of a linked document, such as the invoice of a dispatch note");
}

// A put of a discount's rate, such as GEN_ISK1O, stores the rate alone, while a put of its amount,
// GEN_ISK1T, updates both. Mind the ids of the VAT groups: in groups 1 to 4 the amount comes
// before the rate, as in 277 and 278, but in group 5 the rate is 285 and the amount 286. The
// groups have no puts, whereas the VAT total KDV is a plain field.
void addAmounts(Table& table) {
    table.field(228, "KDV_DAHILMI", &Header::KDV_DAHILMI, "The prices include VAT")
        .field(211, "BRUTTUTAR", &Header::BRUTTUTAR, "Gross total")
        .field(214, "SAT_ISKT", &Header::SAT_ISKT, "Line discounts")
        .field(217, "MFAZ_ISKT", &Header::MFAZ_ISKT, "Free goods")
        .field(218, "GEN_ISK1O", numbered(&Header::GenIskOran, 1), "Rate of general discount 1")
        .field(219, "GEN_ISK2O", numbered(&Header::GenIskOran, 2), "Rate of general discount 2")
        .field(220, "GEN_ISK3O", numbered(&Header::GenIskOran, 3), "Rate of general discount 3")
        .property(267, "GEN_ISK1T", discountAmount(1), putDiscountAmount(1),
                  "Amount of general discount 1; a put sets its rate")
        .property(268, "GEN_ISK2T", discountAmount(2), putDiscountAmount(2),
                  "Amount of general discount 2; a put sets its rate")
        .property(269, "GEN_ISK3T", discountAmount(3), putDiscountAmount(3),
                  "Amount of general discount 3; a put sets its rate")
        .field(238, "GENISK1TIP", numbered(&Header::GenIskTip, 1), "Type of general discount 1")
        .field(239, "GENISK2TIP", numbered(&Header::GenIskTip, 2), "Type of general discount 2")
        .field(240, "GENISK3TIP", numbered(&Header::GenIskTip, 3), "Type of general discount 3")
        .field(290, "BOLGE_FARKI_ISK", &Header::BOLGE_FARKI_ISK, "Regional discount")
        .field(221, "FAT_ALTM1", &Header::FAT_ALTM1, "Extra amount 1, such as freight")
        .field(222, "FAT_ALTM2", &Header::FAT_ALTM2, "Extra amount 2, such as a fund")
        .field(289, "BrMaliyet", &Header::BrMaliyet, "Freight factor")
        .property(287, "OTV", valueOf(&Header::specialConsumptionTax), "Special consumption tax")
        .field(212, "KDV", &Header::KDV, "VAT")
        .property(277, "KDV1T", vat(1, &VatEntry::amount), "VAT of group 1, as last totalled")
        .property(278, "KDV1O", vat(1, &VatEntry::rate), "Its rate")
        .property(279, "KDV2T", vat(2, &VatEntry::amount), "VAT of group 2, as last totalled")
        .property(280, "KDV2O", vat(2, &VatEntry::rate), "Its rate")
        .property(281, "KDV3T", vat(3, &VatEntry::amount), "VAT of group 3, as last totalled")
        .property(282, "KDV3O", vat(3, &VatEntry::rate), "Its rate")
        .property(283, "KDV4T", vat(4, &VatEntry::amount), "VAT of group 4, as last totalled")
        .property(284, "KDV4O", vat(4, &VatEntry::rate), "Its rate")
        .property(286, "KDV5T", vat(5, &VatEntry::amount), "VAT of group 5, as last totalled")
        .property(285, "KDV5O", vat(5, &VatEntry::rate), "Its rate")
        .field(216, "YUVARLAMA", &Header::YUVARLAMA, "Rounding")
        .field(215, "GENELTOPLAM", &Header::GENELTOPLAM, "Grand total")
        .field(233, "DOVIZTIP", &Header::DovizTip, "Currency")
        .field(213, "DovizTut", &Header::DovizTut, "Grand total in the currency")
        .property(271, "Degissin", &View::Degissin, &View::SetDegissin,
                  "Which of currency price, rate and price gives way");
}

// These are all plain fields, so a put changes nothing else: setting ODEMEGUNU leaves ODEMETARIHI
// as it was. That differs from a line, where the days and the due date set each other.
void addTerms(Table& table) {
    table.field(225, "ODEMEGUNU", &Header::ODEMEGUNU, "Days until payment")
        .field(226, "ODEMETARIHI", &Header::ODEMETARIHI, "Due date; counts while ODEMEGUNU is 0")
        .field(275, "OdemeKodu", &Header::OdeKod, "Payment plan")
        .field(235, "KOSULKODU", &Header::KOSULKODU, "Condition")
        .field(237, "KOSULTARIHI", &Header::KOSULTARIHI, "Date of the condition")
        .field(236, "FIYATTARIHI", &Header::FIYATTARIHI, "Date of the prices")
        .field(288, "KOSVADEGUNU", &Header::KosVadeGunu, "Days that the condition's due-day discount goes by");
}

// AMBHARTUR and CikisYeri are enumerations to the client but letters in the header, so they need
// the view's methods to convert both ways. Their ranges bound the number that the client sends,
// before it becomes a letter.
void addWarehouses(Table& table) {
    table.field(273, "TopDepo", &Header::TOPDEPO, "Warehouse of the lines that name none")
        .field(272, "TopGirDepo", &Header::TopGirDepo, "Their receiving warehouse")
        .field(250, "GCKOD_CIKIS", &Header::GitSube_Kodu, "Sending branch")
        .field(249, "GCKOD_GIRIS", &Header::GelSube_Kodu, "Receiving branch")
        .property(246, "AMBHARTUR", &View::AMBHARTUR, &View::SetAMBHARTUR, "Why the goods move")
        .range(0, 4)
        .property(270, "CikisYeri", &View::CikisYeri, &View::SetCikisYeri, "What a slip issues to")
        .range(0, 4);
}

// EXFIILITARIH and FiiliTarih are bound to the same field, shipmentDate, so a put through one
// shows in the other.
void addExport(Table& table) {
    table.field(241, "EXPORTTYPE", &Header::EXPORTTYPE, "Terms of the export")
        .range(0, 19)
        .field(245, "EXPORTREFNO", &Header::Exportrefno, "Export reference")
        .field(242, "EXGUMRUKNO", &Header::ExGumrukNo, "Customs declaration")
        .field(243, "EXGUMTARIH", &Header::ExGumTarih, "Its date")
        .field(244, "EXFIILITARIH", &Header::shipmentDate, "The same as FiiliTarih");
}

// The id of text n is 250 + n: EKACK1 has 251 and EKACK16 has 266. The index is the text's own
// number, from 1.
void addExtraTexts(Table& table) {
    table.field(251, "EKACK1", extraText(1), "Extra text 1")
        .field(252, "EKACK2", extraText(2), "Extra text 2")
        .field(253, "EKACK3", extraText(3), "Extra text 3")
        .field(254, "EKACK4", extraText(4), "Extra text 4")
        .field(255, "EKACK5", extraText(5), "Extra text 5")
        .field(256, "EKACK6", extraText(6), "Extra text 6")
        .field(257, "EKACK7", extraText(7), "Extra text 7")
        .field(258, "EKACK8", extraText(8), "Extra text 8")
        .field(259, "EKACK9", extraText(9), "Extra text 9")
        .field(260, "EKACK10", extraText(10), "Extra text 10")
        .field(261, "EKACK11", extraText(11), "Extra text 11")
        .field(262, "EKACK12", extraText(12), "Extra text 12")
        .field(263, "EKACK13", extraText(13), "Extra text 13")
        .field(264, "EKACK14", extraText(14), "Extra text 14")
        .field(265, "EKACK15", extraText(15), "Extra text 15")
        .field(266, "EKACK16", extraText(16), "Extra text 16");
}

} // namespace

// The table is built on the first call and then shared; C++ makes that initialization happen once
// even if several threads arrive together. record() comes first because it tells the builder how
// to get from a view to the header that the pointers to members belong to.
const Class& TFatUst::staticClass() {
    static const Class table = Class::of<TFatUst>("IFatUst", "{213ACF33-2FFD-4A21-8EB8-C6A94C95E66D}")
                                   .record(&TFatUst::header)
                                   .with(addIdentity)
                                   .with(addAmounts)
                                   .with(addTerms)
                                   .with(addWarehouses)
                                   .with(addExport)
                                   .with(addExtraTexts)
                                   .build();
    // A reference to the static table, valid until the program ends.
    return table;
}

} // namespace talvoren
