/*
 * Describes a currency's row in the system table KUR and publishes it as an automation object. The
 * field list and the row description go to RowObject through the constructor, and the two
 * overrides supply what differs from other rows: the check of a new record and the condition that
 * picks a stored one. The rate download hangs on the same object but reads none of its fields, so
 * it can be called on an empty one.
 */
#include "masterdata/currencies/currency.hpp"

#include "masterdata/currencies/rate_download.hpp"
#include "masterdata/objects/row_binding.hpp"

namespace talvoren {
namespace {

using enum FieldKind;

// KAVRINSIRA links a row to the downloaded rates: an element whose TIP is 7 is stored under the
// Sira of the row whose KAVRINSIRA is 7.
constexpr FieldSpec fields[] = {
    {401, "Sira", integer, "Currency number, given by the database"},
    {402, "BIRIM", smallInteger, "The number of units that a rate is the price of"},
    {403, "ISIM", text, "Name"},
    {404, "KAVRINSIRA", integer, "Its number at the rate service"},
};

constexpr FieldInterface IDoviz{"IDoviz", "{49CB551C-5879-417D-9E5A-0F2740FA874F}", fields};

const RowKind currencyRow{
    .program = {18, 1},
    .database = RowKind::Database::system,
    .table = "KUR",
    .keys = {"SIRA"},
    .lookUpFailed = "Döviz bulunmaya çalışırken bir hata oluştu",
    .readFailed = "Döviz sistemde bulunmaya çalışılırken hata oluştu.",
    .insertFailed = {"KUR tablosuna kayıt yapılırken hata oluştu.", WriteFailure::withCause},
    .updateFailed = {"KUR tabloları update edilirken hata oluştu.", WriteFailure::withCause},
    .deleteFailed = {"Döviz silinmeye çalışılırken veritabanı hatası oluştu.", WriteFailure::withCause},
    .notThereToUpdate = "Aranılan döviz kaydı bulunamadı",
    .vanished = "Döviz bulunamadı",
    .notThereToDelete = "Silinmek istenen döviz sistemde bulunamadı.",
};

} // namespace

const Class& TDoviz::staticClass() {
    static const Class table = rowClass<TDoviz>(IDoviz)
                                   .method(405, "DovizKurGuncelle", &TDoviz::DovizKurGuncelle, "DovTarih",
                                           "Downloads a day's rates of all currencies; those already stored stay")
                                   .build();
    return table;
}

TDoviz::TDoviz(TKernel& kernel, TSirket& sirket)
    : RowObject{kernel, sirket, currencyRow, makeObject<FieldObjectOf<IDoviz>>()} {}

void TDoviz::DovizKurGuncelle(DateTime DovTarih) {
    // The bracket lasts until the method returns, so the whole download, which reads its settings
    // through session(), runs within it.
    const auto bracket = enterSession();
    reportingAs(ErrorCode::ruleBroken, "Doviz kur güncelleme işlemi başarısız.",
                [&] { DovizKurlariniYukle(DovTarih); });
}

void TDoviz::YeniKayitKontrol() {
    // Unit and name count together: a name stored with unit 1 can be entered again with unit 100.
    // Sira takes no part, because the database gives it.
    if (exists(sql("SELECT * FROM {} WHERE BIRIM = {} AND ISIM = {}", qualifiedTable(), values().integer("BIRIM"),
                   values().text("ISIM")),
               currencyRow.lookUpFailed))
        refuse(ErrorCode::alreadyExists, "Girilmek istenen döviz önceden kayıtlı...");
}

SqlText TDoviz::keyCondition() {
    return sql("SIRA = {}", values().integer("Sira"));
}

} // namespace talvoren
