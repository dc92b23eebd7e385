/*
 * Looks a slip up, warns about its party and hands its identity to deleteSlip. BordroBul has to
 * succeed first, because it sets the number that the deletion uses and the first paper that the
 * warnings read. The two account checks at the end need nothing but a code.
 */
#include "finance/cheques/deletion/cancellation.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "finance/cheques/cards.hpp"
#include "finance/cheques/deletion/messages.hpp"
#include "integration/services/posting_rules.hpp"

namespace talvoren {

bool TCekSenetTopluIptal::BordroBul(const std::string& number) {
    // Each try overwrites the slip's number, so the deletion later uses the form that matched.
    return find(BelgeNoSifirDoldur(number)) || find(number);
}

bool TCekSenetTopluIptal::find(std::string number) {
    slip_.number = std::move(number);
    TXQuery row;
    if (!row.OpenSQL(slip_.selection())) return false;
    first_ = EvrakSatiriYukle(row);
    return true;
}

// True only for customers' papers on a giving slip, at collection or collateral, when the kind's
// parameters say 'E'. The party is then checked as a bank account instead of a current account.
bool TCekSenetTopluIptal::liesAtBank() const {
    if (!company().banksIntegrated || slip_.side.receiving() || slip_.kind.own || !isAtBank(first_.SC_YERI))
        return false;
    TXQuery parameters;
    return parameters.OpenSQL(sql("select * from {}", slip_.kind.parameterTable())) &&
           parameters["SC_TAHTEMC_CARIDEN"].AsChar() == 'E';
}

void TCekSenetTopluIptal::SilmeUyarilari() const {
    const auto party = trim(first_.*slip_.side.party);
    if (party.empty()) return;
    liesAtBank() ? BankaHesabiKilitliMi(party) : accountIsLocked(party);
}

bool accountIsLocked(const std::string& code) try {
    TXQuery account;
    const bool locked = account.OpenSQL(sql("select c_yedek1 from casabit where cari_kod = {}", code)) &&
                        partyAccountOf(account).locked();
    if (locked) ShowMessageBox(code + crlf + slipMessage::accountLocked.text());
    return locked;
} catch (const Exception&) {
    return true;
}

bool BankaHesabiKilitliMi(const std::string& code) try {
    TXQuery account;
    // An account without a row counts as unlocked; only an exception counts as locked.
    if (!account.OpenSQL(AddNoLockHint(sql("Select * From BnkHesSabitOtr Where KavHesKodu = {}", code)))) return false;
    const auto card = bankAccountCardOf(account);
    if (card.locked) ShowMessageBox(code + crlf + slipMessage::bankAccountLocked.text());
    const bool declined = card.passive() && !askUser(code + crlf + slipMessage::bankAccountPassive.text());
    return card.locked || declined;
} catch (const Exception&) {
    return true;
}

} // namespace talvoren
