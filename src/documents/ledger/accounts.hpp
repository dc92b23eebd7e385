#pragma once

#include "documents/ledger/subject.hpp"

#include <map>

namespace talvoren {

/// The accounts of the items of one detail code in one branch: a row of TBLSTMUHDETAY.
struct StockAccounts {
    ShortText<35> Alis_Hesabi;
    ShortText<35> ALISTAN_IADE;
    ShortText<35> Satis_Hesabi;
    ShortText<35> Satistan_Iade;
    Numbered<ShortText<35>, 8> Satis_Diger;
};

/// Nothing when the branch has no such row.
std::optional<StockAccounts> StokMuhasebeDetayiOku(TXQuery& query, int detailCode, int branch);

/// What goods are grouped by.
struct GoodsKey {
    int detailCode = 0;
    std::string vatSuffix; ///< Two digits, where each VAT rate has its own account.
    auto operator<=>(const GoodsKey&) const = default;
};

enum class DiscountKind { lines = 1, freeGoods, general1, general2, general3 };
inline constexpr int discountKindCount = 5;

/// The accounts of one kind of discount.
struct THesKod {
    ShortText<35> purchase;
    ShortText<35> sales;
};

/// Decides which ledger account each amount of a document goes to. It asks the database nothing twice.
class LedgerAccounts {
public:
    static constexpr int ownBranch = -1;

    explicit LedgerAccounts(const TransferSubject& subject);

    /// The line's detail code, plus 100 times its warehouse where each warehouse has accounts of its own.
    int DetayAnahtari(const TGnlKalem& line) const;
    GoodsKey GenisDetayAnahtari(const TGnlKalem& line) const;

    /// Stops the transfer when there is none.
    const StockAccounts& ofDetailCode(int detailCode, int branch = ownBranch);
    std::string StokHesapKoduAl(const GoodsKey& key, int branch = ownBranch);
    /// That of all goods, where they are not posted by item.
    std::string defaultGoodsAccount() const;
    /// One account for the sales codes 2 to 4 alike, and the stock account of warehouse documents that are not posted
    /// by item.
    const std::string& furtherSalesAccount() const { return subject_.stock.SatHesKod3; }

    // Each stops the transfer when its parameter names no account.
    std::string discountAccountOfItems(int detailCode);
    std::string specialTaxAccountOfItems(int detailCode, char parameter);

    /// The number of the company's VAT rate that equals this one.
    std::optional<int> vatRateNumber(double rate) const;
    const std::string& vatAccount(int rateNumber) const;

    const THesKod& discountPair(DiscountKind kind);
    std::string IskontoHesapKoduSec(DiscountKind kind);
    std::string IskontoTipiHesapKodu(int discountType);

    /// Postings to it carry a reference code.
    bool ReferansHesabiMi(const std::string& account);

private:
    std::string purchaseAccount(const StockAccounts& accounts);
    std::string salesAccount(const StockAccounts& accounts);
    std::string bySpecialCode(const StockAccounts& accounts, const std::string& account, char digit);
    bool specialCodeApplies(bool enabled) const;
    std::string plainGoodsAccount() const;
    std::string accountOfDigit(int detailCode, int digit, std::string_view parameter);
    Numbered<THesKod, discountKindCount> readDiscountPairs();
    /// The first cell; empty when there is none.
    std::string lookUp(const SqlText& statement);

    const TransferSubject& subject_;
    const bool byVatRate_;
    std::map<std::pair<int, int>, StockAccounts> details_;
    std::map<std::string, std::string> answers_;
    std::optional<Numbered<THesKod, discountKindCount>> discountPairs_;
};

} // namespace talvoren
