#pragma once

#include "platform/base/date_time.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/vbscript/error.hpp"

#include <deque>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

// The Program owns every node, and nodes only point at each other: no depth of nesting can overflow a destructor.
// Names, literals and member names are indexes into tables, which the runtime mirrors with what they stand for.

namespace talvoren::vbscript::ast {

enum class Blank { empty, null, nothing };
using Literal = std::variant<Blank, bool, std::int16_t, std::int32_t, double, DateTime, std::string>;

// Expressions

struct Expression;
using ExpressionPtr = const Expression*;
/// An argument that was left out is null.
using Arguments = std::vector<ExpressionPtr>;

/// In three runs: arithmetic, comparison, logic.
enum class Operator {
    power,
    multiply,
    divide,
    divideWhole,
    modulo,
    add,
    subtract,
    concatenate,
    equal,
    notEqual,
    less,
    lessOrEqual,
    greater,
    greaterOrEqual,
    is,
    logicalAnd,
    logicalOr,
    logicalXor,
    logicalEqv,
    logicalImp,
};

struct Constant {
    std::size_t literal;
};
/// `name` or `name(arguments)`: a variable, an element or a call.
struct Name {
    std::size_t slot;
    bool parenthesized = false;
    Arguments arguments;
};
/// `object.name` or `object.name(arguments)`; without an object, a member of the innermost With.
struct Member {
    ExpressionPtr object;
    std::size_t site;
    bool parenthesized = false;
    Arguments arguments;
};
/// Further parentheses behind a Name or Member.
struct Index {
    ExpressionPtr target;
    Arguments arguments;
};
/// Parentheses, which make an argument go by value.
struct Group {
    ExpressionPtr inner;
};
struct Negation {
    ExpressionPtr operand;
};
struct Not {
    ExpressionPtr operand;
};
struct Binary {
    Operator op;
    ExpressionPtr left;
    ExpressionPtr right;
};
struct New {
    std::size_t slot;
};
struct Me {};

struct Expression : std::variant<Constant, Name, Member, Index, Group, Negation, Not, Binary, New, Me> {
    using variant::variant;
    const variant& node() const { return *this; }
};

// Statements

struct Statement;
using Block = std::vector<const Statement*>;

/// How a statement ends.
enum class Flow { next, exitDo, exitFor, exitProcedure };

struct Assignment {
    ExpressionPtr target;
    ExpressionPtr value;
    bool isSet;
};
struct Call {
    ExpressionPtr callee;
};
struct Condition {
    Position position;
    ExpressionPtr test = nullptr;
};
struct If {
    struct Branch {
        Condition condition;
        Block body;
    };
    std::vector<Branch> branches;
    Block otherwise;
};
struct Select {
    struct Case {
        Position position;
        Arguments values;
        Block body;
    };
    ExpressionPtr subject;
    std::vector<Case> cases;
    Block otherwise;
};
struct For {
    std::size_t counter;
    ExpressionPtr first;
    ExpressionPtr last;
    ExpressionPtr step;
    Block body;
};
struct ForEach {
    std::size_t element;
    ExpressionPtr collection;
    Block body;
};
struct Loop {
    Condition condition;
    bool until = false;
    bool testsFirst = true;
    /// Exit Do passes through a While ... Wend.
    bool isDo = true;
    Block body;
};
struct With {
    ExpressionPtr object;
    Block body;
};
struct ReDim {
    std::size_t slot;
    Arguments bounds;
    bool preserve;
};
struct Erase {
    std::size_t slot;
};
struct Exit {
    Flow flow;
};
struct OnError {
    bool resumeNext;
};

struct Statement {
    Position position;
    std::variant<Assignment, Call, If, Select, For, ForEach, Loop, With, ReDim, Erase, Exit, OnError> node;
};

// Declarations

struct NameEntry {
    enum class Kind { mentioned, redimmed, variable, constant, procedure, className };

    std::string name;
    Kind kind = Kind::mentioned;
    /// The upper bounds of an array; none for `Dim a()`.
    std::optional<std::vector<std::int32_t>> bounds;
    /// The value of a constant.
    std::size_t literal = 0;
    bool isPublic = true;

    bool isDeclared() const { return kind > Kind::redimmed; }
};

/// Every name that a piece of code declares or mentions, once.
class Scope {
public:
    std::size_t slotOf(std::string_view name);
    std::optional<std::size_t> find(std::string_view name) const;

    std::vector<NameEntry> entries;

private:
    std::unordered_map<std::string, std::size_t, CaseBlindHash, CaseBlindEqual> slots_;
};

struct Procedure {
    enum class Kind { sub, function, propertyGet, propertyLet, propertySet };

    std::string name;
    Kind kind = Kind::sub;
    bool isPublic = true;
    bool isDefault = false;
    /// One for each parameter. Parameters take the first slots of the scope.
    std::vector<bool> byValue;
    std::optional<std::size_t> resultSlot;
    Scope scope;
    Block body;
};

struct Class {
    std::string name;
    /// Fields, and the names of the procedures.
    Scope scope;
    std::deque<Procedure> procedures;
};

struct Program {
    Program() = default;
    Program(Program&&) noexcept = default;

    bool optionExplicit = false;
    /// The code outside procedures.
    Procedure main;
    /// The whole of a program that was parsed as an expression.
    ExpressionPtr result = nullptr;
    std::deque<Procedure> procedures;
    std::deque<Class> classes;

    std::vector<Literal> literals;
    /// The member name at each place that uses one.
    std::vector<std::string> sites;
    std::deque<Expression> expressions;
    std::deque<Statement> statements;
};

} // namespace talvoren::vbscript::ast
