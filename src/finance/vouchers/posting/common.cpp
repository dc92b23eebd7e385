/*
 * Gives the posting engines their common parts: message texts, movements and ledger records with
 * the usual values filled in, providers, and the choice of VAT account, decimals and ledger date.
 * Much of it reads the current session or company at the time of the call, so the same arguments
 * can give another result in another session.
 */
#include "finance/vouchers/posting/common.hpp"

#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "integration/providers/factory.hpp"
#include "integration/services/posting_rules.hpp"

namespace talvoren {

std::string postingMessage(PostingMessage message) {
    const auto number = static_cast<int>(message);
    // The sign picks the source: accountLocked (-1369) is a general message, while missingData
    // (1376) is looked up in module 11.
    return number < 0 ? MessageText(number) : ModuleMessageText(number, voucherModuleNo);
}

std::string describe(DescriptionKind kind, TXKavSet& row, const std::string& text) {
    return CariMuhAciklamaAl(static_cast<int>(kind), row, text);
}

TCariHareketKaydi newVoucherMovement(std::string_view account, DateTime date) {
    TCariHareketKaydi movement;
    movement.operation = MovementOperation::insert;
    movement.CARI_KOD = trim(account);
    movement.TARIH = movement.VADE_TARIHI = date;
    movement.HKA = 'A';
    movement.HAREKET_TURU = 'K';
    movement.SUBE_KODU = session().GetSubeKodu();
    return movement;
}

void writeOrRefuse(const TCariHareketKaydi& movement) {
    if (const auto result = CariHareketYaz(movement); !result)
        throw EPostingRefused{result.lockedAccount + postingMessage(PostingMessage::accountLocked)};
}

void setSide(TCariHareketKaydi& movement, bool debit, double amount) {
    movement.BORC = debit ? amount : 0;
    movement.ALACAK = debit ? 0 : amount;
}

TMuhKayit newVoucherRecord(DateTime date) {
    TMuhKayit record;
    MuhKayitHazirla(record);
    record.OperationCode = operation::journal;
    record.RecordType = RecordKind::added;
    record.Date = record.DocumentDate = date;
    return record;
}

std::unique_ptr<TBaseARProvider> newVoucherProvider(ProviderSwitches further) {
    // These two switches are set whatever the caller passed; its other choices are kept.
    further.InTransaction = further.ExactSearchForIntegrationReferenceKey = true;
    return TDurvekProviderFactory::CreateProvider(further);
}

std::string vatAccountOf(double rate, bool debit) {
    constexpr int rateCount = 5;
    const auto& parameters = company().FaturaEntegrasyon;
    const auto& accounts = debit ? parameters.IndKdvHesKod : parameters.TahedKdvHesKod;
    // Slots count from 1 and the first equal rate wins. If the rate matches slot 3 but accounts[3]
    // is blank, accounts[1] is returned, just as for a rate that matches no slot.
    for (int slot = 1; slot <= rateCount; ++slot)
        if (company().KdvOrani(slot) == rate) return isBlank(accounts[slot]) ? accounts[1] : accounts[slot];
    return accounts[1];
}

NdsValues voucherDecimals() {
    constexpr int voucherEntryProgram = 2;
    // Named so that it lives until currentNdsValues has been evaluated; an unnamed temporary would
    // end before that.
    const NPSScope entry{voucherModuleNo, voucherEntryProgram};
    return currentNdsValues();
}

DateTime ledgerDate(bool useWorkingDate, DateTime voucherDate) {
    const auto workingDate = session().GetCalismaTarihi();
    return useWorkingDate && workingDate.isSet() ? workingDate : voucherDate;
}

} // namespace talvoren
