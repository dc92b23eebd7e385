/*
 * Publishes the production-end record to callers that reach its members by name and number.
 * Columns that need no conversion come from one table of field specifications; the recipe date and
 * the unit have accessors of their own, and the five operations are bound straight to member
 * functions. One class table is shared by all records: both staticClass and the virtual
 * objectClass lead to it, while the values stay in each record's columns. Nothing is calculated or
 * checked here.
 */
#include "masterdata/objects/field_binding.hpp"
#include "production/run/production_record.hpp"
#include "root/arguments/production_posting.hpp"

namespace talvoren {
namespace {

using enum FieldKind;

// Each entry pairs a member number with a column, a kind and a description. Number 227 is left out
// because staticClass registers it as Recete_Tarih, and 235 is taken there by the unit, so a new
// entry must avoid both. Several spare columns carry real data: the slip code reads I_YEDEK1 as a
// warehouse, F_YEDEK1 as scrap and I_YEDEK2 as the sales order line.
constexpr FieldSpec fields[] = {
    {201, "UretSon_FisNo", text, "Production-end slip number"},
    {202, "UretSon_Tarih", date, "Production date"},
    {203, "UretSon_SipNo", text, "The work order it was produced for"},
    {204, "UretSon_Depo", integer, "Where the product enters"},
    {205, "UretSon_Mamul", text, "Product"},
    {206, "UretSon_Miktar", real, "Quantity produced"},
    {207, "UretSon_MalY1", real, "Surcharge on the cost, in percent"},
    {208, "UretSon_Maly2", real, "A second surcharge"},
    {209, "Sube_Kodu", integer, "Branch; a new row takes the session's"},
    {210, "IncKeyNo", integer, "Row number, given by the database"},
    {211, "D_Yedek1", date, "Spare"},
    {212, "D_Yedek2", date, "Spare"},
    {213, "S_Yedek1", text, "The extra field of the sales order's line"},
    {214, "S_Yedek2", text, "Its second extra field"},
    {215, "S_Yedek3", text, "Spare"},
    {216, "S_Yedek4", text, "Spare"},
    {217, "F_Yedek1", real, "The product's scrap"},
    {218, "F_Yedek2", real, "The quantity in the second unit"},
    {219, "I_Yedek1", integer, "Where the components are consumed"},
    {220, "I_Yedek2", integer, "The line of the sales order, handed on with a work order"},
    {221, "B_Yedek1", integer, "Spare"},
    {222, "B_Yedek2", integer, "Spare"},
    {223, "C_Yedek1", text, "X once the slip of the row is written"},
    {224, "C_Yedek2", text, "Spare"},
    {225, "Proje_Kodu", text, "Project"},
    {226, "Aciklama", text, "Description"},
    {228, "SetNo", text, "Revision of the recipe"},
    {229, "Oncelik", integer, "Priority of the alternatives"},
    {230, "KayitYapanKul", text, "Who wrote it"},
    {231, "KayitTarihi", date, "When"},
    {232, "DuzeltmeYapanKul", text, "Who changed it last"},
    {233, "DuzeltmeTarihi", date, "When"},
    {234, "YapKod", text, "Configuration of the product"},
};

} // namespace

const Class& TUretim::staticClass() {
    // Built on the first call and kept for the life of the program, as a function's static is, so
    // later calls cost nothing and the reference stays valid. Recete_Tarih needs accessors since
    // its column is spelled RECETE_TARIHI. The argument names given with a method stand in the
    // order of the C++ parameters; change both together.
    static const Class table =
        Class::of<TUretim>("IUretim", "{6B0E2C3A-8F41-4D7E-9A55-2C1D7E9F4B61}")
            .inherits<TData2>()
            .with([](auto& columns) { addColumns(columns, fields); })
            .property(
                227, "Recete_Tarih",
                [](TUretim& self) { return fromVariant<DateTime>(self.SahaDegeriAl("RECETE_TARIHI")); },
                [](TUretim& self, DateTime value) { self.SahaDegeriAta("RECETE_TARIHI", value); }, "Date of the recipe")
            .property(
                235, "Mamul_Olcu_Birimi",
                [](TUretim& self) {
                    // The column holds the enumerator's position: 0 is Olcu_Br1, 1 is Olcu_Br2 and
                    // 2 is Olcu_Br3. Reordering TOlcuBr would therefore change the meaning of rows
                    // already stored.
                    return static_cast<TOlcuBr>(fromVariant<int>(self.SahaDegeriAl("MAMUL_OLCU_BIRIMI")));
                },
                [](TUretim& self, TOlcuBr value) { self.SahaDegeriAta("MAMUL_OLCU_BIRIMI", static_cast<int>(value)); },
                "The unit of UretSon_Miktar")
            .method("IsEmrindenGetir", &TUretim::IsEmrindenGetir, "IsEmriNo", "Fills a new record from a work order")
            .method("kayitUretimSonu", &TUretim::kayitUretimSonu,
                    "UretSonDepo, YariMamuldeStokKullan, MaliyetlerCarpilsin",
                    "Writes the stock movements of the slip of the record whose IncKeyNo is set")
            .method("kayitFisNoIleUretimSonu", &TUretim::kayitFisNoIleUretimSonu,
                    "Fisno, UretSonDepo, YariMamuldeStokKullan, MaliyetlerCarpilsin",
                    "Writes the stock movements of every record of the slip")
            .method("SonFisNumarasi", &TUretim::SonFisNumarasi, "Seri", "The next slip number of the series")
            .method("UretimSonuEntegre", &TUretim::UretimSonuEntegre, "UretSonEntegParam",
                    "Hands a range of records to the production library")
            .build();
    return table;
}

} // namespace talvoren
