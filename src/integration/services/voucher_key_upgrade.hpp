#pragma once

namespace talvoren {

/// Brings the keys of a database's vouchers to their present form, unless that was done.
void DekontEntRefKeyGuncelle(bool ask);

} // namespace talvoren
