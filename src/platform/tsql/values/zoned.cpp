#include "platform/tsql/values/zoned.hpp"

#include "platform/tsql/values/convert.hpp"
#include "platform/tsql/values/dates.hpp"

#include <fmt/core.h>

namespace talvoren::tsql {
namespace {

constexpr int mostOffsetMinutes = 14 * 60;
constexpr std::int64_t millisecondsPerMinute = 60'000;

/// The minutes of "+hh:mm" at the end of a text, which is cut off; 0 for "Z" or none.
std::optional<int> takeOffset(std::string_view& text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.ends_with('Z') || text.ends_with('z')) {
        text.remove_suffix(1);
        return 0;
    }
    const auto sign = text.find_last_of("+-");
    const auto offset = sign == std::string_view::npos ? std::string_view{} : text.substr(sign + 1);
    const bool shaped = offset.size() == 5 && offset[2] == ':' && isDigit(offset[0]) && isDigit(offset[1]) &&
                        isDigit(offset[3]) && isDigit(offset[4]);
    if (!shaped) return 0;
    const int minutes = ((offset[0] - '0') * 10 + (offset[1] - '0')) * 60 + (offset[3] - '0') * 10 + (offset[4] - '0');
    if (minutes > mostOffsetMinutes || (offset[3] - '0') * 10 + (offset[4] - '0') > 59) return std::nullopt;
    const bool negative = text[sign] == '-';
    text = text.substr(0, sign);
    return negative ? -minutes : minutes;
}

} // namespace

std::int64_t ZonedMoment::utcMilliseconds() const {
    return local.milliseconds() - offsetMinutes * millisecondsPerMinute;
}

std::optional<ZonedMoment> tryParseZoned(std::string_view text, int style, SqlType type) {
    const auto offset = takeOffset(text);
    if (!offset) return std::nullopt;
    const auto local = tryParseServerDate(text, style, {TypeKind::dateTime2, type.size});
    if (!local) return std::nullopt;
    return ZonedMoment{*local, *offset};
}

std::string zonedText(ZonedMoment moment, SqlType type) {
    const auto local = fitDateTime(moment.local.milliseconds(), {TypeKind::dateTime2, type.size});
    const int minutes = std::abs(moment.offsetMinutes);
    return fmt::format("{} {}{:02}:{:02}", formatFraction(local, {TypeKind::dateTime2, type.size}),
                       moment.offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

ZonedMoment zonedOf(std::string_view text) {
    constexpr SqlType stored{TypeKind::dateTimeOffset, 7};
    return tryParseZoned(text, defaultStyle, stored).value_or(ZonedMoment{});
}

std::string zonedKey(std::string_view text) {
    // Every instant of the type, made positive.
    constexpr std::int64_t beforeAll = 1'000'000'000'000'000;
    return fmt::format("{:0{}}|{}", zonedOf(text).utcMilliseconds() + beforeAll, zonedKeyLength - 1, text);
}

} // namespace talvoren::tsql
