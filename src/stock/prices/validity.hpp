#pragma once

#include "core/sql/sql_text.hpp"

// For tables whose rows hold from their BASTAR on.

namespace talvoren {

/// " AND (BASTAR <= '...') "
SqlText BaslangicTarihFiltresi(DateTime date);
/// The ORDER BY that puts the newest row first, behind the fields if there are any.
SqlText BaslangicTarihSiralama(const SqlText& fields = {});

} // namespace talvoren
