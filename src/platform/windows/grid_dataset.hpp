#pragma once

#include "platform/windows/window_host.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvoren {

/// One field of a dataset's current record, as a grid writes it into a cell.
struct GridField {
    std::string name;
    BoundFieldKind kind = BoundFieldKind::other;
    /// The field's text: its display text, one blank for a date not above 0, a blob's bytes.
    std::string text;
    double number = 0; ///< For numbers.
};

/// A dataset of the server as a grid walks it: a cursor over rows, which stands before the first row at BOF and after
/// the last at EOF, and the key fields by which a record is found again. The server implements it over its query
/// (core/services/grid_dataset.hpp). One over a caller's dataset must not outlive that dataset.
class GridDataset {
public:
    /// What the dataset did: 1 first, 2 next, 3 prior, 4 last, 0 stays; `byKey` when a key search found the row.
    using Events = std::function<void(int code, bool byKey)>;

    virtual ~GridDataset() = default;

    virtual bool active() const = 0;
    /// Opens the SQL text, or the one it has when `text` is empty; raises with the database's error.
    virtual void open(const std::string& text) = 0;
    virtual void close() = 0;
    virtual void first() = 0;
    virtual void last() = 0;
    /// The number of rows moved, negative backwards.
    virtual int moveBy(int distance) = 0;
    virtual bool bof() const = 0;
    virtual bool eof() const = 0;
    /// Whether the last move or search arrived at a row.
    virtual bool found() const = 0;
    /// 0 closed, 1 browsing, 2 changed, 3 inserting.
    virtual int editState() const = 0;

    virtual int fieldCount() const = 0;
    virtual GridField field(int index) const = 0;
    /// Nothing for a field the result does not have.
    virtual std::optional<GridField> fieldByName(const std::string& name) const = 0;

    /// The key fields, without their order; one that begins with "*" is the supplementary table's.
    virtual std::vector<std::string> keyFields() const = 0;
    /// The key of the current record as it was read, each value as its field shows it.
    virtual std::vector<std::string> savedKey() const = 0;
    /// Goes to the row whose key fields (those not beginning with "*") have these values, each read by its field's
    /// kind; an empty text is an empty value.
    virtual bool findKey(const std::vector<std::string>& values) = 0;

    virtual std::string tableName() const = 0;
    /// The WHERE condition of the SQL text; empty when it has none.
    virtual std::string whereCondition() const = 0;
    /// The SQL Server dialect, which takes "Top 1".
    virtual bool onSqlServer() const = 0;
    /// The typed text as an SQL literal of the field's kind, for a search: a text as '%text%' quoted, an integer, a
    /// number, a date quoted; nothing for another kind or a text that does not read as the kind.
    virtual std::optional<std::string> searchLiteral(const std::string& fieldName, const std::string& text) const = 0;

    /// Moves are not told while on; opening, posting and closing still are.
    virtual void setNotificationsOff(bool off) = 0;
    /// Tells `events` of each move; an empty one stops. Raises when another already listens.
    virtual void listen(Events events) = 0;

    /// A new closed dataset with this one's connection: database, its type, user, password, server, program package.
    virtual std::unique_ptr<GridDataset> newQuery() const = 0;
    /// Takes the source's connection, supplementary fields, key fields and, when asked, its table.
    virtual void takeSettingsOf(const GridDataset& source, bool withTable) = 0;
    /// Closed, with the same settings and without SQL.
    virtual std::unique_ptr<GridDataset> clone() const = 0;
};

} // namespace talvoren
