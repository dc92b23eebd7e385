#pragma once

#include "platform/windows/serial_balance_windows.hpp"

#include <string>

namespace talvoren {

/// The serials of the item that still have a balance within the session's branch scope, in their order: what came
/// in, what went out and the difference, with the quantity decimals of the session's display settings. The balance
/// is that of the shown quantities.
SerialBalanceSheet serialBalances(const std::string& stockCode);

/// The serial balance list of the item, shown until the person closes it; nothing where no window can open.
void SeriBakiyeGoster(const std::string& stockCode);

} // namespace talvoren
