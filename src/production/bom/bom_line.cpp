/*
 * Turns alternative policies into the letters that are stored, and describes a line of a recipe to
 * automation clients. The description binds each name to a member of TInternalRecete and reaches
 * it through the line that a TRecete holds. That line is shared with the list of the bill of
 * materials when it came from there, so what a client sets through the object is what a later save
 * reads.
 */
#include "production/bom/bom_line.hpp"

#include "platform/automation/binding.hpp"

#include <array>

namespace talvoren {

char policyLetter(TAlternatifPolitikalar policy) {
    // The letters stand in the order of the enumerators, so a policy added or moved there needs
    // the same change here. aponcelikSirasiStokBakiyesi, the fourth, has the value 3 and gives
    // 'B'. A number outside the enumeration, such as 5, makes at() throw instead of reading past
    // the array.
    static constexpr std::array letters{'H', 'O', 'C', 'B', 'Y'};
    return letters.at(static_cast<std::size_t>(policy));
}

char policyLetter(TAltPolitikaMrp policy) {
    // Planning knows two letters, and whatever is not apmOranlar is stored as 'H'.
    return policy == TAltPolitikaMrp::apmOranlar ? 'O' : 'H';
}

const Class& TRecete::staticClass() {
    using L = TInternalRecete;
    // Built once, on the first call, and shared by all objects. The names are what clients bind
    // to, so renaming one breaks them even though the C++ still compiles. Setting Mamul_Kodu does
    // not move a line to another product, since saving writes the PrmMamulKodu of the bill of
    // materials. IncKeyNo decides whether a line counts as saved. H_ALIS_FIAT1 accepts a value,
    // drops it and reads as empty, so clients that set it keep working.
    static const Class table =
        Class::of<TRecete>("IRecete", "{53C857CA-4B94-44A1-A703-2920D6B13F0F}")
            .record([](TRecete& self) -> TInternalRecete& { return self.line(); })
            .field("OpNo", &L::OpNo, "Operation number; a whole number")
            .field("Opr_Bil", &L::Opr_Bil, "B a component, O an operation")
            .field("Ham_Kodu", &L::Ham_Kodu, "The component, or the operation's code")
            .field("HamYapKod", &L::HamYapKod, "The component's configuration")
            .field("H_Olcu_Br1", &L::H_Olcu_Br1, "The unit of Miktar; empty is the component's first")
            .field("Miktar", &L::Miktar, "Quantity, for the product's formula total")
            .field("SarfMamul_Kodu", &L::SarfMamul_Kodu, "The product that the line is consumed for")
            .field("Aciklama", &L::Aciklama, "Description")
            .field("MiktarSabitle", &L::MiktarSabitle, "The quantity does not grow with what is produced")
            .field("Stok_Maliyet", &L::Stok_Maliyet, "Cost kind, one letter")
            .field("OpKodu", &L::OpKodu, "The operation that a component is used in")
            .field("FireMik", &L::FireMik, "Scrap: a rate below 1, a quantity from 1 on")
            .field("SabitFireMik", &L::SabitFireMik, "Fixed scrap")
            .field("IstasyonKodu", &L::IstasyonKodu, "Work station")
            .field("HazirlikSuresi", &L::HazirlikSuresi, "Set-up time")
            .field("TransferSuresi", &L::TransferSuresi, "Transfer time")
            .field("UretimSuresi", &L::UretimSuresi, "Production time")
            .field("GecisMiktari", &L::GecisMiktari, "Overlap quantity")
            .field("SimTezMiktari", &L::SimTezMiktari, "Quantity made at once")
            .field("IscilikMaliyeti", &L::IscilikMaliyeti, "Labour cost")
            .field("DigerMaliyetler", &L::DigerMaliyetler, "Other costs")
            .field("UEDahilEdilsin", &L::UEDahilEdilsin, "The operation counts in production-end records")
            .field("SonOperasyon", &L::SonOperasyon, "The product's last operation; it has one at most")
            .field("Oncelik", &L::Oncelik, "Priority among alternatives")
            .field("Planlama_Orani", &L::Planlama_Orani, "Planning ratio, in percent up to 100")
            .field("OncelikDegissin", &L::OncelikDegissin, "A run's priority may choose another alternative")
            .field("DATransferFisi", &L::DATransferFisi, "Alternative policy of warehouse transfers")
            .field("AmbarCikisFisi", &L::AmbarCikisFisi, "Alternative policy of warehouse issues")
            .field("UretimSonuKaydi", &L::UretimSonuKaydi, "Alternative policy of production-end records")
            .field("Mrp", &L::Mrp, "Alternative policy of planning")
            .field("Mamul_Kodu", &L::Mamul_Kodu, "The product")
            .field("H_Stok_Adi", &L::H_Stok_Adi, "The component's name")
            .field("H_OTOMATIK_URETIM", &L::H_OTOMATIK_URETIM, "The component is produced when consumed")
            .field("M_Formul_Toplami", &L::M_Formul_Toplami, "What the product's lines make")
            .field("M_Olcu_Br1", &L::M_Olcu_Br1, "The product's first unit")
            .field("H_MamulMu", &L::H_MamulMu, "The component has a recipe")
            .field("H_Kilit", &L::H_Kilit, "The component is locked")
            .field("M_Stok_Adi", &L::M_Stok_Adi, "The product's name")
            .field("FiktifMi", &L::FiktifMi, "The product is fictitious")
            .field("FiktifMam_Maliyet", &L::FiktifMam_Maliyet, "Cost of the fictitious product")
            .field("IncKeyNo", &L::IncKeyNo, "Key of the saved row")
            .readOnly()
            .property(
                "H_ALIS_FIAT1", [](TRecete&) { return Variant{}; }, [](TRecete&, const Variant&) {},
                "Taken and not kept")
            .build();
    return table;
}

} // namespace talvoren
