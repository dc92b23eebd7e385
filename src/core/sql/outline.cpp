#include "core/sql/outline.hpp"

#include "core/sql/spans.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/ascii_words.hpp"
#include "platform/db/lexemes.hpp"

#include <algorithm>
#include <array>

namespace talvoren {
namespace {

using db::lexemes::isWordByte;
using Keywords = std::array<std::string_view, 6>;

constexpr std::array<Keywords, 4> clauseKeywords{{
    {"SELECT", "FROM", "WHERE", "GROUP", "HAVING", "ORDER"},
    {"INSERT", "INTO", "VALUES"},
    {"UPDATE", "SET", "WHERE"},
    {"DELETE", "FROM", "WHERE"},
}};

constexpr std::string_view noLockHint = " WITH (NOLOCK)";

constexpr char maskOf(char c) {
    return static_cast<unsigned char>(c) < ' ' ? ' ' : upperAscii(c);
}

/// Eight bytes at a time where none is a control character, since every query that a dataset opens is outlined.
void maskCode(std::string_view code, char* out) {
    using namespace asciiWords;
    const auto maskBytes = [&](std::size_t from, std::size_t to) {
        std::transform(code.begin() + static_cast<std::ptrdiff_t>(from), code.begin() + static_cast<std::ptrdiff_t>(to),
                       out + from, maskOf);
    };
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= code.size(); at += sizeof(std::uint64_t)) {
        const auto word = load(code.data() + at);
        if (((word - eachByte(' ')) & ~word & eachByte(0x80)) != 0)
            maskBytes(at, at + sizeof(std::uint64_t));
        else
            store(out + at, upperAscii(word));
    }
    maskBytes(at, code.size());
}

std::string_view withoutColumnList(std::string_view table) {
    if (!table.ends_with(')') || table.find(')') + 1 != table.size()) return table;
    table = table.substr(0, table.find('('));
    return table.substr(0, table.find_last_not_of(" \t\r\n") + 1);
}

} // namespace

std::string_view optionLine(QueryOption option) {
    switch (option) {
    case QueryOption::externalDeleteSupport: return "--XQueryOptionExternalDeleteSupport";
    case QueryOption::noDovizConvert: return "--XQueryOptionNoDovizConvert";
    case QueryOption::selectedFields: return "--XQueryOptionSelectedFields";
    }
    return {};
}

SqlOutline::SqlOutline(std::string_view text) : text_{text}, mask_(text.size(), ' ') {
    auto kind = SpanKind::code;
    std::size_t end = 0;
    for (std::size_t code = 0; code < text.size(); code = end) {
        const auto at = nextOpaque(text, code, kind, end);
        maskCode(text.substr(code, at - code), mask_.data() + code);
        if (at == text.size()) break;
        const auto piece = text.substr(at, end - at);
        std::fill_n(mask_.begin() + static_cast<std::ptrdiff_t>(at), piece.size(),
                    kind == SpanKind::comment ? ' ' : '\'');
        if (StartsWithText("--Select", piece, true) || StartsWithText("-- Select", piece, true)) markedAsQuery_ = true;
    }
}

std::optional<std::size_t> SqlOutline::findWord(std::string_view word, std::size_t from) const {
    for (auto at = mask_.find(word, from); at != std::string::npos; at = mask_.find(word, at + 1))
        if ((at == 0 || !isWordByte(mask_[at - 1])) && !isWordByte(mask_[at + word.size()])) return at;
    return std::nullopt;
}

bool SqlOutline::startsWithWord(std::string_view word) const {
    return findWord(word, 0) == mask_.find_first_not_of(' ');
}

bool SqlOutline::hasOption(QueryOption option) const {
    const auto line = optionLine(option);
    return std::ranges::any_of(splitSql(text_), [&](const SqlSpan& span) { return sameText(span.text, line); });
}

std::optional<ClauseText> SqlOutline::GetClauseText(StatementKind kind, Clause clause) const {
    const auto& keywords = clauseKeywords[static_cast<std::size_t>(kind)];
    auto index = static_cast<std::size_t>(clause);
    const auto keyword = keywords[index].empty() ? std::nullopt : findWord(keywords[index], 0);
    if (!keyword) return std::nullopt;

    const auto start = std::min(mask_.find_first_not_of(' ', *keyword + keywords[index].size()), mask_.size());
    std::optional<std::size_t> end;
    for (++index; !end && index < keywords.size() && !keywords[index].empty(); ++index)
        end = findWord(keywords[index], start);

    auto masked = std::string_view{mask_}.substr(start, end.value_or(mask_.size()) - start);
    // Within a condition the hint belongs to a subquery.
    const auto hint = clause < Clause::where ? masked.find(noLockHint) : std::string_view::npos;
    masked = masked.substr(0, hint);
    return ClauseText{start, text_.substr(start, masked.find_last_not_of(" ;") + 1), hint != std::string_view::npos};
}

bool SqlOutline::IsExecStatement() const {
    if (!markedAsQuery_ && !hasWord("SELECT")) return true;
    return createsRoutine() || (hasWord("INSERT") && hasWord("INTO"));
}

bool SqlOutline::createsRoutine() const {
    return hasWord("CREATE") && (hasWord("TRIGGER") || hasWord("VIEW") || hasWord("PROCEDURE"));
}

std::string_view SqlOutline::tableText(bool executing) const {
    const auto textAfter = [&](StatementKind kind, Clause clause) {
        const auto head = clauseKeywords[static_cast<std::size_t>(kind)].front();
        return hasWord(head) ? GetClauseText(kind, clause) : std::nullopt;
    };
    if (const auto table = textAfter(StatementKind::insert, Clause::into)) return withoutColumnList(table->text);
    auto table = executing ? std::nullopt : textAfter(StatementKind::query, Clause::from);
    if (!table) table = textAfter(StatementKind::update, Clause::head);
    if (!table) table = textAfter(StatementKind::erase, Clause::from);
    return table ? table->text : std::string_view{};
}

std::optional<std::size_t> SqlOutline::findTable(std::string_view name) const {
    const auto tables = GetClauseText(StatementKind::query, Clause::from);
    const auto found = tables ? findWord(name, tables->position) : std::nullopt;
    return found && *found < tables->position + tables->text.size() ? found : std::nullopt;
}

} // namespace talvoren
