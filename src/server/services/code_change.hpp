#pragma once

#include "root/session/sirket.hpp"

// Each gives a card another code, in every row that holds it. With VirmanYapilsin the new code may exist already: the
// old card's movements then join those of the new one.

namespace talvoren {

void StokKoduDegistir(TSirket& sirket, const std::string& EskiKod, const std::string& YeniKod, bool VirmanYapilsin,
                      bool VirmanSonrasiEskiKodSilinsin, bool YapKodGuncelle);
void CariKoduDegistir(TSirket& sirket, const std::string& EskiKod, const std::string& YeniKod, bool VirmanYapilsin,
                      bool VirmanSonrasiEskiKodSilinsin);

} // namespace talvoren
