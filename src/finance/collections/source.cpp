#include "finance/collections/source.hpp"

#include "core/data/query.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "finance/collections/card_number.hpp"
#include "integration/services/posting_rules.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr int bankModule = 37;

constexpr int bankText = 14;
constexpr int cashText = 24;
constexpr int ledgerText = 112;

std::string details(const std::string& number, const TTahsilatRec& collection, std::string_view deduction) {
    return fmt::format("FT.:{} {} {} {} {}", number, collection.SOZKODU, collection.TAKSITSAY, deduction,
                       KartNoParcasi(collection.KARTNO));
}

} // namespace

std::string collectionMessage(CollectionMessage message, std::string_view argument) {
    return replaceAll(ModuleMessageText(static_cast<int>(message), bankModule), "%s", argument);
}

bool deductsFromInstalments() {
    return IsSwitchOn("BANKA", "BANKA_KESINTI_DUZELTME_FARKI");
}

CollectedInvoice::CollectedInvoice(TSourceObj source) : TSourceObj{std::move(source)} {
    TXQuery query;
    readCashBox(query);
    readBankParameters(query);
    readCustomer(query);
}

void CollectedInvoice::readCashBox(TXQuery& query) {
    if (!query.OpenSQL(sql("SELECT * FROM KASAMAS WHERE KSMAS_KOD = {}", KS_KODU)))
        RaiseWarning(collectionMessage(CollectionMessage::unknownCashBox, KS_KODU));
    cashBox.ledgerAccount = query["MUH_KOD"].AsString();
    cashBox.inCurrency = query["DOVIZLI"].AsChar() == 'E';
    cashBox.currency = query["DOVIZTIPI"].AsInteger();
}

void CollectedInvoice::readBankParameters(TXQuery& query) {
    if (!query.OpenSQL("SELECT * FROM BNKPARAMSUBE"))
        RaiseWarning(collectionMessage(CollectionMessage::noBankParameters));
    bank.cardsPassThroughCash = query["YEDEK1"].AsChar() != 'H';
    bank.postsExpenses = query["KRTMSRFENT"].AsChar() == 'E';
    bank.postsExpensesInBulk = query["KRTMSRFTOPLUENT"].AsChar() == 'E';
}

void CollectedInvoice::readCustomer(TXQuery& query) {
    if (!query.OpenSQL(sql("SELECT * FROM CASABIT WHERE CARI_KOD = {}", CARI_KODU)))
        RaiseWarning(CARI_KODU + " kodlu cari tanımsız!...");
    customer.name = query["CARI_ISIM"].AsString();
    customer.kind = query["CARI_TIP"].AsChar('A');
    customer.ledgerAccount = query["M_KOD"].AsString();
    customer.inCurrency = query["DOVIZLIMI"].AsChar() == 'E';
    customer.currency = customer.inCurrency ? query["DOVIZ_TIPI"].AsInteger() : 0;
    customer.keptByClosing = query["HESAPTUTMASEKLI"].AsChar() == 'K';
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
    return TahsilatAciklamasi(bankText, leftText(customer.name, room - textLength(text)) + " " + text);
}

std::string CollectedInvoice::ledgerDescription(const TTahsilatRec& collection, std::string_view deduction) const {
    return TahsilatAciklamasi(ledgerText, customer.name + " " + details(FATIRS_NO, collection, deduction));
}

std::string CollectedInvoice::TahsilatAciklamasi(int kind, const std::string& text) const {
    constexpr int width = 50;
    TXQuery rows;
    rows.OpenSQL(sql("SELECT * FROM TAHSILAT WHERE ENTEGREFKEY = {}", ENTEGREFKEY));
    return leftText(CariMuhAciklamaAl(kind, rows, text), width);
}

} // namespace talvoren
