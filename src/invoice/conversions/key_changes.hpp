#pragma once

#include <string>

// Each moves the loaded document, whole or not at all, and then holds it again.

namespace talvoren {

class TFatura;

void KodDegistir(TFatura& invoice, const std::string& YeniCariKod, const std::string& BagliCariKod,
                 bool BagliCariKodDegissin, bool TeslimCariDegismesin, bool EkAlanDegissin);
void NumaraDegistir(TFatura& invoice, const std::string& YeniFaturaNo, const std::string& YeniCariKod,
                    bool TeslimCariDegismesin);

} // namespace talvoren
