/*
 * Takes a host's parameter rows or queries them itself, then sets the currency switch from the
 * session and notes whether an accounting row exists.
 */
#include "reports/accounting/module_context.hpp"

#include "core/session/environment.hpp"

namespace talvoren {
namespace {

std::shared_ptr<const TXQuery> parameterRow(const SqlText& statement) {
    auto row = std::make_shared<TXQuery>();
    row->OpenSQL(AddNoLockHint(statement));
    return row;
}

} // namespace

ModuleContext::ModuleContext(std::shared_ptr<const TXQuery> accounting, std::shared_ptr<const TXQuery> stock)
    : accounting_{accounting ? std::move(accounting) : parameterRow("SELECT * FROM MUHAPRM")},
      stock_{stock ? std::move(stock) : parameterRow("SELECT * FROM STOKPARAM")} {
    currencySwitch = session().DovizliMuhasebe;
    // Asks the member, because the accounting argument may already have been moved from.
    parametersRead = !accounting_->IsEmpty();
}

} // namespace talvoren
