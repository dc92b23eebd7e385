// A scalar function whose body only reads one value is bound into the calling statement as a subquery, which SQLite
// then joins like any other, in place of a call for each row. It reads with its owner's rights, as the call would.

#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"

#include <fmt/core.h>

namespace talvoren::tsql {
namespace {

/// The read of a body `RETURN (SELECT ...)`, or of `DECLARE @v T SET @v = (SELECT ...) RETURN @v`.
struct OneRead {
    const ast::Subquery* read = nullptr;
    /// Of the variable that takes the value on its way, if there is one.
    const ast::TypeName* through = nullptr;
};

// The body is always a stored function's, which outlives the binding.
const std::vector<ast::Statement>& statementsOf(const std::vector<ast::Statement>& body) {
    if (body.size() == 1)
        if (const auto* block = std::get_if<ast::Block>(&body.front().node)) return block->statements;
    return body; // NOLINT(bugprone-return-const-ref-from-parameter)
}

const ast::Subquery* readIn(const ast::Expression* value) {
    if (!value || !value->collation.empty()) return nullptr;
    return std::get_if<ast::Subquery>(&value->node);
}

std::optional<OneRead> oneRead(const std::vector<ast::Statement>& body) {
    const auto& statements = statementsOf(body);
    if (statements.size() == 1) {
        const auto* returned = std::get_if<ast::Return>(&statements.front().node);
        if (const auto* read = returned ? readIn(returned->value.get()) : nullptr) return OneRead{read};
        return {};
    }
    if (statements.size() != 3) return {};
    const auto* declared = std::get_if<ast::Declare>(&statements[0].node);
    const auto* set = std::get_if<ast::VariableAssignment>(&statements[1].node);
    const auto* returned = std::get_if<ast::Return>(&statements[2].node);
    if (!declared || !set || !returned || declared->variables.size() != 1 || declared->variables.front().initialValue)
        return {};
    const auto& variable = declared->variables.front();
    const auto* result = returned->value && returned->value->collation.empty()
                             ? std::get_if<ast::Variable>(&returned->value->node)
                             : nullptr;
    if (!result || !sameText(set->variable, variable.name) || !sameText(result->name, variable.name)) return {};
    const auto* read = readIn(&set->value);
    return read ? std::optional{OneRead{read, &variable.type}} : std::nullopt;
}

bool continuesName(char next) {
    return std::isalnum(static_cast<unsigned char>(next)) || next == '_' || next == '@' || next == '#' || next == '$' ||
           static_cast<unsigned char>(next) >= 0x80;
}

/// Whether the text names the parameter at most twice: where it is declared and where it is read. An argument read
/// twice would be worked out twice, which a function such as NEWID() would notice.
bool readsOnce(std::string_view source, std::string_view parameter) {
    int found = 0;
    for (std::size_t at = 0; at + parameter.size() <= source.size(); ++at) {
        if (!sameText(source.substr(at, parameter.size()), parameter)) continue;
        const auto end = at + parameter.size();
        if (end < source.size() && continuesName(source[end])) continue;
        if (at > 0 && continuesName(source[at - 1])) continue;
        ++found;
    }
    return found <= 2;
}

} // namespace

std::optional<TypedSql> Binder::inlinedCall(const ObjectPtr& function, std::span<const ast::Expression> arguments) {
    const auto& definition = function->as<ast::CreateFunction>();
    const auto read = oneRead(definition.body);
    if (!read || scalarOnly_) return {};
    for (const auto& parameter : definition.parameters)
        if (!readsOnce(definition.source, parameter.name)) return {};

    // What binding leaves in the plan, taken back if the body cannot be bound here; the call then stays.
    const auto inputs = plan_.inputs.size();
    const auto guards = plan_.guards.size();
    const auto routines = plan_.routines.size();
    const auto laterals = plan_.laterals.size();
    const auto tables = tablesRead_.size();
    try {
        const auto values = functionArguments(*function, arguments);
        auto key = fmt::format("{}.{}", static_cast<const void*>(function->catalogue), function->id);
        ByName<TypedSql> parameters;
        for (std::size_t i = 0; i < values.size(); ++i) {
            key += '\x1f' + values[i].sql;
            parameters[definition.parameters[i].name] = values[i];
        }
        if (const auto found = inlinedCalls_.find(key); found != inlinedCalls_.end()) return found->second;

        TypedSql value;
        within(*function, std::move(parameters), [&] {
            value = inlinedRead(*read->read);
            if (read->through)
                value = convertSql(std::move(value), resolveType(*read->through, function->catalogue).type);
        });
        const auto& returns = std::get<ast::TypeName>(definition.returns);
        value = convertSql(std::move(value), resolveType(returns, function->catalogue).type);
        return inlinedCalls_.emplace(std::move(key), std::move(value)).first->second;
    } catch (const db::Error&) {
        plan_.inputs.erase(plan_.inputs.begin() + static_cast<std::ptrdiff_t>(inputs), plan_.inputs.end());
        plan_.guards.erase(plan_.guards.begin() + static_cast<std::ptrdiff_t>(guards), plan_.guards.end());
        plan_.routines.erase(plan_.routines.begin() + static_cast<std::ptrdiff_t>(routines), plan_.routines.end());
        plan_.laterals.erase(plan_.laterals.begin() + static_cast<std::ptrdiff_t>(laterals), plan_.laterals.end());
        tablesRead_.erase(tablesRead_.begin() + static_cast<std::ptrdiff_t>(tables), tablesRead_.end());
        return {};
    }
}

/// A read that another call's read of the same row precedes takes that one's aliases, so that their texts from FROM on
/// are the same where they read the same; the statement may then read the row once for both (settingsOnce).
TypedSql Binder::inlinedRead(const ast::Subquery& read) {
    for (std::size_t i = 0; i < keyedReads_.size(); ++i)
        if (auto beside = readBeside(read, keyedReads_[i])) return *beside;
    const int first = aliases_;
    const auto selection = subquery(*read.query);
    if (selection.columns.size() != 1) fail(failure::wideSubquery);
    const auto& column = selection.columns.front().value;
    if (!selection.byUniqueKey && !selection.atMostOneRow)
        return scalarSubquerySql(selection.sqlWithOnlyColumn("v"), column.type);
    if (!selection.byUniqueKey) return {'(' + selection.sql() + ')', column.type};
    RowRead row{'(' + selection.sql() + ')', column.sql, selection.rest};
    if (!column.type.isText() && !selection.distinct) keyedReads_.push_back({row, first, aliases_});
    return {row.sql, column.type};
}

std::vector<RowRead> Binder::keyedReads() const {
    std::vector<RowRead> reads;
    for (const auto& keyed : keyedReads_) reads.push_back(keyed.read);
    return reads;
}

std::optional<TypedSql> Binder::readBeside(const ast::Subquery& read, const KeyedRead& earlier) {
    const auto aliases = aliases_;
    const auto inputs = plan_.inputs.size();
    const auto guards = plan_.guards.size();
    const auto routines = plan_.routines.size();
    const auto laterals = plan_.laterals.size();
    const auto tables = tablesRead_.size();
    aliases_ = earlier.firstAlias;
    try {
        const auto selection = subquery(*read.query);
        const bool same = selection.columns.size() == 1 && selection.byUniqueKey && !selection.distinct &&
                          !selection.columns.front().value.type.isText() && selection.rest == earlier.read.rest &&
                          aliases_ == earlier.lastAlias && plan_.inputs.size() == inputs &&
                          plan_.routines.size() == routines && plan_.laterals.size() == laterals;
        if (same) {
            aliases_ = aliases;
            const auto& column = selection.columns.front().value;
            auto beside = earlier;
            beside.read = {'(' + selection.sql() + ')', column.sql, selection.rest};
            keyedReads_.push_back(beside);
            return TypedSql{beside.read.sql, column.type};
        }
    } catch (const db::Error&) {
    }
    // What the trial binding added is taken back.
    aliases_ = aliases;
    plan_.inputs.resize(inputs);
    plan_.guards.resize(guards);
    plan_.routines.resize(routines);
    plan_.laterals.resize(laterals);
    tablesRead_.resize(tables);
    return std::nullopt;
}

} // namespace talvoren::tsql
