#pragma once

#include "core/sql/sql_text.hpp"

#include <string>
#include <string_view>

// The session's feature switches of the group FATURA, and the engine's message texts.

namespace talvoren {

bool faturaSwitch(std::string_view key);
/// Empty for a switch that is off.
std::string faturaSetting(std::string_view key);
/// The value of a switch that names a column; EConvertError unless it is a plain name.
SqlText faturaColumn(std::string_view key);

/// Withholding is computed line by line.
inline bool SatirBaziTevkifatMi() {
    return faturaSwitch("SATIRBAZITEVKIFAT");
}
inline bool OtvAlisFiyatMi() {
    return faturaSwitch("OTVALISFIYAT");
}
inline bool GumusTevkifatMi() {
    return faturaSwitch("GUMUSTEVKIFATUYGULAMASI");
}
inline bool OtvBirimAgirlikMi() {
    return faturaSwitch("OTVBIRIMAGIRLIK");
}
inline bool EczaMuavinMi() {
    return faturaSwitch("ECZAMUAVIN");
}
inline bool EczaUygulamasiMi() {
    return faturaSwitch("ECZAUYGULAMASI");
}
/// Bulk invoices do not share one accounting record.
inline bool OrtakMuhasebeKaydiDegilMi() {
    return !faturaSwitch("TOPLUFATORTAKMUHKAYIT");
}
/// The company uses mixed parcels.
bool KarmaKoliKullanilirMi();

inline constexpr int invoiceModule = 1;
inline constexpr int offerModule = 40;
inline constexpr int crmModule = 42;

/// A message of the invoice module, whichever module the session works in.
std::string documentMessage(int number);

} // namespace talvoren
