/*
 * Writes dates and times as text and reads them back. MaskWriter fills in a mask, while the
 * tryParse functions split a text at the separators of the settings; parseByFormat instead walks a
 * format of tokens alongside the text. Both ways of reading collect plain numbers first and leave
 * the check to DateTime::tryOf. They differ on failure: the tryParse functions return nothing,
 * parseDateTime throws, and parseByFormat returns DateTime{}. Years of two digits depend on
 * today().
 */
#include "platform/base/date_text.hpp"

#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace talvoren {
namespace {

/// Writes a date and time by a mask.
class MaskWriter {
public:
    MaskWriter(DateTime value, const FormatSettings& settings)
        : date_{value.civil()}, time_{value.timeOfDay()}, settings_{settings} {}

    std::string write(std::string_view mask) && {
        while (!mask.empty()) {
            const char mark = lowerAscii(mask.front());
            // Each writer sees the mask from the current character on and uses at least one
            // character, so the loop ends.
            mask.remove_prefix(mark == '"' || mark == '\''       ? writeQuoted(mask)
                               : contains("ymdhnsz", {&mark, 1}) ? writeField(mark, mask)
                                                                 : writeSeparator(mask.front()));
        }
        return std::move(text_);
    }

private:
    // Each answers how much of the mask it used.

    std::size_t writeQuoted(std::string_view mask) {
        // For a quoted word of two letters the closing quote is at 3, so two characters are
        // written and four used. Without a closing quote, the rest of the mask is literal text.
        const auto end = std::min(mask.find(mask.front(), 1), mask.size());
        text_ += mask.substr(1, end - 1);
        return std::min(end + 1, mask.size());
    }

    std::size_t writeSeparator(char mark) {
        text_ += mark == '/' ? settings_.dateSeparator : mark == ':' ? settings_.timeSeparator : mark;
        return 1;
    }

    std::size_t writeField(char mark, std::string_view mask) {
        std::size_t count = 1;
        while (count < mask.size() && lowerAscii(mask[count]) == mark) ++count;
        const int width = count > 1 ? 2 : 1;
        switch (mark) {
        // One or two y give two digits and more give four: 2026 becomes 26 or 2026.
        case 'y': count > 2 ? writeNumber(date_.year, 4) : writeNumber(date_.year % 100, 2); break;
        case 'm': writeNumber(afterHour_ ? time_.minute : date_.month, width); break;
        case 'd': writeNumber(date_.day, width); break;
        case 'h': writeNumber(time_.hour, width); break;
        case 'n': writeNumber(time_.minute, width); break;
        case 's': writeNumber(time_.second, width); break;
        default: writeNumber(time_.millisecond, count > 1 ? 3 : 1);
        }
        afterHour_ = mark == 'h';
        return count;
    }

    void writeNumber(int number, int width) { text_ += PadLeft(std::to_string(number), width, '0'); }

    CivilDate date_;
    TimeOfDay time_;
    const FormatSettings& settings_;
    // True when the last field was an hour. Separators leave it alone, so mm means minutes in
    // hh:mm but the month in dd.mm.
    bool afterHour_ = false;
    std::string text_;
};

/// -1, which no part of a date accepts, unless the text is one to four digits.
int partValue(const std::string& text) {
    // The limit of four digits also keeps std::stoi within the range of int.
    const bool digits = !text.empty() && text.size() <= 4 && std::ranges::all_of(text, isDigit);
    return digits ? std::stoi(text) : -1;
}

int fullYear(const std::string& text, const FormatSettings& settings) {
    const int year = partValue(text);
    if (year < 0 || text.size() > 2) return year;
    // Two digits fall in the hundred years that begin centuryWindow years ago. In 2026 with a
    // window of 50 the earliest year is 1976: 76 gives 1976, while 75 first gives 1975, which is
    // too early, and so becomes 2075.
    const int earliest = today().year() - settings.centuryWindow;
    const int inThatCentury = earliest / 100 * 100 + year;
    return inThatCentury < earliest ? inThatCentury + 100 : inThatCentury;
}

/// Takes a date and time apart by the tokens of a format.
class FormatReader {
public:
    explicit FormatReader(std::string_view text) : text_{text} {}

    DateTime read(std::string_view format) && {
        const auto upper = upperAscii(format);
        for (std::string_view rest = upper; !rest.empty();) {
            const auto token =
                std::ranges::find_if(tokens, [&](std::string_view name) { return rest.starts_with(name); });
            if (token == tokens.end()) {
                // A format character that starts no token passes over one character of the text
                // without comparing them, so a slash in the format also accepts a point.
                skip(1);
                rest.remove_prefix(1);
                continue;
            }
            take(*token);
            rest.remove_prefix(token->size());
        }
        // Waits for the end of the format, since the half of the day may stand before the hour. 01
        // PM becomes 13, while 12 PM stays 12.
        if (afternoon_ && time_.hour < 12) time_.hour += 12;
        // Parts that the format doesn't name keep their defaults. When tryOf refuses the parts,
        // the caller gets DateTime{} and no other sign of failure.
        return DateTime::tryOf(date_.year, date_.month, date_.day, time_).value_or(DateTime{});
    }

private:
    // The longer first, so that a token is not taken for its start.
    static constexpr std::array<std::string_view, 17> tokens{"DDDD", "DDD",  "DD",  "MMMM", "MMM", "MM",
                                                             "YYYY", "YY",   "HH",  "NN",   "SS",  "ZZZ",
                                                             "ZZ",   "AMPM", "AMP", "AM",   "AP"};
    static constexpr std::array<std::string_view, 12> months{"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                             "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                             "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};

    // MM is the month wherever it stands; unlike in a mask, minutes are read only by NN.
    void take(std::string_view token) {
        if (token == "DD")
            date_.day = digits(2);
        else if (token == "MM")
            date_.month = digits(2);
        else if (token == "YYYY")
            date_.year = digits(4);
        else if (token == "YY")
            date_.year = twoDigitYear(digits(2));
        else if (token == "HH")
            time_.hour = digits(2);
        else if (token == "NN")
            time_.minute = digits(2);
        else if (token == "SS")
            time_.second = digits(2);
        else if (token.front() == 'Z')
            time_.millisecond = digits(3);
        else if (token.front() == 'A')
            afternoon_ = halfOfDay(token == "AP" ? 1 : 2);
        else if (token.front() == 'M')
            date_.month = month(token.size() == 3);
        else
            letters(); // the day's name says nothing that the date does not
    }

    /// -1, which no part accepts, when there is no digit.
    int digits(std::size_t most) {
        // Stops early at anything but a digit, so DD reads both 5 and 05. The upper limit lets
        // YYYYMMDD take 20260305 apart without separators.
        std::size_t count = 0;
        while (count < most && count < text_.size() && isDigit(text_[count])) ++count;
        if (count == 0) return -1;
        const int value = std::stoi(std::string{text_.substr(0, count)});
        skip(count);
        return value;
    }

    std::string letters() {
        std::size_t count = 0;
        while (count < text_.size() && std::isalpha(static_cast<unsigned char>(text_[count]))) ++count;
        auto word = upperAscii(text_.substr(0, count));
        skip(count);
        return word;
    }

    int month(bool shortName) {
        // The whole run of letters must match, in either case: MMM accepts Jan but not January,
        // and MMMM the reverse. The names are English whatever the settings.
        const auto word = letters();
        for (std::size_t at = 0; at < months.size(); ++at)
            if (shortName ? months[at].substr(0, 3) == word : months[at] == word) return static_cast<int>(at) + 1;
        return -1;
    }

    bool halfOfDay(std::size_t length) {
        // Only the first letter decides; anything but P counts as morning.
        const bool afternoon = !text_.empty() && (text_.front() == 'P' || text_.front() == 'p');
        skip(length);
        return afternoon;
    }

    static int twoDigitYear(int year) {
        if (year < 0) return year;
        // The split is fixed at 50 and ignores centuryWindow: in 2026, 49 gives 2049 and 50 gives
        // 1950.
        const int century = today().year() / 100 * 100;
        return year < 50 ? century + year : century - 100 + year;
    }

    // The limit lets a text shorter than its format run out, as remove_prefix beyond the end is
    // undefined.
    void skip(std::size_t count) { text_.remove_prefix(std::min(count, text_.size())); }

    std::string_view text_;
    CivilDate date_;
    TimeOfDay time_;
    bool afternoon_ = false;
};

} // namespace

DateTime parseByFormat(std::string_view text, std::string_view format) {
    return FormatReader{text}.read(format);
}

std::string formatDateTime(std::string_view mask, DateTime value, const FormatSettings& settings) {
    return MaskWriter{value, settings}.write(mask);
}

std::string dateToText(DateTime value, const FormatSettings& settings) {
    return formatDateTime(settings.shortDateFormat, value, settings);
}

std::string dateTimeToText(DateTime value, const FormatSettings& settings) {
    // Only exact midnight drops the time; a single millisecond past it brings the time back.
    if (value.timeOfDay() == TimeOfDay{}) return dateToText(value, settings);
    return dateToText(value, settings) + ' ' + formatDateTime(settings.longTimeFormat, value, settings);
}

std::optional<DateTime> tryParseDate(std::string_view text, const FormatSettings& settings) {
    const auto parts = split(trim(text), {&settings.dateSeparator, 1});
    if (parts.size() != 3) return std::nullopt;

    const auto format = lowerAscii(settings.shortDateFormat);
    const auto part = [&](char mark) -> const std::string& {
        // A part's place is the number of marks that first appear before its own: for dd.mm.yyyy
        // that is 0 for d, 1 for m and 2 for y. A mark never comes before itself, so the index
        // stays within the three parts.
        const auto comesBefore = [&](char other) { return format.find(other) < format.find(mark); };
        return parts[std::ranges::count_if(std::string_view{"ymd"}, comesBefore)];
    };
    return DateTime::tryOf(fullYear(part('y'), settings), partValue(part('m')), partValue(part('d')));
}

std::optional<DateTime> tryParseTime(std::string_view text, const FormatSettings& settings) {
    auto parts = split(trim(text), {&settings.timeSeparator, 1});
    // Seconds may be left out: 9:05 is read as 9:05:00.
    if (parts.size() == 2) parts.emplace_back("0");
    if (parts.size() != 3) return std::nullopt;

    TimeOfDay time{partValue(parts[0]), partValue(parts[1])};
    const auto point = parts[2].find_first_of(".,");
    time.second = partValue(parts[2].substr(0, point));
    // Padding on the right makes this a decimal fraction: .5 is 500 milliseconds, not 5.
    if (point != std::string::npos) time.millisecond = partValue(PadRight(parts[2].substr(point + 1), 3, '0'));
    // tryParseDateTime adds the milliseconds of this result to those of a date, so the default
    // CivilDate has to be the day that counts as zero.
    const CivilDate dayZero;
    return DateTime::tryOf(dayZero.year, dayZero.month, dayZero.day, time);
}

std::optional<DateTime> tryParseDateTime(std::string_view text, const FormatSettings& settings) {
    const auto trimmed = trim(text);
    const auto blank = trimmed.find(' ');
    const auto date = tryParseDate(trimmed.substr(0, blank), settings);
    // A text without a blank is tried as a date first, then as a time alone.
    if (blank == std::string::npos) return date ? date : tryParseTime(trimmed, settings);

    // The part still starts with its blank, which tryParseTime trims, so several blanks may
    // separate date and time.
    const auto time = tryParseTime(trimmed.substr(blank), settings);
    if (!date || !time) return std::nullopt;
    return DateTime::fromMilliseconds(date->milliseconds() + time->milliseconds());
}

DateTime parseDateTime(std::string_view text, const FormatSettings& settings) {
    if (const auto value = tryParseDateTime(text, settings)) return *value;
    throw EConvertError{fmt::format("'{}' is not a valid date and time", text)};
}

} // namespace talvoren
