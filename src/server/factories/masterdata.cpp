/*
 * Adds the factories of master records such as accounts, items, projects and currencies to Kernel.
 * Those made by plain make let a creation failure through as it is, while the stock item and the
 * ledger account turn it into an error of their own.
 */
#include "server/factories/masterdata.hpp"

#include "masterdata/accounts/account.hpp"
#include "masterdata/accounts/movement.hpp"
#include "masterdata/chart/ledger_account.hpp"
#include "masterdata/chart/project.hpp"
#include "masterdata/currencies/currency.hpp"
#include "masterdata/currencies/daily_rate.hpp"
#include "masterdata/items/item.hpp"
#include "server/factories/make.hpp"

namespace talvoren {
namespace {

// A failure reaches the client as creationFailed under the title "Stok", with the cause's text
// after this detail.
Ref<TStok> yeniStok(Kernel& kernel, TSirket& sirket) {
    return makeOrReport<TStok>(kernel, sirket, "Stok", "Stok nesnesi yaratılamadı.");
}

// The same for a ledger account. The method name starts with a capital here and in the table,
// unlike its neighbours.
Ref<TMuPlan> YeniMuPlan(Kernel& kernel, TSirket& sirket) {
    return makeOrReport<TMuPlan>(kernel, sirket, "Muhasebe", "MuPlan nesnesi yaratılamadı.");
}

} // namespace

void addMasterDataFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniCari", make<TCari>, "Sirket", "A customer or supplier")
        .method("yeniCariHareket", make<TCariHareket>, "Sirket, CariHareket", "A movement of such an account")
        .method("yeniStok", yeniStok, "Sirket", "A stock item")
        .method("YeniMuPlan", YeniMuPlan, "Sirket", "An account of the general ledger")
        .method("yeniProje", make<TProje>, "Sirket", "A project")
        .method("yeniDoviz", make<TDoviz>, "Sirket", "A currency")
        .method("yeniKur", make<TKur>, "Sirket", "A day's rates of a currency");
}

} // namespace talvoren
