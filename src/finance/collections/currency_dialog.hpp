#pragma once

#include "platform/base/date_time.hpp"

#include <cstdint>

namespace talvoren {

/// Asks the person for a currency and its rate on a day, looking the rate up in DOVIZ by the conversion type (the
/// preset counted from 1, or -99 for the company's). Module -1 is the session's. The two variables take what was
/// chosen, both 0 when the dialog is cancelled. Where no window can be opened it raises and changes nothing.
void DovizKurDiyaloguAc(std::int16_t& currency, double& rate, bool currencyEditable, std::int16_t preset, int module,
                        DateTime date);

} // namespace talvoren
