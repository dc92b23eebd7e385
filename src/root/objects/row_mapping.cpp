/*
 * Moves rows between database tables and automation objects by matching column names with property
 * names. SahalariNesneyeYukle puts the columns of a query row into one or two objects.
 * TableMapping goes the other way: it reads a table's columns once, when it is made, and then
 * builds INSERT, UPDATE and DELETE texts from property values. It doesn't run those statements;
 * that is left to the caller. Values pass through Column::literal, where the column's type, not
 * the value's, decides how they are written.
 */
#include "root/objects/row_mapping.hpp"

#include "core/data/query.hpp"
#include "core/localisation/dates.hpp"
#include "platform/automation/class.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

constexpr std::string_view branchColumn = "SUBE_KODU";
constexpr std::string_view plantColumn = "ISLETME_KODU";

// The full name is tried first, so a property that is really called "A_1" wins; otherwise the
// column "A_1" goes to property "A". A hidden member counts as no match, and its name isn't tried
// again without the suffix.
const Member* propertyFor(std::string_view field, const Object& object) {
    constexpr std::string_view joinSuffix = "_1";
    const auto* member = object.objectClass().find(field);
    if (!member && field.ends_with(joinSuffix))
        member = object.objectClass().find(field.substr(0, field.size() - joinSuffix.size()));
    return member && !member->hidden ? member : nullptr;
}

void loadField(const TField& field, Object& object) {
    const auto* property = propertyFor(field.FieldName(), object);
    // A query may have columns that the object doesn't know, and they are passed over.
    // Column::valueIn is stricter and throws.
    if (!property) return;
    try {
        Argument value{field.AsVariant()};
        object.invoke(property->id, InvokeKind::Put, {&value, 1});
    } catch (const Exception&) {
        throw Exception{fmt::format("Veri tabanında tanımlı olan {} alanı TalvorenX de tanımlı değil.",
                                    upperAscii(property->name))};
    }
}

// A value that can't be converted to the column's type throws, and Column::literal turns that into
// an error naming the column. Booleans are written as 1 or 0, times as text, and types not listed
// here as text too.
SqlText literalOf(const Variant& value, TFieldType type) {
    using enum TFieldType;
    switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint: return toSql(value.toInt64());
    case ftBoolean: return toSql(value.toBool() ? 1 : 0);
    case ftFloat:
    case ftCurrency:
    case ftBCD: return toSql(value.toDouble());
    case ftDate:
    case ftDateTime: return toSql(value.toDate());
    case ftTime: return toSql(TimeToText(value.toDate()));
    default: return toSql(value.toText());
    }
}

} // namespace

void SahalariNesneyeYukle(const TXQuery& row, Object& first, Object* second, int split) {
    // The column at split still belongs to the first object: with split 4, columns 0 to 4 go to
    // first and those from 5 on to second. If second is null, the later columns are skipped.
    for (int index = 0; index < row.InternalFieldCount(); ++index)
        if (auto* target = index <= split ? &first : second) loadField(row.Fields(index), *target);
}

bool TableMapping::Column::is(std::string_view other) const {
    return sameText(name.str(), other);
}

Variant TableMapping::Column::valueIn(Object& object) const {
    // Looked up beforehand so that a column without a property fails with a message naming the
    // column.
    if (!object.findMember(name.str()))
        throw Exception{fmt::format(
            "Kolon uyuşmazlığı: Tabloda tanımlı olan {} sahası, TalvorenX arabiriminde tanımlı değil.", name.str())};
    return object.getProperty(name.str());
}

SqlText TableMapping::Column::literal(const Variant& value) const {
    try {
        return literalOf(value, type);
    } catch (const Exception&) {
        throw Exception{name.str() + " kolonu için tip uyuşmazlığı tespit edildi"};
    }
}

TableMapping::TableMapping(SqlText table) : table_{std::move(table)} {
    TXQuery query;
    // The condition is never true, so this fetches names and types without rows. Columns added to
    // the table later are unknown to this mapping.
    query.OpenSQL(sql("SELECT * FROM {} WHERE 1=2", table_));
    for (int index = 0; index < query.InternalFieldCount(); ++index) {
        const auto field = query.Fields(index);
        columns_.push_back({sqlName(upperAscii(field.FieldName())), field.DataType()});
    }
}

SqlText TableMapping::InsertCumlesiOlustur(Object& values, RowOwner owner) const {
    SqlText names;
    SqlText literals;
    for (const auto& column : columns_) {
        if (isNumberedByDatabase(column)) continue;
        // Branch and plant come from the owner and are never asked of the object, which therefore
        // needs no such properties.
        const auto value = column.is(branchColumn)  ? owner.branch
                           : column.is(plantColumn) ? owner.plant
                                                    : column.valueIn(values);
        const auto literal = column.literal(value);
        names.add(",", column.name);
        // Names and literals grow in step, which keeps each value at its column's position. An
        // empty text is stored as NULL: A = 5 and an empty B give "(A,B) VALUES (5,NULL)".
        literals.add(",", literal == "''" ? "NULL" : literal);
    }
    return sql(" INSERT INTO {} ({}) VALUES ({})", table_, names, literals);
}

SqlText TableMapping::UpdateCumlesiOlustur(Object& values, Object& old, std::string_view key) const {
    // The key is passed a second time as the column to keep, so a changed key value isn't written.
    return update(values, old, {key}, key);
}

SqlText TableMapping::UpdateCumlesiOlusturCokAnahtar(Object& values, Object& old,
                                                     const std::vector<std::string_view>& keys) const {
    // No column is kept here, so changed key columns are written as well, while the WHERE part
    // still finds the row by its old keys.
    return update(values, old, keys, {});
}

SqlText TableMapping::DeleteCumlesiOlustur(Object& values, std::string_view key) const {
    return DeleteCumlesiOlusturCokAnahtar(values, {key});
}

SqlText TableMapping::DeleteCumlesiOlusturCokAnahtar(Object& values, const std::vector<std::string_view>& keys) const {
    return sql("DELETE  {} WHERE {}", table_, keyCondition(values, keys));
}

// Named, because on Oracle a column does not tell that a trigger numbers it.
bool TableMapping::isNumberedByDatabase(const Column& column) const {
    const auto is = [&](std::string_view table, std::string_view name) {
        return column.is(name) && sameText(table_.str(), table);
    };
    // Each column counts only together with its table, because the same name is an ordinary column
    // elsewhere: SIRA is left to the database in KASA and in the system database's KUR, and is
    // inserted as usual in other tables.
    return is("KASA", "SIRA") || is("DEKOTRA", "INCKEYNO") || is("CAHAR", "INC_KEY_NUMBER") ||
           is("STHAR", "INCKEYNO") || (column.is("SIRA") && table_ == QualifiedTableName(systemDatabase, "KUR"));
}

// Each key must be a column of the table and a property of the object. Keys A and B with values 1
// and 2 give "A=1 AND B=2". The list must not be empty, since callers put the result straight
// after WHERE.
SqlText TableMapping::keyCondition(Object& values, const std::vector<std::string_view>& keys) const {
    SqlText condition;
    for (const auto key : keys) {
        const auto column = std::ranges::find_if(columns_, [&](const Column& each) { return each.is(key); });
        if (column == columns_.end()) throw Exception{fmt::format("{} tablosunda {} sahası yok", table_.str(), key)};
        condition.add(" AND ", sql("{}={}", column->name, column->literal(column->valueIn(values))));
    }
    return condition;
}

SqlText TableMapping::update(Object& values, Object& old, const std::vector<std::string_view>& keys,
                             std::string_view kept) const {
    SqlText changes;
    for (const auto& column : columns_) {
        // Branch and plant are left out, so an update can't move a row to another owner.
        if (column.is(branchColumn) || column.is(plantColumn) || column.is(kept)) continue;
        // As literals, in which day 0 and the empty date are the same NULL.
        if (const auto value = column.literal(column.valueIn(values)); value != column.literal(column.valueIn(old)))
            changes.add(",", sql("{}={}", column.name, value));
    }
    // An empty text means that nothing differs, so callers must check for it before running the
    // statement. The condition uses the old values, because the stored row still has them.
    return changes.empty() ? changes : sql("UPDATE {} SET {} WHERE {}", table_, changes, keyCondition(old, keys));
}

} // namespace talvoren
