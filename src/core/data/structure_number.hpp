#pragma once

#include <string>
#include <string_view>

namespace talvoren {

class TXQuery;

enum class NumberKind { serial, structure };

/// OTOSERINUM or ESNYAPNUM.
std::string_view StructureNumberTable(NumberKind kind);

/// Takes the next number of the first active definition that fits the stock item; no two callers get the same. Without
/// one a structure number is the tick count, and a serial number is empty. Both queries are used for the work.
std::string NextStructureNumber(NumberKind kind, TXQuery& definitions, TXQuery& work, std::string_view stockCode);

} // namespace talvoren
