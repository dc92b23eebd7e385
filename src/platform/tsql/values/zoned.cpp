/*
 * Reads and writes date texts that end in an offset from UTC, holding each as local ticks plus
 * offset minutes. Parsing cuts the offset off the end, then reads the rest as a plain date and
 * time. Sort keys go through the same parse and lead with the UTC instant, while text output keeps
 * the local clock.
 */
#include "platform/tsql/values/zoned.hpp"

#include "platform/base/collation.hpp"
#include "platform/base/numbers.hpp"
#include "platform/tsql/values/convert.hpp"
#include "platform/tsql/values/dates.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace talvoren::tsql {
namespace {

constexpr int mostOffsetMinutes = 14 * 60;
constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;

bool isShapedOffset(std::string_view offset) {
    return offset.size() == 5 && offset[2] == ':' && isDigit(offset[0]) && isDigit(offset[1]) && isDigit(offset[3]) &&
           isDigit(offset[4]);
}

/// Of "hh:mm", which is shaped so.
std::optional<int> offsetMinutes(std::string_view offset, bool negative) {
    const int minutes = ((offset[0] - '0') * 10 + (offset[1] - '0')) * 60 + (offset[3] - '0') * 10 + (offset[4] - '0');
    // The second test catches "01:75", whose 135 minutes would pass the first; "14:00" is the
    // largest offset taken.
    if (minutes > mostOffsetMinutes || (offset[3] - '0') * 10 + (offset[4] - '0') > 59) return std::nullopt;
    return negative ? -minutes : minutes;
}

/// The minutes of "+hh:mm" at the end of a text, which is cut off; 0 for "Z" or none.
std::optional<int> takeOffset(std::string_view& text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.ends_with('Z') || text.ends_with('z')) {
        text.remove_suffix(1);
        return 0;
    }
    const auto sign = text.find_last_of("+-");
    const auto offset = sign == std::string_view::npos ? std::string_view{} : text.substr(sign + 1);
    // A date's own hyphen ends here: "2024-03-05" leaves "05", so the text stays whole.
    if (!isShapedOffset(offset)) return 0;
    // Read before the cut, after which `sign` would lie past the end of `text`.
    const auto minutes = offsetMinutes(offset, text[sign] == '-');
    text = text.substr(0, sign);
    return minutes;
}

} // namespace

std::int64_t ZonedMoment::utcTicks() const {
    // 12:00 at +02:00 is 10:00 in UTC, so the offset is subtracted.
    return local - offsetMinutes * ticksPerMinute;
}

std::optional<ZonedMoment> tryParseZoned(std::string_view text, int style, SqlType type) {
    // Must run first, as it shortens `text` to what the date parser is given.
    const auto offset = takeOffset(text);
    if (!offset) return std::nullopt;
    const auto local = tryParseServerDate(text, style, {TypeKind::dateTime2, type.size});
    if (!local) return std::nullopt;
    return ZonedMoment{*local, *offset};
}

std::string zonedText(ZonedMoment moment, SqlType type) {
    const SqlType clock{TypeKind::dateTime2, type.size};
    return fmt::format("{} {}", formatFraction(ticksOf(fitDateTime(moment.local, clock)), clock),
                       offsetText(moment.offsetMinutes));
}

std::optional<int> tryParseOffset(std::string_view text) {
    text = withoutTrailingBlanks(withoutLeadingBlanks(text));
    // A bare number counts as minutes, so "-90" and "-01:30" agree.
    if (const auto minutes = tryParseInteger(text))
        return std::abs(*minutes) <= mostOffsetMinutes ? std::optional{static_cast<int>(*minutes)} : std::nullopt;
    if (text.empty() || (text.front() != '+' && text.front() != '-') || !isShapedOffset(text.substr(1)))
        return std::nullopt;
    return offsetMinutes(text.substr(1), text.front() == '-');
}

std::string offsetText(int minutes) {
    // The sign is written apart because -30 / 60 is 0, which would lose it.
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

ZonedMoment zonedOf(std::string_view text) {
    constexpr SqlType stored{TypeKind::dateTimeOffset, 7};
    // A text that does not parse gives a default moment, not an error.
    return tryParseZoned(text, defaultStyle, stored).value_or(ZonedMoment{});
}

std::string zonedKey(std::string_view text) {
    // Every instant of the type, made positive.
    constexpr std::int64_t beforeAll = 1'000'000'000'000'000'000;
    // Zero padding makes keys sort as text in order of instant; the text after the bar separates
    // equal instants written differently.
    return fmt::format("{:0{}}|{}", zonedOf(text).utcTicks() + beforeAll, zonedKeyLength - 1, text);
}

} // namespace talvoren::tsql
