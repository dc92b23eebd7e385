#pragma once

#include "production/analysis/open_recipes.hpp"
#include "root/session/sirket.hpp"

namespace talvoren {

/// The open-recipe analysis of a range of products into the branch's rows of ACIKREC. An empty code is open.
void AcikReceteAnaliziCalistir(TSirket& sirket, const std::string& BaslangicStokKodu, const std::string& BitisStokKodu,
                               const std::string& RevizyonNumarasi, TAcikReceteBilesenSirasi Sira);

} // namespace talvoren
