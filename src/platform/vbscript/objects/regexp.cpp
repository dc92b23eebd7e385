/*
 * Gives scripts a regular-expression object whose patterns run in PCRE2, opened at run time. The
 * subject is first made valid UTF-8; search then gets the program from compiled and collects the
 * matches as byte offsets. Testing, listing and replacing differ only in what they do with those
 * offsets, which mean something only beside the subject they were found in. Script settings may
 * change between two calls, so they are compared with those of the cached program before each
 * search.
 */
#include "platform/vbscript/objects/regexp.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/system_library.hpp"
#include "platform/base/utf8.hpp"
#include "platform/vbscript/error.hpp"
#include "platform/vbscript/objects/collection.hpp"

// Must stand before the include, as the header picks its names and types by it. With 8-bit units
// the offsets in a match are byte offsets, which index std::string directly.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

// The header renames each function after its code unit's width (pcre2_compile is pcre2_compile_8), and the library
// exports it under that name alone.
#define TALVOREN_PCRE2_TEXT(name) #name
// The second macro is needed because # does not expand its argument: here pcre2_compile first
// becomes pcre2_compile_8 and is then quoted as "pcre2_compile_8".
#define TALVOREN_PCRE2_NAME(function) TALVOREN_PCRE2_TEXT(function)

namespace talvoren::vbscript {
namespace {

/// The functions of the pattern library, opened with the first pattern that a script matches rather than at every
/// start.
struct PatternLibrary {
    decltype(&::pcre2_compile) compile;
    decltype(&::pcre2_code_free) codeFree;
    decltype(&::pcre2_match_data_create_from_pattern) matchDataFromPattern;
    decltype(&::pcre2_match_data_free) matchDataFree;
    decltype(&::pcre2_match) match;
    decltype(&::pcre2_get_ovector_pointer) ovectorPointer;
    decltype(&::pcre2_get_ovector_count) ovectorCount;
};

const PatternLibrary& pcre2() {
    // A local static is filled once, even when several threads arrive together. If filling it
    // throws, it stays unset and the next call tries again.
    static const PatternLibrary functions = [] {
        const SystemLibrary library{TALVOREN_PCRE2_LIBRARY, "The pattern library (PCRE2)"};
        return PatternLibrary{
            .compile = library.function<decltype(&::pcre2_compile)>(TALVOREN_PCRE2_NAME(pcre2_compile)),
            .codeFree = library.function<decltype(&::pcre2_code_free)>(TALVOREN_PCRE2_NAME(pcre2_code_free)),
            .matchDataFromPattern = library.function<decltype(&::pcre2_match_data_create_from_pattern)>(
                TALVOREN_PCRE2_NAME(pcre2_match_data_create_from_pattern)),
            .matchDataFree =
                library.function<decltype(&::pcre2_match_data_free)>(TALVOREN_PCRE2_NAME(pcre2_match_data_free)),
            .match = library.function<decltype(&::pcre2_match)>(TALVOREN_PCRE2_NAME(pcre2_match)),
            .ovectorPointer = library.function<decltype(&::pcre2_get_ovector_pointer)>(
                TALVOREN_PCRE2_NAME(pcre2_get_ovector_pointer)),
            .ovectorCount =
                library.function<decltype(&::pcre2_get_ovector_count)>(TALVOREN_PCRE2_NAME(pcre2_get_ovector_count)),
        };
    }();
    return functions;
}

// unique_ptr does not call its deleter for null, so destroying a RegExp that compiled nothing does
// not open the library.
struct CodeFree {
    void operator()(pcre2_code* code) const { pcre2().codeFree(code); }
};
struct MatchDataFree {
    void operator()(pcre2_match_data* data) const { pcre2().matchDataFree(data); }
};

/// Where the language's patterns differ from Perl's.
constexpr std::uint32_t dialect = PCRE2_UTF | PCRE2_ALT_BSUX | PCRE2_DOLLAR_ENDONLY | PCRE2_MATCH_UNSET_BACKREF |
                                  PCRE2_ALLOW_EMPTY_CLASS | PCRE2_NEVER_BACKSLASH_C;

/// Byte offsets into the subject.
struct Span {
    std::size_t start;
    std::size_t end;

    // A group that took no part in the match has PCRE2_UNSET for its offsets, while one that
    // matched nothing has start equal to end. Replacement text treats both as empty, but
    // SubMatches keeps them apart.
    bool isSet() const { return start != PCRE2_UNSET; }
    std::string_view of(std::string_view subject) const { return isSet() ? subject.substr(start, end - start) : ""; }
};
/// The whole match, then its groups.
using Groups = std::vector<Span>;

// The search passes PCRE2_NO_UTF_CHECK, so a malformed subject must not reach it. Valid text comes
// back unchanged; other text goes through decoding and encoding. Callers must cut their results
// from this returned text, since its offsets may not fit the original.
std::string validText(const std::string& text) {
    return utf8::isValid(text) ? text : utf8::encode(utf8::decode(text));
}

// The pointer lasts only while `text` lives unchanged. Callers pass the size beside it, so a null
// character inside the text does not end it.
PCRE2_SPTR unitsOf(const std::string& text) {
    return reinterpret_cast<PCRE2_SPTR>(text.c_str());
}

/// What the $ that `rest` follows stands for; what it takes is removed from `rest`.
std::string_view substitution(std::string_view& rest, const Groups& groups, std::string_view subject) {
    // Each of these marks is one character long. The views returned point into the subject or a
    // literal, so they stay valid after `rest` moves on.
    const auto take = [&](std::string_view text) {
        rest.remove_prefix(1);
        return text;
    };
    if (rest.starts_with('$')) return take("$");
    if (rest.starts_with('&')) return take(groups[0].of(subject));
    if (rest.starts_with('`')) return take(subject.substr(0, groups[0].start));
    if (rest.starts_with('\'')) return take(subject.substr(groups[0].end));

    // Takes digits only while they name an existing group. With two groups, groups.size() is 3:
    // for $12 the 1 is taken, then 12 >= 3 stops the loop, so group 1 is followed by a plain 2.
    // For $0 and $7 no digit is taken and the $ stays as text, with the digit after it.
    std::size_t group = 0;
    for (; !rest.empty() && isDigit(rest[0]); rest.remove_prefix(1)) {
        const auto longer = group * 10 + static_cast<std::size_t>(rest[0] - '0');
        if (longer == 0 || longer >= groups.size()) break;
        group = longer;
    }
    return group == 0 ? "$" : groups[group].of(subject);
}

void appendReplacement(std::string& result, std::string_view rest, const Groups& groups, std::string_view subject) {
    // Scanning goes on after the mark, not in the inserted text, so a captured "$1" is not
    // expanded again. A $ at the very end leaves `rest` empty and comes out as itself.
    for (auto mark = rest.find('$'); mark != std::string_view::npos; mark = rest.find('$')) {
        result += rest.substr(0, mark);
        rest.remove_prefix(mark + 1);
        result += substitution(rest, groups, subject);
    }
    result += rest;
}

class Match : public Object {
public:
    Match(const Groups& groups, std::string_view subject, int firstIndex)
        : value_{groups[0].of(subject)}, firstIndex_{firstIndex} {
        std::vector<Variant> captured;
        // Entry 0 is the whole match, so the groups start at 1. One that took no part gives Empty
        // and keeps its place, so the positions in SubMatches still agree with the pattern.
        for (const auto& group : std::span{groups}.subspan(1))
            captured.push_back(group.isSet() ? Variant{group.of(subject)} : Variant{});
        subMatches_ = makeObject<Collection>("SubMatches", std::move(captured));
    }

    const Class& objectClass() const override {
        static const Class table = Class::of<Match>("IMatch")
                                       .property(defaultMemberId, "Value", &Match::value_, "The matched text")
                                       .property("FirstIndex", &Match::firstIndex_, "Where it starts, from 0")
                                       .property("Length", &Match::length, "In characters")
                                       .property("SubMatches", &Match::subMatches_, "What the groups captured")
                                       .build();
        return table;
    }

private:
    // Measured with textLength, as FirstIndex is, so that the two can be added to find the end of
    // the match.
    int length() const { return textLength(value_); }

    std::string value_;
    int firstIndex_;
    Ref<Collection> subMatches_;
};

class RegExp : public Object {
public:
    const Class& objectClass() const override {
        static const Class table =
            Class::of<RegExp>("IRegExp")
                .field("Pattern", &RegExp::pattern_, "What to look for")
                .field("Global", &RegExp::global_, "Every match, and not only the first")
                .field("IgnoreCase", &RegExp::ignoreCase_, "Letters match in either case")
                .field("Multiline", &RegExp::multiline_, "^ and $ match at each line")
                .method("Test", &RegExp::test, "Text", "Whether the text has a match")
                .method("Execute", &RegExp::execute, "Text", "The matches")
                .method("Replace", &RegExp::replace, "Text, Replacement", "Replaces matches; $1 is the first group")
                .build();
        return table;
    }

private:
    // Passes false whatever Global says, as one match settles the answer.
    bool test(const std::string& text) { return !search(validText(text), false).empty(); }

    Ref<Collection> execute(const std::string& text) {
        const auto subject = validText(text);
        std::vector<Variant> matches;
        // FirstIndex counts characters while search gives bytes, so each step adds the length of
        // the text between two starts instead of measuring from the beginning again. In "é1é2" the
        // digits start at bytes 2 and 5: the first step adds 1 for "é", the second 2 for "1é",
        // giving 1 and 3.
        std::size_t counted = 0;
        int index = 0;
        for (const auto& groups : search(subject, global_)) {
            index += textLength(Span{std::exchange(counted, groups[0].start), groups[0].start}.of(subject));
            matches.emplace_back(makeObject<Match>(groups, subject, index));
        }
        return makeObject<Collection>("MatchCollection", std::move(matches));
    }

    std::string replace(const std::string& text, const std::string& replacement) {
        const auto subject = validText(text);
        std::string result;
        // Holds the end of the last match, up to which the subject is already in the result.
        // Replacing \d in "a1b2" by "<$&>" adds "a", "<1>", "b", "<2>" and then the empty tail.
        // Without a match it stays 0 and the whole subject is returned.
        std::size_t copied = 0;
        for (const auto& groups : search(subject, global_)) {
            result += Span{std::exchange(copied, groups[0].end), groups[0].start}.of(subject);
            appendReplacement(result, replacement, groups, subject);
        }
        return result + subject.substr(copied);
    }

    // Compiles only when the pattern or an option differs from the last success. Global is not
    // part of the key, since search handles it. The pointer is owned by code_ and lasts until the
    // next compilation.
    const pcre2_code* compiled() {
        std::pair wanted{pattern_, dialect | (ignoreCase_ ? PCRE2_CASELESS : 0) | (multiline_ ? PCRE2_MULTILINE : 0)};
        // The test of code_ matters after a failure, which empties code_ but leaves the old key.
        // If "a" compiles, "(" fails and the script returns to "a", the keys are equal although
        // there is no program.
        if (code_ && wanted == compiledFrom_) return code_.get();
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_.reset(pcre2().compile(unitsOf(pattern_), pattern_.size(), wanted.second, &error, &offset, nullptr));
        if (!code_) throw ScriptError{Fault::patternSyntax, pattern_};
        compiledFrom_ = std::move(wanted);
        return code_.get();
    }

    std::vector<Groups> search(const std::string& subject, bool all) {
        const auto* code = compiled();
        // Sized from the pattern, so it has room for each group, and reused for all matches of
        // this search.
        const std::unique_ptr<pcre2_match_data, MatchDataFree> data{pcre2().matchDataFromPattern(code, nullptr)};
        std::vector<Groups> found;
        for (std::size_t from = 0; all || found.empty();) {
            // Skipping the UTF check requires a valid subject and a `from` that lies on the start
            // of a character or at the end.
            const int outcome =
                pcre2().match(code, unitsOf(subject), subject.size(), from, PCRE2_NO_UTF_CHECK, data.get(), nullptr);
            if (outcome == PCRE2_ERROR_NOMATCH) break;
            // Covers the other failures too, not only a match that reaches the library's limits.
            if (outcome < 0) throw ScriptError{Fault::patternTooComplex, pattern_};
            const auto whole = found.emplace_back(groupsOf(*data)).front();
            from = whole.end;
            // An empty match would be found again at the same place, so the start moves on by one
            // whole character. For x* in "ab" this gives empty matches at 0, 1 and 2; the one at
            // the end stops the loop before it can step outside the text.
            if (whole.start < whole.end) continue;
            if (from == subject.size()) break;
            utf8::next(subject, from);
        }
        return found;
    }

    // Copies the offsets, because the next match overwrites them. It takes the full count rather
    // than the number of groups that matched, so groups.size() is the same for each match of a
    // pattern.
    static Groups groupsOf(pcre2_match_data& data) {
        const auto* offsets = pcre2().ovectorPointer(&data);
        Groups groups;
        for (std::size_t i = 0; i < pcre2().ovectorCount(&data); ++i)
            groups.push_back({offsets[2 * i], offsets[2 * i + 1]});
        return groups;
    }

    std::string pattern_;
    bool global_ = false;
    bool ignoreCase_ = false;
    bool multiline_ = false;
    std::unique_ptr<pcre2_code, CodeFree> code_;
    // The pattern and options that code_ was compiled from; it counts only while code_ is set.
    std::pair<std::string, std::uint32_t> compiledFrom_;
};

} // namespace

Ref<Object> makeRegExp() {
    return makeObject<RegExp>();
}

} // namespace talvoren::vbscript
