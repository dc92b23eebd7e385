/*
 * Computes the T-SQL text functions, from LEN to NEWID, on arguments that come from SQLite. A row
 * of the table at the end joins a name and its argument letters to a function for the result type
 * and one for the value. The type function settles size and collation from the argument types;
 * value functions that compare texts or take binaries read the outcome back through
 * resultType(args), so the two must agree. Positions and lengths count characters in a text and
 * bytes in a binary, while offsets in the code are bytes of UTF-8. An empty Value is NULL.
 */
#include "platform/base/code_page.hpp"
#include "platform/base/collation.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/utf8.hpp"
#include "platform/tsql/functions/builtin.hpp"
#include "platform/tsql/functions/format.hpp"
#include "platform/tsql/values/collations.hpp"
#include "platform/tsql/values/dates.hpp"
#include "platform/tsql/values/like.hpp"
#include "platform/tsql/values/server_error.hpp"
#include "platform/tsql/values/zoned.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <random>

namespace talvoren::tsql {
namespace {

using db::Value;
using Args = const Arguments&;

constexpr ErrorCode invalidLength{"42000", 537};
constexpr int maxSize = 8000;
// ASCII and CHAR share this page, so that one undoes the other for a character the page has.
constexpr auto codePage = CodePage::windows1254;

/// A text, or a binary if the first argument is one. A text keeps the first one's collation.
SqlType textLike(SqlType first, int size) {
    if (first.family() == Family::binary) return {TypeKind::varBinary, size};
    return SqlType{TypeKind::varChar, size}.collated(first.collation, first.coercion);
}

// For results that are a piece of the first argument or as long as it, so its size is enough.
SqlType likeFirst(std::span<const SqlType> types) {
    return textLike(types[0], types[0].size);
}

/// The collation by which the first two texts are compared.
SqlType compared(std::span<const SqlType> types, std::string_view function) {
    const auto common = commonType(types[0], types[1]);
    requireCollation(common, function);
    return common;
}

// For results that can outgrow the first argument. MAX stays MAX; any other size becomes 8000, the
// bound that repeated() keeps to as well.
SqlType longText(std::span<const SqlType> types) {
    return textLike(types[0], types[0].size == SqlType::unlimited ? SqlType::unlimited : maxSize);
}

/// REPLACE looks for its second text in the first by the collation of both.
SqlType replacedText(std::span<const SqlType> types) {
    // The collation is that of both texts, but the coercion stays that of the first, whose text
    // the result continues.
    const auto common = compared(types, "replace");
    return longText(types).collated(common.collation, types[0].coercion);
}

/// A position, found by the collation of both texts.
SqlType foundPosition(std::span<const SqlType> types) {
    const auto common = compared(types, "charindex");
    // An integer has no use for a collation of its own. It carries one here so that charIndex and
    // PATINDEX can get it back from the result type through collationOf(args).
    return intType.collated(common.collation, common.coercion);
}

Collation collationOf(Args args) {
    // The qualifier is needed: a bare collationOf would find only the function being defined,
    // which takes arguments and no collation.
    return tsql::collationOf(resultType(args).collation).how;
}

// Holds for the functions typed by textLike(), where the result is binary exactly when the first
// argument is.
bool isBinary(Args args) {
    return resultType(args).family() == Family::binary;
}

Bytes bytesOf(Args args, std::size_t index) {
    // std::get throws for a value that holds no Bytes, such as NULL, so a caller that may meet
    // NULL asks isNull() first.
    return std::get<Bytes>(args.value(index, Family::binary));
}

/// From a position that counts from 1.
Bytes part(const Bytes& bytes, std::size_t start, std::size_t count) {
    // `start` must be at least 1. A start past the end gives no bytes, and the count is cut to
    // what is left before it is added, so a huge count cannot wrap round. Of 5 bytes, start 4 and
    // count 10 give the last 2.
    const auto first = std::min(start - 1, bytes.size());
    return {bytes.begin() + static_cast<std::ptrdiff_t>(first),
            bytes.begin() + static_cast<std::ptrdiff_t>(first + std::min(count, bytes.size() - first))};
}

// Widens the number before it becomes a Value, and gives both branches of a conditional, or each
// return of a lambda, the same type.
Value whole(std::int64_t number) {
    return number;
}

int length(Args args, std::size_t index) {
    if (args.count(index) < 0)
        throw serverError(invalidLength, "Invalid length parameter passed to the LEFT, RIGHT or SUBSTRING function.");
    return args.count(index);
}

/// The end of `pattern` if it stands at `offset`, by the collation.
std::optional<std::size_t> endOfMatch(std::string_view text, std::size_t offset, std::string_view pattern,
                                      Collation how) {
    // Compares weight by weight, not byte by byte, so the match may have another length in bytes
    // than the pattern; hence the end is returned. nextWeight moves both offsets on. An empty
    // pattern matches at once and returns `offset` itself, which callers must rule out beforehand.
    for (std::size_t inPattern = 0; inPattern < pattern.size();)
        if (offset == text.size() || nextWeight(text, offset, how) != nextWeight(pattern, inPattern, how))
            return std::nullopt;
    return offset;
}

Value substring(Args args) {
    // The positions before the first count towards the length.
    const auto end = args.integer(1) + length(args, 2);
    // With start -2 and length 5, `end` is 3, the start is raised to 1 and the count is 2. The sum
    // is made in 64 bits, so a large start and length cannot overflow it, and an end before the
    // start gives a count of 0.
    const int start = std::max(args.count(1), 1);
    const int count = static_cast<int>(std::max<std::int64_t>(end - start, 0));
    if (isBinary(args)) return part(bytesOf(args, 0), start, static_cast<std::size_t>(count));
    return midText(args.text(0), start, count);
}

Value charIndex(Args args) {
    const auto pattern = args.text(0);
    const auto text = args.text(1);
    const auto how = collationOf(args);
    // An empty pattern would match wherever the search starts; the answer for it is 0, as for a
    // text not found.
    if (pattern.empty()) return whole(0);
    int position = given(args, 2) ? std::max(args.count(2), 1) : 1;
    // `offset` counts bytes and `position` characters. Both move on by one character a round, so
    // the position can be returned without counting again. A start below 1 was raised to 1.
    for (auto offset = byteCount(text, position - 1); offset < text.size(); nextWeight(text, offset, how), ++position)
        if (endOfMatch(text, offset, pattern, how)) return whole(position);
    return whole(0);
}

Value replace(Args args) {
    const auto text = args.text(0);
    const auto pattern = args.text(1);
    const auto how = collationOf(args);
    std::string result;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto start = offset;
        // An empty pattern must not reach endOfMatch: it would match at `offset`, and the last
        // line of the loop would set the offset back there for ever.
        const auto end = pattern.empty() ? std::nullopt : endOfMatch(text, offset, pattern, how);
        // Moves on by one character even if there is a match, since the bytes from `start` to the
        // new offset are what is copied when there is none.
        nextWeight(text, offset, how);
        result += end ? args.text(2) : text.substr(start, offset - start);
        // Asked after each piece, so a result that grows too large is stopped on the way and not
        // once it is complete.
        requireRoom(result.size());
        // Goes on behind the match, so matches do not overlap and what was put in is not searched.
        // Replacing 'aa' by 'b' in 'aaa' gives 'ba'.
        offset = end.value_or(offset);
    }
    return result;
}

/// Only a text of MAX can grow beyond 8000 characters.
Value repeated(std::string_view text, int times, bool unlimited) {
    if (times < 0) return {};
    // An empty text gets 0 copies, which also keeps its length out of the division. Only whole
    // copies count: 3 characters fit 8000 / 3 = 2666 times, which makes 7998. A text already
    // longer than 8000 still appears once.
    const int fitting = text.empty() ? 0 : unlimited ? times : std::max(maxSize / textLength(text), 1);
    const auto count = static_cast<std::size_t>(std::min(times, fitting));
    // Must come before reserve(), which would otherwise ask for the memory first.
    requireRoom(text.size() * count);
    std::string result;
    result.reserve(text.size() * count);
    for (std::size_t done = 0; done < count; ++done) result += text;
    return result;
}

// Relies on stuff() having checked that the start lies within the bytes and the count is not
// negative. Of 5 bytes, start 2 and count 3 keep byte 1 and then go on from byte 5; part() gives
// nothing if that lies past the end.
Bytes stuffedBytes(Args args) {
    const auto bytes = bytesOf(args, 0);
    const auto start = static_cast<std::size_t>(args.count(1));
    auto result = part(bytes, 1, start - 1);
    if (!args.isNull(3)) std::ranges::copy(bytesOf(args, 3), std::back_inserter(result));
    std::ranges::copy(part(bytes, start + static_cast<std::size_t>(args.count(2)), bytes.size()),
                      std::back_inserter(result));
    return result;
}

/// A NULL to put in deletes what it would replace.
Value stuff(Args args) {
    const auto text = args.text(0);
    const int start = args.count(1);
    const int size = isBinary(args) ? static_cast<int>(text.size()) : textLength(text);
    // An empty text has size 0, so every start is out of range and the result is NULL. One place
    // behind the last character is out of range too, so nothing can be appended this way.
    if (start < 1 || start > size || args.count(2) < 0) return {};
    if (isBinary(args)) return stuffedBytes(args);
    // STUFF('abcdef', 2, 3, 'X') keeps 'a', has 'bcdef' as the rest, skips 3 characters of it and
    // gives 'aXef'.
    const auto rest = text.substr(byteCount(text, start - 1));
    return fmt::format("{}{}{}", leftText(text, start - 1), args.text(3), rest.substr(byteCount(rest, args.count(2))));
}

Value reverse(Args args) {
    // Turned round by code points, because reversing the bytes would tear characters of more than
    // one byte apart.
    auto characters = utf8::decode(args.text(0));
    std::ranges::reverse(characters);
    return utf8::encode(characters);
}

/// Drops decimals until the number fits the width, and gives stars if it never does.
Value str(Args args) {
    constexpr int defaultWidth = 10;
    constexpr int mostDecimals = 16;
    const int width = given(args, 1) ? args.count(1) : defaultWidth;
    const int wanted = given(args, 2) ? args.count(2) : 0;
    if (width < 1 || width > maxSize || wanted < 0) return {};
    // 123.456 with width 6 and 3 decimals needs 7 characters, so it is tried again with 2 and
    // fits. 1234 with width 3 does not fit even without decimals and ends as three stars.
    for (int decimals = std::min(wanted, mostDecimals); decimals >= 0; --decimals)
        if (const auto text = fixedText(args.number(0), decimals); textLength(text) <= width)
            return PadLeft(text, width);
    return PadLeft({}, width, '*');
}

Value ascii(Args args) {
    const auto bytes = toCodePage(leftText(args.text(0), 1), codePage);
    // Through unsigned char, or a byte above 127 could come out negative where char is signed.
    return bytes.empty() ? Value{} : whole(static_cast<unsigned char>(bytes.front()));
}

Value character(Args args) {
    // Outside 0 to 255 the result is NULL. Codes above 127 follow the code page: 221 is byte 0xDD,
    // the dotted capital I.
    if (!std::in_range<std::uint8_t>(args.count(0))) return {};
    return fromCodePage(std::string(1, static_cast<char>(args.count(0))), codePage);
}

Value unicode(Args args) {
    std::size_t offset = 0;
    return args.text(0).empty() ? Value{} : whole(utf8::next(args.text(0), offset));
}

Value nationalCharacter(Args args) {
    // One UTF-16 unit, so 0 to 65535; anything else is NULL.
    if (!std::in_range<std::uint16_t>(args.count(0))) return {};
    return utf8::fromUtf16(std::u16string(1, static_cast<char16_t>(args.count(0))));
}

std::vector<char32_t> weightsOf(std::string_view text, Collation how) {
    std::vector<char32_t> weights;
    for (std::size_t offset = 0; offset < text.size();) weights.push_back(nextWeight(text, offset, how));
    return weights;
}

/// The text without those of the characters at its ends, by the collation, or without blanks if none are given.
Value trimmed(Args args, bool leading, bool trailing) {
    auto text = args.text(0);
    // Without a second argument no collation is asked for, and blanks alone are dropped.
    if (!given(args, 1)) {
        if (leading) text = withoutLeadingBlanks(text);
        return std::string{trailing ? withoutTrailingBlanks(text) : text};
    }
    const auto how = collationOf(args);
    const auto characters = weightsOf(args.text(1), how);
    const auto taken = [&](char32_t weight) { return std::ranges::find(characters, weight) != characters.end(); };
    std::size_t start = 0;
    // The condition itself moves `offset` on, and `start` follows only if the character was taken,
    // so it stops before the first one to keep.
    for (std::size_t offset = 0; leading && offset < text.size() && taken(nextWeight(text, offset, how));)
        start = offset;
    // Characters are read forwards only, so the end is found by moving it behind each character
    // that is kept. TRIM of 'xxaxbx' by 'x' has start 2; the end moves to 3 after 'a' and to 5
    // after 'b', which leaves 'axb'. If nothing is kept the end stays at the start and the result
    // is empty.
    std::size_t end = trailing ? start : text.size();
    for (std::size_t offset = start; trailing && offset < text.size();)
        if (!taken(nextWeight(text, offset, how))) end = offset;
    return std::string{text.substr(start, end - start)};
}

/// NULL for a name longer than a name can be, or a quote that is none. The closing quote is doubled within.
Value quoteName(Args args) {
    constexpr int longestName = 128;
    // The three strings run in parallel: the place of the given quote picks its opening and
    // closing one. Either of a pair will do, so ')' at 5 gives '(' and ')'.
    constexpr std::string_view quotes = "[]\"'()<>{}`";
    constexpr std::string_view openings = "[[\"'((<<{{`";
    constexpr std::string_view closings = "]]\"'))>>}}`";
    const auto name = args.text(0);
    const auto quote = given(args, 1) ? args.text(1) : "[";
    const auto index = quote.size() == 1 ? quotes.find(quote.front()) : std::string_view::npos;
    // Must stand before the lookups, for substr() throws at npos. 128 closing quotes, all doubled,
    // and the two around them make 258, the size of the result type.
    if (textLength(name) > longestName || index == std::string_view::npos) return {};
    const auto closing = closings.substr(index, 1);
    // The name a]b becomes [a]]b].
    return fmt::format("{}{}{}", openings[index], replaceAll(name, closing, fmt::format("{0}{0}", closing)), closing);
}

/// (value, its type, format, culture)
Value format(Args args) {
    const auto& culture = findCulture(given(args, 3) ? std::optional{args.text(3)} : std::nullopt);
    FormattedValue value{args.type(1)};
    std::optional<std::string> text;
    if (value.type.isZoned()) {
        const auto zoned = zonedOf(args.text(0));
        value.moment = zoned.local;
        value.offsetMinutes = zoned.offsetMinutes;
        text = formatMoment(value, args.text(2), culture);
    } else if (value.type.isDateTime()) {
        value.moment = ticksOf(args.value(0, value.type.family()));
        text = formatMoment(value, args.text(2), culture);
    } else {
        // Both forms are filled in, since a double cannot hold every integer beyond 2^53.
        value.number = args.number(0);
        value.whole = args.integer(0);
        text = formatNumber(value, args.text(2), culture);
    }
    return text ? Value{std::move(*text)} : Value{};
}

Value newId(Args) {
    std::random_device device;
    const auto bits = [&](unsigned mask) { return device() & mask; };
    // A random UUID of version 4: the digit 4 is fixed, and 0x8000 over 14 random bits makes the
    // fourth group begin with 8, 9, A or B. With its four hyphens it has the 36 characters of the
    // result type.
    return fmt::format("{:08X}-{:04X}-4{:03X}-{:04X}-{:04X}{:08X}", device(), bits(0xFFFF), bits(0xFFF),
                       0x8000 | bits(0x3FFF), bits(0xFFFF), device());
}

/// STRING_ESCAPE(text, 'json'): what a JSON string cannot hold as it is.
Value jsonEscaped(Args a) {
    constexpr ErrorCode unknownKind{"42000", 13606};
    if (!sameText(a.text(1), "json")) throw serverError(unknownKind, "STRING_ESCAPE knows the type 'json' alone.");
    std::string escaped;
    for (const char c : a.text(0)) {
        switch (c) {
        case '"': escaped += "\\\""; break;
        case '\\': escaped += "\\\\"; break;
        case '/': escaped += "\\/"; break;
        case '\b': escaped += "\\b"; break;
        case '\f': escaped += "\\f"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        default:
            constexpr unsigned char firstPrintable = 0x20;
            if (static_cast<unsigned char>(c) < firstPrintable)
                escaped += fmt::format("\\u{:04x}", static_cast<int>(c));
            else
                escaped += c;
        }
    }
    return escaped;
}

/// &amp; and its kin, and &#x0D; and &#13;, as characters.
void appendEntity(std::string_view entity, std::string& text) {
    constexpr std::pair<std::string_view, std::string_view> named[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    for (const auto& [name, character] : named)
        if (entity == name) {
            text += character;
            return;
        }
    const bool hex = entity.starts_with("#x") || entity.starts_with("#X");
    const auto digits = entity.substr(hex ? 2 : 1);
    constexpr int hexBase = 16;
    constexpr int decimalBase = 10;
    std::int64_t code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? hexBase : decimalBase);
    constexpr std::int64_t lastCode = 0x10FFFF;
    // from_chars must have read all the digits. Zero, surrogates, and codes past the last one are
    // no characters, so &#xD800; is written back unchanged, while &#x0D; and &#13; both give code
    // 13.
    if (entity.starts_with('#') && !digits.empty() && error == std::errc{} && end == digits.data() + digits.size() &&
        code > 0 && code <= lastCode && (code < 0xD800 || code > 0xDFFF))
        utf8::append(text, static_cast<char32_t>(code));
    else
        text += fmt::format("&{};", entity);
}

/// The text of an XML fragment: its tags dropped, its entities resolved.
Value xmlText(Args a) {
    const auto xml = a.text(0);
    std::string text;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] == '<') {
            const auto end = xml.find('>', i);
            // A tag that is never closed ends the text; what follows it is dropped.
            if (end == std::string_view::npos) break;
            i = end;
        } else if (const auto end = xml.find(';', i); xml[i] == '&' && end != std::string_view::npos) {
            appendEntity(xml.substr(i + 1, end - i - 1), text);
            // Stays on the ';', and the loop's own step passes it.
            i = end;
        } else {
            text += xml[i];
        }
    }
    return text;
}

// Arguments after the bar in the letters may be left out, and the functions ask given() before
// they read them. The letter s stands where a binary is handled as well as a text. PATINDEX has
// its pattern first, as CHARINDEX has, but patternPosition takes the text first.
constexpr Builtin functions[] = {
    {"LEN", "t", gives<intType>, [](Args a) { return whole(textLength(withoutTrailingBlanks(a.text(0)))); }},
    {"LEFT", "ti", likeFirst, [](Args a) -> Value { return leftText(a.text(0), length(a, 1)); }},
    {"RIGHT", "ti", likeFirst, [](Args a) -> Value { return rightText(a.text(0), length(a, 1)); }},
    {"SUBSTRING", "sii", likeFirst, substring},
    {"LTRIM", "t|t", likeFirst, [](Args a) { return trimmed(a, true, false); }},
    {"RTRIM", "t|t", likeFirst, [](Args a) { return trimmed(a, false, true); }},
    {"TRIM", "t|t", likeFirst, [](Args a) { return trimmed(a, true, true); }},
    {"UPPER", "t", likeFirst, [](Args a) -> Value { return upperCase(a.text(0), collationOf(a)); }},
    {"LOWER", "t", likeFirst, [](Args a) -> Value { return lowerCase(a.text(0), collationOf(a)); }},
    {"REVERSE", "t", likeFirst, reverse},
    {"CHARINDEX", "tt|i", foundPosition, charIndex},
    {"PATINDEX", "tt", foundPosition,
     [](Args a) { return whole(patternPosition(a.text(1), a.text(0), collationOf(a))); }},
    {"REPLACE", "ttt", replacedText, replace},
    {"STUFF", "siit", longText, stuff, false, true},
    {"REPLICATE", "ti", longText,
     [](Args a) { return repeated(a.text(0), a.count(1), resultType(a).size == SqlType::unlimited); }},
    {"SPACE", "i", longText, [](Args a) { return repeated(" ", a.count(0), false); }},
    {"STR", "f|ii", longText, str},
    {"ASCII", "t", gives<intType>, ascii},
    {"CHAR", "i", gives<varCharType(1)>, character},
    {"UNICODE", "t", gives<intType>, unicode},
    {"NCHAR", "i", gives<SqlType{TypeKind::nVarChar, 1}>, nationalCharacter},
    {"FORMAT", "vt|t", gives<SqlType{TypeKind::nVarChar, 4000}>, format},
    {"QUOTENAME", "t|t", gives<SqlType{TypeKind::nVarChar, 258}>, quoteName},
    // What the parser makes of (query).value('.', type).
    {"XML_VALUE", "t", gives<SqlType{TypeKind::nVarChar, SqlType::unlimited}>, xmlText},
    {"STRING_ESCAPE", "tt", gives<SqlType{TypeKind::nVarChar, SqlType::unlimited}>, jsonEscaped},
    {"NEWID", "", gives<SqlType{TypeKind::uniqueIdentifier, 36}>, newId, true},
};

} // namespace

std::span<const Builtin> textFunctions() {
    // The table is constant and lives as long as the program, so the span stays valid.
    return functions;
}

} // namespace talvoren::tsql
