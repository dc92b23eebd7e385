/*
 * Splits script source into tokens in a single pass. For each token, run() skips blanks,
 * continuations and a comment, notes where the token starts, and lets scan() choose a reader by
 * the next character. The readers move the shared offset and position forward through advance(),
 * and the text of the token is whatever lies between its start and the offset they leave. Tokens
 * already finished matter too, because a word behind a dot is read as a name. The first error
 * throws a ScriptError, so no partial list is returned.
 */
#include "platform/vbscript/syntax/lexer.hpp"

#include "platform/base/numbers.hpp"
#include "platform/vbscript/syntax/date_literal.hpp"

#include <algorithm>
#include <charconv>
#include <unordered_set>
#include <utility>

namespace talvoren::vbscript {
namespace {

using Kind = Token::Kind;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// The first entry that matches wins, so the symbols of two characters must stand before those of
// one: with `<` in front, `<=` would become two tokens.
constexpr std::string_view symbols[] = {"<=", ">=", "<>", "=<", "=>", "><", "<", ">", "=", "+", "-",
                                        "*",  "/",  "\\", "^",  "&",  "(",  ")", ",", ".", ":"};

// Words such as Property, Get and Default are not in the set. They reach the parser as
// identifiers, which it recognizes by their text where they have a meaning, and scripts can use
// them as names elsewhere.
bool isKeyword(std::string_view word) {
    static const std::unordered_set<std::string_view, CaseBlindHash, CaseBlindEqual> keywords{
        "And",    "ByRef",  "ByVal", "Call",     "Case",    "Class",  "Const", "Dim",      "Do",     "Each",    "Else",
        "ElseIf", "Empty",  "End",   "Eqv",      "Exit",    "False",  "For",   "Function", "GoTo",   "If",      "Imp",
        "In",     "Is",     "Let",   "Loop",     "Me",      "Mod",    "New",   "Next",     "Not",    "Nothing", "Null",
        "On",     "Option", "Or",    "Preserve", "Private", "Public", "ReDim", "Resume",   "Select", "Set",     "Stop",
        "Sub",    "Then",   "To",    "True",     "Until",   "Wend",   "While", "With",     "Xor"};
    return keywords.contains(word);
}

bool startsWord(char c) {
    // Each byte of a non-ASCII UTF-8 character is 0x80 or above, so such characters can be part of
    // names. The cast is needed where char is signed, as these bytes would be negative there.
    return isAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80;
}
bool continuesWord(char c) {
    return startsWord(c) || isDigit(c) || c == '_';
}
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

class Lexer {
public:
    explicit Lexer(std::string_view source) : source_{source} {
        if (source_.starts_with(byteOrderMark)) source_.remove_prefix(byteOrderMark.size());
    }

    std::vector<Token> run() {
        do {
            // The braces also reset the kind and literal left from the token before. skipBlanks()
            // runs before the position is noted, so that the position is that of the token and not
            // of the blanks.
            token_ = {.followsBlank = skipBlanks()};
            token_.position = position_;
            start_ = offset_;
            token_.kind = scan();
            token_.text = scanned();
            tokens_.push_back(std::move(token_));
        } while (tokens_.back().kind != Kind::end);
        return std::move(tokens_);
    }

private:
    bool atEnd() const { return offset_ >= source_.size(); }
    // Gives '\0' past the end, so callers can look ahead without checking the length.
    char peek(std::size_t ahead = 0) const {
        return offset_ + ahead < source_.size() ? source_[offset_ + ahead] : '\0';
    }
    std::string_view scanned() const { return source_.substr(start_, offset_ - start_); }
    bool followsDot() const { return !tokens_.empty() && tokens_.back().is("."); }
    [[noreturn]] void fail(Fault fault) const { throw ScriptError{fault, token_.position}; }

    void advance(std::size_t count = 1) {
        for (; count > 0; --count) {
            // UTF-8 bytes of the form 10xxxxxx continue a character, so columns count characters:
            // `é` takes two bytes but one column.
            const bool continuesCharacter = (source_[offset_++] & 0xC0) == 0x80;
            if (!continuesCharacter) ++position_.column;
        }
    }

    void skipWhile(auto belongs) {
        while (!atEnd() && belongs(peek())) advance();
    }

    void skipLineEnd() {
        // A CR LF pair is one line end; counting both would put all later line numbers off.
        offset_ += peek() == '\r' && peek(1) == '\n' ? 2 : 1;
        position_ = {position_.line + 1, 1};
    }

    /// Whether there were any on the token's own line, other than behind a continuation.
    bool skipBlanks() {
        const auto start = offset_;
        skipWhile(isSpace);
        bool skipped = offset_ != start;
        // A word cannot start with an underscore, so one found here has to be a continuation. Only
        // blanks may stand between it and the line end, and several continuations may follow each
        // other.
        while (peek() == '_') {
            advance();
            skipWhile(isSpace);
            // fail() would report the position of the previous token here, as the new one has none
            // yet.
            if (!isLineEnd(peek())) throw ScriptError{Fault::invalidCharacter, position_};
            skipLineEnd();
            skipWhile(isSpace);
            skipped = false;
        }
        // `Remark` is a name and `x.Rem` a member, so neither starts a comment.
        const bool isRemark = sameText(source_.substr(offset_, 3), "Rem") && !continuesWord(peek(3)) && !followsDot();
        // The line end is left in place, since it still has to become a token that ends the
        // statement.
        if (peek() == '\'' || isRemark) skipWhile([](char c) { return !isLineEnd(c); });
        return skipped;
    }

    Kind scan() {
        if (atEnd()) return Kind::end;
        const char c = peek();
        if (isLineEnd(c)) {
            skipLineEnd();
            return Kind::lineEnd;
        }
        if (startsWord(c)) return word();
        if (c == '[') return bracketedName();
        // Literals are tried before symbols, or the dot of `.5` and the ampersand of `&HFF` would
        // be taken for symbols.
        if (auto value = literal()) {
            token_.literal = std::move(*value);
            return Kind::literal;
        }
        return symbol();
    }

    Kind word() {
        skipWhile(continuesWord);
        // Behind a dot even a reserved word is a member name, as in `item.Next`.
        return isKeyword(scanned()) && !followsDot() ? Kind::keyword : Kind::identifier;
    }

    /// The token keeps its brackets, so that it is never taken for a keyword.
    Kind bracketedName() {
        enclosed(']', Fault::expectedBracket);
        return Kind::identifier;
    }

    Kind symbol() {
        const auto rest = source_.substr(offset_);
        const auto found = std::ranges::find_if(symbols, [&](auto text) { return rest.starts_with(text); });
        if (found == std::end(symbols)) fail(Fault::invalidCharacter);
        advance(found->size());
        return Kind::symbol;
    }

    std::optional<ast::Literal> literal() {
        const char c = peek();
        if (c == '"') return text();
        if (c == '#') return date();
        if (isDigit(c) || (c == '.' && isDigit(peek(1)))) return decimalNumber();
        if (c == '&' && upperAscii(peek(1)) == 'H') return bitPattern(16);
        if (c == '&' && upperAscii(peek(1)) == 'O') return bitPattern(8);
        return std::nullopt;
    }

    // Returns what stands between the delimiters and leaves the offset behind the closing one. The
    // content cannot run past the end of its line.
    std::string_view enclosed(char closing, Fault unclosed) {
        advance();
        const auto first = offset_;
        skipWhile([&](char c) { return c != closing && !isLineEnd(c); });
        if (peek() != closing) fail(unclosed);
        advance();
        return source_.substr(first, offset_ - 1 - first);
    }

    std::string text() {
        // A doubled quote stands for one. In `"a""b"` the first call yields a and stops at the
        // next quote, which adds a quote and the b, giving `a"b`.
        std::string value{enclosed('"', Fault::unterminatedString)};
        while (peek() == '"') value.append("\"").append(enclosed('"', Fault::unterminatedString));
        return value;
    }

    DateTime date() {
        const auto value = parseDateLiteral(enclosed('#', Fault::syntax));
        if (!value) fail(Fault::syntax);
        return *value;
    }

    std::string_view digits() {
        const auto first = offset_;
        skipWhile(isDigit);
        return source_.substr(first, offset_ - first);
    }

    /// With its sign; empty when there is none.
    std::string_view exponent() {
        // The letter counts as an exponent only with a digit behind it or its sign. Otherwise
        // nothing is taken, and in `1E` the E becomes a token of its own.
        const std::size_t signLength = peek(1) == '+' || peek(1) == '-' ? 1 : 0;
        if (upperAscii(peek()) != 'E' || !isDigit(peek(1 + signLength))) return {};
        advance();
        const auto first = offset_;
        advance(signLength);
        skipWhile(isDigit);
        return source_.substr(first, offset_ - first);
    }

    ast::Literal decimalNumber() {
        const auto whole = digits();
        if (peek() == '.') advance();
        const auto fraction = digits();
        const auto power = exponent();
        // The digits equal the whole token only without a point or exponent. 32767 is then an
        // Integer, 32768 a Long, and 2147483648 falls through to a Double.
        if (const auto integer = whole == scanned() ? tryParseInteger(whole) : std::nullopt) {
            if (std::in_range<std::int16_t>(*integer)) return static_cast<std::int16_t>(*integer);
            if (std::in_range<std::int32_t>(*integer)) return static_cast<std::int32_t>(*integer);
        }
        if (const auto number = tryParseFloat(scanned())) return *number;
        // Out of range: a number below 1 is too small to tell from 0, any other too large.
        if (isBelowOne(whole, fraction, power)) return 0.0;
        fail(Fault::invalidNumber);
    }

    /// Whether the first significant digit lies behind the decimal point.
    static bool isBelowOne(std::string_view whole, std::string_view fraction, std::string_view exponent) {
        constexpr std::int64_t beyondAnyDouble = 100'000;
        const auto firstWhole = whole.find_first_not_of('0');
        const auto firstFraction = fraction.find_first_not_of('0');
        if (firstWhole == std::string_view::npos && firstFraction == std::string_view::npos) return true;
        const auto digitsBefore = firstWhole == std::string_view::npos
                                      ? -static_cast<std::int64_t>(firstFraction)
                                      : static_cast<std::int64_t>(whole.size() - firstWhole);
        // Stands in for an exponent that does not parse as an integer; only its sign matters then.
        // The clamp below keeps the sum from overflowing.
        const auto tooLong = exponent.starts_with('-') ? -beyondAnyDouble : beyondAnyDouble;
        const auto power = exponent.empty() ? 0 : tryParseInteger(exponent).value_or(tooLong);
        return digitsBefore + std::clamp(power, -beyondAnyDouble, beyondAnyDouble) <= 0;
    }

    /// Up to 16 bits make a signed Integer and more a signed Long: &HFFFF is -1, &HFFFFFFFF too. An ampersand behind
    /// the digits makes a Long of any: &HFFFF& is 65535. Without digits the ampersand is the operator.
    std::optional<ast::Literal> bitPattern(int base) {
        const auto digits = source_.substr(offset_ + 2);
        std::uint32_t bits = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, base);
        // Nothing has been consumed yet, so scan() can go on to read the ampersand as a symbol.
        if (error == std::errc::invalid_argument) return std::nullopt;
        if (error != std::errc{}) fail(Fault::invalidNumber);
        advance(2 + static_cast<std::size_t>(end - digits.data()));
        const bool isLong = peek() == '&';
        if (isLong) advance();
        if (!isLong && bits <= 0xFFFF) return static_cast<std::int16_t>(bits);
        return static_cast<std::int32_t>(bits);
    }

    std::string_view source_;
    std::size_t offset_ = 0;
    // Offset at which the current token begins; scanned() runs from here to offset_.
    std::size_t start_ = 0;
    Position position_{1, 1};
    Token token_;
    std::vector<Token> tokens_;
};

} // namespace

std::vector<Token> tokenize(std::string_view source) {
    return Lexer{source}.run();
}

} // namespace talvoren::vbscript
