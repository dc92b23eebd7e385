/*
 * Describes the rows of the table PROJE and checks a new project before it is stored. RowObject
 * does the reading and writing from the table, key and messages in projectRow, with the values
 * held in a field object made from IProje. YeniKayitKontrol settles the type, then the code, and
 * last the reference code, whose rule depends on a parameter in the database.
 */
#include "masterdata/chart/project.hpp"

#include "masterdata/objects/row_binding.hpp"

namespace talvoren {
namespace {

using enum FieldKind;

// The checks below find Tur, Proje_Kodu and Ref_Kod by these names and read them as text, so name
// and kind must change in both places.
constexpr FieldSpec fields[] = {
    {401, "ISLETME_KODU", smallInteger, "Plant; a new row takes the session's"},
    {402, "Proje_Kodu", text, "Project code"},
    {403, "Tur", text, "A main project, M sub-project"},
    {404, "Proje_Aciklama", text, "Description"},
    {405, "Rapor_Kod1", text, "Report code 1"},
    {406, "Rapor_Kod2", text, "Report code 2"},
    {407, "Ref_Kod", text, "Reference code"},
    {408, "SORUMLU", text, "Person in charge"},
    {409, "DURUM", text, "State"},
    {410, "AKTIF", smallInteger, "Active"},
    {411, "BASTAR", date, "First day"},
    {412, "BITTAR", date, "Last day"},
    {413, "CYEDEK1", text, "Spare"},
    {414, "CYEDEK2", text, "Spare"},
    {415, "IYEDEK1", integer, "Spare"},
    {416, "IYEDEK2", integer, "Spare"},
    {417, "FYEDEK1", real, "Spare"},
    {418, "FYEDEK2", real, "Spare"},
    {419, "DYEDEK1", date, "Spare"},
    {420, "DYEDEK2", date, "Spare"},
    {421, "STRYEDEK1", text, "Spare"},
    {422, "STRYEDEK2", text, "Spare"},
};

constexpr FieldInterface IProje{"IProje", "{D1CACFE0-CB54-4D91-AFC3-069937BC1563}", fields};

// The key column named here is the one that keyCondition compares; the two must agree.
const RowKind projectRow{
    .program = {4, 18},
    .database = RowKind::Database::company,
    .table = "PROJE",
    .keys = {"PROJE_KODU"},
    .lookUpFailed = "Proje sistemde bulunmaya çalışılırken hata oluştu.",
    .readFailed = "Proje sistemde bulunmaya çalışılırken hata oluştu.",
    .insertFailed = {"PROJE tablosuna kayıt yapılırken hata oluştu.", WriteFailure::withCause},
    .updateFailed = {"PROJE tablosu update edilirken hata oluştu.", WriteFailure::withCause},
    .deleteFailed = {"PRoje silinmeye çalışılırken veritabanı hatası oluştu", WriteFailure::withCause},
    .notThereToUpdate = "Değiştirilmek istenen  proje kaydı bulunamadı",
    .vanished = "Proje sistemde bulunamadı",
    .notThereToDelete = "Silinmek istenen proje kodu bulunamadı",
    .notThereToDeleteCode = ErrorCode::statementFailed,
    .repeatsRefusalAsDetail = true,
};

} // namespace

const Class& TProje::staticClass() {
    // Uses the same IProje as the constructor, so the published properties match the fields that
    // each object holds.
    static const Class table = rowClass<TProje>(IProje).build();
    return table;
}

TProje::TProje(TKernel& kernel, TSirket& sirket)
    : RowObject{kernel, sirket, projectRow, makeObject<FieldObjectOf<IProje>>()} {}

void TProje::YeniKayitKontrol() {
    auto& type = values().text("Tur");
    // An empty type or a single space becomes M, a sub-project. This precedes the test below,
    // which would refuse it.
    if (type.empty() || type == " ") type = "M";
    if (!isOneOf(type, "AM")) refuse(ErrorCode::valueNotAllowed, "Tür (A)na veya (M)uavin olmalıdır.");

    // Tested before the lookup, which would otherwise search for a project without a code.
    if (isBlank(values().text("Proje_Kodu"))) HataVer(ErrorCode::codeEmpty, "Proje Kodu Boş Olamaz");
    if (exists(selectRow(), "Proje türü seçilirken hata oluştu"))
        HataVer(ErrorCode::notDefined, "Proje Kodu Proje Tablosunda Tanımlı");
    checkReferenceCode();
}

// The code alone picks the row; the plant in ISLETME_KODU is not part of the condition.
SqlText TProje::keyCondition() {
    return sql("PROJE_KODU = {}", values().text("Proje_Kodu"));
}

// MuhaPrm decides whether projects carry a reference code. With E it must be filled in and defined
// in Muharef; with anything else, H being the fallback, a given code is dropped without a message.
void TProje::checkReferenceCode() {
    TXQuery parameters;
    // Without a parameter row there is no rule to apply, and the reference code stays as given.
    if (!parameters.OpenSQL("Select Ref From MuhaPrm")) return;

    // A reference, so clear() below empties the value that is about to be saved.
    auto& reference = values().text("Ref_Kod");
    if (parameters["REF"].AsChar('H') != 'E')
        reference.clear();
    else if (isBlank(reference))
        HataVer(ErrorCode::codeEmpty, "Referans kodu boş geçilemez");
    else if (!exists(sql("Select Grup_Kod From Muharef Where Grup_Kod = {}", trim(reference)),
                     "Referans kodu bulunurken hata oluştu"))
        HataVer(ErrorCode::notDefined, "Referans Kodu MUHAREF Tablosunda Tanımsız");
}

} // namespace talvoren
