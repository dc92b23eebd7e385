#pragma once

#include "finance/cheques/saving/slip_save.hpp"

namespace talvoren {

/// The rows of a slip that was just saved, and the currency that its postings are made in.
struct StoredSlip : SlipSave {
    /// Needs at least one row.
    StoredSlip(const SlipSave& save, std::vector<Paper> rows);

    const std::string& number() const { return papers.front().*side.number; }
    /// The giver of a receiving slip, the receiver of a giving one.
    const std::string& party() const { return papers.front().*side.party; }
    DateTime date() const { return (papers.front().*side.date).dateOnly(); }
    EntegRefKey key() const { return slipKey(side, number(), party()); }
    /// Our own cheques, which name the account that they are drawn on.
    bool drawsOnAccounts() const { return kind.own && !kind.note && parameters.drawnOnAccount; }
    bool BankaTahsilPozisyonuMu() const { return AliciTuru() == Receiver::bankAccount; }

    /// "ÇEKİNİZ", "SENETLERİMİZ" and so on.
    std::string wording(bool plural) const;
    /// By the slip's rate, which must not be 0; never negative.
    double inCurrency(double amount) const;

    std::vector<Paper> papers;
    int partyCurrency = 0;
    int currency = 0; ///< The party's, or else the company's.
    double rate = 0;  ///< That of the first paper; 0 when it has none.
};

/// Empty where projects are not in use.
std::string projectOf(const Paper& paper);
/// The magnitude, with the decimals of currency amounts.
double roundedCurrencyAmount(double amount);

/// What one movement says of several papers.
class PaperSum {
public:
    explicit PaperSum(DateTime date) : date_{date} {}
    void add(const Paper& paper);

    DateTime dueDate() const { return date_ + averageDays; }

    double amount = 0;
    std::int32_t averageDays = 0; ///< Weighted by the amounts.
    std::string salesperson;      ///< The first that any names.

private:
    DateTime date_;
    double amountDays_ = 0;
};

} // namespace talvoren
