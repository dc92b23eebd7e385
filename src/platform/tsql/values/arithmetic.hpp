#pragma once

#include "platform/tsql/values/decimal.hpp"
#include "platform/tsql/values/sql_type.hpp"

namespace talvoren::tsql {

enum class Arithmetic : char {
    add = '+',
    subtract = '-',
    multiply = '*',
    divide = '/',
    modulo = '%',
    bitAnd = '&',
    bitOr = '|',
    bitXor = '^'
};

/// The types that the operands are converted to, and that of the result.
struct OperationTypes {
    SqlType left;
    SqlType right;
    SqlType result;
};

/// An operation, its result's type and the scales of its operands (of decimals), as one argument of an SQLite function.
struct CalculationStep {
    Arithmetic operation;
    SqlType result;
    int leftScale = 0;
    int rightScale = 0;

    std::int64_t code() const {
        return result.code() << 20 | leftScale << 14 | rightScale << 8 | static_cast<int>(operation);
    }
    static CalculationStep fromCode(std::int64_t code) {
        return {static_cast<Arithmetic>(code & 0xFF), SqlType::fromCode(code >> 20),
                static_cast<int>(code >> 14 & 0x3F), static_cast<int>(code >> 8 & 0x3F)};
    }
};

/// An error for operands that the operator does not take.
OperationTypes operationTypes(Arithmetic operation, SqlType left, SqlType right);

/// On operands converted as operationTypes says. Division by zero and overflow are errors; NULL gives NULL.
db::Value calculate(const CalculationStep& step, const db::Value& left, const db::Value& right);
/// Of decimals, exactly: rounded to the result's scale, error 8115 beyond its precision.
Decimal calculate(const CalculationStep& step, Decimal left, Decimal right);
/// Of operands that have the result's type.
db::Value calculate(Arithmetic operation, const db::Value& left, const db::Value& right, SqlType result);

} // namespace talvoren::tsql
