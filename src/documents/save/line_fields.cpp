/*
 * Gives a line the values of the header it is written under, and copies lines, notes and details
 * into the fields of their rows. LineFill runs a chain of steps in which later ones build on
 * earlier ones, such as a due date counted from a date and a number of days set before. It works
 * on a copy of the line's rest that is put back at the end. The row writers then read the filled
 * line, so filling has to come first.
 */
#include "documents/save/line_fields.hpp"

#include "core/localisation/dates.hpp"
#include "core/parameters/company.hpp"
#include "documents/save/instalments.hpp"
#include "documents/storage/line_rows.hpp"

#include <fmt/core.h>

#include <cmath>

namespace talvoren {
namespace {

/// The AMBHARTUR of goods that leave on consignment.
constexpr char consignmentMovement = 'F';
constexpr int lastUnit = 5;

class LineFill {
public:
    LineFill(const TGnlFat& document, TGnlKalem& line, const TGnlUst& written, TransferPass pass)
        : document_{document},
          prm_{document.Prm},
          line_{line},
          rest_{line.rest.get()},
          written_{written},
          kind_{document.kind()},
          receiving_{pass == TransferPass::receiving && isTransfer(kind_)} {}

    // The order matters: takeAccount reads StHar_Aciklama before describe replaces it,
    // markPriceOnly needs the direction from takeIdentity, and describe expects the warehouses as
    // turnIntoReceipt left them. Prices and payment days go straight into line_, the rest into
    // rest_, so a step that throws leaves the line's rest as it was.
    void run() {
        takeIdentity();
        takeAccount();
        takeReferences();
        takePaymentDays();
        keepDispatchDate();
        markPriceOnly();
        adjustPrices();
        if (receiving_) turnIntoReceipt();
        describe();
        takeDates();
        takeTerms();
        adjustQuantities();
        line_.rest.assign(std::move(rest_));
    }

private:
    bool has(DocumentOption option) const { return document_.has(option); }

    void takeIdentity() {
        if (!isOrderOrOffer(kind_) || rest_.StHar_HTur != closedMovement)
            rest_.StHar_HTur = HareketTuru(written_.Tip, written_.TIPI, written_.AMBHARTUR);
        const auto& properties = propertiesOf(written_.Tip);
        rest_.StHar_FtIrSip = properties.code;
        rest_.StHar_GCKod = properties.direction;
        rest_.StHar_BgTip = properties.lineClass;
        rest_.EXPORTTYPE = written_.EXPORTTYPE;
        rest_.FisNo = written_.FATIRS_NO;
        if (!isOrderOrOffer(kind_) && kind_ != DocumentKind::salesProforma)
            rest_.documentLetter = isExport(written_.TIPI) ? exportLetter : written_.Yedek;

        rest_.StHar_Tarih = written_.TARIH;
        rest_.StHar_Kod1 = written_.KOD1;
        rest_.StHar_Kod2 = written_.KOD2;
        // The header's code wins; without one the line's StHar_Sip_Turu steps in. This has to
        // happen before describe, which overwrites that field on a warehouse slip.
        if (!spareLetter::isSet(rest_.StHar_Kod2) && spareLetter::isSet(rest_.StHar_Sip_Turu))
            rest_.StHar_Kod2 = rest_.StHar_Sip_Turu;
        if (!has(DocumentOption::bulkInvoice) && !has(DocumentOption::automated))
            rest_.Plasiyer_Kodu = written_.Pla_kodu;
    }

    // Later choices override earlier ones: the line's own account is kept under
    // SATIRBAZITESLIMCARI, but a warehouse document with a CARI_KOD2 takes that, and a warehouse
    // slip without AMBNO_TAKIBI takes the line's StHar_Aciklama.
    void takeAccount() {
        const bool hasSecond = !written_.CARI_KOD2.empty();
        if (rest_.StHar_CariKod.empty() || !prm_.SATIRBAZITESLIMCARI.on())
            rest_.StHar_CariKod =
                prm_.FARKLI_TESLIM_YERI.on() && hasSecond ? written_.CARI_KOD2.str() : written_.CARI_KODU.str();
        if (DepoBelgesiMi(kind_) && hasSecond) rest_.StHar_CariKod = written_.CARI_KOD2;
        if (isWarehouseSlip(kind_) && isWarehouseSlip(written_.Tip) && !prm_.AMBNO_TAKIBI.on())
            rest_.StHar_CariKod = rest_.StHar_Aciklama;
    }

    void takeReferences() {
        if (isOrderOrOffer(kind_)) return;
        if (prm_.AMBNO_TAKIBI.on()) rest_.AMBAR_KABULNO = written_.AMBAR_KBLNO;
        // A dispatch note is its own reference. While it is converted the reference stays, as
        // keepDispatchDate may take the date from it.
        if (isDispatchNote(kind_) && !has(DocumentOption::convertingDispatchNote)) {
            rest_.IRSALIYE_TARIH = written_.TARIH;
            rest_.IRSALIYE_NO = written_.FATIRS_NO;
        }
    }

    void takePaymentDays() {
        if (!prm_.vade_gun.on() && written_.Update_Kodu != pendingUpdateCode) line_.StHar_OdeGun = written_.ODEMEGUNU;
        // The plan's average comes last and so replaces both the header's days and the line's own.
        if (averagesDueDays(document_))
            line_.StHar_OdeGun = narrow<std::int16_t>(truncated(OrtalamaVadeGunu(document_)));
    }

    // Runs after takeIdentity, whose header date it replaces, and before takeDates, so that the
    // payment days count from the dispatch date.
    void keepDispatchDate() {
        const bool fromDispatchNote = rest_.IRSALIYE_TARIH.isSet() && !rest_.IRSALIYE_NO.empty();
        const bool invoiced = isInvoice(kind_) || has(DocumentOption::convertingDispatchNote);
        if (prm_.IRS_TARIHI_KALSIN.on() && fromDispatchNote && invoiced && !has(DocumentOption::madeFromOrder))
            rest_.StHar_Tarih = rest_.IRSALIYE_TARIH;
    }

    /// A line without a quantity only corrects the value of the stock, and is always stored as incoming.
    void markPriceOnly() {
        // Free goods alone count as a quantity: StHar_GCMik 0 with StHar_MalFisk 2 is an ordinary
        // line. With KoliStok the sum of StHar_GCMik2 and KKMalF decides.
        const bool hasQuantity = rest_.KoliStok ? rest_.StHar_GCMik2 + rest_.KKMalF != 0
                                                : rest_.StHar_GCMik != 0 || rest_.StHar_MalFisk != 0;
        if (hasQuantity || rest_.EXPORTMIK != 0 || kind_ == DocumentKind::salesOrder || TeklifMi(kind_)) return;

        rest_.StHar_HTur = priceOnlyMovement;
        // Stored as incoming, an outgoing correction needs the opposite sign: a StHar_NF of 10
        // becomes -10. The currency price goes through abs, so 4 and -4 both end as -4.
        if (rest_.StHar_GCKod == outgoing) {
            line_.StHar_NF = -line_.StHar_NF;
            line_.StHar_DovFiat = -std::abs(line_.StHar_DovFiat);
        }
        rest_.StHar_GCKod = incoming;
    }

    void adjustPrices() {
        line_.StHar_BF = line_.Yed_Bf;
        if (prm_.KDVEKLENSIN.on() && isInvoice(kind_)) includeVatInPrices(line_, document_.Ust);
        // The net price moves to StHar_DovFiat before the gross one overwrites it. Coming after
        // the VAT step, both already contain the VAT where that applies.
        if (prm_.BRUT_GECSIN.on()) {
            line_.StHar_DovFiat = line_.StHar_NF;
            line_.StHar_NF = line_.StHar_BF;
        }
    }

    void turnIntoReceipt() {
        std::swap(rest_.Depo_Kodu, rest_.receivingWarehouse);
        line_.Stra_SipKont = 0;

        // The goods are on their way until the receiver accepts them.
        if (kind_ == DocumentKind::transfer ? prm_.DEP_TRANS_ONAYLI.on() : prm_.ISKONTO3_ORANLANSIN.on()) {
            rest_.EXPORTMIK = std::exchange(rest_.StHar_GCMik, 0);
            rest_.EXPORTTYPE = 1;
        }
    }

    void describe() {
        if (isWarehouseSlip(kind_)) {
            rest_.StHar_Aciklama = rest_.EKALAN;
            rest_.StHar_Sip_Turu = written_.CikisYeri;
        } else if (kind_ == DocumentKind::localTransfer && rest_.Depo_Kodu > 0 && rest_.receivingWarehouse > 0) {
            rest_.StHar_Aciklama = localTransferText();
        } else {
            rest_.StHar_Aciklama = written_.CARI_KODU;
        }
    }

    // Unless consignment puts CARI_KOD2 on the receipt, both halves get one text. From warehouse 3
    // to 7 the issue writes 3-7; the receipt has the two swapped by then and so prints them in
    // reverse, again 3-7.
    std::string localTransferText() const {
        if (!receiving_) return fmt::format("{}-{}", rest_.Depo_Kodu, rest_.receivingWarehouse);
        if (prm_.Konsinye.on() && (!faturaSwitch("KONSINYE") || written_.AMBHARTUR == consignmentMovement))
            return written_.CARI_KOD2;
        return fmt::format("{}-{}", rest_.receivingWarehouse, rest_.Depo_Kodu);
    }

    void takeDates() {
        if (isOrderOrOffer(written_.Tip) && !prm_.SIPHERTES.on())
            rest_.STHAR_TESTAR = rest_.IRSALIYE_TARIH = written_.SIPARIS_TEST;
        const auto orEmpty = [](DateTime date) { return isRealDate(date) ? date : NullDateValue; };
        rest_.KOSULTARIHI = orEmpty(written_.KOSULTARIHI);
        rest_.FIYATTARIHI = orEmpty(written_.FIYATTARIHI);
        // Fills an empty due date from the final line date and payment days: day 100 with 30 days
        // gives day 130.
        if (!prm_.vade_tar.on() && rest_.VADE_TARIHI == NullDateValue)
            rest_.VADE_TARIHI = rest_.StHar_Tarih + line_.StHar_OdeGun;
    }

    void takeTerms() {
        // Approval and BAGLANTI_NO come from the document's own header, even if the line is
        // written under another one. A Bag_Tutar below 1 leaves BAGLANTI_NO as it is.
        const auto& current = document_.Ust;
        if (isBlank(rest_.KOSULKODU)) rest_.KOSULKODU = written_.KOSULKODU;
        if (current.Bag_Tutar >= 1) rest_.BAGLANTI_NO = current.Bag_Tutar;
        rest_.OnayTipi = current.OnayTipi;
        rest_.OnayNum = current.OnayNum;
    }

    void adjustQuantities() {
        using enum DocumentKind;
        if (prm_.ISKONTO5_HESAPLANSI.on() &&
            isAnyOf(written_.Tip, salesInvoice, salesDispatch, purchaseDispatch, salesOrder))
            rest_.StHar_GCMik2 = rest_.BolgeFark;
        // A waiting EXPORTMIK of 12 becomes StHar_GCMik 12 and is cleared, so that the two do not
        // both hold it.
        if (deliversExportQuantity()) rest_.StHar_GCMik = std::exchange(rest_.EXPORTMIK, 0);

        if (rest_.OLCUBR > lastUnit) throw ERangeError{};
        rest_.Cevrim = TGnlKalem::isFurtherUnit(rest_.OLCUBR) ? line_.factorOfUnit(rest_.OLCUBR) : 0;
    }

    /// The goods of an export leave the stock when it is invoiced. A line that was entered with a plain quantity keeps
    /// it.
    bool deliversExportQuantity() const {
        return rest_.EXPORTMIK != 0 && prm_.Ihrexportmik.off() && has(DocumentOption::convertingDispatchNote) &&
               document_.Tip6SatisFaturasiMi() &&
               (document_.Ust.EXPORTTYPE == exportType::registered || has(DocumentOption::exportClosing));
    }

    const TGnlFat& document_;
    const TFatuPrm& prm_;
    TGnlKalem& line_;
    /// The line's rest, written aside: a line whose copy gets the values that it has keeps sharing them.
    LineRest rest_;
    const TGnlUst& written_;
    const DocumentKind kind_;
    const bool receiving_;
};

} // namespace

void KalemUstBilgileriniDoldur(const TGnlFat& document, TGnlKalem& line, const TGnlUst& written, TransferPass pass) {
    LineFill{document, line, written, pass}.run();
}

void includeVatInPrices(TGnlKalem& line, const TGnlUst& header) {
    if (!header.KDV_DAHILMI) {
        // At a rate of 20 a price of 50 becomes 60. Yed_Bf gets the new gross price too, because
        // adjustPrices starts from it.
        const double withVat = 1 + line.StHar_KDV / 100;
        line.StHar_NF *= withVat;
        line.Yed_Bf = line.StHar_BF *= withVat;
    }
    // Cleared in either case, so a second call multiplies by 1 and adds nothing.
    line.StHar_KDV = 0;
}

// Has to follow KalemiVeriKumesineYaz, which writes the quantities that are zeroed here. A
// quantity() of 10 with freeGoods() of 2 leaves 12 in F_Yedek3 and 2 in F_Yedek4.
void parkQuantities(TXKavSet& row, const TGnlKalem& line) {
    AlanDegeriAta(row, "F_Yedek3", line.quantity() + line.freeGoods());
    AlanDegeriAta(row, "F_Yedek4", line.freeGoods());
    for (const auto* column : {"StHar_GCMik", "StHar_MalFisk", "KKMalF"}) AlanDegeriAta(row, column, 0.0);
    if (line.rest->KoliStok) AlanDegeriAta(row, "StHar_GCMik2", 0.0);
}

void KalemiVeriKumesineYaz(TXKavSet& row, const TGnlKalem& line, const TFatuPrm& parameters) {
    writeColumns(row, line, plainLineColumns(), ColumnWrite::changed);
    // The stored quantity includes the free goods: 10 and 2 are written as 12, with the 2 also in
    // its own column. KoliStok lines do this in StHar_GCMik2 and KKMalF.
    if (line.rest->KoliStok) {
        AlanDegeriAta(row, "StHar_GCMik2", line.rest->StHar_GCMik2 + line.rest->KKMalF);
        AlanDegeriAta(row, "KKMalF", line.rest->KKMalF);
    } else {
        AlanDegeriAta(row, "StHar_GCMik", line.rest->StHar_GCMik + line.rest->StHar_MalFisk);
        AlanDegeriAta(row, "StHar_GCMik2", line.rest->StHar_GCMik2);
    }
    AlanDegeriAta(row, "StHar_MalFisk", line.rest->StHar_MalFisk);
    // Comes after the quantities because it replaces the StHar_GCMik2 written above.
    if (parameters.ISKONTO5_HESAPLANSI.on() && (line.rest->StHar_FtIrSip == codeOf(DocumentKind::salesInvoice) ||
                                                line.rest->StHar_FtIrSip == codeOf(DocumentKind::purchaseDispatch)))
        AlanDegeriAta(row, "StHar_GCMik2", line.rest->BolgeFark);

    AlanDegeriAta(row, "StHar_SatIsk", storedFirstDiscount(line));
    // Counted anew from the line, whatever due date its rest holds.
    AlanDegeriAta(row, "VADE_TARIHI", line.rest->StHar_Tarih + line.StHar_OdeGun);
    if (company().EsnekYapi) AlanDegeriAta(row, "YAPKOD", line.rest->YAPKOD);
    if (!line.rest->OnayTipi) AlanDegeriAta(row, "OnayTipi", approved);
}

void SatirAciklamaSatiriYaz(TXKavSet& row, const TGnlKalem& line) {
    row["Sube_Kodu"] = line.Sube_Kodu;
    row["BgTip"] = line.rest->StHar_FtIrSip;
    row["FatNo"] = line.rest->FisNo;
    row["CKod"] = line.rest->StHar_Aciklama;
    row["SiraNo"] = line.Sira;
    row["INCKEYNO"] = line.INCKEYNO;
    writeColumns(row, line.notes.get(), lineNoteColumns(), ColumnWrite::changed);
}

void KalemDetaySatiriYaz(TXKavSet& row, const TGnlKalem& line) {
    row["Sube_Kodu"] = line.Sube_Kodu;
    row["TABLOTIPI"] = KalemDetayTabloTipi(line.rest->StHar_FtIrSip);
    row["REFINCKEYNO"] = line.INCKEYNO;
    writeColumns(row, line.details.get(), lineDetailColumns(), ColumnWrite::changed);
}

} // namespace talvoren
