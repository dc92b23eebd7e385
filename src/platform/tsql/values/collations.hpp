#pragma once

#include "platform/base/collation.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// SQL Server's collations that the engine knows. A column's type keeps one by its number, so a number never changes
// its meaning: new ones go at the end.

namespace talvoren::tsql {

struct NamedCollation {
    std::string_view name;
    Collation how;
    std::string_view description;
};

/// Of every database, tempdb too, and of whatever says nothing else.
inline constexpr std::uint8_t defaultCollation = 0;

std::span<const NamedCollation> knownCollations();
/// By its name in any case; DATABASE_DEFAULT is the default. Error 448 for another.
std::uint8_t findCollation(std::string_view name);
const NamedCollation& collationOf(std::uint8_t number);
/// SQL of the collation's name for the SQL of a type's code(): NULL for a type that has none.
std::string collationNameSql(std::string_view typeCode);
/// The name by which SQLite knows it: "tsql" for the default, which stored indexes name.
std::string sqliteCollation(std::uint8_t number);

} // namespace talvoren::tsql
