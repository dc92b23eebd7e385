/*
 * Fixes in one walk, at construction, what a batch or routine declares: each scalar variable gets
 * an index, each table variable a name for tempdb. Parameters come first, then the table a
 * function returns, then the statements in source order with those nested in them. The same walk
 * refuses statements that a function may not hold. Afterwards names are only looked up, and the
 * index found serves both the list of variables and the list of their values.
 */
#include "platform/tsql/compile/program.hpp"

#include "platform/tsql/catalogue/failures.hpp"

namespace talvoren::tsql {
namespace {

// What is neither procedure nor trigger is taken for a function, so no other object may come here.
std::span<const ast::Statement> bodyOf(const Object& routine) {
    if (routine.type == ObjectType::procedure) return routine.as<ast::CreateProcedure>().body;
    if (routine.type == ObjectType::trigger) return routine.as<ast::CreateTrigger>().body;
    return routine.as<ast::CreateFunction>().body;
}

template <typename... Nodes>
bool isOneOf(const ast::Statement& statement) {
    return (std::holds_alternative<Nodes>(statement.node) || ...);
}

/// A target that may be an alias is left to the binder.
template <typename Write>
bool mayWriteVariable(const Write& write) {
    return write.table.name.starts_with('@') || !write.from.empty();
}

// Judges one statement by itself: a block, IF or loop passes because declareIn asks again for each
// statement inside it.
bool suitsFunction(const ast::Statement& statement) {
    using namespace ast;
    if (const auto* query = std::get_if<Query>(&statement.node)) {
        // SELECT @n = 1 passes, while SELECT 1 would return rows and is refused.
        const auto* select = std::get_if<Select>(&query->terms.front());
        return select && std::holds_alternative<VariableAssignment>(select->items.front().node);
    }
    if (const auto* insert = std::get_if<Insert>(&statement.node)) return insert->table.name.starts_with('@');
    if (const auto* update = std::get_if<Update>(&statement.node)) return mayWriteVariable(*update);
    if (const auto* removal = std::get_if<Delete>(&statement.node)) return mayWriteVariable(*removal);
    return isOneOf<Declare, TableVariable, VariableAssignment, Block, If, While, Break, Continue, Return>(statement);
}

} // namespace

// The statements are not copied and plans are kept by their addresses, so they must stay alive and
// in place as long as the program.
Program::Program(std::span<const ast::Statement> body, Catalogue* home, std::string name)
    : body_{body}, name_{std::move(name)} {
    for (const auto& statement : body_) declareIn(statement, home);
}

// routine_ keeps alive the statements that body_ looks at, and is declared before it so that it is
// set when bodyOf reads it.
Program::Program(ObjectPtr routine, Catalogue* home, std::string name)
    : routine_{std::move(routine)}, body_{bodyOf(*routine_)}, name_{std::move(name)} {
    for (const auto& parameter : parametersOf(*routine_->definition))
        declare(parameter.name, resolveType(parameter.type, home).type);
    if (isFunction()) {
        const auto& returns = routine_->as<ast::CreateFunction>().returns;
        if (const auto* type = std::get_if<ast::TypeName>(&returns)) returnType_ = resolveType(*type, home).type;
        if (const auto* table = std::get_if<ast::TableVariable>(&returns)) declareTable(table->name);
    }
    for (const auto& statement : body_) declareIn(statement, home);
}

std::vector<db::Value>& Program::freshValues() {
    // This adds values on the first call only. Later it does not clear them, so whoever used them
    // last must have set them back to NULL.
    values_.resize(variables_.size());
    return values_;
}

bool Program::isFunction() const {
    return routine_ && std::holds_alternative<ast::CreateFunction>(routine_->definition->node);
}

void Program::declareIn(const ast::Statement& statement, Catalogue* home) {
    if (isFunction() && !suitsFunction(statement)) fail(failure::sideEffect);

    if (const auto* declaration = std::get_if<ast::Declare>(&statement.node)) {
        for (const auto& variable : declaration->variables)
            declare(variable.name, resolveType(variable.type, home).type);
    } else if (const auto* table = std::get_if<ast::TableVariable>(&statement.node)) {
        declareTable(table->name);
    } else if (const auto* block = std::get_if<ast::Block>(&statement.node)) {
        for (const auto& inner : block->statements) declareIn(inner, home);
    } else if (const auto* choice = std::get_if<ast::If>(&statement.node)) {
        // A variable belongs to the whole program, not to its branch, so DECLARE @a in both THEN
        // and ELSE fails as repeated.
        for (const auto& branch : choice->branches) declareIn(*branch.then, home);
        if (choice->otherwise) declareIn(*choice->otherwise, home);
    } else if (const auto* loop = std::get_if<ast::While>(&statement.node)) {
        declareIn(*loop->body, home);
    } else if (const auto* block = std::get_if<ast::TryCatch>(&statement.node)) {
        for (const auto& inner : block->tried) declareIn(inner, home);
        for (const auto& inner : block->caught) declareIn(inner, home);
    }
}

void Program::declare(const std::string& name, SqlType type) {
    // Scalars and tables share one set of names. The index is the count before push_back: 0 for
    // the first variable, 1 for the second.
    if (tables_.contains(name) || !variableIndexes_.emplace(name, variables_.size()).second)
        fail(failure::repeatedVariable, name);
    variables_.push_back({name, type});
}

void Program::declareTable(const std::string& name) {
    // In a program named p, @rows becomes @rows/p.
    if (variableIndexes_.contains(name) || !tables_.emplace(name, name + '/' + name_).second)
        fail(failure::repeatedVariable, name);
}

std::size_t Program::variable(std::string_view name) const {
    const auto found = variableIndexes_.find(name);
    if (found == variableIndexes_.end()) fail(failure::undeclaredVariable, name);
    return found->second;
}

std::string Program::tableOf(std::string_view variable) const {
    const auto found = tables_.find(variable);
    if (found == tables_.end()) fail(failure::undeclaredTable, variable);
    return found->second;
}

} // namespace talvoren::tsql
