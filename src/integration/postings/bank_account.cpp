/*
 * Writes and deletes bank movements, and looks up the ledger account and currency of a bank
 * account. A write, and a deletion that names an account, first go through unlockedAccount, which
 * raises before any row is changed. A write then passes through fitToAccount, which may clear the
 * currency fields, to insertStatement, while a deletion goes by the reference key, narrowed by
 * keptMovementsCondition. The ledger lookups share openLedgerAccount, which leaves its query on
 * the chart's row for the caller to read.
 */
#include "integration/postings/bank_account.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "integration/records/rounding.hpp"
#include "integration/records/staging_record.hpp"
#include "integration/services/chart.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

// The values are the message numbers that refuse hands to MessageText, so a changed value changes
// the text the user sees.
enum class Refusal { unknown = -858, noInterestRates = -859, otherCurrency = -860, locked = -1372 };

[[noreturn]] void refuse(const TBankaHareketKaydi& record, Refusal reason) {
    throw Exception{record.KAVHESKODU.str() + MessageText(static_cast<int>(reason))};
}

/// What the writers check of a bank account.
struct AccountTerms {
    bool locked = false;       ///< KILIT 'E'
    std::int32_t kind = 0;     ///< HESAPTIPI: 0 and 7 bear interest.
    char interestRates = 0;    ///< FAIZDEGVAR: 'H' when the account has none.
    std::int32_t currency = 0; ///< DOVIZTIPI: 0 for the local currency.
};

// Built once, on the first call. A further term needs a member in AccountTerms and its column
// here; the Select * of unlockedAccount already fetches the column.
const RecordTable<AccountTerms>& termColumns() {
    using T = AccountTerms;
    static const RecordTable<T> table{
        {"KILIT", &T::locked}, {"HESAPTIPI", &T::kind}, {"FAIZDEGVAR", &T::interestRates}, {"DOVIZTIPI", &T::currency}};
    return table;
}

AccountTerms unlockedAccount(TXQuery& account, const TBankaHareketKaydi& record) {
    if (!account.OpenSQL(
            sql("Select * From BnkHesSabitOtrAll{}Where KavHesKodu = {}", NoLockHint(), record.KAVHESKODU)))
        refuse(record, Refusal::unknown);
    AccountTerms terms;
    termColumns().load(account, terms);
    if (terms.locked) refuse(record, Refusal::locked);
    return terms;
}

// An account in local currency overrules the record: DOVIZTIPI 1 with DOVIZTUTAR 100 becomes 0 and
// 0. An account in currency 2 refuses that same record and takes only one with DOVIZTIPI 2.
void fitToAccount(TBankaHareketKaydi& record, const AccountTerms& account) {
    const bool bearsInterest = account.kind == 0 || account.kind == 7;
    if (bearsInterest && account.interestRates == 'H') refuse(record, Refusal::noInterestRates);

    if (account.currency == 0) {
        record.DOVIZTIPI = 0;
        record.DOVIZTUTAR = 0;
    } else if (account.currency != record.DOVIZTIPI) {
        refuse(record, Refusal::otherCurrency);
    }
}

SqlText dayOrNull(DateTime date) {
    return date.isSet() ? sqlDate(date) : NullSqlLiteral();
}

SqlText insertStatement(const TBankaHareketKaydi& record, int branch) {
    // The groups follow the column list below line by line, not the order of the struct:
    // collectionKey comes last, for YEDEK6. A new column must go in at the same place in both. An
    // ONAYTIPI of 0 is stored as approvedType.
    const SqlText values[]{
        sql("{},{},{},{},{},{}", record.KAVHESKODU, record.HARTIPI, dayOrNull(record.TARIH), record.HARTURU,
            dayOrNull(record.VADETARIH), dayOrNull(record.EFFEKTIFTARIH)),
        sql("{},{},{},{},{}", record.FAIZORAN, record.BA, record.PLASIYERKODU, SQLDegerVeyaNull(record.PROJEKODU),
            record.ENTEGREFKEY),
        sql("{},{},{},{},{}", record.TUTAR, record.DOVIZTIPI, record.DOVIZTUTAR, record.ACIKLAMA, record.BELGENO),
        sql("{},{},{},{},{},{}", userStamp(), sqlDate(today()), record.BNKKSTINCKEYNO, branch,
            record.ONAYTIPI ? record.ONAYTIPI : approvedType, record.ONAYNUM),
        sql("{},{},{},{},{}", record.LIBORORAN, record.SPREADORAN, record.IHRACAT, record.TAKSIT, record.DONEM),
        sql("{},{},{},{}", record.TAKSITTUTAR, record.TAKSITDOVTUTAR, record.KALANTUTAR, record.KALANDOVTUTAR),
        sql("{},{},{},{},{}", record.processedByBank, record.HANGITAKSIT, record.YEDEK7, record.YEDEK8,
            record.collectionKey),
    };
    return sql("INSERT INTO BNKHESTRA (KAVHESKODU,HARTIPI,TARIH,HARTURU,VADETARIH,EFFEKTIFTARIH,"
               "FAIZORAN,BA,PLASIYERKODU,PROJEKODU,ENTEGREFKEY,"
               "TUTAR,DOVIZTIPI,DOVIZTUTAR,ACIKLAMA,BELGENO,"
               "KAYITYAPANKUL,KAYITTARIHI,BNKKSTINCKEYNO,SUBE_KODU,ONAYTIPI,ONAYNUM,"
               "LIBORORAN,SPREADORAN,IHRACAT,TAKSIT,DONEM,"
               "TAKSITTUTAR,TAKSITDOVTUTAR,KALANTUTAR,KALANDOVTUTAR,"
               "YEDEK1,HANGITAKSIT,YEDEK7,YEDEK8,YEDEK6) VALUES ({})",
               joinSql(values, ","));
}

bool openLedgerAccount(TXQuery& query, std::string_view bankAccount) {
    // The code is read from the first result before the same query opens the second. On success
    // the query therefore stands on the MuPlan row, from which the callers take HESAP_KODU.
    return query.OpenSQL(sql("Select KavMuhKodu From TblBnkHesSabit Where KavHesKodu={}", bankAccount)) &&
           query.OpenSQL(sql("Select * From MuPlan Where AGM='M' And Hesap_Kodu={}", query["KAVMUHKODU"].AsString()));
}

} // namespace

// Works on a copy, so rounding and the clearing of currency fields leave the caller's record
// alone. With both amounts 0 it returns before the account is read, so not even an unknown account
// raises.
void BankaHareketiYaz(TBankaHareketKaydi record, bool log, int branch) {
    if (record.TUTAR == 0 && record.DOVIZTUTAR == 0) return;
    const AmountRounding rounding{{.ModulNo = 37, .ProgramNo = 9}};
    record.TUTAR = rounding.amount(record.TUTAR);
    record.DOVIZTUTAR = rounding.currencyAmount(record.DOVIZTUTAR);

    TXQuery query;
    query.SetLog(log);
    fitToAccount(record, unlockedAccount(query, record));
    query.ExecSQL(insertStatement(record, branch == -1 ? session().GetSubeKodu() : branch));
}

void BankaHareketiSil(const TBankaHareketKaydi& record) {
    TXQuery query;
    query.SetLog(true);
    // The account is checked before the key, so a locked one raises even when the key is blank and
    // nothing would be deleted. The deletion itself is not limited to this account.
    if (!record.KAVHESKODU.empty()) unlockedAccount(query, record);
    if (isBlank(record.ENTEGREFKEY)) return;
    query.ExecSQL(sql("Delete From TblBnkHesTra Where EntegrefKey={}{}", record.ENTEGREFKEY,
                      keptMovementsCondition(true, record.deleteMode)));
}

SqlText keptMovementsCondition(bool leadingAnd, int mode) {
    // In SQL a null compared with <> 1 does not count as true, so a bare YEDEK3 would leave rows
    // without a value out of the second case.
    const auto condition = SqlIsNull("YEDEK3", TFieldType::ftInteger) + (mode == 1 ? SqlText{" = 1"} : " <> 1");
    return leadingAnd ? " AND " + condition : condition;
}

BankLedgerAccount BankaMuhKoduAl(std::string_view bankAccount, const TXKavSet& parameters, bool testBlock) {
    TXQuery account;
    if (!openLedgerAccount(account, bankAccount)) return {};
    return {account["HESAP_KODU"].AsString(), testBlock && inReferenceBlock(account, parameters)};
}

std::string BankaMuhKoduBul(std::string_view bankAccount) {
    TXQuery account;
    return openLedgerAccount(account, bankAccount) ? account["HESAP_KODU"].AsString() : std::string{};
}

int BankaDovizTipi(std::string_view bankAccount) {
    TXQuery account;
    account.OpenSQL(sql("Select DovizTipi From TblBnkHesSabit Where KavHesKodu={}", bankAccount));
    // 0 also stands for the local currency, so a caller cannot tell such an account from an
    // unknown one.
    return account.Found() ? account["DOVIZTIPI"].AsInteger() : 0;
}

} // namespace talvoren
