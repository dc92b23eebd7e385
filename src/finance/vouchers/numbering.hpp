#pragma once

#include <cstdint>
#include <string_view>

namespace talvoren {

/// Takes the next voucher number of a series in the session's branch. Other sessions wait for the caller's transaction.
std::int32_t DekontNoAl(std::string_view series);

} // namespace talvoren
