#pragma once

#include "finance/vouchers/line/parameters.hpp"
#include "finance/vouchers/line/record.hpp"
#include "finance/vouchers/posting/general_voucher.hpp"
#include "integration/records/staging_record.hpp"

// The inside of TGenelDekont.

namespace talvoren {

/// What a line's postings are made of. A code that the company does not use is empty.
struct PostedLine {
    enum class Kind { account, ledger, bank, stock };

    explicit PostedLine(const TGenelDekont& engine);

    double gross() const { return amount + vat; }
    double onItsSide(double value) const { return debit ? value : -value; }
    /// As movements show the voucher: A12.
    std::string documentNumber() const { return series + number; }
    /// With the voucher's numbers and the tag at its end, if the parameters ask for them.
    std::string numberedDescription(int width, std::string_view tag = {}) const;
    /// A stock line that changes the item's value, but not its quantity.
    bool valueOnly() const;
    /// In the engine's currency; nothing when it has none.
    std::optional<double> converted(double value) const;

    const TGenelDekont& engine;
    TXKavSet& row;
    VoucherLine stored; ///< The row, read.
    Kind kind;
    bool debit;
    std::string code;
    std::string series;
    std::string number;
    std::string project;
    std::string representative;
    DateTime date;
    double quantity;
    double amount;
    double vat;
    std::int16_t currency;
    double currencyAmount;
    double currencyVat;
    std::int16_t valueDays;
    VoucherSwitches switches; ///< Of the engine's voucher parameters.
};

/// Writes the movement of the account, bank account or item.
void writeMovement(const PostedLine& line);
/// FISNO of a stock line's movement: A/12.
std::string stockSlipNumber(std::string_view series, std::string_view number);
/// The branch of a stock line's movement.
int stockBranch(const TGenelDekont& engine);

/// Adds the line's own record and those of its taxes.
void addLedgerRecords(const PostedLine& line, RecordKind kind, TBaseARProvider& provider);

} // namespace talvoren
