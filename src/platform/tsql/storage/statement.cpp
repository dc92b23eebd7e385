/*
 * Takes a prepared SQLite statement through binding, stepping and resetting. The first step of a
 * run goes through start(), which counts the writer, takes the locks, attaches the files and
 * prepares again if their layout has changed; later steps go straight to SQLite. The end of the
 * rows, a failure and an early stop all come to reset(), which ends the writer. Two thread-local
 * pointers, set by scope objects, let a caller watch plans and step counts on its own thread.
 */
#include "platform/tsql/storage/statement.hpp"

#include "platform/tsql/embedded.hpp"
#include "platform/tsql/storage/handle.hpp"
#include "platform/tsql/values/numbers.hpp"

#include <sqlite3.h>

#include <cmath>

namespace talvoren::tsql {
namespace {

thread_local const PlanTrace* planTrace = nullptr;
thread_local const StepCount* stepCount = nullptr;

void explain(sqlite3* handle, sqlite3_stmt* statement) {
    const std::string sql = sqlite3_sql(statement);
    const auto plan = prepareDirectly(handle, "EXPLAIN QUERY PLAN " + sql);
    std::vector<std::string> steps;
    // Column 3 of a plan's row is SQLite's description of the step.
    while (sqlite3_step(plan.get()) == SQLITE_ROW)
        steps.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(plan.get(), 3)));
    (*planTrace)(sql, steps);
}

struct Binder {
    sqlite3_stmt* statement;
    int parameter;
    sqlite3_destructor_type lifetime;

    int operator()(db::Null) const { return sqlite3_bind_null(statement, parameter); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, parameter, number); }
    int operator()(DateTime date) const { return (*this)(date.milliseconds()); }
    int operator()(double number) const {
        // SQLite would store a NaN as NULL without an error.
        if (!std::isfinite(number)) throw overflowError(floatType);
        return sqlite3_bind_double(statement, parameter, number);
    }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), lifetime, SQLITE_UTF8);
    }
    int operator()(const Bytes& bytes) const {
        // An empty vector may have a null data(), which SQLite would bind as NULL; a blob of
        // length zero keeps the two apart.
        if (bytes.empty()) return sqlite3_bind_zeroblob(statement, parameter, 0);
        return sqlite3_bind_blob64(statement, parameter, bytes.data(), bytes.size(), lifetime);
    }
};

} // namespace

Statement::Statement(Handle& handle, std::string sql) : handle_{handle}, sql_{std::move(sql)} {
    prepare();
}

Statement::~Statement() {
    reset();
}

int Statement::parameterCount() const {
    return sqlite3_bind_parameter_count(statement_.get());
}

void Statement::bind(int parameter, const db::Value& value) {
    bindValue(parameter, value, true);
}

void Statement::bindBorrowed(int parameter, const db::Value& value) {
    bindValue(parameter, value, false);
}

void Statement::bindAll(std::span<const db::Value> values) {
    int parameter = 0;
    for (const auto& value : values) bind(++parameter, value);
}

bool Statement::step() {
    if (!running_) start();
    const int status = sqlite3_step(statement_.get());
    if (status == SQLITE_ROW) return true;
    if (status != SQLITE_DONE) fail();
    reset();
    return false;
}

// Clearing the flag first makes a second call do nothing, so a writer is ended only once. SQLite's
// reset comes before writerEnds(): outside a transaction it ends the statement's own, and the
// locks must last until then.
void Statement::reset() noexcept {
    if (!std::exchange(running_, false)) return;
    if (stepCount) (*stepCount)(sqlite3_sql(statement_.get()), takeSteps());
    sqlite3_reset(statement_.get());
    if (!written_.empty()) handle_.transactions_.writerEnds();
}

// SQLite counts for the latest INSERT, UPDATE or DELETE, so after another kind of statement the
// number is an older one's.
std::int64_t Statement::run() {
    while (step()) {
    }
    return sqlite3_changes64(handle_.native());
}

void Statement::fetch(std::span<const Family> families, std::vector<db::Value>& cells, std::size_t limit) {
    const auto guard = resetOnExit();
    // The limit is tested before stepping: with a limit of 2 and five rows there are two steps,
    // and the guard abandons the rest.
    for (std::size_t rows = 0; rows < limit && step(); ++rows) {
        if (rows == 0) cells.reserve(cells.size() + families.size());
        int column = 0;
        for (const auto family : families) cells.push_back(value(column++, family));
    }
}

db::Value Statement::value(int column, Family family) const {
    return fromSqlite(sqlite3_column_value(statement_.get(), column), family);
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Statement::text(int column) const {
    auto cell = value(column, Family::text);
    return db::isNull(cell) ? std::string{} : std::get<std::string>(std::move(cell));
}

void Statement::prepare() {
    auto prepared = handle_.databases_.prepare(sql_);
    // Preparing again keeps the bound values, and also written_, by which start() has already
    // counted the writer and taken the locks.
    if (statement_)
        sqlite3_transfer_bindings(statement_.get(), prepared.statement.get());
    else
        written_ = std::move(prepared.written);
    statement_ = std::move(prepared.statement);
    used_ = std::move(prepared.used);
    changesSchema_ = changesSchema_ || prepared.changesSchema;
    layout_ = handle_.databases_.layout();
}

void Statement::start() {
    auto& databases = handle_.databases_;
    handle_.transactions_.requireUsable();
    // An aggregate may have failed while an abandoned statement was being reset.
    handle_.functions_.takeFailure();
    // Set before the guard below, because reset() ignores a statement that is not running: if a
    // lock cannot be had, the writer is still ended.
    running_ = true;
    if (!written_.empty()) handle_.transactions_.writerStarts();
    ScopeExit abandon{[this] { reset(); }};
    for (auto* database : written_) databases.lockForWriting(*database, handle_.access_);
    for (auto* database : used_) databases.attach(*database);
    // Compared after the attaching, so that a layout changed by it is noticed too.
    if (layout_ != databases.layout()) prepare();
    if (changesSchema_) databases.noteSchemaChange();
    if (planTrace) explain(handle_.native(), statement_.get());
    if (stepCount) takeSteps();
    abandon.dismiss();
}

void Statement::bindValue(int parameter, const db::Value& value, bool copy) {
    if (std::visit(Binder{statement_.get(), parameter, copy ? SQLITE_TRANSIENT : SQLITE_STATIC}, value) != SQLITE_OK)
        throw SqliteError::last(handle_.native());
}

// The exception is built before settle runs, so SQLite's message is read while it still belongs to
// the failed step.
void Statement::fail() {
    const ScopeExit settle{[this] {
        reset();
        handle_.transactions_.noteFailure();
    }};
    if (const auto thrown = handle_.functions_.takeFailure()) std::rethrow_exception(thrown);
    throw SqliteError::last(handle_.native());
}

// The pointer leads to this object's own member, so nested scopes must end in reverse order and on
// the thread that made them.
PlanTraceScope::PlanTraceScope(PlanTrace trace) : trace_{std::move(trace)}, outer_{planTrace} {
    planTrace = &trace_;
}

PlanTraceScope::~PlanTraceScope() {
    planTrace = outer_;
}

std::int64_t Statement::takeSteps() const {
    return sqlite3_stmt_status(statement_.get(), SQLITE_STMTSTATUS_VM_STEP, 1);
}

// A statement already running when the scope begins reports its steps since they were last taken,
// not just those within the scope.
StepCountScope::StepCountScope(StepCount count) : count_{std::move(count)}, outer_{stepCount} {
    stepCount = &count_;
}

StepCountScope::~StepCountScope() {
    stepCount = outer_;
}

} // namespace talvoren::tsql
