/*
 * Checks and posts the payment of the company's own cheques and notes. BorcEvrakKontrol makes sure
 * that the paper can be paid and that the paying account exists in a fitting currency;
 * BorcEvrakOdemeIsle then has an OwnPayment write the current account movements and, if the ledger
 * is integrated, the ledger records. Amounts are passed as for a payment and turned at the last
 * moment for a reversal, in writeMovement for movements and in record for the ledger.
 */
#include "core/parameters/company.hpp"
#include "core/sql/value_text.hpp"
#include "finance/cheques/cards.hpp"
#include "finance/vouchers/payments/paid_paper.hpp"
#include "finance/vouchers/posting/common.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr ErrorCode providerFailed{703};

// Decides how Banka_Kodu is read: as a current account when true, and as a ledger account
// otherwise.
bool paidByCurrentAccount(const TDekCekSen& voucher) {
    return voucher.C_M == "C";
}

// The parts of the time are not padded, so 9:05:07 ends the key as 9:5:7.
std::string newKeyTail() {
    const auto time = now().timeOfDay();
    return fmt::format("{}{}:{}:{}", EntegRefKeyOnEki(), time.hour, time.minute, time.second);
}

/// The paying account is credited. The debit goes where the paper stood since it was given: to the account that a
/// cheque is drawn on, if cheques name one, and else to the ledger account of its kind.
class OwnPayment {
public:
    OwnPayment(TDekCekSen& voucher, const PaidPaper& paper, DateTime date, std::int32_t number)
        : voucher_{voucher}, paper_{paper}, kind_{paper.kind()}, date_{date}, number_{number} {}

    void post() {
        const auto drawee = namesDrawee() ? std::optional{paper().SC_VERENK} : std::nullopt;
        const auto difference = kind_.note ? voucher_.KURFARKI : paper().KURFARKI;
        // The drawee is debited with the bare amount and the paying account credited with the
        // difference on top: 1000 and a difference of 50 give 1000 and 1050.
        if (drawee) writeMovement(*drawee, true, amount());
        if (paidByCurrentAccount(voucher_)) writeMovement(voucher_.Banka_Kodu, false, amount() + difference);
        if (company().MuhHesEnt) postToLedger(drawee);
    }

private:
    struct Line {
        std::string account;
        EntegRefKey key;
    };

    bool namesDrawee() const {
        TXQuery parameters;
        // A note never names a drawee, and the test comes first so that no query is made for it.
        // Without a parameter row the answer is no as well.
        return !kind_.note && parameters.OpenSQL("SELECT * FROM " + kind_.parameterTable()) &&
               parameters["BANKA_KOD"].AsChar() == 'E';
    }

    void writeMovement(const std::string& account, bool debitWhenPaying, double value) {
        auto movement = newVoucherMovement(account, date_);
        // The inequality flips the side in a reversal: true stays a debit while paying and becomes
        // a credit when the payment is taken back.
        setSide(movement, debitWhenPaying != paper_.TersIslem(), value);
        movement.HAREKET_TURU = 'H';
        movement.BELGE_NO = voucher_.Fisno;
        movement.ACIKLAMA = voucher_.Aciklama;
        movement.DOVIZ_TURU = currency();
        movement.DOVIZ_TUTAR = paper().DOVTUT;
        movement.RAPOR_KODU = FirstCharOf(paper().RAPOR_KODU, ' ');
        movement.PLASIYER_KODU = paper().Plasiyer_Kodu;
        movement.PROJE_KODU = project();
        movement.ENT_REF_KEY = key(account);
        if (!CariHareketYaz(movement)) refusePayment(voucher_, paymentFailed, "Cari kayıt kilitli.");
    }

    void postToLedger(const std::optional<std::string>& drawee) {
        const auto provider = newVoucherProvider({.WithLog = true});
        const bool posted = kind_.integration().Entegre;
        // When this kind of paper is not integrated, an exchange difference is still booked by
        // itself; with neither, the provider is not run.
        if (!posted && voucher_.KURFARKI == 0) return;

        const auto payer = payerLine(drawee);
        // Keeps the line that the exchange difference will be booked on: the payer with a drawee
        // or without integration, and the paper's own ledger account otherwise. It retains the
        // payer's key in each case.
        auto last = payer;
        if (posted && drawee) {
            provider->AddRecord(paymentRecord({CariMuhasebeKoduBul(*drawee), key(*drawee)}, amount()));
            provider->AddRecord(paymentRecord(payer, -amount()));
        } else if (posted) {
            last.account = kind_.integration().HesKod;
            provider->AddRecord(paymentRecord(payer, -amount()));
            provider->AddRecord(paymentRecord(last, amount()));
        }
        if (voucher_.KURFARKI != 0) addExchangeDifference(*provider, last);

        voucher_.reportingAs(providerFailed, "Entegrasyon kaydı başarısız.",
                             [&] { provider->ProcessNewRecord(session().GetSubeKoduMetni()); });
    }

    // A ledger code is used directly and its key names no account. A current account is translated
    // to its ledger code, and with a drawee the key is the drawee's, so both ledger records share
    // one key.
    Line payerLine(const std::optional<std::string>& drawee) const {
        if (!paidByCurrentAccount(voucher_)) return {voucher_.Banka_Kodu, key({})};
        return {CariMuhasebeKoduBul(voucher_.Banka_Kodu), key(drawee.value_or(voucher_.Banka_Kodu))};
    }

    void addExchangeDifference(TBaseARProvider& provider, const Line& last) const {
        // The choice of account follows the turned sign: 50 goes to KfEntBorcKod in a payment and
        // to KfEntAlacakKod in a reversal. The two records cancel out, -50 on the account and 50
        // on the result, before record() turns them.
        const bool loss = directed(voucher_.KURFARKI) >= 0;
        auto onAccount = record(last, -voucher_.KURFARKI);
        auto onResult = record({loss ? company().KfEntBorcKod : company().KfEntAlacakKod, last.key}, voucher_.KURFARKI);
        onAccount.FXType = currency();
        onAccount.Description = onResult.Description =
            voucher_.SC_NO + (kind_.note ? " NOLU SENET ÖDE. KUR FARKI KAYDI" : " NOLU ÇEK ÖDE. KUR FARKI KAYDI");
        provider.AddRecord(onAccount);
        provider.AddRecord(onResult);
    }

    TMuhKayit paymentRecord(const Line& line, double debit) const {
        auto payment = record(line, debit);
        payment.Description = voucher_.Aciklama;
        payment.FXType = currency();
        payment.FXAmount = paper().DOVTUT;
        return payment;
    }

    // The one place where ledger amounts are turned for a reversal, so callers pass the debit as a
    // payment has it; turning it earlier as well would cancel out. A blank code is refused before
    // the record is made.
    TMuhKayit record(const Line& line, double debit) const {
        if (isBlank(line.account))
            refusePayment(voucher_, paymentFailed, kind_.note ? "Muhasebe kodu geçersiz..." : "Muhasebeye işlenemedi");
        auto result = newVoucherRecord(date_);
        result.Code = line.account;
        result.Amount = directed(debit);
        result.ModulChoice = postingProgram;
        result.IntegrationReferenceKey = line.key;
        result.ProjectCode = project();
        result.Reserved1 = voucher_.Seri + std::to_string(number_);
        return result;
    }

    double directed(double debit) const { return paper_.TersIslem() ? -debit : debit; }
    double amount() const { return paper().Tutar; }
    std::uint8_t currency() const { return narrow<std::uint8_t>(paper().DOVTIP); }
    std::string project() const { return session().Proje ? paper().Proje_Kodu : ""; }
    EntegRefKey key(const std::string& account) const { return ModulNoMetni() + account + keyTail_; }
    const Paper& paper() const { return paper_.paper(); }

    TDekCekSen& voucher_;
    const PaidPaper& paper_;
    const PaperKind& kind_;
    const DateTime date_;
    const std::int32_t number_;
    // Taken once per object, so the movements and records of one payment end alike even if the
    // clock moves on while they are written.
    const std::string keyTail_ = newKeyTail();
};

} // namespace

void BorcEvrakKontrol(TDekCekSen& voucher, const PaidPaper& paper) {
    paper.requirePayable();
    const auto& code = voucher.Banka_Kodu;
    TXQuery account;
    // Separates two failures: a query that cannot be run is reported with readFailure, while one
    // that runs and finds nothing is refused as not defined.
    const auto require = [&](SqlText statement, std::string_view readFailure, const std::string& refusal) {
        if (!voucher.reportingAs(ErrorCode::statementFailed, readFailure, [&] { return account.OpenSQL(statement); }))
            refusePayment(voucher, ErrorCode::notDefined, "<" + code + refusal);
    };

    if (!paidByCurrentAccount(voucher))
        return require(sql("Select * From MuPlan Where Hesap_Kodu = {}", code),
                       "Hesap kodu kontrol edilirken hata oluştu.", "> kodu MUPLAN üzerinde tanımsız.");

    require(sql("SELECT * FROM CASABIT WHERE CARI_KOD = {}", code), "Cari kodu okunurken hata oluştu",
            "> cari kaydı tanımsız.");
    // An account with currency 0 accepts a paper in any currency.
    if (const auto kept = partyAccountOf(account).currency; kept > 0 && kept != paper.paper().DOVTIP)
        refusePayment(voucher, ErrorCode::valueNotAllowed, "Cari ile evrak döviz tipi uyumsuz...");
}

// Expects BorcEvrakKontrol to have accepted the voucher, since the paying account is not looked up
// again. Movements are written before the ledger records, and a later failure does not take them
// back here.
void BorcEvrakOdemeIsle(TDekCekSen& voucher, const PaidPaper& paper, DateTime date, std::int32_t DekontNumarasi) {
    voucher.reportingAs(ErrorCode::ruleBroken, "Entegre cari kaydı yapılırken hata oluştu",
                        [&] { OwnPayment{voucher, paper, date, DekontNumarasi}.post(); });
}

} // namespace talvoren
