#pragma once

#include "platform/tsql/compile/program.hpp"
#include "platform/tsql/compile/scope.hpp"

#include <functional>

namespace talvoren::tsql {

/// Where a statement stands.
struct BindingContext {
    Catalogues& catalogues;
    Catalogue* home = nullptr;
    /// Null in a definition, which has no variables.
    const Program* program = nullptr;
    /// The type that a literal, a parameter or the row limit has in the run at hand.
    std::function<SqlType(const Input&)> typeOf;
    /// In a trigger.
    const Firing* firing = nullptr;
    /// What a client's own statement may not do; null for the library's.
    std::shared_ptr<const db::Denials> denials;
};

/// The operands of a comparison as they were bound, and how many columns of the query's own tables each names.
struct BoundOperands {
    std::vector<TypedSql> values;
    std::vector<int> ownColumns;
    SqlType common;
};

/// A read of one row by the whole of a unique key, which an inlined call bound: the row is the same for another call
/// whose read has the same text from FROM on.
struct RowRead {
    /// "(SELECT column AS c0 rest)", as it stands in the statement.
    std::string sql;
    std::string column;
    std::string rest;
};

/// A RowRead with the aliases after the last before it and its last.
struct KeyedRead {
    RowRead read;
    int firstAlias = 0;
    int lastAlias = 0;
};

/// Resolves the names of one statement, gives its expressions their types, and writes it in SQLite's dialect.
/// Each binder serves one of its public calls.
class Binder {
public:
    explicit Binder(BindingContext context) : context_{std::move(context)} {
        plan_.home = context_.home;
        plan_.checkedFor = context_.denials;
    }

    /// Without a statement for a query that gives one row of its only input.
    Plan plan(const ast::Query& query);
    /// A cursor's. One of a table's rows alone, neither grouped nor DISTINCT, can write through WHERE CURRENT OF,
    /// unless it is read-only: its `families` have the id of each row last, which its `types` and `columns` lack, and
    /// `table` is set to that table.
    Plan planCursor(const ast::Query& query, bool readOnly, ObjectPtr& table);
    Plan plan(const ast::Insert& insert);
    Plan plan(const ast::Update& update);
    Plan plan(const ast::Delete& removal);
    Plan plan(const ast::Merge& merge);
    /// A value or a condition; the plan has one type.
    Plan plan(const ast::Expression& expression);
    Plan planCall(const ast::ObjectName& procedure, std::span<const ast::Argument> arguments);
    Plan planCall(ObjectPtr procedure, std::span<const ast::Argument> arguments);
    /// The second half of SELECT INTO.
    Plan planFill(const ast::ObjectName& table, const ast::Query& query);
    /// INSERT of the rows in `RowSource::returned`, of those types, as INSERT ... EXEC has them.
    Plan planInsertOfRows(const ast::ObjectName& table, std::span<const std::string> columns,
                          std::span<const SqlType> types);

    /// The columns of a table that would hold the result. `names`, unless empty, replace the query's own.
    std::vector<TableColumn> describe(const ast::Query& query, std::string_view owner,
                                      std::span<const std::string> names = {});
    /// Of SELECT INTO, whose query may number its rows with the function IDENTITY.
    std::vector<TableColumn> describeFill(const ast::Query& query, std::string_view owner);
    /// A condition on one row of a table, for CHECK or a filtered index.
    std::string rowCondition(const Object& table, const ast::Expression& test);
    /// The value of a computed column, on one row of a table.
    TypedSql rowValue(const Object& table, const ast::Expression& value);
    void checkDefault(const TableColumn& column);
    /// A column's default, for a statement without parameters.
    std::string constantDefault(const TableColumn& column);

private:
    /// The table that a write changes, as its statement names it: itself or through views.
    struct Target {
        ObjectPtr table;
        Source source;
        std::string alias;
        /// Of the views; empty for none.
        std::string filter;
        /// The part of it that WITH CHECK OPTION covers.
        std::string checkedFilter;
        /// Its columns may be windowed, which SQLite computes only in a query of their own.
        bool derived = false;

        /// The index in `table` of a column of `source`.
        std::size_t storedColumn(std::string_view name) const;
    };
    /// An item of ORDER BY: a column of the select list, or a value of its own.
    struct SortKey {
        TypedSql value;
        std::optional<std::size_t> column;
        bool descending = false;
    };
    /// The row count of TOP or FETCH, the rows that OFFSET skips, and whether they use an outer query's columns.
    struct Top {
        std::string sql;
        std::string offset;
        bool correlated = false;
        /// These count rows only once they are sorted and numbered.
        bool withTies = false;
        bool percent = false;

        bool numbers() const { return correlated || withTies || percent; }
        bool limits() const { return !sql.empty() || !offset.empty(); }
        std::string limitSql() const {
            return " LIMIT " + (sql.empty() ? "-1" : sql) + (offset.empty() ? "" : " OFFSET " + offset);
        }
    };
    /// ORDER BY, and the OFFSET and FETCH behind it.
    struct Ordering {
        std::span<const ast::OrderItem> keys;
        const ast::Expression* offset = nullptr;
        const ast::Expression* fetch = nullptr;
    };
    /// The common tables that names can stand for: the first `count` of a WITH.
    struct CommonTables {
        const ast::CommonTables* with = nullptr;
        std::size_t count = 0;
    };
    /// A common table that names itself, while its recursive part is bound.
    struct Recursion {
        const ast::CommonTable* table = nullptr;
        /// The scope around the part that is bound, whose FROM alone may name the table.
        const Scope* boundary = nullptr;
        /// As SQLite knows it.
        std::string name;
        std::vector<BoundColumn> columns;
        /// Of the reference that the part has made: the SQL of the level of recursion that it reads.
        std::string level;
    };
    /// The rows that a write is about.
    struct Rows {
        const ast::ObjectName* name = nullptr;
        Target target;
        std::string from;
        std::string filter;
        std::string rowId;
        /// The item of the statement's FROM that is the target.
        const ast::NamedTable* item = nullptr;
    };

    // binder.cpp
    Plan finish(const std::string& sql);
    /// Of a statement whose rows are a result.
    Plan finishQuery(const Selection& selection);
    void setResultColumns(const Selection& selection);
    Plan planRows(const ast::Query& query);
    /// The value of a query that only gives the identity just made, which needs no statement.
    std::optional<Input> heldIdentity(const ast::Query& query);
    void setResultTypes(const std::vector<BoundColumn>& columns);
    Catalogue* consult(Catalogue* catalogue);
    void addRow(const Object& table);
    void requireOnlyRow(ast::Position position, std::string_view construct) const;
    ObjectPtr find(const ast::ObjectName& name);
    std::string newAlias();
    /// Nothing for a value with a COLLATE clause, which inputOf() passes over.
    std::optional<Input> asInput(const ast::Expression& expression);
    std::optional<Input> inputOf(const ast::Expression& expression);
    std::optional<Input> systemInput(const ast::Expression& expression);
    SqlType guard(const Input& input, Typing typing);
    TypedSql inputSql(Input input, Typing typing);
    std::string addInput(Input input);
    /// Runs `bind` for the text of a view or an inline function, which sees nothing of the statement around it.
    void within(const Object& module, ByName<TypedSql> parameters, const std::function<void()>& bind);

    // permissions.cpp
    void requireChange(const Rows& rows, WriteKind kind) const;
    BoundColumn readable(BoundColumn column) const;

    // bind_values.cpp
    TypedSql value(const ast::Expression& expression) { return value(expression, typing_); }
    TypedSql value(const ast::Expression& expression, Typing typing);
    /// Converted to `type`.
    /// With `into`, as it is written into that column.
    TypedSql valueAs(const ast::Expression& expression, SqlType type, Conversion how, const ColumnName* into = nullptr);
    TypedSql bind(const ast::ColumnRef& column);
    TypedSql uncollated(const ast::Expression& expression, Typing typing);
    TypedSql collated(const ast::Expression& expression, Typing typing);
    /// Gives the value the collation of a COLLATE clause.
    static void collate(TypedSql& value, std::string_view collation);
    TypedSql bind(const ast::Variable& variable);
    TypedSql bind(const ast::Unary& unary);
    TypedSql bind(const ast::Arithmetic& chain);
    TypedSql bind(const ast::Cast& cast);
    TypedSql bind(const ast::Case& choice);
    TypedSql bind(const ast::Subquery& subquery);
    std::vector<std::string> caseTests(const ast::Case& choice);
    void noteGroupKey(TypedSql& value, std::size_t ungroupedBefore);
    Selection subquery(const ast::Query& query);

    // bind_conditions.cpp
    std::string condition(const ast::Expression& expression);
    TypedSql bind(const ast::Comparison& comparison);
    TypedSql bind(const ast::Logical& logical);
    TypedSql bind(const ast::Not& negation);
    TypedSql bind(const ast::IsNull& test);
    TypedSql bind(const ast::Between& between);
    TypedSql bind(const ast::Like& like);
    LikeSql likeParts(const ast::Like& like);
    TypedSql bind(const ast::InList& list);
    TypedSql bind(const ast::InQuery& in);
    TypedSql bind(const ast::Exists& exists);
    /// Notes that the condition written `sql` can be decided without SQLite, while an expression's plan is bound.
    void noteDecision(const std::string& sql, Decision decision);
    const Decision* decisionOf(std::string_view sql) const;
    /// What SQLite compares for a side written `sql`: an input or a constant, with the side's collation.
    std::optional<Decision::Side> decidedSide(const ast::Expression& operand, std::string_view sql,
                                              std::optional<std::uint8_t>& collation);
    bool isLiteral(const ast::Expression& expression);
    /// The values, converted so that they can be compared with each other; `bound` sees them as they were bound.
    std::vector<std::string> comparable(std::span<const ast::Expression* const> expressions,
                                        std::string_view operation = "equal to", Comparing comparing = Comparing::equal,
                                        BoundOperands* bound = nullptr);
    void notePinned(const BoundOperands& bound);

    // bind_calls.cpp
    TypedSql bind(const ast::Call& call, ast::Position position);
    TypedSql aggregate(const ast::Call& call, ast::Position position);
    std::optional<TypedSql> argument(const ast::Call& call);
    TypedSql joined(const ast::Call& call);
    // bind_windows.cpp
    TypedSql windowed(const ast::Call& call, ast::Position position);
    TypedSql windowAggregate(const ast::Call& call);
    TypedSql offsetSql(const ast::Call& call);
    TypedSql rankingSql(const ast::Call& call);
    TypedSql frameValueSql(const ast::Call& call);
    std::string windowSql(const ast::Window& window);
    std::optional<TypedSql> sessionFunction(const ast::Call& call);
    TypedSql rowNumbering(const ast::Call& call, ast::Position position);
    std::vector<TypedSql> functionArguments(const Object& function, std::span<const ast::Expression> arguments);
    std::string callSql(ObjectPtr function, std::span<const ast::Expression> arguments);
    /// The call of a scalar function whose body only reads one value, as that read; empty where it cannot be.
    std::optional<TypedSql> inlinedCall(const ObjectPtr& function, std::span<const ast::Expression> arguments);
    TypedSql inlinedRead(const ast::Subquery& read);
    std::vector<RowRead> keyedReads() const;
    std::optional<TypedSql> readBeside(const ast::Subquery& read, const KeyedRead& earlier);
    Input argumentInput(const ast::Expression& argument);

    // bind_sources.cpp
    std::string from(std::span<const ast::TableSource> tables);
    std::string source(const ast::TableSource& table);
    std::string joined(const ast::JoinedTables& tables);
    std::string nested(const ast::TableSource& tables);
    Source named(const ast::NamedTable& table);
    Source stored(const ObjectPtr& table, const std::string& alias);
    Source view(const Object& view);
    std::optional<Source> triggerRows(const ast::ObjectName& name);
    std::optional<Source> systemView(const ast::ObjectName& name);
    Source function(const ast::FunctionTable& call);
    Source split(const ast::FunctionTable& call);
    Source collations(const ast::FunctionTable& call);
    Source derived(const Selection& selection);
    Source valuesTable(const ast::ValuesTable& table);
    Selection uncorrelated(const ast::Query& query);
    // bind_grouping_sets.cpp
    Selection groupedBySets(const ast::Select& select, const Ordering& order);
    Selection groupingSetTerm(const ast::Select& select, std::span<const std::size_t> set,
                              std::span<const ast::OrderItem> order, std::vector<std::size_t>& keyColumns,
                              std::size_t& width);
    std::string setGrouping(std::span<const ast::Expression> keys, std::span<const std::size_t> set);
    TypedSql groupingOf(const ast::Call& call);
    // bind_xml_paths.cpp
    Selection xmlPath(const ast::XmlPath& path, const Selection& rows);
    // bind_pivots.cpp
    Source pivoted(const ast::Pivot& pivot);
    Source unpivoted(const ast::Unpivot& unpivot);

    // bind_applies.cpp
    std::string applied(const ast::TableSource& table);
    Source lateral(Source rows, std::vector<std::string> captured);

    // bind_queries.cpp
    Selection query(const ast::Query& query);
    Selection select(const ast::Select& select, const Ordering& order);
    Selection combine(std::span<const ast::QueryTerm> terms, std::span<const ast::SetOperator> operators,
                      const Ordering& order);
    Selection wrap(const Selection& selection);
    std::string grouping(std::span<const ast::Expression> keys);
    std::vector<BoundColumn> selectList(std::span<const ast::SelectItem> items);
    void expandStar(const ast::AllColumns& star, std::vector<BoundColumn>& columns);
    BoundColumn selected(const ast::SelectedValue& item);
    BoundColumn assignment(const ast::VariableAssignment& assignment);
    std::vector<SortKey> sortKeys(std::span<const ast::OrderItem> order, const Selection& selection, bool combined);
    static std::string orderBySql(std::span<const SortKey> keys);
    Top topCount(const ast::Expression& count, RowCount kind = RowCount::top);
    Top pageOf(const Ordering& order);
    /// A count as a bigint, which fails as it runs unless it suits `kind`.
    std::string checkedCount(const ast::Expression& count, RowCount kind);
    Selection sortedOutside(Selection selection, std::span<const SortKey> keys, const Top& top);

    // bind_common_tables.cpp
    /// Makes the tables of a WITH, if it has any, visible until the guard ends.
    ScopedValue<CommonTables> commonTables(const ast::CommonTables& with);
    const ast::CommonTable* findCommonTable(const ast::ObjectName& name) const;
    std::optional<Source> commonTable(const ast::ObjectName& name);
    Source expand(const ast::CommonTable& table);
    Source expandRecursive(const ast::CommonTable& table, std::size_t firstStep);
    Selection anchorOf(const ast::CommonTable& table, std::size_t firstStep);
    std::string recursiveStep(const ast::CommonTable& table, const ast::QueryTerm& term, Recursion& recursion);
    Source recursiveReference();

    // bind_instead.cpp
    /// A view's INSTEAD OF trigger for a write, and the view's rows, as it sees them.
    struct Instead {
        Firing firing;
        Source rows;
    };
    std::optional<Instead> insteadOf(const ast::ObjectName& name, WriteKind kind);
    Plan planInstead(const ast::Insert& insert, Instead instead);
    Plan planInstead(const ast::Update& update, Instead instead);
    Plan planInstead(const ast::Delete& removal, Instead instead);
    std::size_t viewColumn(const Instead& instead, const std::string& name) const;
    Plan finishInstead(Instead instead, const std::string& sql);

    // bind_writes.cpp
    Target target(const ast::ObjectName& name);
    Target selectedRows(const ast::NamedTable& base, const ast::Select& select, std::string_view name);
    Target viewTarget(const Object& view);
    Target commonTableTarget(const ast::CommonTable& table);
    Rows rows(const ast::ObjectName& name, std::span<const ast::TableSource> tables);
    Source joinedTarget(Rows& rows);
    std::string rowFilter(const Rows& rows, const ast::Expression* where);
    std::string rowFilter(const Rows& rows, const ast::Expression* where,
                          const std::optional<ast::CursorName>& currentOf);
    /// For the select of a cursor that can write: the row id of its one table.
    void addRowId(Selection& selection, const ast::Select& select, const Scope& scope);
    std::string rowLimit(const ast::Expression* top);
    bool readsAgain(const Object& table) const;
    std::string assignedSql(const ast::Expression& expression, const Object& table, const TableColumn& column);
    std::string defaultSql(const TableColumn& column);
    /// `filter` is the WHERE of a write with FROM, whose other tables its OUTPUT may name.
    Plan finishWrite(const Rows& rows, WriteKind kind, const std::vector<std::size_t>& assigned, const std::string& sql,
                     const std::optional<ast::Output>& output = {}, const std::string& filter = {});
    std::vector<Source> joinedSources(const Rows& rows) const;
    static JoinedRows joinedRows(const Rows& rows, std::span<const Source> joined, const std::string& filter);
    Plan planCheck(const ast::ObjectName& view);

    // bind_inserts.cpp
    static std::vector<std::size_t> insertedColumns(const Target& into, std::span<const std::string> names);
    std::string insertedValue(const ast::Expression& expression, const Object& table, const TableColumn& column);
    std::string omittedSql(const Object& table, std::size_t index, std::string_view row);
    /// The rows of an INSERT … VALUES, with their identities; and, where `plainly` is given, without them, for SQLite
    /// to number.
    std::string valuesSql(const Object& table, const std::vector<std::size_t>& columns,
                          const std::vector<std::vector<ast::Expression>>& rows, std::string* plainly = nullptr);
    /// An INSERT of selected rows, with the PlainNumbering of its write where SQLite may number them.
    Plan finishInsert(const Rows& into, const std::vector<std::size_t>& columns, const Selection& selection,
                      const ast::Expression* top = nullptr, const std::optional<ast::Output>& output = {});
    /// The selected values as the columns take them.
    Selection assignedRows(const Object& table, const std::vector<std::size_t>& columns, const Selection& selection);
    /// With the values of the columns that the insert omits, its identity's numbers among them.
    Selection numberedRows(const Object& table, const std::vector<std::size_t>& columns, Selection rows);
    /// INSERT of the rows of a Selection that reads rows in memory, as OUTPUT INTO and INSERT EXEC write them.
    Plan planInsertOf(const ast::ObjectName& table, std::span<const std::string> columns, const Selection& rows);
    std::string insertSql(const Object& table, const std::vector<std::size_t>& columns, const Selection& rows);

    // bind_outputs.cpp
    Plan planOutput(const ast::Output& output, const Object& table, std::optional<WriteKind> kind,
                    std::span<const Source> joined);
    std::string joinedOutput(std::span<const Source> joined, const std::string& rowId);
    TypedSql bind(const ast::MergeActionName& action);

    // bind_merges.cpp
    /// For each clause of a MERGE: the target's columns that it gives values, and where they begin in the rows found.
    struct MergeValues {
        std::vector<std::size_t> columns;
        std::size_t first = 0;
    };
    std::pair<Source, std::string> mergeSource(const ast::TableSource& source);
    std::string chosenClause(const ast::Merge& merge, const std::string& rowId, const std::string& present);
    MergeValues mergeValues(const ast::MergeClause& clause, const Target& into, Selection& found);
    Plan planMergeAction(const ast::Merge& merge, std::size_t clause, const MergeValues& values);

    BindingContext context_;
    Plan plan_;
    Scope statementScope_;
    Scope* scope_ = &statementScope_;
    Typing typing_ = Typing::anyLength;
    int aliases_ = 0;
    int moduleDepth_ = 0;
    int depth_ = 0;
    /// Of the inline function being expanded.
    ByName<TypedSql> parameters_;
    /// Variables are read as the statement runs.
    bool liveVariables_ = false;
    Rows* rows_ = nullptr;
    /// The select of a cursor that can write, and the table whose row ids it gives.
    const ast::Select* rowIdsOf_ = nullptr;
    ObjectPtr rowIdTable_;
    /// The tables named so far, once for each time.
    std::vector<const Object*> tablesRead_;
    CommonTables commonTables_;
    Recursion* recursion_ = nullptr;
    /// What $action reads, in the OUTPUT of a MERGE.
    std::string mergeAction_;
    /// A built-in that reads the clock was called.
    bool readsClock_ = false;
    /// Binding what SQL Server keeps to one row: a check, a computed column or a default.
    bool scalarOnly_ = false;
    /// The inlined calls by function and arguments, so that a call that stands twice reads the same for GROUP BY.
    std::map<std::string, TypedSql> inlinedCalls_;
    /// Of those calls, their reads of a row that is not a text, by its key, with the aliases that they took.
    std::vector<KeyedRead> keyedReads_;
    /// Within the arguments or the window of a windowed function.
    bool inWindow_ = false;
    /// Binding the query of SELECT INTO, and what its function IDENTITY gives, once bound.
    bool fillsTable_ = false;
    std::optional<ast::Identity> numbering_;
    std::string numberingSql_;
    /// Binding a condition that may need no statement, and the conditions within it that need none, by their SQL.
    bool deciding_ = false;
    std::vector<std::pair<std::string, Decision>> decisions_;
};

bool firesOn(const ast::CreateTrigger& trigger, WriteKind kind);
/// The triggers that a write sets off, those behind cascading foreign keys included.
std::vector<Firing> findFirings(const ObjectPtr& table, WriteKind kind, const std::vector<std::size_t>& assigned);
/// Errors 213, 109 and 110 unless there are as many values as columns, listed or not.
void requireWidth(std::size_t values, std::size_t columns, bool listed);
/// Error 174 unless the call has that many arguments.
void requireArguments(const ast::Call& call, std::size_t least, std::size_t most);
/// Gives the columns the names of a column list, if there is one, and requires a name of its own for each.
void nameColumns(std::vector<BoundColumn>& columns, std::span<const std::string> names, std::string_view owner);

} // namespace talvoren::tsql
