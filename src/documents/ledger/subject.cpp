/*
 * Answers the questions about a document and the company's settings on which the sections of a
 * transfer base their choices.
 */
#include "documents/ledger/subject.hpp"

#include "documents/storage/parameter_loading.hpp"

namespace talvoren {

// The members are references, so the document and the request must outlive the subject.
TransferSubject::TransferSubject(TGnlFat& posted, const TransferRequest& asked)
    : document{posted},
      request{asked},
      header{posted.Ust},
      Prm{posted.Prm},
      lines{posted.Kalemler.EskiListe},
      invoicing{company().FaturaEntegrasyon},
      stock{company().StokEntegrasyon} {}

const TGnlKalem& TransferSubject::firstLine() const {
    static const TGnlKalem blank;
    return lines.empty() ? blank : lines[0];
}

// HangiMiktar is a digit character: '2' selects unit 2.
double TransferSubject::inLedgerUnit(const TGnlKalem& line, double quantity) const {
    return quantity * line.factorOfUnit(invoicing.HangiMiktar - '0');
}

bool TransferSubject::specialTaxIsCost() const {
    // Goes on only for a purchase that is no ft_Iade, or for an ft_Iade on the other side.
    if (purchaseSide() == (header.TIPI == ft_Iade)) return false;
    // Loaded at most once per subject, since `grossPrice` may ask for each line.
    if (!purchasesCarryTax_)
        purchasesCarryTax_ = FaturaParametreleriniYukle(document.Query).purchase.purchaseTaxIsCost();
    return *purchasesCarryTax_;
}

bool TransferSubject::MalBazindaIskontoMu() const {
    if (!invoicing.MalBazindaIskonto) return false;
    return isReturn() ? bySide(session().purchaseReturnDiscountsByItem, company().salesReturnDiscountsByItem)
                      : bySide(invoicing.AliskMbaz, invoicing.SatiskMbaz);
}

bool TransferSubject::CariProjeDetaysizMi() const {
    return !faturaSwitch("CARIPROJEDETAYSIZENTEGRE") || header.Cari.movementsByProject;
}

// The exception carries no reason, so the collector must get it first.
void TransferSubject::stop(const std::string& reason) const {
    document.HataForm.addError(reason);
    throw TransferStopped{};
}

} // namespace talvoren
