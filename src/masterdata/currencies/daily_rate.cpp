/*
 * Describes one currency's rates of one day, a row of DOVIZ in the system database, and publishes
 * them as an automation object. The day and the currency number together are the key. The
 * overrides tie a new row to an existing currency and cut the day down to its date whenever the
 * key is built.
 */
#include "masterdata/currencies/daily_rate.hpp"

#include "masterdata/objects/row_binding.hpp"

namespace talvoren {
namespace {

using enum FieldKind;

// The rates are stored for as many units as the currency's BIRIM says, not for one. With BIRIM 100
// and a DOV_ALIS of 25, findRate gives 0.25.
constexpr FieldSpec fields[] = {
    {401, "Sira", integer, "Currency number"},
    {402, "Tarih", date, "The day; a time is dropped"},
    {403, "DOV_ALIS", real, "Buying rate"},
    {404, "DOV_SATIS", real, "Selling rate"},
    {405, "EFF_ALIS", real, "Buying rate of banknotes"},
    {406, "EFF_SATIS", real, "Selling rate of banknotes"},
    {407, "S_Yedek1", text, "Spare"},
    {408, "F_Yedek1", real, "Spare"},
    {409, "F_Yedek2", real, "Spare"},
    {410, "I_Yedek1", integer, "Spare"},
};

constexpr FieldInterface IKur{"IKur", "{98A50F37-541E-4E03-B5D2-5F46A708B522}", fields};

const RowKind rateRow{
    .program = {18, 2},
    .database = RowKind::Database::system,
    .table = "DOVIZ",
    .keys = {"TARIH", "SIRA"},
    .lookUpFailed = "DOVIZ tablosunda kayıt aranırken bir hata oluştu.",
    .readFailed = "Kur bilgisi sistemde bulunmaya çalışılırken hata oluştu.",
    .insertFailed = {"DOVIZ tablosuna kayıt yapılırken hata oluştu."},
    .updateFailed = {"DOVIZ tabloları update edilirken hata oluştu"},
    .deleteFailed = {"Kur bilgisi silinmeye çalışılırken veritabanı hatası oluştu"},
    .notThereToUpdate = "Aranılan kur kaydı bulunamadı",
    .vanished = "Döviz bulunamadı",
    .notThereToDelete = "Silinmek istenen kur bilgisi sistemde bulunamadı.",
};

} // namespace

const Class& TKur::staticClass() {
    static const Class table = rowClass<TKur>(IKur).build();
    return table;
}

TKur::TKur(TKernel& kernel, TSirket& sirket) : RowObject{kernel, sirket, rateRow, makeObject<FieldObjectOf<IKur>>()} {}

// The currency is looked up first, so that an unknown number is reported as notDefined before the
// key is checked for a duplicate.
void TKur::YeniKayitKontrol() {
    if (!exists(sql("SELECT * FROM {} WHERE SIRA = {}", QualifiedTableName(systemDatabase, "KUR"),
                    values().integer("Sira")),
                "KUR tablosunda kayıt aranırken bir hata oluştu."))
        refuse(ErrorCode::notDefined, "Verilen doviz sıra numarası tanımsız.");
    if (isStored()) refuse(ErrorCode::alreadyExists, "Verilen tarih ve doviz sıra numarası için kur tanımı yapılmış.");
}

SqlText TKur::keyCondition() {
    // A row that is written with a time would never be found again.
    auto& day = values().date("Tarih");
    // The reference makes this change the object's own field, not a copy: a Tarih of 5 March 14:30
    // reads 5 March 0:00 once the key has been built.
    day = day.dateOnly();
    return sql("TARIH = {} AND SIRA = {}", sqlDate(day), values().integer("Sira"));
}

} // namespace talvoren
