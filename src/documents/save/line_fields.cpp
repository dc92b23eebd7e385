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
          written_{written},
          kind_{document.kind()},
          receiving_{pass == TransferPass::receiving && isTransfer(kind_)} {}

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
    }

private:
    bool has(DocumentOption option) const { return document_.has(option); }

    void takeIdentity() {
        if (!isOrderOrOffer(kind_) || line_.StHar_HTur != closedMovement)
            line_.StHar_HTur = HareketTuru(written_.Tip, written_.TIPI, written_.AMBHARTUR);
        const auto& properties = propertiesOf(written_.Tip);
        line_.StHar_FtIrSip = properties.code;
        line_.StHar_GCKod = properties.direction;
        line_.StHar_BgTip = properties.lineClass;
        line_.EXPORTTYPE = written_.EXPORTTYPE;
        line_.FisNo = written_.FATIRS_NO;
        if (!isOrderOrOffer(kind_) && kind_ != DocumentKind::salesProforma)
            line_.documentLetter = isExport(written_.TIPI) ? exportLetter : written_.Yedek;

        line_.StHar_Tarih = written_.TARIH;
        line_.StHar_Kod1 = written_.KOD1;
        line_.StHar_Kod2 = written_.KOD2;
        if (!spareLetter::isSet(line_.StHar_Kod2) && spareLetter::isSet(line_.StHar_Sip_Turu))
            line_.StHar_Kod2 = line_.StHar_Sip_Turu;
        if (!has(DocumentOption::bulkInvoice) && !has(DocumentOption::automated))
            line_.Plasiyer_Kodu = written_.Pla_kodu;
    }

    void takeAccount() {
        const bool hasSecond = !written_.CARI_KOD2.empty();
        if (line_.StHar_CariKod.empty() || !prm_.SATIRBAZITESLIMCARI.on())
            line_.StHar_CariKod =
                prm_.FARKLI_TESLIM_YERI.on() && hasSecond ? written_.CARI_KOD2.str() : written_.CARI_KODU.str();
        if (DepoBelgesiMi(kind_) && hasSecond) line_.StHar_CariKod = written_.CARI_KOD2;
        if (isWarehouseSlip(kind_) && isWarehouseSlip(written_.Tip) && !prm_.AMBNO_TAKIBI.on())
            line_.StHar_CariKod = line_.StHar_Aciklama;
    }

    void takeReferences() {
        if (isOrderOrOffer(kind_)) return;
        if (prm_.AMBNO_TAKIBI.on()) line_.AMBAR_KABULNO = written_.AMBAR_KBLNO;
        if (isDispatchNote(kind_) && !has(DocumentOption::convertingDispatchNote)) {
            line_.IRSALIYE_TARIH = written_.TARIH;
            line_.IRSALIYE_NO = written_.FATIRS_NO;
        }
    }

    void takePaymentDays() {
        if (!prm_.vade_gun.on() && written_.Update_Kodu != pendingUpdateCode) line_.StHar_OdeGun = written_.ODEMEGUNU;
        if (averagesDueDays(document_))
            line_.StHar_OdeGun = narrow<std::int16_t>(truncated(OrtalamaVadeGunu(document_)));
    }

    void keepDispatchDate() {
        const bool fromDispatchNote = line_.IRSALIYE_TARIH.isSet() && !line_.IRSALIYE_NO.empty();
        const bool invoiced = isInvoice(kind_) || has(DocumentOption::convertingDispatchNote);
        if (prm_.IRS_TARIHI_KALSIN.on() && fromDispatchNote && invoiced && !has(DocumentOption::madeFromOrder))
            line_.StHar_Tarih = line_.IRSALIYE_TARIH;
    }

    /// A line without a quantity only corrects the value of the stock, and is always stored as incoming.
    void markPriceOnly() {
        const bool hasQuantity = line_.KoliStok ? line_.StHar_GCMik2 + line_.KKMalF != 0
                                                : line_.StHar_GCMik != 0 || line_.StHar_MalFisk != 0;
        if (hasQuantity || line_.EXPORTMIK != 0 || kind_ == DocumentKind::salesOrder || TeklifMi(kind_)) return;

        line_.StHar_HTur = priceOnlyMovement;
        if (line_.StHar_GCKod == outgoing) {
            line_.StHar_NF = -line_.StHar_NF;
            line_.StHar_DovFiat = -std::abs(line_.StHar_DovFiat);
        }
        line_.StHar_GCKod = incoming;
    }

    void adjustPrices() {
        line_.StHar_BF = line_.Yed_Bf;
        if (prm_.KDVEKLENSIN.on() && isInvoice(kind_)) includeVatInPrices(line_, document_.Ust);
        if (prm_.BRUT_GECSIN.on()) {
            line_.StHar_DovFiat = line_.StHar_NF;
            line_.StHar_NF = line_.StHar_BF;
        }
    }

    void turnIntoReceipt() {
        std::swap(line_.Depo_Kodu, line_.receivingWarehouse);
        line_.Stra_SipKont = 0;

        // The goods are on their way until the receiver accepts them.
        if (kind_ == DocumentKind::transfer ? prm_.DEP_TRANS_ONAYLI.on() : prm_.ISKONTO3_ORANLANSIN.on()) {
            line_.EXPORTMIK = std::exchange(line_.StHar_GCMik, 0);
            line_.EXPORTTYPE = 1;
        }
    }

    void describe() {
        if (isWarehouseSlip(kind_)) {
            line_.StHar_Aciklama = line_.EKALAN;
            line_.StHar_Sip_Turu = written_.CikisYeri;
        } else if (kind_ == DocumentKind::localTransfer && line_.Depo_Kodu > 0 && line_.receivingWarehouse > 0) {
            line_.StHar_Aciklama = localTransferText();
        } else {
            line_.StHar_Aciklama = written_.CARI_KODU;
        }
    }

    std::string localTransferText() const {
        if (!receiving_) return fmt::format("{}-{}", line_.Depo_Kodu, line_.receivingWarehouse);
        if (prm_.Konsinye.on() && (!faturaSwitch("KONSINYE") || written_.AMBHARTUR == consignmentMovement))
            return written_.CARI_KOD2;
        return fmt::format("{}-{}", line_.receivingWarehouse, line_.Depo_Kodu);
    }

    void takeDates() {
        if (isOrderOrOffer(written_.Tip) && !prm_.SIPHERTES.on())
            line_.STHAR_TESTAR = line_.IRSALIYE_TARIH = written_.SIPARIS_TEST;
        const auto orEmpty = [](DateTime date) { return isRealDate(date) ? date : NullDateValue; };
        line_.KOSULTARIHI = orEmpty(written_.KOSULTARIHI);
        line_.FIYATTARIHI = orEmpty(written_.FIYATTARIHI);
        if (!prm_.vade_tar.on() && line_.VADE_TARIHI == NullDateValue)
            line_.VADE_TARIHI = line_.StHar_Tarih + line_.StHar_OdeGun;
    }

    void takeTerms() {
        const auto& current = document_.Ust;
        if (isBlank(line_.KOSULKODU)) line_.KOSULKODU = written_.KOSULKODU;
        if (current.Bag_Tutar >= 1) line_.BAGLANTI_NO = current.Bag_Tutar;
        line_.OnayTipi = current.OnayTipi;
        line_.OnayNum = current.OnayNum;
    }

    void adjustQuantities() {
        using enum DocumentKind;
        if (prm_.ISKONTO5_HESAPLANSI.on() &&
            isAnyOf(written_.Tip, salesInvoice, salesDispatch, purchaseDispatch, salesOrder))
            line_.StHar_GCMik2 = line_.BolgeFark;
        if (deliversExportQuantity()) line_.StHar_GCMik = std::exchange(line_.EXPORTMIK, 0);

        if (line_.OLCUBR > lastUnit) throw ERangeError{};
        line_.Cevrim = TGnlKalem::isFurtherUnit(line_.OLCUBR) ? line_.factorOfUnit(line_.OLCUBR) : 0;
    }

    /// The goods of an export leave the stock when it is invoiced. A line that was entered with a plain quantity keeps
    /// it.
    bool deliversExportQuantity() const {
        return line_.EXPORTMIK != 0 && prm_.Ihrexportmik.off() && has(DocumentOption::convertingDispatchNote) &&
               document_.Tip6SatisFaturasiMi() &&
               (document_.Ust.EXPORTTYPE == exportType::registered || has(DocumentOption::exportClosing));
    }

    const TGnlFat& document_;
    const TFatuPrm& prm_;
    TGnlKalem& line_;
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
        const double withVat = 1 + line.StHar_KDV / 100;
        line.StHar_NF *= withVat;
        line.Yed_Bf = line.StHar_BF *= withVat;
    }
    line.StHar_KDV = 0;
}

void parkQuantities(TXKavSet& row, const TGnlKalem& line) {
    AlanDegeriAta(row, "F_Yedek3", line.quantity() + line.freeGoods());
    AlanDegeriAta(row, "F_Yedek4", line.freeGoods());
    for (const auto* column : {"StHar_GCMik", "StHar_MalFisk", "KKMalF"}) AlanDegeriAta(row, column, 0.0);
    if (line.KoliStok) AlanDegeriAta(row, "StHar_GCMik2", 0.0);
}

void KalemiVeriKumesineYaz(TXKavSet& row, const TGnlKalem& line, const TFatuPrm& parameters) {
    writeColumns(row, line, plainLineColumns(), ColumnWrite::changed);
    if (line.KoliStok) {
        AlanDegeriAta(row, "StHar_GCMik2", line.StHar_GCMik2 + line.KKMalF);
        AlanDegeriAta(row, "KKMalF", line.KKMalF);
    } else {
        AlanDegeriAta(row, "StHar_GCMik", line.StHar_GCMik + line.StHar_MalFisk);
        AlanDegeriAta(row, "StHar_GCMik2", line.StHar_GCMik2);
    }
    AlanDegeriAta(row, "StHar_MalFisk", line.StHar_MalFisk);
    if (parameters.ISKONTO5_HESAPLANSI.on() && (line.StHar_FtIrSip == codeOf(DocumentKind::salesInvoice) ||
                                                line.StHar_FtIrSip == codeOf(DocumentKind::purchaseDispatch)))
        AlanDegeriAta(row, "StHar_GCMik2", line.BolgeFark);

    AlanDegeriAta(row, "StHar_SatIsk", storedFirstDiscount(line));
    AlanDegeriAta(row, "VADE_TARIHI", line.StHar_Tarih + line.StHar_OdeGun);
    if (company().EsnekYapi) AlanDegeriAta(row, "YAPKOD", line.YAPKOD);
    if (!line.OnayTipi) AlanDegeriAta(row, "OnayTipi", approved);
}

void SatirAciklamaSatiriYaz(TXKavSet& row, const TGnlKalem& line) {
    row["Sube_Kodu"] = line.Sube_Kodu;
    row["BgTip"] = line.StHar_FtIrSip;
    row["FatNo"] = line.FisNo;
    row["CKod"] = line.StHar_Aciklama;
    row["SiraNo"] = line.Sira;
    row["INCKEYNO"] = line.INCKEYNO;
    writeColumns(row, line.notes.get(), lineNoteColumns(), ColumnWrite::changed);
}

void KalemDetaySatiriYaz(TXKavSet& row, const TGnlKalem& line) {
    row["Sube_Kodu"] = line.Sube_Kodu;
    row["TABLOTIPI"] = KalemDetayTabloTipi(line.StHar_FtIrSip);
    row["REFINCKEYNO"] = line.INCKEYNO;
    writeColumns(row, line.details.get(), lineDetailColumns(), ColumnWrite::changed);
}

} // namespace talvoren
