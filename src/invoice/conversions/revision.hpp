#pragma once

#include "platform/base/date_time.hpp"

#include <string>

namespace talvoren {

class TFatura;

/// Saves an order that takes over the lines that a stored one has open from the date on, with their deliveries, and
/// closes them there. The object's lines change the quantities of those that they match; the others are added.
void SiparisRevizyon(TFatura& order, const std::string& RevizyonSipNo, DateTime BaslangicTarihi);

} // namespace talvoren
