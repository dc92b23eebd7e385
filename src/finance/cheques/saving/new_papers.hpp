#pragma once

#include "finance/cheques/saving/slip_save.hpp"

// The slips that create their papers: those received from a customer, and our own.

namespace talvoren {

// Each checks the papers, and fills in what the client left out or may not choose.
void AlmaKontrol(const SlipSave& save);
void BorcEvrakVermeKontrol(const SlipSave& save);

/// Numbers, inserts and posts them.
void NumaraVerVeKaydet(const SlipSave& save);

} // namespace talvoren
