#pragma once

#include "core/sql/sql_text.hpp"

namespace talvoren {

/// The records that CRM numbers, each by its code column.
enum class CrmCodeKind { aday, firsat, cari, pazarlamaAktivitesi, satisAktivitesi, sikayet, sikayetAktivitesi };

/// The next code of a kind: the stem (for candidates, opportunities, sales activities and complaints the first 10
/// characters of prefix and account code, for the others the prefix alone) followed by the highest counter that a code
/// of the stem and digits alone has, plus one: five digits after an account code, else as many as that code's counter
/// has. A code that is taken is passed over. Empty when `numbering` is not 'E'. It reserves nothing.
std::string CRMKodUret(CrmCodeKind kind, char numbering, std::string_view prefix, std::string_view accountCode,
                       const SqlText& extraCondition = {});

} // namespace talvoren
