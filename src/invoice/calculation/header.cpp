/*
 * Completes an invoice's header in a single pass and refuses one that can't stand. The account's
 * card is read first, because the terms, the salesperson and the check of the payment code build
 * on it; payment days, number, dates and markings follow. A HeaderCompletion lives for one call of
 * UstBilgileriTamamla and writes straight into the invoice's own header, so what was filled in
 * before a failing step stays there.
 */
#include "invoice/calculation/header.hpp"

#include "core/localisation/dates.hpp"
#include "core/parameters/company.hpp"
#include "documents/storage/accounts.hpp"
#include "invoice/calculation/lines.hpp"
#include "invoice/object/invoice.hpp"
#include "invoice/object/numbers.hpp"

#include <cmath>

namespace talvoren {
namespace {

using enum DocumentKind;

class HeaderCompletion {
public:
    explicit HeaderCompletion(TFatura& invoice)
        : invoice_{invoice},
          header_{invoice.header()},
          prm_{invoice.parameters()},
          switches_{invoice.switches},
          kind_{invoice.kind()} {}

    // The order matters. takeAccountsTerms may replace OdeKod, so the payment code is checked
    // after it, and markTransfer must find the AMBHARTUR that readSpareLetter may have set.
    void run() {
        findAccount();
        takeAccountsTerms();
        settleDueDays();
        // Only for a new document, because issueTo overwrites the letter that it acts on. A stored
        // header that came with '1' holds the slip letter by now, and reading it again would turn
        // cyStokKod into cyMasrafMer.
        if (DepoBelgesiMi(kind_) && invoice_.document().YeniBelgeMi()) readSpareLetter();
        checkNumber();
        fillDates();
        markTransfer();
        if (usesPaymentCode(invoice_.document())) OdemeKoduKontrol();
        markOrder();
        if (pricesByConditions(invoice_)) KosulUstHesapla(invoice_);
        // An entered salesperson stands. Lines without one take this code later, so it has to be
        // settled here.
        if (company().PlasiyerVar && isTradeDocument(kind_) && header_.Pla_kodu.empty())
            header_.Pla_kodu = header_.Cari.PLASIYER_KODU;
    }

private:
    void findAccount() {
        const bool sundry = header_.TIPI == ft_Muhtelif && (isInvoice(kind_) || isDispatchNote(kind_));
        // Three cases: a sundry document, or one that needs no card and names no account, goes to
        // sundryAccount; one that needs a card must name it; and a code given where no card is
        // needed stays as it is, without its card being read.
        if (sundry || (!needsAccountCard(kind_) && header_.CARI_KODU.empty())) {
            header_.CARI_KODU = sundryAccount;
            // Emptied first, so that nothing of an account that was read earlier remains.
            header_.Cari = {};
            readCard();
        } else if (needsAccountCard(kind_)) {
            // Looked for, an empty code would be reported as a card that is missing.
            if (isBlank(header_.CARI_KODU.str())) invoice_.HataVer(ErrorCode::codeEmpty, "Cari kod boş geçilemez");
            readCard();
        }
    }

    void readCard() {
        // A copy, because CARI_KODU is replaced below while the messages should name the code that
        // the client sent.
        const std::string code = header_.CARI_KODU;
        if (!CariKartOku(code, header_.Cari, invoice_.query()))
            invoice_.HataVer(ErrorCode::statementFailed, code + " Nolu Cari Kod bulunamadı...");
        // The client may have named the account by its barcode.
        header_.CARI_KODU = header_.Cari.CARI_KOD;
        if (header_.Cari.locked)
            invoice_.HataVerOnizlemeDisi(ErrorCode::ruleBroken, "Kilitli cari.", code + " Kodlu cari kilitli.");
    }

    // Each group of kinds has its own parameter, and a kind outside these groups carries no
    // freight.
    bool carriesFreight() const {
        if (SiparisMi(kind_)) return prm_.Sipmaliyet.on();
        if (isTransfer(kind_)) return prm_.Datmaliyet.on();
        return (isInvoice(kind_) || isDispatchNote(kind_)) && prm_.Irsmaliyet.on();
    }

    void takeAccountsTerms() {
        const auto& card = header_.Cari;
        if (switches_.OtomatikOdemeKoduGetir) header_.OdeKod = card.OdeKod;
        // Without freight even an entered coefficient is wiped, whereas with it an entered one
        // stands unless the switch asks for the card's.
        if (!carriesFreight())
            header_.BrMaliyet = 0;
        else if (switches_.OtoNakliyeKatSayisiGetir)
            header_.BrMaliyet = card.NAKLIYE_KATSAYISI;

        if (hasRegionalDiscount(invoice_.document())) {
            if (switches_.OtoBolgeFarkIskGetir) header_.BOLGE_FARKI_ISK = card.AGIRLIK_ISK;
            // Slot 3 belongs to the regional discount here: whatever was entered in it is
            // overwritten, also when the discount is 0.
            header_.GenIskOran[3] = header_.BOLGE_FARKI_ISK;
        }
        // The card's discount is only a fallback. A condition code or an entered rate keeps it
        // out, and an entered 0 counts as no rate.
        if (switches_.OtoIskontoGetir && header_.KOSULKODU.empty() && header_.GenIskOran[1] == 0)
            header_.GenIskOran[1] = card.ISKONTO_ORANI;
    }

    // Days win over the date: with 30 days the date becomes TARIH + 30, whatever was entered.
    // Without days, a date 10.5 days after TARIH is rounded up to 11 days. A date before TARIH is
    // moved to TARIH and the days stay 0.
    void settleDueDays() {
        if (header_.ODEMEGUNU != 0)
            header_.ODEMETARIHI = header_.TARIH + header_.ODEMEGUNU;
        else if (header_.TARIH <= header_.ODEMETARIHI)
            header_.ODEMEGUNU = wholeDays(std::ceil(header_.ODEMETARIHI - header_.TARIH));
        else
            header_.ODEMETARIHI = header_.TARIH;
    }

    /// A client may say through YEDEK what goods go to production for.
    void readSpareLetter() {
        constexpr char forItem = '1';
        constexpr char forAnything = '2';
        const bool issues = directionOf(kind_) == outgoing;
        if (issues && header_.Yedek == spareLetter::slip) {
            issueTo(TCikisYeri::cyMasrafMer);
        } else if (issues && header_.Yedek == forItem) {
            issueTo(TCikisYeri::cyStokKod);
        } else if (header_.Yedek == forAnything) {
            // Unlike the two letters above, this one counts for incoming documents too.
            issueTo(TCikisYeri::cySerbest);
            header_.IlkKalemAciklama = header_.CARI_KODU;
        }
    }

    void issueTo(TCikisYeri place) {
        header_.AMBHARTUR = storedLetter(TAmbarHarTur::htUretim);
        header_.CikisYeri = storedLetter(place);
        header_.Yedek = spareLetter::slip;
    }

    void checkNumber() {
        // Runs before the checks, so that they see the number that the document will really have.
        numberIfBlank(invoice_, header_.FATIRS_NO);
        BelgeNoKontrol(invoice_, header_.FATIRS_NO, "Kontrol",
                       "İrsaliye numaranızı 15 karakter uzunluğunda göndermelisiniz");
        if (!switches_.KayitliNumaraOtomatikGuncellensin) requireUnusedNumber(invoice_);
    }

    void fillDates() {
        // Comes first because an invoice's SIPARIS_TEST is taken from it.
        if (!header_.ENTEGRE_TRH.isSet()) header_.ENTEGRE_TRH = header_.TARIH;
        if (!header_.SIPARIS_TEST.isSet())
            header_.SIPARIS_TEST = isInvoice(kind_) ? header_.ENTEGRE_TRH : NullDateValue;
    }

    void markTransfer() {
        constexpr std::uint8_t awaitsReceiver = 1;
        if (kind_ == localTransfer && !header_.AMBHARTUR) header_.AMBHARTUR = storedLetter(TAmbarHarTur::htDepolar);
        // The two kinds follow different parameters: for a local transfer it is
        // ISKONTO3_ORANLANSIN that decides, whatever its name suggests.
        if ((kind_ == transfer && prm_.DEP_TRANS_ONAYLI.on()) ||
            (kind_ == localTransfer && prm_.ISKONTO3_ORANLANSIN.on()))
            header_.EXPORTTYPE = awaitsReceiver;
    }

    void markOrder() {
        constexpr char ownBranchOrder = 'S';
        if (SiparisMi(kind_) && !isOrderOfAllBranches(header_)) header_.Kapatilmis = ownBranchOrder;
    }

    // Tells by whether the query finds a row. The catch relies on refuse not returning, since
    // there is no value to give after it.
    bool paymentCodeExists() {
        try {
            return invoice_.query().OpenSQL(sql("SELECT ODEKOD FROM CAODEMAS WHERE ODEKOD = {}", header_.OdeKod));
        } catch (const EDatabaseError&) {
            invoice_.refuse(ErrorCode::statementFailed, "Odeme kodu bilgileri okunurken hata oluştu.");
        }
    }

    void OdemeKoduKontrol() {
        if (!paymentCodeExists()) invoice_.refuse(ErrorCode::valueNotAllowed, "Tanımsız ödeme kodu.");
    }

    TFatura& invoice_;
    TGnlUst& header_;
    const TFatuPrm& prm_;
    const InvoiceSwitches& switches_;
    const DocumentKind kind_;
};

} // namespace

void UstBilgileriTamamla(TFatura& invoice) {
    HeaderCompletion{invoice}.run();
}

} // namespace talvoren
