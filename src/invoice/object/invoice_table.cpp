/*
 * Builds the table through which automation clients see an invoice object, binding each client
 * name to a member or function with a short help text. One function per subject adds its rows to
 * the same builder, and staticClass runs them one after another on first use, then returns the
 * finished table. The rows carry no logic beyond the binding, except NoArtiBir, which is a small
 * adapter. Calls work on the one document that the object holds, so a client normally sets
 * FaturaTip, reads the header and then the lines, or adds lines itself, before it calculates,
 * converts or prints.
 */
#include "documents/model/keys.hpp"
#include "invoice/conversions/conversions.hpp"
#include "invoice/conversions/key_changes.hpp"
#include "invoice/conversions/revision.hpp"
#include "invoice/object/invoice.hpp"
#include "invoice/object/numbers.hpp"
#include "invoice/object/output.hpp"
#include "invoice/pricing/price_lists.hpp"
#include "invoice/views/header.hpp"
#include "invoice/views/line.hpp"
#include "invoice/views/parameters.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

using Table = ClassBuilder<TFatura>;

// The quoted names after a binding are the client's, and they can include the result: kalemYeni
// takes only StokKodu in C++, and Kalem names the line that it returns. Lines are addressed by
// position, so with three lines the valid indexes are 0 to 2. OkuUst must come before OkuKalem,
// because a header with another key empties the lines, due dates and serial entries. Member
// functions and free functions that take the object, such as VadeEkle, are bound alike.
void addDocument(Table& table) {
    table.field("FaturaTip", &TFatura::FaturaTip, "The kind that OkuUst reads and YeniNumara numbers")
        .property("Ust", &TFatura::Ust, "The header")
        .property("KalemAdedi", &TFatura::KalemAdedi, "The number of lines")
        .property("Kalem(Index)", &TFatura::Kalem, "A line, from 0")
        .property("YedekKalem(Index)", &TFatura::YedekKalem, "A line as it was loaded or last totalled")
        .property("Parametreler", &TFatura::Parametreler, "The features that the company uses with this kind")
        .property("InternalObjectAddress", &TFatura::objectHandle, "A number that stands for the open document")
        .method("kalemYeni", &TFatura::kalemYeni, "StokKodu, Kalem", "Appends a line, filled from the item's card")
        .method("kalemSil", &TFatura::kalemSil, "KalemSiraNo", "Removes a line, from 0, of a new document")
        .method("SatirBaziAcikTemizle", &TFatura::SatirBaziAcikTemizle, "Clears the notes of every line")
        .method("OkuUst", &TFatura::OkuUst, "FatIrsNo, CariKod", "Loads a stored header; an empty account is any")
        .method("OkuKalem", &TFatura::OkuKalem, "Loads its lines")
        .method("HesaplamalariYap", &TFatura::HesaplamalariYap, "Completes, prices, checks and totals; writes nothing")
        .method("OnIzlemeIcinHesapla", &TFatura::OnIzlemeIcinHesapla,
                "The same, overlooking the number, a locked account and missing stock")
        .method("VadeEkle", VadeEkle, "Gunler, Boloran", "Makes a percentage of the total due after so many days")
        .method("VadeleriTemizle", VadeleriTemizle, "Undoes every VadeEkle")
        .method("IrsaliyeBagliFaturaSil", &TFatura::IrsaliyeBagliFaturaSil,
                "Deletes an invoice with the dispatch notes that it billed; kayitSil opens them again");
}

// Where the text of a switch ends in on or off, it repeats the initial value in InvoiceSwitches,
// so a changed default must be changed in both places. The texts that begin with "Else" rely on
// the order of the rows: conditions first, then price lists, then the items' cards.
// EPostaGonderilsin and SonNumaraYazilsin are kept negated in the engine and not among the
// switches, so their accessors turn the value round, and reading a header has to carry them over.
void addSwitches(Table& table) {
    using S = InvoiceSwitches;
    // Names the member that the field pointers below belong to, so that clients set the switches
    // directly on the invoice. The properties at the end still refer to TFatura itself.
    table.record(&TFatura::switches)
        .field("OtoIskontoGetir", &S::OtoIskontoGetir, "A header without a discount takes the account's; on")
        .field("OtoBolgeFarkIskGetir", &S::OtoBolgeFarkIskGetir, "The regional discount is the account's; on")
        .field("OtoNakliyeKatSayisiGetir", &S::OtoNakliyeKatSayisiGetir, "The freight factor is the account's; on")
        .field("OtoVadeGunGetir", &S::OtoVadeGunGetir, "A loaded document's due date is worked out anew; on")
        .field("OtomatikOdemeKoduGetir", &S::OtomatikOdemeKoduGetir, "The payment code is the account's; off")
        .field("OtomatikIslemTipiGetir", &S::OtomatikIslemTipiGetir, "Ledger records get the kind's operation type")
        .field("KosulluHesapla", &S::KosulluHesapla, "Prices by the conditions; on where the company uses them")
        .field("FiyatSistemineGoreHesapla", &S::FiyatSistemineGoreHesapla, "Else by the price lists; off")
        .field("StokKartinaGoreHesapla", &S::StokKartinaGoreHesapla, "Else by the items' cards; off")
        .field("MaliyetTipineGoreHesapla", &S::MaliyetTipineGoreHesapla, "Prices warehouse documents at cost; off")
        .field("OtomatikCevrimYapilsin", &S::OtomatikCevrimYapilsin, "Quantities are given in the line's unit; off")
        .field("SeriliHesapla", &S::SeriliHesapla, "Serial numbers are checked, read and written; on")
        .field("RiskKontrol", &S::RiskKontrol, "A save checks the account's risk; on")
        .field("KayitliNumaraOtomatikGuncellensin", &S::KayitliNumaraOtomatikGuncellensin,
               "A number that is taken gives way to the next, and is not refused; off")
        .property("Siralama", &TFatura::Siralama, &TFatura::SetSiralama, "The letter that lines are sorted by")
        .property("KasayaIslenmesin", &TFatura::KasayaIslenmesin, &TFatura::SetKasayaIslenmesin,
                  "A cash invoice is not posted to the cash box")
        .property("EPostaGonderilsin", &TFatura::EPostaGonderilsin, &TFatura::SetEPostaGonderilsin,
                  "The company's notices are sent; on")
        .property("SonNumaraYazilsin", &TFatura::SonNumaraYazilsin, &TFatura::SetSonNumaraYazilsin,
                  "A save records its number as the last one; on");
}

// Works on the text alone and leaves the object untouched; the parameter is there so that the
// function binds like its neighbours. No stored number is consulted, so the result may already be
// taken, whereas YeniNumara starts from the last recorded number.
std::string NoArtiBir(TFatura&, std::string_view FatNo) {
    return BelgeNoArttir(FatNo);
}

// YeniNumara goes by FaturaTip, which a client may change at will, while SonNumaraKaydet goes by
// the kind of the document that is held. The two therefore concern the same numbering only while
// both kinds agree. SonNumaraKaydet records at once, whatever SonNumaraYazilsin says, since that
// option is about saves.
void addNumbers(Table& table) {
    table
        .method("YeniNumara", YeniNumara, "Seri, FatNo",
                "The next number of the series of Seri's first letter; with SeriNo off every series goes on from one "
                "last number, and the letter only begins the first")
        .method("NoArtiBir", NoArtiBir, "FatNo, FatNoArtiBir", "The number after this one")
        .method("SonNumaraKaydet", SonNumaraKaydet, "Records the document's number as the last one of its series");
}

// The methods come in pairs: the one ending in Getir shows a result, and the one ending in Hesapla
// applies it to the document. Reading a header drops the loaded condition, so a KosullariHazirla
// made before OkuUst does not count for the document read by it.
void addPricing(Table& table) {
    table.method("KosullariHazirla", KosullariHazirla, "Loads the condition that the header names")
        .method("getirKosulDetay", getirKosulDetay, "KalemSiraNo, KosulDetay", "The terms that it has for a line")
        .method("KosulUstGetir", KosulUstGetir, "KosulluUst", "The header as the conditions would set it")
        .method("KosulUstHesapla", KosulUstHesapla, "Sets it so")
        .method("KosulKalemGetir", KosulKalemGetir, "KalemSiraNo, KosulluKalem",
                "A line as the conditions would set it")
        .method("KosulKalemHesapla", KosulKalemHesapla, "KalemSiraNo", "Sets it so")
        .method("FiyatKalemGetir", FiyatKalemGetir, "KalemSiraNo, FiyatliKalem",
                "A line as the price lists would set it")
        .method("FiyatKalemHesapla", FiyatKalemHesapla, "KalemSiraNo", "Sets it so");
}

// These start from the document that is loaded. After Irsaliye2Fatura or Kopyala the same object
// holds the new document, so a client that wants the former one again has to read it again.
void addConversions(Table& table) {
    table
        .method("Irsaliye2Fatura", Irsaliye2Fatura, "objFatura",
                "Bills the loaded dispatch note under the other's number and dates, and then holds the invoice")
        .method("Siparis2IrsFat", Siparis2IrsFat, "objYeniBelge",
                "Delivers what is left of the loaded order, as a document of the other's kind, number and date")
        .method("SiparisRevizyon", SiparisRevizyon, "RevizyonSipNo, BaslangicTarihi",
                "Saves this order in place of what another has open from that date on")
        .method("Kopyala", Kopyala,
                "YeniFaturaNo, TeslimMikDusulsun, SifirEksiMikKalemAktarilsin, EskiSipKapatilsin, YurtIci",
                "Saves a copy of the loaded document, and then holds the copy")
        .method("KodDegistir", KodDegistir,
                "YeniCariKod, BagliCariKod, BagliCariKodDegissin, TeslimCariDegismesin, EkAlanDegissin",
                "Moves the loaded document to another account")
        .method("NumaraDegistir", NumaraDegistir, "YeniFaturaNo, YeniCariKod, TeslimCariDegismesin",
                "Gives it another number, and the account unless that is empty");
}

// The two print methods differ for the client only in who chooses the design, so their remaining
// names should stay alike.
void addOutput(Table& table) {
    table.method("FaturaBasimYap", FaturaBasimYap, "DizaynNo, StreamSupport, ResStream", "Prints with a design")
        .method("FaturaBasimYapModulDizayn", FaturaBasimYapModulDizayn, "StreamSupport, ResStream",
                "Prints with the module's own")
        .method("GetFaturaHTML", GetFaturaHTML, "Konu, HTML", "The document as the body of a mail");
}

} // namespace

// Clients know the class as IFatura, not by its C++ name. A new group of rows has to be added to
// this chain, or its members stay unknown to clients.
const Class& TFatura::staticClass() {
    // A local static is built once, on the first call, even if several threads arrive together;
    // later calls return the same object.
    static const Class table = Class::of<TFatura>("IFatura")
                                   .inherits<TData>()
                                   .with(addDocument)
                                   .with(addSwitches)
                                   .with(addNumbers)
                                   .with(addPricing)
                                   .with(addConversions)
                                   .with(addOutput)
                                   .build();
    return table;
}

} // namespace talvoren
