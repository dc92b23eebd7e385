/*
 * Describes the rows of the table CAHAR, the debits and credits of accounts, to automation clients
 * and to TData2, which does the reading and writing. The field table drives it all: staticClass
 * turns its entries into properties, and the constructor names the table and its row number
 * column. The class adds no rule of its own on the values.
 */
#include "masterdata/accounts/movement.hpp"

#include "masterdata/objects/field_binding.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

using enum FieldKind;

// Each entry gives the member number, the column, its kind and the help text. Clients may bind by
// number, so an entry has to keep its own when others are added. "That currency" in a help text
// means the currency field just above, so the pairs DOVIZ_TURU and Doviz_Tutar, and
// Firma_Doviz_Tipi and Firma_Doviz_Tutari, must stay together.
constexpr FieldSpec fields[] = {
    {501, "Sube_Kodu", integer, "Branch; a new row takes the session's"},
    {502, "CARI_KOD", text, "Account code"},
    {503, "Tarih", date, "Date"},
    {504, "Vade_Tarihi", date, "Due date"},
    {405, "Belge_No", text, "Document number"},
    {406, "Aciklama", text, "Description"},
    {407, "Hka", text, "Closing mark"},
    {408, "Borc", real, "Debit"},
    {409, "Alacak", real, "Credit"},
    {410, "Bakiye", real, "Balance"},
    {411, "DOVIZ_TURU", integer, "Currency number"},
    {412, "Doviz_Tutar", real, "Amount in that currency"},
    {413, "RAPOR_KODU", text, "Report code"},
    {414, "F9sc", text, "Selection mark"},
    {415, "Hareket_Turu", text, "Movement type"},
    {416, "Miktar", real, "Quantity"},
    {417, "Ilave_Rapor_Kodu", text, "Further report code"},
    {418, "Update_Kodu", text, "X marks a changed record"},
    {419, "Kapatilmis_Tutar", real, "Amount closed"},
    {420, "Odeme_Gunu", integer, "Days until payment"},
    {421, "Firma_Doviz_Tipi", integer, "The company's currency"},
    {422, "Firma_Doviz_Tutari", real, "Amount in that currency"},
    {423, "Plasiyer_Kodu", text, "Salesperson"},
    {424, "Ent_Ref_Key", text, "Integration key of the document"},
    {425, "Inc_Key_Number", integer, "Row number, given by the database"},
    {426, "Rapor_Kodu2", text, "Report code 2"},
    {427, "DuzeltmeTarihi", date, "Date of the last change"},
    {428, "S_Yedek1", text, "Spare"},
    {429, "S_Yedek2", text, "Spare"},
    {430, "F_Yedek1", real, "Spare"},
    {431, "F_Yedek2", real, "Spare"},
    {432, "C_Yedek1", text, "Spare"},
    {433, "C_Yedek2", text, "Spare"},
    {434, "B_Yedek1", integer, "Spare"},
    {435, "I_Yedek1", integer, "Spare"},
    {436, "L_Yedek1", integer, "Spare"},
    {437, "D_Yedek1", date, "Spare"},
    {438, "Proje_Kodu", text, "Project code"},
    {439, "OnayTipi", text, "Approval type"},
    {440, "OnayNum", integer, "Approval number"},
};

} // namespace

const Class& TCariHareket::staticClass() {
    // The GUID identifies the interface to clients and must not change. The table is built at the
    // first call and shared by later ones.
    static const Class table = Class::of<TCariHareket>("ICariHareket", "{56107E19-5A6C-4202-9444-32A6B261D2FA}")
                                   .inherits<TData2>()
                                   .with([](auto& columns) { addColumns(columns, fields); })
                                   .build();
    return table;
}

// Rows go by INC_KEY_NUMBER, which the database gives, and not by account or document.
TCariHareket::TCariHareket(TKernel& kernel, TSirket& sirket)
    : TData2{kernel, sirket, {5, 9}, {"CAHAR", "INC_KEY_NUMBER", "INC_KEY_NUMBER", "CAHAR_SEQ"}} {}

} // namespace talvoren
