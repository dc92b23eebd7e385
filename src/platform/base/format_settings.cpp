/*
 * Hands out two shared, constant settings objects, each built when its function is first called
 * and reused afterwards.
 */
#include "platform/base/format_settings.hpp"

namespace talvoren {

const FormatSettings& FormatSettings::standard() {
    static const FormatSettings settings;
    return settings;
}

const FormatSettings& FormatSettings::turkish() {
    static const FormatSettings settings{.decimalSeparator = ',', .thousandSeparator = '.'};
    return settings;
}

} // namespace talvoren
