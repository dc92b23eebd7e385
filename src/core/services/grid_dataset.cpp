#include "core/services/grid_dataset.hpp"

#include "core/data/fields/cells.hpp"
#include "core/data/query.hpp"
#include "core/localisation/dates.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "core/sql/outline.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <cmath>

namespace talvoren {
namespace {

GridField gridField(const TField& field) {
    GridField seen{.name = field.FieldName(), .kind = boundFieldKind(field.DataType())};
    switch (seen.kind) {
    case BoundFieldKind::smallInt:
    case BoundFieldKind::integer:
    case BoundFieldKind::floating: seen.number = field.AsFloat(); break;
    case BoundFieldKind::date:
    case BoundFieldKind::dateTime:
        if (field.AsDateTime() <= NullDateValue) return seen.text = " ", seen;
        break;
    default: break;
    }
    seen.text = field.IsBlob() ? cellText(field.value()) : field.DisplayText();
    return seen;
}

/// "CARI_KOD DESC" is the field CARI_KOD.
std::string keyName(const std::string& key) {
    const auto blank = key.find(' ');
    return blank == std::string::npos ? key : key.substr(0, blank);
}

/// A value as its field shows it, read back by the field's kind.
db::Value shownValue(BoundFieldKind kind, const std::string& shown) {
    const auto value = trim(shown);
    if (value.empty()) return kind == BoundFieldKind::string ? db::Value{std::string{}} : db::Value{};
    const auto& formats = session().formats;
    const auto failed = [&]() -> db::Value { throw EConvertError{"'" + shown + "' is not a valid key value"}; };
    switch (kind) {
    case BoundFieldKind::smallInt:
    case BoundFieldKind::integer:
    case BoundFieldKind::floating:
        if (const auto number =
                tryParseFloat(replaceAll(value, std::string(1, formats.thousandSeparator), ""), formats))
            return kind == BoundFieldKind::floating ? db::Value{*number}
                                                    : db::Value{std::int64_t(std::llround(*number))};
        return failed();
    case BoundFieldKind::date:
    case BoundFieldKind::dateTime:
        if (const auto date = tryParseDateTime(value, formats)) return db::Value{*date};
        return failed();
    default: return db::Value{shown};
    }
}

class QueryGridDataset : public GridDataset {
public:
    explicit QueryGridDataset(TXQuery& query, std::function<void(Events)> listen = {})
        : query_{query}, listen_{std::move(listen)} {}
    ~QueryGridDataset() override {
        if (listening_) query_.GridHook = nullptr;
    }

    bool active() const override { return query_.Active(); }
    void open(const std::string& text) override { query_.OpenSQL(text.empty() ? query_.SQL() : clientSql(text)); }
    void close() override { query_.CloseIfActive(); }
    void first() override { query_.MoveFirst(); }
    void last() override { query_.MoveLast(); }
    int moveBy(int distance) override { return query_.MoveBy(distance); }
    bool bof() const override { return query_.Bof(); }
    bool eof() const override { return query_.Eof(); }
    bool found() const override { return query_.Found(); }
    int editState() const override { return static_cast<int>(query_.State()); }

    int fieldCount() const override { return query_.FieldCount(); }
    GridField field(int index) const override { return gridField(std::as_const(query_).Fields(index)); }
    std::optional<GridField> fieldByName(const std::string& name) const override {
        const auto field = std::as_const(query_).FindField(name);
        if (!field) return std::nullopt;
        return gridField(*field);
    }

    std::vector<std::string> keyFields() const override {
        std::vector<std::string> names;
        names.reserve(query_.MasterFields.size());
        for (const auto& key : query_.MasterFields) names.push_back(keyName(key));
        return names;
    }

    std::vector<std::string> savedKey() const override {
        std::vector<std::string> values;
        for (int index = 0; index < std::ssize(query_.MasterFields); ++index)
            if (!query_.MasterFields[static_cast<std::size_t>(index)].starts_with('*'))
                values.push_back(query_.GetKeyValue(index));
        return values;
    }

    bool findKey(const std::vector<std::string>& values) override {
        if (values.size() > TXQuery::mostKeyFields) throw ERangeError{};
        std::vector<std::string> names;
        for (const auto& key : query_.MasterFields)
            if (!key.starts_with('*')) names.push_back(keyName(key));
        std::vector<db::Value> cells;
        for (std::size_t index = 0; index < values.size() && index < names.size(); ++index)
            cells.push_back(keyCell(names[index], values[index]));
        return query_.FindKeyValues(cells);
    }

    db::Value keyCell(const std::string& name, const std::string& shown) const {
        const auto field = std::as_const(query_).FindField(name);
        return shownValue(field ? boundFieldKind(field->DataType()) : BoundFieldKind::string, shown);
    }

    std::string tableName() const override { return query_.TableName; }
    std::string whereCondition() const override {
        const SqlOutline outline{query_.SQL().str()};
        const auto where = outline.GetClauseText(StatementKind::query, Clause::where);
        return where ? std::string{where->text} : std::string{};
    }
    bool onSqlServer() const override { return query_.DataBaseType() == dtMsSQL; }

    std::optional<std::string> searchLiteral(const std::string& fieldName, const std::string& text) const override {
        const auto field = std::as_const(query_).FindField(fieldName);
        if (!field) return std::nullopt;
        const auto quoted = [](const std::string& value) { return "'" + EscapeSqlQuotes(value) + "'"; };
        switch (boundFieldKind(field->DataType())) {
        case BoundFieldKind::string: return quoted("%" + text + "%");
        case BoundFieldKind::smallInt:
        case BoundFieldKind::integer:
            if (const auto number = tryParseInteger(trim(text))) return std::to_string(*number);
            return std::nullopt;
        case BoundFieldKind::floating:
            if (const auto number = tryParseFloat(trim(text), session().formats)) return FloatToSqlStr(*number).str();
            return std::nullopt;
        case BoundFieldKind::date:
        case BoundFieldKind::dateTime:
            if (const auto date = tryParseDateTime(trim(text), session().formats)) return quoted(DateToDbStr(*date));
            return std::nullopt;
        default: return std::nullopt;
        }
    }

    void setNotificationsOff(bool off) override { query_.NotificationsOff = off; }
    void listen(Events events) override {
        if (listen_) return listen_(std::move(events));
        if (!events) {
            if (std::exchange(listening_, false)) query_.GridHook = nullptr;
            return;
        }
        // The query has one slot for what follows it; a script's query object over it may hold it already.
        if (query_.GridHook && !listening_) throw Exception{"The query is followed by another already"};
        query_.GridHook = [events = std::move(events)](FetchKind action, bool byKey) {
            // A key search tells of the row it arrived at as a first row found by its key.
            events(static_cast<int>(action == FetchKind::current && byKey ? FetchKind::first : action), byKey);
        };
        listening_ = true;
    }

    std::unique_ptr<GridDataset> newQuery() const override;
    void takeSettingsOf(const GridDataset& source, bool withTable) override;
    std::unique_ptr<GridDataset> clone() const override;

protected:
    TXQuery& query_;
    std::function<void(Events)> listen_;
    bool listening_ = false;
};

/// A grid's own query, or a clone, which the dataset owns.
class OwnGridDataset final : public QueryGridDataset {
public:
    explicit OwnGridDataset(std::unique_ptr<TXQuery> query) : QueryGridDataset{*query}, owned_{std::move(query)} {}
    ~OwnGridDataset() override {
        if (std::exchange(listening_, false)) query_.GridHook = nullptr;
    }

private:
    std::unique_ptr<TXQuery> owned_;
};

void copyConnection(const TXQuery& from, TXQuery& to) {
    to.SetDataBaseName(from.DataBaseName());
    to.SetDataBaseType(from.DataBaseType());
    to.SetUserName(from.UserName());
    to.SetPassWord(from.PassWord());
    to.SetServerName(from.GetServerName());
    to.SetKavrinProgram(from.KavrinProgram());
}

std::unique_ptr<GridDataset> QueryGridDataset::newQuery() const {
    auto made = std::make_unique<TXQuery>();
    copyConnection(query_, *made);
    made->DefaultDataBase = query_.DefaultDataBase;
    return std::make_unique<OwnGridDataset>(std::move(made));
}

void QueryGridDataset::takeSettingsOf(const GridDataset& source, bool withTable) {
    const auto& from = dynamic_cast<const QueryGridDataset&>(source).query_;
    copyConnection(from, query_);
    query_.SuppFieldCount = from.SuppFieldCount;
    query_.SuppTableName = from.SuppTableName;
    if (withTable) query_.TableName = from.TableName;
    query_.DefaultDataBase = from.DefaultDataBase;
    query_.ReportQuery = false;
    if (!from.MasterFields.empty()) query_.MasterFields = from.MasterFields;
}

std::unique_ptr<GridDataset> QueryGridDataset::clone() const {
    return std::make_unique<OwnGridDataset>(query_.Clone());
}

} // namespace

std::unique_ptr<GridDataset> gridDataset(TXQuery& query) {
    return std::make_unique<QueryGridDataset>(query);
}

std::unique_ptr<GridDataset> gridDataset(TXQuery& query, std::function<void(GridDataset::Events)> listen) {
    return std::make_unique<QueryGridDataset>(query, std::move(listen));
}

std::unique_ptr<GridDataset> ownGridDataset(const std::string& name) {
    auto query = std::make_unique<TXQuery>();
    query->Name = name;
    return std::make_unique<OwnGridDataset>(std::move(query));
}

} // namespace talvoren
