#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The windows of a cash invoice's collections, as plain data: the server gathers what a form shows, the form gives
// back what was entered, and the lookups it needs while open go through the desks, which the server implements.

namespace talvoren {

/// One collection as the quick collection form shows and enters it.
struct CollectionEntry {
    std::string contract; ///< Empty or "NAKİT" for cash, else the code of a card contract.
    std::int32_t instalments = 0;
    std::int32_t currency = 0;
    double currencyAmount = 0;
    double rate = 0;
    double amount = 0;
    std::string cardNumber; ///< As typed.
    std::string reportCode1;
    std::string reportCode2;
    std::string projectCode;
    std::string salesmanCode;
    std::string referenceCode;
    std::int32_t customerCurrency = 0;
    double customerAmount = 0;
};

/// What the quick collection form opens with.
struct QuickCollectionSheet {
    std::string customerCode;
    std::string customerName;
    std::string documentNumber;
    /// The document number is the next cash voucher's, not the person's to type.
    bool documentNumberFixed = false;
    /// To be collected. Without one the person names the customer, the document and the day of the collections.
    double amount = 0;
    std::string cashBox;
    std::string dateText; ///< In the session's short date format.
    bool showDate = false;
    /// Given to new rows until a row is stored.
    std::int32_t currency = 0;
    std::string projectCode;
    std::string salesmanCode;
    std::string referenceCode;
    // Which fields the company uses.
    bool currencyTracked = false;
    bool currencyEditable = false; ///< The currency is not fixed by the invoice.
    bool reportCodes = false;
    bool projects = false;
    bool salesmen = false;
    bool references = false;
    bool customerCurrencyColumns = false;
    bool multiCurrencyCustomers = false;
    int amountDecimals = 2;
    int rateDecimals = 4;
    int currencyAmountDecimals = 2;
    /// The currencies' table as the session's database names it, for the lookup of a currency.
    std::string currencyTable = "KUR";
    std::vector<CollectionEntry> entries; ///< Those that the invoice already has.
};

struct QuickCollectionAnswer {
    std::vector<CollectionEntry> entries;
    std::string dateText;
    std::string customerCode;
    std::string documentNumber;
};

/// A customer as the quick collection form shows it.
struct CollectionCustomer {
    std::string name;
    std::string salesmanCode;
};

/// The collections already kept for a customer's document on a day, and whether they may still change.
struct CollectionRows {
    std::vector<CollectionEntry> entries;
    bool voucherLocked = false; ///< Their ledger voucher is not this user's to change.
    bool bankLocked = false;    ///< The bank has already handled one of them.
};

/// The server's answers to the quick collection form while it is open.
class CollectionDesk {
public:
    virtual ~CollectionDesk() = default;

    /// The description of a card contract; nothing for an unknown one.
    virtual std::optional<std::string> contractName(const std::string& code) = 0;
    virtual bool currencyKnown(std::int32_t currency) = 0;
    /// The rate of the currency today; 0 when there is none.
    virtual double todaysRate(std::int32_t currency) = 0;
    virtual bool cardNumberValid(const std::string& number) = 0;
    enum class Code { project, salesman, reference };
    virtual bool codeKnown(Code kind, const std::string& code) = 0;
    /// Nothing for an unknown customer.
    virtual std::optional<CollectionCustomer> customer(const std::string& code) = 0;
    /// Where the form was opened without an amount: the rows are from now on those of that customer's document on
    /// that day (a text in the session's short date format).
    virtual CollectionRows openRows(const std::string& customer, const std::string& document,
                                    const std::string& dateText) = 0;
    /// The checks before a row is stored, which may complete it (the customer's currency): the name of the control that
    /// must be corrected, or nothing when the row may be stored.
    virtual std::optional<std::string> refusal(CollectionEntry& entry) = 0;
};

/// What the currency and rate dialog opens with.
struct CurrencyRateSheet {
    std::int32_t currency = 0;
    double rate = 0;
    bool currencyEditable = true;
    int conversion = 0; ///< 0 buying, 1 selling, 2 effective buying, 3 effective selling.
    std::string dateText;
};

struct CurrencyRateAnswer {
    std::int32_t currency = 0;
    double rate = 0;
};

struct CurrencyUnit {
    std::string name;
    std::int32_t unit = 1;
};

/// The server's answers to the currency and rate dialog while it is open.
class CurrencyRateDesk {
public:
    virtual ~CurrencyRateDesk() = default;

    /// Nothing for an unknown currency.
    virtual std::optional<CurrencyUnit> currency(std::int32_t number) = 0;
    /// The rate of the conversion on the day (a text in the session's short date format); 0 when there is none.
    virtual double rate(std::int32_t currency, int conversion, const std::string& dateText) = 0;
};

} // namespace talvoren
