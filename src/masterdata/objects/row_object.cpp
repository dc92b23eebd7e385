/*
 * Reads, inserts, updates and deletes a record that is a single table row, with the table, keys
 * and messages taken from a RowKind. Each operation runs the base class's step first, then opens a
 * session bracket that lasts to the end of the method. Update and delete look the row up by the
 * subclass's key condition before they write.
 */
#include "masterdata/objects/row_object.hpp"

namespace talvoren {

// Keeps a reference to kind, which must outlive the object. mapping_ is initialised after kind_,
// because discoverColumns() reads the table name from it.
RowObject::RowObject(TKernel& kernel, TSirket& sirket, const RowKind& kind, Ref<FieldObject> values)
    : MasterObject{kernel, sirket, kind.program, kind.table}, kind_{kind}, values_{std::move(values)} {}

bool RowObject::kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) {
    TData::kayitOku(OkumaTipi, Kisit);
    const auto bracket = enterSession();
    const bool found = openOrMove(OkumaTipi, Kisit);
    // otAc leaves the values alone; the other read types load them from the query, whether or not
    // a row was found.
    if (OkumaTipi != TOkumaTipi::otAc) SahalariNesneyeYukle(query(), values());
    return found;
}

void RowObject::kayitYeni() {
    TData::kayitYeni();
    const auto bracket = enterSession();
    YeniKayitKontrol();
    write(ErrorCode::operationFailed, kind_.insertFailed, [&] { return InsertCumlesiOlustur(mapping_, values()); });
}

void RowObject::kayitDuzelt() {
    TData::kayitDuzelt();
    const auto bracket = enterSession();
    // The look-up also calls keyCondition(), which puts the key values into their stored form
    // before the update is built.
    if (!isStored()) refuse(ErrorCode::statementFailed, kind_.notThereToUpdate);

    TXQuery row;
    if (!lookUp(row, selectRow(), kind_.readFailed)) HataVer(ErrorCode::notDefined, kind_.vanished);
    const auto stored = values().blank();
    SahalariNesneyeYukle(row, *stored);

    write(ErrorCode::statementFailed, kind_.updateFailed, [&] {
        return kind_.keys.size() == 1 ? mapping_.UpdateCumlesiOlustur(values(), *stored, kind_.keys.front())
                                      : mapping_.UpdateCumlesiOlusturCokAnahtar(values(), *stored, kind_.keys);
    });
}

void RowObject::kayitSil() {
    TData::kayitSil();
    const auto bracket = enterSession();
    if (!isStored()) refuse(kind_.notThereToDeleteCode, kind_.notThereToDelete);
    write(ErrorCode::statementFailed, kind_.deleteFailed,
          [&] { return mapping_.DeleteCumlesiOlusturCokAnahtar(values(), kind_.keys); });
}

SqlText RowObject::qualifiedTable() const {
    return kind_.database == RowKind::Database::system ? QualifiedTableName(systemDatabase, kind_.table.str())
                                                       : kind_.table;
}

void RowObject::refuse(ErrorCode Kod, std::string_view Hata) {
    HataVer(Kod, Hata, kind_.repeatsRefusalAsDetail ? Hata : "");
}

TableMapping RowObject::discoverColumns() const {
    const auto bracket = enterSession();
    return TableMapping{qualifiedTable()};
}

} // namespace talvoren
