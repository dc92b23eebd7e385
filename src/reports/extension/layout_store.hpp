#pragma once

#include "core/sql/sql_text.hpp"

#include <optional>
#include <string>
#include <string_view>

// The stored layouts of reports in RAPFORDATA of the system database: one row for each program, company, branch,
// report and user, which holds the sheet's layout (VERI) and the draft layout (TASLAK).

namespace talvoren {

/// The company as the layouts name it: the database user on Oracle, else the database, in capitals.
std::string RaporDuzeniSirketi();

/// The row of a report for the session's program, company, branch and user.
SqlText RaporDuzeniAnahtari(std::string_view RAPNO);

/// What one column of a report's row holds; nothing when the report has no row or the column is empty.
enum class RaporDuzeniAlani { VERI, TASLAK };
std::optional<std::string> RaporDuzeniOku(std::string_view RAPNO, RaporDuzeniAlani alan);

/// Replaces one column of the report's row in one transaction: the other column stays, and the key keeps one row.
void RaporDuzeniYaz(std::string_view RAPNO, RaporDuzeniAlani alan, const std::string& metin);

} // namespace talvoren
