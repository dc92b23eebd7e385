#include "core/sql/sql_text.hpp"

#include "core/sql/value_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {
namespace {

/// "A-" and "-5" must not meet as the start of a comment.
void appendApart(std::string& text, std::string_view more) {
    if (text.ends_with('-') && more.starts_with('-')) text += ' ';
    text += more;
}

bool isNameCharacter(char c) {
    return isAsciiLetter(c) || isDigit(c) || c == '_' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

SqlText& SqlText::operator+=(const SqlText& more) {
    appendApart(text_, more.text_);
    author_ = std::max(author_, more.author_);
    return *this;
}

SqlText& SqlText::add(const SqlText& separator, const SqlText& more) {
    if (!empty()) *this += separator;
    return *this += more;
}

SqlText operator+(SqlText left, const SqlText& right) {
    left += right;
    return left;
}

SqlText joinSql(std::span<const SqlText> pieces, const SqlText& separator) {
    SqlText joined;
    for (const auto& piece : pieces) joined.add(separator, piece);
    return joined;
}

SqlText trustedSql(std::string text, SqlAuthor author) {
    SqlText trusted;
    trusted.text_ = std::move(text);
    trusted.author_ = author;
    return trusted;
}

bool isSqlName(std::string_view name) {
    return !name.empty() && !isDigit(name.front()) && !name.starts_with('.') && !name.ends_with('.') &&
           std::ranges::all_of(name, isNameCharacter);
}

SqlText sqlName(std::string_view name) {
    auto trimmed = trim(name);
    if (!isSqlName(trimmed)) throw EConvertError{"'" + trimmed + "' is not a valid SQL name"};
    return trustedSql(std::move(trimmed));
}

SqlText clientName(std::string_view name) {
    return trustedSql(sqlName(name).str(), SqlAuthor::user);
}

SqlText toSql(std::string_view text) {
    std::string literal;
    literal.reserve(text.size() + 2);
    literal += '\'';
    // Copied a stretch at a time between the quotes, each of which is doubled.
    for (auto quote = text.find('\''); quote != std::string_view::npos; quote = text.find('\'')) {
        literal.append(text.substr(0, quote + 1)) += '\'';
        text.remove_prefix(quote + 1);
    }
    literal.append(text) += '\'';
    return trustedSql(std::move(literal));
}

SqlText toSql(char letter) {
    return toSql(textOfLetter(letter));
}

SqlText toSql(std::int64_t number) {
    return trustedSql(std::to_string(number));
}

SqlText toSql(std::nullopt_t) {
    return "NULL";
}

SqlText detail::fillSqlSlots(std::string_view pattern, std::span<const SqlText> values) {
    std::string text;
    auto author = SqlAuthor::library;
    std::size_t next = 0;
    std::size_t copied = 0;
    for (auto at = pattern.find('{'); at != std::string_view::npos; at = pattern.find('{', at + 1)) {
        const auto slot = sqlSlotAt(pattern, at);
        if (!slot) continue;
        text += pattern.substr(copied, at - copied);
        const auto& value = values[slot->index ? *slot->index : next++];
        appendApart(text, value.str());
        author = std::max(author, value.author());
        copied = at + slot->length;
    }
    text += pattern.substr(copied);
    return trustedSql(std::move(text), author);
}

} // namespace talvoren
