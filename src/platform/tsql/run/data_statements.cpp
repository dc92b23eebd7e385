/*
 * Runs queries and single-table writes, and the steps that surround a write. A batch of one plain
 * query may be streamed from a statement of its own, and other queries are read whole and pass
 * through giveResult. Writes go through planAndWrite, which settles plan, lock and scope, and then
 * through write, which runs the statement, checks the rows, gives the OUTPUT and fires the
 * triggers, in that order. The rows that statements and triggers read besides tables are lent to
 * them through engine_.rows for the length of the call, and the counts and identities are kept in
 * the connection state.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/run/broken_constraints.hpp"
#include "platform/tsql/run/interpreter.hpp"
#include "platform/tsql/values/dates.hpp"
#include "platform/tsql/values/numbers.hpp"

#include <unordered_set>

namespace talvoren::tsql {
namespace {

// Follows the first term of nested queries down to a SELECT, so in a UNION only the INTO of the
// first SELECT counts.
const std::optional<ast::ObjectName>& intoOf(const ast::Query& query) {
    const auto* nested = std::get_if<ast::QueryPtr>(&query.terms.front());
    return nested ? intoOf(**nested) : std::get<ast::Select>(query.terms.front()).into;
}

/// WHERE 1=2 and its like: a comparison of two whole numbers that fails, the idiom that copies a table's columns alone.
bool takesNoRow(const ast::Query& query) {
    // Only a lone SELECT whose whole WHERE is one comparison of two literals qualifies. For 1=2
    // the equal case asks whether 1 and 2 differ, and so gives true. A condition of another shape
    // gives false, and the query then runs in the ordinary way.
    const auto* select = query.terms.size() == 1 ? std::get_if<ast::Select>(&query.terms.front()) : nullptr;
    const auto* comparison = select && select->where ? std::get_if<ast::Comparison>(&select->where->node) : nullptr;
    if (!comparison) return false;
    const auto wholeOf = [](const ast::Expression& side) -> std::optional<std::int64_t> {
        const auto* literal = std::get_if<ast::Literal>(&side.node);
        const auto* whole = literal ? std::get_if<std::int64_t>(&literal->value) : nullptr;
        return whole ? std::optional{*whole} : std::nullopt;
    };
    const auto left = wholeOf(*comparison->left);
    const auto right = wholeOf(*comparison->right);
    if (!left || !right) return false;
    switch (comparison->op) {
    case ast::Comparator::equal: return *left != *right;
    case ast::Comparator::notEqual: return *left == *right;
    case ast::Comparator::less: return *left >= *right;
    case ast::Comparator::lessOrEqual: return *left > *right;
    case ast::Comparator::greater: return *left <= *right;
    case ast::Comparator::greaterOrEqual: return *left < *right;
    }
    return false;
}

/// The id is the last column; a join may find a row more than once.
std::vector<std::vector<db::Value>> rowsById(Statement& select, std::size_t width) {
    const auto done = select.resetOnExit();
    std::vector<std::vector<db::Value>> rows;
    std::unordered_set<std::int64_t> seen;
    while (select.step()) {
        // The first row found for an id is kept and later ones are dropped, so a target row joined
        // to three source rows comes back once, with the values of the first.
        if (!seen.insert(select.integer(static_cast<int>(width - 1))).second) continue;
        auto& row = rows.emplace_back();
        while (row.size() < width) row.push_back(select.value(static_cast<int>(row.size()), Family::null));
    }
    return rows;
}

/// A client reads a decimal as a double, even one that has more digits than a double holds; those keep their text
/// beside it.
std::vector<db::ExactDecimal> withDoubleDecimals(const std::vector<Family>& families, const std::vector<SqlType>& types,
                                                 std::vector<db::Value>& cells) {
    // Indexes are those of the flat list of cells, row after row: with 3 columns, index 7 is
    // column 7 % 3 = 1 of the third row.
    std::vector<db::ExactDecimal> exact;
    if (std::ranges::find(families, Family::decimal) == families.end()) return exact;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        auto& cell = cells[index];
        if (families[index % families.size()] != Family::decimal) continue;
        if (std::holds_alternative<std::int64_t>(cell) || std::holds_alternative<std::string>(cell)) {
            const auto number = decimalOf(cell, 0);
            const int scale = types[index % families.size()].scale;
            // The text must be taken before the cell is overwritten by its double. It is written
            // at the scale of the column, or at the number's own scale when rescaling gives
            // nothing. A NULL cell is left alone and gets no entry.
            exact.push_back({index, decimalText(rescaled(number, scale).value_or(number))});
            cell = toDouble(number);
        }
    }
    return exact;
}

/// A client reads a TIME or DATETIME2 as a DateTime, to the millisecond, as it reads every date.
void withClientDates(const std::vector<Family>& families, std::vector<db::Value>& cells) {
    if (std::ranges::find(families, Family::ticks) == families.end()) return;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        auto& cell = cells[index];
        if (families[index % families.size()] == Family::ticks && !db::isNull(cell))
            cell = dateTimeOf(std::get<std::int64_t>(cell));
    }
}

/// Its statement is its own, so that the same query may run again while these rows are read.
class QueryRows final : public db::RowStream {
public:
    // The link and the state are held by reference and must outlive the rows. The date settings,
    // types and families are copied, so the rows need neither the plan nor unchanged options once
    // they are being read.
    QueryRows(Link& link, ConnectionState& state, const Plan& plan)
        : link_{link},
          state_{state},
          dates_{state.options.dates},
          statement_{link.handle(), plan.statement->sql()},
          types_{plan.types},
          families_{plan.families},
          columns_{plan.columns} {}

    Statement& statement() { return statement_; }

    // Gives at most the asked count of rows. With 250 rows and a count of 100 the calls give 100,
    // 100 and 50. With exactly 200, the third call finds the end and gives none. Calls after the
    // end give the columns with no cells.
    db::ResultSet next(std::size_t count) override {
        std::vector<db::Value> cells;
        std::vector<db::ExactDecimal> exact;
        if (!ended_) {
            const auto entered = link_.enter();
            const DateSettingsScope dates{dates_};
            // Room for the packet at once, short of a packet so large that its rows may never come.
            cells.reserve(std::min<std::size_t>(count, 4096) * families_.size());
            for (std::size_t row = 0; row < count && !ended_; ++row) {
                // The end shows only when a step finds no row, and the column loop is then
                // skipped, so that no cell is read from a finished statement.
                ended_ = !statement_.step();
                for (std::size_t column = 0; !ended_ && column < families_.size(); ++column)
                    cells.push_back(statement_.value(static_cast<int>(column), families_[column]));
            }
            read_ += static_cast<std::int64_t>(cells.size() / families_.size());
            // The row count of the connection is set only when the end is reached, so it stays at
            // its former value for a reader that stops early.
            if (ended_) state_.rowCount = read_;
            exact = withDoubleDecimals(families_, types_, cells);
            withClientDates(families_, cells);
        }
        return {columns_, std::move(cells), std::move(exact)};
    }

private:
    Link& link_;
    ConnectionState& state_;
    DateSettings dates_;
    Statement statement_;
    std::vector<SqlType> types_;
    std::vector<Family> families_;
    std::shared_ptr<const db::Columns> columns_;
    std::int64_t read_ = 0;
    bool ended_ = false;
};

/// A statement that calls back into the interpreter, or reads rows that it holds for the statement, needs it there as
/// it steps.
bool reachesInterpreter(const Plan& plan) {
    // A plan with no SQLite statement has nothing to step and is turned away here too, which also
    // guards the use of its text below.
    if (!plan.statement || plan.assignsVariables || !plan.laterals.empty()) return true;
    const auto& sql = plan.statement->sql();
    constexpr std::array needing{callFunction,         applyFunction,          outerFunction,
                                 assignFunction,       variableFunction,       rowTable,
                                 objectIdFunction,     objectPropertyFunction, objectNameFunction,
                                 identCurrentFunction, objectSchemaFunction,   schemaIdFunction,
                                 schemaNameFunction};
    // The SQL text is searched for each name followed by a bracket. A match inside a quoted text
    // merely means that the query is not streamed.
    return std::ranges::any_of(
        needing, [&](const char* name) { return sql.find(fmt::format("{}(", name)) != std::string::npos; });
}

} // namespace

// Gives a null pointer when the batch cannot be streamed, and the caller must then run it by other
// means. To be streamed it must be one query with no INTO, run under no SET ROWCOUNT limit, and it
// must not need the interpreter while its rows are read.
std::unique_ptr<db::RowStream> Interpreter::stream(std::string_view batch, std::span<const db::Parameter> parameters,
                                                   std::shared_ptr<const db::Denials> denials) {
    const ScopedValue running{engine_.interpreter, this};
    const DateSettingsScope dates{state_.options.dates};
    denials_ = std::move(denials);
    auto& shape = engine_.shapes.front();
    engine_.knownShapes.scan(batch, shape);
    Frame frame{engine_.scripts.batch(batch, shape, home())};
    frame.literals = shape.literals;
    frame.parameters = parameters;
    frame.asCaller = true;
    frame_ = &frame;
    const auto body = frame.program.body();
    const auto* query = body.size() == 1 ? std::get_if<ast::Query>(&body.front().node) : nullptr;
    if (!query || intoOf(*query) || state_.options.rowLimit > 0) return nullptr;
    try {
        const auto plan = planned(frame.program.plans(body.front()), [&] { return binder().plan(*query); });
        if (reachesInterpreter(*plan)) return nullptr;
        auto rows = std::make_unique<QueryRows>(link_, state_, *plan);
        auto& statement = rows->statement();
        // SQLite numbers parameters from 1 and the inputs count from 0. The values are taken now,
        // while the frame that holds them still exists.
        for (int number = 1; number <= statement.parameterCount(); ++number)
            statement.bind(number, valueOf(plan->inputs[static_cast<std::size_t>(number - 1)]));
        return rows;
    } catch (const Exception&) {
        // The batch then runs whole, which reports its failure as a batch does.
        return nullptr;
    }
}

void Interpreter::perform(const ast::Query& query, const ast::Statement& statement) {
    if (const auto& table = intoOf(query)) return selectInto(*table, query);

    const auto plan = planned(frame_->program.plans(statement), [&] { return binder().plan(query); });
    if (!plan->statement) {
        // A query of no table gives one row, which no SET ROWCOUNT cuts.
        std::vector<db::Value> cells{valueOf(plan->inputs.front())};
        state_.rowCount = 1;
        return giveResult(*plan, std::move(cells));
    }
    auto& rows = prepared(*plan);
    const auto done = rows.resetOnExit();
    // A limit of 0 means that there is none.
    const auto limit = state_.options.rowLimit > 0 ? state_.options.rowLimit : INT64_MAX;
    // Each step calls back to set the variables, so the statement is stepped only for that effect
    // and yields no result. After the last row the variables hold what that row gave them.
    if (plan->assignsVariables) {
        std::int64_t count = 0;
        while (count < limit && rows.step()) ++count;
        state_.rowCount = count;
        return;
    }
    std::vector<db::Value> cells;
    rows.fetch(plan->families, cells, static_cast<std::size_t>(limit));
    state_.rowCount = static_cast<std::int64_t>(cells.size() / plan->families.size());
    giveResult(*plan, std::move(cells));
}

void Interpreter::giveResult(const Plan& plan, std::vector<db::Value> cells) {
    // Captured rows are stored before the conversions below, so that the INSERT that takes them
    // sees decimals with all their digits and times with their full precision.
    if (captured_) return captured_->push_back({plan.types, std::move(cells)});
    auto exact = withDoubleDecimals(plan.families, plan.types, cells);
    withClientDates(plan.families, cells);
    result_.sets.emplace_back(plan.columns, std::move(cells), std::move(exact));
}

void Interpreter::selectInto(const ast::ObjectName& table, const ast::Query& query) {
    if (doomed_ && link_.transactionCount() > 0) fail(failure::uncommittable);
    // Creating the table and filling it share one scope, so that a failed fill does not leave an
    // empty table behind.
    WriteScope scope{link_.handle(), definer().placeOf(table).database()};
    definer().createTable(table, binder().describeFill(query, table.name));
    // Planned only after the table is created, since the fill is bound to that table.
    auto fill = binder().planFill(table, query);
    // Bound and checked all the same; SQLite would find no row either, but only after preparing a read of the source.
    if (takesNoRow(query))
        state_.rowCount = 0;
    else
        write(fill);
    scope.commit();
    // Noted after the commit, so that a table whose fill failed is not recorded as created.
    noteCreated(table);
}

void Interpreter::perform(const ast::Insert& insert, const ast::Statement& statement) {
    if (insert.execute) return insertExecuted(insert);
    planAndWrite(insert, statement);
}

void Interpreter::perform(const ast::Update& update, const ast::Statement& statement) {
    planAndWrite(update, statement);
}

void Interpreter::perform(const ast::Delete& removal, const ast::Statement& statement) {
    planAndWrite(removal, statement);
}

void Interpreter::perform(const ast::Merge& merge, const ast::Statement& statement) {
    planAndWrite(merge, statement);
}

template <typename Node>
void Interpreter::planAndWrite(const Node& node, const ast::Statement& statement) {
    const auto currentPlan = [&] {
        return planned(frame_->program.plans(statement), [&] { return binder().plan(node); });
    };
    auto plan = currentPlan();
    // For a MERGE the first action stands for all, as they write the same target table. The
    // reference points into the plan held now, so it must not be used once the plan is taken again
    // below.
    const auto& written = plan->merge ? *plan->merge->actions.front()->write : *plan->write;
    const auto& catalogue = *written.table->catalogue;
    if constexpr (requires { node.currentOf; })
        if (node.currentOf) requireCursorOver(*node.currentOf, *written.table);

    // SQLite undoes a lone statement by itself, and a failure in a trigger undoes the statement that fired it.
    const bool alone = !plan->merge && written.firings.empty() && !written.check;
    // Where the lock is held, or the table is temporary, no other connection can change the table
    // between planning and writing. Otherwise even a lone statement gets a scope, so that the lock
    // is taken before the plan is looked up again.
    const bool locked = catalogue.isTemporary() || link_.handle().holdsWriteLock(catalogue.database());
    std::optional<WriteScope> scope;
    if (triggerDepth_ == 0 && !(alone && locked)) scope.emplace(link_.handle(), catalogue.database());
    // The writer before us may have changed the table, or given it a trigger.
    if (!locked) plan = currentPlan();

    if (plan->merge) {
        runMerge(*plan);
    } else {
        // Checked on each run and not when planned, since SET IDENTITY_INSERT may change between
        // two runs of a kept plan.
        requireIdentityRule(*plan->write);
        write(*plan);
    }
    if (scope) scope->commit();
}

void Interpreter::countWritten(std::int64_t count) {
    state_.rowCount = count;
    // A write inside a trigger or a function changes the row count that the code there sees, but
    // not the count reported to the client.
    if (triggerDepth_ == 0 && !frame_->program.isFunction()) result_.affectedRows = count;
}

void Interpreter::requireIdentityRule(const Write& write) const {
    if (write.kind != WriteKind::insert) return;
    const auto& table = *write.table;
    // The option names one table, and the rule holds both ways: for that table the INSERT must
    // give the identity, and for others it must not.
    const bool allowed = state_.options.identityInsert == decltype(Options::identityInsert){table.catalogue, table.id};
    if (write.givesIdentity != allowed)
        fail(allowed ? failure::identityInsertOn : failure::identityInsertOff, table.name);
}

// Returns the rows captured for OUTPUT, which runMerge gathers over its actions, or null when an
// INSTEAD OF trigger took the write over.
std::shared_ptr<MemoryRows> Interpreter::write(Plan& plan) {
    const auto& write = *plan.write;
    if (write.instead) {
        writeInstead(plan);
        return nullptr;
    }
    Changes changes{write};
    // Read before the write changes or removes the rows that they were joined to.
    const ScopedValue joined{engine_.rows.joined, write.joinedRows ? joinedRows(plan) : engine_.rows.joined};
    std::int64_t count = 0;
    try {
        count = runWrite(plan, changes);
    } catch (const SqliteError& error) {
        explainBrokenConstraint(error, write);
        throw;
    }
    // Read at once, because the OUTPUT and the triggers below may insert rows elsewhere and move
    // the last id on.
    const auto rowId = link_.handle().lastInsertedRowId();
    if (write.check) checkRows(*write.check, changes.rowIds);
    if (write.output) giveOutput(*write.output, changes.output);
    if (!write.firings.empty()) fireTriggers(changes, count);

    // Counted again after the triggers, whose own statements have replaced the row count by now.
    countWritten(count);
    // An INSERT that added rows to a table without an identity sets both values to NULL, while one
    // that added none leaves them as they were.
    if (write.kind == WriteKind::insert && count > 0)
        state_.scopeIdentity = state_.identity =
            write.hasIdentity ? db::Value{static_cast<double>(rowId)} : db::Value{};
    return changes.output;
}

std::int64_t Interpreter::runWrite(Plan& plan, Changes& changes) {
    try {
        auto& handle = link_.handle();
        auto* plain = plainInsert(*plan.write, handle);
        auto& statement = plain ? prepared(plan, *plain) : prepared(plan);
        const auto before = handle.mark();
        const auto count = engine_.capture.run(statement, changes);
        if (count > 0) notePlainNumbering(*plan.write, handle, before);
        return count;
    } catch (const SqliteError& error) {
        // Only a key conflict in a plan that has a row-by-row form is tried again. Other failures,
        // and conflicts without that form, go to the caller.
        if (error.kind() != SqliteError::Kind::unique || !plan.write->rowByRow) throw;
    }
    // The failed attempt may have captured some rows already, which the second run would otherwise
    // report twice.
    changes.clear();
    return updateRowByRow(plan, changes);
}

std::shared_ptr<MemoryRows> Interpreter::joinedRows(const Plan& plan) {
    const auto& parts = *plan.write->joinedRows;
    Statement select{link_.handle(), parts.select};
    // The statement uses the leading inputs of the plan, in the same order, and may take fewer of
    // them than the plan has.
    for (int i = 0; i < select.parameterCount(); ++i)
        select.bind(i + 1, valueOf(plan.inputs[static_cast<std::size_t>(i)]));
    auto rows = std::make_shared<MemoryRows>();
    rows->width = parts.width;
    for (auto& row : rowsById(select, parts.width)) {
        std::ranges::move(row, std::back_inserter(rows->cells));
        ++rows->count;
    }
    return rows;
}

/// SQLite checks a key at each row. So the rows whose new key is still taken wait until the others have moved.
std::int64_t Interpreter::updateRowByRow(const Plan& plan, Changes& changes) {
    auto& handle = link_.handle();
    const auto& parts = *plan.write->rowByRow;
    std::optional<WriteScope> scope;
    // Opened around all the passes, so that rows already moved go back if a conflict remains at
    // the end.
    if (!frame_->program.isFunction()) scope.emplace(handle, plan.write->table->catalogue->database());

    Statement select{handle, parts.changes};
    for (int i = 0; i < select.parameterCount(); ++i)
        select.bind(i + 1, valueOf(plan.inputs[static_cast<std::size_t>(i)]));
    auto waiting = rowsById(select, parts.width);
    // Taken now, since the loop empties the list.
    const auto count = std::ssize(waiting);

    Statement update{handle, parts.update};
    // Take keys 1, 2 and 3 that each go up by one. In the first pass 1 and 2 find their new keys
    // taken and only 3 moves, to 4. Reversed, the second pass moves 2 to 3 and then 1 to 2.
    // Without the reversal each pass would free just one row of such a run.
    while (!waiting.empty()) {
        std::exception_ptr conflict;
        const auto moved = std::erase_if(waiting, [&](const auto& row) {
            try {
                update.bindAll(row);
                engine_.capture.run(update, changes);
                return true;
            } catch (const SqliteError& error) {
                if (error.kind() != SqliteError::Kind::unique) throw;
                conflict = std::current_exception();
                return false;
            }
        });
        // A pass that moves no row would repeat for ever, so the conflict is real and is raised.
        // It is set by then, as the list was not empty and each row in it failed.
        if (moved == 0) std::rethrow_exception(conflict);
        // A run of keys that all move up gives way from its other end.
        std::ranges::reverse(waiting);
    }
    if (scope) scope->commit();
    return count;
}

/// What the OUTPUT clause shows or writes, before the triggers run.
void Interpreter::giveOutput(Plan& output, std::shared_ptr<MemoryRows> rows) {
    // The rows are lent to the output plan, which reads them as its source. With OUTPUT INTO that
    // plan is a write itself and sets the row count, which the caller must set again afterwards.
    const ScopedValue written{engine_.rows.output, std::move(rows)};
    if (output.write) {
        write(output);
        return;
    }
    giveResult(output, fetchAll(output));
}

void Interpreter::checkRows(Plan& check, std::span<const std::int64_t> rowIds) {
    for (const auto rowId : rowIds) {
        auto& failing = prepared(check);
        const auto done = failing.resetOnExit();
        failing.bind(1, rowId);
        // The check finds the row only if it breaks the condition of the view, so one row found is
        // enough to fail the statement.
        if (failing.step()) fail(failure::leavesView);
    }
}

void Interpreter::fireTriggers(const Changes& changes, std::int64_t count) {
    // At a greater depth, writes open no scope in planAndWrite and leave the client's count alone,
    // so they stand or fall with the statement that fired the trigger.
    const ScopedValue inTrigger{triggerDepth_, triggerDepth_ + 1};
    // Puts the identity back when the triggers are done, so that their inserts do not change the
    // one the session sees.
    const ScopedValue ownIdentity{state_.identity, state_.identity};
    for (std::size_t i = 0; i < changes.rows.size(); ++i) {
        const auto& firing = changes.write.firings[i];
        const auto& rows = changes.rows[i];
        const auto& changed = rows.deleted ? rows.deleted : rows.inserted;
        // Triggers reached by a cascade fire only if the cascade changed rows, while those of the
        // written table itself may fire for a statement that changed none.
        if ((firing.cascaded && !changed) || (firing.returnsAtOnce && count > 0)) continue;

        const ScopedValue visible{engine_.rows, rows};
        for (const auto& trigger : firing.triggers) {
            // A trigger's own statements do not fire it again.
            if (frame_->program.routine() && frame_->program.routine()->id == trigger->id &&
                frame_->program.routine()->catalogue == trigger->catalogue)
                continue;
            Frame frame{engine_.scripts.routine(trigger)};
            frame.firing = &firing;
            // Set anew before each trigger, because the one before it left a count of its own. A
            // trigger that reads the row count first thing thus sees the rows that fired it.
            state_.rowCount = firing.cascaded ? static_cast<std::int64_t>(changed->count) : count;
            try {
                runNested(frame, {.home = trigger->catalogue});
            } catch (const db::Error&) {
                // The flag records that the failure passed through a trigger, which the error
                // alone does not tell once it has left this frame.
                failedInTrigger_ = true;
                throw;
            }
            // A rollback inside the trigger has ended the transaction around the firing statement,
            // so that statement cannot go on even if the trigger itself finished without an error.
            if (rolledBackInTrigger_) fail(failure::endedInTrigger);
        }
    }
}

} // namespace talvoren::tsql
