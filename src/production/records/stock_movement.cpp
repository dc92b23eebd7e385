/*
 * Binds the columns of STHAR to properties and saves a movement of a product that has a recipe as
 * a production. ReceteliKayit asks ReceteliMi about the item first; without a recipe the row is
 * saved plainly. Otherwise it fills a TUretim from the movement's properties, saves that record
 * and has its slip written, all in one transaction. The filling goes by property name, so the
 * names bound here, the list of pairs and the properties of TUretim must agree.
 */
#include "production/records/stock_movement.hpp"

#include "core/data/transaction.hpp"
#include "masterdata/objects/field_binding.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/text.hpp"
#include "production/run/production_record.hpp"

#include <utility>

namespace talvoren {
namespace {

using enum FieldKind;
constexpr MemberId any = Class::anyId;

// Each row binds a column to a property of the same name and gives the kind of its value.
// UretimKaydiniDoldur fetches several of them by name, so renaming one here means changing the
// list of pairs below as well. YAPKOD is not among them because its setter has to check the
// company first; staticClass binds it separately.
constexpr FieldSpec columns[] = {
    {any, "Stok_Kodu", text, "Item code"},
    {any, "Fisno", text, "Slip number"},
    {any, "Sthar_Gcmik", real, "Quantity"},
    {any, "Sthar_Gcmik2", real, "Quantity in the second unit"},
    {any, "CEVRIM", real, "Unit conversion factor"},
    {any, "Sthar_Gckod", text, "G in, C out"},
    {any, "Sthar_Tarih", date, "Date"},
    {any, "Sthar_Nf", real, "Net price"},
    {any, "Sthar_Bf", real, "Unit price"},
    {any, "Sthar_Iaf", real, "Unit cost, which the cost run writes"},
    {any, "Sthar_Kdv", real, "VAT rate"},
    {any, "DEPO_KODU", integer, "Warehouse"},
    {any, "Sthar_Aciklama", text, "Description"},
    {any, "Sthar_Satisk", real, "Discount 1"},
    {any, "Sthar_Malfisk", real, "Free goods"},
    {any, "Sthar_Ftirsip", text, "Kind of document"},
    {any, "Sthar_Satisk2", real, "Discount 2"},
    {any, "Liste_Fiat", integer, "Number of the list price"},
    {any, "Sthar_Htur", text, "Movement type"},
    {any, "Sthar_Dovtip", integer, "Currency"},
    {any, "PROMASYON_KODU", integer, "Promotion"},
    {any, "Sthar_Dovfiat", real, "Price in the currency"},
    {any, "Sthar_Odegun", integer, "Days until payment"},
    {any, "STra_SatIsk3", real, "Discount 3"},
    {any, "STra_SatIsk4", real, "Discount 4"},
    {any, "STra_SatIsk5", real, "Discount 5"},
    {any, "STra_SatIsk6", real, "Discount 6"},
    {any, "Sthar_Bgtip", text, "Type of document"},
    {any, "Sthar_Kod1", text, "Special code 1"},
    {any, "Sthar_Kod2", text, "Special code 2"},
    {any, "Sthar_Sipnum", text, "Order number"},
    {any, "Sthar_Carikod", text, "Account code"},
    {any, "Sthar_Sip_Turu", text, "Kind of order"},
    {any, "Plasiyer_Kodu", text, "Salesperson"},
    {any, "Ekalan_Neden", text, "Extra field: reason"},
    {any, "Ekalan", text, "Extra field"},
    {any, "Ekalan1", text, "Extra field 1"},
    {any, "Redmik", real, "Special consumption tax of a unit"},
    {any, "Redneden", integer, "Reason of rejection"},
    {any, "Sira", integer, "Line number"},
    {any, "STra_SIPKONT", integer, "Line of the order"},
    {any, "Ambar_Kabulno", text, "Warehouse receipt number"},
    {any, "Firma_Dovtip", integer, "The company's currency"},
    {any, "Firma_Dovtut", real, "Amount in that currency"},
    {any, "Firma_Dovmal", real, "Unit cost in that currency, which the cost run writes"},
    {any, "Update_Kodu", text, "Update code"},
    {any, "Irsaliye_No", text, "Dispatch note number"},
    {any, "Irsaliye_Tarih", date, "Dispatch note date"},
    {any, "KOSULKODU", text, "Pricing condition"},
    {any, "Ecza_fat_tip", integer, "Pharmacy invoice type"},
    {any, "Sthar_Testar", date, "Delivery date"},
    {any, "Olcubr", integer, "Unit of measure"},
    {any, "IncKeyNo", integer, "Row number, given by the database"},
    {any, "Vade_Tarihi", date, "Due date"},
    {any, "Liste_No", text, "Price list"},
    {any, "Baglanti_No", integer, "Contract"},
    {any, "Sube_Kodu", integer, "Branch; a new row takes the session's"},
    {any, "Muh_Kodu", text, "Accounting code"},
    {any, "S_Yedek1", text, "Spare"},
    {any, "S_Yedek2", text, "Spare"},
    {any, "F_Yedek3", real, "Spare"},
    {any, "F_Yedek4", real, "Spare"},
    {any, "F_Yedek5", real, "Spare"},
    {any, "C_Yedek6", text, "Spare"},
    {any, "B_Yedek7", integer, "Spare"},
    {any, "I_Yedek8", integer, "Spare; the warehouse of entry"},
    {any, "L_Yedek9", integer, "Spare"},
    {any, "D_YEDEK10", date, "Spare"},
    {any, "Proje_Kodu", text, "Project code"},
    {any, "FIYATTARIHI", date, "Price date"},
    {any, "KOSULTARIHI", date, "Pricing condition date"},
    {any, "Satisk1tip", integer, "Kind of discount 1"},
    {any, "Satisk2tip", integer, "Kind of discount 2"},
    {any, "Satisk3tip", integer, "Kind of discount 3"},
    {any, "Satisk4tip", integer, "Kind of discount 4"},
    {any, "Satisk5tip", integer, "Kind of discount 5"},
    {any, "Satisk6tip", integer, "Kind of discount 6"},
    {any, "EXPORTTYPE", integer, "Export kind"},
    {any, "Exportmik", real, "Export quantity"},
    {any, "DuzeltmeTarihi", date, "Date of the last change"},
    {any, "OnayTipi", text, "Approval type"},
    {any, "OnayNum", integer, "Approval number"},
    {any, "KKMalF", real, "Free goods, counted otherwise"},
    {any, "Stra_IrsKont", integer, "Line of the dispatch note"},
};

// The table above also binds this column as the plain property I_Yedek8, so what is set through
// one property is read through the other.
constexpr std::string_view entryWarehouse = "I_YEDEK8";
/// The production record's mark, X once its slip is written.
constexpr std::string_view slipWritten = "C_Yedek1";

/// What a production record takes over from the movement: its property, and the movement's.
constexpr std::pair<std::string_view, std::string_view> takenOver[] = {
    {"F_Yedek2", "Sthar_Gcmik2"},  {"Aciklama", "Sthar_Aciklama"},    {"Proje_Kodu", "Proje_Kodu"},
    {"Sube_Kodu", "Sube_Kodu"},    {"UretSon_Miktar", "Sthar_Gcmik"}, {"UretSon_Mamul", "Stok_Kodu"},
    {"I_Yedek1", "GirisDepoKodu"}, {"UretSon_Depo", "DEPO_KODU"},     {"UretSon_Tarih", "Sthar_Tarih"},
    {"YapKod", "YapKod"},
};

/// The first character of a slip number, or '0' for none.
std::string slipSeries(const std::string& Fisno) {
    // Of a slip number such as B00012 only the B is kept; the digits play no part in the number
    // that the production gets.
    const auto first = leftText(Fisno, 1);
    // Where char is signed, the first byte of a letter outside ASCII is negative. Without the cast
    // it would count as less than a space and the series would become 0.
    return first.empty() || static_cast<unsigned char>(first.front()) < ' ' ? "0" : first;
}

} // namespace

const Class& TStokHareket::staticClass() {
    // Built at the first call and shared by later ones. C++ guards the building of a local static
    // against two threads arriving at once.
    static const Class table =
        Class::of<TStokHareket>("IStokHareket", "{0FDD99D2-416E-48D7-BEFC-760421478061}")
            .inherits<TData2>()
            .with([](auto& table) { addColumns(table, columns); })
            .property(
                "YapKod", [](TStokHareket& self) { return fromVariant<std::string>(self.SahaDegeriAl("YAPKOD")); },
                &TStokHareket::SetYapKod, "Configuration of the item; only where the company gives configurations")
            .property(
                "GirisDepoKodu",
                [](TStokHareket& self) { return fromVariant<std::int32_t>(self.SahaDegeriAl(entryWarehouse)); },
                [](TStokHareket& self, std::int32_t value) { self.SahaDegeriAta(entryWarehouse, value); },
                "The warehouse of entry, which I_Yedek8 holds")
            .method("ReceteliKayit", &TStokHareket::ReceteliKayit,
                    "UretSonDepo, YariMamuldeStokKullan, MaliyetlerCarpilsin",
                    "Saves a product that has a recipe as a production, consuming its components from GirisDepoKodu; "
                    "any other item as kayitYeni does")
            .build();
    return table;
}

// STHAR_SEQ is also the sequence that TProductionManager names for its movements, so rows saved
// here and rows posted by a production draw their keys from one place.
TStokHareket::TStokHareket(TKernel& kernel, TSirket& sirket)
    : TData2{kernel, sirket, {4, 18}, {"STHAR", "INCKEYNO", "INCKEYNO", "STHAR_SEQ"}} {}

// The check runs before the value is stored, so a refusal leaves YAPKOD as it was.
void TStokHareket::SetYapKod(const std::string& YapKod) {
    const auto bracket = enterSession();
    EsnekYapilandirmaKontrol(*this);
    SahaDegeriAta("YAPKOD", YapKod);
}

// On the recipe path this object's own kayitYeni is not called: the product's entry comes from the
// production's slip, and saving the movement too would bring the product in twice.
void TStokHareket::ReceteliKayit(TUretSonDepo UretSonDepo, bool YariMamuldeStokKullan, bool MaliyetlerCarpilsin) {
    const auto bracket = enterSession();
    if (!ReceteliMi()) return kayitYeni();

    // The record and its slip stand or fall together. If writing the slip throws, commit is not
    // reached and the record saved just before is undone with it.
    Transaction transaction{connection(), TransactSupport()};
    const auto uretim = makeObject<TUretim>(kernel(), sirket());
    UretimKaydiniDoldur(*uretim);
    uretim->kayitYeni();
    // The record must be saved by now, because kayitUretimSonu finds it by INCKEYNO and takes the
    // slip number from the stored row.
    uretim->kayitUretimSonu(UretSonDepo, YariMamuldeStokKullan, MaliyetlerCarpilsin);
    transaction.commit();
}

// One row of StokUrm with the item as Mamul_Kodu is enough. OpenSQL tells whether a row was found,
// and nothing is read from it.
bool TStokHareket::ReceteliMi() {
    TXQuery recipe;
    return recipe.OpenSQL(sql("Select Mamul_Kodu From StokUrm Where Mamul_Kodu = {}",
                              fromVariant<std::string>(SahaDegeriAl("STOK_KODU"))));
}

/// The record is written within this transaction, and takes a slip number of the series that no slip has yet.
void TStokHareket::UretimKaydiniDoldur(TUretim& uretim) {
    // TUretim passes this switch to the transaction it opens in UretimSonuYap. The outer
    // transaction in ReceteliKayit is the one that decides.
    uretim.SetTransactSupport(false);
    const auto series = slipSeries(fromVariant<std::string>(SahaDegeriAl("FISNO")));
    // The movement's own number gives only the series; the production is filed under a new number,
    // not under FISNO.
    uretim.putProperty("UretSon_FisNo", uretim.SonFisNumarasi(series));
    uretim.putProperty(slipWritten, std::string{"X"});
    // The recipe is dated by the day of saving, even when the movement itself bears another date,
    // which goes to UretSon_Tarih.
    uretim.putProperty("Recete_Tarih", today());
    // The first name of a pair is the production's, the second the movement's. The two warehouses
    // part here: DEPO_KODU becomes UretSon_Depo, and the warehouse of entry becomes I_Yedek1, from
    // which TUretim consumes the components.
    for (const auto& [to, from] : takenOver) uretim.putProperty(to, getProperty(from));
    // Set before the save, since kayitUretimSonu needs the key of the new row in INCKEYNO.
    uretim.SetSonKayitNoAl(true);
}

} // namespace talvoren
