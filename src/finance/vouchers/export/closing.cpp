/*
 * Closes an export: revalues its dispatch note at the actual rate and date, saves it, turns it
 * into a sales invoice and records the invoice's number. closeExport first runs Hazirla, which
 * finds the note and settles the rate, the date, freight and insurance, and then Kapat, which
 * works from those members. Kapat reads the note twice, before the revaluation and after the save,
 * so that billing starts from what was stored. A failure raises before the commit, with its text
 * in the exception or in the collector.
 */
#include "finance/vouchers/export/closing.hpp"

#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "documents/flows/conversion/dispatch_billing.hpp"
#include "documents/numbering/document_number.hpp"
#include "documents/numbering/last_numbers.hpp"
#include "documents/save/header_save.hpp"
#include "documents/save/save.hpp"
#include "documents/storage/loading.hpp"
#include "documents/storage/parameter_loading.hpp"
#include "documents/totals/totals.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/scope.hpp"
#include "stock/prices/rates.hpp"

namespace talvoren {
namespace {

// The values are message numbers that refuse() looks up. Each step has its own, so the text tells
// which of the two readings or which write failed.
enum class Complaint {
    headerUnread = 1556,
    linesUnread = 1557,
    otherReference = 1558,
    notSaved = 1561,
    savedHeaderUnread = 1562,
    savedLinesUnread = 1563,
    notBilled = 1564,
    numberNotKept = 1565,
};

// The export types that carry freight and insurance: the note may have them, or only the client gives them.
constexpr int costsOnNote = 2;
constexpr int costsGiven = 3;

/// Freight or insurance. One that is not added is only noted in the invoice's header.
struct ExportCost {
    double amount = 0;
    std::string account;
    bool added = false;

    // What goes into the invoice's totals. A cost that is not added counts as 0 here and is
    // written to the header later by noteUnbilledCosts.
    double billed() const { return added ? amount : 0; }
    bool onlyNoted() const { return amount != 0 && !added; }
    // Export types other than the two above drop the cost, even one the client gave. On a type 2
    // note, an added cost without an amount takes the note's: given 0 and 150 on the note makes
    // 150, while a given 200 stays. A cost that is not added is never filled from the note.
    void settle(int exportType, double onNote) {
        if (exportType != costsOnNote && exportType != costsGiven) *this = {};
        if (exportType == costsOnNote && added && amount == 0) amount = onNote;
    }
};

/// A note of the export, in FATUIRS.
struct ExportNote {
    std::string number;
    std::string customer;
    double currencyAmount = 0;
    DateTime date;
    int exportType = 0;
    double freight = 0;
    double insurance = 0;
};

// Each column named here is also in the SELECT of IhracatIrsaliyeleriniOku; keep the two in step.
// FAT_ALTM1 is freight and FAT_ALTM2 insurance, the same pairing that revalue() and
// noteUnbilledCosts write.
const RecordTable<ExportNote>& noteColumns() {
    using R = ExportNote;
    static const RecordTable<R> table{
        {"FATIRS_NO", &R::number},    {"CARI_KODU", &R::customer},    {"DOVIZTUT", &R::currencyAmount},
        {"TARIH", &R::date},          {"EXPORTTYPE", &R::exportType}, {"FAT_ALTM1", &R::freight},
        {"FAT_ALTM2", &R::insurance},
    };
    return table;
}

// Serves one closing. It keeps references to the request and the collector, so both must outlive
// it, and Hazirla must have succeeded before Kapat is called.
class TIhracatKapat {
public:
    TIhracatKapat(const TIhracatKapatmaBilgi& request, THataForm& collector)
        : request_{request},
          collector_{collector},
          rate_{request.FiiliKur},
          date_{request.FiiliIhracatTarihi.isSet() ? request.FiiliIhracatTarihi : today()},
          freight_{request.NavlunTutari, request.NavlunMuhKodu, request.NavlunEklensin},
          insurance_{request.SigortaTutari, request.SigortaMuhKodu, request.SigortaEklensin} {}

    // The notes are read before the rate is checked, because they supply the number, the customer
    // and perhaps the date that the rate is looked up for.
    void Hazirla() {
        if (isBlank(request_.IhracatReferansNo)) throw Exception{"İhracat referans numarası boş geçilemez."};
        IhracatIrsaliyeleriniOku();
        DovizVeKurKontrol();
    }

    void Kapat() {
        TFaturaDocNumber controller{collector_};
        TGnlFat document{collector_, DocumentKind::salesDispatch, parameters()};
        readNote(document, Complaint::headerUnread, Complaint::linesUnread);
        // The note was read by number and customer alone, so its reference is compared once more
        // before anything is changed.
        if (!sameText(document.Ust.Exportrefno, request_.IhracatReferansNo)) refuse(Complaint::otherReference, note_);
        revalue(document);
        saveQuietly(document, controller);

        // The document is emptied and read back, so billing works on the rows as saved and not on
        // values left in memory.
        document.BelgeyiSifirla();
        readNote(document, Complaint::savedHeaderUnread, Complaint::savedLinesUnread);
        bill(document, controller);
        noteUnbilledCosts(document.Ust);

        // The number is taken from the document after billing, when its header is the invoice's.
        // Keeping it as the last number is part of the closing: if that fails, nothing is
        // committed here.
        const auto number = EtkinBelgeNo(document, document.Ust.FATIRS_NO);
        if (!SonBelgeNoKaydet(query_, {letterAt(number, 1), document.Prm.FATURADA_SERI_VARMI.on()},
                              DocumentKind::salesInvoice, number))
            refuse(Complaint::numberNotKept, number);
    }

private:
    // The text goes to the collector with the number in place of the first %s; EAbort only ends
    // the work. The checks in Hazirla put their text into the exception instead.
    [[noreturn]] void refuse(Complaint complaint, std::string_view number) const {
        collector_.addError(replaceFirst(MessageText(static_cast<int>(complaint)), "%s", number));
        throw EAbort{};
    }

    /// Of several notes with the reference, the last is closed.
    void IhracatIrsaliyeleriniOku() {
        if (!query_.OpenSQL(sql("SELECT Fatirs_No,Tarih,Cari_Kodu,Doviztut,Exportrefno,ExportType,Fat_Altm1,Fat_Altm2 "
                                "FROM FATUIRS WHERE Tipi = 6 AND Ftirsip = '3' AND Exportrefno = {} AND {}",
                                request_.IhracatReferansNo, session().KapsamKosulu())))
            throw Exception{"İhracat referans numarası ile ilgili kayıt bulunamadı."};

        // The DEKONT switch overrules the client's wish to take the date from the note.
        const bool datedByNote = request_.OtomatikFiiliTarihGetir && !IsSwitchOn("DEKONT", "IHRACATTARIHGETIRME");
        for (const auto& row : query_) {
            ExportNote note;
            noteColumns().load(row, note);
            note_ = note.number;
            customer_ = note.customer;
            // The total runs over all the notes with the reference, while number and customer are
            // those of the last row.
            currencyTotal_ += note.currencyAmount;
            if (datedByNote) date_ = note.date;
            freight_.settle(note.exportType, note.freight);
            insurance_.settle(note.exportType, note.insurance);
        }
    }

    void DovizVeKurKontrol() {
        // One rate is applied to all lines, so the note may hold only one currency. With a single
        // type, the maximum in the second column is that type.
        query_.OpenSQL(
            sql("SELECT COUNT(DISTINCT STHAR_DOVTIP),MAX(STHAR_DOVTIP) FROM STHAR WHERE Sthar_Gckod = 'C' AND "
                "Sthar_Bgtip = 'I' AND Fisno = {} AND Sthar_Ftirsip = '3' AND Sthar_Aciklama = {} AND {}",
                note_, customer_, session().KapsamKosulu()));
        if (query_.Fields(0).AsInteger() > 1)
            throw Exception{note_ + " Nolu irsaliyede birden fazla döviz tipi girilmiş."};
        if (currencyTotal_ <= 0) throw Exception{"Toplam irsaliye tutarı sıfırdan büyük olmalıdır."};
        // Needs date_ as the notes have left it. The currency is read from query_ before the call
        // uses the same query again.
        if (request_.OtomatikFiiliKurGetir)
            rate_ = DovizKuruGetir(query_, company().DovizCevrim, query_.Fields(1).AsInteger(), date_);
        if (rate_ <= 0) throw Exception{"Fiili ihracat tarihi için döviz kuru bulunamadı ya da girilmedi."};
    }

    /// The two extra amounts are the freight and the insurance, as they are given and without tax.
    TFatuPrm parameters() {
        // A copy of the sales parameters, so the changes hold for this document only.
        auto sales = FaturaParametreleriniYukle(query_).sales;
        // Each extra amount is switched on only if its cost is added to the invoice; one that is
        // merely noted stays out of the totals.
        sales.FAT_ALTM1_VARMI = switchLetter(freight_.added);
        sales.FAT_ALTM2_VARMI = switchLetter(insurance_.added);
        sales.FAT_ALTM1_HESAPLANSI = sales.FAT_ALTM2_HESAPLANSI = sales.CARIDE_BOLUNSUN = 'H';
        sales.NAKLIYE_KDV_ORANI = sales.SIGORTA_FON_KDV_ORAN = 0;
        sales.SIGORTA_FON_ORANI = 0;
        sales.TevkifatOraniPay = sales.TevkifatOraniPayda = 0;
        sales.FON_BRUT_ZOD = 'B';
        return sales;
    }

    // Used for both readings, with the complaints passed in. The exportClosing option is set after
    // the header is read and before the lines are, and it is set again on the second reading.
    void readNote(TGnlFat& document, Complaint noHeader, Complaint noLines) const {
        if (!UstBilgiOku(document, DocumentKind::salesDispatch, note_, customer_)) refuse(noHeader, note_);
        document.Secenekler.add(DocumentOption::exportClosing);
        if (!KalemleriOku(document)) refuse(noLines, note_);
    }

    void revalue(TGnlFat& note) const {
        const auto priceDecimals = currentNdsValues()[TNDSTip::ndsFiyat];
        for (auto& line : note.Kalemler.Liste) {
            // Keeps the price so far, and must come before the next line overwrites it.
            line.rest.edit().FIRMA_DOVMAL = line.StHar_BF;
            // The local price is the currency price at the actual rate: 12.5 at 32.4 gives 405,
            // rounded to the decimals of prices.
            line.Yed_Bf = line.StHar_BF = RoundDecimal(priceDecimals, line.StHar_DovFiat * rate_);
            line.flags.add(LineFlag::changed);
        }

        auto& header = note.Ust;
        header.ExFiiliTarih = header.SIPARIS_TEST = date_;
        header.ExGumTarih = request_.GCBTarihi;
        header.ExGumrukNo = request_.GCBNo;
        // Only added costs count here, so a note that carried freight gets 0 if the freight is not
        // to be billed.
        header.FAT_ALTM1 = freight_.billed();
        header.FAT_ALTM2 = insurance_.billed();
        // The totals must be worked out before the costs are taken out, since that step reads the
        // gross amount from the header, and once more afterwards so that the new discount counts.
        ToplamlariHesapla(note);

        if (!IsSwitchOn("DEKONT", "CIFSIGORTANAVLUN") || !(freight_.added || insurance_.added)) return;
        takeCostsOutOfGoods(header);
        ToplamlariHesapla(note);
    }

    /// CIF prices hold the costs already, so a general discount takes them out again.
    void takeCostsOutOfGoods(TGnlUst& header) const {
        constexpr int discountCount = 3;
        // The entry that switches this on also names the general discount to use, from 1 to 3.
        // Anything else, or text that is not a number, means the first.
        const auto wanted = tryParseInteger(session().CustomPrm.ReadString("DEKONT", "CIFSIGORTANAVLUN")).value_or(1);
        const int slot = wanted >= 1 && wanted <= discountCount ? static_cast<int>(wanted) : 1;

        // The rate refers to what is left after MFAZ_ISKT, SAT_ISKT and the general discounts
        // before the chosen one. With 1000 left, a first discount of 200 and costs of 100 in the
        // second slot, the base is 800 and the rate 12.5.
        auto base = header.BRUTTUTAR - header.MFAZ_ISKT - header.SAT_ISKT;
        for (int earlier = 1; earlier < slot; ++earlier) base -= header.GenIskTutar[earlier];
        // Added to a discount that may already be there, so the rate below covers both.
        header.GenIskTutar[slot] += insurance_.billed() + freight_.billed();
        header.GenIskOran[slot] = divide(header.GenIskTutar[slot], base) * 100;
    }

    void saveQuietly(TGnlFat& note, TFaturaDocNumber& controller) const {
        // Switches EPostaVar off for this save only, as the note is just a step on the way to the
        // invoice.
        const ScopedValue noMail{session().EPostaVar, false};
        if (!BelgeKaydet(note, &controller)) refuse(Complaint::notSaved, note_);
    }

    void bill(TGnlFat& note, TFaturaDocNumber& controller) {
        // These are the company's shared settings, so they are replaced only within this scope.
        // The replacements must stay alive until IrsaliyeFaturaya returns, as the billing is meant
        // to run with the accounts given for freight and insurance.
        auto& posting = company().FaturaEntegrasyon;
        const ScopedValue freightAccount{posting.SatismHesKod[1], freight_.account};
        const ScopedValue insuranceAccount{posting.SatismHesKod[2], insurance_.account};
        const ScopedValue discountsInSales{posting.SatIskEnt, false};

        // A number given by the client is used as it is; a blank one is replaced by the next sales
        // invoice number.
        const auto number = isBlank(request_.FaturaNo)
                                ? SonBelgeNoGetir(query_, {}, DocumentKind::salesInvoice, WantedNumber::next)
                                : request_.FaturaNo;
        // The posting texts contain the invoice's number, so they can be set only once it is
        // known, and must be set before billing.
        describePostings(note.work, number);
        note.Kalemler.KalemleriYedekle();
        if (!IrsaliyeFaturaya(note,
                              {.number = number,
                               .date = date_,
                               .integrationDate = date_,
                               .transaction = FlowTransaction::joinOrBegin},
                              &controller))
            refuse(Complaint::notBilled, note_);
    }

    // With the switch on, both texts are the date, the invoice number and GCBNo, joined by
    // slashes. Otherwise the movement gets a fixed word and the ledger the export reference.
    void describePostings(DocumentWork& work, const std::string& number) const {
        if (IsSwitchOn("DEKONT", "ACIKLAMAGETIR")) {
            work.movementText = work.accountingText =
                dateToText(date_, currentFormats()) + "/" + number + "/" + request_.GCBNo;
        } else {
            work.movementText = "faturamız";
            work.accountingText = request_.IhracatReferansNo + "Nolu İhracat Kapaması";
        }
    }

    // Runs after billing, since it updates the invoice's own row. Only costs with an amount that
    // were not added are written: freight of 150 not added beside added insurance sets Fat_Altm1
    // alone. With none, no statement is sent.
    void noteUnbilledCosts(const TGnlUst& invoice) {
        SqlText costs;
        if (freight_.onlyNoted()) costs.add(",", sql("Fat_Altm1 = {}", freight_.amount));
        if (insurance_.onlyNoted()) costs.add(",", sql("Fat_Altm2 = {}", insurance_.amount));
        if (costs.empty()) return;
        query_.ExecSQL(sql("UPDATE FATUIRS SET {} WHERE Ftirsip = '1' AND Fatirs_No = {} AND Cari_Kodu = {}", costs,
                           invoice.FATIRS_NO, invoice.CARI_KODU));
    }

    const TIhracatKapatmaBilgi& request_;
    THataForm& collector_;
    // Shared by the steps, so a result must be used up before the next step opens the query again.
    TXQuery query_;
    double rate_;
    DateTime date_;
    ExportCost freight_;
    ExportCost insurance_;
    std::string note_;
    std::string customer_;
    double currencyTotal_ = 0;
};

} // namespace

// The commit stands last, so an exception from either step skips it for the note, the invoice and
// the kept number alike.
void closeExport(const TIhracatKapatmaBilgi& request, THataForm& collector, bool ownTransaction) {
    Transaction transaction{sessionConnection(), ownTransaction};
    TIhracatKapat closing{request, collector};
    closing.Hazirla();
    closing.Kapat();
    transaction.commit();
}

} // namespace talvoren
