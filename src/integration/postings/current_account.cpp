/*
 * Posts movements of current accounts through the procedure KVP_CAHAR_DBOP and answers questions
 * about an account's ledger code, kind and currency. CariHareketYaz rounds, looks for a locked
 * account, then has prepareMovementCall fill the call and CariHareketSiraAl run it. Posters that
 * round and check by themselves use the last two directly, in that order. The lookups read
 * CASABIT, and those that return a kind or choose by it map it through partyOf.
 */
#include "integration/postings/current_account.hpp"

#include "core/data/procedure_call.hpp"
#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "integration/ports.hpp"
#include "integration/records/rounding.hpp"
#include "integration/records/staging_record.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/letter_case.hpp"

namespace talvoren {
namespace {

/// The rows that KVP_CAHAR_DBOP deletes for a record without a number.
SqlText rowsOfKey(const TCariHareketKaydi& record) {
    std::string_view key = record.ENT_REF_KEY;
    const bool ofVoucher = record.CARI_KOD.empty() && letterAt(key, 3) == '$';
    // The prefix match takes the place of the caller's own trailing wildcard, so one '%' is cut
    // off first.
    if (ofVoucher && key.ends_with('%')) key.remove_suffix(1);
    return keyCondition(key, ofVoucher ? KeyMatch::prefix : KeyMatch::exact, "ENT_REF_KEY");
}

/// Of those whose movements the operation would touch.
std::string lockedAccountOf(const TCariHareketKaydi& record) {
    const auto stored = record.INC_KEY_NUMBER > 0 ? sql("INC_KEY_NUMBER={}", record.INC_KEY_NUMBER) : rowsOfKey(record);
    // An insert touches the account it names. The other operations touch stored rows, whose
    // accounts are read from CAHAR, since a removal by key may name no account and reach several.
    const auto accounts = record.operation == MovementOperation::insert
                              ? toSql(record.CARI_KOD)
                              : sql("SELECT CARI_KOD FROM CAHAR WHERE {}", stored);
    TXQuery query;
    query.OpenSQL(sql("SELECT CARI_KOD FROM CASABIT WHERE CARI_KOD IN ({}) AND C_YEDEK1='C'", accounts));
    return query.Found() ? query["CARI_KOD"].AsString() : std::string{};
}

/// Of the kinds of account, 'T' and 'K' are customers too, and 'M' a supplier.
char partyOf(char kind) {
    if (kind == 'T' || kind == 'K') return 'A';
    return kind == 'M' ? 'S' : kind;
}

// The caller's query must have selected DOVIZ_TIPI.
std::uint8_t currencyOf(const TXKavSet& account) {
    return narrow<std::uint8_t>(account["DOVIZ_TIPI"].AsInteger());
}

} // namespace

MovementResult CariHareketYaz(TCariHareketKaydi record) {
    const AmountRounding rounding{{.ModulNo = 5, .ProgramNo = 9}};
    record.BORC = rounding.amount(record.BORC);
    record.ALACAK = rounding.amount(record.ALACAK);
    record.DOVIZ_TUTAR = rounding.currencyAmount(record.DOVIZ_TUTAR);
    // The test comes before the call is built, so a locked account leaves the database unchanged
    // and its code goes back to the caller.
    if (auto locked = lockedAccountOf(record); !locked.empty()) return {.lockedAccount = std::move(locked)};

    TKVPCall call;
    prepareMovementCall(call, record);
    return {.number = CariHareketSiraAl(call)};
}

void prepareMovementCall(TKVPCall& call, const TCariHareketKaydi& record) {
    // The order of the arguments is that of the procedure's parameters, and CariHareketSiraAl
    // finds the operation by its position. An argument added or moved ahead of it must be matched
    // there.
    call.start("KVP_CAHAR_DBOP")
        .add(record.CARI_KOD, sqlDate(record.TARIH), sqlDate(record.VADE_TARIHI), record.BELGE_NO, record.ACIKLAMA)
        .add(record.HKA, record.BORC, record.ALACAK, record.DOVIZ_TURU, record.DOVIZ_TUTAR)
        .add(record.RAPOR_KODU, record.F9SC, record.HAREKET_TURU, record.SUBE_KODU)
        .add(record.MIKTAR, record.points, record.ODEME_GUNU, record.PLASIYER_KODU, record.ENT_REF_KEY)
        .add(record.RAPOR_KODU2, record.INC_KEY_NUMBER, record.operation, trim(record.PROJE_KODU))
        .add(record.ONAYTIPI ? record.ONAYTIPI : approvedType, record.ONAYNUM);
}

std::int32_t CariHareketSiraAl(TKVPCall& call) {
    // Counted from 0: 5 + 5 + 4 + 5 arguments, then RAPOR_KODU2 and INC_KEY_NUMBER, make 21 ahead
    // of the operation.
    constexpr int operationArgument = 21;
    const auto operation = upperAscii(call.GetParam(operationArgument));
    // The parameter's text may have either form, in either letter case. Whatever else it holds
    // runs without asking for a row number.
    if (operation == "$I" || operation == "#'I'") return call.ExecInsert("CAHAR_SEQ");
    call.ExecProc();
    return -1;
}

std::string CariMuhasebeKoduBul(std::string_view code) {
    if (!company().MuhHesEnt) return {};
    TXQuery account;
    if (!account.OpenSQL(sql("select m_kod,CARI_TIP from casabit where cari_kod = {}", code))) return {};

    const auto& parameters = company().CariEntegrasyon;
    switch (partyOf(account["CARI_TIP"].AsChar('A'))) {
    // Kind 'D' is posted like a customer. With MuhMustd set the account's own M_KOD is used, even
    // if it is empty; otherwise the common MustHesKod.
    case 'A':
    case 'D': return parameters.MuhMustd ? account["M_KOD"].AsString() : parameters.MustHesKod;
    case 'S': return parameters.MuhSatd ? account["M_KOD"].AsString() : parameters.SatHesKod;
    default: return {};
    }
}

std::optional<AccountCurrency> CariDovizBilgisiAl(std::string_view code) {
    TXQuery account;
    if (code.empty() ||
        !account.OpenSQL(sql("Select DovizliMi,Doviz_Tipi From CaSabit{}Where Cari_Kod={}", NoLockHint(), code)))
        return std::nullopt;
    return AccountCurrency{account["DOVIZLIMI"].AsChar('H'), currencyOf(account)};
}

std::optional<AccountKind> CariTipDovizAl(std::string_view code) {
    if (code.empty()) return std::nullopt;
    TXQuery account;
    if (!account.OpenSQL(sql("select cari_tip, doviz_tipi from casabit where cari_kod = {}", code)))
        return AccountKind{};
    return AccountKind{partyOf(account["CARI_TIP"].AsChar('D')), currencyOf(account)};
}

bool OzelHesapKapat(const std::string& account, bool debitSide, std::span<const std::int32_t> movements, int number) {
    constexpr int windowlessEnvironment = 3;
    constexpr int voucherModule = 11;
    constexpr int nothingToCloseMessage = 1360;
    constexpr int notLoadedMessage = 1362;
    // These two cases return false without a message; an empty list of movements, tested next,
    // tells the user.
    if (company().skipsSpecialAccountClosing || session().KavrinAppEnv == windowlessEnvironment) return false;
    if (movements.empty()) {
        ShowMessageBox(ModuleMessageText(nothingToCloseMessage, voucherModule));
        return false;
    }

    // Has three outcomes: no value when the library did not answer, which is reported below, or
    // the library's own true or false, which is passed on without a message.
    const auto closed = askLibrary(&SpecialAccountPort::OzelHesapKapatmaEx, account, debitSide, movements, number);
    if (!closed)
        ShowMessageBox(std::string{SpecialAccountPort::library} + ModuleMessageText(notLoadedMessage, voucherModule));
    return closed.value_or(false);
}

} // namespace talvoren
