/*
 * Works out the SQL types of literals, decides whether an INSERT can leave its identity to SQLite,
 * and tells whether a plan still fits its catalogues. For the identity, plainInsert is asked
 * before a run and notePlainNumbering is told after it. Both take the handle's mark and share
 * PlainNumbering::known, which spares later runs the `holds` query while the mark stays the same.
 */
#include "platform/tsql/compile/plan.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

// An empty text or binary still gets size 1, and a length above 8000 becomes unlimited.
SqlType sizedType(LiteralKind kind, std::size_t length) {
    constexpr std::size_t longestSized = 8000;
    const int size = length > longestSized ? SqlType::unlimited : std::max(1, static_cast<int>(length));
    if (kind == LiteralKind::binary) return {TypeKind::varBinary, size};
    return {kind == LiteralKind::national ? TypeKind::nVarChar : TypeKind::varChar, size};
}

SqlType numberType(LiteralKind kind, int precision, int scale) {
    if (kind == LiteralKind::integer) return intType;
    if (kind == LiteralKind::bigInteger) return bigIntType;
    if (kind == LiteralKind::money) return moneyType;
    if (kind == LiteralKind::floating || precision > SqlType::maxPrecision) return floatType;
    // The precision is raised to the scale and to at least 1, so a zero without counted digits
    // becomes decimal(1, 0).
    return decimalType(std::max({precision, scale, 1}), scale);
}

// Signs and leading zeros don't count as digits: -012.50 leaves 12.50, hence decimal(4, 2), and
// 0.05 leaves .05, hence decimal(2, 2).
SqlType decimalLiteralType(std::string_view digits) {
    digits.remove_prefix(std::min(digits.find_first_not_of("+-0"), digits.size()));
    const auto point = digits.find('.');
    const auto length = static_cast<int>(digits.size());
    if (point == std::string_view::npos) return numberType(LiteralKind::decimal, length, 0);
    return numberType(LiteralKind::decimal, length - 1, length - 1 - static_cast<int>(point));
}

} // namespace

PlainNumbering::PlainNumbering(Handle& handle, std::string holdsSql, std::string insertSql)
    : insert{handle, std::move(insertSql)} {
    // Without this query, only a mark remembered after an earlier write lets plainInsert return
    // the statement.
    if (!holdsSql.empty()) holds.emplace(handle, std::move(holdsSql));
}

namespace {

/// Of a table of a file that the handle is writing, whose identity only it can change until the mark does.
void keepPlainNumbering(const Write& write, Handle& handle, const Handle::Mark& mark) {
    const auto& catalogue = *write.table->catalogue;
    if (!catalogue.isTemporary() && handle.writes(catalogue.database())) write.plainNumbering->known = mark;
}

} // namespace

Statement* plainInsert(const Write& write, Handle& handle) {
    auto* plain = write.plainNumbering.get();
    if (!plain) return nullptr;
    const auto mark = handle.mark();
    if (plain->known == mark) return &plain->insert;
    // Whatever was known belonged to another mark, so it must be proved again by the query.
    plain->known.reset();
    if (!plain->holds) return nullptr;
    // Resets the query on both returns below, whether or not it gave a row.
    const auto done = plain->holds->resetOnExit();
    if (!plain->holds->step()) return nullptr;
    keepPlainNumbering(write, handle, mark);
    return &plain->insert;
}

// Rows numbered by the statement from the mark leave the highest id above it; the hook's count of removals rises with
// an id too high for SQLite to go on from.
void notePlainNumbering(const Write& write, Handle& handle, const Handle::Mark& before) {
    const auto* plain = write.plainNumbering.get();
    if (plain && plain->known != before && handle.mark() == before) keepPlainNumbering(write, handle, before);
}

SqlType widen(SqlType type, Typing typing) {
    // A decimal of more digits than a double holds keeps its type, and them.
    constexpr int doubleDigits = 15;
    if (typing == Typing::exact) return type;
    // Texts that differ only in length then share one type, and so can meet the same guard.
    if (type.isText() || type.family() == Family::binary) type.size = SqlType::unlimited;
    const bool toFloat = typing == Typing::anySize && type.kind == TypeKind::decimal && type.size <= doubleDigits;
    return toFloat ? floatType : type;
}

SqlType literalType(LiteralKind kind, const db::Value& value, int precision, int scale) {
    // Comes before the look at the value, as a decimal held as a string would otherwise be typed
    // as text.
    if (kind == LiteralKind::decimal) return numberType(kind, precision, scale);
    if (const auto* text = std::get_if<std::string>(&value)) return sizedType(kind, textLength(*text));
    if (const auto* bytes = std::get_if<Bytes>(&value)) return sizedType(kind, bytes->size());
    return numberType(kind, precision, scale);
}

SqlType literalType(const LiteralView& literal) {
    switch (literal.kind) {
    case LiteralKind::decimal: return decimalLiteralType(literal.text);
    // Two digits make a byte and an odd one counts as a whole byte: 3 digits give size 2.
    case LiteralKind::binary: return sizedType(literal.kind, (literal.text.size() + 1) / 2);
    case LiteralKind::text:
    case LiteralKind::national:
        // A doubled quote stands for one character, so the raw text would measure too long.
        return sizedType(literal.kind, literal.doubledQuotes ? textLength(literal.string()) : textLength(literal.text));
    default: return numberType(literal.kind, 0, 0);
    }
}

std::string_view statementName(WriteKind kind) {
    return kind == WriteKind::insert ? "INSERT" : kind == WriteKind::update ? "UPDATE" : "DELETE";
}

bool Plan::isCurrent() const {
    // A plan without catalogues counts as current.
    return std::ranges::all_of(catalogues, [](const auto& seen) { return seen.first->refresh() == seen.second; });
}

} // namespace talvoren::tsql
