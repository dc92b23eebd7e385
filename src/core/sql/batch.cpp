#include "core/sql/batch.hpp"

#include "core/session/environment.hpp"
#include "core/sql/spans.hpp"
#include "platform/base/ascii_words.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <algorithm>
#include <span>

namespace talvoren {
namespace {

constexpr std::string_view workplaceMarker = "/* KAVRIN_WORKPLACE_SYSTEM */";
constexpr std::string_view longLockTimeout = "SET LOCK_TIMEOUT 1000000;\r\n";
constexpr std::string_view usualLockTimeout = "\r\nSET LOCK_TIMEOUT -1;\r\n";

/// The letters of code page 1254, and those that Latin-1 has at their places.
constexpr std::pair<std::string_view, std::string_view> latin1Twins[]{{"Ğ", "Ð"}, {"İ", "Ý"}, {"Ş", "Þ"},
                                                                      {"ğ", "ð"}, {"ı", "ý"}, {"ş", "þ"}};

bool holdsIn(SpanKind kind, std::string_view text, std::string_view part) {
    return contains(text, part) && std::ranges::any_of(splitSql(text), [&](const SqlSpan& span) {
               return span.kind == kind && contains(span.text, part);
           });
}

void appendExpanded(SqlText& expanded, std::string_view code, std::span<const std::string> parameters) {
    std::size_t copied = 0;
    for (std::size_t at = 0; at + 1 < code.size(); ++at) {
        if ((code[at] != '$' && code[at] != '#') || !isDigit(code[at + 1])) continue;
        const auto index = static_cast<std::size_t>(code[at + 1] - '0');
        const auto value = index < parameters.size() ? parameters[index] : std::string{};
        expanded += trustedSql(std::string{code.substr(copied, at - copied)});
        expanded += code[at] == '$' ? toSql(value) : trustedSql(value);
        copied = at + 2;
    }
    expanded += trustedSql(std::string{code.substr(copied)});
}

/// Every statement is upper-cased before it is sent, so eight bytes at a time.
void upperCaseAscii(std::span<char> text) {
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t))
        asciiWords::store(&text[at], asciiWords::upperAscii(asciiWords::load(&text[at])));
    for (; at < text.size(); ++at) text[at] = upperAscii(text[at]);
}

} // namespace

SqlText ExpandMacros(const SqlText& text, std::span<const std::string> parameters) {
    if (!contains(text.str(), "$") && !contains(text.str(), "#")) return text;
    SqlText expanded;
    for (const auto& span : splitSql(text.str())) {
        if (span.kind == SpanKind::code)
            appendExpanded(expanded, span.text, parameters);
        else
            expanded += trustedSql(std::string{span.text});
    }
    return expanded;
}

std::string UpperCaseOutsideQuotes(std::string_view text) {
    std::string upper{text};
    auto kind = SpanKind::code;
    std::size_t end = 0;
    for (std::size_t from = 0; from < text.size(); from = end) {
        const auto at = nextOpaque(text, from, kind, end);
        upperCaseAscii(std::span{upper}.subspan(from, (kind == SpanKind::literal ? at : end) - from));
    }
    return upper;
}

SqlText BatchBlock(std::span<const SqlText> statements, TDataBaseType type) {
    SqlText block = "BEGIN \r\n";
    for (const auto& statement : statements) {
        const auto text = trim(statement.str());
        if (!text.empty()) block += trustedSql(text + (text.ends_with(';') ? "\r\n" : ";\r\n"));
    }
    block += " END";
    if (type == dtOracle) block += ";";
    return block;
}

std::string WrapSqlBatch(bool force, bool oracle, std::string_view text) {
    std::string batch{text};
    if (!force && !holdsIn(SpanKind::comment, text, workplaceMarker)) return batch;
    if (holdsIn(SpanKind::code, text, longLockTimeout)) return batch;
    if (oracle) return std::string{workplaceMarker} + crlf + batch;
    return std::string{longLockTimeout} + batch + std::string{usualLockTimeout};
}

std::string withLatin1Twins(std::string text) {
    if (sessionOrNull() && session().VeriTabaniKarakterCevir) return text;
    // The letters are all of two bytes, and most statements have none.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return text;
    for (const auto& [turkish, latin] : latin1Twins) text = replaceAll(text, turkish, latin);
    return text;
}

std::string Cp1254ToLatin1Wide(std::string_view text) {
    return withLatin1Twins(trim(text));
}

std::string PrepareSqlText(bool force, TDataBaseType type, std::string_view text) {
    const auto batch = WrapSqlBatch(force, type != dtMsSQL, text);
    return type == dtMsSQL ? Cp1254ToLatin1Wide(batch) : trim(batch);
}

} // namespace talvoren
