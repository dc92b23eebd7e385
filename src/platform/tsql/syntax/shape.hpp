#pragma once

#include "platform/db/value.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvoren::tsql {

enum class LiteralKind : char {
    integer,    ///< 42, within 32 bits
    bigInteger, ///< 4200000000, within 64 bits
    decimal,    ///< 4.2, or a whole number beyond 64 bits
    floating,   ///< 4.2E1
    text,       ///< 'a'
    national,   ///< N'a'
    binary,     ///< 0x2A
    money       ///< $4.20, or with another currency's sign
};

/// A literal where it stands in its batch. A minus directly before a number belongs to it where it follows ( , = < or
/// >, so that the signs of a statement's values do not change its shape.
struct LiteralView {
    LiteralKind kind = LiteralKind::integer;
    bool doubledQuotes = false;
    /// Without N, quotes, 0x or a currency's sign. A text without doubled quotes can be used as it is.
    std::string_view text;

    std::int64_t integer() const;
    /// db::Error when it is beyond a double.
    double real() const;
    std::string string() const;
    /// int64, double, string or Bytes, by its kind.
    db::Value value() const;
};

/// A batch with its literals lifted out. Batches with equal keys have the same syntax tree, but for the values of their
/// literals and the positions behind them, provided that they agree in ast::Batch::structuralLiterals.
struct Shape {
    std::string key;
    /// Indexed by ast::Literal::ordinal. They point into the batch.
    std::vector<LiteralView> literals;
};

/// One pass that reuses the memory of `shape`. It never fails: a malformed batch gets a key that no sound one has.
void scanShape(std::string_view batch, Shape& shape);

/// The shapes of batches seen before, by their exact text. Most batches that a program sends come again word for word,
/// their values passed as parameters, and finding one costs a hash where its scan costs a look at every byte.
class KnownShapes {
public:
    /// Leaves `shape` as scanShape does, its literals pointing into `batch`.
    void scan(std::string_view batch, Shape& shape);

private:
    struct Literal {
        LiteralKind kind;
        bool doubledQuotes;
        std::size_t offset;
        std::size_t size;
    };
    /// A batch seen once has only its hash here; it is kept whole when it comes again.
    struct Known {
        bool kept = false;
        std::string text;
        std::string key;
        std::vector<Literal> literals;
    };

    static void shapeAgain(const Known& known, std::string_view batch, Shape& shape);
    void noteFirstSight(std::size_t hash, std::size_t bytes);
    void keep(Known& known, std::string_view batch, const Shape& shape);

    std::unordered_map<std::size_t, Known> known_;
    std::size_t bytes_ = 0;
};

} // namespace talvoren::tsql
