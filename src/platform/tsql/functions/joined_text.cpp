/*
 * Gathers the texts of STRING_AGG row by row and joins them at the end. add stores each text with
 * its sort keys, and takes the separator, result type and directions from the first row whose text
 * is not NULL; finish sorts the pieces, joins them and checks the length.
 */
#include "platform/tsql/functions/joined_text.hpp"

#include "platform/base/collation.hpp"
#include "platform/base/text.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

constexpr ErrorCode tooLong{"42000", 9829};

/// NULL comes first, as in ORDER BY; numbers by their value and texts by the collation.
int compareKeys(const db::Value& a, const db::Value& b) {
    // With only a NULL this is 0 - 1 = -1, so a comes first; two NULLs are equal.
    if (db::isNull(a) || db::isNull(b)) return static_cast<int>(db::isNull(b)) - static_cast<int>(db::isNull(a));
    const auto* firstText = std::get_if<std::string>(&a);
    const auto* secondText = std::get_if<std::string>(&b);
    if (firstText && secondText) return collate(*firstText, *secondText);
    const bool numbers =
        !firstText && !secondText && !std::holds_alternative<Bytes>(a) && !std::holds_alternative<Bytes>(b);
    if (numbers) {
        const auto number = [](const db::Value& value) {
            const auto* whole = std::get_if<std::int64_t>(&value);
            return whole ? static_cast<double>(*whole) : std::get<double>(value);
        };
        // An integer and a double are compared by value here, where the variant's own comparison
        // would go by which kind it holds.
        return (number(a) > number(b)) - (number(a) < number(b));
    }
    return (a > b) - (a < b);
}

} // namespace

void JoinedText::add(const Arguments& arguments) {
    if (arguments.isNull(0)) return;
    if (pieces_.empty()) {
        separator_ = arguments.text(1);
        type_ = arguments.type(2);
        // Directions stand at 4, 6 and so on, each behind its key at 3, 5 and so on.
        for (std::size_t index = 4; index < arguments.size(); index += 2)
            descending_.push_back(arguments.integer(index));
    }
    Piece piece{std::string{arguments.text(0)}, {}};
    for (std::size_t index = 3; index < arguments.size(); index += 2)
        piece.keys.push_back(arguments.value(index, Family::null));
    pieces_.push_back(std::move(piece));
}

// The first key that differs decides. Equal pieces must give false, as the sort requires.
bool JoinedText::comesFirst(const Piece& a, const Piece& b) const {
    for (std::size_t key = 0; key < descending_.size(); ++key)
        if (const int order = compareKeys(a.keys[key], b.keys[key]); order != 0)
            return descending_[key] ? order > 0 : order < 0;
    return false;
}

db::Value JoinedText::finish() {
    if (pieces_.empty()) return {};
    // A stable sort leaves pieces with equal keys, or with no keys at all, in the order they were
    // added.
    std::ranges::stable_sort(pieces_, [this](const auto& a, const auto& b) { return comesFirst(a, b); });
    std::string text;
    for (const auto& piece : pieces_) {
        // Compared by address, so a later piece with the same text still gets its separator.
        if (&piece != &pieces_.front()) text += separator_;
        text += piece.text;
        requireRoom(text.size());
    }
    if (type_.size != SqlType::unlimited && textLength(text) > type_.size)
        throw serverError(tooLong, "STRING_AGG aggregation result exceeded the limit of 8000 bytes. Use LOB types to "
                                   "avoid result truncation.");
    return text;
}

} // namespace talvoren::tsql
