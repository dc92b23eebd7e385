#pragma once

#include "platform/tsql/syntax/names.hpp"
#include "platform/tsql/syntax/shape.hpp"

#include <memory>
#include <variant>
#include <vector>

// Conditions and values are both Expressions, but the parser lets neither stand where the other is due.
// Chains of one precedence are lists, so a tree is only as deep as its text is nested. Parentheses leave no node.

namespace talvoren::tsql::ast {

struct Expression;
struct Query;
using ExpressionPtr = std::unique_ptr<Expression>;
using QueryPtr = std::unique_ptr<Query>;

struct Literal {
    LiteralKind kind = LiteralKind::integer;
    db::Value value;
    /// Digits in all and behind the point, of a decimal. Like the length of a text, they are no part of the shape.
    int precision = 0;
    int scale = 0;
    /// Its index in Shape::literals. Empty for a structural literal, which is a constant of the plan.
    std::optional<std::size_t> ordinal;
};

struct Null {};

/// DEFAULT, as a whole value of VALUES or SET, or as an argument.
struct Default {};

struct ColumnRef {
    ObjectName table; ///< Its name is empty when the column stands alone.
    std::string name;
};

/// @x
struct Variable {
    std::string name;
};

/// @@ROWCOUNT, in capitals and with its @@.
struct SystemVariable {
    std::string name;
};

/// :name, without the colon.
struct Parameter {
    std::string name;
};

enum class UnaryOperator { negate, bitNot };

struct Unary {
    UnaryOperator op;
    ExpressionPtr operand;
};

enum class Operator { add, subtract, multiply, divide, modulo, bitAnd, bitOr, bitXor };

/// operands[0] operators[0] operands[1] ..., worked out from the left.
struct Arithmetic {
    std::vector<Expression> operands;
    std::vector<Operator> operators;
};

struct OrderItem {
    /// An integer Literal without an ordinal is the number of a column.
    ExpressionPtr value;
    bool descending = false;
};

enum class FrameUnit { rows, range };

enum class FrameBoundKind { unboundedPreceding, preceding, currentRow, following, unboundedFollowing };

struct FrameBound {
    FrameBoundKind kind = FrameBoundKind::currentRow;
    std::int64_t offset = 0; ///< Of n PRECEDING and n FOLLOWING.
};

/// ROWS or RANGE BETWEEN start AND end; a frame of its start alone ends at the current row.
struct Frame {
    FrameUnit unit = FrameUnit::rows;
    FrameBound start;
    FrameBound end;
};

/// OVER (PARTITION BY ... ORDER BY ... frame)
struct Window {
    std::vector<Expression> partitionBy;
    std::vector<OrderItem> orderBy;
    std::optional<Frame> frame;
    Position position;
};

/// A built-in (no schema; its name in capitals) or a user's function. COALESCE, NULLIF, LEFT, RIGHT and those written
/// without parentheses, such as CURRENT_TIMESTAMP, are calls too. IIF becomes a Case.
struct Call {
    ObjectName function;
    /// Of DATEADD, DATEDIFF, DATEPART and DATENAME: the first argument, in capitals. It is not among `arguments`.
    std::string datePart;
    std::vector<Expression> arguments;
    bool distinct = false;
    bool star = false; ///< COUNT(*)
    std::optional<Window> window;
    /// WITHIN GROUP (ORDER BY ...) of STRING_AGG.
    std::vector<OrderItem> withinGroup;
};

/// The built-in that (query FOR XML ..., TYPE).value('.', type) calls: the text of the XML, without its tags and
/// entities.
inline constexpr std::string_view xmlTextFunction = "XML_VALUE";

/// CAST and CONVERT, and PARSE, which reads a text by a culture's rules.
struct Cast {
    ExpressionPtr operand;
    TypeName type;
    std::optional<int> style;
    bool orNull = false; ///< TRY_CAST, TRY_CONVERT, TRY_PARSE
    bool parses = false;
    ExpressionPtr culture; ///< Of PARSE; may be null.
};

struct When {
    /// A value where the Case has an operand, else a condition.
    ExpressionPtr test;
    ExpressionPtr result;
};

struct Case {
    ExpressionPtr operand; ///< May be null.
    std::vector<When> whens;
    ExpressionPtr otherwise; ///< May be null.
};

struct Subquery {
    QueryPtr query;
};

enum class Comparator { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual };

struct Comparison {
    Comparator op;
    ExpressionPtr left;
    ExpressionPtr right;
};

enum class Connective { all, any };

/// AND (all) or OR (any) of two or more conditions.
struct Logical {
    Connective connective;
    std::vector<Expression> operands;
};

/// Also what NOT IN, NOT LIKE, NOT BETWEEN and IS NOT NULL become.
struct Not {
    ExpressionPtr operand;
};

struct IsNull {
    ExpressionPtr operand;
};

struct Between {
    ExpressionPtr operand;
    ExpressionPtr low;
    ExpressionPtr high;
};

struct Like {
    ExpressionPtr operand;
    ExpressionPtr pattern;
    ExpressionPtr escape; ///< May be null.
};

struct InList {
    ExpressionPtr operand;
    std::vector<Expression> values;
};

struct InQuery {
    ExpressionPtr operand;
    QueryPtr query;
};

struct Exists {
    QueryPtr query;
};

/// UPDATE(column), in a trigger.
struct ColumnUpdated {
    std::string column;
};

/// $action, in the OUTPUT of a MERGE.
struct MergeActionName {};

struct Expression {
    std::variant<Literal, Null, Default, ColumnRef, Variable, SystemVariable, Parameter, Unary, Arithmetic, Call, Cast,
                 Case, Subquery, Comparison, Logical, Not, IsNull, Between, Like, InList, InQuery, Exists,
                 ColumnUpdated, MergeActionName>
        node;
    Position position;
    std::string collation; ///< Of a COLLATE clause behind it; empty when none.
};

} // namespace talvoren::tsql::ast
