#pragma once

#include "core/sql/field_type.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/automation/object.hpp"

#include <limits>

// Rows to and from objects that have a property for each column.

namespace talvoren {

class TXQuery;

/// Copies the current row into the properties of the same names: fields 0 to `split` into `first`, the rest into
/// `second` if there is one. A joined table's repeated column X_1 goes to X. A field without a property is skipped.
void SahalariNesneyeYukle(const TXQuery& row, Object& first, Object* second = nullptr,
                          int split = std::numeric_limits<int>::max());

/// A table's columns as the database has them, and the statements that write an object to it.
class TableMapping {
public:
    /// Asks the current session's database.
    explicit TableMapping(SqlText table);

    /// What a new row's SUBE_KODU and ISLETME_KODU get, whatever the object says.
    struct RowOwner {
        int branch = 0;
        int plant = 0;
    };

    /// Every column but the one that the database numbers; an empty text is NULL.
    SqlText InsertCumlesiOlustur(Object& values, RowOwner owner) const;
    /// The changed columns, other than the key, the branch and the plant. Empty when there are none.
    SqlText UpdateCumlesiOlustur(Object& values, Object& old, std::string_view key) const;
    /// The same, but a changed key column is written too.
    SqlText UpdateCumlesiOlusturCokAnahtar(Object& values, Object& old,
                                           const std::vector<std::string_view>& keys) const;
    SqlText DeleteCumlesiOlustur(Object& values, std::string_view key) const;
    SqlText DeleteCumlesiOlusturCokAnahtar(Object& values, const std::vector<std::string_view>& keys) const;

private:
    struct Column {
        SqlText name;
        TFieldType type;

        bool is(std::string_view other) const;
        Variant valueIn(Object& object) const;
        SqlText literal(const Variant& value) const;
    };

    bool isNumberedByDatabase(const Column& column) const;
    SqlText keyCondition(Object& values, const std::vector<std::string_view>& keys) const;
    SqlText update(Object& values, Object& old, const std::vector<std::string_view>& keys, std::string_view kept) const;

    SqlText table_;
    std::vector<Column> columns_;
};

} // namespace talvoren
