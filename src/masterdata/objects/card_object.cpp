/*
 * Reads, inserts, updates and deletes a card whose values are split over a basic and an extra
 * table, joined by their keys. Each half keeps its table, values and mapping together, and the
 * statements are built from these. A derived class brings its rules in through KayitKontrol, which
 * runs before anything is written. The public operations hold a session bracket until they return,
 * and the extra half is written when it is filled.
 */
#include "masterdata/objects/card_object.hpp"

#include "platform/base/clock.hpp"

namespace talvoren {

// The halves are opened in the initialisers. That works because the base is complete by then and
// open uses nothing but the base and its arguments.
CardObject::CardObject(TKernel& kernel, TSirket& sirket, const CardKind& kind, Ref<FieldObject> basic,
                       Ref<FieldObject> extra)
    : MasterObject{kernel, sirket, kind.program, kind.basic.name},
      kind_{kind},
      basic_{open(kind.basic, std::move(basic))},
      extra_{open(kind.extra, std::move(extra))} {}

bool CardObject::kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) {
    TData::kayitOku(OkumaTipi, Kisit);
    const auto bracket = enterSession();
    const bool found = openOrMove(OkumaTipi, ownTableCondition(Kisit), selectJoined());
    // With otAc the query is opened and the objects keep the values they have.
    if (OkumaTipi != TOkumaTipi::otAc) loadRow(query(), basic(), extra());
    return found;
}

void CardObject::kayitYeni() {
    TData::kayitYeni();
    const auto bracket = enterSession();
    // The check must come before the first write: it may refuse the card, and it fills in values
    // that the insert then stores.
    KayitKontrol(Change::insert);
    // There is no stored row yet, so a blank object takes the place that the row read from the
    // table has in updateCard.
    keepStoredValues(*basic().blank());

    insert([&] { return InsertCumlesiOlustur(basic_.mapping, basic()); });
    if (extra_.isFilled()) insertExtra();
}

void CardObject::kayitDuzelt() {
    TData::kayitDuzelt();
    const auto bracket = enterSession();
    // Unfilled basic values still go through updateCard when the kind has no message for a missing
    // extra row. Otherwise the extra half is written alone, and if that is unfilled too, nothing
    // happens.
    if (basic_.isFilled() || kind_.extraNotStored.empty())
        updateCard();
    else if (extra_.isFilled())
        updateExtraAlone();
}

void CardObject::kayitSil() {
    TData::kayitSil();
    const auto bracket = enterSession();
    if (!isStored()) {
        const auto message = replaceFirst(kind_.notThereToDelete, "{}", code());
        HataVer(ErrorCode::operationFailed, message, kind_.repeatsRefusalAsDetail ? message : "");
    }
    // The statement is for the basic table. An extra row that remains is cleared by insertExtra
    // when the code is used again.
    write(ErrorCode::statementFailed, {kind_.deleteFailed},
          [&] { return basic_.mapping.DeleteCumlesiOlustur(basic(), kind_.basic.key.str()); });
}

bool CardObject::isStored() {
    return exists(basic_.selectRow(), kind_.lookUpFailed);
}

void CardObject::refuse(ErrorCode Kod, std::string_view Hata, std::string_view Detay) {
    basic().HataVer(Kod, Hata, Detay.empty() && kind_.repeatsRefusalAsDetail ? Hata : Detay);
}

SqlText CardObject::Half::selectRow() const {
    return sql("Select * From {} Where ({} = {})", table.name, table.key, code());
}

CardObject::Half CardObject::open(const CardTable& table, Ref<FieldObject> values) const {
    const auto bracket = enterSession();
    return {table, std::move(values), TableMapping{table.name}};
}

// The text ends inside its where clause, so that updateCard can go on with AND. Being an inner
// join, it gives no row for a card that is absent from either table.
SqlText CardObject::selectJoined() const {
    return sql(" Select * From {0}, {1} where {0}.{2} = {1}.{3} ", kind_.basic.name, kind_.extra.name, kind_.basic.key,
               kind_.extra.key);
}

// The extra table repeats some of the basic one's names, the code among them, which would make them ambiguous in the
// join. Inside the subquery they are the basic table's; a name that only the extra table has still reaches it.
std::string CardObject::ownTableCondition(const std::string& Kisit) const {
    // For a stock item, a Kisit of X becomes StSabit.STOK_KODU IN (SELECT STOK_KODU FROM StSabit
    // WHERE X). A blank one must give no condition at all, since WHERE with nothing after it is
    // not valid.
    if (isBlank(Kisit)) return {};
    const auto& [table, key] = kind_.basic;
    return sql("{0}.{1} IN (SELECT {1} FROM {0} WHERE ", table, key).str() + Kisit + ")";
}

void CardObject::loadRow(const TXQuery& row, FieldObject& basic, FieldObject& extra) const {
    SahalariNesneyeYukle(row, basic, &extra, basic.fieldCount() - 1);
}

// insertExtra sends its delete through here too, so a failure of that is reported with the insert
// message.
void CardObject::insert(const std::function<SqlText()>& statement) {
    write(ErrorCode::operationFailed, {kind_.insertFailed, WriteFailure::withCause}, statement);
}

// The date and the user are set here over whatever the caller gave. The old row is deleted when
// both halves carry the same code, so an extra half with another code removes nothing.
void CardObject::insertExtra() {
    extra().date("KayitTarihi") = today();
    extra().text("KayitYapanKul") = "TalvorenX";
    // What a deleted card of this code has left behind would make the new one fail half written.
    if (extra_.code() == code())
        insert([&] { return extra_.mapping.DeleteCumlesiOlustur(extra(), kind_.extra.key.str()); });
    insert([&] { return InsertCumlesiOlustur(extra_.mapping, extra()); });
}

void CardObject::updateCard() {
    KayitKontrol(Change::update);

    // The join is needed when both halves will be compared with what is stored. For the basic half
    // alone its own table is enough, and the card needs no extra row.
    const auto statement = extra_.isFilled()
                               ? sql("{}AND {}.{} = {}", selectJoined(), kind_.basic.name, kind_.basic.key, code())
                               : basic_.selectRow();
    TXQuery row;
    if (!lookUp(row, statement, kind_.readFailed))
        HataVer(ErrorCode::notDefined, replaceFirst(kind_.notStored, "{}", code()));
    // The stored row is loaded into blank objects, because loading it into the card's own would
    // overwrite the new values before they are written.
    const auto storedBasic = basic().blank();
    const auto storedExtra = extra().blank();
    loadRow(row, *storedBasic, *storedExtra);

    keepStoredValues(*storedBasic);
    TabloGuncelle(basic_, *storedBasic);
    if (extra_.isFilled()) TabloGuncelle(extra_, *storedExtra);
}

// KayitKontrol is not run here. The extra row must exist already: a missing one is an error and is
// not inserted.
void CardObject::updateExtraAlone() {
    TXQuery row;
    if (!lookUp(row, extra_.selectRow(), kind_.lookUpFailed)) HataVer(ErrorCode::notDefined, kind_.extraNotStored);
    const auto stored = extra().blank();
    SahalariNesneyeYukle(row, *stored);
    TabloGuncelle(extra_, *stored);
}

void CardObject::TabloGuncelle(const Half& half, FieldObject& stored) {
    write(ErrorCode::statementFailed, {kind_.updateFailed},
          [&] { return half.mapping.UpdateCumlesiOlustur(*half.values, stored, half.table.key.str()); });
}

} // namespace talvoren
