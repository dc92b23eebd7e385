#pragma once

#include "integration/records/rounding.hpp"
#include "integration/records/staging_record.hpp"

namespace talvoren {

class TXQuery;

/// Its runs never take the transaction type of a window, and post for one branch after another.
inline constexpr int costingModule = 28;

/// What every provider does to a record of an amount before it writes it.
class RecordPreparation {
public:
    /// Which records are stamped with the session's transaction type.
    enum class Stamping { allButTypedJournalLines, all };

    RecordPreparation(TXQuery& query, Stamping stamping) : query_{query}, stamping_{stamping} {}

    /// Rounds the amounts, stamps the transaction type, and replaces the account as that type asks.
    void apply(TMuhKayit& record) const;

private:
    void stampTransactionType(TMuhKayit& record) const;
    void replaceAccount(TMuhKayit& record) const;

    TXQuery& query_;
    Stamping stamping_;
    AmountRounding rounding_{{.ModulNo = 13, .ProgramNo = 1}};
};

} // namespace talvoren
