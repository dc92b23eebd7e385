#pragma once

#include "root/session/sirket.hpp"

namespace talvoren {

/// Adds the balances and delivered quantities of a range of items up anew, all or nothing. An empty code is open.
void StokHareketKontrol(TSirket& sirket, const std::string& BaslangicStokKodu, const std::string& BitisStokKodu);

} // namespace talvoren
