#pragma once

#include "platform/db/connection.hpp"
#include "platform/tsql/catalogue/system_procedures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/compile/permissions.hpp"
#include "platform/tsql/define/definer.hpp"
#include "platform/tsql/run/caught_error.hpp"
#include "platform/tsql/run/cursors.hpp"
#include "platform/tsql/run/engine.hpp"
#include "platform/tsql/storage/link.hpp"
#include "platform/tsql/values/convert.hpp"
#include "platform/tsql/values/dates.hpp"

#include <algorithm>

namespace talvoren::tsql {

/// What SET and USE change. A procedure's changes end with it.
struct Options {
    /// The database in use, or null.
    Catalogue* home = nullptr;
    /// SET ROWCOUNT; 0 for none.
    std::int64_t rowLimit = 0;
    /// SET LOCK_TIMEOUT, in milliseconds; -1 for none.
    std::int64_t lockTimeout = -1;
    bool abortOnError = false;
    DateSettings dates;
    /// The table with IDENTITY_INSERT ON.
    std::pair<Catalogue*, std::int64_t> identityInsert;
};

/// Tables of tempdb with their ids, which tell them from a later table of the same name.
using TemporaryTables = ByName<std::int64_t>;

/// What a connection remembers from one batch to the next.
struct ConnectionState {
    Options options;
    std::int64_t rowCount = 0;
    db::Value identity;
    db::Value scopeIdentity;
    TemporaryTables temporaryTables;
    /// The GLOBAL ones.
    Cursors cursors;
    /// @@FETCH_STATUS
    std::int64_t fetchStatus = -1;
};

/// Runs one batch, with the procedures, functions and triggers that it sets off.
class Interpreter {
public:
    Interpreter(Link& link, ConnectionState& state, const EmbeddedOptions& settings);

    /// A client's batch has its denials. A script's goes on past a failed statement, as on SQL Server, and then throws
    /// db::BatchError at its end.
    db::Result run(std::string_view batch, std::span<const db::Parameter> parameters,
                   std::shared_ptr<const db::Denials> denials = nullptr, bool goesOn = false);

    /// A batch that is one query, prepared for its rows to be read a packet at a time. Null for any other batch, for a
    /// query that reaches the interpreter as it steps, and under SET ROWCOUNT: run() serves those.
    std::unique_ptr<db::RowStream> stream(std::string_view batch, std::span<const db::Parameter> parameters,
                                          std::shared_ptr<const db::Denials> denials);

    void dropTemporaryTables(const TemporaryTables& tables);

    // For the SQLite functions of the statement that is running.
    Catalogue* home() const { return state_.options.home; }
    db::Value callFunction(const Arguments& arguments);
    const db::Value& variable(std::size_t index) const { return frame_->variables.at(index); }
    void assign(std::size_t variable, const Arguments& arguments, std::size_t argument);
    db::Value applyRows(const Arguments& arguments);
    db::Value outerValue(std::size_t index) const;

private:
    enum class Flow { next, leaveLoop, repeatLoop, leaveRoutine };

    /// One call of a batch or a routine.
    struct Frame {
        explicit Frame(std::shared_ptr<Script> script);
        /// Leaves the program's values NULL for its next call, and frees what they held.
        ~Frame() {
            for (auto& value : variables) value.emplace<db::Null>();
        }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

        Script::Call call;
        Program& program;
        /// The program's own, kept for its next call.
        std::vector<db::Value>& variables;
        std::span<const LiteralView> literals;
        std::span<const db::Parameter> parameters;
        const Firing* firing = nullptr;
        /// Of a table function.
        const ast::TableVariable* resultTable = nullptr;
        std::optional<db::Value> returned;
        /// The temporary tables that it created, which end with it.
        TemporaryTables temporaryTables;
        std::vector<const ast::TableVariable*> declaredTables;
        /// The frame that called it; null for a batch.
        Frame* caller = nullptr;
        /// The LOCAL ones, which end with it.
        Cursors cursors;
        /// Of the statement that is running.
        const Plan* plan = nullptr;
        int line = 0;
        /// Its statements are the caller's own, as those of a batch and of dynamic SQL are, and so within the batch's
        /// denials. A routine's are its owner's.
        bool asCaller = false;
    };

    struct TypedValue {
        db::Value value;
        SqlType type;
    };

    /// A result that INSERT ... EXEC takes in place of the client.
    struct CapturedRows {
        std::vector<SqlType> types;
        std::vector<db::Value> cells;
    };

    // interpreter.cpp
    Flow run(std::span<const ast::Statement> statements);
    Flow run(const ast::Statement& statement);
    Flow step(const ast::Statement& statement);
    Flow step(const ast::Block& block) { return run(block.statements); }
    Flow step(const ast::If& choice);
    Flow step(const ast::While& loop);
    Flow step(const ast::Break&) { return Flow::leaveLoop; }
    Flow step(const ast::Continue&) { return Flow::repeatLoop; }
    Flow step(const ast::Return& leave);
    Flow step(const ast::TryCatch& block);
    void perform(const ast::Declare& declaration);
    void perform(const ast::TableVariable& table);
    void perform(const ast::VariableAssignment& assignment);
    void perform(const ast::Print& print) { evaluate(print.value); }
    void perform(const ast::CreateTable& create);
    void perform(const ast::CreateDatabase& create);
    void setVariable(std::size_t variable, TypedValue value);
    void noteCreated(const ast::ObjectName& table);
    void endFailedBatch(const Options& before, const db::Error& error);
    [[noreturn]] void throwBatchError(const db::Error& error);
    Definer definer() const { return {engine_.catalogues, home()}; }
    template <typename Definition>
    void define(const Definition& definition);
    const std::shared_ptr<const db::Denials>& denialsInForce() const;

    // try_catch.cpp
    bool catches(const db::Error& error) const;
    bool goesOnPast(const db::Error& error) const;
    bool endsTransaction(const db::Error& error) const;
    void passOver(const db::Error& error);
    CaughtError caught(const db::Error& error);
    bool doomsTransaction(const db::Error& error) const;
    void recover(int begunInTriggers, bool dooms);
    void requireCommittable(const ast::Statement& statement) const;
    void endDoomedTransaction();
    void perform(const ast::Throw& raise);
    void noteFailure(const Frame& frame);
    [[noreturn]] void raise(ErrorCode code, std::string message, int severity, int state, bool thrown);

    // cursors.cpp
    void perform(const ast::DeclareCursor& declare);
    void perform(const ast::CursorStatement& statement);
    void perform(const ast::Fetch& fetch);
    /// The cursors that hold the one of that name.
    Cursors& cursorsWith(const ast::CursorName& name);
    void open(Cursor& cursor);
    /// The cursor of WHERE CURRENT OF, which can write and is on a row.
    const Cursor& currentOf(const ast::CursorName& name);
    void requireCursorOver(const ast::CursorName& name, const Object& table);
    db::Value currentRowId(const Input& input);
    std::optional<std::int64_t> fetchedRow(const ast::Fetch& fetch, const Cursor& cursor, std::int64_t count);

    // session_statements.cpp
    void perform(const ast::SetSwitches& switches, const ast::Statement& statement);
    void perform(const ast::SetOption& option);
    void perform(const ast::SetIdentityInsert& setting);
    void perform(const ast::Use& use);
    void perform(const ast::Transaction& transaction);
    void perform(const ast::RaiseError& raise);
    void transactInTrigger(const ast::Transaction& transaction);
    int transactionCount() const;
    std::chrono::milliseconds lockTimeout() const;

    // evaluation.cpp
    Binder binder();
    template <typename MakePlan>
    std::shared_ptr<Plan> planned(Plans& plans, MakePlan makePlan);
    bool suits(const Plan& plan);
    SqlType typeOf(const Input& input);
    db::Value parameterValue(const Input& input) const;
    const db::Value& parameter(const Input& input) const;
    db::Value plainValue(const Input& input);
    db::Value valueOf(const Input& input);
    Statement& prepared(Plan& plan);
    /// The plan's inputs bound to a statement of its own: one that serves as the plan's does.
    Statement& prepared(Plan& plan, Statement& statement);
    /// The cells of all the rows of a plan that gives rows.
    std::vector<db::Value> fetchAll(Plan& plan);
    /// The inputs of `plan`, once prepared() has worked them out, as the parameters of one of its statements.
    void bindInputs(const Plan& plan, Statement& statement);
    TypedValue evaluate(const ast::Expression& expression);
    db::Value evaluateAs(const ast::Expression& expression, SqlType type);
    bool holds(const ast::Expression& condition);
    TypedValue evaluated(Plan& plan);
    /// Of a plan's decision, unless only SQLite can tell.
    std::optional<bool> decided(Plan& plan);

    // data_statements.cpp
    void perform(const ast::Query& query, const ast::Statement& statement);
    void perform(const ast::Insert& insert, const ast::Statement& statement);
    /// A result of the batch, or of INSERT ... EXEC.
    void giveResult(const Plan& plan, std::vector<db::Value> cells);
    void perform(const ast::Update& update, const ast::Statement& statement);
    void perform(const ast::Delete& removal, const ast::Statement& statement);
    void perform(const ast::Merge& merge, const ast::Statement& statement);
    template <typename Node>
    void planAndWrite(const Node& node, const ast::Statement& statement);
    void selectInto(const ast::ObjectName& table, const ast::Query& query);
    void requireIdentityRule(const Write& write) const;
    /// @@ROWCOUNT, and the count that the client sees of a write outside triggers and functions.
    void countWritten(std::int64_t count);
    /// The rows for the OUTPUT of a MERGE, if it keeps them.
    std::shared_ptr<MemoryRows> write(Plan& plan);

    // compound_writes.cpp
    void runMerge(Plan& plan);
    void insertExecuted(const ast::Insert& insert);
    void writeInstead(Plan& plan);
    std::int64_t runWrite(Plan& plan, Changes& changes);
    std::int64_t updateRowByRow(const Plan& plan, Changes& changes);
    std::shared_ptr<MemoryRows> joinedRows(const Plan& plan);

    // table_variables.cpp
    /// The rows of a table variable of a running frame, and how to make the table again.
    struct KeptTable {
        const ast::TableVariable* declared;
        std::string storage;
        std::string columns;
        std::size_t width = 0;
        std::vector<db::Value> cells;
    };
    std::vector<KeptTable> keepTableVariables();
    void restoreTableVariables(const std::vector<KeptTable>& kept);
    /// Rolls the transaction back, or to the savepoint of that name, all but the table variables.
    void rollBack(std::string_view name = {});
    void checkRows(Plan& check, std::span<const std::int64_t> rowIds);
    void giveOutput(Plan& output, std::shared_ptr<MemoryRows> rows);
    void fireTriggers(const Changes& changes, std::int64_t count);

    // calls.cpp
    void perform(const ast::Execute& execute, const ast::Statement& statement);
    void perform(const ast::ExecuteText& execute);
    void runText(std::string_view text);
    db::Value executeSql(const ast::Execute& execute);
    db::Value callProcedure(const Plan& plan, std::shared_ptr<Script> script = nullptr);
    db::Value callSystemProcedure(SystemProcedure procedure, std::span<const db::Value> arguments);
    db::Value returnedRows(const Frame& frame, const ast::TableVariable& table);
    void runNested(Frame& frame, Options options);
    void endFailedRoutine(Frame& frame, int transactions);

    Link& link_;
    Engine& engine_;
    ConnectionState& state_;
    const EmbeddedOptions& settings_;
    db::Result result_;
    Frame* frame_ = nullptr;
    int depth_ = 0;
    /// Within triggers, which run in their statement's transaction: BEGIN TRANSACTION only counts.
    int triggerDepth_ = 0;
    int begunInTriggers_ = 0;
    bool rolledBackInTrigger_ = false;
    /// The batch failed in a routine that had SET XACT_ABORT ON.
    bool abortTransaction_ = false;
    /// For each APPLY whose rows are being read, the innermost last: the values of the columns on its left.
    std::vector<std::vector<db::Value>> outerValues_;
    /// The errors of the CATCH blocks that are running, the innermost last.
    std::vector<CaughtError> caught_;
    /// @@ERROR, which only the first statement of a CATCH block sees.
    int lastError_ = 0;
    /// Of the error on its way out, once it has left the routine that it began in: the line and the routine.
    std::optional<std::pair<int, std::optional<std::string>>> failureOrigin_;
    /// Of the INSERT ... EXEC under way.
    std::vector<CapturedRows>* captured_ = nullptr;
    /// The frame in which a statement could not be compiled, which its own TRY does not catch.
    const Frame* uncompiled_ = nullptr;
    std::shared_ptr<const db::Denials> denials_;
    /// A script's batch, which goes on past a statement's error.
    bool goesOn_ = false;
    /// The errors that it went on past, with the lines of the batch where they happened.
    std::vector<db::Diagnostic> passed_;
    /// The TRY blocks whose statements are running: an error goes to the CATCH of the innermost.
    int tries_ = 0;
    /// The error on its way out began in a trigger, which ends the batch as on SQL Server.
    bool failedInTrigger_ = false;
    /// The transaction cannot be committed, only rolled back: a CATCH block caught what would have ended it.
    bool doomed_ = false;
};

template <typename Definition>
void Interpreter::define(const Definition& definition) {
    if (const auto& denials = denialsInForce())
        DefinitionRights{*denials, engine_.catalogues, home()}.require(definition);
    definer().run(definition);
}

inline const std::shared_ptr<const db::Denials>& Interpreter::denialsInForce() const {
    static const std::shared_ptr<const db::Denials> none;
    return frame_->asCaller ? denials_ : none;
}

template <typename MakePlan>
std::shared_ptr<Plan> Interpreter::planned(Plans& plans, MakePlan makePlan) {
    constexpr std::size_t maxPlans = 24;
    for (auto plan = plans.begin(); plan != plans.end(); ++plan) {
        if (!suits(**plan)) continue;
        if (!(*plan)->isCurrent()) {
            plans.erase(plan);
            break;
        }
        std::rotate(plans.begin(), plan, plan + 1);
        return plans.front();
    }
    std::shared_ptr<Plan> plan;
    try {
        plan = std::make_shared<Plan>(makePlan());
    } catch (const db::Error&) {
        uncompiled_ = frame_;
        throw;
    }
    if (plans.size() == maxPlans) plans.pop_back();
    plans.insert(plans.begin(), plan);
    return plan;
}

} // namespace talvoren::tsql
