/*
 * Gives expressions and conditions their values, by running the SQLite statement of a compiled
 * plan or, where it can, without SQLite. A plan kept for the expression is used again if suits()
 * finds that it fits the present database, denials and input types. prepared() then works the
 * plan's inputs out through valueOf(), keeps them in the plan's scratch, binds them and notes the
 * plan in the frame. A condition that has a decision goes to decided() first, and to the statement
 * only where that gives no answer. applyRows() and outerValue() serve a statement while it steps,
 * and rely on the scratch and on the plan that prepared() noted.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/run/interpreter.hpp"
#include "platform/tsql/values/arithmetic.hpp"
#include "platform/tsql/values/collations.hpp"
#include "platform/tsql/values/convert.hpp"
#include "platform/tsql/values/dates.hpp"

#include <cmath>

namespace talvoren::tsql {

// The plan depends on what the frame holds at this moment: its database, its firing and the
// denials in force. suits() tests for these before the plan is used again.
Binder Interpreter::binder() {
    return Binder{{engine_.catalogues, home(), &frame_->program, [this](const Input& input) { return typeOf(input); },
                   frame_->firing, denialsInForce()}};
}

// Without denials in force, a plan serves whatever it was checked for; with them, it must have
// been checked for the very same shared object, so that equal denials in another object lead to a
// new plan. The firing is null outside triggers, hence the test for an empty `captured` before it
// is read.
bool Interpreter::suits(const Plan& plan) {
    const auto& denials = denialsInForce();
    return plan.home == home() && (plan.captured.empty() || plan.captured == frame_->firing->captured) &&
           (!denials || plan.checkedFor == denials) && std::ranges::all_of(plan.guards, [&](const Guard& guard) {
               // The widened types are compared, not the exact ones, so that a plan serves every
               // input whose type widens to the guard's.
               return widen(typeOf(guard.input), guard.typing) == guard.type;
           });
}

// Literals, parameters and the row limit can change between two runs of one plan, so their types
// are taken from the present values. Other inputs keep the type they were compiled with.
SqlType Interpreter::typeOf(const Input& input) {
    switch (input.kind) {
    case Input::Kind::literal: return literalType(frame_->literals[input.index]);
    case Input::Kind::parameter: return tsql::typeOf(parameter(input));
    case Input::Kind::rowLimit: return state_.options.rowLimit > 0 ? bigIntType : SqlType{};
    default: return input.type;
    }
}

const db::Value& Interpreter::parameter(const Input& input) const {
    const auto& name = std::get<std::string>(input.value);
    const auto parameters = frame_->parameters;
    // The index found for the last batch of the same text mostly holds, its name written alike.
    const auto holds = [&] {
        const auto& given = parameters[input.index].name;
        return given == name || sameText(given, name);
    };
    // The range is tested first, as this batch may have fewer parameters than the one that left
    // the index: with index 2 and two parameters, holds() would read past the end. A search by
    // name then corrects the index in the input itself, for the next call to find.
    if (input.index >= parameters.size() || !holds()) {
        const auto found =
            std::ranges::find_if(parameters, [&](const auto& given) { return sameText(given.name, name); });
        if (found == parameters.end()) fail(failure::missingParameter, name);
        input.index = static_cast<std::size_t>(found - parameters.begin());
    }
    return parameters[input.index].value;
}

/// A client's date and time is a DATETIME, which a server holds in its own ticks, so that what was written with it
/// is found with it again.
db::Value Interpreter::parameterValue(const Input& input) const {
    const auto& value = parameter(input);
    if (const auto* date = std::get_if<DateTime>(&value))
        return DateTime::fromMilliseconds(roundedToTicks(date->milliseconds()));
    return value;
}

// The value before negation and before any conversion to the target; typeOf() gives the type that
// belongs to it.
db::Value Interpreter::plainValue(const Input& input) {
    using enum Input::Kind;
    switch (input.kind) {
    case constant: break;
    case literal: {
        // Literals come from the frame, not from the plan, so that a kept plan gets those of the
        // batch that is running now.
        const auto& given = frame_->literals[input.index];
        return given.kind == LiteralKind::decimal ? decimalLiteralValue(given.text) : given.value();
    }
    case parameter: return parameterValue(input);
    case variable: return frame_->variables[input.index];
    case sessionContext: return engine_.contextValue(input.value);
    case columnUpdated: return std::int64_t{frame_->firing->updated[input.index]};
    case rowCount: return state_.rowCount;
    case rowLimit: return state_.options.rowLimit;
    case identity: return state_.identity;
    case scopeIdentity: return state_.scopeIdentity;
    // Connections of one session share its transaction, as bound sessions of a server do, and count it alike.
    case transactionCount: return std::int64_t{std::max(this->transactionCount(), link_.joinsTransaction() ? 1 : 0)};
    case transactionState:
        // Tested before the count, which may still be above 0 in a doomed transaction.
        if (doomed_) return std::int64_t{-1};
        return std::int64_t{this->transactionCount() > 0 || link_.joinsTransaction()};
    case lockTimeout: return state_.options.lockTimeout;
    case dateFirst: return std::int64_t{state_.options.dates.firstDay};
    case nestLevel: return std::int64_t{depth_};
    case fetchStatus: return state_.fetchStatus;
    case lastError: return std::int64_t{lastError_};
    case cursorRow: return currentRowId(input);
    case caughtError:
        return caught_.empty() ? db::Value{} : caught_.back().part(static_cast<CaughtError::Part>(input.index));
    }
    return input.value;
}

// Takes the plain value, negates it if asked, then fits it to the target: through assign() where a
// column receives it, else through convert(). Without a target a value that is not negated is
// returned as it is.
db::Value Interpreter::valueOf(const Input& input) {
    const bool toDate = input.kind == Input::Kind::parameter && input.target && !input.negated && !input.column &&
                        input.target->family() == Family::dateTime && !input.target->inUnits;
    // The shortcut skips the rounding of parameterValue(), since the date is rounded below. A
    // parameter that turns out to hold no date loses nothing by it, as parameterValue() changes
    // dates only.
    auto value = toDate ? parameter(input) : plainValue(input);
    // What parameterValue and convert give a date, without putting its day together between the two.
    if (const auto* date = toDate ? std::get_if<DateTime>(&value) : nullptr)
        return fitDateTime(roundedToTicks(date->milliseconds()) * ticksPerMillisecond, *input.target);
    // The type of a literal text costs a count of its characters, and a short one is taken as it is.
    if (!input.target || (!input.negated && isShortText(value, *input.target))) return value;
    // A parameter's type is its value's, which spares looking it up again by its name.
    const auto type = input.kind == Input::Kind::parameter ? tsql::typeOf(value) : typeOf(input);
    // Negation is 0 minus the value, worked out in the value's own type and before the conversion.
    // The order matters at the edge of a range: 32768 does not fit a SMALLINT, but -32768 does.
    if (input.negated) value = calculate(Arithmetic::subtract, convert(std::int64_t{0}, intType, type), value, type);
    if (input.column) return tsql::assign(std::move(value), type, *input.target, *input.column);
    return convert(std::move(value), type, *input.target, input.conversion);
}

namespace {

// Such a variable is bound straight from the frame and its place in the scratch is left alone. A
// plan that assigns variables takes the value from the scratch instead, worked out before the
// statement starts, so that assign() cannot change an input while rows are still being read.
bool bindsVariable(const Plan& plan, const Input& input) {
    return input.kind == Input::Kind::variable && !input.target && !plan.assignsVariables;
}

} // namespace

Statement& Interpreter::prepared(Plan& plan) {
    return prepared(plan, *plan.statement);
}

Statement& Interpreter::prepared(Plan& plan, Statement& statement) {
    // Every input is worked out before the first is bound, so a failed conversion leaves the
    // statement's bindings and the frame's plan as they were.
    for (std::size_t i = 0; i < plan.inputs.size(); ++i)
        if (!bindsVariable(plan, plan.inputs[i])) plan.scratch[i] = valueOf(plan.inputs[i]);
    bindInputs(plan, statement);
    // applyRows() finds its lateral statements through this, so it must be set before the
    // statement steps.
    frame_->plan = &plan;
    return statement;
}

std::vector<db::Value> Interpreter::fetchAll(Plan& plan) {
    auto& rows = prepared(plan);
    // The reset also happens when fetching throws, which leaves the statement ready for its next
    // run.
    const auto done = rows.resetOnExit();
    std::vector<db::Value> cells;
    rows.fetch(plan.families, cells);
    return cells;
}

// SQLite counts parameters from 1 and the plan its inputs from 0, so parameter 1 takes input 0.
// The statement's own count sets the end: one with two parameters, in a plan of three inputs,
// takes the first two.
void Interpreter::bindInputs(const Plan& plan, Statement& statement) {
    const int count = statement.parameterCount();
    for (int number = 1; number <= count; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        const auto& input = plan.inputs[index];
        statement.bindBorrowed(number,
                               bindsVariable(plan, input) ? frame_->variables[input.index] : plan.scratch[index]);
    }
}

// Runs the right side of an APPLY for one row of its left side. Argument 0 is the index of the
// lateral statement, and the others are the left side's values, which that statement reads back
// through outerValue().
db::Value Interpreter::applyRows(const Arguments& arguments) {
    const auto& plan = *frame_->plan;
    const auto& lateral = plan.laterals.at(static_cast<std::size_t>(arguments.integer(0)));
    // The reference is used only until the fetch below: an APPLY nested in this one adds to the
    // same vector, which may move its elements. The values are popped on failure too, so that the
    // enclosing APPLY finds its own on top again.
    auto& outer = outerValues_.emplace_back();
    const ScopeExit done{[this] { outerValues_.pop_back(); }};
    for (std::size_t i = 1; i < arguments.size(); ++i) outer.push_back(arguments.value(i, Family::null));

    auto& statement = *lateral.statement;
    bindInputs(plan, statement);
    auto rows = std::make_shared<MemoryRows>();
    rows->width = lateral.families.size();
    statement.fetch(lateral.families, rows->cells);
    // The cells lie row after row, so 12 cells at a width of 3 are 4 rows.
    rows->count = rows->cells.size() / rows->width;
    // Handed over only after the fetch, since a nested APPLY leaves its rows in the same place
    // while the fetch runs.
    engine_.rows.returned = std::move(rows);
    return static_cast<std::int64_t>(RowSource::returned);
}

// NULL when no APPLY is being read; an index past the values given throws.
db::Value Interpreter::outerValue(std::size_t index) const {
    return outerValues_.empty() ? db::Value{} : outerValues_.back().at(index);
}

Interpreter::TypedValue Interpreter::evaluate(const ast::Expression& expression) {
    // The shared pointer lasts until evaluated() is done, so the plan survives even if a nested
    // call drops it from the list of plans meanwhile.
    return evaluated(*planned(frame_->program.plans(expression), [&] { return binder().plan(expression); }));
}

Interpreter::TypedValue Interpreter::evaluated(Plan& plan) {
    // A plan without a statement is a single input, whose value is the result.
    if (!plan.statement) return {valueOf(plan.inputs.front()), typeOf(plan.inputs.front())};

    auto& statement = prepared(plan);
    const auto done = statement.resetOnExit();
    statement.step();
    // The value is read before `done` resets the statement, after which SQLite no longer keeps the
    // row.
    return {statement.value(0, plan.families.front()), plan.types.front()};
}

db::Value Interpreter::evaluateAs(const ast::Expression& expression, SqlType type) {
    auto result = evaluate(expression);
    return convert(std::move(result.value), result.type, type);
}

bool Interpreter::holds(const ast::Expression& condition) {
    const auto plan = planned(frame_->program.plans(condition), [&] { return binder().plan(condition); });
    if (plan->decision)
        if (const auto truth = decided(*plan)) return *truth;
    // Only 1 is true: 0 and the NULL of an unknown condition both compare unequal. After an
    // undecided attempt the inputs are worked out a second time here.
    return evaluated(*plan).value == db::Value{std::int64_t{1}};
}

namespace {

// `unknown` is an answer, that of SQL for a comparison with NULL; `undecided` means that there is
// no answer here and SQLite must be asked.
enum class Truth : std::uint8_t { no, yes, unknown, undecided };

/// A number as SQLite holds it: a date and time is bound as its milliseconds.
using Number = std::variant<std::int64_t, double>;

std::optional<Number> numberOf(const db::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    if (const auto* date = std::get_if<DateTime>(&value)) return date->milliseconds();
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return std::nullopt;
}

/// Exactly, where a double may lie between two whole numbers or beyond every one.
int compareWholeToReal(std::int64_t whole, double real) {
    // This is 2 to the power of 63, which a double holds exactly. Its negative is still a valid
    // int64 and the number itself is not, hence `<` in one test and `>=` in the other, both ahead
    // of the cast.
    constexpr double beyond = 9223372036854775808.0;
    if (real < -beyond) return 1;
    if (real >= beyond) return -1;
    const auto truncated = static_cast<std::int64_t>(real);
    if (whole != truncated) return whole < truncated ? -1 : 1;
    // The whole parts are equal here, so the fraction decides: 2 against 2.5 leaves 0.5 and gives
    // -1, while -2 against -2.5 leaves -0.5 and gives 1. Casting the whole number to double
    // instead would make 9007199254740993 equal to 9007199254740992.0.
    const auto rest = real - static_cast<double>(truncated);
    return rest > 0 ? -1 : rest < 0 ? 1 : 0;
}

int compareNumbers(Number a, Number b) {
    const auto* wholeA = std::get_if<std::int64_t>(&a);
    const auto* wholeB = std::get_if<std::int64_t>(&b);
    if (wholeA && wholeB) return *wholeA < *wholeB ? -1 : *wholeA > *wholeB ? 1 : 0;
    if (wholeA) return compareWholeToReal(*wholeA, std::get<double>(b));
    // The sides are swapped for the call, so the sign is turned back: 5.5 against 5 gets -1 from
    // it and gives 1.
    if (wholeB) return -compareWholeToReal(*wholeB, std::get<double>(a));
    const auto realA = std::get<double>(a);
    const auto realB = std::get<double>(b);
    return realA < realB ? -1 : realA > realB ? 1 : 0;
}

/// The order of two values that are not NULL, as SQLite compares them where neither has an affinity; none where the
/// values are of two storage classes, or are texts without a collation, which SQLite is left to compare.
std::optional<int> orderOf(const db::Value& a, const db::Value& b, std::optional<std::uint8_t> collation) {
    const auto numberA = numberOf(a);
    const auto numberB = numberOf(b);
    if (numberA && numberB) return compareNumbers(*numberA, *numberB);
    const auto* textA = std::get_if<std::string>(&a);
    const auto* textB = std::get_if<std::string>(&b);
    if (!textA || !textB || !collation) return std::nullopt;
    const int order =
        *collation == defaultCollation ? collate(*textA, *textB) : collate(*textA, *textB, collationOf(*collation).how);
    // Brings whatever size of number collate() gives down to -1, 0 or 1.
    return (order > 0) - (order < 0);
}

bool satisfies(int order, Decision::Kind kind) {
    using enum Decision::Kind;
    switch (kind) {
    case equal: return order == 0;
    case notEqual: return order != 0;
    case less: return order < 0;
    case lessOrEqual: return order <= 0;
    case greater: return order > 0;
    // Greater or equal. The kinds that are not comparisons were answered by decide() before it
    // calls this.
    default: return order >= 0;
    }
}

template <typename ValueOf>
Truth decide(const Decision& decision, const ValueOf& valueOf) {
    using enum Decision::Kind;
    switch (decision.kind) {
    case all:
    case any: {
        // Three-valued: one false operand makes AND false, one true makes OR true, else one unknown makes it unknown.
        const auto settles = decision.kind == all ? Truth::no : Truth::yes;
        // Without operands this start is the result: true for `all`, false for `any`.
        auto truth = decision.kind == all ? Truth::yes : Truth::no;
        for (const auto& operand : decision.operands) {
            const auto given = decide(operand, valueOf);
            // Gives up the whole decision, even if an earlier operand has settled it, since the
            // loop goes on through the rest.
            if (given == Truth::undecided) return given;
            // A settled result stays settled: in AND, unknown then false goes from yes to unknown
            // to no, and false then unknown stays no.
            if (given == settles || truth == settles)
                truth = settles;
            else if (given == Truth::unknown)
                truth = Truth::unknown;
        }
        return truth;
    }
    case negation: {
        const auto given = decide(decision.operands.front(), valueOf);
        // Unknown stays unknown when negated, and undecided stays undecided.
        return given == Truth::yes ? Truth::no : given == Truth::no ? Truth::yes : given;
    }
    case isNull: return std::holds_alternative<db::Null>(valueOf(decision.sides.front())) ? Truth::yes : Truth::no;
    default: break;
    }
    const auto& left = valueOf(decision.sides[0]);
    const auto& right = valueOf(decision.sides[1]);
    // Comes before orderOf(), which expects no NULL; so NULL = NULL is unknown, not true.
    if (std::holds_alternative<db::Null>(left) || std::holds_alternative<db::Null>(right)) return Truth::unknown;
    const auto order = orderOf(left, right, decision.collation);
    if (!order) return Truth::undecided;
    return satisfies(*order, decision.kind) ? Truth::yes : Truth::no;
}

// NaN counts as well, which compareWholeToReal() could not turn into a whole number.
bool isInfinite(const db::Value& value) {
    const auto* real = std::get_if<double>(&value);
    return real && !std::isfinite(*real);
}

} // namespace

// No result sends holds() to the statement. The frame's plan is not set, as no statement steps
// here.
std::optional<bool> Interpreter::decided(Plan& plan) {
    // The values that the statement would be given, and their failures.
    for (std::size_t i = 0; i < plan.inputs.size(); ++i)
        if (!bindsVariable(plan, plan.inputs[i])) plan.scratch[i] = valueOf(plan.inputs[i]);
    const auto valueOf = [&](const Decision::Side& side) -> const db::Value& {
        if (const auto* constant = std::get_if<db::Value>(&side)) return *constant;
        const auto index = std::get<std::size_t>(side);
        const auto& input = plan.inputs[index];
        return bindsVariable(plan, input) ? frame_->variables[input.index] : plan.scratch[index];
    };
    // SQLite refuses to be given an infinite double.
    for (std::size_t i = 0; i < plan.inputs.size(); ++i)
        if (isInfinite(valueOf(Decision::Side{i}))) return std::nullopt;
    const auto truth = decide(*plan.decision, valueOf);
    if (truth == Truth::undecided) return std::nullopt;
    // Unknown becomes false, just as holds() treats the NULL that a statement gives for it.
    return truth == Truth::yes;
}

} // namespace talvoren::tsql
