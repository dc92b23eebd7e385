/*
 * Rebuilds the stock balances of a range of items inside a transaction, with a log entry before
 * and after. Rights and both ends of the range are checked first, so a refused call leaves no log
 * entry and changes no balance.
 */
#include "server/services/stock_check.hpp"

#include "core/data/internal_log.hpp"
#include "core/data/transaction.hpp"
#include "core/rights/rights.hpp"
#include "core/services/messages.hpp"
#include "stock/balances/rebuild.hpp"

namespace talvoren {
namespace {

constexpr ModuleProgram stockCheck{4, 96};
constexpr int logNameMessage = 95;
constexpr int codeRangeMessage = 506;
constexpr int startedMessage = 1028;
constexpr int finishedMessage = 1029;

void requireRights(TSirket& sirket) {
    // All three rights are required; the first one missing ends the call.
    for (const auto operation : {RightOperation::insert, RightOperation::update, RightOperation::remove})
        if (!KullaniciTarihKontrol(stockCheck.ModulNo, stockCheck.ProgramNo, operation, {}, ShowMessage::no))
            sirket.HataVer(ErrorCode::noRight,
                           "Stok Hareket Kontrol işlemi için \"Kavrin Kullanıcı\" haklarınız yetersiz !...");
}

void requireItem(TSirket& sirket, const std::string& code, const std::string& complaint) {
    // An empty code skips the look-up, since it leaves that end of the range open. The complaint
    // ends in ": " so that the code can follow.
    if (!code.empty() && !TXQuery{}.OpenSQL(sql("SELECT STOK_ADI FROM STSABIT WHERE STOK_KODU = {}", code)))
        sirket.HataVer(ErrorCode::notDefined, complaint + code);
}

} // namespace

void StokHareketKontrol(TSirket& sirket, const std::string& BaslangicStokKodu, const std::string& BitisStokKodu) {
    const auto bracket = sirket.enter(stockCheck);
    requireRights(sirket);
    requireItem(sirket, BaslangicStokKodu, "Geçerli bir başlangıç stok kodu giriniz: ");
    requireItem(sirket, BitisStokKodu, "Geçerli bir bitiş stok kodu giriniz: ");

    const auto logName = MessageText(logNameMessage);
    // For A1 and A9 the entry ends in ":A1...A9".
    WriteInternalLog(logName, MessageText(startedMessage) + MessageText(codeRangeMessage) + ":" + BaslangicStokKodu +
                                  "..." + BitisStokKodu);
    auto transaction = Transaction::unlessOpen();
    TXQuery query;
    StokHareketKontrolu(query, {BaslangicStokKodu, BitisStokKodu});
    transaction.commit();
    // Written after the commit, so a start entry without this one marks a run that did not
    // complete.
    WriteInternalLog(logName, MessageText(finishedMessage));
}

} // namespace talvoren
