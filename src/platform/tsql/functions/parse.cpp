/*
 * Turns text into a number or a moment by a culture's rules, giving nothing where the text does
 * not fit. parseByCulture() chooses the path by the type. A number is stripped of brackets,
 * currency, sign and group separators in parseNumber(), then goes to numberOfType(). A date is cut
 * into pieces by piecesOf(), which a MomentReader sorts into numbers, month, time and half of the
 * day before it puts them together as ticks. The last step on both paths is a fit to the type,
 * whose db::Error becomes an empty result.
 */
#include "platform/tsql/functions/parse.hpp"

#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "platform/tsql/values/dates.hpp"
#include "platform/tsql/values/numbers.hpp"

#include <algorithm>
#include <cmath>

// PARSE reads as .NET does: numbers with the culture's separators and currency, and dates by the culture's order of
// day, month and year, with the names of its months and days.

namespace talvoren::tsql {
namespace {

/// A currency's sign may stand before the number or behind it.
std::string withoutAffix(std::string text, std::string_view affix) {
    if (affix.empty()) return text;
    // One affix goes, from one side alone: "$5" and "5 $" both leave "5", once the space beside
    // the sign is trimmed.
    if (text.starts_with(affix))
        text.erase(0, affix.size());
    else if (text.ends_with(affix))
        text.resize(text.size() - affix.size());
    return trim(text);
}

// Takes the outer marks off first, as each step looks only at the ends of what is left: brackets,
// currency, then sign. With ',' as group separator, "(1,234.50)" becomes "1234.50" and gives
// -1234.5.
std::optional<double> parseNumber(std::string_view text, const Culture& culture, bool exponent) {
    auto rest = trim(text);
    bool negative = rest.size() > 1 && rest.front() == '(' && rest.back() == ')';
    if (negative) rest = trim(rest.substr(1, rest.size() - 2));
    rest = withoutAffix(rest, culture.currencySymbol);
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = negative != (rest.front() == '-');
        rest = trim(rest.substr(1));
    } else if (!rest.empty() && rest.back() == '-') {
        negative = !negative;
        rest.pop_back();
    }
    // Groups must go before the decimal separator turns into '.'. Where '.' groups and ',' is
    // decimal, "1.234,5" becomes "1234,5" and then "1234.5"; in the other order both points would
    // be erased, leaving 12345.
    std::erase(rest, culture.groupSeparator);
    std::ranges::replace(rest, culture.decimalSeparator, '.');
    // An exponent passes only for a floating type, so "1e3" is a number as FLOAT but none as INT.
    const auto allowed = exponent ? "0123456789.eE+-" : "0123456789.";
    if (rest.empty() || rest.find_first_not_of(allowed) != std::string::npos) return std::nullopt;
    const auto number = tryParseFloat(rest);
    if (!number) return std::nullopt;
    return negative ? -*number : *number;
}

std::optional<db::Value> numberOfType(double number, SqlType type) {
    // A fraction is refused for an integer type, not rounded: 2.5 differs from its truncation 2,
    // so it gives nothing.
    if (type.isInteger() && number != std::trunc(number)) return std::nullopt;
    try {
        return fitNumber(number, type);
    } catch (const db::Error&) {
        return std::nullopt;
    }
}

/// A run of digits or of letters in a date, with the mark that stands before it, if any.
struct Piece {
    std::string text;
    bool number = false;
    char mark = ' ';
};

// Bytes with the high bit set, which make up UTF-8's characters beyond ASCII, count as letters, so
// that a name such as "août" stays one piece.
bool isLetter(char c) {
    return isAsciiLetter(c) || (c & 0x80) != 0;
}

// A piece also ends where digits meet letters: "5PM" gives "5" and "PM". Spaces never replace a
// mark, so "10 : 30" still has ':' before "30".
std::vector<Piece> piecesOf(std::string_view text) {
    std::vector<Piece> pieces;
    char mark = ' ';
    for (std::size_t offset = 0; offset < text.size();) {
        const bool digit = isDigit(text[offset]);
        if (!digit && !isLetter(text[offset])) {
            if (text[offset] != ' ') mark = text[offset];
            ++offset;
            continue;
        }
        auto end = offset;
        while (end < text.size() && (digit ? isDigit(text[end]) : isLetter(text[end]))) ++end;
        // The exchange clears the mark, so that it belongs to this piece alone and not to later
        // ones.
        pieces.push_back({std::string{text.substr(offset, end - offset)}, digit, std::exchange(mark, ' ')});
        offset = end;
    }
    return pieces;
}

// Counts from 1, as months do, which leaves 0 to mean that no name matches.
template <std::size_t count>
int nameIndex(const std::array<std::string_view, count>& names, std::string_view word) {
    for (std::size_t i = 0; i < count; ++i)
        if (sameText(names[i], word)) return static_cast<int>(i) + 1;
    return 0;
}

// Gathers the parts of one text in its fields, which read() does not reset, so each text needs a
// reader of its own. It holds the culture by reference, and the culture must outlive it.
class MomentReader {
public:
    explicit MomentReader(const Culture& culture) : culture_{culture} {}

    std::optional<std::int64_t> read(std::string_view text) {
        const auto pieces = piecesOf(text);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // A number starts a time only if ':' stands before the next one; otherwise it is part
            // of the date. readTime() gives the last piece it used, and the loop goes on behind
            // that.
            if (pieces[i].number && i + 1 < pieces.size() && pieces[i + 1].mark == ':') {
                i = readTime(pieces, i);
                if (i == pieces.size()) return std::nullopt;
            } else if (pieces[i].number) {
                numbers_.push_back(pieces[i].text);
            } else if (!readWord(pieces[i].text)) {
                return std::nullopt;
            }
        }
        return moment();
    }

private:
    /// hh:mm[:ss[.fraction]] from the piece at `first` on. The index of its last piece, or the count of pieces if it is
    /// no time.
    std::size_t readTime(const std::vector<Piece>& pieces, std::size_t first) {
        std::vector<int> parts{number(pieces[first].text)};
        auto last = first;
        while (last + 1 < pieces.size() && pieces[last + 1].number && pieces[last + 1].mark == ':')
            parts.push_back(number(pieces[++last].text));
        if (parts.size() < 2 || parts.size() > 3) return pieces.size();
        time_ = {parts[0], parts[1], parts.size() > 2 ? parts[2] : 0, 0};
        const bool fraction = parts.size() == 3 && last + 1 < pieces.size() && pieces[last + 1].number &&
                              (pieces[last + 1].mark == '.' || pieces[last + 1].mark == culture_.decimalSeparator);
        // Padded or cut to seven digits, the fraction is a count of ticks: ".5" becomes "5000000",
        // half a second.
        if (fraction) fraction_ = number((pieces[++last].text + "000000").substr(0, 7));
        return last;
    }

    // Nine digits always fit an int, so stoi cannot throw for a long run of them.
    static int number(const std::string& digits) { return std::stoi(digits.substr(0, 9)); }

    bool readWord(std::string_view word) {
        // A list without the word gives 0, so the greater index is the match from either list.
        if (const int month = std::max(nameIndex(culture_.months, word), nameIndex(culture_.shortMonths, word))) {
            month_ = month;
            return true;
        }
        if (nameIndex(culture_.days, word) || nameIndex(culture_.shortDays, word)) return true;
        for (const auto& [designator, half] : {std::pair{culture_.am, 1}, std::pair{culture_.pm, 2}}) {
            if (designator.empty() || !sameText(word, designator)) continue;
            halfOfDay_ = half;
            return true;
        }
        return word == "T";
    }

    // Two digits fall in the hundred years that end with 2029: 29 is 2029, 30 is 1930 and 0 is
    // 2000. The count of digits decides, not the value, so "0029" stays the year 29.
    static int year(const std::string& digits) {
        constexpr int century = 100;
        constexpr int lastTwoDigitYear = 2029;
        const int given = number(digits);
        if (digits.size() > 2) return given;
        return lastTwoDigitYear - (lastTwoDigitYear % century - given + century) % century;
    }

    // Puts the numbers in order but does not check their ranges; that is left to DateTime::tryOf()
    // in moment(). A time alone falls on 1 January 1900.
    std::optional<CivilDate> date() const {
        const auto value = [&](std::size_t i) { return number(numbers_[i]); };
        if (numbers_.empty()) return month_ ? std::nullopt : std::optional{CivilDate{1900, 1, 1}};
        if (month_ && numbers_.size() == 2) {
            // More than two digits mark a year, so "2024 March 5" and "5 March 2024" are the same
            // day.
            const bool yearFirst = numbers_[0].size() > 2;
            return CivilDate{year(numbers_[yearFirst ? 0 : 1]), month_, value(yearFirst ? 1 : 0)};
        }
        if (month_ || numbers_.size() != 3) return std::nullopt;
        // A long first number is the year whatever the culture's order, as in "2024-03-05".
        // Otherwise "03/04/25" is 4 March for MDY and 3 April for the rest.
        if (numbers_[0].size() > 2) return CivilDate{year(numbers_[0]), value(1), value(2)};
        if (culture_.dateOrder == "MDY") return CivilDate{year(numbers_[2]), value(0), value(1)};
        return CivilDate{year(numbers_[2]), value(1), value(0)};
    }

    /// In ticks.
    std::optional<std::int64_t> moment() {
        constexpr int noon = 12;
        const auto day = date();
        if (!day) return std::nullopt;
        if (halfOfDay_ != 0 && (time_.hour < 1 || time_.hour > noon)) return std::nullopt;
        // The remainder turns 12 into 0 before the afternoon's 12 hours are added: 12 AM is 0, 12
        // PM is 12 and 1 PM is 13.
        if (halfOfDay_ != 0) time_.hour = time_.hour % noon + (halfOfDay_ == 2 ? noon : 0);
        const auto clock = DateTime::tryOf(day->year, day->month, day->day, time_);
        if (!clock) return std::nullopt;
        // The clock has whole seconds only, so the fraction is added here, in ticks, and keeps
        // digits finer than a millisecond.
        return clock->milliseconds() * ticksPerMillisecond + fraction_;
    }

    const Culture& culture_;
    std::vector<std::string> numbers_;
    int month_ = 0;
    TimeOfDay time_;
    std::int64_t fraction_ = 0;
    int halfOfDay_ = 0;
};

} // namespace

std::optional<db::Value> parseByCulture(std::string_view text, const Culture& culture, SqlType type) {
    if (type.isNumber()) {
        const auto number = parseNumber(text, culture, type.family() == Family::floating);
        return number ? numberOfType(*number, type) : std::nullopt;
    }
    const auto moment = MomentReader{culture}.read(text);
    if (!moment) return std::nullopt;
    try {
        return fitDateTime(*moment, type);
    } catch (const db::Error&) {
        return std::nullopt;
    }
}

} // namespace talvoren::tsql
