/*
 * Writes a date and time, or a span of time, as text by a .NET format. formatMoment sends a TIME
 * to formatSpan; for the other types it has standardPattern turn a format of one letter into a
 * picture, and hands that picture, or a longer format as it is, to a MomentWriter. The writer
 * takes the value apart once, then walks the picture from left to right and adds to one text. Both
 * walks use literalAt for quoted text and runAt for the length of a run, which decides the width
 * or wording of a part.
 */
#include "platform/base/text.hpp"
#include "platform/tsql/functions/format.hpp"
#include "platform/tsql/values/dates.hpp"

#include <fmt/core.h>

#include <algorithm>

// FORMAT of a date and time, as .NET writes one: the standard formats d, D, f, F, g, G, M, O, R, s, t, T, u, U and Y,
// or a picture of letters that stand for the parts. A TIME is a span of time to .NET, which takes fewer letters.

namespace talvoren::tsql {
namespace {

constexpr std::string_view sortable = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";

std::string together(std::string_view date, std::string_view time) {
    return fmt::format("{} {}", date, time);
}

std::optional<std::string> standardPattern(char letter, const Culture& culture) {
    switch (letter) {
    case 'd': return std::string{culture.shortDate};
    case 'D': return std::string{culture.longDate};
    case 't': return std::string{culture.shortTime};
    case 'T': return std::string{culture.longTime};
    case 'f': return together(culture.longDate, culture.shortTime);
    case 'F':
    case 'U': return together(culture.longDate, culture.longTime);
    case 'g': return together(culture.shortDate, culture.shortTime);
    case 'G': return together(culture.shortDate, culture.longTime);
    case 'M':
    case 'm': return std::string{culture.monthDay};
    case 'Y':
    case 'y': return std::string{culture.yearMonth};
    case 'O':
    // Seven digits of the second, then K, which adds an offset only for a zoned value:
    // 2024-03-05T09:07:02.5000000+02:00.
    case 'o': return fmt::format("{}'.'fffffffK", sortable);
    case 's': return std::string{sortable};
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'R':
    case 'r': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    default: return std::nullopt;
    }
}

// The character at the offset matches itself, so the run is at least 1 and a caller that adds it
// always moves on. The offset must lie inside the pattern.
std::size_t runAt(std::string_view pattern, std::size_t offset) {
    const auto end = pattern.find_first_not_of(pattern[offset], offset);
    return (end == std::string_view::npos ? pattern.size() : end) - offset;
}

// The width is a minimum: 7 in two places is 07, but 12 in one place stays 12.
std::string number(int value, std::size_t width) {
    return fmt::format("{:0{}}", value, width);
}

/// Seven digits of the second, of ticks; F leaves out the zeros at the end.
std::string fraction(std::int64_t ticks, std::size_t digits, bool trimmed) {
    // The digits are cut, not rounded: 1239999 ticks in three digits are 123.
    auto text = fmt::format("{:07}", ticks).substr(0, std::min<std::size_t>(digits, 7));
    // If all the digits are zeros, the search gives npos, which wraps to 0 when 1 is added, so the
    // whole text is erased.
    if (trimmed) text.erase(text.find_last_not_of('0') + 1);
    return text;
}

/// The literal that a quote or backslash begins, and where it ends.
std::pair<std::string, std::size_t> literalAt(std::string_view pattern, std::size_t offset) {
    if (pattern[offset] == '\\')
        return {std::string{pattern.substr(offset + 1, 1)}, std::min(offset + 2, pattern.size())};
    // A quote that is not closed takes the rest of the pattern, and both ends are held to its size
    // so that the caller's loop stops.
    const auto end = std::min(pattern.find(pattern[offset], offset + 1), pattern.size());
    return {std::string{pattern.substr(offset + 1, end - offset - 1)}, std::min(end + 1, pattern.size())};
}

// Good for one call of write, which moves the text out. The culture is held by reference and must
// outlive the writer.
class MomentWriter {
public:
    /// A value without an offset has none to write for K.
    MomentWriter(std::int64_t moment, std::optional<int> offsetMinutes, const Culture& culture)
        : culture_{culture},
          date_{dateTimeOf(moment).civil()},
          time_{dateTimeOf(moment).timeOfDay()},
          fraction_{fractionOf(moment)},
          dayOfWeek_{dateTimeOf(moment).dayOfWeek()},
          offsetMinutes_{offsetMinutes} {}

    std::string write(std::string_view pattern) {
        for (std::size_t offset = 0; offset < pattern.size();) {
            const char c = pattern[offset];
            if (c == '\'' || c == '"' || c == '\\') {
                auto [literal, end] = literalAt(pattern, offset);
                text_ += literal;
                offset = end;
                continue;
            }
            // Only letters are counted as runs, because their number has a meaning; other
            // characters are handled one by one.
            const auto run = isAsciiLetter(c) ? runAt(pattern, offset) : 1;
            writePart(c, run);
            offset += run;
        }
        return std::move(text_);
    }

private:
    void writePart(char letter, std::size_t run) {
        // Three letters give the short name, four or more the full one. Months and days of the
        // week count from 1 and the names from 0, so callers subtract 1.
        const auto name = [&](const auto& names, const auto& shortNames, int index) {
            return run == 3 ? shortNames.at(index) : names.at(index);
        };
        switch (letter) {
        case 'd':
            text_ += run <= 2 ? number(date_.day, run)
                              : std::string{name(culture_.days, culture_.shortDays, dayOfWeek_ - 1)};
            break;
        case 'M':
            text_ += run <= 2 ? number(date_.month, run)
                              : std::string{name(culture_.months, culture_.shortMonths, date_.month - 1)};
            break;
        // For the year 2005, y gives 5, yy gives 05, yyyy gives 2005 and yyyyy gives 02005.
        case 'y': text_ += run <= 2 ? number(date_.year % 100, run) : number(date_.year, run); break;
        // Maps 0 to 23 onto 12, 1 to 11 and 12 again: hour 0 gives 11 + 1 = 12, and hour 13 gives
        // 0 + 1 = 1.
        case 'h': text_ += number((time_.hour + 11) % 12 + 1, std::min<std::size_t>(run, 2)); break;
        case 'H': text_ += number(time_.hour, std::min<std::size_t>(run, 2)); break;
        case 'm': text_ += number(time_.minute, std::min<std::size_t>(run, 2)); break;
        case 's': text_ += number(time_.second, std::min<std::size_t>(run, 2)); break;
        case 'f': text_ += fraction(fraction_, run, false); break;
        case 'F': writeTrimmedFraction(run); break;
        case 't': text_ += leftText(time_.hour < 12 ? culture_.am : culture_.pm, run == 1 ? 1 : 1000); break;
        case 'z': writeOffset(run); break;
        // K is silent without an offset, whereas z then writes one of zero.
        case 'K':
            if (offsetMinutes_) writeOffset(3);
            break;
        // Writes nothing itself, but makes a single letter two characters long, so that %d is read
        // as a picture (the day) and not as the standard format d.
        case '%': break;
        case '/': text_ += culture_.dateSeparator; break;
        default: text_.append(run, letter);
        }
    }

    void writeOffset(std::size_t run) {
        const int minutes = std::abs(offsetMinutes_.value_or(0));
        // The sign is taken before the division, since -30 / 60 is 0 and would lose it: -30
        // minutes are written -00:30.
        const char sign = offsetMinutes_.value_or(0) < 0 ? '-' : '+';
        if (run >= 3)
            text_ += fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
        else
            text_ += fmt::format("{}{:0{}}", sign, minutes / 60, run);
    }

    /// With no digits left, the point before them goes too.
    void writeTrimmedFraction(std::size_t run) {
        const auto digits = fraction(fraction_, run, true);
        // The point is already in the text when the digits turn out empty, so it is taken back
        // from there: ss.FFF at 7 seconds sharp gives 07.
        if (digits.empty() && text_.ends_with('.')) text_.pop_back();
        text_ += digits;
    }

    const Culture& culture_;
    CivilDate date_;
    TimeOfDay time_;
    std::int64_t fraction_;
    int dayOfWeek_;
    std::optional<int> offsetMinutes_;
    std::string text_;
};

/// The standard formats c, g and G, or a picture in which every literal must be quoted.
std::optional<std::string> formatSpan(std::int64_t ticks, std::string_view format, const Culture& culture) {
    // Only the time of day is used, so the days of the span are zero wherever a format asks for
    // them.
    const auto time = dateTimeOf(ticks).timeOfDay();
    const auto ticksOfSecond = fractionOf(ticks);
    const auto clock = fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
    const auto fullFraction = fraction(ticksOfSecond, 7, false);
    // The fraction is written in full or not at all, and its point does not follow the culture,
    // unlike in g and G: 09:05:00.5000000, where g gives 9:05:00.5.
    if (format == "c" || format == "t" || format == "T")
        return ticksOfSecond == 0 ? clock : fmt::format("{}.{}", clock, fullFraction);
    if (format == "g") {
        const auto digits = fraction(ticksOfSecond, 7, true);
        const auto text = fmt::format("{}:{:02}:{:02}", time.hour, time.minute, time.second);
        return digits.empty() ? text : fmt::format("{}{}{}", text, culture.decimalSeparator, digits);
    }
    // The leading 0 is the days, and the seven digits stay even when they are all zeros.
    if (format == "G") return fmt::format("0:{}{}{}", clock, culture.decimalSeparator, fullFraction);
    std::string text;
    for (std::size_t offset = 0; offset < format.size();) {
        const char c = format[offset];
        if (c == '\'' || c == '"' || c == '\\') {
            auto [literal, end] = literalAt(format, offset);
            text += literal;
            offset = end;
            continue;
        }
        // An unquoted character other than h, m, s, d, f or F refuses the whole format: hh:mm
        // gives nothing, while hh\:mm gives 09:05.
        const auto run = runAt(format, offset);
        const auto width = std::min<std::size_t>(run, 2);
        if (c == 'h')
            text += number(time.hour, width);
        else if (c == 'm')
            text += number(time.minute, width);
        else if (c == 's')
            text += number(time.second, width);
        else if (c == 'd')
            text += number(0, run);
        else if (c == 'f' || c == 'F')
            text += fraction(ticksOfSecond, run, c == 'F');
        else
            return std::nullopt;
        offset += run;
    }
    return text;
}

} // namespace

std::optional<std::string> formatMoment(const FormattedValue& value, std::string_view format, const Culture& culture) {
    // An offset of zero and no offset must differ for K, which the plain number in the value
    // cannot show. The offset is only written, not added to the moment.
    const auto offset = value.type.isZoned() ? std::optional{value.offsetMinutes} : std::nullopt;
    if (value.type.kind == TypeKind::time) return formatSpan(value.moment, format, culture);
    if (format.size() == 1) {
        const auto pattern = standardPattern(format[0], culture);
        if (!pattern) return std::nullopt;
        // R has fixed wording, so its names of days and months must not come from the caller's
        // culture.
        const bool invariant = format[0] == 'R' || format[0] == 'r';
        return MomentWriter{value.moment, offset, invariant ? findCulture(std::nullopt) : culture}.write(*pattern);
    }
    return MomentWriter{value.moment, offset, culture}.write(format);
}

} // namespace talvoren::tsql
