#pragma once

#include "core/parameters/company.hpp"
#include "documents/ledger/transfer.hpp"

namespace talvoren {

/// Ends a transfer whose reason is in the collector already.
class TransferStopped : public EAbort {};

/// The document of one transfer, and the questions about it that the sections share.
class TransferSubject {
public:
    TransferSubject(TGnlFat& document, const TransferRequest& request);

    TGnlFat& document;
    const TransferRequest& request;
    TGnlUst& header;
    const TFatuPrm& Prm;
    LineSequence& lines; ///< The snapshot.
    const TFatura_entegre& invoicing;
    const TStok_entegre& stock;

    bool purchaseSide() const { return request.side == incoming; }
    template <typename T>
    const T& bySide(const T& ofPurchases, const T& ofSales) const {
        return purchaseSide() ? ofPurchases : ofSales;
    }
    bool isReturn() const { return talvoren::isReturn(header.TIPI); }
    /// A blank one in a document without lines.
    const TGnlKalem& firstLine() const;
    /// In the unit that the ledger counts in.
    double inLedgerUnit(const TGnlKalem& line, double quantity) const;
    auto rounding() const {
        return [this](double amount) { return document.Yuvarla(amount); };
    }

    /// Goods go to the accounts of their items, not to the side's default.
    bool postsByItem() const { return bySide(stock.AlisHesDet, stock.SatisHesDet); }
    /// Goods are posted gross, and discounts to accounts of their own.
    bool postsDiscounts() const { return bySide(invoicing.AlisIskEnt, invoicing.SatIskEnt); }
    bool defersTaxes() const { return taxesAreDeferred(document); }
    /// A purchase, or the return of one, whose special consumption tax is part of the cost of its goods.
    bool specialTaxIsCost() const;

    /// Discounts are posted to accounts of their items.
    bool MalBazindaIskontoMu() const;
    /// Amounts are kept apart by project and reference code.
    bool ProjeDetayliMi() const { return session().Proje || Prm.linesHaveReference.on(); }
    /// Quick-sale lines are posted to their own Muh_Kodu.
    bool HizKalemAyriMi() const { return Prm.quickLinesNeedAccount.on() && isInvoice(document.kind()); }
    /// The card lets its amount be split by project.
    bool CariProjeDetaysizMi() const;

    /// Adds the error, and ends the transfer.
    [[noreturn]] void stop(const std::string& reason) const;

private:
    mutable std::optional<bool> purchasesCarryTax_;
};

constexpr bool isSpecialCode(char code) {
    return spareLetter::isSet(code);
}

} // namespace talvoren
