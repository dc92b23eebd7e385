#include "core/services/table_lookup.hpp"

#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/field_type.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

constexpr int restrictionLimit = 1024;
constexpr std::string_view distinctWord = "DISTINCT ";

class TableDesk final : public TableLookupDesk {
public:
    // The caller names the table and its fields, so the lookup reads them with the user's rights.
    explicit TableDesk(const TableLookupSheet& sheet) : table_{clientName(sheet.table)} {
        if (sheet.columns.empty()) throw EConvertError{"A lookup needs a key field"};
        if (textLength(sheet.restriction) > restrictionLimit) throw Exception{"LookUpError.RestrictionSizeExceeded"};
        for (const auto& column : sheet.columns) {
            auto field = trim(column.field);
            if (columns_.empty() && sameText(field.substr(0, distinctWord.size()), distinctWord)) {
                distinct_ = true;
                field = trim(field.substr(distinctWord.size()));
            }
            columns_.push_back({clientName(field), static_cast<TFieldType>(column.fieldType)});
        }
        if (!isBlank(sheet.restriction)) restriction_ = clientSql("(" + sheet.restriction + ")");
    }

    TableLookupRows rows(std::size_t column, const std::string& start) override {
        const auto& searched = columns_.at(column);
        SqlText conditions = restriction_;
        if (!isBlank(start)) conditions.add(" AND ", searched.name + " " + startsWith(searched.type, start));
        SqlText text = distinct_ ? SqlText{"SELECT DISTINCT "} : SqlText{"SELECT "};
        SqlText list;
        for (const auto& shown : columns_) list.add(", ", shown.name);
        text += list + sql(" FROM {} {}", table_, NoLockHint());
        if (!conditions.empty()) text += " WHERE " + conditions;
        text += " ORDER BY " + searched.name;

        TXQuery query;
        query.OpenSQL(text);
        TableLookupRows found;
        for (auto& row : query) {
            if (found.rows.size() == rowsShown) {
                found.more = true;
                break;
            }
            auto& values = found.rows.emplace_back();
            for (int field = 0; field < row.FieldCount(); ++field)
                values.push_back(row.Fields(field).IsNull() ? std::string{} : row.Fields(field).DisplayText());
        }
        return found;
    }

private:
    struct Column {
        SqlText name;
        TFieldType type;
    };

    /// A text column begins with what was typed; a number or a date column is at least its value.
    static SqlText startsWith(TFieldType type, const std::string& start) {
        using enum TFieldType;
        const auto& formats = session().formats;
        switch (type) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftLargeint:
        case ftFloat:
        case ftCurrency:
        case ftBCD: {
            const auto number = tryParseFloat(trim(start), formats);
            if (!number) throw EConvertError{"'" + start + "' is not a valid floating point value"};
            return sql(">= {}", *number);
        }
        case ftDate:
        case ftDateTime: {
            const auto day = tryParseDateTime(trim(start), formats);
            if (!day) throw EConvertError{"'" + start + "' is not a valid date"};
            return sql(">= {}", sqlDate(*day));
        }
        default: return "LIKE " + likePrefix(start);
        }
    }

    SqlText table_;
    std::vector<Column> columns_;
    bool distinct_ = false;
    SqlText restriction_;
};

} // namespace

std::unique_ptr<TableLookupDesk> tableLookupDesk(const TableLookupSheet& sheet) {
    return std::make_unique<TableDesk>(sheet);
}

std::string ShowRehber(const TableLookupSheet& sheet) {
    auto desk = tableLookupDesk(sheet);
    auto* windows = sessionWindows();
    if (windows == nullptr) return {};
    return windows->lookUp(sessionWindowHost(), sheet, *desk).value_or("");
}

} // namespace talvoren
