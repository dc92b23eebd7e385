#pragma once

#include "platform/tsql/compile/plan.hpp"

namespace talvoren::tsql {

struct Variable {
    std::string name;
    SqlType type;
};

/// The plans of one statement: one for each way its literals and parameters were typed, the latest first.
using Plans = std::vector<std::shared_ptr<Plan>>;

/// A batch or a routine in one database, with its variables and the plans made so far. Each statement is planned when
/// it is first reached, as it may use a table that an earlier one creates.
class Program {
public:
    /// `name` tells its table variables from those of every other program that can run at the same time.
    Program(std::span<const ast::Statement> body, Catalogue* home, std::string name);
    /// Of a procedure, function or trigger. Its parameters are its first variables.
    Program(ObjectPtr routine, Catalogue* home, std::string name);

    std::span<const ast::Statement> body() const { return body_; }
    /// Null for a batch.
    const ObjectPtr& routine() const { return routine_; }
    bool isFunction() const;
    bool isTrigger() const { return routine_ && routine_->type == ObjectType::trigger; }

    const std::vector<Variable>& variables() const { return variables_; }
    /// The values of its variables for the call that holds it, all NULL as the last call left them. One call at a time
    /// holds a program, so the room is kept from call to call, and a call of a procedure makes none.
    std::vector<db::Value>& freshValues();
    std::size_t variable(std::string_view name) const;
    /// The name in tempdb of a table variable.
    std::string tableOf(std::string_view variable) const;
    /// Of a scalar function.
    SqlType returnType() const { return returnType_; }

    Plans& plans(const ast::Statement& statement) { return statementPlans_[&statement]; }
    Plans& plans(const ast::Expression& expression) { return expressionPlans_[&expression]; }
    /// Empties a table variable that a former call left, as a routine declares it again on each call; null until the
    /// table is made, and for one with an identity, whose count starts again too.
    std::unique_ptr<Statement>& emptying(const ast::TableVariable& table) { return emptyings_[&table]; }

private:
    void declareIn(const ast::Statement& statement, Catalogue* home);
    void declare(const std::string& name, SqlType type);
    void declareTable(const std::string& name);

    ObjectPtr routine_;
    std::span<const ast::Statement> body_;
    std::string name_;
    SqlType returnType_;
    std::vector<Variable> variables_;
    std::vector<db::Value> values_;
    ByName<std::size_t> variableIndexes_;
    ByName<std::string> tables_;
    std::unordered_map<const ast::Statement*, Plans> statementPlans_;
    std::unordered_map<const ast::Expression*, Plans> expressionPlans_;
    std::unordered_map<const ast::TableVariable*, std::unique_ptr<Statement>> emptyings_;
};

} // namespace talvoren::tsql
