/*
 * Describes the cost group record, kept in MALIGRUP under the key GRUPKOD, as a table of named
 * properties. Two constant arrays list the columns that need no code of their own, and staticClass
 * registers them around one hand-written property, the unit of measure. The constructor ties an
 * object to the table and key, while the reading and writing of values is left to the TData2 base.
 */
#include "production/records/cost_group.hpp"

#include "masterdata/objects/field_binding.hpp"

namespace talvoren {
namespace {

using enum FieldKind;
// Used in every row of both arrays, so none of these columns asks for a member id of its own.
constexpr MemberId any = Class::anyId;

// Registered before HangiOlcuBirimi, the rest after it. Moving a row from one array to the other
// therefore changes the order of registration.
constexpr FieldSpec leadingColumns[] = {
    {any, "GrupKod", text, "Code of the group; the key"},
    {any, "ISIM", text, "Name"},
    {any, "AnaKod", text, "Main cost group"},
    {any, "Tur", text, "Kind: M, Y or A"},
};

// The names are plain strings that the compiler cannot check, so their uneven spelling has to be
// kept as it is. Not every Yedek column is free for use: Yedek4 holds an account.
constexpr FieldSpec columns[] = {
    {any, "HamOrtSatFi", text, "E values the raw material of a group of kind A at the average sale price"},
    {any, "BRHamMadde", real, "Share of raw material"},
    {any, "BRAmbalaj", real, "Share of packaging"},
    {any, "BrIscSur", real, "Share of labour"},
    {any, "BREnerji", real, "Share of energy"},
    {any, "BRAmort", real, "Share of depreciation"},
    {any, "BRYard", real, "Share of auxiliary services"},
    {any, "BRYedek", real, "Share of spare parts"},
    {any, "BRMalGider_1", real, "Share of cost expense 1"},
    {any, "BRMalGider_2", real, "Share of cost expense 2"},
    {any, "BrMalGider_3", real, "Share of cost expense 3"},
    {any, "BRMalGider_4", real, "Share of cost expense 4"},
    {any, "BRMalGider_5", real, "Share of cost expense 5"},
    {any, "YariMamulHesKod", text, "Account of semi-finished goods"},
    {any, "MamulHesKod", text, "Account of finished goods"},
    {any, "HamMadSarfHes", text, "Account of raw material consumed"},
    {any, "AmbalajHes", text, "Account of packaging consumed"},
    {any, "SatMalMaliyet", text, "Account of the cost of goods sold"},
    {any, "IlkMadMalzYans", text, "Reflection account of direct materials"},
    {any, "AmbalajYans", text, "Reflection account of packaging"},
    {any, "IsciYans1", text, "Reflection account of labour 1"},
    {any, "IsciYans2", text, "Reflection account of labour 2"},
    {any, "EnerjiYans", text, "Reflection account of energy"},
    {any, "AmortYans", text, "Reflection account of depreciation"},
    {any, "YardSerYans", text, "Reflection account of auxiliary services"},
    {any, "YedParcaYans", text, "Reflection account of spare parts"},
    {any, "MalGider1_Yans", text, "Reflection account of cost expense 1"},
    {any, "MalGider2_Yans", text, "Reflection account of cost expense 2"},
    {any, "MalGider3_Yans", text, "Reflection account of cost expense 3"},
    {any, "MalGider4_Yans", text, "Reflection account of cost expense 4"},
    {any, "MalGider5_Yans", text, "Reflection account of cost expense 5"},
    {any, "AyBasiStok", real, "Stock at the start of the month, which the cost run writes"},
    {any, "AySonuStok", real, "Stock at the end of the month, which the cost run writes"},
    {any, "Yedek1", text, "Spare"},
    {any, "Yedek2", text, "Spare"},
    {any, "Yedek3", text, "Spare"},
    {any, "Yedek4", text, "The account of semi-finished goods that stands in for YariMamulHesKod"},
    {any, "Yedek5", real, "Spare"},
    {any, "Yedek6", real, "Spare"},
    {any, "Yedek7", real, "Spare"},
    {any, "Yedek8", real, "Spare"},
    {any, "Yedek9", text, "Spare"},
    {any, "Yedek10", text, "Spare"},
    {any, "YEDEK11", text, "Spare"},
    {any, "Yedek12", text, "Spare"},
    {any, "Proje_Kodu", text, "Project code"},
    {any, "MamulTransHesap", text, "Transfer account of finished goods"},
    {any, "KayitYapanKul", text, "Who added the row"},
    {any, "KayitTarihi", date, "When"},
    {any, "DuzeltmeYapanKul", text, "Who changed it last"},
    {any, "DuzeltmeTarihi", date, "When"},
    {any, "ExpSatMalMaliyet", text, "Account of the cost of exported goods sold"},
};

// Shared by the getter and the setter of HangiOlcuBirimi, so that both address the same column.
constexpr std::string_view unit = "HANGIOLCUBIRIMI";

} // namespace

// The table is built on the first call and kept for the life of the program; later calls return
// the same object. C++ guarantees that a local static is initialised once, even if several threads
// arrive together.
const Class& TMaliGrup::staticClass() {
    static const Class table =
        Class::of<TMaliGrup>("IMaliGrup", "{3603A419-FB06-4805-BF72-58C30333C50C}")
            .inherits<TData2>()
            .with([](auto& table) { addColumns(table, leadingColumns); })
            .property(
                "HangiOlcuBirimi",
                [](TMaliGrup& self) {
                    // The stored value is read as a 64-bit integer and cut to a byte, so only 0 to
                    // 255 come through unchanged. The setter widens the byte to 32 bits: a 3 is
                    // stored as the integer 3 and read back as 3.
                    return static_cast<std::uint8_t>(fromVariant<std::int64_t>(self.SahaDegeriAl(unit)));
                },
                [](TMaliGrup& self, std::uint8_t value) { self.SahaDegeriAta(unit, std::int32_t{value}); },
                "The unit that the group counts in: 2 the item's second, 3 its third, 4 its weight, else its main unit")
            .with([](auto& table) { addColumns(table, columns); })
            .build();
    return table;
}

// The key column passed here is the one that leadingColumns exposes as GrupKod; a change of key
// has to be made in both places.
TMaliGrup::TMaliGrup(TKernel& kernel, TSirket& sirket)
    : TData2{kernel, sirket, {28, 2}, {"MALIGRUP", "GRUPKOD", "", ""}} {}

} // namespace talvoren
