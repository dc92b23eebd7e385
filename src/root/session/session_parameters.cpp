#include "root/session/session_parameters.hpp"

#include "core/parameters/company.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {

const Class& TSirketParametreler::staticClass() {
    const auto reading = [](bool TG_VClass::* parameter) {
        return [parameter](TSirketParametreler& self) { return self.sirket_->environment().*parameter; };
    };
    static const Class table =
        Class::of<TSirketParametreler>("ISirketParametreler", "{3FC1E212-2F18-402C-A720-B464E0F102D4}")
            .property("Proje", reading(&TG_VClass::Proje), "Projects")
            .property("Plasiyer", reading(&TG_VClass::PlasiyerVar), "Sales representatives")
            .property("LOKALDEPO", reading(&TG_VClass::LocalDepo), "Local warehouses")
            .property("EsnekYapilandirma", reading(&TG_VClass::EsnekYapi), "Configurations of stock codes")
            .property("KarmaKoli", reading(&TG_VClass::mixedParcels), "Mixed parcels")
            .property("Referans", reading(&TG_VClass::MuhRef), "Reference codes on postings")
            .property("OzelFiyatSistemi", reading(&TG_VClass::FiatSistemi), "Price lists")
            .build();
    return table;
}

} // namespace talvoren
