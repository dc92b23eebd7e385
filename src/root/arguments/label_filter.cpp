/*
 * Publishes the label filter to automation callers: which items to take, which prices and design
 * to print, and how many labels. The table binds names and numbers directly to the members, so a
 * value arrives in the object without passing through a method of this class. The two SQL texts
 * are carried as given.
 */
#include "root/arguments/label_filter.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren {

// Names are published exactly as spelled in the strings, including the mix of KOD1 and KOD2 with
// Kod3 to Kod5. The string and the member pointer are separate, so renaming a member leaves the
// published name alone.
const Class& TBarkodBilgi::staticClass() {
    // A local static, so the table is made once, when first asked for, and does not depend on the
    // initialisation order of other files.
    static const Class table =
        Class::of<TBarkodBilgi>("IBarkodBilgi", "{A96DED31-91D0-486A-BFBE-61169FE50604}")
            .field(201, "StokKodu", &TBarkodBilgi::StokKodu, "Stock code")
            .field(202, "GrupKodu", &TBarkodBilgi::GrupKodu, "Group code")
            .field(203, "KOD1", &TBarkodBilgi::KOD1, "Classification code 1")
            .field(204, "KOD2", &TBarkodBilgi::KOD2, "Classification code 2")
            .field(205, "Kod3", &TBarkodBilgi::Kod3, "Classification code 3")
            .field(206, "Kod4", &TBarkodBilgi::Kod4, "Classification code 4")
            .field(207, "Kod5", &TBarkodBilgi::Kod5, "Classification code 5")
            .field(208, "DepoKoduAlt", &TBarkodBilgi::DepoKoduAlt, "First warehouse")
            .field(209, "DepoKoduUst", &TBarkodBilgi::DepoKoduUst, "Last warehouse")
            .field(210, "DizaynKodu", &TBarkodBilgi::DizaynKodu, "Print design")
            .field(211, "FiyatListesi", &TBarkodBilgi::FiyatListesi, "Purchase or sales prices, or none")
            .field(212, "SqlKisit", &TBarkodBilgi::SqlKisit, "An SQL condition on the items")
            .field(213, "SiralamaKisit", &TBarkodBilgi::SiralamaKisit, "Their order")
            .field(214, "YapKod", &TBarkodBilgi::YapKod, "Configuration code")
            .field(215, "Adet", &TBarkodBilgi::Adet, "Number of labels")
            .field(216, "UpdateKodu", &TBarkodBilgi::UpdateKodu, "All items, or the changed ones")
            .field(217, "BakiyeMiktarBas", &TBarkodBilgi::BakiyeMiktarBas, "One label for each unit in stock")
            .field(218, "UpdateKoduSifirlansin", &TBarkodBilgi::UpdateKoduSifirlansin,
                   "Marks the items as unchanged afterwards")
            .field(219, "FIYATGRUBU", &TBarkodBilgi::FIYATGRUBU, "Price group")
            .field(220, "Tarih", &TBarkodBilgi::Tarih, "Date")
            .build();
    return table;
}

} // namespace talvoren
