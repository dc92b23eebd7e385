#pragma once

#include <string_view>

namespace talvoren {

/// The warehouse is where quality control receives goods.
bool KaliteKontrolDeposuMu(int warehouse);
/// The account, the item or the pair is exempt from quality control.
bool KaliteKontrolMuafMi(std::string_view account, std::string_view stockCode);

} // namespace talvoren
