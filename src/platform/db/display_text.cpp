/*
 * Turns a cell into text through a visitor with one overload for each alternative of Value.
 */
#include "platform/db/display_text.hpp"

#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

namespace talvoren::db {
namespace {

struct Display {
    std::string operator()(Null) const { return "NULL"; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(double number) const { return floatToText(number); }
    std::string operator()(const std::string& text) const { return text; }

    /// A time of day alone lies on day 0.
    std::string operator()(DateTime moment) const {
        // Midnight gives the date alone, even on day 0, so the text is never empty. Otherwise day
        // 0 drops the date and zero milliseconds drop the fraction: 13:05:09.250 on day 0 gives
        // "13:05:09.250".
        const auto time = moment.timeOfDay();
        if (time == TimeOfDay{}) return formatDateTime("yyyy-mm-dd", moment);
        const auto* date = moment.dateOnly() == DateTime{} ? "" : "yyyy-mm-dd ";
        return formatDateTime(fmt::format("{}{}", date, time.millisecond == 0 ? "hh:nn:ss" : "hh:nn:ss.zzz"), moment);
    }

    std::string operator()(const Bytes& bytes) const {
        std::string text = "0x";
        // Two digits a byte keep leading zeros: 10 and 255 give 0x0AFF, and no bytes give 0x.
        for (const auto byte : bytes) text += fmt::format("{:02X}", byte);
        return text;
    }
};

} // namespace

std::string displayText(const Value& value) {
    return std::visit(Display{}, value);
}

} // namespace talvoren::db
