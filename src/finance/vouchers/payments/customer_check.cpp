/*
 * Checks and completes a payment voucher for a customer's cheque or note before it is posted. The
 * run method calls the checks in a fixed order, and later ones build on what earlier ones wrote
 * into the voucher or into currency_: the currency decides which accounts are accepted, and the
 * amount is needed for the expense. What the user left blank is filled from an earlier payment,
 * the paper, the session or an account card. The first broken rule ends the run through refuse;
 * otherwise the payment's currency and rate are returned.
 */
#include "core/parameters/company.hpp"
#include "core/sql/value_text.hpp"
#include "finance/cheques/cards.hpp"
#include "finance/vouchers/payments/collection_voucher.hpp"
#include "finance/vouchers/payments/paid_paper.hpp"
#include "finance/vouchers/posting/common.hpp"
#include "masterdata/chart/account_codes.hpp"
#include "platform/base/numbers.hpp"

#include <cmath>

namespace talvoren {
namespace {

/// The voucher's texts that a reversal takes from the payment's row of CEKSENDEK.
constexpr std::pair<std::string PaymentFields::*, const char*> repeatedTexts[]{
    {&PaymentFields::Seri, "SERI_NO"},
    {&PaymentFields::TTHesap_Kodu, "TAHTEMHES_KOD"},
    {&PaymentFields::VirmanHesapKodu, "VIRMANHES_KOD"},
    {&PaymentFields::GiderHesapKodu, "GIDERHES_KOD"},
    {&PaymentFields::AlacakCari, "ALACAKCARI_KODU"},
    {&PaymentFields::BorcCari, "BORCCARI_KODU"},
    {&PaymentFields::Plasiyer_Kodu, "DEKPLASKODU"},
    {&PaymentFields::ReferansKodu, "DEKREFKODU"},
    {&PaymentFields::Proje_Kodu, "DEKPROJEKODU"},
};

constexpr std::string_view accountInOtherCurrency = "Cari kodunun döviz tipinden farklı döviz tipi girilemez.";
constexpr std::string_view bankInOtherCurrency = "Banka hesap kodunun doviz tipinden farklı döviz tipi girilemez.";

class CustomerPaperCheck {
public:
    CustomerPaperCheck(TDekCekSen& voucher, const PaidPaper& paper) : voucher_{voucher}, paper_{paper} {}

    PaymentCurrency run() {
        checkPaper();
        // A reversal has to copy the earlier payment first, because the steps below fill blanks
        // with defaults of their own and would hide that a value was not entered.
        if (paper_.TersIslem()) OncekiOdemeBilgileriniAl();
        DovizBilgileriHazirla();
        checkCodes();
        completeDescription();
        checkDateAndAmount();
        TahsilTeminatHesabiKontrol();
        checkExpense();
        VirmanHesabiKontrol();
        checkParties();
        return currency_;
    }

private:
    void checkPaper() {
        const auto place = paper().SC_YERI;
        if (place != paperPlace::collection && place != paperPlace::collateral)
            refuse(ErrorCode::valueNotAllowed, "Tahsil - Teminat dışında dekont ile evrak ödemesi yapılamaz.");
        paper_.requirePayable();
        if (!findAccount(giver())) refuse(ErrorCode::notDefined, giver() + " kodlu cari kayıt bulunamadı");
        // Kept in currency_ at once, since the next look-up replaces the giver's row in found_.
        currency_.CariDovizTipi = partyAccountOf(found_).trackedCurrency;
    }

    // Fills only what is still blank or zero, so the values entered for the reversal win. The
    // newest payment that is not itself a reversal is taken; when there is none, the voucher stays
    // as it is and the later checks judge it.
    void OncekiOdemeBilgileriniAl() {
        TXQuery payment;
        if (!payment.OpenSQL(sql("SELECT * FROM CEKSENDEK WHERE SC_NO = {} AND CEKSENTIP = {} AND TERSISLEM = 'H'"
                                 " ORDER BY INCKEYNO DESC",
                                 voucher_.SC_NO, collectionVoucherType(voucher_.program().ProgramNo))))
            return;
        for (const auto& [member, column] : repeatedTexts)
            if (const auto field = payment.FindField(column); field && (voucher_.*member).empty())
                voucher_.*member = field->AsString();
        if (voucher_.TahsilMasraf == 0) voucher_.TahsilMasraf = payment["TAHSILMASRAFTUT"].AsFloat();
        if (voucher_.DovizTipi == 0) voucher_.DovizTipi = payment["DEKDOVTIPI"].AsSmallInt();
        if (voucher_.DovizKuru == 0) voucher_.DovizKuru = payment["DEKDOVKUR"].AsFloat();
    }

    void DovizBilgileriHazirla() {
        // The voucher object may be used again, so a difference from an earlier run must not stay;
        // only a foreign paper that is being paid sets a new one.
        voucher_.KURFARKI = 0;
        currency_.OdemeDovizTipi = paperCurrency();
        if (voucher_.DovizTipi == 0) voucher_.DovizTipi = paperCurrency();

        if (paperIsForeign()) {
            // A reversal goes back at the rate the paper stands at in the books: a book value of
            // 3300 for 100 units gives 33. paperIsForeign() has made sure that the divisor is
            // above 0.
            currency_.OdemeKuru = paper_.TersIslem() ? bookValue() / paper().DOVTUT : voucher_.DovizKuru;
            if (!paper_.TersIslem() && currency_.OdemeKuru > 0) voucher_.KURFARKI = exchangeDifference();
        } else if (paperCurrency() == 0 && paper().DOVTUT == 0 && company().DovizTakibi) {
            // A local paper gets a payment currency only with currency tracking on. The giver's
            // tracked currency goes before the voucher's, and a reversal for such a giver uses the
            // rate of the last payment.
            currency_.OdemeDovizTipi = giverIsTracked() ? currency_.CariDovizTipi : voucher_.DovizTipi;
            currency_.OdemeKuru = giverIsTracked() && paper_.TersIslem() ? paper().lastPaymentRate : voucher_.DovizKuru;
        }
    }

    // What the payment brings above the book value: 100 units at 34 against 3300 give 100, and at
    // 32 they give -100. A result of up to 0.1 either way counts as rounding and becomes 0, so no
    // posting arises from it.
    double exchangeDifference() const {
        constexpr double negligible = 0.1;
        const auto difference =
            RoundDecimal(voucherDecimals()[TNDSTip::ndsTutar], paper().DOVTUT * currency_.OdemeKuru - bookValue());
        return std::abs(difference) <= negligible ? 0 : difference;
    }

    void checkCodes() {
        // A code taken over from the paper is not looked up; only one that was entered must exist.
        if (voucher_.Plasiyer_Kodu.empty())
            voucher_.Plasiyer_Kodu = paper().Plasiyer_Kodu;
        else if (!found_.OpenSQL(sql("SELECT * FROM CARIPLASIYER WHERE PLASIYER_KODU = {}", voucher_.Plasiyer_Kodu)))
            refuse(ErrorCode::notDefined, "Plasiyer Kodu CARIPLASIYER tablosunda tanımsız");

        if (voucher_.CariRaporKodu.empty()) voucher_.CariRaporKodu = paper().RAP_KOD;
        if (!voucher_.ReferansKodu.empty() &&
            !found_.OpenSQL(sql("SELECT * FROM MUHAREF WHERE GRUP_KOD = {}", voucher_.ReferansKodu)))
            refuse(ErrorCode::notDefined, "Referans Kodu MUHAREF Tablosunda Tanımsız");
    }

    void completeDescription() {
        constexpr std::string_view reversalMark = " TERS İŞLEM";
        auto& text = voucher_.Aciklama;
        // The object may have reversed a payment before.
        if (text.ends_with(reversalMark)) text.resize(text.size() - reversalMark.size());
        if (text.empty()) text = voucher_.SC_NO + (paysNotes() ? " NO.SEN.TAH." : " NO.ÇEK TAH.");
        if (paper_.TersIslem()) text += reversalMark;
    }

    void checkDateAndAmount() {
        if (!voucher_.Dekont_Tarihi.isSet()) voucher_.Dekont_Tarihi = session().GetCalismaTarihi();
        // A payment on the very day of SC_CIKTRH is accepted.
        if (voucher_.Dekont_Tarihi < paper().SC_CIKTRH)
            refuse(ErrorCode::valueNotAllowed, "Çıkış tarihinden öncesine ödeme tarihi giremezsiniz!");
        // An amount entered in the voucher is overwritten: the book value is what gets paid, for
        // example 1000 plus a KURFARKI of 50 makes 1050.
        voucher_.Tutar = bookValue();
        if (voucher_.Tutar <= 0) refuse(ErrorCode::valueNotAllowed, "Tutar sıfırdan büyük olmalıdır.");
    }

    void TahsilTeminatHesabiKontrol() {
        // A reference, so the default and the chart's layout from findLedgerAccount end up in the
        // voucher itself.
        auto& code = voucher_.TTHesap_Kodu;
        if (code.empty()) code = paper().SC_VERILENK;

        if (!atBank()) {
            if (!findLedgerAccount(code))
                refuse(ErrorCode::notDefined, code + " Tahsil Teminat Kodu MUPLAN tablosunda tanımsız");
        } else if (company().banksIntegrated) {
            const auto& kind = paperKind(paysNotes() ? TCekSenType::csMSEN : TCekSenType::csMCEK);
            // The kind of paper and its place decide the bank account type that may hold it, so a
            // collateral paper can require another type than one given for collection.
            requireBankAccount(code, {kind.bankAccountType(paper().SC_YERI)}, "Tahsil Teminat Kodu");
            requireBankCurrency(code);
        } else {
            requireAccount(code, "Tahsil Teminat Kodu");
            // The currency check reads the row that requireAccount has just left in found_, so the
            // two calls must stay together in this order.
            if (!giverIsTracked()) requireAccountCurrency(code);
        }
    }

    void checkExpense() {
        // A negative expense is treated as none. An amount of 1000 with an expense of 15 leaves
        // 985 in BankaBorcBedel, which is set even when there is no expense.
        voucher_.TahsilMasraf = std::max(voucher_.TahsilMasraf, 0.0);
        voucher_.BankaBorcBedel = voucher_.Tutar - voucher_.TahsilMasraf;
        // Without an expense its account is neither required nor looked up.
        if (voucher_.TahsilMasraf == 0) return;
        if (voucher_.GiderHesapKodu.empty()) refuse(ErrorCode::valueNotAllowed, "Gider Hesap Kodu boş olamaz");
        if (!findLedgerAccount(voucher_.GiderHesapKodu))
            refuse(ErrorCode::valueNotAllowed, "Gider Hesap Kodu tanımsız...");
    }

    void VirmanHesabiKontrol() {
        auto& code = voucher_.VirmanHesapKodu;
        // The default comes from the card of TTHesap_Kodu, which the check before this one has
        // filled and found.
        if (code.empty() && atBank() && !company().banksIntegrated) code = usualTransferAccount();
        if (code.empty()) refuse(ErrorCode::valueNotAllowed, "Virman Hesap Kodu tanımlanmalıdır.");

        if (!atBank()) {
            if (!findLedgerAccount(code))
                refuse(ErrorCode::notDefined, code + " Virman Hesap Kodu MUPLAN tablosunda tanımsız");
            // A ledger account tied to current accounts is not accepted as the receiver when the
            // paper is not at a bank.
            if (chartAccountOf(found_).isLinked())
                refuse(ErrorCode::ruleBroken, code + " hesap kodu, cari ile bağlantılı çalıştığı için kabul edilmez.");
        } else if (company().banksIntegrated) {
            constexpr int demandDeposit = 0, otherDeposit = 7;
            requireBankAccount(code, {demandDeposit, otherDeposit}, "Virman Hesap Kodu");
            if (bankAccountCardOf(found_).interestChangesEntered == 'H')
                refuse(ErrorCode::ruleBroken, code + " Banka hesap kodunun faiz değişikliği kaydı girilmemiş.");
            requireBankCurrency(code + " ");
        } else {
            requireAccount(code, "Virman Hesap Kodu");
            if (!giverIsTracked()) requireAccountCurrency(code);
        }
    }

    /// The card of a collection account may name it in its third note.
    std::string usualTransferAccount() {
        if (!findAccount(voucher_.TTHesap_Kodu)) return {};
        // A copy of the name is needed, because the next findAccount replaces the row it came
        // from. If the named account does not exist, the caller refuses for want of a code.
        const auto named = partyAccountOf(found_).note3;
        return findAccount(named) ? named : "";
    }

    void checkParties() {
        // With a tracked currency the parties follow from the paper, whatever was entered or
        // copied: for a local paper the giver is both creditor and debtor, for a foreign one
        // neither. Without one, an entered creditor stays and the giver is only the default
        // debtor.
        if (currency_.CariDovizTipi != 0) {
            voucher_.AlacakCari = giverIsTracked() && paperCurrency() == 0 ? giver() : "";
            voucher_.BorcCari = giverIsTracked() && paperCurrency() != 0 ? "" : giver();
        } else if (voucher_.BorcCari.empty()) {
            voucher_.BorcCari = giver();
        }
        checkParty(voucher_.AlacakCari, "Alacak Cari Kodu");
        checkParty(voucher_.BorcCari, "Borç Cari Kodu");
    }

    void checkParty(const std::string& code, const std::string& role) {
        if (code.empty()) return;
        requireAccount(code, role);
        requireAccountCurrency(code + " ");
    }

    // A look-up leaves its row in found_, where the checks of currencies read it.

    bool findAccount(std::string_view code) {
        return found_.OpenSQL(sql("SELECT * FROM CASABIT WHERE CARI_KOD = {}", code));
    }

    /// Brings the code to the chart's layout, if the account exists.
    bool findLedgerAccount(std::string& code) {
        // Works on a copy, so when the account is not found the code remains as entered and the
        // message shows what the user typed.
        auto formatted = code;
        MuhHesapKoduFormatla(formatted);
        if (!found_.OpenSQL(sql("SELECT * FROM MUPLAN WHERE AGM = 'M' AND HESAP_KODU = {}", formatted))) return false;
        code = formatted;
        return true;
    }

    void requireAccount(const std::string& code, const std::string& role) {
        if (!findAccount(code)) refuse(ErrorCode::notDefined, role + " CASABIT tablosunda tanımsız");
        if (partyAccountOf(found_).locked())
            refuse(ErrorCode::ruleBroken, code + " kodlu cari kilitli. İşlem yapamazsınız!...");
    }

    // An account of another type is reported as not defined, because the type is part of the
    // look-up.
    void requireBankAccount(const std::string& code, const std::vector<int>& types, const std::string& role) {
        if (!found_.OpenSQL(
                sql("SELECT * FROM BnkHesSabitOtr WHERE KavHesKodu = {} AND HesapTipi IN ({})", code, types)))
            refuse(ErrorCode::notDefined, role + " BNKHESSABITOTR tablosunda tanımsız");
        if (bankAccountCardOf(found_).locked) refuse(ErrorCode::ruleBroken, code + "Banka hesap kodu kilitli.");
    }

    void requireAccountCurrency(const std::string& prefix) {
        // An account with currency 0 takes any payment. One kept in currency 1 refuses a payment
        // in 2.
        if (const auto kept = partyAccountOf(found_).currency; kept > 0 && kept != currency_.OdemeDovizTipi)
            refuse(ErrorCode::valueNotAllowed, prefix + std::string{accountInOtherCurrency});
    }

    void requireBankCurrency(const std::string& prefix) {
        // Applies to a foreign paper of an untracked giver only. Unlike a current account, a bank
        // account with currency 0 is not exempt here.
        if (paperIsForeign() && !giverIsTracked() && bankAccountCardOf(found_).currency != currency_.OdemeDovizTipi)
            refuse(ErrorCode::valueNotAllowed, prefix + std::string{bankInOtherCurrency});
    }

    // Marked noreturn because the callers carry on as if the rule held; refusePayment must
    // therefore leave by an exception.
    [[noreturn]] void refuse(ErrorCode code, const std::string& text) { refusePayment(voucher_, code, text); }

    std::string giver() const { return paper().SC_VERENK; }
    bool giverIsTracked() const { return currency_.CariDovizTipi > 0; }
    // An empty field reads as the null character and counts as not at a bank.
    bool atBank() const { return FirstCharOf(paper().SC_VERYCM, '\0') == 'E'; }
    const Paper& paper() const { return paper_.paper(); }
    bool paysNotes() const { return voucher_.program().ProgramNo == notePaymentProgram; }
    std::int16_t paperCurrency() const { return paper().DOVTIP; }
    bool paperIsForeign() const { return paperCurrency() > 0 && paper().DOVTUT > 0; }
    double bookValue() const { return paper().Tutar + paper().KURFARKI; }

    TDekCekSen& voucher_;
    const PaidPaper& paper_;
    PaymentCurrency currency_;
    TXQuery found_;
};

} // namespace

PaymentCurrency MusteriEvrakKontrol(TDekCekSen& voucher, const PaidPaper& paper) {
    return CustomerPaperCheck{voucher, paper}.run();
}

} // namespace talvoren
