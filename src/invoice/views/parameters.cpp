/*
 * Exposes the company's feature switches for one invoice to automation clients as yes/no
 * properties. staticClass builds the property table and isOn supplies the getters: at each read a
 * getter goes through parameters() to the held invoice and tests one YesNo member. No switch is
 * copied into the object, so an answer follows whatever the invoice's parameters hold at that
 * moment.
 */
#include "invoice/views/parameters.hpp"

#include "invoice/object/invoice.hpp"
#include "platform/automation/binding.hpp"
#include "stock/serials/serial_movements.hpp"

namespace talvoren {
namespace {

auto isOn(YesNo TFatuPrm::* parameter) {
    // The member pointer is captured by value because the getter outlives this call inside the
    // static class table.
    return [parameter](TFatParametre& self) { return (self.parameters().*parameter).on(); };
}

} // namespace

TFatParametre::TFatParametre(TFatura& invoice) : invoice_{&invoice} {
    stopShowingSerialErrors();
}

const TFatuPrm& TFatParametre::parameters() const {
    return invoice_->parameters();
}

const Class& TFatParametre::staticClass() {
    using P = TFatuPrm;
    // Built once, on the first call, and shared by all instances. The member pointer, not the
    // property name, decides which switch is read: SiparisOnay reads ALISLAR_BASILSIN, for
    // example, so follow the pointer when tracing a value.
    static const Class table =
        Class::of<TFatParametre>("IFatParametre")
            .property("OzelKod1", isOn(&P::OZEL_KOD1), "Headers have a first special code")
            .property("OzelKod2", isOn(&P::OZEL_KOD2), "And a second")
            .property("Aciklama", isOn(&P::ACIKLAMA), "Headers have a description")
            .property("StoktanAyir", isOn(&P::STOK_AYIR), "Orders reserve stock")
            .property("SiparisOnay", isOn(&P::ALISLAR_BASILSIN), "Orders wait for an approval")
            .property("OzelNakliye", isOn(&P::OZEL_NAKLIYE), "Freight is posted to the delivery account")
            .property("Ekalan", isOn(&P::EK_ALAN), "Lines have extra fields")
            .property("SatirBazindaTeslimCari", isOn(&P::SATIRBAZITESLIMCARI), "Each line has its delivery account")
            .property("SatirBazindaTeslimTarihi", isOn(&P::SIPHERTES), "Each line has its delivery date")
            .property("SatisEkSorgu", isOn(&P::SATISTAEK), "Sales have extra texts")
            .property("Referans", isOn(&P::linesHaveReference), "Lines have a reference code")
            .property("FarkliTeslimYeri", isOn(&P::FARKLI_TESLIM_YERI), "A second account takes delivery")
            .property("SeriNo", isOn(&P::FATURADA_SERI_VARMI), "A number's first letter is its series")
            .property("Kosul", isOn(&P::usesConditions), "Conditions are in use")
            .property("SatirBaziVadeTarihi", isOn(&P::vade_tar), "Each line has its due date")
            .property("SatirBaziVadeGunu", isOn(&P::vade_gun), "Each line has its payment days")
            .property("MusteriRiskUyarisi", isOn(&P::MUSTERI_RISK_UYARISI), "The customer's risk is checked")
            .build();
    return table;
}

} // namespace talvoren
