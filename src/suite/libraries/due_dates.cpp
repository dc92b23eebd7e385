/*
 * Adds the days to the date and, if the setting asks for it, steps off the weekend.
 */
#include "suite/libraries/due_dates.hpp"

#include "core/session/environment.hpp"
#include "platform/base/settings.hpp"

namespace talvoren {
namespace {

bool isWeekend(DateTime date) {
    constexpr int sunday = 1;
    constexpr int saturday = 7;
    return date.dayOfWeek() == sunday || date.dayOfWeek() == saturday;
}

} // namespace

DateTime DueDates::GenelVadeBul(const DueDateRequest& request) {
    auto due = request.date + request.days;
    // A Saturday becomes Monday, or Friday when going backwards. An unset date stays as it is.
    if (due.isSet() && session().settings().flag(key, "HaftaSonunuAtla"))
        while (isWeekend(due)) due = due + (request.backwards ? -1 : 1);
    return due;
}

} // namespace talvoren
