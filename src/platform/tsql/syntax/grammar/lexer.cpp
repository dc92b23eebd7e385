/*
 * Cuts a batch into tokens in one forward pass that alternates between skipping blanks and
 * comments and reading one token at the current offset. Offset, line and column advance together,
 * so a failure points at the start of the comment, quote or text that caused it. Token texts are
 * views into the batch, which must outlive them. Literals are numbered as they are found, and an
 * opening parenthesis learns its distance to the closing one once that is reached.
 */
#include "platform/tsql/syntax/grammar/lexer.hpp"

#include "platform/base/utf8.hpp"
#include "platform/tsql/syntax/errors.hpp"
#include "platform/tsql/syntax/grammar/error_numbers.hpp"
#include "platform/tsql/syntax/numerals.hpp"

#include <unordered_set>

namespace talvoren::tsql::grammar {
namespace {

using namespace db::lexemes;
using namespace numerals;

/// The words that are names only in brackets or quotes.
bool isReserved(std::string_view word) {
    // Built once, on the first call. The hash and the comparison both ignore case, so select and
    // SELECT find the same entry.
    static const auto reserved = [] {
        const auto words = split(
            "ADD ALL ALTER AND ANY AS ASC AUTHORIZATION BACKUP BEGIN BETWEEN BREAK BROWSE BULK BY CASCADE CASE CHECK "
            "CHECKPOINT CLOSE CLUSTERED COALESCE COLLATE COLUMN COMMIT COMPUTE CONSTRAINT CONTAINS CONTINUE CONVERT "
            "CREATE CROSS CURRENT CURRENT_TIMESTAMP CURRENT_USER CURSOR DATABASE DBCC DEALLOCATE DECLARE DEFAULT "
            "DELETE DENY DESC DISTINCT DISTRIBUTED DOUBLE DROP ELSE END ESCAPE EXCEPT EXEC EXECUTE EXISTS EXTERNAL "
            "FETCH FILE FILLFACTOR FOR FOREIGN FREETEXT FROM FULL FUNCTION GOTO GRANT GROUP HAVING HOLDLOCK IDENTITY "
            "IDENTITY_INSERT IDENTITYCOL IF IN INDEX INNER INSERT INTERSECT INTO IS JOIN KEY KILL LEFT LIKE MERGE "
            "NATIONAL NOCHECK NONCLUSTERED NOT NULL NULLIF OF OFF ON OPEN OPENDATASOURCE OPENQUERY OPENROWSET OPENXML "
            "OPTION OR ORDER OUTER OVER PERCENT PIVOT PLAN PRIMARY PRINT PROC PROCEDURE PUBLIC RAISERROR READ READTEXT "
            "RECONFIGURE REFERENCES RESTORE RETURN REVERT REVOKE RIGHT ROLLBACK ROWCOUNT RULE SAVE SCHEMA SELECT "
            "SESSION_USER SET SETUSER SHUTDOWN SOME STATISTICS SYSTEM_USER TABLE TABLESAMPLE TEXTSIZE THEN TO TOP TRAN "
            "TRANSACTION TRIGGER TRUNCATE TRY_CONVERT UNION UNIQUE UNPIVOT UPDATE UPDATETEXT USE USER VALUES VARYING "
            "VIEW WAITFOR WHEN WHERE WHILE WITH WRITETEXT",
            " ");
        return std::unordered_set<std::string, CaseBlindHash, CaseBlindEqual>{words.begin(), words.end()};
    }();
    return reserved.contains(word);
}

TokenKind kindOfWord(std::string_view word) {
    // The longer prefix goes first, or @@ROWCOUNT would count as a variable.
    if (word.starts_with("@@")) return TokenKind::systemVariable;
    if (word.starts_with('@')) return TokenKind::variable;
    if (word.starts_with('$')) return TokenKind::symbol;
    return isReserved(word) ? TokenKind::keyword : TokenKind::word;
}

class Lexer {
public:
    explicit Lexer(std::string_view batch) : batch_{batch} {}

    std::vector<Token> tokenize() && {
        while (skipSpaceAndComments()) readToken();
        // The offset is at the batch's end here, so this token has an empty text. A batch of
        // blanks and comments alone yields nothing but this token.
        add(TokenKind::end, offset_);
        return std::move(tokens_);
    }

private:
    bool skipSpaceAndComments() {
        for (;;) {
            moveTo(skip<isSpace>(batch_, offset_));
            if (offset_ == batch_.size()) return false;
            if (!startsComment(batch_, offset_)) return true;
            floor_ = commentEnd(batch_, offset_);
            // The mark for a missing end is no offset to walk to, so it is tested before moveTo.
            // The position is still that of the comment's opening.
            if (floor_ == unclosed) failAt(position_, errors::unclosedComment, "Missing end comment mark '*/'");
            moveTo(floor_);
        }
    }

    void readToken() {
        const char first = batch_[offset_];
        const char second = byteAt(batch_, offset_ + 1);
        if (first == '\'') return readText(LiteralKind::text, offset_);
        // Tested before words, or the N would become a word of its own. The quote must follow at
        // once: N 'a' is a word and then a text.
        if (upperAscii(first) == 'N' && second == '\'') return readText(LiteralKind::national, offset_ + 1);
        // Numbers come before words and symbols, since a word byte may be a digit and a minus sign
        // may belong to the literal. What stands behind floor_ helps to decide the latter.
        const bool number = startsNumber(batch_, offset_) || startsNegativeNumber(batch_, offset_, floor_);
        if (number || currencySignLength(batch_, offset_) != 0) return readNumberToken();
        if (first == '[' || first == '"') {
            floor_ = closedQuote(offset_).end;
            add(TokenKind::quotedName, floor_);
        } else if (isWordByte(first)) {
            const auto end = skip<isWordByte>(batch_, offset_);
            add(kindOfWord(batch_.substr(offset_, end - offset_)), end);
        } else if (first == ':' && isWordByte(second) && !isDigit(second)) {
            // The colon stays in the token's text, as in :id. Before a digit or a blank it is a
            // plain symbol.
            add(TokenKind::parameter, skip<isWordByte>(batch_, offset_ + 1));
        } else {
            readSymbol(first, second);
        }
    }

    Quoted closedQuote(std::size_t offset) const {
        const auto quoted = quotedAt(batch_, offset);
        if (quoted.end == unclosed) failAt(position_, errors::unclosedQuote, "Unclosed quotation mark");
        return quoted;
    }

    /// Every width and cut of a text counts its characters, which a text that is not UTF-8 does not have.
    void readText(LiteralKind kind, std::size_t quote) {
        const auto quoted = closedQuote(quote);
        // The end lies behind the closing quote. For N'ab' at offset 0 the quote is at 1 and the
        // end at 5, so 2 bytes are cut from offset 2. Doubled quotes stay doubled in this view.
        const auto text = batch_.substr(quote + 1, quoted.end - quote - 2);
        if (!utf8::isValid(text)) failUnsupported(position_, "A text that is not UTF-8");
        addLiteral({kind, quoted.doubled, text}, quoted.end);
    }

    void readNumberToken() {
        auto end = offset_;
        // Moves end behind the number, which addLiteral then needs.
        const auto number = readNumber(batch_, end);
        addLiteral(number, end);
    }

    void readSymbol(char first, char second) {
        const auto among = [](char c, std::string_view set) { return set.find(c) != std::string_view::npos; };
        // Operators of two bytes are one token: <= and += by the first test, <> by the second, !<
        // and !> by the third.
        const bool pair = (second == '=' && among(first, "<>!+-*/%&|^")) || (first == '<' && second == '>') ||
                          (first == '!' && among(second, "<>"));
        // Runs before add, while the count of tokens is still the index of this symbol. With ( at
        // index 4 and its ) at index 6, the span is 2. A closing parenthesis without an opening
        // one changes no span.
        if (first == '(') open_.push_back(tokens_.size());
        if (first == ')' && !open_.empty()) {
            tokens_[open_.back()].span = tokens_.size() - open_.back();
            open_.pop_back();
        }
        add(TokenKind::symbol, offset_ + (pair ? 2 : 1));
    }

    void addLiteral(LiteralView literal, std::size_t end) {
        add(TokenKind::literal, end);
        tokens_.back().literal = literal;
        tokens_.back().ordinal = literalCount_++;
        floor_ = end;
    }

    void add(TokenKind kind, std::size_t end) {
        // The text and position must be taken before moveTo changes the offset and the position.
        tokens_.push_back({kind, batch_.substr(offset_, end - offset_), position_});
        moveTo(end);
    }

    void moveTo(std::size_t end) {
        for (; offset_ < end; ++offset_) {
            // Bytes 0x80 to 0xBF continue a UTF-8 character and add no column, so é advances it by
            // one, not two.
            const bool continuesCharacter = (batch_[offset_] & 0xC0) == 0x80;
            if (!continuesCharacter) ++position_.column;
            if (batch_[offset_] == '\n') position_ = {position_.line + 1, 1};
        }
    }

    std::string_view batch_;
    std::size_t offset_ = 0;
    /// Behind the last literal, comment or quoted name.
    std::size_t floor_ = 0;
    ast::Position position_;
    std::size_t literalCount_ = 0;
    std::vector<Token> tokens_;
    /// The indexes of the parentheses not yet closed.
    std::vector<std::size_t> open_;
};

} // namespace

std::vector<Token> tokenize(std::string_view batch) {
    return Lexer{batch}.tokenize();
}

} // namespace talvoren::tsql::grammar
