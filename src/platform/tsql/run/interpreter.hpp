#pragma once

#include "platform/db/connection.hpp"
#include "platform/tsql/catalogue/system_procedures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/define/definer.hpp"
#include "platform/tsql/run/engine.hpp"
#include "platform/tsql/storage/link.hpp"
#include "platform/tsql/values/convert.hpp"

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
};

/// Runs one batch, with the procedures, functions and triggers that it sets off.
class Interpreter {
public:
    Interpreter(Link& link, ConnectionState& state, const EmbeddedOptions& settings);

    db::Result run(std::string_view batch, std::span<const db::Parameter> parameters);

    void dropTemporaryTables(const TemporaryTables& tables);

    // For the SQLite functions of the statement that is running.
    Catalogue* home() const { return state_.options.home; }
    db::Value callFunction(const Arguments& arguments);
    const db::Value& variable(std::size_t index) const { return frame_->variables.at(index); }
    void assign(std::size_t variable, const Arguments& arguments, std::size_t argument);

private:
    enum class Flow { next, leaveLoop, repeatLoop, leaveRoutine };

    /// One call of a batch or a routine.
    struct Frame {
        explicit Frame(std::shared_ptr<Script> script);

        Script::Call call;
        Program& program;
        std::vector<db::Value> variables;
        std::span<const LiteralView> literals;
        std::span<const db::Parameter> parameters;
        const Firing* firing = nullptr;
        /// Of a table function.
        const ast::TableVariable* resultTable = nullptr;
        std::optional<db::Value> returned;
        /// The temporary tables that it created, which end with it.
        TemporaryTables temporaryTables;
        std::vector<const ast::TableVariable*> declaredTables;
        /// Of the statement that is running.
        const Plan* plan = nullptr;
        int line = 0;
    };

    struct TypedValue {
        db::Value value;
        SqlType type;
    };

    // interpreter.cpp
    Flow run(std::span<const ast::Statement> statements);
    Flow run(const ast::Statement& statement);
    Flow step(const ast::Block& block) { return run(block.statements); }
    Flow step(const ast::If& choice);
    Flow step(const ast::While& loop);
    Flow step(const ast::Break&) { return Flow::leaveLoop; }
    Flow step(const ast::Continue&) { return Flow::repeatLoop; }
    Flow step(const ast::Return& leave);
    void perform(const ast::Declare& declaration);
    void perform(const ast::TableVariable& table);
    void perform(const ast::VariableAssignment& assignment);
    void perform(const ast::Print& print) { evaluate(print.value); }
    void perform(const ast::CreateTable& create);
    void perform(const ast::CreateDatabase& create);
    void setVariable(std::size_t variable, TypedValue value);
    void noteCreated(const ast::ObjectName& table);
    void endFailedBatch(const Options& before);
    Definer definer() const { return {engine_.catalogues, home()}; }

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
    const db::Value& parameter(const Input& input) const;
    db::Value plainValue(const Input& input);
    db::Value valueOf(const Input& input);
    Statement& prepared(Plan& plan);
    TypedValue evaluate(const ast::Expression& expression);
    db::Value evaluateAs(const ast::Expression& expression, SqlType type);
    bool holds(const ast::Expression& condition);

    // data_statements.cpp
    void perform(const ast::Query& query, const ast::Statement& statement);
    void perform(const ast::Insert& insert, const ast::Statement& statement);
    void perform(const ast::Update& update, const ast::Statement& statement);
    void perform(const ast::Delete& removal, const ast::Statement& statement);
    template <typename Node>
    void planAndWrite(const Node& node, const ast::Statement& statement);
    void selectInto(const ast::ObjectName& table, const ast::Query& query);
    void requireIdentityRule(const Write& write) const;
    void write(Plan& plan);
    std::int64_t runWrite(Plan& plan, Changes& changes);
    std::int64_t updateRowByRow(const Plan& plan, Changes& changes);
    void checkRows(Plan& check, std::span<const std::int64_t> rowIds);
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
};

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
    auto plan = std::make_shared<Plan>(makePlan());
    if (plans.size() == maxPlans) plans.pop_back();
    plans.insert(plans.begin(), plan);
    return plan;
}

} // namespace talvoren::tsql
