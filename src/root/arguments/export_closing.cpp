/*
 * Publishes the arguments of an export closing to automation callers. One class table ties each
 * number and name to a data member of the object, with a short help text. The freight and
 * insurance entries each come as an amount, an account and a flag, and nothing here checks that
 * the three agree.
 */
#include "root/arguments/export_closing.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren {

// The numbers run from 201 to 216 without a gap. A caller may hold on to a number or a name, so a
// new field belongs after 216 and an existing pair stays as it is.
const Class& TIhracatKapatmaBilgi::staticClass() {
    // Built on the first call and shared by all objects of the class; the language makes that
    // first initialisation safe across threads.
    static const Class table =
        Class::of<TIhracatKapatmaBilgi>("IIhracatKapatmaBilgi", "{68A15E0E-4C56-4BD2-9949-3C87D290B908}")
            .field(201, "IhracatReferansNo", &TIhracatKapatmaBilgi::IhracatReferansNo, "The export's reference")
            .field(202, "FiiliIhracatTarihi", &TIhracatKapatmaBilgi::FiiliIhracatTarihi, "The day the goods left")
            .field(203, "FiiliKur", &TIhracatKapatmaBilgi::FiiliKur, "That day's exchange rate")
            .field(204, "NavlunTutari", &TIhracatKapatmaBilgi::NavlunTutari, "Freight")
            .field(205, "NavlunMuhKodu", &TIhracatKapatmaBilgi::NavlunMuhKodu, "Its ledger account")
            .field(206, "NavlunEklensin", &TIhracatKapatmaBilgi::NavlunEklensin, "Adds the freight")
            .field(207, "SigortaTutari", &TIhracatKapatmaBilgi::SigortaTutari, "Insurance")
            .field(208, "SigortaMuhKodu", &TIhracatKapatmaBilgi::SigortaMuhKodu, "Its ledger account")
            .field(209, "SigortaEklensin", &TIhracatKapatmaBilgi::SigortaEklensin, "Adds the insurance")
            .field(210, "FaturaNo", &TIhracatKapatmaBilgi::FaturaNo, "Invoice number")
            .field(211, "GCBNo", &TIhracatKapatmaBilgi::GCBNo, "Customs declaration")
            .field(212, "GCBTarihi", &TIhracatKapatmaBilgi::GCBTarihi, "Its date")
            .field(213, "CariHareketAciklama", &TIhracatKapatmaBilgi::CariHareketAciklama,
                   "Description of the account movement")
            .field(214, "EntegrasyonAciklama", &TIhracatKapatmaBilgi::EntegrasyonAciklama,
                   "Description of the ledger lines")
            .field(215, "OtomatikFiiliTarihGetir", &TIhracatKapatmaBilgi::OtomatikFiiliTarihGetir, "Looks the day up")
            .field(216, "OtomatikFiiliKurGetir", &TIhracatKapatmaBilgi::OtomatikFiiliKurGetir, "Looks the rate up")
            .build();
    // The reference stays valid after the object that asked for it is gone, because the table has
    // static storage.
    return table;
}

} // namespace talvoren
