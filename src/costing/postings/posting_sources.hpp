#pragma once

#include "costing/postings/entry_writer.hpp"
#include "costing/run/cost_messages.hpp"

#include <array>
#include <map>
#include <optional>
#include <tuple>

namespace talvoren {

// Where the posting passes find their accounts, and where they sum a main group's amounts before they post them.

/// What stands in for a missing account, so that the entry still shows the group whose account is missing.
std::string creditPlaceholder(std::string_view group);
std::string debitPlaceholder(std::string_view group);
std::string reflectionPlaceholder(std::string_view group);

/// The side letters of the working rows.
inline constexpr char creditSide = 'A';
inline constexpr char debitSide = 'B';

/// A main group's amounts summed by account, reference and side; the groups, accounts and references in upper case.
class WorkingRows {
public:
    struct Key {
        std::string mainGroup;
        std::string account;
        std::string reference;
        char side = debitSide;
        auto operator<=>(const Key&) const = default;
    };
    struct Sums {
        double amount = 0; ///< Negative for a credit.
        double quantity = 0;
        double fxAmount = 0;

        void add(double more, double moreQuantity, double moreFx) {
            amount += more;
            quantity += moreQuantity;
            fxAmount += moreFx;
        }
    };

    /// The row of the key, made empty when it is not there yet.
    Sums& operator[](Key key);
    /// In the order of their keys.
    const std::map<Key, Sums>& rows() const { return rows_; }

private:
    std::map<Key, Sums> rows_;
};

/// The accounts of an item's accounting detail code in the branch of the current row.
struct DetailAccounts {
    std::string purchase;               ///< Alis_Hesabi
    std::array<std::string, 8> other{}; ///< SATIS_DIGER_1 to SATIS_DIGER_8
};

std::optional<DetailAccounts> MuhDetayBul(CostEntryWriter& entries, int detailCode);
/// By the item's card; nothing when the card or its detail row is missing.
std::optional<DetailAccounts> itemDetailAccounts(CostEntryWriter& entries, std::string_view stockCode);

/// A consumed item with one of its cost groups.
struct ItemCostKind {
    std::string group;
    char kind = ' '; ///< The first letter of STSABITEK.TUR.
    /// 'A', 'M' and 'Y' are products of a cost group, which take that group's accounts.
    bool isProduct() const { return kind == 'A' || kind == 'M' || kind == 'Y'; }
};
/// One for each of the item's cost groups, for all branches and for the current row's.
std::vector<ItemCostKind> itemCostKinds(CostEntryWriter& entries, std::string_view stockCode);

/// The group's product account, of the columns that begin with the prefix.
std::string MamulHesabi(const TXKavSet& group, std::string_view prefix);
std::string MamulHesabiAl(const TXKavSet& group);

/// The accounts of the production line: semi-finished production, direct material and its reflection.
struct ProductionLineAccounts {
    std::string semiFinished; ///< 151
    std::string material;     ///< 710
    std::string reflection;   ///< 711
};
ProductionLineAccounts productionLineAccounts(CostRun& run, const DetailAccounts& detail);

/// The first letter of a text, or the default when it is empty.
char firstLetter(std::string_view text, char otherwise = ' ');
/// The day on which the standard cost rows are dated, quoted for SQL: per produced unit, in MALIYET and MALISARF.
SqlText standardCostKey();
/// The main group's reference code; nothing, once the user is told with the message, when MALIANAG does not know it.
std::optional<std::string> knownMainGroup(std::string_view mainGroup, CostMessage missing, std::string_view separator);
/// The period's key date, quoted for SQL.
SqlText periodKey(const CostRun& run);

/// A column of a row as a number.
double amountIn(const TXKavSet& row, std::string_view column);

/// What a consumption row of MALISARF gives, or a standard of it.
struct ConsumedAmounts {
    double quantity = 0;
    double amount = 0;
    double fxAmount = 0;

    ConsumedAmounts operator*(double factor) const { return {quantity * factor, amount * factor, fxAmount * factor}; }
    ConsumedAmounts operator-(const ConsumedAmounts& other) const {
        return {quantity - other.quantity, amount - other.amount, fxAmount - other.fxAmount};
    }
};
ConsumedAmounts consumedOf(const TXKavSet& row);

/// A message of the cost module, the code and a line break: what the provider reports for a line it cannot write.
std::string failureText(CostMessage message, std::string_view code);

} // namespace talvoren
