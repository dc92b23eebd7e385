/*
 * Opens a query: expands the parameters into the text, chooses the database, takes a lock if
 * asked, and then takes one of three ways. A statement is executed and leaves no cursor, a query
 * with TableName and key fields gets a table cursor, and the rest get a direct or streamed one.
 * The other entry points set the text or parameters and end in InternalOpen(). A refresh passes
 * through it too, but keeps the routing, settings, keys and fields of the first open, so
 * prepareOpen() and setUpFields() must have run before.
 */
#include "core/data/connection/statements.hpp"
#include "core/data/cursors/table_cursor.hpp"
#include "core/data/fields/cells.hpp"
#include "core/data/query.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/sql/batch.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/scope.hpp"
#include "platform/db/identity_columns.hpp"

#include <algorithm>
#include <functional>

namespace talvoren {
namespace {

constexpr int noDatabaseNameMessage = -1409;

/// From the catalogue, by `open`, which gives the first cell of a query's first row or "". A view's columns are those
/// of the table that it reads, whose identity column some servers do not carry over to them.
std::string identityColumnIn(std::string_view table, const std::function<std::string(const SqlText&)>& open) {
    const auto object = sql("OBJECT_ID({})", std::string{table});
    // A table with an identity column ends here; the rest is for views.
    if (auto name = open(sql("SELECT name FROM sys.identity_columns WHERE object_id = {}", object)); !name.empty())
        return name;
    auto definition = open(sql("SELECT OBJECT_DEFINITION({}) WHERE OBJECTPROPERTY({}, 'IsView') = 1", object, object));
    // Line breaks and tabs become blanks, so that a FROM on a line of its own is still found
    // between two blanks.
    std::ranges::replace_if(definition, [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    const auto from = findText(definition, " FROM ");
    if (from == std::string::npos) return {};
    // Skips the six characters of " FROM " and reads up to a blank or semicolon: "CREATE VIEW V AS
    // SELECT * FROM STHAR WHERE X = 1" gives "STHAR".
    const auto read = trim(definition.substr(from + 6));
    const auto base = read.substr(0, read.find_first_of(" ;"));
    // The table read may itself be a view, so the search goes on from there. It ends with "" at a
    // name equal to the one just looked up.
    return base.empty() || sameText(base, table) ? std::string{} : identityColumnIn(base, open);
}
constexpr int emptySqlMessage = -1410;
constexpr int noSupplementCountMessage = -1412;
constexpr int noSupplementKeyMessage = -1414;

constexpr int defaultPacketSize = 250;
constexpr std::string_view currencyTable = "DOVIZ";

std::size_t parameterIndex(int index) {
    // Valid indexes are 0 to 65; others throw before parameters_ is touched.
    if (index < 0 || index >= TXQuery::parameterCount) throw ERangeError{};
    return static_cast<std::size_t>(index);
}

// " proje_kodu desc" gives "PROJE_KODU" and true, "PROJE_KODU ASC" and "PROJE_KODU" alone give
// false. Whatever follows the first blank counts as descending unless it is ASC.
IndexField parseKeyField(std::string_view line) {
    const auto text = upperAscii(trim(line));
    const auto blank = text.find(' ');
    return {text.substr(0, blank), blank != std::string::npos && trim(text.substr(blank)) != "ASC"};
}

// The condition may come with or without its WHERE; an empty one locks the whole table's rows. On
// SQL Server the count is only a means to touch the rows under UPDLOCK, on Oracle FOR UPDATE does
// the locking.
SqlText lockStatement(const SqlText& table, const SqlText& condition, bool oracle) {
    auto statement = oracle ? sql("Select * From {}", table) : sql("Select Count(*) From {} (UPDLOCK)", table);
    if (!condition.empty())
        statement += SqlOutline{condition.str()}.startsWithWord("WHERE") ? " " + condition : " WHERE " + condition;
    return oracle ? statement + " For Update " : statement;
}

/// The table keeps its name for the rest of the statement.
SqlText withNewCurrencyTable(const SqlText& text, std::size_t position, TDataBaseType type) {
    // Only the occurrence at the given position is replaced. "SELECT DOVIZ.ISIM FROM DOVIZ"
    // becomes "SELECT DOVIZ.ISIM FROM YTLDOVIZ DOVIZ", where the alias keeps the column's prefix
    // valid.
    return trustedSql(std::string{text.str()}.replace(position, currencyTable.size(),
                                                      type == dtMsSQL ? "YTLDOVIZ AS DOVIZ" : "YTLDOVIZ DOVIZ"),
                      text.author());
}

SqlText clauseOf(const SqlOutline& outline, Clause clause) {
    // A missing clause gives empty text, which the table cursor's settings take as no filter or no
    // chosen fields.
    const auto found = outline.GetClauseText(StatementKind::query, clause);
    return found ? trustedSql(std::string{found->text}) : SqlText{};
}

} // namespace

bool TXQuery::OpenSQL(SqlText text, const SqlText& lockTable, const SqlText& lockWhere) {
    SetSQL(std::move(text));
    OpenLocked(lockTable, lockWhere);
    return found_;
}

TXQuery& TXQuery::rows(SqlText text) & {
    OpenSQL(std::move(text));
    return *this;
}

void TXQuery::ExecSQL(SqlText text) {
    CloseIfActive();
    if (!text.empty()) SetSQL(std::move(text));
    // Tells InternalOpen() to execute the text whatever it looks like, and is put back even when
    // the statement throws.
    const ScopedValue executing{executing_, true};
    Execute();
}

bool TXQuery::OpenWithParams(const std::vector<std::string>& values, const SqlText& lockTable,
                             const SqlText& lockWhere) {
    CloseIfActive();
    // Sets at most 65 parameters, indexes 0 to 64, and ignores further values. Parameters beyond
    // the given values keep what they held before.
    for (int index = 0; index < std::ssize(values) && index < parameterCount - 1; ++index)
        SetParam(index, values[static_cast<std::size_t>(index)]);
    OpenLocked(lockTable, lockWhere);
    return found_;
}

void TXQuery::SetParam(int index, std::string value) {
    const auto position = parameterIndex(index);
    if (position >= parameters_.size()) parameters_.resize(position + 1);
    parameters_[position] = std::move(value);
}

std::string TXQuery::GetParam(int index) const {
    const auto position = parameterIndex(index);
    return position < parameters_.size() ? parameters_[position] : std::string{};
}

void TXQuery::TestConnection() {
    // The dialect must be known before the open, which is when the session's type would be copied
    // in.
    const auto type = DefaultDataBase ? session().VeriTabaniTipi : DataBaseType();
    OpenSQL(type == dtMsSQL ? "SELECT 'OPENFORTESTCONNECTION' " : SqlText{"SELECT 'OPENFORTESTCONNECTION' FROM DUAL"});
}

std::string TXQuery::GetTableNameFromSQL() const {
    return std::string{SqlOutline{SQL().str()}.tableText(executing_)};
}

bool TXQuery::InternalOpen(const RowLock& lock) {
    const auto text = ExpandMacros(SQL(), parameters_);
    const SqlOutline outline{text.str()};
    // The routing has to be settled before AttachConnection() below, which depends on it.
    if (!refreshing_) prepareOpen(outline);
    AttachConnection(routed_);
    // The lock goes out on the same connection and before the read, so that the rows read are
    // those already locked.
    if (!lock.table.empty()) takeLock(lock);

    if (executing_ || outline.IsExecStatement())
        executeStatement(text, outline);
    else if (!TableName.empty() && !keys_.empty())
        openTableCursor(outline);
    else
        openDirectCursor(text, outline);

    // Executed statements have no cursor and so no fields; the false answer below tells the caller
    // that there are no rows.
    if (cursor_ && !refreshing_) setUpFields();
    return cursor_ != nullptr;
}

void TXQuery::InternalClose() noexcept {
    cursor_.reset();
    // Points into the cursor just destroyed, so the two are always cleared together.
    tableCursor_ = nullptr;
    if (!refreshing_) savedKeys_.clear();
}

void TXQuery::prepareOpen(const SqlOutline& outline) {
    routed_ = belongsToSystemDatabase(outline);
    takeSessionSettings();
    // A routed query needs no database name, since descriptor() then uses the system database's.
    if (DataBaseType() == dtMsSQL && !routed_ && isBlank(DataBaseName()))
        DatabaseError(MessageText(noDatabaseNameMessage));
    if (isBlank(SQL().str())) DatabaseError(MessageText(emptySqlMessage));
    if (!TableName.empty() && !SuppTableName.empty() && SuppFieldCount == 0)
        DatabaseError(MessageText(noSupplementCountMessage));
    readKeyFields();
    SetLogIfEnabled(Log());
}

void TXQuery::readKeyFields() {
    keys_.clear();
    supplementKey_.clear();
    for (const auto& line : MasterFields) {
        // The star must be the line's first character. The rest is trimmed but, unlike the
        // ordinary keys, neither put in capitals nor parsed for a direction.
        if (line.starts_with('*'))
            supplementKey_ = trim(line.substr(1));
        else if (!isBlank(line) && keys_.size() < mostKeyFields)
            keys_.push_back(parseKeyField(line));
    }
    // Without its key column the supplementary table's row could not be matched to the main one.
    if (!MasterFields.empty() && !SuppTableName.empty() && supplementKey_.empty())
        DatabaseError(MessageText(noSupplementKeyMessage));
}

void TXQuery::takeLock(const RowLock& lock) {
    const auto statement = lockStatement(lock.table, lock.condition, DataBaseType() != dtMsSQL);
    reportingFailure(statement, [&] { target().ExecADOQuery(statement); });
}

void TXQuery::executeStatement(const SqlText& text, const SqlOutline& outline) {
    // A definition must be the first statement of its batch, and writes nothing for the change log.
    const auto statement = sendsQueryInfo() && !outline.createsRoutine() ? withQueryInfo(text) : text;
    reportingFailure(statement, [&] { target().ExecADOQuery(statement); });
    FetchIdentity();
}

void TXQuery::openDirectCursor(const SqlText& text, const SqlOutline& outline) {
    // The new table is used only if the text names the currency table and the session's company
    // and the query's options call for it.
    const auto currency = outline.findTable(currencyTable);
    const bool renamed = currency && renamesCurrencyTable();
    const auto statement = renamed ? withNewCurrencyTable(text, *currency, DataBaseType()) : SqlText{};
    const auto& query = renamed ? statement : text;
    reportingFailure(statement, [&] {
        if (ForwardOnly && openStreamedCursor(query)) return;
        // No result leaves cursor_ empty, and the open then reports no rows.
        if (auto result = target().OpenADOQuery(query)) cursor_ = std::make_unique<TKavrinADOQuery>(std::move(result));
    });
}

bool TXQuery::openStreamedCursor(const SqlText& query) {
    auto rows = target().StreamADOQuery(query);
    // Nothing has been set yet, so the caller goes on to the ordinary open.
    if (!rows) return false;
    // The rows hold on to their connection, which must outlive them.
    auto again = [this, query, connection = AttachConnection(routed_)] {
        auto rows = target().StreamADOQuery(query);
        // By now the cursor depends on streaming and has no other way to get its rows back.
        if (!rows) throw EKavrinDataBaseException{"The query could not be read again"};
        return rows;
    };
    // The -1 must be replaced before the cast, which would turn it into an enormous unsigned
    // packet size.
    const auto packet = static_cast<std::size_t>(PacketSize == -1 ? defaultPacketSize : PacketSize);
    cursor_ = std::make_unique<TStreamedQuery>(std::move(rows), std::move(again), packet);
    return true;
}

void TXQuery::openTableCursor(const SqlOutline& outline) {
    const bool renamed = sameText(trim(TableName), currencyTable) && renamesCurrencyTable();
    // The cursor builds its own SELECT from these parts. Of the query's text only the WHERE clause
    // counts, and its head when the selectedFields option is on.
    TableSelect select{
        .type = DataBaseType(),
        .TableName = renamed ? "YTLDOVIZ" : TableName,
        .IndexFieldNames = keys_,
        .Filter = GetWhereClause(outline),
        .SelectedFields = HasOption(QueryOption::selectedFields) ? clauseOf(outline, Clause::head) : SqlText{},
        .MaxRecord = PacketSize == -1 ? defaultPacketSize : PacketSize,
    };
    reportingFailure({}, [&] {
        auto cursor =
            std::make_unique<TIntSQLQuery>(AttachConnection(routed_), workplace_, std::move(select), SQL().author());
        // Taken before the move below, after which the local pointer is null.
        tableCursor_ = cursor.get();
        cursor_ = std::move(cursor);
    });
}

SqlText TXQuery::GetWhereClause(const SqlOutline& outline) const {
    // With a supplementary table, these two tables are read without the text's condition.
    if (hasSupplement() && (sameText(TableName, "CASABIT") || sameText(TableName, "MUPLAN"))) return {};
    return clauseOf(outline, Clause::where);
}

bool TXQuery::renamesCurrencyTable() const {
    return session().YTLSirket() && !HasOption(QueryOption::noDovizConvert);
}

void TXQuery::setUpFields() {
    // An insert must leave out the identity column, which some drivers never mark: the catalogue then names it.
    const auto withIdentityMarked = [this](std::shared_ptr<const db::Columns> columns) {
        // Returns the columns untouched if there is no table to look up or the driver has marked
        // one already.
        if (DataBaseType() != dtMsSQL || isBlank(TableName) || std::ranges::any_of(*columns, &db::Column::identity))
            return columns;
        auto* unmarked = dynamic_cast<db::IdentityColumns*>(AttachConnection(routed_).get());
        if (!unmarked) return columns;
        // Inserts go to WriteTableName where one is set, so its identity column is the one that
        // matters.
        const auto table = trim(isBlank(WriteTableName) ? TableName : WriteTableName);
        const auto& identity = unmarked->of(table, [&] {
            const auto open = [&](const SqlText& statement) {
                std::string name;
                reportingFailure(statement, [&] {
                    const auto result = target().OpenADOQuery(statement);
                    if (result && result->rowCount() > 0) name = cellText(result->row(0).front());
                });
                return name;
            };
            return identityColumnIn(table, open);
        });
        // The result may not select the identity column at all; then there is nothing to mark.
        const auto position = identity.empty() ? std::nullopt : columns->find(identity);
        if (!position) return columns;
        // The columns are shared and constant, so the mark goes on a copy.
        auto marked = std::vector<db::Column>{columns->begin(), columns->end()};
        marked[*position].identity = true;
        return std::make_shared<const db::Columns>(std::move(marked));
    };
    fields_ = FieldList{withIdentityMarked(cursor_->columns())};
    if (hasSupplement()) {
        // The condition is never true, so the probe brings the column descriptions without a row.
        const auto probe = sql("Select * From {}  WHERE 1=2 ", sqlName(SuppTableName));
        reportingFailure(probe, [&] {
            if (const auto result = target().OpenADOQuery(probe))
                fields_.addSupplement(result->sharedColumns(), static_cast<std::size_t>(SuppFieldCount), TableName,
                                      SuppTableName);
        });
    }
    // Extra fields come last, behind the result's and the supplementary ones, because
    // InternalFieldCount() counts only those two.
    for (const auto& name : split(ExtraFields, ";"))
        if (!isBlank(name)) fields_.addExtra(trim(name));
}

} // namespace talvoren
