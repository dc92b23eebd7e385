/*
 * Holds one table row as a list of named values and writes it back through a short-lived query
 * object. Reading fills the list from the object's own query and clears the change marks, while
 * assigning a value sets its mark. An insert sends the whole list, an update the marked values,
 * and a delete needs the keys alone. The public record operations each enter the session, run the
 * TData version, and then do their own work. Writers come from SorguNesnesiOlustur, which opens
 * them on no row and gives them the key names.
 */
#include "root/objects/data2.hpp"

#include "platform/automation/binding.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr std::string_view inserting = "Yeni kayıt";
constexpr std::string_view updating = "Kayıt düzeltme";

} // namespace

const Class& TData2::staticClass() {
    static const Class table =
        Class::of<TData2>("IData2", "{C2F2D5C4-1782-4D7D-AFEB-A84312FBD3EE}")
            .inherits<TData>()
            .method("SahalariTemizle", &TData2::SahalariTemizle, "Forgets every assigned value")
            .property("SilmeIcinGerekliSahalar", &TData2::keyFields_, "The key fields, parted by semicolons")
            .property("SonKayitNoAl", &TData2::SonKayitNoAl, &TData2::SetSonKayitNoAl,
                      "kayitYeni fetches the new row's number")
            .build();
    return table;
}

// Key and number column names are upper-cased here because kayitDuzelt compares them exactly with
// stored field names. The sequence name keeps its case. The object's query is opened at once on no
// row.
TData2::TData2(TKernel& kernel, TSirket& sirket, ModuleProgram program, const TableKeys& keys)
    : TData{kernel, sirket, program, keys.table},
      keyFields_{upperAscii(trim(keys.keyFields))},
      autoIncField_{upperAscii(trim(keys.autoIncField))},
      sequenceName_{trim(keys.sequenceName)} {
    const auto bracket = enterSession();
    query().OpenSQL(BosSorguMetni());
}

bool TData2::kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) {
    const auto bracket = enterSession();
    TData::kayitOku(OkumaTipi, Kisit);
    const bool found = openOrMove(OkumaTipi, Kisit);
    // Runs even when no row was found: the columns then become empty and unmarked, so old values
    // don't survive a failed read. They still count as assigned for SahaBul.
    SatiriSahalaraAl();
    return found;
}

void TData2::kayitYeni() {
    const auto bracket = enterSession();
    TData::kayitYeni();
    if (values_.empty()) HataVer(ErrorCode::insertFailed, inserting, "Yeni kayıt için saha atamaları yapılmalı");
    KayitEkle();
}

// Checks the keys before the record is begun, so a refusal leaves nothing half written. With keys
// "A;B" and B as the number column, A must have been assigned and B must not. A read or a fetched
// number also counts as an assignment of B, so SahalariTemizle is needed before such an object can
// insert again.
void TData2::KayitEkle() {
    const auto writer = SorguNesnesiOlustur();
    writer->SequenceName = sequenceName_;
    writer->GetIdentity = fetchesNumber_;
    for (const auto& key : writer->MasterFields) {
        if (OtoArtanSahaMi(key) && SahaBul(key))
            HataVer(ErrorCode::insertFailed, inserting,
                    autoIncField_ + " autoincremental sahası için değer ataması yapılamaz");
        if (!OtoArtanSahaMi(key) && !SahaBul(key)) refuseMissingKey(inserting);
    }

    writer->InsertRecord();
    // Change marks play no part in an insert. The number column is skipped here as well, since the
    // check above sees it only when it is one of the keys.
    for (const auto& field : values_)
        if (!OtoArtanSahaMi(field.name)) (*writer)[field.name] = field.value;
    reportingAs(ErrorCode::insertFailed, inserting, [&] { writer->Post(); });
    // Has to follow Post, which is what creates the row whose number is taken.
    if (fetchesNumber_) SahaDegeriAta(autoIncField_, writer->IdentityValue);
}

void TData2::kayitDuzelt() {
    const auto bracket = enterSession();
    TData::kayitDuzelt();
    const auto writer = SorguNesnesiOlustur();
    copyKeysTo(*writer, updating);
    // At this point the writer holds the keys and none of the other values. The changed fields
    // must be set after ClearChangeFlags, or their own marks would be cleared with those of the
    // keys.
    writer->SaveKeyValues();
    writer->ClearChangeFlags();

    // The exact comparison works because both sides are upper case. A key is never written as a
    // change: assigning a new key value selects another row instead. The marks stay set after
    // Post, so a second call sends the same fields again.
    for (const auto& field : values_)
        if (field.changed && std::ranges::count(writer->MasterFields, field.name) == 0)
            (*writer)[field.name] = field.value;
    reportingAs(ErrorCode::updateFailed, updating, [&] { writer->Post(); });
}

// Values other than the keys are ignored, and the list is left as it was after the row is gone.
void TData2::kayitSil() {
    const auto bracket = enterSession();
    TData::kayitSil();
    const auto writer = SorguNesnesiOlustur(QueryOption::externalDeleteSupport);
    copyKeysTo(*writer, "Kayıt Silme");
    reportingAs(ErrorCode::deleteFailed, "Kayıt silme", [&] { writer->DeleteRecord(); });
}

void TData2::SetSonKayitNoAl(bool on) {
    // Without a sequence name the setter refuses false as well as true.
    if (sequenceName_.empty())
        HataVer(ErrorCode::wrongUse, "Son kayıt numarası", "Bu nesne için son kayıt numara ataması geçersiz");
    fetchesNumber_ = on;
}

Variant TData2::SahaDegeriAl(std::string_view name) const {
    const auto* field = find(name);
    return field ? field->value : Variant{};
}

void TData2::SahaDegeriAta(std::string_view name, Variant value) {
    const auto* known = find(name);
    // The pointer from find is const, so its distance from the start of the list gives the index
    // of the entry to change. A new name is stored in upper case at the end. Adding one may move
    // the list, so pointers from find must not be kept across an assignment.
    auto& field = known ? values_[known - values_.data()] : values_.emplace_back(Value{upperAscii(name)});
    field.value = std::move(value);
    // Set even when the new value equals the old one.
    field.changed = true;
}

bool TData2::SahaDegistiMi(std::string_view name) const {
    const auto* field = find(name);
    return field && field->changed;
}

void TData2::DegisenSahalariTemizle() {
    for (auto& field : values_) field.changed = false;
}

void TData2::SatiriSahalaraAl() {
    for (int index = 0; index < query().InternalFieldCount(); ++index) {
        const auto field = query().Fields(index);
        SahaDegeriAta(field.FieldName(), query().Found() ? field.AsVariant() : Variant{});
    }
    // Needed because SahaDegeriAta has just marked each column as changed. It also clears the
    // marks of assigned names that the query doesn't have.
    DegisenSahalariTemizle();
}

SqlText TData2::BosSorguMetni(std::optional<QueryOption> option) const {
    // The condition is never true, so the query gives the columns without a row. The option's
    // line, if there is one, comes last.
    return sql("Select * From {}\r\n Where 1 = 2 \r\n{}", TableName(),
               option ? trustedSql(std::string{optionLine(*option)}) : SqlText{});
}

std::unique_ptr<TXQuery> TData2::SorguNesnesiOlustur(std::optional<QueryOption> option) const {
    auto writer = std::make_unique<TXQuery>();
    writer->AfterInsertOpr = aiNone;
    writer->AfterUpdateOpr = auNone;
    writer->AfterDeleteOpr = adNone;
    writer->TableName = TableName().str();
    // Blank parts are dropped: "A; ;B;" gives A and B.
    for (const auto& key : split(keyFields_, ";"))
        if (!isBlank(key)) writer->MasterFields.push_back(trim(key));
    writer->OpenSQL(BosSorguMetni(option));
    return writer;
}

const TData2::Value* TData2::find(std::string_view name) const {
    const auto found = std::ranges::find_if(values_, [&](const Value& field) { return sameText(field.name, name); });
    return found == values_.end() ? nullptr : &*found;
}

void TData2::refuseMissingKey(std::string_view operation) {
    HataVer(ErrorCode::keyMissing, operation, keyFields_ + " sahası/sahaları için değer ataması yapılmalı");
}

void TData2::copyKeysTo(TXQuery& writer, std::string_view operation) {
    for (const auto& key : writer.MasterFields) {
        // An assigned but empty key passes this test; only one that is absent from the list is
        // refused.
        if (!SahaBul(key)) refuseMissingKey(operation);
        writer[key] = SahaDegeriAl(key);
    }
}

} // namespace talvoren
