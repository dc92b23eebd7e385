#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/run/interpreter.hpp"

namespace talvoren::tsql {
namespace {

constexpr ErrorCode thrown{"42000", 0};
constexpr std::int64_t lowestThrown = 50000;
constexpr int thrownSeverity = 16;

template <typename Node, typename... Kinds>
constexpr bool isAnyOf = (std::is_same_v<Node, Kinds> || ...);
/// From here on RAISERROR ends the connection on SQL Server; here it ends the batch.
constexpr int fatalSeverity = 20;

/// Conversions of a text into a number or date, and a deadlock, end the batch and its transaction on SQL Server.
bool endsBatchAndTransaction(int number) {
    constexpr std::array numbers{241, 245, 8114, 1205};
    return std::ranges::find(numbers, number) != numbers.end();
}

std::optional<std::string> routineName(const Program& program) {
    const auto& routine = program.routine();
    // The text of sp_executesql runs as a procedure of no database, which no error names.
    if (!routine || !routine->catalogue) return {};
    return routine->name;
}

} // namespace

Interpreter::Flow Interpreter::step(const ast::TryCatch& block) {
    // Read after the catch below: the analyzer follows no path through an exception.
    const int begunInTriggers = begunInTriggers_; // NOLINT(clang-analyzer-deadcode.DeadStores)
    bool dooms = false;                           // NOLINT(clang-analyzer-deadcode.DeadStores)
    try {
        const ScopedValue trying{tries_, tries_ + 1};
        return run(block.tried);
    } catch (const db::Error& error) {
        if (!catches(error)) throw;
        caught_.push_back(caught(error));
        dooms = doomsTransaction(error);
    }
    const ScopeExit done{[this] { caught_.pop_back(); }};
    failedInTrigger_ = false;
    recover(begunInTriggers, dooms);
    lastError_ = caught_.back().diagnostic.number;
    return run(block.caught);
}

/// As on SQL Server, a statement that cannot be compiled ends its batch or routine; the TRY of a caller catches that.
/// So does a ROLLBACK in a trigger.
bool Interpreter::catches(const db::Error&) const {
    return uncompiled_ != frame_ && !rolledBackInTrigger_;
}

/// In a script's batch, outside TRY and XACT_ABORT, most errors end their statement alone, as on SQL Server. RAISERROR
/// ends nothing. An error ends a function's statement, and one of a trigger or of a kind that dooms the transaction
/// ends the batch. A statement that cannot be compiled ends its batch or routine, and the caller goes on.
bool Interpreter::goesOnPast(const db::Error& error) const {
    if (!goesOn_ || tries_ > 0) return false;
    if (const auto* raised = dynamic_cast<const RaisedError*>(&error))
        return !raised->thrown() && raised->severity() < fatalSeverity;
    if (frame_->program.isFunction() || frame_->program.isTrigger() || uncompiled_ == frame_) return false;
    if (failedInTrigger_ || rolledBackInTrigger_ || abortTransaction_ || state_.options.abortOnError) return false;
    return !endsBatchAndTransaction(error.first().number);
}

/// Of an error that ended a script's batch.
bool Interpreter::endsTransaction(const db::Error& error) const {
    return failedInTrigger_ || endsBatchAndTransaction(error.first().number);
}

/// The failed statement has been undone; the client is told of its error at the end of the batch.
void Interpreter::passOver(const db::Error& error) {
    const auto* batch = frame_;
    while (batch->caller) batch = batch->caller;
    for (auto diagnostic : error.diagnostics()) {
        diagnostic.line = batch->line;
        passed_.push_back(std::move(diagnostic));
    }
    lastError_ = error.first().number;
    failureOrigin_.reset();
    engine_.catalogues.temporary().forget();
    state_.rowCount = 0;
}

CaughtError Interpreter::caught(const db::Error& error) {
    auto caught = CaughtError::of(error);
    auto [line, procedure] =
        std::exchange(failureOrigin_, std::nullopt).value_or(std::pair{frame_->line, routineName(frame_->program)});
    caught.line = line;
    caught.procedure = std::move(procedure);
    return caught;
}

void Interpreter::noteFailure(const Frame& frame) {
    if (uncompiled_ == &frame) uncompiled_ = nullptr;
    if (!failureOrigin_) failureOrigin_ = {frame.line, routineName(frame.program)};
}

/// What would have ended the transaction outside TRY leaves it for the CATCH block to roll back: every error under
/// XACT_ABORT but RAISERROR's, and those that end a transaction anyway.
bool Interpreter::doomsTransaction(const db::Error& error) const {
    if (const auto* raised = dynamic_cast<const RaisedError*>(&error); raised && !raised->thrown()) return false;
    return abortTransaction_ || state_.options.abortOnError || endsBatchAndTransaction(error.first().number);
}

/// The failed statement has been undone. What else its error would have ended at the end of the batch ends here.
void Interpreter::recover(int begunInTriggers, bool dooms) {
    begunInTriggers_ = begunInTriggers;
    engine_.catalogues.temporary().forget();
    state_.rowCount = 0;
    if (dooms && triggerDepth_ == 0 && link_.transactionCount() > 0) doomed_ = true;
    abortTransaction_ = false;
}

/// An uncommittable transaction may still be read, and rolled back. A table variable, which no rollback undoes, may be
/// written, so that a CATCH block can keep what it needs past the rollback.
void Interpreter::requireCommittable(const ast::Statement& statement) const {
    const bool writes = std::visit(
        [](const auto& node) {
            using Node = std::decay_t<decltype(node)>;
            if constexpr (std::is_same_v<Node, ast::Transaction>)
                return node.action == ast::TransactionAction::commit || node.action == ast::TransactionAction::save;
            else if constexpr (isAnyOf<Node, ast::Insert, ast::Update, ast::Delete>)
                return !node.table.name.starts_with('@');
            else if constexpr (std::is_same_v<Node, ast::Merge>)
                return !node.target.name.starts_with('@');
            else
                return isAnyOf<Node, ast::Truncate, ast::SetIdentityInsert, ast::CreateTable, ast::AlterTableAdd,
                               ast::AlterTable, ast::CreateIndex, ast::CreateType, ast::CreateView,
                               ast::CreateProcedure, ast::CreateFunction, ast::CreateTrigger, ast::Drop, ast::DropIndex,
                               ast::CreateSchema, ast::TransferToSchema>;
        },
        statement.node);
    if (writes && link_.transactionCount() > 0) fail(failure::uncommittable);
}

/// At the end of the batch, as on SQL Server.
void Interpreter::endDoomedTransaction() {
    doomed_ = false;
    if (link_.transactionCount() == 0) return;
    rollBack();
    fail(failure::uncommittableAtEnd);
}

void Interpreter::perform(const ast::Throw& raise) {
    if (!raise.number) {
        const auto& error = caught_.back();
        failureOrigin_ = {error.line, error.procedure};
        error.raiseAgain();
    }
    constexpr SqlType messageType{TypeKind::nVarChar, 2048};
    const auto number = evaluateAs(*raise.number, intType);
    const auto message = evaluateAs(*raise.message, messageType);
    const auto state = evaluateAs(*raise.state, {TypeKind::tinyInt});
    const auto* given = std::get_if<std::int64_t>(&number);
    if (!given || *given < lowestThrown)
        fail(failure::thrownOutOfRange, db::isNull(number) ? "NULL" : std::to_string(*given));
    const auto* text = std::get_if<std::string>(&message);
    const auto* stateGiven = std::get_if<std::int64_t>(&state);
    this->raise({thrown.state, static_cast<int>(*given)}, text ? *text : "", thrownSeverity,
                stateGiven ? static_cast<int>(*stateGiven) : 0, true);
}

void Interpreter::raise(ErrorCode code, std::string message, int severity, int state, bool thrown) {
    throw RaisedError{serverError(code, std::move(message)), severity, state, thrown};
}

} // namespace talvoren::tsql
