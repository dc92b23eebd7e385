/*
 * Answers questions about a document from its kind, header, options and parameters, without
 * changing it. Most are short tests of a few header letters, which other steps use to choose their
 * path. IskontoluTutar works out the discounted amount, and UstDurumHarfi derives the spare letter
 * to store. That letter is in turn what YedekSSiparisMi and isPriceDifferenceInvoice read from
 * Ust.Yedek.
 */
#include "core/parameters/company.hpp"
#include "documents/model/document.hpp"

namespace talvoren {

using enum DocumentKind;

bool TGnlFat::KayitliBelgeMi(const TGnlUst& header) const {
    // Both tests are needed: a document may be loaded, and so no longer new, while its header
    // still holds 'Y'.
    return !YeniBelgeMi() && header.Update_Kodu != pendingUpdateCode;
}

bool TGnlFat::YonParametresiAcikMi() const {
    if (isAnyOf(kind(), partBilledSalesDispatch, partBilledPurchaseDispatch, closedExportDispatch)) return false;
    // Offers count as the sales side even when they are incoming, so SATISTAEK decides for them.
    const bool purchase = directionOf(kind()) == incoming && !TeklifMi(kind());
    return (purchase ? Prm.ALISTAEK : Prm.SATISTAEK).on();
}

bool TGnlFat::keepsLineNotes() const {
    return Prm.linesHaveNotes.on() && isTradeDocument(kind());
}

bool TGnlFat::BildirimEngelliMi() const {
    // Purchase orders have a parameter of their own. The three kinds below share ALISLAR_BASILSIN,
    // and for other kinds the answer is false.
    if (kind() == purchaseOrder) return Prm.purchaseOrdersNeedApproval.on();
    return isAnyOf(kind(), salesOrder, purchaseRequest, salesRequest) && Prm.ALISLAR_BASILSIN.on();
}

bool TGnlFat::OnayliBelgeMi() const {
    // Where the session has no WorkPlaceVarmi, each document counts as approved, whatever its
    // OnayTipi.
    return !session().WorkPlaceVarmi || Ust.OnayTipi == approved || Ust.OnayTipi == '\0';
}

bool TGnlFat::Tip6SatisFaturasiMi() const {
    return kind() == salesInvoice && Ust.TIPI == ft_Ihracat;
}

bool TGnlFat::KapaliSatisFaturasiMi() const {
    // Differs from KapaliFaturaMi in its parameter and in leaving out purchase invoices. A cash
    // sales invoice can satisfy both.
    return Prm.HIZLITAHSILAT.on() && kind() == salesInvoice && Ust.TIPI == ft_Kapali;
}

bool TGnlFat::KapaliFaturaMi() const {
    return Prm.KAPALIFATURACARI.on() && isInvoice(kind()) && Ust.TIPI == ft_Kapali;
}

bool TGnlFat::KapaliSiparisTeklifMi() const {
    return !YeniBelgeMi() && isOrderOrOffer(kind()) && Ust.TIPI == ft_Kapali;
}

bool TGnlFat::OnayliTransferMi() const {
    const bool needsApproval =
        (kind() == transfer && Prm.DEP_TRANS_ONAYLI.on()) || (kind() == localTransfer && Prm.ISKONTO3_ORANLANSIN.on());
    // This 'X' is a value of Update_Kodu. It has nothing to do with severalBranchesInvoice, the
    // same letter in Kapatilmis.
    return needsApproval && Ust.EXPORTTYPE == 1 && Ust.Update_Kodu == 'X';
}

bool TGnlFat::YedekXBelgesiMi() const {
    return company().MerkezSubeMi && isInvoice(kind()) && Ust.Kapatilmis == severalBranchesInvoice;
}

bool TGnlFat::YedekSSiparisMi() const {
    return SiparisMi(kind()) && Ust.Yedek == spareLetter::memoOrder;
}

bool TGnlFat::isPriceDifferenceInvoice() const {
    return kind() == salesInvoice && Ust.KOD2 == 'F' && Ust.Yedek == spareLetter::priceOnly &&
           faturaSwitch("FIYATFARKIFATURASI");
}

SqlText TGnlFat::SubeFiltresi(bool withAnd) const {
    // A caller that passes withAnd = false behind a "Where" has to allow for this empty result,
    // which would leave the clause without a condition.
    if (YedekXBelgesiMi()) return {};
    return sql("{} Sube_Kodu = {}", withAnd ? SqlText{"And"} : SqlText{}, Sube);
}

std::string TGnlFat::IlkKalemSiparisNo() const {
    const auto& first = Kalemler.IlkKalem();
    // A return keeps the order number in EKALAN1, so StHar_SipNum is not read for it.
    return isReturn(Ust.TIPI) ? first.rest->EKALAN1.str() : first.rest->StHar_SipNum.str();
}

bool IrsaliyeParametresiAcikMi(const TFatuPrm& parameters, DocumentKind kind) {
    return parameters.OZEL_NAKLIYE.on() && kind == salesDispatch;
}

bool ModulSecenegiAcikMi(const TGnlUst& header) {
    if (!header.Cari.pharmacist) return false;
    // Decided before the test for returns, so a sales invoice qualifies even as a return. Other
    // sales documents must not be returns and need one of the two Ecza settings.
    if (header.Tip == salesInvoice) return true;
    return (EczaMuavinMi() || EczaUygulamasiMi()) && SatisBelgesiMi(header.Tip) && !isReturn(header.TIPI);
}

bool HariciSaglayiciYokMu() {
    return !ExternalGlobalAssigned();
}

double IskontoluTutar(const TGnlFat& document, AmountParts parts) {
    const auto& header = document.Ust;
    // With a gross amount of 1000, free goods of 50, line discounts of 100 and general discounts
    // of 20 and 10, the result is 820. A special consumption tax of 30 makes it 850 unless the
    // caller leaves it out, and extras of 40 and -15 then make it 875. Nothing is rounded here.
    double discounts = header.MFAZ_ISKT + header.SAT_ISKT;
    for (const double general : header.GenIskTutar) discounts += general;

    double amount = header.BRUTTUTAR - discounts;
    if (!parts.withoutSpecialTax) amount += header.specialConsumptionTax;
    if (parts.withExtras) amount += header.FAT_ALTM1 + header.FAT_ALTM2;
    return amount;
}

namespace {

bool hasNoQuantity(const TXKavSet& row) {
    double quantity = row["Sthar_GCMik"].AsFloat() + row["STHAR_MALFISK"].AsFloat() + row["EXPORTMIK"].AsFloat();
    // The second quantity counts only for the head of a parcel or a line linked to one. On other
    // rows it is ignored, even if it is filled.
    if (const auto link = storedParcelLink(row); link == parcelHeadLink || link > 0)
        quantity += row["sthar_gcmik2"].AsFloat();
    return quantity == 0;
}

bool beginsWithPriceLine(const TGnlKalemler& lines) {
    // Has to come first, as there is no first line to ask for in an empty list.
    if (lines.Liste.empty()) return false;
    const auto& first = lines.IlkKalem();
    // A parcel's first line is not taken for a price line merely because its quantity is 0.
    return first.isPriceOnly() || (!first.rest->KoliStok && KalemToplamMiktar(first) == 0);
}

bool keepsOwnAccount(const TGnlFat& document) {
    // The letter is only kept, never introduced: the header must already hold it, and the document
    // must be a loaded purchase dispatch note or an invoice being converted from one.
    if (document.Ust.Yedek != spareLetter::ownAccount) return false;
    return (document.kind() == purchaseDispatch && document.has(DocumentOption::loaded)) ||
           (document.kind() == purchaseInvoice && document.has(DocumentOption::convertingDispatchNote));
}

} // namespace

char UstDurumHarfi(const TGnlFat& document, const TXKavSet* lineRow) {
    const auto kind = document.kind();
    // The order of the tests matters. This letter and ownAccount are recognised by the present
    // Ust.Yedek, so the header must still hold it when this is called. ownAccount is tested before
    // the quantities, or a loaded purchase dispatch note with a quantity of 0 would change to
    // priceOnly.
    if (document.YedekSSiparisMi()) return spareLetter::memoOrder;
    if (isWarehouseSlip(kind)) return spareLetter::slip;
    if (kind == localTransfer) return spareLetter::localTransfer;
    if (kind == transfer) return spareLetter::transfer;
    if (keepsOwnAccount(document)) return spareLetter::ownAccount;
    if (!isInvoice(kind) && !isDispatchNote(kind)) return spareLetter::none;

    const bool pricesOnly = lineRow ? hasNoQuantity(*lineRow) : beginsWithPriceLine(document.Kalemler);
    return pricesOnly ? spareLetter::priceOnly : spareLetter::none;
}

} // namespace talvoren
