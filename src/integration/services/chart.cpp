/*
 * Reads the chart of accounts and the accounting parameters with direct queries, and leaves the
 * copying of a chart to a stored procedure. The account lookup works on the caller's own string,
 * so the caller goes on with the code in the form in which it was searched.
 */
#include "integration/services/chart.hpp"

#include "core/data/procedure_call.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "masterdata/chart/account_codes.hpp"

namespace talvoren {

std::optional<std::string> MuhHesapAdiAl(std::string& code, bool refuseLinked) {
    constexpr int voucherModule = 11;
    constexpr int linkedAccountMessage = 216;
    // Without fixed levels, a code that has no "-" is searched as it was given. The formatting
    // comes before the query, so the code may have changed even when no account is found.
    const bool hasLevels = session().MuhRec.HesapSeviyeSabit || contains(code, "-");
    if (hasLevels && (!MuhHesapKoduFormatla(code) || code.empty())) return std::nullopt;

    TXQuery account;
    if (!account.OpenSQL(
            sql("select HS_ADI,agm,calis_bag from muplan{}where hesap_kodu={} And agm='M'", NoLockHint(), code)))
        return std::nullopt;
    if (refuseLinked && account["CALIS_BAG"].AsChar() == 'E') {
        ShowMessageBox(ModuleMessageText(linkedAccountMessage, voucherModule));
        return std::nullopt;
    }
    return account["HS_ADI"].AsString();
}

bool inReferenceBlock(const TXKavSet& account, const TXKavSet& parameters) {
    // The block is searched in the five values joined: "A" and "BC" give "ABC", where "B" is at
    // position 2.
    std::string blocks;
    for (const auto* column : {"CREF1", "CREF2", "CREF3", "CREF4", "CREF5"}) blocks += parameters[column].AsString();
    return positionOf(account["HS_BLKZ"].AsString(), blocks) > 0;
}

std::string MuhTutarFormati() {
    std::string whole = "#,##0";
    try {
        TXQuery parameters;
        // A YEDEK2 of 3 gives "#,##0.000"; 0 or a missing row gives no decimal part.
        const int decimals = parameters.OpenSQL("SELECT YEDEK2 FROM MUHAPRM") ? parameters.Fields(0).AsInteger() : 0;
        return decimals > 0 ? whole + "." + PadRight("", decimals, '0') : whole;
    } catch (const Exception&) {
        // A failed query costs only the decimals, and the caller still gets a usable mask.
        return whole;
    }
}

void MuhPlanKopyala(const std::string& companyName) {
    TKVPCall{"kvp_muhplankopyala"}.add(companyName).ExecProc();
}

} // namespace talvoren
