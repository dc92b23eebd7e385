#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/run/interpreter.hpp"
#include "platform/tsql/syntax/errors.hpp"

namespace talvoren::tsql {
namespace {

struct Switch {
    std::string_view name;
    /// The only position that we behave by; empty where it makes no difference.
    std::optional<bool> position;
};

constexpr std::array switches{Switch{"NOCOUNT", {}},
                              Switch{"ARITHABORT", {}},
                              Switch{"ANSI_NULLS", true},
                              Switch{"ANSI_NULL_DFLT_ON", true},
                              Switch{"ANSI_PADDING", true},
                              Switch{"ANSI_WARNINGS", true},
                              Switch{"CONCAT_NULL_YIELDS_NULL", true},
                              Switch{"QUOTED_IDENTIFIER", true},
                              Switch{"NUMERIC_ROUNDABORT", false},
                              Switch{"IMPLICIT_TRANSACTIONS", false}};

/// The one value that an option may be given; empty where it makes no difference.
std::string_view fixedValue(ast::Option option) {
    switch (option) {
    case ast::Option::language: return "US_ENGLISH";
    default: return "";
    }
}

/// Fills in %s, %d, %i and %u, with their width.
std::string formatMessage(std::string_view pattern, std::span<const std::string> arguments) {
    constexpr int longestMessage = 2047;
    std::string message;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const auto end = pattern[i] == '%' ? pattern.find_first_not_of("-0123456789", i + 1) : pattern.npos;
        if (end == pattern.npos || !contains("%sdiu", pattern.substr(end, 1))) {
            message += pattern[i];
            continue;
        }
        const auto flags = pattern.substr(i + 1, end - i - 1);
        i = end;
        if (pattern[end] == '%') {
            message += '%';
            continue;
        }
        int width = 0;
        for (const char digit : flags)
            if (isDigit(digit)) width = std::min(width * 10 + (digit - '0'), longestMessage);
        const auto text = arguments.empty() ? "(null)" : arguments.front();
        if (!arguments.empty()) arguments = arguments.subspan(1);
        message +=
            flags.starts_with('-') ? PadRight(text, width) : PadLeft(text, width, flags.starts_with('0') ? '0' : ' ');
    }
    return leftText(message, longestMessage);
}

} // namespace

void Interpreter::perform(const ast::SetSwitches& setting, const ast::Statement& statement) {
    for (const auto& name : setting.names) {
        if (name == "XACT_ABORT") {
            state_.options.abortOnError = setting.on;
            continue;
        }
        const auto known = std::ranges::find(switches, name, &Switch::name);
        if (known == switches.end() || known->position.value_or(setting.on) != setting.on)
            failUnsupported(statement.position, fmt::format("SET {} {}", name, setting.on ? "ON" : "OFF"));
    }
    state_.rowCount = 0;
}

void Interpreter::perform(const ast::SetOption& setting) {
    const auto position = setting.value.position;
    if (setting.option == ast::Option::rowCount) {
        const auto limit = evaluateAs(setting.value, bigIntType);
        if (db::isNull(limit) || std::get<std::int64_t>(limit) < 0) fail(failure::invalidRowCount);
        state_.options.rowLimit = std::get<std::int64_t>(limit);
    } else if (setting.option == ast::Option::lockTimeout) {
        const auto timeout = evaluateAs(setting.value, intType);
        state_.options.lockTimeout = db::isNull(timeout) ? -1 : std::get<std::int64_t>(timeout);
    } else if (setting.option == ast::Option::dateFirst) {
        const auto day = evaluateAs(setting.value, intType);
        const auto* number = std::get_if<std::int64_t>(&day);
        if (!number || *number < 1 || *number > 7) failUnsupported(position, "A DATEFIRST outside 1 to 7");
        state_.options.dates.firstDay = static_cast<int>(*number);
    } else if (setting.option == ast::Option::dateFormat) {
        const auto given = evaluateAs(setting.value, varCharType());
        const auto order = db::isNull(given) ? std::nullopt : findDateOrder(std::get<std::string>(given));
        if (!order) fail(failure::invalidDateFormat, db::isNull(given) ? "" : std::get<std::string>(given));
        state_.options.dates.order = *order;
    } else if (const auto fixed = fixedValue(setting.option); !fixed.empty()) {
        const auto given = evaluateAs(setting.value, varCharType());
        if (db::isNull(given) || !sameText(std::get<std::string>(given), fixed))
            failUnsupported(position, fmt::format("Any other value than {}", fixed));
    }
    state_.rowCount = 0;
}

/// SET LOCK_TIMEOUT can shorten the wait that the connection was opened with, but not lengthen it.
std::chrono::milliseconds Interpreter::lockTimeout() const {
    const std::chrono::milliseconds own{state_.options.lockTimeout};
    return own.count() < 0 ? settings_.lockTimeout : std::min(own, settings_.lockTimeout);
}

void Interpreter::perform(const ast::SetIdentityInsert& setting) {
    const auto table = engine_.catalogues.find(setting.table, home());
    if (!table || table->type != ObjectType::table) fail(failure::invalidObject, displayName(setting.table));
    if (!table->identityColumn()) fail(failure::noIdentity, table->name);
    const decltype(Options::identityInsert) named{table->catalogue, table->id};
    auto& current = state_.options.identityInsert;
    if (!setting.on) {
        if (current == named) current = {};
        return;
    }
    // One table of a session at a time.
    const auto other = current.first && current != named ? current.first->findById(current.second) : nullptr;
    if (other) fail(failure::secondIdentityInsert, other->catalogue->name(), other->qualifiedName(), table->name);
    current = named;
}

void Interpreter::perform(const ast::Use& use) {
    auto* catalogue = engine_.catalogues.open(use.database);
    if (!catalogue) fail(failure::unknownDatabase, use.database);
    state_.options.home = catalogue;
}

void Interpreter::perform(const ast::Transaction& transaction) {
    state_.rowCount = 0;
    if (triggerDepth_ > 0) return transactInTrigger(transaction);
    switch (transaction.action) {
    case ast::TransactionAction::begin: return link_.beginStatement(transaction.name);
    case ast::TransactionAction::commit: return link_.commitStatement();
    case ast::TransactionAction::rollback: return rollBack(transaction.name);
    case ast::TransactionAction::save: return link_.saveStatement(transaction.name);
    }
}

/// A ROLLBACK takes effect when the trigger has ended, so that a RAISERROR after it can still say why.
void Interpreter::transactInTrigger(const ast::Transaction& transaction) {
    switch (transaction.action) {
    case ast::TransactionAction::begin: ++begunInTriggers_; break;
    case ast::TransactionAction::commit:
        if (begunInTriggers_ == 0) fail(failure::commitInTrigger);
        --begunInTriggers_;
        break;
    case ast::TransactionAction::rollback: rolledBackInTrigger_ = true; break;
    case ast::TransactionAction::save: failUnsupported({frame_->line}, "SAVE TRANSACTION in a trigger");
    }
}

int Interpreter::transactionCount() const {
    if (triggerDepth_ == 0) return link_.transactionCount();
    return rolledBackInTrigger_ ? 0 : std::max(link_.transactionCount(), 1) + begunInTriggers_;
}

void Interpreter::perform(const ast::RaiseError& raise) {
    constexpr std::int64_t lowestError = 11;
    const auto textOf = [&](const ast::Expression& expression) {
        auto value = evaluateAs(expression, varCharType());
        return db::isNull(value) ? "(null)" : std::get<std::string>(std::move(value));
    };
    const auto severity = evaluateAs(raise.severity, intType);
    if (db::isNull(severity) || std::get<std::int64_t>(severity) < lowestError) return;
    if (evaluate(raise.message).type.isNumber()) fail(failure::unknownMessage, textOf(raise.message));

    std::vector<std::string> arguments;
    arguments.reserve(raise.arguments.size());
    for (const auto& argument : raise.arguments) arguments.push_back(textOf(argument));
    const auto state = evaluateAs(raise.state, intType);
    this->raise(failure::raised.code, formatMessage(textOf(raise.message), arguments),
                static_cast<int>(std::get<std::int64_t>(severity)),
                db::isNull(state) ? 0 : static_cast<int>(std::get<std::int64_t>(state)), false);
}

} // namespace talvoren::tsql
