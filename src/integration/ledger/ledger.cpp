/*
 * Loads the ledger's parameters at the start of a run and offers the rounding and message helpers
 * that its steps share. lockLedger fills one LedgerParameters from the MUHAPRM row, the account
 * names joined to it and the user's decimals. It has to run before any voucher or line number is
 * worked out, because it also holds back other writers.
 */
#include "integration/ledger/ledger.hpp"

#include "core/data/record_table.hpp"
#include "core/services/messages.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/context.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

constexpr int roundingMaskCount = 10;

const RecordTable<LedgerParameters>& parameterColumns() {
    using P = LedgerParameters;
    // Built once, on first use. The rounding accounts need lambdas because their fields lie one
    // level deeper, where a plain member pointer does not reach.
    static const RecordTable<P> table{
        {"GUNBAZAKTARIM", &P::voucherForEachDay},
        {"KULBAZAKTARIM", &P::voucherForEachUser},
        {"GUNBAZFISNO", &P::numberedByDay},
        {"YEDEK3", &P::numbersBeginWithBranch},
        {"YEDEK8", &P::inflationMode},
        {"MAXYUVTUT", &P::mostRounding},
        {"YUVHESAPKODU", [](auto& p) -> auto& { return p.debitRounding.code; }},
        {"BYUVHESISIM", [](auto& p) -> auto& { return p.debitRounding.name; }},
        {"AYUVHESAPKODU", [](auto& p) -> auto& { return p.creditRounding.code; }},
        {"AYUVHESISIM", [](auto& p) -> auto& { return p.creditRounding.name; }},
    };
    return table;
}

void readRow(const TXKavSet& row, LedgerParameters& parameters) {
    parameterColumns().load(row, parameters);
    parameters.roundingAddsLine = row["YUVYONTEM"].AsInteger() == 0;
    // Masks matter only when the difference goes to an existing line. Blank ones are skipped, so
    // filling just YUVHESMASKE1 and YUVHESMASKE3 gives a list of two.
    if (parameters.roundingAddsLine) return;
    for (int number = 1; number <= roundingMaskCount; ++number)
        if (auto mask = row["YUVHESMASKE" + std::to_string(number)].AsString(); !mask.empty())
            parameters.roundingMasks.push_back(std::move(mask));
}

} // namespace

LedgerParameters lockLedger(TXQuery& query) {
    LedgerParameters parameters;
    // No space surrounds {0}, so the text of NoLockHint() must bring its own or the words run
    // together.
    const auto statement = sql("SELECT PRM.*,M1.HS_ADI BYUVHESISIM, M2.HS_ADI AYUVHESISIM FROM MUHAPRM PRM{0}"
                               "LEFT OUTER JOIN TBLMUPLAN M1{0}ON (M1.HESAP_KODU = PRM.YUVHESAPKODU) "
                               "LEFT OUTER JOIN TBLMUPLAN M2{0}ON (M2.HESAP_KODU = PRM.AYUVHESAPKODU)",
                               NoLockHint());
    // The table name passed here is tied to the wait that the header promises, so it must stay.
    // Without a row the defaults of LedgerParameters remain.
    if (query.OpenSQL(statement, "TBLMUHAPRM")) readRow(query, parameters);

    // Must be in place before currentNdsValues() is called, so that the decimals read are those
    // for vouchers.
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
