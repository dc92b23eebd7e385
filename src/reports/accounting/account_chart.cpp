// The chart of accounts as the account card shows it: an account's monthly totals, the list of accounts, the
// highest code under a prefix, and copying the chart from another company.

#include "core/data/internal_log.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/services/messages.hpp"
#include "core/services/table_lookup.hpp"
#include "core/session/environment.hpp"
#include "core/sql/first_row.hpp"
#include "integration/services/chart.hpp"
#include "masterdata/chart/account_codes.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "reports/accounting/account_card.hpp"
#include "reports/accounting/sub_ledger_form.hpp"
#include "reports/filters/scope_panel.hpp"
#include "root/workflow/approval.hpp"
#include "root/workflow/paths.hpp"

#include <algorithm>
#include <utility>

namespace talvoren {
namespace {

constexpr int accountingModule = 12;
constexpr ModuleProgram cardProgram{accountingModule, 2};

std::string message(int number) {
    return ModuleMessageText(number, accountingModule);
}

const RecordTable<AccountLine>& lineColumns() {
    using R = AccountLine;
    static const RecordTable<R> table{
        {"HESAP_KODU", &R::code},       {"AGM", &R::type},        {"HS_ADI", &R::name},
        {"HS_YD_ADI", &R::foreignName}, {"HS_GRKOD", &R::group},  {"HS_BLKZ", &R::balanceClass},
        {"CALIS_BAG", &R::link},        {"OLCU_BIRIM", &R::unit}, {"CALIS_TIP", &R::normalSide},
    };
    return table;
}

} // namespace

std::array<std::array<double, 4>, 12> LedgerAccountCard::totals(const std::string& code) {
    std::array<std::array<double, 4>, 12> months{};
    auto statement = sql("Select * From MuPlanSube Where Hesap_Kodu = {}", code);
    if (context_->vouchersByBranch()) statement.addLine(sql("And {}", session().KapsamKosulu()));
    TXQuery row;
    if (!row.OpenSQL(statement)) return months;
    const auto amount = [&row](const std::string& column) {
        const auto field = row.FindField(column);
        return field ? field->AsFloat() : 0.0;
    };
    for (int month = 1; month <= 12; ++month) {
        const auto m = std::to_string(month);
        months[month - 1] = {amount("BoAy_Tut" + m), amount("AlAy_Tut" + m), amount("BoAy_Mik" + m),
                             amount("AlAy_Mik" + m)};
    }
    return months;
}

std::vector<AccountLine> LedgerAccountCard::accounts() {
    std::vector<AccountLine> lines;
    TXQuery rows;
    rows.OpenSQL("SELECT MUPLAN.HESAP_KODU,MUPLAN.AGM,MUPLAN.HS_ADI,MUPLAN.HS_YD_ADI,MUPLAN.HS_GRKOD,MUPLAN.HS_BLKZ,"
                 "MUPLAN.CALIS_BAG,MUPLAN.OLCU_BIRIM,MUPLAN.CALIS_TIP From MuPlan\r\nORDER BY HESAP_KODU");
    for (; !rows.Eof(); rows.MoveNext()) lineColumns().load(rows, lines.emplace_back());
    return lines;
}

std::string LedgerAccountCard::highestWithPrefix(const std::string& prefix) {
    TXQuery row;
    if (!row.OpenSQL(
            AddNoLockHint(sql("SELECT MAX(HESAP_KODU) FROM MUPLAN  WHERE HESAP_KODU LIKE {}", likePrefix(prefix)))))
        return {};
    return row.Fields(0).AsString();
}

std::optional<std::string> LedgerAccountCard::copyQuestion(const std::string& company) {
    if (!KullaniciTarihKontrol(cardProgram.ModulNo, cardProgram.ProgramNo, RightOperation::insert,
                               session().GetCalismaTarihi(), ShowMessage::yes))
        return std::nullopt;
    return message(500) + company + message(1815) + "\n" + message(1816) + "\n" + ModuleMessageText(603, 255);
}

std::string LedgerAccountCard::copyChart(const std::string& company) {
    constexpr std::string_view log = "MUHASEBE";
    WriteInternalLog(log, message(1817) + " " + company);
    try {
        MuhPlanKopyala(company); // one transaction of its own
    } catch (...) {
        WriteInternalLog(log, message(1819) + " " + company);
        throw;
    }
    WriteInternalLog(log, message(1818) + " " + company);
    return message(657);
}

} // namespace talvoren
