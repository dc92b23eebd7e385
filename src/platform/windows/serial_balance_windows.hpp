#pragma once

#include <string>
#include <vector>

// The serial balance list of an item, as plain data: the server reads and nets the movements, the form shows them.

namespace talvoren {

/// A serial number that still has a balance, its quantities as the session shows them.
struct SerialBalanceLine {
    std::string serial;
    std::string in;
    std::string out;
    std::string balance;
};

struct SerialBalanceSheet {
    std::string stockCode;
    std::vector<SerialBalanceLine> lines;
};

} // namespace talvoren
