#pragma once

#include "documents/model/header.hpp"

namespace talvoren {

/// Which rows of a line table are a document's.
struct MovementKey {
    DocumentKind kind = DocumentKind::salesInvoice;
    std::string number;
    std::string account;
    char spare = spareLetter::none;
    std::optional<int> branch = {}; ///< Every branch without one.
    bool ofAllBranches = false;     ///< An invoice or order then ignores `branch`.
    char direction = 0;             ///< The kind's own without one.

    static MovementKey of(const TGnlUst& header, std::optional<int> branch);
};

enum class CardJoin {
    none,
    view,  ///< With the columns of FATURASTSABIT.
    tables ///< With the same from the tables behind it, whichever branch the card is of.
};

struct MovementSelect {
    SqlText columns = "*"; ///< Without a join.
    CardJoin cards = CardJoin::none;
    TableAccess access = TableAccess::view;
    bool bareTable = false; ///< The direct table, without the descriptions of warehouse and configuration.
    bool firstRowOnly = false;
};

/// The statement that selects a document's lines. Further "And" conditions and an "Order By" may follow it.
SqlText HareketSqlOlustur(const MovementKey& key, const MovementSelect& select = {});
/// Its " Where ..." alone, with bare column names, for a statement of the caller's own.
SqlText movementCondition(const MovementKey& key);

/// COLUMN = 'M001'; COLUMN Is Null for a warehouse document that has no account.
SqlText accountIs(const SqlText& column, const std::string& account);
/// COLUMN = 'X'; COLUMN = NULL for the character 0.
SqlText KarakterKosulu(const SqlText& column, char letter);

} // namespace talvoren
