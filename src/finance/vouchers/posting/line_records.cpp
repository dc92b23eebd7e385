/*
 * Builds the ledger records of one voucher line and hands them to the provider. The line's own
 * record comes first, and those for an order advance, VAT, withholding and SSDF start as copies of
 * it, so dates, project and reference key carry over while each step replaces what differs.
 * Amounts are signed, and a debit is positive. The kind of line decides how the account is found,
 * and a missing account ends the posting with EPostingRefused.
 */
#include "core/parameters/company.hpp"
#include "finance/vouchers/posting/common.hpp"
#include "finance/vouchers/posting/posted_line.hpp"
#include "integration/postings/bank_account.hpp"
#include "integration/providers/provider.hpp"
#include "integration/services/chart.hpp"
#include "integration/services/order_vat.hpp"
#include "integration/services/posting_rules.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

/// The ledger records of one line.
class LineRecords {
public:
    LineRecords(const PostedLine& line, TBaseARProvider& provider)
        : line_{line}, engine_{line.engine}, provider_{provider} {}

    void add(RecordKind kind) {
        // An account that cannot be found throws in ownRecord, before the provider has received
        // anything for this line. A deduction without an account throws later, when the own record
        // and any VAT record have already been added.
        const auto own = ownRecord(kind);
        provider_.AddRecord(own);
        if (line_.kind == PostedLine::Kind::account && Kultur5Mi()) CariBakiyeKdvKaydi(own);
        if (line_.stored.Kdv_Oran >= 1 && line_.vat > 0) addVat(own);
        addDeduction(own, engine_.StopajTutari, engine_.StopajHesapKodu, DescriptionKind::withholding, " STOPAJ");
        addDeduction(own, engine_.SsdfTutari, engine_.SsdfHesapKodu, DescriptionKind::ssdf, " SSDF.");
    }

private:
    TMuhKayit ownRecord(RecordKind kind) const {
        auto record = commonRecord();
        record.RecordType = kind;
        switch (line_.kind) {
        // A ledger line returns before the conversion below, so it keeps the currency and currency
        // amount that were entered on it, even if both are zero.
        case PostedLine::Kind::ledger: fillLedgerLine(record); return record;
        case PostedLine::Kind::account: fillAccountLine(record); break;
        case PostedLine::Kind::bank: fillBankLine(record); break;
        case PostedLine::Kind::stock: fillStockLine(record); break;
        }
        // Only a line without its own currency is expressed in the engine's; an entered currency
        // amount is not overwritten here.
        if (record.FXType == 0) convert(record, line_.amount);
        return record;
    }

    TMuhKayit commonRecord() const {
        // The posting date may be moved by the working-date switch, while DocumentDate keeps the
        // date of the line.
        auto record = newVoucherRecord(ledgerDate(line_.switches.postsOnWorkingDate, line_.date));
        record.DocumentDate = line_.date;
        record.Description = description(line_.kind == PostedLine::Kind::account ? DescriptionKind::accountRecord
                                                                                 : DescriptionKind::lineRecord);
        record.Quantity = line_.quantity;
        // The sign carries the side: 100 on a debit line stays 100 and on a credit line becomes
        // -100. sideOf in lines.cpp turns the sign back into a side.
        record.Amount = line_.onItsSide(line_.amount);
        record.FXType = narrow<std::uint8_t>(line_.currency);
        record.FXAmount = line_.currencyAmount;
        record.IntegrationReferenceKey = engine_.EntegRefKey;
        record.ModulChoice = session().FormBasligi;
        record.ProjectCode = line_.project;
        record.Reserved1 = line_.documentNumber();
        // branchOf in lines.cpp reads the branch in Reserved9 only when Reserved5 is 'E', so the
        // two fields must be set together.
        if (engine_.namesOwnBranch()) {
            record.Reserved5 = 'E';
            record.Reserved9 = engine_.HareketSubesi();
        }
        return record;
    }

    void fillLedgerLine(TMuhKayit& record) const {
        record.Code = line_.code;
        // Due days are kept only for a line without a currency, unlike on account lines, which
        // take them regardless.
        if (line_.currency == 0) record.DueDays = line_.valueDays;
        setReference(record, engine_.MuhRefKullan);
    }

    void fillAccountLine(TMuhKayit& record) const {
        record.Code = CariMuhasebeKoduBul(line_.code);
        if (isBlank(record.Code))
            throw EPostingRefused{replaceFirst(postingMessage(PostingMessage::accountNotPosted), "%s", line_.code)};
        record.DueDays = line_.valueDays;
        setReference(record, engine_.MuhRefKullan);
    }

    void fillBankLine(TMuhKayit& record) const {
        const auto account = BankaMuhKoduAl(line_.code, *engine_.MuhasebeParametreleri, usesReferences());
        if (isBlank(account.code)) throw EPostingRefused{postingMessage(PostingMessage::noBankLedgerAccount)};
        record.Code = account.code;
        // Bank and stock amounts are rounded here to the engine's decimals; ledger and account
        // lines pass theirs on as entered.
        record.Amount = rounded(record.Amount);
        setReference(record, account.needsReference);
    }

    void fillStockLine(TMuhKayit& record) const {
        // The item's detail code leads to its pair of accounts, looked up for the session's
        // branch. No row and a blank account are refused with different messages.
        TXQuery accounts;
        if (!accounts.OpenSQL(sql("Select StMuhDetay.Alis_Hesabi,StMuhDetay.SATIS_HESABI From StMuhDetay,StSabit"
                                  " Where stmuhdetay.sube_kodu = {} And StSabit.Stok_Kodu={}"
                                  " And StSabit.Muh_DetayKodu = StMuhDetay.Muh_DetayKod",
                                  session().GetSubeKodu(), line_.code)))
            throw EPostingRefused{postingMessage(PostingMessage::noItemAccounts)};

        // A value-only line changes sides while the switch is off: a debit of 100 goes to the
        // sales account as -100, and a credit of 100 to the purchase account as 100. Lines with a
        // quantity follow their own side. This agrees with the sign that netPrice gives the stock
        // movement.
        const bool sidesSwapped = line_.valueOnly() && !IsSwitchOn("DEKONT", "ETIPLIHAREKET");
        const bool purchase = line_.debit != sidesSwapped;
        record.Code = accounts[purchase ? "ALIS_HESABI" : "SATIS_HESABI"].AsString();
        if (isBlank(record.Code)) throw EPostingRefused{postingMessage(PostingMessage::blankItemAccount)};
        // Replaces the amount from commonRecord, because the sign has to follow the chosen account
        // and not the line's side.
        record.Amount = rounded(purchase ? line_.amount : -line_.amount);
        setReference(record, needsReference(record.Code));
    }

    /// An advance on an order, and the VAT in it, each between two accounts.
    void CariBakiyeKdvKaydi(TMuhKayit record) const {
        // Rapor_Kodu2 serves as the order number here. Without one the line is no advance on an
        // order, and nothing is added.
        const auto order = trim(line_.stored.Rapor_Kodu2);
        if (order.empty()) return;
        const std::string direction = line_.debit ? "C" : "G";
        const OrderSettlement settlement{line_.code, order, direction.front()};
        // Adds the same amount twice with opposite signs, so a pair never changes the voucher's
        // balance: 100 gives 100 on the first account and -100 on the second. A zero amount adds
        // neither record.
        const auto addPair = [&](double amount, auto accountOf) {
            if (amount == 0) return;
            for (const bool second : {false, true}) {
                record.Code = accountOf(false, second, direction);
                record.Amount = second ? -amount : amount;
                provider_.AddRecord(record);
            }
        };

        // The base is rounded before the VAT is worked out from it, so the VAT belongs to the base
        // that is actually posted.
        const auto base = rounded(CariBakiyeKdvHaric(settlement, engine_.EntegRefKey, 0, line_.date, line_.amount));
        addPair(base, KdvHesapKoduTers);
        addPair(rounded(KdvTutari(settlement, base)), KdvHesapKoduAl);
    }

    void addVat(TMuhKayit record) const {
        // If no VAT account is set up for this rate and side, the record keeps the account code of
        // the line's own record. With KdvKoduAyli on, the account also depends on the line's date.
        if (const auto account = vatAccountOf(line_.stored.Kdv_Oran, line_.debit); !isBlank(account))
            record.Code = engine_.KdvKoduAyli ? KoduAylaBitir(account, line_.date) : account;
        record.Description = description(DescriptionKind::vat, " KDV.");
        record.Amount = line_.onItsSide(line_.vat);
        record.FXType = narrow<std::uint8_t>(line_.currency);
        record.FXAmount = line_.currencyVat;
        convert(record, line_.vat);
        addTax(record);
    }

    /// A tax that is kept back, on the other side than the line's.
    void addDeduction(TMuhKayit record, double amount, const std::string& account, DescriptionKind kind,
                      std::string_view tag) const {
        // Zero means that the voucher has no such deduction, so an account is demanded only when
        // there is an amount to post.
        if (amount <= 0) return;
        if (isBlank(account))
            throw EPostingRefused{trim(tag) + " : " + postingMessage(PostingMessage::noLedgerAccount)};
        record.Code = account;
        record.Description = description(kind, tag);
        // On a debit line a deduction of 20 becomes -20, a credit; on a credit line it becomes 20,
        // a debit.
        record.Amount = -line_.onItsSide(amount);
        // The copy still holds the currency amount of the whole line, which would be wrong beside
        // the deduction, so it is cleared.
        record.FXType = 0;
        record.FXAmount = 0;
        addTax(record);
    }

    void addTax(TMuhKayit& record) const {
        // The quantity belongs to the line's own record; left in the copies, it would be counted
        // again for each tax. The reference is decided anew, since the tax usually stands on
        // another account.
        record.Quantity = 0;
        setReference(record, needsReference(record.Code));
        provider_.AddRecord(record);
    }

    void convert(TMuhKayit& record, double amount) const {
        const auto converted = line_.converted(amount);
        if (!converted) return;
        record.FXType = narrow<std::uint8_t>(engine_.DovizTipi);
        record.FXAmount = *converted;
    }

    bool usesReferences() const {
        const auto& parameters = *engine_.MuhasebeParametreleri;
        return parameters.Found() && parameters["REF"].AsChar() == 'E';
    }

    bool needsReference(std::string_view code) const {
        // Spares the query when the company keeps no references. Otherwise the account must exist
        // in MUPLAN with AGM 'M' and lie in a reference block.
        if (!usesReferences()) return false;
        TXQuery account;
        return account.OpenSQL(sql("SELECT * FROM MUPLAN WHERE AGM='M' AND HESAP_KODU = {}", code)) &&
               inReferenceBlock(account, *engine_.MuhasebeParametreleri);
    }

    void setReference(TMuhKayit& record, bool needed) const {
        // Clearing matters as much as setting: a tax record starts as a copy and would otherwise
        // keep the reference of the line's account.
        record.AccountReferenceCode = needed ? line_.stored.Referans : "";
    }

    std::string description(DescriptionKind kind, std::string_view tag = {}) const {
        // The text is cut to what the Description field holds. The tag appears only if the
        // voucher's switch for numbers in descriptions is on.
        return describe(kind, line_.row, line_.numberedDescription(decltype(TMuhKayit::Description)::capacity, tag));
    }

    double rounded(double amount) const { return RoundDecimal(engine_.NdsDegerleri[TNDSTip::ndsTutar], amount); }

    // These are references, so the object must not outlive the line or the provider.
    // addLedgerRecords uses it as a temporary within one statement.
    const PostedLine& line_;
    const TGenelDekont& engine_;
    TBaseARProvider& provider_;
};

} // namespace

void addLedgerRecords(const PostedLine& line, RecordKind kind, TBaseARProvider& provider) {
    LineRecords{line, provider}.add(kind);
}

} // namespace talvoren
