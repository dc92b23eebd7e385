/*
 * Brings a record into the form in which it is written: rounding, then the transaction type in
 * ReferenceCode, then the account that this type leads to. The record is changed in place.
 */
#include "integration/providers/preparation.hpp"

#include "core/data/query.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "integration/ports.hpp"
#include "integration/services/posting_rules.hpp"
#include "root/session/operation_type.hpp"

namespace talvoren {

void RecordPreparation::apply(TMuhKayit& record) const {
    record.Amount = rounding_.amount(record.Amount);
    record.FXAmount = rounding_.currencyAmount(record.FXAmount);
    // Must precede replaceAccount, which looks up the account by the ReferenceCode set here.
    stampTransactionType(record);
    replaceAccount(record);
}

void RecordPreparation::stampTransactionType(TMuhKayit& record) const {
    const bool always = stamping_ == Stamping::all;
    // With allButTypedJournalLines, a journal line that already has a type keeps it.
    if (!always && record.OperationCode == operation::journal && !record.ReferenceCode.empty()) return;

    if (const auto type = ModulIslemTipi(); !type.empty()) {
        record.ReferenceCode = type;
    } else if (session().OtomatikIslemTipi && (always || session().GetModulNo() != costingModule)) {
        const auto chosen = askLibrary(&MainFormPort::activeOperationType).value_or(std::nullopt);
        // Three outcomes: no answer clears ReferenceCode, an empty text leaves it as it was, and
        // any other text replaces it.
        if (!chosen || !chosen->empty()) record.ReferenceCode = chosen.value_or("");
    }
}

void RecordPreparation::replaceAccount(TMuhKayit& record) const {
    constexpr int noPostingAccountMessage = -2140;
    const auto account = IslemTipiHesapKodu(record.Code, record.ReferenceCode);
    // An unchanged account is not checked against MuPlan; only a replacement has to exist there
    // with Agm 'M', or the warning ends the run.
    if (record.Code == account) return;
    if (!query_.OpenSQL(sql("Select Hesap_Kodu From MuPlan Where Agm = 'M' And Hesap_Kodu = {}", account)))
        RaiseWarning(replaceFirst(MessageText(noPostingAccountMessage), "%s", account));
    record.Code = account;
}

} // namespace talvoren
