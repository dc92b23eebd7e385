#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvoren {

enum class StatementKind { query, insert, update, erase };

/// The position of a clause in its kind of statement.
enum class Clause {
    head = 0,
    from = 1,
    into = 1,
    set = 1,
    where = 2,
    values = 2,
    group = 3,
    having = 4,
    order = 5,
};

struct ClauseText {
    std::size_t position = 0; ///< The byte offset of the text.
    std::string_view text;    ///< Without the keyword, the blanks and comments around it, and a no-lock hint.
    bool hinted = false;      ///< It was cut in front of a no-lock hint.
};

/// Lines that steer a dataset from within its SQL text.
enum class QueryOption { externalDeleteSupport = 1, noDovizConvert = 2, selectedFields = 3 };

std::string_view optionLine(QueryOption option);

/// Finds the keywords of a statement, as whole words outside its literals and comments. Each keyword counts where it
/// first occurs, in a subquery too. The text must outlive the outline.
class SqlOutline {
public:
    explicit SqlOutline(std::string_view text);

    /// `word` is in upper case.
    bool hasWord(std::string_view word) const { return findWord(word, 0).has_value(); }
    bool startsWithWord(std::string_view word) const;
    bool hasOption(QueryOption option) const;
    std::optional<ClauseText> GetClauseText(StatementKind kind, Clause clause) const;

    /// False for a query, and for any text with a comment that begins "--Select".
    bool IsExecStatement() const;
    /// It creates a view, a trigger or a procedure.
    bool createsRoutine() const;
    /// What stands after INSERT INTO, SELECT ... FROM (unless `executing`), UPDATE or DELETE FROM.
    std::string_view tableText(bool executing) const;
    /// The byte offset of a table's name in the FROM list.
    std::optional<std::size_t> findTable(std::string_view name) const;

private:
    std::optional<std::size_t> findWord(std::string_view word, std::size_t from) const;

    std::string_view text_;
    /// The text in upper case, with blanks for comments and control characters and quotes for all of a literal.
    std::string mask_;
    bool markedAsQuery_ = false;
};

} // namespace talvoren
