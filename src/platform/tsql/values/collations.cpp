/*
 * Keeps a constant table of collations and answers for it in both directions, from a name to a
 * number and from a number back to its row. The number is the row's place in the table and also a
 * part of a type's code, so the SQL built here can find the name again inside a query. The
 * functions share no state but that table, and nothing changes it at run time.
 */
#include "platform/tsql/values/collations.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/tsql/values/server_error.hpp"
#include "platform/tsql/values/sql_type.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace talvoren::tsql {
namespace {

using Alphabet = Collation::Alphabet;

constexpr Collation turkish(bool caseSensitive, bool accentSensitive) {
    return {Alphabet::turkish, caseSensitive, accentSensitive, false};
}
constexpr Collation latin(bool caseSensitive, bool accentSensitive) {
    return {Alphabet::latin, caseSensitive, accentSensitive, false};
}
// Both sensitivities are on for a binary collation, and it is the one kind here that sets the last
// flag.
constexpr Collation binary(Alphabet alphabet) {
    return {alphabet, true, true, true};
}

// The order is data: row 0 is what defaultCollation means, and row 6 is Latin1_General_CI_AS. A
// BIN name and its BIN2 twin get the same rules and differ in name, number and description.
constexpr auto collations = std::to_array<NamedCollation>({
    {"Turkish_CI_AS", turkish(false, true),
     "Turkish, case-insensitive, accent-sensitive, kanatype-insensitive, width-insensitive"},
    {"Turkish_CS_AS", turkish(true, true),
     "Turkish, case-sensitive, accent-sensitive, kanatype-insensitive, width-insensitive"},
    {"Turkish_CI_AI", turkish(false, false),
     "Turkish, case-insensitive, accent-insensitive, kanatype-insensitive, width-insensitive"},
    {"Turkish_CS_AI", turkish(true, false),
     "Turkish, case-sensitive, accent-insensitive, kanatype-insensitive, width-insensitive"},
    {"Turkish_BIN", binary(Alphabet::turkish), "Turkish, binary sort"},
    {"Turkish_BIN2", binary(Alphabet::turkish), "Turkish, binary code point comparison sort"},
    {"Latin1_General_CI_AS", latin(false, true),
     "Latin1-General, case-insensitive, accent-sensitive, kanatype-insensitive, width-insensitive"},
    {"Latin1_General_CS_AS", latin(true, true),
     "Latin1-General, case-sensitive, accent-sensitive, kanatype-insensitive, width-insensitive"},
    {"Latin1_General_CI_AI", latin(false, false),
     "Latin1-General, case-insensitive, accent-insensitive, kanatype-insensitive, width-insensitive"},
    {"Latin1_General_CS_AI", latin(true, false),
     "Latin1-General, case-sensitive, accent-insensitive, kanatype-insensitive, width-insensitive"},
    {"Latin1_General_BIN", binary(Alphabet::latin), "Latin1-General, binary sort"},
    {"Latin1_General_BIN2", binary(Alphabet::latin), "Latin1-General, binary code point comparison sort"},
    {"SQL_Latin1_General_CP1_CI_AS", latin(false, true),
     "Latin1-General, case-insensitive, accent-sensitive, kanatype-insensitive, width-insensitive for Unicode Data, SQL Server Sort Order 52 on Code Page 1252 for non-Unicode Data"},
    {"SQL_Latin1_General_CP1_CS_AS", latin(true, true),
     "Latin1-General, case-sensitive, accent-sensitive, kanatype-insensitive, width-insensitive for Unicode Data, SQL Server Sort Order 51 on Code Page 1252 for non-Unicode Data"},
    {"Turkish_100_CI_AS", turkish(false, true),
     "Turkish-100, case-insensitive, accent-sensitive, kanatype-insensitive, width-insensitive"},
    {"Latin1_General_100_CI_AS", latin(false, true),
     "Latin1-General-100, case-insensitive, accent-sensitive, kanatype-insensitive, width-insensitive"},
    {"Latin1_General_100_CI_AS_SC_UTF8", latin(false, true),
     "Latin1-General-100, case-insensitive, accent-sensitive, kanatype-insensitive, width-insensitive, supplementary characters, UTF8"},
});
// Keeps the cast in findCollation() lossless, and the eight bits that collationNameSql() reads
// wide enough for any row.
static_assert(collations.size() < 256);

} // namespace

std::span<const NamedCollation> knownCollations() {
    return collations;
}

std::uint8_t findCollation(std::string_view name) {
    constexpr ErrorCode invalidCollation{"42000", 448};
    if (sameText(name, "DATABASE_DEFAULT")) return defaultCollation;
    // A linear search in table order, by the same comparison that ignores case as for
    // DATABASE_DEFAULT above.
    const auto found = std::ranges::find_if(collations, [&](const auto& known) { return sameText(known.name, name); });
    if (found == collations.end()) throw serverError(invalidCollation, fmt::format("Invalid collation '{}'.", name));
    return static_cast<std::uint8_t>(found - collations.begin());
}

// A number beyond the table makes at() throw std::out_of_range, which is no server error.
const NamedCollation& collationOf(std::uint8_t number) {
    return collations.at(number);
}

// The code's low eight bits are the type's kind and the next eight its collation's number: a text
// type with 6 there becomes 'Latin1_General_CI_AS'. Neither CASE has an ELSE, which is where the
// NULL comes from. The SQL of the code is pasted in twice, in parentheses, so it may be an
// expression.
std::string collationNameSql(std::string_view typeCode) {
    std::string kinds;
    for (const auto kind :
         {TypeKind::character, TypeKind::varChar, TypeKind::nChar, TypeKind::nVarChar, TypeKind::text, TypeKind::nText})
        kinds += fmt::format("{}{}", kinds.empty() ? "" : ",", static_cast<int>(kind));
    auto sql = fmt::format("CASE WHEN ({0}) & 255 IN ({1}) THEN CASE (({0}) >> 8) & 255", typeCode, kinds);
    for (std::size_t number = 0; number < collations.size(); ++number)
        sql += fmt::format(" WHEN {} THEN '{}'", number, collations[number].name);
    return sql + " END END";
}

// Number 6 gives the default's name with "_6" behind it.
std::string sqliteCollation(std::uint8_t number) {
    return number == defaultCollation ? std::string{collationName} : fmt::format("{}_{}", collationName, number);
}

} // namespace talvoren::tsql
