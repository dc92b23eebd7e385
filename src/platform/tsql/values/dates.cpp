/*
 * Reads, rounds, checks and writes dates and times in SQL Server's styles. The common measure is a
 * tick, a ten-millionth of a second, counted from DateTime's day 0 and negative before it. A text
 * goes through its style's row to DateReader, which gives unrounded ticks; fitDateTime() then
 * rounds them to the type and checks its range, and the two format functions write ticks back as
 * text. The one shared state is the current thread's date settings, which a DateSettingsScope
 * replaces for its lifetime and which matter when a text is read by style 0.
 */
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

/// A style from here on shows the century.
constexpr int centuryStyles = 100;
// The first year of the hundred that two digits can mean, 1950 to 2049.
constexpr int firstTwoDigitYear = 1950;

constexpr std::array<std::string_view, 12> monthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

// Points to settings that a DateSettingsScope's caller owns; null means the defaults. Each thread
// has its own.
thread_local const DateSettings* currentSettings = nullptr;

// In the order of DateOrder's enumerators, as findDateOrder() casts the index to one.
constexpr std::array<std::string_view, 6> dateOrderNames{"MDY", "DMY", "YMD", "YDM", "MYD", "DYM"};

bool dayBeforeMonth(DateOrder order) {
    return order == DateOrder::dmy || order == DateOrder::ydm || order == DateOrder::dym;
}

/// The pattern's arguments: 0 year, 1 month, 2 day, 3 hour, 4 minute, 5 second, 6 the second's fraction behind its
/// mark, 7 the month's short name, 8 the hour of twelve, 9 AM or PM.
struct Style {
    // Without the century's 100: style 120 is found as 20.
    int number;
    std::string_view pattern;
    // How a text of three numbers is read under this style; writing follows the pattern alone.
    DateOrder order = DateOrder::mdy;
    bool alwaysCentury = false;
    char fractionMark = '.';
    /// ISO 8601 leaves out a fraction of none, with its mark.
    bool bareSeconds = false;
};

// "{8:2}" pads with a blank and "{4:02}" with a zero, so style 0 writes "Jan  2 2020  9:05AM".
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
    {9, "{7} {2:2} {0} {8:2}:{4:02}:{5:02}{6}{9}", DateOrder::mdy, true, ':'},
    {10, "{1:02}-{2:02}-{0}"},
    {11, "{0}/{1:02}/{2:02}", DateOrder::ymd},
    {12, "{0}{1:02}{2:02}", DateOrder::ymd},
    {13, "{2:02} {7} {0} {3:02}:{4:02}:{5:02}{6}", DateOrder::mdy, true, ':'},
    {14, "{3:02}:{4:02}:{5:02}{6}", DateOrder::mdy, false, ':'},
    {20, "{0}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}", DateOrder::ymd, true},
    {21, "{0}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}{6}", DateOrder::ymd, true},
    {23, "{0}-{1:02}-{2:02}", DateOrder::ymd, true},
    {24, "{3:02}:{4:02}:{5:02}"},
    {26, "{0}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}{6}", DateOrder::ymd, true, '.', true},
    {27, "{0}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}{6}", DateOrder::ymd, true, '.', true},
};

const Style& findStyle(int number) {
    // A negative number, such as convert()'s default, means style 0. 126 becomes 26, while 130
    // becomes 30, which has no row and is an error.
    const int plain = number >= centuryStyles ? number - centuryStyles : std::max(number, 0);
    const auto* style = std::ranges::find(styles, plain, &Style::number);
    if (style == std::end(styles))
        throw serverError(invalidStyle, fmt::format("{} is not a valid style number for a datetime.", number));
    return *style;
}

/// Reads a date, a time or both from the front of a text.
class DateReader {
public:
    /// The types of a second's fraction take seven digits of it, the others three.
    DateReader(std::string_view text, SqlType type)
        : rest_{text},
          fractionDigits_{type.hasFraction() ? 7 : 3},
          oldType_{type.kind == TypeKind::dateTime || type.kind == TypeKind::smallDateTime} {}

    /// Ticks, which the type rounds; `sessions` tells the session's DATEFORMAT from a style's order.
    std::optional<std::int64_t> read(DateOrder order, bool sessions) {
        // The date is optional and so is the time, so an empty text is midnight of 1 January 1900.
        // Each step takes its part from the front of rest_, and whatever is left at the end makes
        // the whole text fail.
        skipBlanks();
        if (!rest_.empty() && !atTime() && !readDate(order, sessions)) return std::nullopt;
        if (!take('T')) skipBlanks();
        if (!rest_.empty() && !readTime()) return std::nullopt;
        // The reading before this doesn't check that the day exists; tryOf() does, so 30 February
        // ends here.
        const auto moment = rest_.empty() ? DateTime::tryOf(date_.year, date_.month, date_.day, time_) : std::nullopt;
        if (!moment) return std::nullopt;
        return moment->milliseconds() * ticksPerMillisecond + fraction_;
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

    // Stops after eight digits, which keeps the value within an int. The count of digits is
    // returned too, because it tells a year from a day, and no number at all from a zero.
    Number takeNumber() {
        constexpr int longest = 8;
        Number number;
        for (; !rest_.empty() && isDigit(rest_.front()) && number.digits < longest; rest_.remove_prefix(1))
            number = {number.value * 10 + (rest_.front() - '0'), number.digits + 1};
        return number;
    }

    // Takes the word in any case, and nothing if the rest is shorter or different.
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

    // Looks ahead on a copy, so nothing is consumed: "10:30" is a time, "10/30" is not.
    bool atTime() const {
        auto ahead = *this;
        return ahead.takeNumber().digits != 0 && ahead.take(':');
    }

    bool setDate(Number year, int month, int day) {
        // 49 gives 1950 + 99 = 2049, and 50 gives 1950 + 0.
        if (year.digits <= 2) year.value = firstTwoDigitYear + (year.value + 100 - firstTwoDigitYear % 100) % 100;
        date_ = {year.value, month, day};
        // A missing year or one of three digits is refused. Month and day are just stored.
        return year.digits == 1 || year.digits == 2 || year.digits == 4;
    }

    bool readDate(DateOrder order, bool sessions) {
        const auto first = takeNumber();
        // Digits without separators are year, month and day in any DATEFORMAT. "200115" gives the
        // year 20 of two digits, month 1 and day 15; with eight digits the year has four.
        if (first.digits == 6 || first.digits == 8)
            return setDate({first.value / 10'000, first.digits - 4}, first.value / 100 % 100, first.value % 100);

        const bool separated = takeSeparator();
        skipBlanks();
        if (!rest_.empty() && isAsciiLetter(rest_.front())) {
            const int month = takeMonthName();
            // The day has to be read before the year, as both come from the front of the text:
            // "Jan 15, 2020" still has its day to read, while "15 Jan 2020" has it in `first`.
            const auto day = first.digits == 0 ? takeNumberAfterGap() : first;
            return setDate(takeNumberAfterGap(), month, day.value);
        }
        // A number alone is a date if it has four digits: the first of January of that year.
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
        // Behind a colon the digits are whole milliseconds, behind a point a decimal fraction:
        // ":5" is 5 milliseconds, ".5" is half a second.
        if (take(':') && !takeField(time_.millisecond)) return false;
        return (!take('.') || readFraction()) && readHalfOfDay();
    }

    bool readFraction() {
        constexpr int tickDigits = 7;
        auto fraction = takeNumber();
        // takeNumber() takes up to eight digits, so one beyond the seven is seen and refused here
        // instead of being left over.
        if (fraction.digits == 0 || fraction.digits > fractionDigits_) return false;
        // Zeros fill the fraction up to ticks: ".25" becomes 2,500,000.
        for (; fraction.digits < tickDigits; ++fraction.digits) fraction.value *= 10;
        fraction_ = fraction.value;
        return true;
    }

    bool readHalfOfDay() {
        constexpr int noon = 12;
        skipBlanks();
        if (takeWord("AM")) {
            if (time_.hour > noon) return false;
            // 12 AM is hour 0.
            time_.hour %= noon;
        } else if (takeWord("PM") && time_.hour < noon) {
            time_.hour += noon;
        }
        return true;
    }

    std::string_view rest_;
    int fractionDigits_;
    /// DATETIME and SMALLDATETIME, which read more forms by DATEFORMAT than the later types.
    bool oldType_;
    // The day of a text that gives a time alone.
    CivilDate date_{1900, 1, 1};
    TimeOfDay time_;
    /// Ticks of the second, beside the milliseconds that "10:30:15:250" gives.
    std::int64_t fraction_ = 0;
};

// Rounds down for negative numbers too, where % alone would go towards zero: -1 with a unit of 10
// gives -10. Moments before day 0 depend on it.
std::int64_t floorTo(std::int64_t number, std::int64_t unit) {
    return number - (number % unit + unit) % unit;
}

/// The first day of the type, and the day after its last, from DateTime's day 0.
std::pair<std::int64_t, std::int64_t> dayRange(SqlType type) {
    constexpr std::int64_t year1 = -693'593, year1753 = -53'688, year1900 = 2, june7th2079 = 65'538,
                           year10000 = 2'958'466;
    if (type.kind == TypeKind::smallDateTime) return {year1900, june7th2079};
    // A TIME has day 0 and no other.
    if (type.kind == TypeKind::time) return {0, 1};
    return {type.kind == TypeKind::dateTime ? year1753 : year1, year10000};
}

constexpr std::int64_t hundredth = 10 * ticksPerMillisecond;

/// Ticks to the nearest three hundredths of a second, half up, as milliseconds ending in 0, 3 or 7.
std::int64_t roundedToThirds(std::int64_t ticks) {
    const auto base = floorTo(ticks, hundredth);
    // Counts thirds of a hundredth, 0 to 3, half up. For .005 that is (150,000 + 50,000) / 100,000
    // = 2, and the next line makes 21 / 3 = 7 milliseconds of it; 3 thirds give 10, the next
    // hundredth.
    const auto thirds = ((ticks - base) * 3 + hundredth / 2) / hundredth;
    return base + (thirds * 10 + 1) / 3 * ticksPerMillisecond;
}

/// To the digits of a second's fraction that the type keeps.
std::int64_t roundedFraction(std::int64_t ticks, SqlType type) {
    std::int64_t unit = 1;
    // Three digits give a unit of 10,000 ticks. Seven leave it at 1, whose half is 0, so the ticks
    // stay as they are.
    for (int digits = fractionDigits(type); digits < 7; ++digits) unit *= 10;
    return floorTo(ticks + unit / 2, unit);
}

// The seven digits are cut and not rounded, and their leading zeros keep .05 from reading as .5.
std::string fractionText(std::int64_t ticks, int digits) {
    return leftText(fmt::format("{:07}", fractionOf(ticks)), digits);
}

} // namespace

std::int64_t ticksOf(const db::Value& value) {
    if (const auto* date = std::get_if<DateTime>(&value)) return date->milliseconds() * ticksPerMillisecond;
    return std::get<std::int64_t>(value);
}

// Floors before it divides, so one tick before day 0 falls in the last millisecond of the day
// before.
DateTime dateTimeOf(std::int64_t ticks) {
    return DateTime::fromMilliseconds(floorTo(ticks, ticksPerMillisecond) / ticksPerMillisecond);
}

// From 0 to 9,999,999, for moments before day 0 too.
std::int64_t fractionOf(std::int64_t ticks) {
    return ticks - floorTo(ticks, ticksPerSecond);
}

std::int64_t exactTicks(DateTime value) {
    const auto ticks = value.milliseconds() * ticksPerMillisecond;
    const auto base = floorTo(ticks, hundredth);
    const auto rest = (ticks - base) / ticksPerMillisecond;
    if (rest != 3 && rest != 7) return ticks;
    // 3 milliseconds stand for 33,333 ticks and 7 for 66,667, the nearest to one and two thirds of
    // 100,000.
    return base + ((rest == 3 ? 1 : 2) * hundredth + 1) / 3;
}

/// .001 is .000, .002 to .004 are .003, .005 to .008 are .007 and .009 is the next hundredth: each millisecond
/// rounds to its nearest tick, half up.
std::int64_t roundedToTicks(std::int64_t milliseconds) {
    return roundedToThirds(milliseconds * ticksPerMillisecond) / ticksPerMillisecond;
}

int fractionDigits(SqlType type) {
    constexpr int milliseconds = 3;
    if (type.family() == Family::ticks || type.isZoned()) return type.size;
    // The types that reach this line are held as a DateTime, in milliseconds, so more than three
    // digits would have nothing to show.
    if (type.hasFraction()) return std::min(type.size, milliseconds);
    return type.kind == TypeKind::dateTime ? milliseconds : 0;
}

// Rounds first and checks the range afterwards, because rounding can carry a moment over the
// type's last day. Throws error 242 when it lies outside.
db::Value fitDateTime(std::int64_t ticks, SqlType type) {
    constexpr std::int64_t minute = 60 * ticksPerSecond;
    if (type.kind == TypeKind::date) ticks = floorTo(ticks, ticksPerDay);
    // From 29.999 seconds on, as a datetime of that text is 30 seconds.
    if (type.kind == TypeKind::smallDateTime) ticks = floorTo(ticks + minute / 2 + ticksPerMillisecond, minute);
    if (type.kind == TypeKind::dateTime) ticks = roundedToThirds(ticks);
    if (type.hasFraction()) ticks = roundedFraction(ticks, type);
    // A time goes round the clock.
    if (type.kind == TypeKind::time) ticks -= floorTo(ticks, ticksPerDay);
    const auto [first, end] = dayRange(type);
    if (ticks < first * ticksPerDay || ticks >= end * ticksPerDay)
        throw serverError(
            dateOutOfRange,
            fmt::format("The conversion to a {} data type resulted in an out-of-range value.", type.name()));
    if (type.family() == Family::dateTime) return dateTimeOf(ticks);
    return ticks;
}

// Nothing is returned for a text that can't be read, whereas an unknown style throws. Styles 0 and
// 100 and a call without a style follow the session's DATEFORMAT; other styles bring their own
// order.
std::optional<std::int64_t> tryParseServerDate(std::string_view text, int style, SqlType type) {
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

// Keeps a pointer to the settings, so they must outlive the scope. Scopes may nest if they end in
// reverse order and on the thread that began them, as each puts back what it found.
DateSettingsScope::DateSettingsScope(const DateSettings& settings)
    : outer_{std::exchange(currentSettings, &settings)} {}

DateSettingsScope::~DateSettingsScope() {
    currentSettings = outer_;
}

std::string formatFraction(std::int64_t ticks, SqlType type) {
    const auto value = dateTimeOf(ticks);
    const auto [hour, minute, second, millisecond] = value.timeOfDay();
    auto text = fmt::format("{:02}:{:02}:{:02}", hour, minute, second);
    // A size of 0 writes neither the point nor digits.
    if (type.size > 0) text += "." + fractionText(ticks, type.size);
    if (type.kind == TypeKind::time) return text;
    const auto [year, month, day] = value.civil();
    return fmt::format("{:04}-{:02}-{:02} {}", year, month, day, text);
}

std::string formatServerDate(std::int64_t ticks, int style, int digits) {
    const auto& found = findStyle(style);
    const auto value = dateTimeOf(ticks);
    const auto [year, month, day] = value.civil();
    const auto [hour, minute, second, millisecond] = value.timeOfDay();
    // Style 1 writes 2020 as "20" and style 101 as "2020"; some rows show the century under either
    // number.
    const bool century = found.alwaysCentury || style >= centuryStyles;
    const auto yearText = century ? fmt::format("{:04}", year) : fmt::format("{:02}", year % 100);
    const bool noFraction = digits == 0 || (found.bareSeconds && fractionOf(ticks) == 0);
    const auto fraction = noFraction ? std::string{} : found.fractionMark + fractionText(ticks, digits);
    // The pattern is known at run time only, hence fmt::runtime. The order of the arguments has to
    // match the numbers explained at Style. Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 %
    // 12 + 1 = 1.
    return fmt::format(fmt::runtime(found.pattern), yearText, month, day, hour, minute, second, fraction,
                       monthName(month).substr(0, 3), (hour + 11) % 12 + 1, hour < 12 ? "AM" : "PM");
}

std::string_view monthName(int month) {
    // Months count from 1; 0 or 13 makes at() throw std::out_of_range.
    return monthNames.at(static_cast<std::size_t>(month - 1));
}

} // namespace talvoren::tsql
