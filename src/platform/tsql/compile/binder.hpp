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
};

/// Resolves the names of one statement, gives its expressions their types, and writes it in SQLite's dialect.
/// Each binder serves one of its public calls.
class Binder {
public:
    explicit Binder(BindingContext context) : context_{std::move(context)} { plan_.home = context_.home; }

    Plan plan(const ast::Query& query);
    Plan plan(const ast::Insert& insert);
    Plan plan(const ast::Update& update);
    Plan plan(const ast::Delete& removal);
    /// A value or a condition; the plan has one type.
    Plan plan(const ast::Expression& expression);
    Plan planCall(const ast::ObjectName& procedure, std::span<const ast::Argument> arguments);
    Plan planCall(ObjectPtr procedure, std::span<const ast::Argument> arguments);
    /// The second half of SELECT INTO.
    Plan planFill(const ast::ObjectName& table, const ast::Query& query);

    /// The columns of a table that would hold the result. `names`, unless empty, replace the query's own.
    std::vector<TableColumn> describe(const ast::Query& query, std::string_view owner,
                                      std::span<const std::string> names = {});
    /// A condition on one row of a table, for CHECK or a filtered index.
    std::string rowCondition(const Object& table, const ast::Expression& test);
    void checkDefault(const TableColumn& column) { defaultSql(column); }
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

        /// The index in `table` of a column of `source`.
        std::size_t storedColumn(std::string_view name) const;
    };
    /// An item of ORDER BY: a column of the select list, or a value of its own.
    struct SortKey {
        TypedSql value;
        std::optional<std::size_t> column;
        bool descending = false;
    };
    /// The row count of TOP, and whether it uses an outer query's columns.
    struct Top {
        std::string sql;
        bool correlated = false;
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
    void setResultTypes(const std::vector<BoundColumn>& columns);
    Catalogue* consult(Catalogue* catalogue);
    ObjectPtr find(const ast::ObjectName& name);
    std::string newAlias();
    std::optional<Input> asInput(const ast::Expression& expression);
    std::optional<Input> systemInput(const ast::Expression& expression);
    SqlType guard(const Input& input, Typing typing);
    TypedSql inputSql(Input input, Typing typing);
    std::string addInput(Input input);
    /// Runs `bind` for the text of a view or an inline function, which sees nothing of the statement around it.
    void within(const Object& module, ByName<TypedSql> parameters, const std::function<void()>& bind);

    // bind_values.cpp
    TypedSql value(const ast::Expression& expression) { return value(expression, typing_); }
    TypedSql value(const ast::Expression& expression, Typing typing);
    /// Converted to `type`.
    TypedSql valueAs(const ast::Expression& expression, SqlType type, Conversion how);
    TypedSql bind(const ast::ColumnRef& column);
    TypedSql bind(const ast::Variable& variable);
    TypedSql bind(const ast::Unary& unary);
    TypedSql bind(const ast::Arithmetic& chain);
    TypedSql bind(const ast::Cast& cast);
    TypedSql bind(const ast::Case& choice);
    TypedSql bind(const ast::Subquery& subquery);
    std::vector<std::string> caseTests(const ast::Case& choice);
    void noteGroupKey(const TypedSql& value, std::size_t ungroupedBefore);
    Selection subquery(const ast::Query& query);

    // bind_conditions.cpp
    std::string condition(const ast::Expression& expression);
    TypedSql bind(const ast::Comparison& comparison);
    TypedSql bind(const ast::Logical& logical);
    TypedSql bind(const ast::Not& negation);
    TypedSql bind(const ast::IsNull& test);
    TypedSql bind(const ast::Between& between);
    TypedSql bind(const ast::Like& like);
    TypedSql bind(const ast::InList& list);
    TypedSql bind(const ast::InQuery& in);
    TypedSql bind(const ast::Exists& exists);
    /// The values, converted so that they can be compared with each other.
    std::vector<std::string> comparable(std::span<const ast::Expression* const> expressions);

    // bind_calls.cpp
    TypedSql bind(const ast::Call& call, ast::Position position);
    TypedSql aggregate(const ast::Call& call, ast::Position position);
    std::optional<TypedSql> argument(const ast::Call& call);
    TypedSql joined(const ast::Call& call);
    TypedSql windowed(const ast::Call& call, ast::Position position);
    std::optional<TypedSql> sessionFunction(const ast::Call& call);
    std::vector<TypedSql> functionArguments(const Object& function, std::span<const ast::Expression> arguments);
    std::string callSql(ObjectPtr function, std::span<const ast::Expression> arguments);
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
    Source derived(const Selection& selection);
    Selection uncorrelated(const ast::Query& query);

    // bind_queries.cpp
    Selection query(const ast::Query& query);
    Selection select(const ast::Select& select, std::span<const ast::OrderItem> order);
    Selection combine(const ast::Query& query);
    Selection wrap(const Selection& selection);
    std::string grouping(std::span<const ast::Expression> keys);
    std::vector<BoundColumn> selectList(std::span<const ast::SelectItem> items);
    void expandStar(const ast::AllColumns& star, std::vector<BoundColumn>& columns);
    BoundColumn selected(const ast::SelectedValue& item);
    BoundColumn assignment(const ast::VariableAssignment& assignment);
    std::vector<SortKey> sortKeys(std::span<const ast::OrderItem> order, const Selection& selection, bool combined);
    static std::string orderBySql(std::span<const SortKey> keys);
    Top topCount(const ast::Expression& count);
    Selection sortedOutside(Selection selection, std::span<const SortKey> keys, const Top& top);

    // bind_writes.cpp
    Target target(const ast::ObjectName& name);
    Target viewTarget(const Object& view);
    Rows rows(const ast::ObjectName& name, std::span<const ast::TableSource> tables);
    Source joinedTarget(Rows& rows);
    std::string rowFilter(const Rows& rows, const ast::Expression* where);
    std::string rowLimit(const ast::Expression* top);
    bool readsAgain(const Object& table) const;
    std::string assignedSql(const ast::Expression& expression, const TableColumn& column);
    std::string defaultSql(const TableColumn& column);
    Plan finishWrite(const Rows& rows, WriteKind kind, const std::vector<std::size_t>& assigned,
                     const std::string& sql);
    Plan planCheck(const ast::ObjectName& view);

    // bind_inserts.cpp
    static std::vector<std::size_t> insertedColumns(const Target& into, std::span<const std::string> names);
    std::string insertedValue(const ast::Expression& expression, const TableColumn& column);
    std::string omittedSql(const Object& table, std::size_t index, std::string_view row);
    std::string valuesSql(const Object& table, const std::vector<std::size_t>& columns,
                          const std::vector<std::vector<ast::Expression>>& rows);
    std::string selectedSql(const Object& table, const std::vector<std::size_t>& columns, const Selection& selection);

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
    /// The tables named so far, once for each time.
    std::vector<const Object*> tablesRead_;
};

/// The triggers that a write sets off, those behind cascading foreign keys included.
std::vector<Firing> findFirings(const ObjectPtr& table, WriteKind kind, const std::vector<std::size_t>& assigned);
/// Gives the columns the names of a column list, if there is one, and requires a name of its own for each.
void nameColumns(std::vector<BoundColumn>& columns, std::span<const std::string> names, std::string_view owner);

} // namespace talvoren::tsql
