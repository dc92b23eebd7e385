#pragma once

#include "platform/windows/account_card_windows.hpp"

namespace talvoren {

class TXKavSet;

/// The columns of MUPLAN that the account keeps as they stand: its code, currency, plant, branch, approval and who
/// saved and changed it when.
void loadPlainColumns(const TXKavSet& row, AccountRecord& record);
/// What a sub-account takes from its main account for the currency page, texts trimmed.
void loadCurrencyColumns(const TXKavSet& row, AccountRecord& record);
/// A row of MUGRUP.
AccountGroup readGroup(const TXKavSet& row);

} // namespace talvoren
