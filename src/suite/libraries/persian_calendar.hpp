#pragma once

#include "core/ports.hpp"

namespace talvoren {

/// The Solar Hijri calendar, as ICU has it.
class PersianCalendar final : public PersianCalendarPort {
public:
    CivilDate toPersian(DateTime date) override;
    std::optional<DateTime> fromPersian(CivilDate date) override;
};

} // namespace talvoren
