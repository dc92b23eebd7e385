#pragma once

#include "finance/cheques/postings/stored_slip.hpp"

namespace talvoren {

/// What a paper in a currency is worth at that rate, beyond what the books hold for it.
double exchangeDifference(const Paper& paper, double rate);
/// The same at the rate of the working date; 0 when that day has none.
double KurFarkiHesapla(const Paper& paper);

/// Adds the gains of the slip's papers to their KURFARKI, and posts them.
void KurFarklariniIsle(const StoredSlip& slip);
/// Takes a given paper's gains off its KURFARKI again. True when it had any, whose ledger lines must then go too.
bool takeBackExchangeDifferences(const PaperKind& kind, const Paper& paper);

} // namespace talvoren
