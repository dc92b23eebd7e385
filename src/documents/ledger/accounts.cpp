/*
 * Chooses the ledger accounts of goods, VAT, discounts and special taxes from parameters, the
 * stock detail row and the special code tables. A line becomes a GoodsKey, which StokHesapKoduAl
 * turns into an account by side, return and special code, with the VAT rate in its last two
 * characters where rates are kept apart. Answers stay in details_, answers_ and discountPairs_ for
 * the life of the object, which is bound to one subject and must not outlive it. A missing detail
 * row, or a digit that names no account, stops the transfer.
 */
#include "documents/ledger/accounts.hpp"

#include "documents/ledger/messages.hpp"
#include "documents/storage/record_columns.hpp"
#include "documents/totals/totals.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

// Warehouse 3 with detail code 7 gives 307. The keys stay distinct as long as detail codes are
// below 100.
constexpr int codesPerWarehouse = 100;
constexpr int suffixLength = 2;

using SpecialCodeColumn = Numbered<char, 4>;

constexpr RecordColumn<StockAccounts> stockAccountColumns[] = {
    column<&StockAccounts::Alis_Hesabi>("Alis_Hesabi"),   column<&StockAccounts::ALISTAN_IADE>("ALISTAN_IADE"),
    column<&StockAccounts::Satis_Hesabi>("Satis_Hesabi"), column<&StockAccounts::Satistan_Iade>("Satistan_Iade"),
    column<&StockAccounts::Satis_Diger>("Satis_Diger_#"),
};

/// The digit of the last entry that has this special code and a digit from '2' to `highest`; else 0.
char digitOfSpecialCode(char code, const SpecialCodeColumn& codes, const SpecialCodeColumn& digits, char highest) {
    // The null character, not '0', marks no match, and callers test for it. A later entry
    // overwrites an earlier one: if the code has the digits '3' and then '5', the answer is '5',
    // or '3' when highest is '4'.
    char found = 0;
    for (int entry = 1; entry <= codes.size(); ++entry)
        if (codes[entry] == code && digits[entry] >= '2' && digits[entry] <= highest) found = digits[entry];
    return found;
}

std::string withSuffix(const std::string& account, const std::string& suffix) {
    // An empty account stays empty instead of becoming a bare suffix. Otherwise the last two
    // characters are replaced, so "15301000" with "18" becomes "15301018".
    if (suffix.empty() || account.empty()) return account;
    return leftText(account, textLength(account) - suffixLength) + suffix;
}

} // namespace

std::optional<StockAccounts> StokMuhasebeDetayiOku(TXQuery& query, int detailCode, int branch) {
    if (!query.OpenSQL(sql("Select * From TBLStMuhDetay {} Where Sube_Kodu = {} And Muh_DetayKod = {}", NoLockHint(),
                           branch, detailCode)))
        return std::nullopt;
    StockAccounts accounts;
    readColumns(query, accounts, stockAccountColumns);
    return accounts;
}

LedgerAccounts::LedgerAccounts(const TransferSubject& subject)
    : subject_{subject}, byVatRate_{SatisKdvDetayliMi(subject.document)} {}

int LedgerAccounts::DetayAnahtari(const TGnlKalem& line) const {
    // A line without a warehouse keeps the bare detail code even when LOKAL_MUH is on.
    const bool byWarehouse = subject_.Prm.LOKAL_MUH.on() && line.rest->Depo_Kodu > 0;
    return line.card->MUH_DETAYKODU + (byWarehouse ? codesPerWarehouse * line.rest->Depo_Kodu : 0);
}

GoodsKey LedgerAccounts::GenisDetayAnahtari(const TGnlKalem& line) const {
    // Padded because withSuffix replaces exactly two characters: a rate of 8 gives "08". Where
    // rates are not kept apart, the empty suffix groups them together and leaves the account
    // unchanged.
    return {DetayAnahtari(line), byVatRate_ ? PadLeft(floatToText(line.StHar_KDV), suffixLength, '0') : ""};
}

const StockAccounts& LedgerAccounts::ofDetailCode(int detailCode, int branch) {
    // A negative branch falls back on that of the request, then on that of the session. This is
    // settled before the key is built, so a default and the same branch given outright share one
    // entry.
    if (branch < 0) branch = subject_.request.branch;
    if (branch < 0) branch = session().GetSubeKodu();
    const std::pair key{detailCode, branch};
    if (const auto known = details_.find(key); known != details_.end()) return known->second;

    const auto message = [&](int number) { return fmt::format("{} {}", detailCode, documentMessage(number)); };
    auto accounts = StokMuhasebeDetayiOku(subject_.document.Query, detailCode, branch);
    // stop must not return here, since accounts is dereferenced below.
    if (!accounts) subject_.stop(message(failureOf(LedgerStep::detailRecord)));
    subject_.document.HataForm.inform(message(successOf(LedgerStep::detailRecord)));
    // The reference stays valid while further details are added, because std::map does not move
    // its elements.
    return details_.emplace(key, std::move(*accounts)).first->second;
}

std::string LedgerAccounts::StokHesapKoduAl(const GoodsKey& key, int branch) {
    // Without posting by item the key and the branch have no effect, and no VAT suffix is applied.
    if (!subject_.postsByItem()) return plainGoodsAccount();
    const auto& accounts = ofDetailCode(key.detailCode, branch);
    return withSuffix(subject_.purchaseSide() ? purchaseAccount(accounts) : salesAccount(accounts), key.vatSuffix);
}

bool LedgerAccounts::specialCodeApplies(bool enabled) const {
    // With the switch on, a return keeps its ordinary return account; with it off, the special
    // code overrides that too.
    return enabled && isSpecialCode(subject_.header.KOD1) &&
           !(subject_.isReturn() && faturaSwitch("IADE_ISE_OZEL_KOD1_OLDUGUNDA_HESAP_DEGISMESIN"));
}

std::string LedgerAccounts::purchaseAccount(const StockAccounts& accounts) {
    const auto& Prm = subject_.Prm;
    if (!specialCodeApplies(Prm.OKOD1_ALMUHKODD.on()))
        return subject_.isReturn() ? accounts.Satistan_Iade : accounts.Alis_Hesabi;
    // Once a special code applies, the fallback is Alis_Hesabi for returns as well. salesAccount
    // works the same way with Satis_Hesabi.
    return bySpecialCode(accounts, accounts.Alis_Hesabi,
                         digitOfSpecialCode(subject_.header.KOD1, Prm.ALIS_KODUN_DEGERI, Prm.ALIS_KODU, '9'));
}

std::string LedgerAccounts::salesAccount(const StockAccounts& accounts) {
    const auto& invoicing = subject_.invoicing;
    if (!specialCodeApplies(invoicing.Okod1SatMuhKodd))
        return subject_.isReturn() ? accounts.ALISTAN_IADE : accounts.Satis_Hesabi;
    return bySpecialCode(accounts, accounts.Satis_Hesabi,
                         digitOfSpecialCode(subject_.header.KOD1, invoicing.KodunDegeri, invoicing.SatisKodu, '9'));
}

std::string LedgerAccounts::bySpecialCode(const StockAccounts& accounts, const std::string& account, char digit) {
    // A row for the code in Ozelkod1 wins over the digit, and the digit over the given account.
    // Digit '2' takes Satis_Diger[1] and '9' takes Satis_Diger[8], the last one.
    auto own = lookUp(sql("Select Hesap_Kodu From Ozelkod1 {} Where Ozelkod = {}", NoLockHint(), subject_.header.KOD1));
    if (!isBlank(own)) return own;
    return digit != 0 ? accounts.Satis_Diger[digit - '1'].str() : account;
}

std::string LedgerAccounts::plainGoodsAccount() const {
    const auto& stock = subject_.stock;
    return subject_.isReturn() ? subject_.bySide(stock.IadeAlHesKod, stock.IadeSatHesKod)
                               : subject_.bySide(stock.AlisHesKod, stock.SatisHesKod);
}

std::string LedgerAccounts::defaultGoodsAccount() const {
    const auto type = subject_.header.TIPI;
    const char code = subject_.header.KOD1;
    const bool ordinarySale = !subject_.purchaseSide() && (type == ft_Kapali || type == ft_Acik || type == ft_Muhtelif);
    if (!ordinarySale || !isSpecialCode(code)) return plainGoodsAccount();

    // Digits above '4' are ignored here, though posting by item accepts up to '9'. The digit
    // counts as a plain yes or no, and either the sales or the purchase codes can supply it.
    constexpr char highestDigit = '4';
    const auto& invoicing = subject_.invoicing;
    const auto& Prm = subject_.Prm;
    const bool bySalesCode = invoicing.Okod1SatMuhKodd &&
                             digitOfSpecialCode(code, invoicing.KodunDegeri, invoicing.SatisKodu, highestDigit) != 0;
    const bool byPurchaseCode =
        Prm.OKOD1_ALMUHKODD.on() && digitOfSpecialCode(code, Prm.ALIS_KODUN_DEGERI, Prm.ALIS_KODU, highestDigit) != 0;
    return bySalesCode || byPurchaseCode ? furtherSalesAccount() : plainGoodsAccount();
}

/// 1 is the sales account, 2 to 9 the further ones.
std::string LedgerAccounts::accountOfDigit(int detailCode, int digit, std::string_view parameter) {
    const auto& accounts = ofDetailCode(detailCode);
    // The eight further accounts make 1 to 9 the valid range; anything else would index outside
    // Satis_Diger. Digit 2 is its entry 1, hence the minus one below.
    if (digit < 1 || digit > accounts.Satis_Diger.size() + 1)
        subject_.stop(fmt::format("{} parametresi bir stok muhasebe detay hesabı göstermiyor.", parameter));
    return digit == 1 ? accounts.Satis_Hesabi : accounts.Satis_Diger[digit - 1];
}

std::string LedgerAccounts::discountAccountOfItems(int detailCode) {
    using Choice = std::pair<char, std::string_view>;
    const auto& invoicing = subject_.invoicing;
    const auto [digit, parameter] = subject_.isReturn()
                                        ? subject_.bySide(Choice{company().purchaseReturnDiscountDigit, "YEDEK21"},
                                                          Choice{company().salesReturnDiscountDigit, "YEDEK22"})
                                        : subject_.bySide(Choice{invoicing.AliskHangiSatkod, "ALISK_HANGI_SATKOD"},
                                                          Choice{invoicing.SatiskHangiSatkod, "SATISK_HANGI_SATKOD"});
    // Subtracting '0' puts a blank at -16 and letters above 9, so a parameter that is no digit
    // stops the transfer with its name in the message.
    return accountOfDigit(detailCode, digit - '0', parameter);
}

/// The parameter's 1 stands for the company's own account, so the item's accounts begin at 2.
std::string LedgerAccounts::specialTaxAccountOfItems(int detailCode, char parameter) {
    // '2' becomes 1 and so Satis_Hesabi, '3' becomes 2 and so Satis_Diger[1]. '1' becomes 0, which
    // would stop the transfer, so callers must deal with it first.
    return accountOfDigit(detailCode, parameter - '1', subject_.purchaseSide() ? "YEDEK23" : "YEDEK24");
}

std::optional<int> LedgerAccounts::vatRateNumber(double rate) const {
    const auto& invoicing = subject_.invoicing;
    // The smaller bound keeps the number within the array even if KacKdv is larger. Rates are
    // compared exactly, and the first of two equal ones wins.
    for (int number = 1; number <= std::min(invoicing.KacKdv, invoicing.KdvOrani.size()); ++number)
        if (company().KdvOrani(number) == rate) return number;
    return std::nullopt;
}

// Expects a number that vatRateNumber has found, because the range is not checked here.
const std::string& LedgerAccounts::vatAccount(int rateNumber) const {
    const auto& invoicing = subject_.invoicing;
    return subject_.isReturn() ? subject_.bySide(invoicing.IadeKdvInd, invoicing.IadeKdvOde)[rateNumber]
                               : subject_.bySide(invoicing.IndKdvHesKod, invoicing.TahedKdvHesKod)[rateNumber];
}

Numbered<THesKod, discountKindCount> LedgerAccounts::readDiscountPairs() {
    Numbered<THesKod, discountKindCount> pairs;
    const auto& invoicing = subject_.invoicing;
    if (!invoicing.Ozelkod2Degisim) {
        for (int kind = 1; kind <= pairs.size(); ++kind)
            pairs[kind] = {invoicing.AlisHesKodIsk[kind], invoicing.VeriskHesKod[kind]};
        return pairs;
    }

    auto& query = subject_.document.Query;
    const auto& header = subject_.header;
    const int branch = subject_.request.interBranch ? header.GitSube_Kodu : subject_.document.Sube;
    // A missing code needs Is Null, since a comparison with null by = matches no row in SQL.
    const auto ofCode =
        isSpecialCode(header.KOD2) ? sql("Where OZELKOD2DEGERI = {}", header.KOD2) : "Where OZELKOD2DEGERI Is Null";
    try {
        // The second query runs when the first finds no row for the special code, and accepts any
        // row of the branch. The loop reads from whichever query succeeded, as both use the same
        // object.
        if (query.OpenSQL(sql("Select * From FatuIsk {} And Sube_Kodu = {}", ofCode, branch)) ||
            query.OpenSQL(sql("Select * From FatuIsk Where Sube_Kodu = {}", branch)))
            for (int kind = 1; kind <= pairs.size(); ++kind)
                pairs[kind] = {query["ALIS_HES_KOD_" + std::to_string(kind)].AsString(),
                               query["VERISK_HES_KOD_" + std::to_string(kind)].AsString()};
    } catch (const Exception& failure) {
        // A failure is told but not raised: pairs not yet filled are returned empty, and
        // discountPair keeps them.
        subject_.document.HataForm.addError(failure.what());
    }
    return pairs;
}

const THesKod& LedgerAccounts::discountPair(DiscountKind kind) {
    if (!discountPairs_) discountPairs_ = readDiscountPairs();
    // DiscountKind starts at 1 to match both the numbering of the pairs and the column endings _1
    // to _5.
    return (*discountPairs_)[static_cast<int>(kind)];
}

std::string LedgerAccounts::IskontoHesapKoduSec(DiscountKind kind) {
    const auto& pair = discountPair(kind);
    return subject_.bySide(pair.purchase, pair.sales);
}

std::string LedgerAccounts::IskontoTipiHesapKodu(int discountType) {
    return lookUp(sql("Select MuhasebeKodu From Iskontip {} Where IskontoTip = {}", NoLockHint(), discountType));
}

bool LedgerAccounts::ReferansHesabiMi(const std::string& account) {
    // One CREF column equal to HS_BLKZ is enough. The query selects the account itself, so a
    // non-empty answer means yes.
    return !lookUp(sql("SELECT HESAP_KODU FROM MUPLAN {0},MUHAPRM {0} WHERE "
                       "((CREF1 = HS_BLKZ) OR(CREF2 = HS_BLKZ) OR(CREF3 = HS_BLKZ) OR(CREF4 = HS_BLKZ) OR "
                       "(CREF5 = HS_BLKZ))AND HESAP_KODU = {1}",
                       NoLockHint(), account))
                .empty();
}

std::string LedgerAccounts::lookUp(const SqlText& statement) {
    // The statement text is the cache key. An empty answer is entered first and stays when the
    // query has no row, so misses are remembered too. The document's Query is reused, so a caller
    // must not be in the middle of reading rows from it.
    const auto [answer, isNew] = answers_.try_emplace(statement.str());
    auto& query = subject_.document.Query;
    if (isNew && query.OpenSQL(statement)) answer->second = query.Fields(0).AsString();
    return answer->second;
}

} // namespace talvoren
