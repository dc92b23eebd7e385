/*
 * Runs a batch statement by statement and settles what becomes of its result, its errors and its
 * transaction. The public run() sets up the frame that everything else works on through frame_,
 * then walks the program's body. Each statement goes through step(), which picks a handler by the
 * type of its node; blocks, branches and loops call run() again for the statements within them. A
 * Flow value carries BREAK, CONTINUE and RETURN up to the loop or routine that they concern, while
 * errors travel as exceptions, which a script's batch may pass over and report at its end.
 */
#include "platform/tsql/run/interpreter.hpp"

#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/storage/database_files.hpp"

namespace talvoren::tsql {
namespace {

// An exception that is not a db::Error becomes one with a general code and its text. The line
// given replaces that of every diagnostic; run() passes the batch's own, so an error inside a
// called routine is reported at the statement that called it.
db::Error atLine(const Exception& error, int line) {
    constexpr ErrorCode general{"HY000", 0};
    const auto* own = dynamic_cast<const db::Error*>(&error);
    auto diagnostics = own ? own->diagnostics() : serverError(general, error.what()).diagnostics();
    for (auto& diagnostic : diagnostics) diagnostic.line = line;
    return db::Error{std::move(diagnostics)};
}

} // namespace

// Each member is made from the one before it, so they must stay declared in this order.
Interpreter::Frame::Frame(std::shared_ptr<Script> script)
    : call{std::move(script)}, program{call.program()}, variables{program.freshValues()} {}

Interpreter::Interpreter(Link& link, ConnectionState& state, const EmbeddedOptions& settings)
    : link_{link}, engine_{Engine::of(link.handle())}, state_{state}, settings_{settings} {}

db::Result Interpreter::run(std::string_view batch, std::span<const db::Parameter> parameters,
                            std::shared_ptr<const db::Denials> denials, bool goesOn) {
    // Lets the SQLite functions of the batch's statements find this interpreter.
    const ScopedValue running{engine_.interpreter, this};
    const DateSettingsScope dates{state_.options.dates};
    denials_ = std::move(denials);
    goesOn_ = goesOn;
    // A batch is a scope of its own: an identity that an earlier batch gave is not its own.
    state_.scopeIdentity = {};
    auto& shape = engine_.shapes.front();
    engine_.knownShapes.scan(batch, shape);
    Frame frame{engine_.scripts.batch(batch, shape, home())};
    // The literals are a view into the shape of level 0, which therefore must not be scanned into
    // again while this frame runs.
    frame.literals = shape.literals;
    frame.parameters = parameters;
    frame.asCaller = true;
    frame_ = &frame;
    const auto before = state_.options;
    try {
        run(frame.program.body());
        // Within the try, so that a failure here is treated like any other failure of the batch.
        if (doomed_) endDoomedTransaction();
    } catch (const Exception& error) {
        const auto failure = atLine(error, frame.line);
        endFailedBatch(before, failure);
        if (goesOn_) throwBatchError(failure);
        throw failure;
    }
    // A batch that reached its end past some errors still throws, with its result inside the
    // exception.
    if (!passed_.empty()) throw db::BatchError{std::move(passed_), std::move(result_)};
    return std::move(result_);
}

void Interpreter::endFailedBatch(const Options& before, const db::Error& error) {
    // The statements that would have lifted these limits again were never reached.
    state_.options.rowLimit = before.rowLimit;
    state_.options.lockTimeout = before.lockTimeout;
    // A table variable that a function made may have been undone with the statement that called it.
    engine_.catalogues.temporary().forget();
    // If none of these holds, a transaction that is open stays open for the connection's next
    // batch.
    const bool ended = rolledBackInTrigger_ || abortTransaction_ || state_.options.abortOnError || doomed_ ||
                       (goesOn_ && endsTransaction(error));
    if (ended && link_.transactionCount() > 0) rollBack();
}

/// A script's client sees what the batch gave before it ended, and every error.
void Interpreter::throwBatchError(const db::Error& error) {
    std::ranges::copy(error.diagnostics(), std::back_inserter(passed_));
    throw db::BatchError{std::move(passed_), std::move(result_)};
}

Interpreter::Flow Interpreter::run(std::span<const ast::Statement> statements) {
    // The first flow other than `next` skips the remaining statements and is handed up unchanged.
    for (const auto& statement : statements)
        if (const auto flow = run(statement); flow != Flow::next) return flow;
    return Flow::next;
}

Interpreter::Flow Interpreter::run(const ast::Statement& statement) {
    // Noted before anything can fail, as atLine() reads it for the error.
    frame_->line = statement.position.line;
    // Set for each statement, since the one before may have changed the timeout.
    link_.waitAtMost(lockTimeout());
    try {
        if (doomed_) requireCommittable(statement);
        return step(statement);
    } catch (const db::Error& error) {
        // Only a db::Error can be passed over; any other exception leaves this method and ends the
        // batch.
        if (!goesOnPast(error)) throw;
        passOver(error);
        return Flow::next;
    }
}

Interpreter::Flow Interpreter::step(const ast::Statement& statement) {
    const auto flow = std::visit(
        [&](const auto& node) {
            // The overloads decide, in this order: a step() gives its own flow, a perform() with
            // or without the statement is followed by `next`, and a node with neither goes to
            // define(). A new overload thus changes where its node goes.
            if constexpr (requires { this->step(node); }) {
                return step(node);
            } else {
                if constexpr (requires { this->perform(node); })
                    perform(node);
                else if constexpr (requires { this->perform(node, statement); })
                    perform(node, statement);
                else
                    define(node);
                return Flow::next;
            }
        },
        statement.node);
    // @@ERROR is that of the last statement run, which is none of these.
    if (!std::holds_alternative<ast::Block>(statement.node) && !std::holds_alternative<ast::If>(statement.node) &&
        !std::holds_alternative<ast::While>(statement.node) && !std::holds_alternative<ast::TryCatch>(statement.node))
        lastError_ = 0;
    return flow;
}

Interpreter::Flow Interpreter::step(const ast::If& choice) {
    const auto taken =
        std::ranges::find_if(choice.branches, [&](const auto& branch) { return holds(branch.condition); });
    // Cleared after the conditions, which may still read the counts of the statement before, and
    // ahead of the branch, which sees 0. Conditions after the first true one are not evaluated.
    state_.rowCount = 0;
    lastError_ = 0;
    if (taken != choice.branches.end()) return run(*taken->then);
    return choice.otherwise ? run(*choice.otherwise) : Flow::next;
}

Interpreter::Flow Interpreter::step(const ast::While& loop) {
    for (;;) {
        const bool again = holds(loop.condition);
        lastError_ = 0;
        if (!again) break;
        const auto flow = run(*loop.body);
        // BREAK ends here, so it leaves only the innermost loop. CONTINUE and a body that ran to
        // its end both go back to the condition, and RETURN is passed on.
        if (flow == Flow::leaveLoop) break;
        if (flow == Flow::leaveRoutine) return flow;
    }
    return Flow::next;
}

Interpreter::Flow Interpreter::step(const ast::Return& leave) {
    const auto& program = frame_->program;
    // A value outside a function is converted to INT. RETURN without a value leaves `returned` as
    // it was.
    if (leave.value) frame_->returned = evaluateAs(*leave.value, program.isFunction() ? program.returnType() : intType);
    return Flow::leaveRoutine;
}

void Interpreter::perform(const ast::Declare& declaration) {
    // Done in order, so an initial value can use a variable declared before it. A variable without
    // one keeps its present value, also when a loop comes by again.
    for (const auto& variable : declaration.variables)
        if (variable.initialValue)
            setVariable(frame_->program.variable(variable.name), evaluate(*variable.initialValue));
}

void Interpreter::perform(const ast::TableVariable& table) {
    // A declaration within a loop makes one table, not one for each round.
    if (std::ranges::count(frame_->declaredTables, &table) != 0) return;
    const auto name = frame_->program.tableOf(table.name);
    auto& emptying = frame_->program.emptying(table);
    auto& catalogue = engine_.catalogues.temporary();
    catalogue.refresh();
    // A function called for each row of a statement would otherwise prepare the same DELETE for each row.
    if (const auto kept = catalogue.find(name); emptying && kept) {
        // The table is still there from an earlier call, so its rows are removed and it is not
        // made again.
        emptying->run();
    } else {
        definer().prepareTableVariable(name, table.definition);
        const auto made = catalogue.find(name);
        // A table with an identity column gets no such statement, so its next declaration prepares
        // it anew.
        if (!made->identityColumn())
            emptying = std::make_unique<Statement>(link_.handle(), "DELETE FROM " + made->sql());
    }
    // Noted last, so that a declaration that failed does not count as made.
    frame_->declaredTables.push_back(&table);
}

void Interpreter::perform(const ast::VariableAssignment& assignment) {
    setVariable(frame_->program.variable(assignment.variable), evaluate(assignment.value));
    // Set after the evaluation, so that SET @n = @@ROWCOUNT still reads the count of the statement
    // before.
    state_.rowCount = 1;
}

void Interpreter::setVariable(std::size_t variable, TypedValue value) {
    frame_->variables[variable] =
        convert(std::move(value.value), value.type, frame_->program.variables()[variable].type);
}

// Called while a statement steps. Unlike setVariable() it does not convert to the declared type,
// but only reads the argument as a value of that type's family.
void Interpreter::assign(std::size_t variable, const Arguments& arguments, std::size_t argument) {
    frame_->variables.at(variable) = arguments.value(argument, frame_->program.variables()[variable].type.family());
}

void Interpreter::perform(const ast::CreateTable& create) {
    definer().run(create);
    noteCreated(create.name);
}

void Interpreter::noteCreated(const ast::ObjectName& table) {
    if (!table.name.starts_with('#')) return;
    // A name with ## also begins with #, so both kinds get this far. In a procedure, #t belongs to
    // the frame and ends with it, while ##t belongs to the connection, as does every temporary
    // table made at depth 0.
    auto& owned = depth_ == 0 || table.name.starts_with("##") ? state_.temporaryTables : frame_->temporaryTables;
    // The table must exist by now, since its id is looked up: perform() calls this after the
    // definer has run.
    owned[table.name] = engine_.catalogues.find(table, nullptr)->id;
}

void Interpreter::perform(const ast::CreateDatabase& create) {
    if (settings_.readOnly) fail(failure::readOnly, create.name);
    if (transactionCount() > 0) fail(failure::createDatabaseInTransaction);
    // The temporary database's name is refused here, before createDatabase() is asked to make
    // anything in the folder.
    if (sameText(create.name, engine_.catalogues.temporary().name())) fail(failure::databaseExists, create.name);
    createDatabase(link_.handle().folder(), create.name, Catalogue::setupSql());
}

} // namespace talvoren::tsql
