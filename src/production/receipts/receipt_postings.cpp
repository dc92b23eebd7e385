/*
 * Posts a receipt to the producer's account and, when the company setting MuhHesEnt is on, to the
 * ledger, and takes both back. The two postings carry one key made from the branch and the receipt
 * number, and unpostReceipt finds them again by that key alone. Goods enter the ledger as positive
 * amounts, the producer and the deductions as negative ones. No transaction is opened here:
 * callers hold one around these steps, since a refusal can come after the account movement is
 * written.
 */
#include "production/receipts/receipt_postings.hpp"

#include "core/parameters/company.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/environment.hpp"
#include "finance/vouchers/posting/common.hpp"
#include "integration/postings/current_account.hpp"
#include "platform/base/format_settings.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

constexpr std::string_view receiptText = "Müstahsil makbuzu ";
// HKA and HAREKET_TURU: a document that stands for a purchase invoice.
constexpr char fromDocuments = 'A';
constexpr char invoiceMovement = 'B';

// One amount kept back from the producer, with the account it is posted to and the text it adds to
// the description.
struct Deduction {
    double amount;
    const char* account; ///< Its column of MUSTAHSIPRM.
    std::string_view tag;
};

// Both the total in deductions and the ledger lines are made from this list, so a deduction added
// here reaches both. It can raise, because bagkurDeduction parses text.
std::vector<Deduction> deductionsOf(const MustahsilUstBilgi& header) {
    return {{header.Stopaj, "STOPAJ_HESAP", " STOPAJ"},
            {header.Fon, "FON_HESAP", " FON"},
            {header.Borsa, "BORSA_HESAP", " BORSA"},
            {header.Mera, "MERA_HESAP", " MERA"},
            {bagkurDeduction(header), "BAGKUR_HESAP", " BAGKUR"}};
}

void creditProducer(const MustahsilUstBilgi& header, const EntegRefKey& key) {
    TCariHareketKaydi movement{.CARI_KOD = header.Cari_Kodu,
                               .TARIH = header.Tarih,
                               .VADE_TARIHI = header.Tarih + header.ODEMEGUNU,
                               .BELGE_NO = header.FATIRS_NO,
                               .ACIKLAMA = std::string{receiptText} + header.FATIRS_NO.str(),
                               .HKA = fromDocuments,
                               .HAREKET_TURU = invoiceMovement,
                               .SUBE_KODU = session().GetSubeKodu(),
                               .ODEME_GUNU = header.ODEMEGUNU,
                               .ENT_REF_KEY = key,
                               .operation = MovementOperation::insert,
                               .PROJE_KODU = header.Proje_Kodu};
    // Genel_Toplam is already net of the deductions, so they never appear on the producer's
    // account, only in the ledger.
    setSide(movement, false, header.Genel_Toplam);
    writeOrRefuse(movement);
}

void removeAccountMovement(const EntegRefKey& key) {
    TCariHareketKaydi movement{.ENT_REF_KEY = key, .operation = MovementOperation::remove};
    writeOrRefuse(movement);
}

/// The ledger lines of one receipt.
class ReceiptRecords {
public:
    // Keeps references only, so the header, the key and the provider must outlive this object.
    ReceiptRecords(const MustahsilUstBilgi& header, const EntegRefKey& key, TBaseARProvider& provider)
        : header_{header}, key_{key}, provider_{provider} {}

    void addGoods(const MustahsilKalemBilgi& line) {
        auto record = common();
        record.Code = purchaseAccount(line.Stra_Kod.str());
        record.Quantity = line.STra_GCMIK;
        record.Amount = receiptLineAmount(line);
        // Replaces the header's project, set by common, with the line's own.
        record.ProjectCode = line.ProjeKodu;
        provider_.AddRecord(record);
    }

    void addProducer() {
        auto record = common();
        record.Code = CariMuhasebeKoduBul(header_.Cari_Kodu.str());
        if (isBlank(record.Code)) throw EPostingRefused{header_.Cari_Kodu.str() + " cari hesabının muhasebe kodu yok."};
        // Balances the goods together with the deductions: goods of 250 stand against -244 here
        // and -5 and -1 for two deductions.
        record.Amount = -header_.Genel_Toplam;
        provider_.AddRecord(record);
    }

    void addDeductions() {
        // Opened before the loop, so the parameter row must exist even when every deduction is
        // zero.
        auto& accounts = deductionAccounts();
        for (const auto& deduction : deductionsOf(header_)) {
            // A deduction that is not used makes no line and needs no account.
            if (deduction.amount == 0) continue;
            auto record = common(deduction.tag);
            record.Code = accounts[deduction.account].AsString();
            if (isBlank(record.Code))
                throw EPostingRefused{trim(deduction.tag) + " kesintisinin muhasebe kodu tanımlı değil."};
            record.Amount = -deduction.amount;
            provider_.AddRecord(record);
        }
    }

private:
    TMuhKayit common(std::string_view tag = {}) const {
        auto record = newVoucherRecord(header_.Tarih);
        // The tag brings its own leading space, as in "Müstahsil makbuzu 000000000000123 STOPAJ".
        record.Description = std::string{receiptText} + header_.FATIRS_NO.str() + std::string{tag};
        record.IntegrationReferenceKey = key_;
        record.ModulChoice = session().FormBasligi;
        record.ProjectCode = header_.Proje_Kodu;
        record.Reserved1 = header_.FATIRS_NO;
        return record;
    }

    static std::string purchaseAccount(const std::string& item) {
        TXQuery accounts;
        // The item names a detail code, and the row of that code in the session's branch names the
        // purchase account. The field is read only when a row was found; no row and a blank
        // account are refused alike.
        if (!accounts.OpenSQL(sql("SELECT D.ALIS_HESABI FROM STSABIT S JOIN STMUHDETAY D"
                                  " ON D.MUH_DETAYKOD = S.MUH_DETAYKODU AND D.SUBE_KODU = {} WHERE S.STOK_KODU = {}",
                                  session().GetSubeKodu(), item)) ||
            isBlank(accounts.Fields(0).AsString()))
            throw EPostingRefused{item + " stokunun alış hesabı tanımlı değil."};
        return accounts.Fields(0).AsString();
    }

    TXQuery& deductionAccounts() {
        if (!parameters_.OpenSQL("SELECT * FROM MUSTAHSIPRM"))
            throw EPostingRefused{"Müstahsil makbuzu parametreleri tanımlı değil."};
        // The query is a member, so the returned reference stays valid while the caller reads
        // several columns.
        return parameters_;
    }

    const MustahsilUstBilgi& header_;
    const EntegRefKey& key_;
    TBaseARProvider& provider_;
    TXQuery parameters_;
};

} // namespace

// The branch comes from the current session, so a receipt must be unposted in the branch that
// posted it. Trimming gives a blank-padded number the same key as the bare one.
EntegRefKey receiptKey(std::string_view number) {
    return ModulNoMetni(producerReceiptModule) + "$" + branchDigits(session().GetSubeKodu()) + trim(number);
}

void postReceipt(const MustahsilUstBilgi& header, const std::vector<MustahsilKalemi>& lines) {
    const auto key = receiptKey(header.FATIRS_NO.str());
    creditProducer(header, key);
    if (!company().MuhHesEnt) return;

    const auto ledger = newVoucherProvider();
    ReceiptRecords records{header, key, *ledger};
    for (const auto& line : lines) records.addGoods(line.bilgi);
    records.addProducer();
    records.addDeductions();
    // Comes last, after the lines are collected, so a missing account raises before the voucher is
    // processed.
    ledger->ProcessNewRecord(session().GetSubeKoduMetni());
}

void unpostReceipt(std::string_view number) {
    const auto key = receiptKey(number);
    removeAccountMovement(key);
    if (!company().MuhHesEnt) return;

    const auto ledger = newVoucherProvider();
    ledger->ProcessOldRecord(key);
    ledger->ProcessNewRecord(session().GetSubeKoduMetni());
}

double receiptLineAmount(const MustahsilKalemBilgi& line) {
    // Rounded per line, and used for both the gross and the ledger, so the two agree. At two
    // decimals, three lines of 0.333 give 0.33 each and 0.99 together, not 1.00.
    return RoundDecimal(currentNdsValues()[TNDSTip::ndsTutar], line.STra_GCMIK * line.STra_NF);
}

double bagkurDeduction(const MustahsilUstBilgi& header) {
    // The field holds text: blank counts as zero, and anything else must parse as a number in the
    // session's current formats.
    const auto text = trim(header.Bagkur.str());
    if (text.empty()) return 0;
    if (const auto amount = tryParseFloat(text, currentFormats())) return *amount;
    throw Exception{"Bağ-Kur kesintisi bir tutar olmalı: " + text};
}

double deductions(const MustahsilUstBilgi& header) {
    double total = 0;
    for (const auto& deduction : deductionsOf(header)) total += deduction.amount;
    return total;
}

} // namespace talvoren
