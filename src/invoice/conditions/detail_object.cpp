/*
 * Builds the class tables through which automation clients read a line's terms, its free goods and
 * its discounts by thresholds. Each table is a function-local static, built on the first call and
 * shared by the instances. Plain values come from forEachDetailValue, while indexed, nested and
 * converted ones get a getter here. The nested objects are views that hold a share of the detail
 * they were read from, so they stay valid after the client has released it.
 */
#include "invoice/conditions/detail_object.hpp"

#include "invoice/conditions/detail_members.hpp"
#include "platform/automation/binding.hpp"
#include "root/objects/error_object.hpp"

namespace talvoren {
namespace {

/// The getter of one of a record's numbered values.
template <typename View, typename Record, int N>
auto numbered(Record& (View::*record)(), Numbered<double, N> Record::* values) {
    // The lambda copies both member pointers, because it lives on in a static table after this
    // call has returned.
    return [=](View& view, int index) {
        // The check against 1 to N has to come before the access, as the index is the client's.
        IndexAraligiKontrol(index, 1, N);
        return ((view.*record)().*values)[index];
    };
}

template <std::integral Shown>
auto widened(auto member) {
    // The braces rule out narrowing: a member whose type does not fit into Shown fails to compile
    // instead of losing digits.
    return [=](TFatKosulDetay& self) { return Shown{self.detail().*member}; };
}

void addValues(ClassBuilder<TFatKosulDetay>& table) {
    forEachDetailValue(
        [&](MemberId id, auto name, auto member, auto help) { table.field(id, name, member, help).readOnly(); });
}

} // namespace

const Class& TFatKosulDetay::staticClass() {
    using Self = TFatKosulDetay;
    using Detail = TKosulDetay;
    // The pointer shares ownership of the whole detail but points at one block inside it. Nothing
    // is copied, and the detail lives as long as a client keeps the block's object.
    const auto range = [](TKosulRangeIsk Detail::* block) {
        return [=](Self& self) {
            return makeObject<TFatKosulRangeIsk>(
                std::shared_ptr<TKosulRangeIsk>{self.detail_, &(self.detail().*block)});
        };
    };
    const auto freeGoods = [](Self& self) {
        return makeObject<TFatKosMalFazlasi>(
            std::shared_ptr<TKosulMalFazlasi>{self.detail_, &self.detail().MalFazlasi});
    };
    const auto earlyPaymentRate = [](Self& self) { return DateTime{self.detail().PesinIskOran}; };

    // The ids written out here fill the gaps that forEachDetailValue leaves and go on after its
    // 230. Both sets end up in this one table, so they must stay distinct.
    static const Class table =
        Class::of<Self>("IFatKosulDetay", "{F0E63A5F-F09F-4C1F-9BCD-275FA8C4D809}")
            .record(&Self::detail)
            .with(addValues)
            .property(208, "IskOranlari(Index)", numbered(&Self::detail, &Detail::IskOranlari), "Discounts 1 to 6")
            .property(210, "ListeFiyati", widened<std::int16_t>(&Detail::ListeFiyati), "The number of the list price")
            .property(211, "MalFazlasi", freeGoods, "Free goods")
            .property(212, "DetayRangeIskonto", range(&Detail::DetayRangeIskonto), "The discount by thresholds")
            .property(213, "EkKosulDetayRangeIsk", range(&Detail::EkKosulDetayRangeIsk), "An additional condition's")
            .property(222, "PesinIskOran", earlyPaymentRate, "Percent for each day early; a number typed as a date")
            .property(225, "VadeHangiIsk", widened<std::int16_t>(&Detail::VadeHangiIsk), "The discount by due days")
            .property(231, "FireHangiIsk", widened<std::int16_t>(&Detail::FireHangiIsk), "The discount for waste")
            .property(232, "FireIskontoTipi", widened<std::int32_t>(&Detail::FireIskontoTipi), "Its type")
            .field(233, "FIYATGRUBU", &Detail::FIYATGRUBU, "The group of the price list")
            .readOnly()
            .build();
    return table;
}

const Class& TFatKosMalFazlasi::staticClass() {
    using Self = TFatKosMalFazlasi;
    using Goods = TKosulMalFazlasi;
    static const Class table =
        Class::of<Self>("IFatKosMalFazlasi", "{6A0168B5-609F-4FFB-B9CE-90D502B337E9}")
            .record(&Self::goods)
            .field("StokKodu", &Goods::StokKodu, "The free item; empty for the line's own")
            .readOnly()
            .property("Miktarlar(Index)", numbered(&Self::goods, &Goods::Miktarlar), "The quantities of steps 1 and 2")
            .property("Fazlalar(Index)", numbered(&Self::goods, &Goods::Fazlalar), "What each of them earns")
            .build();
    return table;
}

// Degerler and Iskler run in parallel: when Degerler(2) is the highest threshold reached,
// Iskler(2) is the rate that goes into slot HangiIsk.
const Class& TFatKosulRangeIsk::staticClass() {
    using Self = TFatKosulRangeIsk;
    using Range = TKosulRangeIsk;
    // Widens as `widened` does, which cannot serve here because it takes a detail.
    const auto slot = [](Self& self) { return std::int16_t{self.range().HangiIsk}; };
    static const Class table =
        Class::of<Self>("IFatKosulRangeIsk", "{16C89BF2-0FB9-43AC-ADF8-F3852467AA0A}")
            .record(&Self::range)
            .field("VarMi", &Range::VarMi, "There is such a discount")
            .readOnly()
            .field("MiktarMiTutarMi", &Range::MiktarMiTutarMi, "M when the thresholds are quantities")
            .readOnly()
            .property("Degerler(Index)", numbered(&Self::range, &Range::Degerler), "Thresholds 1 to 3")
            .property("Iskler(Index)", numbered(&Self::range, &Range::Iskler), "Their rates")
            .property("HangiIsk", slot, "The line discount that it fills")
            .build();
    return table;
}

} // namespace talvoren
