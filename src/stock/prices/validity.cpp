/*
 * Builds the SQL fragments that keep the rows already begun on a date and sort them newest first.
 */
#include "stock/prices/validity.hpp"

namespace talvoren {

SqlText BaslangicTarihFiltresi(DateTime date) {
    // An unset date becomes 1 January 1900, so only rows that begin by then pass.
    return sql(" AND (BASTAR <= {}) ", sqlDate(date.isSet() ? date : DateTime::of(1900, 1, 1)));
}

SqlText BaslangicTarihSiralama(const SqlText& fields) {
    return fields.empty() ? SqlText{" ORDER BY BASTAR DESC "} : sql(" ORDER BY {},BASTAR DESC ", fields);
}

} // namespace talvoren
