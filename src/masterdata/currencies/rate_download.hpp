#pragma once

#include "platform/base/date_time.hpp"

namespace talvoren {

/// Fetches a day's rates from the service that the settings name, and stores those of the currencies that KUR knows.
/// A rate that is there already stays. It fails when the reply holds no rates; rows stored before a failure stay too.
void DovizKurlariniYukle(DateTime Tarih);

} // namespace talvoren
