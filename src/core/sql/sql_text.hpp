#pragma once

#include "platform/base/date_time.hpp"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace talvoren {

/// Who wrote a text that is SQL, which decides the rights that it runs with. A text made of others has the last author
/// of this list among them.
enum class SqlAuthor {
    library,
    /// The session's user, through a record set or a condition given to a member: the user's rights.
    user,
    /// Anyone who could write the row that it was read from: never more than a user who is no administrator.
    anyone
};

/// Text that is SQL. It is made of string literals and quoted values, so outside input cannot become SQL by accident:
///
///     auto text = sql("SELECT * FROM CASABIT {} WHERE CARI_KOD = {}", NoLockHint(), code);
///     if (!groups.empty()) text += sql(" AND GRUP_KODU IN ({})", groups);
class SqlText {
public:
    SqlText() = default;
    template <std::size_t N>
    SqlText(const char (&literal)[N]) : text_{literal} {}
    template <std::size_t N>
    SqlText(char (&buffer)[N]) = delete;

    const std::string& str() const { return text_; }
    bool empty() const { return text_.empty(); }
    SqlAuthor author() const { return author_; }
    /// The same text, whoever wrote it.
    bool operator==(const SqlText& other) const { return text_ == other.text_; }

    SqlText& operator+=(const SqlText& more);
    /// Appends `more`, behind the separator unless it is the first piece.
    SqlText& add(const SqlText& separator, const SqlText& more);
    SqlText& addLine(const SqlText& line) { return add("\r\n", line); }

private:
    friend SqlText trustedSql(std::string text, SqlAuthor author);

    std::string text_;
    SqlAuthor author_ = SqlAuthor::library;
};

SqlText operator+(SqlText left, const SqlText& right);
SqlText joinSql(std::span<const SqlText> pieces, const SqlText& separator);

/// Takes a text as SQL unchecked. Only for text whose job is to be SQL.
SqlText trustedSql(std::string text, SqlAuthor author = SqlAuthor::library);
/// The same for what the session's user gives: a record set's statement, a condition passed to a member.
inline SqlText clientSql(std::string text) {
    return trustedSql(std::move(text), SqlAuthor::user);
}
/// The same for SQL read from the database, such as a stored condition.
inline SqlText storedSql(std::string text) {
    return trustedSql(std::move(text), SqlAuthor::anyone);
}

/// Letters, digits and underscores, in parts joined by dots: CARI_KOD, C.CARI_KOD, KAVRIN..DOVIZ.
bool isSqlName(std::string_view name);
/// The trimmed name of a table, column or procedure; EConvertError for anything else.
SqlText sqlName(std::string_view name);
/// The same for a name that the session's user chose, such as a report's source or a lookup's table: what it reads or
/// writes, it does with the user's rights.
SqlText clientName(std::string_view name);

/// What follows LIKE to match the text itself. An ESCAPE clause comes with it when the text holds a wildcard.
SqlText likePrefix(std::string_view text);
SqlText likeSuffix(std::string_view text);
SqlText likeAnywhere(std::string_view text);

// How sql() writes a value, by its type, in the dialect of the current session.

inline SqlText toSql(const std::same_as<SqlText> auto& text) {
    return text;
}
SqlText toSql(std::string_view text);
/// A letter; the empty text for the character 0.
SqlText toSql(char letter);
SqlText toSql(std::int64_t number);
/// As FloatToSqlStr. ERangeError for infinity and NaN.
SqlText toSql(double number);
/// As DateTimeToSqlLiteral: with its time if it has one, NULL if it is not set. See also sqlDate.
SqlText toSql(DateTime value);
SqlText toSql(std::nullopt_t);
/// The database keeps switches as 'E' and 'H' or as numbers: say which.
SqlText toSql(std::same_as<bool> auto) = delete;

template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
SqlText toSql(T number) {
    return trustedSql(std::to_string(number));
}

/// An enumeration over `char` is a letter, any other its number.
template <typename T>
    requires std::is_enum_v<T>
SqlText toSql(T value) {
    return toSql(static_cast<std::underlying_type_t<T>>(value));
}

template <typename T>
SqlText toSql(const std::optional<T>& value) {
    return value ? SqlText{toSql(*value)} : toSql(std::nullopt);
}

/// The values parted by commas, for IN ({}). An empty list gives NULL, which matches nothing.
template <std::ranges::input_range List>
    requires(!std::convertible_to<List, std::string_view>)
SqlText toSql(const List& values) {
    SqlText list;
    for (const auto& value : values) list.add(",", toSql(value));
    return list.empty() ? toSql(std::nullopt) : list;
}

/// The quoted date without its time; '' if it is not set.
SqlText sqlDate(DateTime value);

namespace detail {

/// "{}", or "{0}" to "{99}".
struct SqlSlot {
    std::size_t length = 0;
    std::optional<std::size_t> index;
};

constexpr std::optional<SqlSlot> sqlSlotAt(std::string_view pattern, std::size_t start) {
    if (pattern[start] != '{') return std::nullopt;
    SqlSlot slot;
    auto end = start + 1;
    for (; end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9'; ++end)
        slot.index = slot.index.value_or(0) * 10 + static_cast<std::size_t>(pattern[end] - '0');
    if (end == pattern.size() || pattern[end] != '}') return std::nullopt;
    slot.length = end + 1 - start;
    return slot;
}

// Never defined: naming one in a constant expression is the compile error.
void sqlSlotMustNotStandInQuotes();
void sqlSlotsMustMatchValues();

/// A pattern whose slots were checked against the number of values when it was compiled.
template <std::size_t ValueCount>
struct SqlPattern {
    consteval SqlPattern(const char* pattern) : text{pattern} {
        std::size_t next = 0;
        std::size_t needed = 0;
        bool quoted = false;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '\'') quoted = !quoted;
            if (text[at] != '{') continue;
            const auto slot = sqlSlotAt(text, at);
            if (!slot) continue;
            if (quoted) sqlSlotMustNotStandInQuotes();
            const auto index = slot->index ? *slot->index : next++;
            if (index >= needed) needed = index + 1;
        }
        if (needed != ValueCount) sqlSlotsMustMatchValues();
    }

    std::string_view text;
};

SqlText fillSqlSlots(std::string_view pattern, std::span<const SqlText> values);

} // namespace detail

/// Puts the values, each quoted by its type, in place of "{}" or "{0}", "{1}"... Only a SqlText goes in as it stands.
template <typename... Values>
SqlText sql(detail::SqlPattern<sizeof...(Values)> pattern, const Values&... values) {
    return detail::fillSqlSlots(pattern.text, std::array<SqlText, sizeof...(Values)>{toSql(values)...});
}

} // namespace talvoren
