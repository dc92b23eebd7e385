#pragma once

#include "platform/base/date_time.hpp"

#include <string>

// Without a due-date library each of these is the date plus the days.

namespace talvoren {

DateTime GenelVadeBul(int kind, const std::string& code, int days, DateTime date, bool backwards, int number = 0,
                      bool flag = false);
DateTime VadeBul(const std::string& code, int days, DateTime date);
DateTime BankaVadeBul(const std::string& code, int days, int kind, DateTime date);

/// Off around a run of calculations in which the library must not open its window.
void VadePenceresiGoster(bool show);

} // namespace talvoren
