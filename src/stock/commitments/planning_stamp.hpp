#pragma once

#include "core/data/query.hpp"

namespace talvoren {

/// Names the plant's latest requirements run in its logs; empty before the first.
std::string IsletmeZamanDamgasiOlustur(TXQuery& query);

} // namespace talvoren
