#pragma once

#include "documents/ledger/batch.hpp"
#include "documents/ledger/line_sums.hpp"

// The sections of a transfer, each of which posts one kind of amount.

namespace talvoren {

/// The working state of one transfer.
struct TransferRun : TransferSubject {
    using TransferSubject::TransferSubject;

    LedgerAccounts accounts{*this};
    LedgerBatch batch{*this, accounts};
    LineSums sums;
};

void postSlip(TransferRun& run);
void postTransfer(TransferRun& run);

/// Sets the operation code and the cash box. It answers the card's ledger account if the batch is to post to that;
/// otherwise the provider adds the other side, on the company's default account or the cash box's.
std::optional<std::string> chooseCounterpart(TransferRun& run);
void postGoods(TransferRun& run);
void postLineDetail(TransferRun& run, const LineDetail& detail, const std::string& account, double amount,
                    double quantity);
/// Says whether the goods section posts the VAT too.
bool postsVatByItem(const TransferRun& run);
void postVatByItem(TransferRun& run);
void postDiscounts(TransferRun& run);
void postFirstExtra(TransferRun& run);
void postSecondExtra(TransferRun& run);
void postSpecialTax(TransferRun& run);
void postRounding(TransferRun& run);
void postExtraCosts(TransferRun& run);
/// What is withheld is taken off the VAT, in place of a record of its own.
bool withholdingGoesWithVat(const TransferRun& run);
void postVat(TransferRun& run);
void postCurrentAccount(TransferRun& run, const std::string& account);

/// FAT_ALTM2 holds the withholding.
inline bool secondExtraIsWithholding(const TFatuPrm& parameters) {
    return parameters.FAT_ALTM2_TANIM == "TEVKİFAT";
}
inline constexpr std::string_view withholdingSwitch = "TEVKİFAT";

/// The records of the VAT and the current account then carry the plan's average days.
inline bool hasAverageDueDays(const TGnlFat& document) {
    return document.BolunmusCari && document.Prm.vade_gun.off() && document.Prm.vade_tar.off();
}

} // namespace talvoren
