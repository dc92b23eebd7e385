#pragma once

#include "finance/cheques/postings/stored_slip.hpp"
#include "integration/records/staging_record.hpp"

namespace talvoren {

/// Moves the papers between the account of their kind and that of the party.
void MuhasebeKaydiYap(const StoredSlip& slip);
/// Moves the part from the account of the notes to that of the cash box.
void enterCollectedPart(const StoredSlip& slip, const Paper& part);

/// Writes the lines as a transfer of their own: the provider balances a run by the kind of its last line. With
/// `replacing`, in place of those of their key.
void writeTransfer(TMerkez& owner, std::vector<TMuhKayit> lines, bool replacing = false);

} // namespace talvoren
