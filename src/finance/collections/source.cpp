/*
 * Loads what posting needs besides the collections: the cash box, the bank's card settings and the
 * customer. All three are read while the invoice object is constructed, and a missing one raises,
 * so a finished object has them all. The description texts for cash, bank and ledger are built
 * from this data and pass through one common step that cuts them to size. Helpers for messages,
 * the deduction switch and contract rows serve the other collection code.
 */
#include "finance/collections/source.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "finance/collections/card_number.hpp"
#include "integration/services/posting_rules.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr int bankModule = 37;

// These three select the kind of text in CariMuhAciklamaAl(); they are not lengths.
constexpr int bankText = 14;
constexpr int cashText = 24;
constexpr int ledgerText = 112;

// An empty deduction keeps its place in the pattern, which leaves two blanks before the card part.
std::string details(const std::string& number, const TTahsilatRec& collection, std::string_view deduction) {
    return fmt::format("FT.:{} {} {} {} {}", number, collection.SOZKODU, collection.TAKSITSAY, deduction,
                       KartNoParcasi(collection.KARTNO));
}

const RecordTable<CardSettings>& cardSettingColumns() {
    using R = CardSettings;
    static const RecordTable<R> table{
        {"YEDEK1", &R::cashRoute},
        {"KRTMSRFENT", &R::postsExpenses},
        {"KRTMSRFTOPLUENT", &R::postsExpensesInBulk},
    };
    return table;
}

const RecordTable<CollectingCustomer>& customerColumns() {
    using R = CollectingCustomer;
    static const RecordTable<R> table{
        {"CARI_ISIM", &R::name},       {"CARI_TIP", &R::kind},       {"M_KOD", &R::ledgerAccount},
        {"DOVIZLIMI", &R::inCurrency}, {"DOVIZ_TIPI", &R::currency}, {"HESAPTUTMASEKLI", &R::keeping},
    };
    return table;
}

const RecordTable<ContractRange>& contractRangeColumns() {
    using R = ContractRange;
    static const RecordTable<R> table{
        {"MASINCKEYNO", &R::contract},     {"INCKEYNO", &R::terms},     {"TAKSITBAS", &R::firstInstalment},
        {"TAKSITBIT", &R::lastInstalment}, {"DOVIZTIPI", &R::currency},
    };
    return table;
}

} // namespace

ContractRange contractRangeOf(const TXKavSet& row) {
    ContractRange range;
    // The row may come from a query that selects only some of these columns; the fields of the
    // others keep their defaults.
    contractRangeColumns().load(row, range, MissingColumns::skip);
    return range;
}

std::string collectionMessage(CollectionMessage message, std::string_view argument) {
    // Looked up under the bank module's number, whichever module the session is in.
    return replaceAll(ModuleMessageText(static_cast<int>(message), bankModule), "%s", argument);
}

// When on, the ledger list posts a deduction as one line on the bank's ledger account, with no
// accrual line against it.
bool deductsFromInstalments() {
    return IsSwitchOn("BANKA", "BANKA_KESINTI_DUZELTME_FARKI");
}

// The reads use the members of the base, as `source` has been moved from by then. They share one
// query object, so each must finish loading before the next opens it.
CollectedInvoice::CollectedInvoice(TSourceObj source) : TSourceObj{std::move(source)} {
    TXQuery query;
    readCashBox(query);
    readBankParameters(query);
    readCustomer(query);
}

void CollectedInvoice::readCashBox(TXQuery& query) {
    if (!query.OpenSQL(sql("SELECT * FROM KASAMAS WHERE KSMAS_KOD = {}", KS_KODU)))
        RaiseWarning(collectionMessage(CollectionMessage::unknownCashBox, KS_KODU));
    cashBox = cashBoxOf(query);
}

void CollectedInvoice::readBankParameters(TXQuery& query) {
    if (!query.OpenSQL("SELECT * FROM BNKPARAMSUBE"))
        RaiseWarning(collectionMessage(CollectionMessage::noBankParameters));
    cardSettingColumns().load(query, bank);
}

void CollectedInvoice::readCustomer(TXQuery& query) {
    if (!query.OpenSQL(sql("SELECT * FROM CASABIT WHERE CARI_KOD = {}", CARI_KODU)))
        RaiseWarning(CARI_KODU + " kodlu cari tanımsız!...");
    customerColumns().load(query, customer);
    // A customer without a kind is treated as 'A', so the ledger list takes the customers'
    // accounts for it and not the suppliers'.
    if (customer.kind == '\0') customer.kind = 'A';
    // Clears a currency left on an account that is not kept in one; otherwise accountRecord()
    // would refuse its collections.
    if (!customer.inCurrency) customer.currency = 0;
}

double CollectedInvoice::roundedAmount(double value) const {
    return RoundDecimal(Nds[TNDSTip::ndsTutar], value);
}

double CollectedInvoice::roundedCurrencyAmount(double value) const {
    return RoundDecimal(Nds[TNDSTip::ndsDovtutar], value);
}

std::string CollectedInvoice::cashDescription(const TTahsilatRec& collection) const {
    return TahsilatAciklamasi(cashText, fmt::format("{} FT.:{} {} {} {}", customer.name, FATIRS_NO, collection.SOZKODU,
                                                    collection.TAKSITSAY, KartNoParcasi(collection.KARTNO)));
}

std::string CollectedInvoice::bankDescription(const TTahsilatRec& collection, std::string_view deduction) const {
    constexpr int room = 49;
    const auto text = details(FATIRS_NO, collection, deduction);
    // The name gives way so that the details stay whole. The limit is 49 because the blank takes
    // one of the 50 places: details of 30 characters leave 19 for the name, and 19 + 1 + 30 = 50.
    return TahsilatAciklamasi(bankText, leftText(customer.name, room - textLength(text)) + " " + text);
}

std::string CollectedInvoice::ledgerDescription(const TTahsilatRec& collection, std::string_view deduction) const {
    return TahsilatAciklamasi(ledgerText, customer.name + " " + details(FATIRS_NO, collection, deduction));
}

std::string CollectedInvoice::TahsilatAciklamasi(int kind, const std::string& text) const {
    constexpr int width = 50;
    TXQuery rows;
    // The result is not tested, because the rows only feed CariMuhAciklamaAl(), which is called
    // even when there are none.
    rows.OpenSQL(sql("SELECT * FROM TAHSILAT WHERE ENTEGREFKEY = {}", ENTEGREFKEY));
    // The cut comes last, so it also holds for a text that CariMuhAciklamaAl() has changed.
    return leftText(CariMuhAciklamaAl(kind, rows, text), width);
}

} // namespace talvoren
