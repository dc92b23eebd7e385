#include "integration/ledger/ledger.hpp"

#include "core/services/messages.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/context.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

constexpr int roundingMaskCount = 10;

void readRow(const TXKavSet& row, LedgerParameters& parameters) {
    const auto isOn = [&](std::string_view column) { return row[column].AsChar() == 'E'; };
    parameters.voucherForEachDay = isOn("GUNBAZAKTARIM");
    parameters.voucherForEachUser = isOn("KULBAZAKTARIM");
    parameters.numberedByDay = isOn("GUNBAZFISNO");
    parameters.numbersBeginWithBranch = isOn("YEDEK3");
    parameters.inflationMode = row["YEDEK8"].AsChar();

    parameters.mostRounding = row["MAXYUVTUT"].AsFloat();
    parameters.roundingAddsLine = row["YUVYONTEM"].AsInteger() == 0;
    parameters.debitRounding = {row["YUVHESAPKODU"].AsString(), row["BYUVHESISIM"].AsString()};
    parameters.creditRounding = {row["AYUVHESAPKODU"].AsString(), row["AYUVHESISIM"].AsString()};
    if (parameters.roundingAddsLine) return;
    for (int number = 1; number <= roundingMaskCount; ++number)
        if (auto mask = row["YUVHESMASKE" + std::to_string(number)].AsString(); !mask.empty())
            parameters.roundingMasks.push_back(std::move(mask));
}

} // namespace

LedgerParameters lockLedger(TXQuery& query) {
    LedgerParameters parameters;
    const auto statement = sql("SELECT PRM.*,M1.HS_ADI BYUVHESISIM, M2.HS_ADI AYUVHESISIM FROM MUHAPRM PRM{0}"
                               "LEFT OUTER JOIN TBLMUPLAN M1{0}ON (M1.HESAP_KODU = PRM.YUVHESAPKODU) "
                               "LEFT OUTER JOIN TBLMUPLAN M2{0}ON (M2.HESAP_KODU = PRM.AYUVHESAPKODU)",
                               NoLockHint());
    if (query.OpenSQL(statement, "TBLMUHAPRM")) readRow(query, parameters);

    const NPSScope voucherEntry{12, 4};
    const auto decimals = currentNdsValues();
    parameters.amountDecimals = decimals[TNDSTip::ndsTutar];
    parameters.currencyDecimals = decimals[TNDSTip::ndsDovtutar];
    return parameters;
}

double Ledger::rounded(double amount) const {
    return RoundDecimal(parameters.amountDecimals, amount);
}

std::string ledgerText(int number) {
    constexpr int integrationModule = 13;
    return ModuleMessageText(number, integrationModule);
}

} // namespace talvoren
