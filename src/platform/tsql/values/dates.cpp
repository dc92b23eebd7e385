#include "platform/tsql/values/dates.hpp"

#include "platform/base/collation.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace talvoren::tsql {
namespace {

constexpr ErrorCode dateOutOfRange{"22007", 242};
constexpr ErrorCode invalidStyle{"42000", 281};

constexpr std::int64_t millisecondsPerMinute = 60'000;
/// A style from here on shows the century.
constexpr int centuryStyles = 100;
constexpr int firstTwoDigitYear = 1950;

constexpr std::array<std::string_view, 12> monthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

thread_local const DateSettings* currentSettings = nullptr;

constexpr std::array<std::string_view, 6> dateOrderNames{"MDY", "DMY", "YMD", "YDM", "MYD", "DYM"};

bool dayBeforeMonth(DateOrder order) {
    return order == DateOrder::dmy || order == DateOrder::ydm || order == DateOrder::dym;
}

/// The pattern's arguments: 0 year, 1 month, 2 day, 3 hour, 4 minute, 5 second, 6 millisecond, 7 the month's short
/// name, 8 the hour of twelve, 9 AM or PM.
struct Style {
    int number;
    std::string_view pattern;
    DateOrder order = DateOrder::mdy;
    bool alwaysCentury = false;
};

constexpr Style styles[] = {
    {0, "{7} {2:2} {0} {8:2}:{4:02}{9}", DateOrder::mdy, true},
    {1, "{1:02}/{2:02}/{0}"},
    {2, "{0}.{1:02}.{2:02}", DateOrder::ymd},
    {3, "{2:02}/{1:02}/{0}", DateOrder::dmy},
    {4, "{2:02}.{1:02}.{0}", DateOrder::dmy},
    {5, "{2:02}-{1:02}-{0}", DateOrder::dmy},
    {6, "{2:02} {7} {0}"},
    {7, "{7} {2:02}, {0}"},
    {8, "{3:02}:{4:02}:{5:02}"},
    {9, "{7} {2:2} {0} {8:2}:{4:02}:{5:02}:{6:03}{9}", DateOrder::mdy, true},
    {10, "{1:02}-{2:02}-{0}"},
    {11, "{0}/{1:02}/{2:02}", DateOrder::ymd},
    {12, "{0}{1:02}{2:02}", DateOrder::ymd},
    {13, "{2:02} {7} {0} {3:02}:{4:02}:{5:02}:{6:03}", DateOrder::mdy, true},
    {14, "{3:02}:{4:02}:{5:02}:{6:03}"},
    {20, "{0}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}", DateOrder::ymd, true},
    {21, "{0}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}.{6:03}", DateOrder::ymd, true},
    {23, "{0}-{1:02}-{2:02}", DateOrder::ymd, true},
    {24, "{3:02}:{4:02}:{5:02}"},
    {26, "{0}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}.{6:03}", DateOrder::ymd, true},
};

const Style& findStyle(int number) {
    const int plain = number >= centuryStyles ? number - centuryStyles : std::max(number, 0);
    const auto* style = std::ranges::find(styles, plain, &Style::number);
    if (style == std::end(styles))
        throw serverError(invalidStyle, fmt::format("{} is not a valid style number for a datetime.", number));
    return *style;
}

/// Reads a date, a time or both from the front of a text.
class DateReader {
public:
    /// A type of more than three digits of a second takes seven, of which we keep three: a fraction beyond those is
    /// cut, not rounded, so that it does not carry into the next second, or the next day.
    DateReader(std::string_view text, SqlType type)
        : rest_{text},
          fractionDigits_{type.hasFraction() ? 7 : 3},
          rounds_{!type.hasFraction() || type.size <= 3},
          oldType_{type.kind == TypeKind::dateTime || type.kind == TypeKind::smallDateTime} {}

    /// `sessions` tells the session's DATEFORMAT from a style's order.
    std::optional<DateTime> read(DateOrder order, bool sessions) {
        skipBlanks();
        if (!rest_.empty() && !atTime() && !readDate(order, sessions)) return std::nullopt;
        if (!take('T')) skipBlanks();
        if (!rest_.empty() && !readTime()) return std::nullopt;
        const auto moment = rest_.empty() ? DateTime::tryOf(date_.year, date_.month, date_.day, time_) : std::nullopt;
        if (!moment || !roundsUp_ || !rounds_) return moment;
        return DateTime::fromMilliseconds(moment->milliseconds() + 1);
    }

private:
    struct Number {
        int value = 0;
        int digits = 0;
    };

    void skipBlanks() { rest_ = withoutLeadingBlanks(rest_); }

    bool take(char expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    Number takeNumber() {
        constexpr int longest = 8;
        Number number;
        for (; !rest_.empty() && isDigit(rest_.front()) && number.digits < longest; rest_.remove_prefix(1))
            number = {number.value * 10 + (rest_.front() - '0'), number.digits + 1};
        return number;
    }

    bool takeWord(std::string_view word) {
        if (!sameText(rest_.substr(0, word.size()), word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    /// 0 if there is none.
    int takeMonthName() {
        for (int month = 1; std::cmp_less_equal(month, monthNames.size()); ++month)
            if (takeWord(monthName(month)) || takeWord(monthName(month).substr(0, 3))) return month;
        return 0;
    }

    bool takeSeparator() { return take('/') || take('-') || take('.'); }

    Number takeNumberAfterGap() {
        if (!takeSeparator()) take(',');
        skipBlanks();
        return takeNumber();
    }

    bool atTime() const {
        auto ahead = *this;
        return ahead.takeNumber().digits != 0 && ahead.take(':');
    }

    bool setDate(Number year, int month, int day) {
        if (year.digits <= 2) year.value = firstTwoDigitYear + (year.value + 100 - firstTwoDigitYear % 100) % 100;
        date_ = {year.value, month, day};
        return year.digits == 1 || year.digits == 2 || year.digits == 4;
    }

    bool readDate(DateOrder order, bool sessions) {
        const auto first = takeNumber();
        if (first.digits == 6 || first.digits == 8)
            return setDate({first.value / 10'000, first.digits - 4}, first.value / 100 % 100, first.value % 100);

        const bool separated = takeSeparator();
        skipBlanks();
        if (!rest_.empty() && isAsciiLetter(rest_.front())) {
            const int month = takeMonthName();
            const auto day = first.digits == 0 ? takeNumberAfterGap() : first;
            return setDate(takeNumberAfterGap(), month, day.value);
        }
        if (!separated) return first.digits == 4 && setDate(first, 1, 1);

        const auto second = takeNumber();
        if (!takeSeparator()) return false;
        const auto third = takeNumber();
        if (first.digits == 4) {
            // A DATETIME keeps the day before the month here too, but not in the ISO form with its T.
            const bool dayFirst = sessions && oldType_ && dayBeforeMonth(order) && !rest_.starts_with('T');
            return dayFirst ? setDate(first, third.value, second.value) : setDate(first, second.value, third.value);
        }
        switch (order) {
        case DateOrder::mdy: return setDate(third, first.value, second.value);
        case DateOrder::dmy: return setDate(third, second.value, first.value);
        case DateOrder::ymd: return setDate(first, second.value, third.value);
        case DateOrder::ydm: return setDate(first, third.value, second.value);
        case DateOrder::myd: return setDate(second, first.value, third.value);
        case DateOrder::dym: return setDate(second, third.value, first.value);
        }
        return false;
    }

    bool takeField(int& field) {
        const auto number = takeNumber();
        field = number.value;
        return number.digits != 0;
    }

    bool readTime() {
        if (!takeField(time_.hour) || !take(':') || !takeField(time_.minute)) return false;
        if (take(':') && !takeField(time_.second)) return false;
        if (take(':') && !takeField(time_.millisecond)) return false;
        return (!take('.') || readFraction()) && readHalfOfDay();
    }

    /// Digits beyond the third round the millisecond.
    bool readFraction() {
        constexpr int kept = 3;
        auto fraction = takeNumber();
        if (fraction.digits == 0 || fraction.digits > fractionDigits_) return false;
        for (; fraction.digits < kept; ++fraction.digits) fraction.value *= 10;
        int beyond = 1;
        for (; fraction.digits > kept; --fraction.digits) beyond *= 10;
        time_.millisecond = fraction.value / beyond;
        roundsUp_ = fraction.value % beyond >= beyond / 2 && beyond > 1;
        return true;
    }

    bool readHalfOfDay() {
        constexpr int noon = 12;
        skipBlanks();
        if (takeWord("AM")) {
            if (time_.hour > noon) return false;
            time_.hour %= noon;
        } else if (takeWord("PM") && time_.hour < noon) {
            time_.hour += noon;
        }
        return true;
    }

    std::string_view rest_;
    int fractionDigits_;
    bool rounds_;
    /// DATETIME and SMALLDATETIME, which read more forms by DATEFORMAT than the later types.
    bool oldType_;
    CivilDate date_{1900, 1, 1};
    TimeOfDay time_;
    bool roundsUp_ = false;
};

std::int64_t floorTo(std::int64_t number, std::int64_t unit) {
    return number - (number % unit + unit) % unit;
}

/// The first day of the type, and the day after its last, from DateTime's day 0.
std::pair<std::int64_t, std::int64_t> dayRange(SqlType type) {
    constexpr std::int64_t year1 = -693'593, year1753 = -53'688, year1900 = 2, june7th2079 = 65'538,
                           year10000 = 2'958'466;
    if (type.kind == TypeKind::smallDateTime) return {year1900, june7th2079};
    if (type.kind == TypeKind::time) return {0, 1};
    return {type.kind == TypeKind::dateTime ? year1753 : year1, year10000};
}

/// To the digits of a second's fraction that the type keeps, of which there are three here at most.
std::int64_t roundedFraction(std::int64_t milliseconds, SqlType type) {
    constexpr int kept = 3;
    if (!type.hasFraction() || type.size >= kept) return milliseconds;
    std::int64_t unit = 1;
    for (int digits = type.size; digits < kept; ++digits) unit *= 10;
    return floorTo(milliseconds + unit / 2, unit);
}

} // namespace

/// .001 is .000, .002 to .004 are .003, .005 to .008 are .007 and .009 is the next hundredth: each millisecond
/// rounds to its nearest tick, half up.
std::int64_t roundedToTicks(std::int64_t milliseconds) {
    constexpr std::int64_t hundredth = 10;
    const auto base = floorTo(milliseconds, hundredth);
    const auto ticks = ((milliseconds - base) * 3 + hundredth / 2) / hundredth;
    return base + (ticks * hundredth + 1) / 3;
}

DateTime fitDateTime(std::int64_t milliseconds, SqlType type) {
    constexpr std::int64_t day = DateTime::millisecondsPerDay;
    if (type.kind == TypeKind::date) milliseconds = floorTo(milliseconds, day);
    // From 29.999 seconds on, as a datetime of that text is 30 seconds.
    if (type.kind == TypeKind::smallDateTime)
        milliseconds = floorTo(milliseconds + millisecondsPerMinute / 2 + 1, millisecondsPerMinute);
    if (type.kind == TypeKind::dateTime) milliseconds = roundedToTicks(milliseconds);
    milliseconds = roundedFraction(milliseconds, type);
    // A time goes round the clock.
    if (type.kind == TypeKind::time) milliseconds -= floorTo(milliseconds, day);
    const auto [first, end] = dayRange(type);
    if (milliseconds < first * DateTime::millisecondsPerDay || milliseconds >= end * DateTime::millisecondsPerDay)
        throw serverError(
            dateOutOfRange,
            fmt::format("The conversion to a {} data type resulted in an out-of-range value.", type.name()));
    return DateTime::fromMilliseconds(milliseconds);
}

std::optional<DateTime> tryParseServerDate(std::string_view text, int style, SqlType type) {
    const auto& found = findStyle(style);
    const bool sessions = found.number == 0;
    DateReader reader{withoutTrailingBlanks(text), type};
    return reader.read(sessions ? dateSettings().order : found.order, sessions);
}

std::optional<DateOrder> findDateOrder(std::string_view name) {
    const auto* found = std::ranges::find_if(dateOrderNames, [&](auto known) { return sameText(known, name); });
    if (found == dateOrderNames.end()) return std::nullopt;
    return static_cast<DateOrder>(found - dateOrderNames.begin());
}

const DateSettings& dateSettings() {
    static constexpr DateSettings defaults;
    return currentSettings ? *currentSettings : defaults;
}

DateSettingsScope::DateSettingsScope(const DateSettings& settings)
    : outer_{std::exchange(currentSettings, &settings)} {}

DateSettingsScope::~DateSettingsScope() {
    currentSettings = outer_;
}

std::string formatFraction(DateTime value, SqlType type) {
    const auto [hour, minute, second, millisecond] = value.timeOfDay();
    auto text = fmt::format("{:02}:{:02}:{:02}", hour, minute, second);
    if (type.size > 0) text += leftText(fmt::format(".{:03}0000", millisecond), type.size + 1);
    if (type.kind == TypeKind::time) return text;
    const auto [year, month, day] = value.civil();
    return fmt::format("{:04}-{:02}-{:02} {}", year, month, day, text);
}

std::string formatServerDate(DateTime value, int style) {
    const auto& found = findStyle(style);
    const auto [year, month, day] = value.civil();
    const auto [hour, minute, second, millisecond] = value.timeOfDay();
    const bool century = found.alwaysCentury || style >= centuryStyles;
    const auto yearText = century ? fmt::format("{:04}", year) : fmt::format("{:02}", year % 100);
    return fmt::format(fmt::runtime(found.pattern), yearText, month, day, hour, minute, second, millisecond,
                       monthName(month).substr(0, 3), (hour + 11) % 12 + 1, hour < 12 ? "AM" : "PM");
}

std::string_view monthName(int month) {
    return monthNames.at(static_cast<std::size_t>(month - 1));
}

} // namespace talvoren::tsql
