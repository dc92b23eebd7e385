/*
 * Runs code that is called from other code: procedures, text, system procedures and functions.
 * Apart from system procedures, which are carried out directly, each call builds a Frame, fills
 * its variables while the caller's frame is still current, and hands it to runNested(). That one
 * switches the interpreter to the frame, runs the body and switches back, also when an error
 * passes through. Only after that are output parameters, status or returned rows handed to the
 * caller.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/run/interpreter.hpp"

namespace talvoren::tsql {
namespace {

// The value must be null or text: std::get throws for anything else, so other types have to be
// converted first.
std::string textOrEmpty(const db::Value& value) {
    return db::isNull(value) ? "" : std::get<std::string>(value);
}

} // namespace

void Interpreter::runNested(Frame& frame, Options options) {
    // Tested before any state changes, so a refused call has nothing to undo.
    if (depth_ == maxCallDepth) fail(failure::nestedTooDeep);
    const ScopedValue deeper{depth_, depth_ + 1};
    frame.caller = frame_;
    const ScopedValue current{frame_, &frame};
    const ScopedValue own{state_.options, options};
    // The body starts without a scope identity, and the caller gets its own back afterwards.
    const ScopedValue scopeIdentity{state_.scopeIdentity, {}};
    const int transactions = transactionCount();
    try {
        // A function's result table has to exist before the body can fill it.
        if (frame.resultTable) perform(*frame.resultTable);
        run(frame.program.body());
        // A body entered at count 1 that commits once too often ends at 0 and fails with 1 and 0.
        // Being thrown inside the try, this failure is cleaned up like one from the body.
        if (transactionCount() != transactions && !rolledBackInTrigger_)
            fail(failure::unbalancedTransactions, transactions, transactionCount());
    } catch (const Exception&) {
        // The scoped values were declared outside the try, so the failed routine's frame and
        // options are still in force here; endFailedRoutine() relies on that for abortOnError.
        noteFailure(frame);
        endFailedRoutine(frame, transactions);
        throw;
    }
    dropTemporaryTables(frame.temporaryTables);
}

/// An error ends a routine before its COMMIT. What it began must not stay open, holding the write lock.
void Interpreter::endFailedRoutine(Frame& frame, int transactions) {
    abortTransaction_ = abortTransaction_ || state_.options.abortOnError;
    // The rollback of a trigger's statement takes all of this with it.
    if (triggerDepth_ > 0) return;
    // Entered at 0, everything the routine began is rolled back. Entered at 1 and failed at 3, two
    // levels are closed, and the work stays in the caller's transaction, to be committed or rolled
    // back there.
    if (transactions == 0 && link_.transactionCount() > 0) rollBack();
    while (link_.transactionCount() > transactions) link_.commitStatement();
    try {
        dropTemporaryTables(frame.temporaryTables);
    } catch (const db::Error&) {
        // Swallowed: the transaction is lost, and they with it. The first error is the one to report.
    }
}

void Interpreter::dropTemporaryTables(const TemporaryTables& tables) {
    for (const auto& [name, id] : tables) {
        const auto table = engine_.catalogues.find({.name = name}, nullptr);
        // The body may have dropped the table itself, or made another of the same name since; the
        // id keeps that other one from being dropped.
        if (table && table->id == id) definer().dropTable(*table);
    }
}

void Interpreter::perform(const ast::Execute& execute, const ast::Statement& statement) {
    db::Value status;
    if (isExecuteSql(execute.procedure)) {
        status = executeSql(execute);
    } else if (execute.procedure.name.starts_with('@')) {
        // The name is in a variable and can differ at each run, so this call is planned anew,
        // while a fixed name goes through the frame's plans.
        const auto index = frame_->program.variable(execute.procedure.name);
        const auto name = convert(variable(index), frame_->program.variables()[index].type, varCharType());
        status = callProcedure(binder().planCall(splitName(textOrEmpty(name)), execute.arguments));
    } else {
        // Unlike other statements', a call's errors of compilation are caught by the TRY around it.
        try {
            status = callProcedure(*planned(frame_->program.plans(statement),
                                            [&] { return binder().planCall(execute.procedure, execute.arguments); }));
        } catch (const db::Error&) {
            uncompiled_ = nullptr;
            throw;
        }
    }
    // A call that throws never gets here, so its result variable keeps the old value.
    if (!execute.resultVariable.empty())
        setVariable(frame_->program.variable(execute.resultVariable), {status, intType});
}

db::Value Interpreter::callProcedure(const Plan& plan, std::shared_ptr<Script> script) {
    const auto& procedure = plan.routines.front();
    // The procedure that executeSql() makes has no catalogue either, hence the test for a script.
    if (!script && !procedure->catalogue) {
        std::vector<db::Value> arguments;
        arguments.reserve(plan.inputs.size());
        for (const auto& input : plan.inputs) arguments.push_back(valueOf(input));
        return callSystemProcedure(static_cast<SystemProcedure>(procedure->id), arguments);
    }

    // Only sp_executesql brings a script: the caller's own text.
    const bool callersText = script != nullptr;
    // Moving empties script, which is why callersText was taken before.
    Frame frame{script ? std::move(script) : engine_.scripts.routine(procedure)};
    frame.asCaller = callersText;
    for (std::size_t i = 0; i < plan.inputs.size(); ++i) frame.variables[i] = valueOf(plan.inputs[i]);
    auto options = state_.options;
    // A stored procedure resolves names from its own database, the text of sp_executesql from the
    // caller's.
    if (procedure->catalogue) options.home = procedure->catalogue;
    runNested(frame, options);

    // The caller's frame is current again, so setVariable() writes to the caller's variables.
    for (const auto& [parameter, variable] : plan.outputs)
        setVariable(variable, {frame.variables[parameter], frame.program.variables()[parameter].type});
    // A missing or null RETURN value counts as status 0.
    return frame.returned && !db::isNull(*frame.returned) ? *frame.returned : std::int64_t{0};
}

void Interpreter::perform(const ast::ExecuteText& execute) {
    runText(textOrEmpty(evaluateAs(execute.text, varCharType())));
}

void Interpreter::runText(std::string_view text) {
    // runNested() tests this too, but the shape's slot is picked by depth before that. Each depth
    // has a slot of its own, so nested text doesn't overwrite the shape of the text that runs it.
    if (depth_ == maxCallDepth) fail(failure::nestedTooDeep);
    auto& shape = engine_.shapes.at(static_cast<std::size_t>(depth_) + 1);
    engine_.knownShapes.scan(text, shape);
    Frame frame{engine_.scripts.batch(text, shape, home())};
    frame.literals = shape.literals;
    frame.asCaller = true;
    runNested(frame, state_.options);
}

/// With parameters, the text is the body of a procedure that has them.
db::Value Interpreter::executeSql(const ast::Execute& execute) {
    const std::span arguments{execute.arguments};
    if (arguments.empty()) fail(failure::missingArgument, "sp_executesql", "@statement");
    const auto text = textOrEmpty(evaluateAs(arguments[0].value, varCharType()));
    const auto parameters = arguments.size() > 1 ? textOrEmpty(evaluateAs(arguments[1].value, varCharType())) : "";
    // Blank declarations with a third argument don't take this way; planCall() gets to see the
    // surplus value.
    if (isBlank(text) || (isBlank(parameters) && arguments.size() <= 2)) {
        runText(text);
        return std::int64_t{0};
    }
    // "@a int" and "SELECT @a" become a procedure with parameter @a. The line break before AS also
    // ends a "--" comment at the end of the declarations.
    const auto source = fmt::format("CREATE PROCEDURE sp_executesql {}\nAS\n{}", parameters, text);
    const auto procedure = std::make_shared<const Object>(
        Object{.name = "sp_executesql", .type = ObjectType::procedure, .definition = parseDefinition(source)});
    // There are at least two arguments here, as a single one leaves the parameters blank and has
    // been run above.
    return callProcedure(binder().planCall(procedure, arguments.subspan(2)),
                         std::make_shared<Script>(procedure, home()));
}

db::Value Interpreter::callSystemProcedure(SystemProcedure procedure, std::span<const db::Value> arguments) {
    const auto name = textOrEmpty(arguments[0]);
    if (procedure == SystemProcedure::rename) {
        const auto renamed = splitName(name);
        if (const auto& denials = denialsInForce())
            DefinitionRights{*denials, engine_.catalogues, home()}.require(renamed);
        definer().rename(renamed, textOrEmpty(arguments[1]), textOrEmpty(arguments[2]));
        return std::int64_t{0};
    }
    if (procedure == SystemProcedure::setSessionContext) {
        if (name.empty()) fail(failure::invalidArgument, "sp_set_session_context");
        auto& entry = engine_.sessionContext[name];
        if (entry.readOnly) fail(failure::readOnlyKey, name);
        // Only the integer 1 makes the key read-only; null or 0 leaves it writable.
        entry = {arguments[1], arguments[2] == db::Value{std::int64_t{1}}};
        return std::int64_t{0};
    }
    if (procedure == SystemProcedure::releaseApplicationLock) {
        const auto owner = findLockOwner(textOrEmpty(arguments[1]));
        if (!owner) fail(failure::invalidArgument, "sp_releaseapplock");
        link_.releaseApplicationLock(name, *owner);
        return std::int64_t{0};
    }
    const auto mode = findLockMode(textOrEmpty(arguments[1]));
    const auto owner = findLockOwner(textOrEmpty(arguments[2]));
    // The raw argument is asked for null, since textOrEmpty() makes null and empty names alike.
    if (db::isNull(arguments[0]) || !mode || !owner) fail(failure::invalidArgument, "sp_getapplock");
    const auto* given = std::get_if<std::int64_t>(&arguments[3]);
    const auto timeout = given ? std::chrono::milliseconds{*given} : lockTimeout();
    const auto outcome = link_.getApplicationLock(name, *mode, *owner, timeout);
    // A caller that names no time-out expects to wait until it has the lock, and never looks at the status.
    if (!given && outcome < LockResult::granted) fail(failure::lockRefused, name);
    return static_cast<std::int64_t>(outcome);
}

db::Value Interpreter::callFunction(const Arguments& arguments) {
    // Argument 0 is the function's index in the running plan; argument 1 goes to variable 0, and
    // so on.
    const auto function = frame_->plan->routines.at(static_cast<std::size_t>(arguments.integer(0)));
    Frame frame{engine_.scripts.routine(function)};
    for (std::size_t i = 1; i < arguments.size(); ++i)
        frame.variables[i - 1] = arguments.value(i, frame.program.variables()[i - 1].type.family());
    frame.resultTable = std::get_if<ast::TableVariable>(&function->as<ast::CreateFunction>().returns);

    // Saved as they are, so that statements in the function don't change what the calling
    // statement leaves behind.
    const ScopedValue rowCount{state_.rowCount, state_.rowCount};
    const ScopedValue identity{state_.identity, state_.identity};
    // Apart from the home, the options are the defaults, not the caller's.
    runNested(frame, {.home = function->catalogue});
    if (frame.resultTable) return returnedRows(frame, *frame.resultTable);
    // Nothing returned is an error, whereas a returned null is a valid result.
    if (!frame.returned) fail(failure::missingReturn);
    return std::move(*frame.returned);
}

db::Value Interpreter::returnedRows(const Frame& frame, const ast::TableVariable& declared) {
    const auto table = engine_.catalogues.temporary().find(frame.program.tableOf(declared.name));
    std::vector<Family> families;
    for (const auto& column : table->columns) families.push_back(storedFamily(column.type));

    auto rows = std::make_shared<MemoryRows>();
    Statement{link_.handle(), "SELECT * FROM " + table->sql()}.fetch(families, rows->cells);
    rows->width = families.size();
    // The cells lie row after row: 6 cells at width 3 are 2 rows.
    rows->count = rows->cells.size() / rows->width;
    // The caller gets only the number of the row source; the rows wait here and replace those of
    // an earlier call.
    engine_.rows.returned = std::move(rows);
    return static_cast<std::int64_t>(RowSource::returned);
}

} // namespace talvoren::tsql
