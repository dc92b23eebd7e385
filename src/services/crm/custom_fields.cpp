/*
 * Loads the user-defined fields of a kind of record and moves their values between text and the
 * typed columns of an extension row. AlanlariYukle fills the list; the other methods work on the
 * fields it left there, so before it has run they find none. SatirdanAl turns a row's columns into
 * each field's Veri and SatiraYaz turns Veri back, both choosing the conversion by the column's
 * type through kindOf. ZorunluAlanBos judges the row's columns and not Veri, so values must reach
 * the row before it is asked.
 */
#include "services/crm/custom_fields.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/session/context.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// A field's definition, as the query of its definition and its link gives it.
const RecordTable<TCRMKulAlanNesne>& definitionColumns() {
    using R = TCRMKulAlanNesne;
    // The names must match the select list in AlanlariYukle; CIZGILIMI exists there only as an
    // alias of C_YEDEK1.
    static const RecordTable<R> table{
        {"ALANADI", &R::AlanAdi},          {"ALANTIPI", &R::AlanTipi}, {"BASLIK", &R::Baslik},
        {"COMPONENTTIP", &R::KontrolTipi}, {"ONDEGER", &R::OnDeger},   {"ZORUNLU", &R::Zorunlu},
        {"UZUNLUK", &R::Uzunluk},          {"CIZGILIMI", &R::Cizgili},
    };
    return table;
}

/// How a column holds a value. Every kind has one, so that no value is dropped and no mandatory field goes unchecked.
enum class ValueKind { text, integer, number, date, boolean, bytes };

// The conversions below all switch on this result, so a type moved to another kind changes
// reading, writing and the mandatory check together. A type not listed is handled as text.
ValueKind kindOf(TFieldType type) {
    using enum TFieldType;
    switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
    case ftBytes: return ValueKind::integer;
    case ftFloat:
    case ftCurrency:
    case ftBCD: return ValueKind::number;
    case ftDate:
    case ftTime:
    case ftDateTime: return ValueKind::date;
    case ftBoolean: return ValueKind::boolean;
    case ftVarBytes: return ValueKind::bytes;
    default: return ValueKind::text;
    }
}

// Blanks around the number are ignored, but the error quotes the text as it was given.
std::int64_t integerOf(const std::string& text) {
    if (const auto number = tryParseInteger(trim(text))) return *number;
    throw EConvertError{fmt::format("'{}' is not a valid integer value", text)};
}

// Accepts the E and H that readValue gives, so a boolean that was read can be written back. Blanks
// and case do not matter: " e " is trimmed and folded to "E" and gives true. An empty text matches
// neither list and throws.
bool switchOf(const std::string& text) {
    const auto letter = upperAscii(trim(text));
    if (letter == "E" || letter == "1" || letter == "TRUE") return true;
    if (letter == "H" || letter == "0" || letter == "FALSE") return false;
    throw EConvertError{fmt::format("'{}' is not a valid boolean value", text)};
}

// Converts by the type of the target column, not by the field's AlanTipi. SatiraYaz calls it only
// with a text that is not empty, so the parsers are not asked to make a value of nothing.
void writeValue(WritableField column, const std::string& text) {
    const auto& formats = currentFormats();
    switch (kindOf(column.DataType())) {
    case ValueKind::text: column = text; break;
    case ValueKind::integer: column = integerOf(text); break;
    case ValueKind::number: column = parseFloat(trim(text), formats); break;
    case ValueKind::date: column = parseDateTime(trim(text), formats); break;
    // The switch is stored as the integer 1 or 0.
    case ValueKind::boolean: column = std::int64_t{switchOf(text)}; break;
    case ValueKind::bytes: column = Bytes{text.begin(), text.end()}; break;
    }
}

/// A NULL column gives the empty text, which means no value.
std::string readValue(const TField& column) {
    if (column.IsNull()) return {};
    // These are the formats writeValue parses with, so numbers and dates are read and written by
    // the same rules.
    const auto& formats = currentFormats();
    switch (kindOf(column.DataType())) {
    case ValueKind::text: return column.AsString();
    case ValueKind::integer: return std::to_string(column.AsLargeInt());
    case ValueKind::number: return floatToText(column.AsFloat(), formats);
    case ValueKind::date: return dateToText(column.AsDateTime(), formats);
    case ValueKind::boolean: return column.AsBoolean() ? "E" : "H";
    case ValueKind::bytes: {
        const auto bytes = column.AsBytes();
        return {bytes.begin(), bytes.end()};
    }
    }
    return {};
}

// Decides what counts as not filled in for a mandatory field. A 0 in a number column is empty just
// as NULL is, while a boolean that is not NULL is filled in even when it is false.
bool isEmptyValue(const TField& column) {
    if (column.IsNull()) return true;
    switch (kindOf(column.DataType())) {
    case ValueKind::text: return column.AsString().empty();
    case ValueKind::integer: return column.AsLargeInt() == 0;
    case ValueKind::number: return column.AsFloat() == 0;
    case ValueKind::date: return !column.AsDateTime().isSet();
    case ValueKind::boolean: return false;
    case ValueKind::bytes: return column.AsBytes().empty();
    }
    return true;
}

} // namespace

// Returns the position of the new item. Blank texts are skipped, so positions count the items
// kept: adding "A", " " and "B" gives 0, -1 and 1.
int TCRMKulAlanNesne::ItemEkle(std::string_view text) {
    if (isBlank(text)) return -1;
    AlanItemleri.emplace_back(text);
    return AlanItemSayisi() - 1;
}

std::string TCRMKulAlanNesne::AlanItem(int index) const {
    return index < 0 || index >= AlanItemSayisi() ? std::string{} : AlanItemleri[static_cast<std::size_t>(index)];
}

void TCRMKulAlanListe::AlanlariYukle(const CustomFieldTables& tables, bool webOnly) {
    // Clearing releases the list's hold on the old fields, so a pointer from AlanBul must not be
    // kept across a reload.
    fields_.clear();
    mandatory_ = false;

    // The condition 1=2 matches no row. The query is opened just for its columns, against which
    // each definition is checked below.
    TXQuery columns;
    columns.OpenSQL(sql("SELECT * FROM {} WHERE 1=2", tables.extension));
    TXQuery definitions;
    auto statement = sql("SELECT A.ALANADI, A.ALANTIPI, A.BASLIK, A.COMPONENTTIP, T.GOSTERSIRASI, T.ZORUNLU, "
                         "A.ONDEGER, T.C_YEDEK1 CIZGILIMI, A.UZUNLUK FROM {} A, {} T WHERE T.TABLOADI={} AND "
                         "T.AKTIF='E' AND A.ALANADI=T.ALANADI",
                         tables.definitions, tables.links, tables.registered);
    // Must be added before the ORDER BY, as it extends the WHERE clause.
    if (webOnly) statement += sql(" AND {}='E'", SqlIsNull("T.C_YEDEK2", TFieldType::ftString));
    statement += " ORDER BY T.GOSTERSIRASI";

    for (auto& row : definitions.rows(statement)) {
        auto field = std::make_shared<TCRMKulAlanNesne>();
        definitionColumns().load(row, *field);
        const auto& name = field->AlanAdi;
        // A definition without a column in the extension table has nowhere to keep a value, so it
        // is left out before its items are queried.
        if (!columns.FindField(name)) continue;
        TXQuery items;
        for (auto& item : items.rows(sql("SELECT DEGER FROM TblCrmYeniAlanDeger WHERE ALANADI = {} ORDER BY "
                                         "GOSTERSIRASI",
                                         name)))
            field->ItemEkle(item["DEGER"].AsString());
        // Goes through add, so that the mandatory flag is kept along with the list.
        add(std::move(field));
    }
}

void TCRMKulAlanListe::add(std::shared_ptr<TCRMKulAlanNesne> field) {
    // The flag stays set once any field is mandatory; only a reload resets it.
    mandatory_ = mandatory_ || field->Zorunlu;
    fields_.push_back(std::move(field));
}

// The result shares ownership, so the field outlives a reload for as long as the caller holds it.
std::shared_ptr<TCRMKulAlanNesne> TCRMKulAlanListe::Alan(int index) const {
    if (index < 0) throw EListError{index};
    return index < AlanSayisi() ? fields_[static_cast<std::size_t>(index)] : nullptr;
}

TCRMKulAlanNesne* TCRMKulAlanListe::AlanBul(std::string_view name) const {
    if (name.empty()) return nullptr;
    // The search runs from the end, so of two fields named "Renk" and "RENK" the later one is
    // found.
    for (auto field = fields_.rbegin(); field != fields_.rend(); ++field)
        if (sameText((*field)->AlanAdi, name)) return field->get();
    return nullptr;
}

std::string TCRMKulAlanListe::AlanVerisiAl(std::string_view name) const {
    const auto* field = AlanBul(name);
    return field ? field->Veri : std::string{};
}

void TCRMKulAlanListe::AlanVerisiAta(std::string_view name, const std::string& value) {
    // An unknown name is ignored without an error, and AlanVerisiAl gives the empty text for it.
    if (auto* field = AlanBul(name)) field->Veri = value;
}

void TCRMKulAlanListe::SatiraYaz(TXKavSet& row) const {
    // An empty Veri leaves the column as it stands; it does not set it to NULL.
    for (const auto& field : fields_)
        if (const auto column = row.FindField(field->AlanAdi); column && !field->Veri.empty())
            writeValue(*column, field->Veri);
}

void TCRMKulAlanListe::SatirdanAl(const TXKavSet& row) {
    // A NULL column empties the field's Veri. A field whose column is not in the row keeps the
    // value it had.
    for (int index = 0; index < row.FieldCount(); ++index) {
        const auto column = row.Fields(index);
        if (auto* field = AlanBul(column.FieldName())) field->Veri = readValue(column);
    }
}

int TCRMKulAlanListe::ZorunluAlanBos(const TXKavSet& row) const {
    if (!mandatory_) return -1;
    for (std::size_t index = 0; index < fields_.size(); ++index) {
        if (!fields_[index]->Zorunlu) continue;
        // A mandatory field whose column the row lacks is passed over. The position returned is
        // one that Alan accepts.
        const auto column = row.FindField(fields_[index]->AlanAdi);
        if (column && isEmptyValue(*column)) return static_cast<int>(index);
    }
    return -1;
}

} // namespace talvoren
