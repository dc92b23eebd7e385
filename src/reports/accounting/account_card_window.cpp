#include "core/services/messages.hpp"
#include "core/services/table_lookup.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "platform/windows/window_library.hpp"
#include "reports/accounting/account_card.hpp"

namespace talvoren {
namespace {

constexpr int generalModule = 255;
constexpr int companiesModule = 22;
constexpr int lookupTextMessage = 784;
constexpr int lookupCaptionMessage = 574;

/// The current company as the company list names it: the login on Oracle, where each company is a schema.
std::string currentCompany() {
    return trim(onOracle() ? session().VeriTabaniKullanicisi : session().VeriTabaniAdi);
}

} // namespace

bool ChartCopyChecks::acceptable(const std::string& typed) {
    const auto company = trim(typed);
    if (company.empty() || sameText(company, currentCompany())) return false;
    TXQuery row;
    return row.OpenSQL(
        sql("SELECT SIRKET FROM {} WHERE SIRKET = {}", QualifiedTableName("KAVRIN", "SIRKETLER30"), company));
}

std::string ChartCopyChecks::lookUp() {
    TableLookupSheet sheet{.table = "Sirketler30",
                           .restriction = "sirket <>" + toSql(currentCompany()).str(),
                           .caption = ModuleMessageText(lookupCaptionMessage, companiesModule)};
    setLookupColumns(sheet, {TableLookupColumn{"Sirket", ModuleMessageText(lookupTextMessage, generalModule)}}, 0);
    return ShowRehber(sheet);
}

bool openAccountCard(const std::string& code, std::shared_ptr<const ModuleContext> context) {
    if (!context) context = ModuleContext::read();
    if (!context->cardsOpen || !context->parametersRead) return false;
    auto* windows = sessionWindows();
    if (windows == nullptr) return false;
    auto card = std::make_shared<LedgerAccountCard>(std::move(context));
    session().SetModulNo(12);
    session().SetProgramNo(2);
    windows->openAccountCard(sessionWindowHost(), card->sheet(trim(code)), card, std::make_shared<ChartCopyChecks>());
    return true;
}

} // namespace talvoren
