#pragma once

// The transfer's messages, all of the invoice module.

namespace talvoren {

/// The message that says that a step succeeded. The one with the next number says that it failed.
enum class LedgerStep {
    branchParameters = 1475,
    accountCheck = 1497,
    warehouseCounterpart = 1499,
    detailRecord = 1501,
    transferIssue = 1503,
    transferReceipt = 1505,
    transferReceiptByItem = 1507,
    slipLines = 1509,
    lineDetail = 1513,
    returnedGoods = 1517,
    purchasedGoods = 1519,
    soldGoods = 1521,
    goodsByItem = 1523,
    lineDiscounts = 1525,
    documentDiscounts = 1527,
    firstExtra = 1529,
    secondExtra = 1531,
    extraCost = 1534,
    vatOfRate = 1536,
    vat = 1538,
    currentAccount = 1540,
    rounding = 1861,
    specialTax = 2110,
};

constexpr int successOf(LedgerStep step) {
    return static_cast<int>(step);
}
constexpr int failureOf(LedgerStep step) {
    return static_cast<int>(step) + 1;
}

namespace ledgerMessage {
inline constexpr int noDefaultAccount = 1512;
inline constexpr int extraCostSuffix = 1533;
inline constexpr int transferFailed = 1542;
inline constexpr int postedToOwnAccount = 1865;
} // namespace ledgerMessage

} // namespace talvoren
