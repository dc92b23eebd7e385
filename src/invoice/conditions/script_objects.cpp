/*
 * Describes the objects through which a condition script reads and changes a line's terms. The
 * collection hands out the result and, by index, the additional details; a detail in turn hands
 * out views on its free goods and range discounts. All of them refer to one shared subject, so a
 * change made through one object shows in the others. Each class has a member table that is built
 * at first use, mostly by templates that turn a record member into a getter and a setter.
 */
#include "invoice/conditions/script_objects.hpp"

#include "core/sql/value_text.hpp"
#include "invoice/conditions/conditions.hpp"
#include "invoice/conditions/detail_members.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/checked.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

void KosulIndexKontrol(int index, int low, int high) {
    if (index < low || index > high)
        throw KosulException{fmt::format("İstenen Index değeri {} {} arasında olmalı", low, high)};
}

/// A block of a detail, which can be changed even where the detail itself cannot.
template <typename Block>
class BlockView : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    BlockView(TKDetayCOM& owner, Block TKosulDetay::* block) : owner_{&owner}, block_{block} {}

    // Goes through the owner each time and copies nothing, so a write lands in the record that the
    // owner shows.
    Block& detail() { return owner_->detail().*block_; }
    // The owner's writable() is not asked. A change to a block of an additional detail lasts only
    // as long as the script's subject, since KosulScriptCalistir copies back the result alone.
    Block& writable() { return detail(); }

private:
    Ref<TKDetayCOM> owner_;
    Block TKosulDetay::* block_;
};
using TKMalFazlasiCOM = BlockView<TKosulMalFazlasi>;
using TKRangeIskontoCOM = BlockView<TKosulRangeIsk>;

// The getter goes through detail() and the setter through writable(), so the view decides whether
// a write is allowed.
template <typename View, typename Record, typename Value>
void addValue(ClassBuilder<View>& table, std::string_view name, Value Record::* member, std::string_view help) {
    table.property(
        name, [=](View& view) { return view.detail().*member; },
        [=](View& view, const Value& value) { view.writable().*member = value; }, help);
}

template <typename View, typename Record, int N>
void addNumbered(ClassBuilder<View>& table, std::string_view name, Numbered<double, N> Record::* values,
                 std::string_view help) {
    // Getter and setter share this check: IskOranlari has six places, so index 0 or 7 throws
    // rather than reaching outside the array.
    const auto at = [=](Record& record, int index) -> double& {
        KosulIndexKontrol(index, 1, N);
        return (record.*values)[index];
    };
    table.property(
        name, [=](View& view, int index) { return at(view.detail(), index); },
        [=](View& view, int index, double value) { at(view.writable(), index) = value; }, help);
}

/// A stored byte that scripts know as a signed one.
template <typename View, typename Record>
void addSmall(ClassBuilder<View>& table, std::string_view name, std::uint8_t Record::* member, std::string_view help) {
    table.property(
        name, [=](View& view) { return std::int16_t{narrow<std::int8_t>(view.detail().*member)}; },
        [=](View& view, int value) {
            // Fetched before the value is converted, so a detail that cannot be changed refuses
            // first. Both directions pass through a signed byte, so the numbers that are the same
            // on both sides are 0 to 127.
            auto& record = view.writable();
            record.*member = narrow<std::uint8_t>(narrow<std::int8_t>(value));
        },
        help);
}

// This specialization must be declared before addTerms makes the first view, as the language
// allows none once the template's function has been instantiated.
template <>
const Class& TKMalFazlasiCOM::staticClass() {
    static const Class table = [] {
        auto members = Class::of<TKMalFazlasiCOM>("IKosulMalFazlasi", "{C46E752A-943F-4584-9323-F2361CEEEDC4}");
        addValue(members, "StokKodu", &TKosulMalFazlasi::StokKodu, "The free item; empty for the line's own");
        addNumbered(members, "Miktarlar(Index)", &TKosulMalFazlasi::Miktarlar, "The quantities of steps 1 and 2");
        addNumbered(members, "Fazlalar(Index)", &TKosulMalFazlasi::Fazlalar, "What each of them earns");
        return members.build();
    }();
    return table;
}

template <>
const Class& TKRangeIskontoCOM::staticClass() {
    using Self = TKRangeIskontoCOM;
    static const Class table = [] {
        auto members = Class::of<Self>("IKosulRangeIskonto", "{7977C4E7-07F1-4820-B405-2CB13F7DA702}");
        addValue(members, "VarMi", &TKosulRangeIsk::VarMi, "There is such a discount");
        // Written out because a script passes text where the record holds one character. The first
        // one is taken, with T as the fallback, and anything but M means amounts.
        members.property(
            "MiktarMiTutarMi", [](Self& self) { return self.detail().MiktarMiTutarMi; },
            [](Self& self, const std::string& text) { self.writable().MiktarMiTutarMi = FirstCharOf(text, 'T'); },
            "M when the thresholds are quantities");
        addNumbered(members, "Degerler(Index)", &TKosulRangeIsk::Degerler, "Thresholds 1 to 3");
        addNumbered(members, "Iskler(Index)", &TKosulRangeIsk::Iskler, "Their rates");
        addSmall(members, "HangiIsk", &TKosulRangeIsk::HangiIsk, "The line discount that it fills");
        return members.build();
    }();
    return table;
}

template <typename Block>
auto viewOn(Block TKosulDetay::* block) {
    return [=](TKDetayCOM& owner) { return makeObject<BlockView<Block>>(owner, block); };
}

void addTerms(ClassBuilder<TKDetayCOM>& table) {
    using Detail = TKosulDetay;
    forEachDetailValue([&](MemberId, auto name, auto member, auto help) { addValue(table, name, member, help); });
    addNumbered(table, "IskOranlari(Index)", &Detail::IskOranlari, "Discounts 1 to 6");
    addSmall(table, "ListeFiyati", &Detail::ListeFiyati, "The number of the list price");
    addValue(table, "PesinIskOran", &Detail::PesinIskOran, "Percent for each day early");
    addSmall(table, "VadeHangiIsk", &Detail::VadeHangiIsk, "The discount by due days");
    addSmall(table, "FireHangiIsk", &Detail::FireHangiIsk, "The discount for waste");
    // This acts on the property added last, so it has to follow that one directly: addSmall has
    // given it a setter, which scripts are not to have here.
    table.readOnly();
    addValue(table, "FireIskontoTipi", &Detail::FireIskontoTipi, "Its type");
    table.readOnly()
        .property("MalFazlasi", viewOn(&Detail::MalFazlasi), "Free goods")
        .property("DetayRangeIskonto", viewOn(&Detail::DetayRangeIskonto), "The discount by thresholds")
        .property("EkKosulDetayRangeIsk", viewOn(&Detail::EkKosulDetayRangeIsk), "An additional condition's");
}

void addDocumentValues(ClassBuilder<TKDetayCOM>& table) {
    const auto show = [&](std::string_view name, auto member, std::string_view help) {
        table.field(name, member, help).readOnly();
    };
    // Must come before the fields: it tells the table how to get from the object to the header and
    // the line, whose members are named next.
    table.record(&TKDetayCOM::header).record(&TKDetayCOM::line);
    show("CariKod", &TGnlUst::CARI_KODU, "The document's account");
    show("FATIRS_NO", &TGnlUst::FATIRS_NO, "Its number");
    show("Tarih", &TGnlUst::TARIH, "Its date");
    show("KOD1", &TGnlUst::KOD1, "Its first special code");
    show("KOD2", &TGnlUst::KOD2, "Its second special code");
    table.property("FTIRSIP", [](TKDetayCOM& self) { return codeOf(self.header().Tip); }, "The code of its kind");
    // A value in a nested part of the header or line cannot be named by one member pointer, so it
    // needs a getter; with no setter given, it can only be read.
    table.property(
        "IkinciCariKod", [](TKDetayCOM& self) { return self.header().TeslimCari.CARI_KOD; }, "Its delivery account");
    table.property(
        "KalemStokKodu", [](TKDetayCOM& self) { return self.line().rest->Stok_Kodu.str(); }, "The line's item");
    show("KOSVADEGUNU", &TGnlUst::KosVadeGunu, "The due days of the document's condition");
    table.property(
        "YapKod", [](TKDetayCOM& self) { return self.line().rest->YAPKOD.str(); }, "The line's configuration");
    table.property("KalemMiktar", [](TKDetayCOM& self) { return self.line().rest->StHar_GCMik; }, "Its quantity");
}

} // namespace

TKosulDetay& TKDetayCOM::writable() {
    // Compares addresses, not contents: an additional detail with the same values as the result is
    // still refused.
    if (&detail_ != &subject_->result)
        throw KosulException{"Ek koşul detay bilgisine sahip nesnede bilgiler düzeltilemez"};
    return detail_;
}

const Class& TKDetayCOM::staticClass() {
    static const Class table = Class::of<TKDetayCOM>("IKosulDetay", "{549C3C6C-3787-4232-9A7D-B5569C89DD7C}")
                                   .with(addTerms)
                                   .with(addDocumentValues)
                                   .build();
    return table;
}

Ref<TKDetayCOM> TKDetaylarCOM::Detaylar(int index) const {
    // The object refers to the element in the list, so the list must not grow or shrink while a
    // script holds one.
    return makeObject<TKDetayCOM>(subject_, itemAt(subject_->additional, index));
}

const Class& TKDetaylarCOM::staticClass() {
    static const Class table =
        Class::of<TKDetaylarCOM>("IKosulDetaylar", "{9D2C4689-EE32-43D0-8A4C-DA6D85AB8272}")
            .property("Adet", &TKDetaylarCOM::Adet, "How many additional conditions have terms for the line")
            .property("Detaylar(Index)", &TKDetaylarCOM::Detaylar, "Those terms, from 0")
            .property("SonucDetay", &TKDetaylarCOM::SonucDetay, "The terms that the line gets")
            .build();
    return table;
}

} // namespace talvoren
