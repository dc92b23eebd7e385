/*
 * Turns the text between the number signs of a date literal into a date and time. The text is
 * split into numbers and words, and colons decide whether a number counts as date or time. The
 * order of the numbers is kept, because dateOf tells year, month and day apart by position and
 * size. Text that does not fit gives an empty optional instead of an exception.
 */
#include "platform/vbscript/syntax/date_literal.hpp"

#include "platform/base/letter_case.hpp"

#include <array>
#include <charconv>
#include <vector>

namespace talvoren::vbscript {
namespace {

constexpr std::array<std::string_view, 12> monthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr int largestDay = 31;
constexpr int noon = 12;
constexpr int firstTwoDigitYear = 1930;

struct Pieces {
    std::vector<int> date;
    std::vector<int> time;
    int namedMonth = 0;
    std::optional<bool> afternoon;
};

bool takeWord(std::string_view word, Pieces& pieces) {
    if (sameText(word, "AM") || sameText(word, "PM")) {
        // In `1 PM` no colon marks the 1 as a time, so it was filed with the date. The last date
        // number is then the hour.
        if (pieces.time.empty() && !pieces.date.empty()) {
            pieces.time.push_back(pieces.date.back());
            pieces.date.pop_back();
        }
        pieces.afternoon = sameText(word, "PM");
        return !pieces.time.empty();
    }
    if (pieces.namedMonth != 0) return false;
    for (int month = 1; month <= std::ssize(monthNames); ++month)
        if (sameText(word, monthName(month)) || sameText(word, monthName(month).substr(0, 3)))
            pieces.namedMonth = month;
    return pieces.namedMonth != 0;
}

std::optional<Pieces> takeApart(std::string_view text) {
    Pieces pieces;
    for (std::size_t at = 0; at < text.size();) {
        const auto start = at;
        if (isDigit(text[at])) {
            int number = 0;
            const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
            if (error != std::errc{}) return std::nullopt;
            at = static_cast<std::size_t>(end - text.data());
            // In `1:05:30` the 1 has a colon behind it, the 30 one before it and the 05 both.
            const bool isTime = text.substr(at).starts_with(':') || text.substr(0, start).ends_with(':');
            (isTime ? pieces.time : pieces.date).push_back(number);
        } else if (isAsciiLetter(text[at])) {
            while (at < text.size() && isAsciiLetter(text[at])) ++at;
            if (!takeWord(text.substr(start, at - start), pieces)) return std::nullopt;
        } else if (std::string_view{" /-,:"}.find(text[at++]) == std::string_view::npos) {
            return std::nullopt;
        }
    }
    return pieces;
}

std::optional<CivilDate> dateOf(const Pieces& pieces) {
    const auto& numbers = pieces.date;
    if (pieces.namedMonth != 0) {
        if (numbers.size() != 2) return std::nullopt;
        if (numbers[0] > largestDay) return CivilDate{numbers[0], pieces.namedMonth, numbers[1]};
        return CivilDate{numbers[1], pieces.namedMonth, numbers[0]};
    }
    if (numbers.empty() && !pieces.time.empty()) return CivilDate{};
    if (numbers.size() != 3) return std::nullopt;
    if (numbers[0] > largestDay) return CivilDate{numbers[0], numbers[1], numbers[2]};
    // In `31/12/2026` the 31 cannot be a month, so the day comes first.
    if (numbers[0] > std::ssize(monthNames)) return CivilDate{numbers[2], numbers[1], numbers[0]};
    return CivilDate{numbers[2], numbers[0], numbers[1]};
}

} // namespace

std::string_view monthName(int month) {
    // A month outside 1 to 12 makes at() throw: 0 becomes a huge index.
    return monthNames.at(static_cast<std::size_t>(month - 1));
}

int fullYear(int year) {
    if (year < 0 || year > 99) return year;
    // 29 gives 2029, since 1929 lies before 1930, while 30 gives 1930.
    return year + (year + 1900 < firstTwoDigitYear ? 2000 : 1900);
}

std::optional<DateTime> parseDateLiteral(std::string_view text) {
    auto pieces = takeApart(text);
    if (!pieces || pieces->time.size() > 3) return std::nullopt;
    const auto date = dateOf(*pieces);
    if (!date) return std::nullopt;

    // Missing minutes and seconds become 0. The size check above has to come first, or a fourth
    // number would be dropped silently.
    pieces->time.resize(3);
    TimeOfDay time{pieces->time[0], pieces->time[1], pieces->time[2]};
    // 12 AM is hour 0, 12 PM is 12 and 1 PM is 13. An hour above 12 stays as written.
    if (pieces->afternoon && time.hour <= noon) time.hour = time.hour % noon + (*pieces->afternoon ? noon : 0);
    return DateTime::tryOf(fullYear(date->year), date->month, date->day, time);
}

} // namespace talvoren::vbscript
