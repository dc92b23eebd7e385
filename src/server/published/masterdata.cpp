/*
 * Publishes the master records: current accounts, stock items, ledger accounts, projects, and
 * currencies with their daily rates. The larger records are handedOut and come with value objects
 * that a client can make: Cari has three of these, Stok and MuPlan two apiece. CariHareket, Proje,
 * Doviz and Kur have no such companions. One enum closes the list, for the risk figures of an
 * account.
 */
#include "masterdata/accounts/account.hpp"
#include "masterdata/accounts/movement.hpp"
#include "masterdata/chart/ledger_account.hpp"
#include "masterdata/chart/project.hpp"
#include "masterdata/currencies/currency.hpp"
#include "masterdata/currencies/daily_rate.hpp"
#include "masterdata/items/item.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishMasterData(Library& library) {
    // The help text "Its extra values" comes three times, and only its place in the chain tells
    // whether an account, a stock item or a ledger account is meant. An entry that splits one of
    // these groups makes the text after it point at the wrong record.
    library.handedOut<TCari>("Cari", "", "A customer or supplier")
        .creatable<TCariTemelBilgi>("CariTemelBilgi", "{F4A74496-1C3D-4655-A897-9F51298AB61C}", "An account's values")
        .creatable<TCariEkBilgi>("CariEkBilgi", "{A83358B8-D188-4838-9BBA-92D864AF8112}", "Its extra values")
        .creatable<TCariRiskBilgi>("CariRiskBilgi", "{690237A4-3A13-47B2-89AD-217701AEF38B}", "Its risk figures")
        .handedOut<TCariHareket>("CariHareket", "{B356A989-CE2B-40CB-94F8-50B055BB4DD9}", "One of its movements")
        .handedOut<TStok>("Stok", "{9B59AAC8-70D9-435D-B8FE-8DE8C6877EB5}", "A stock item")
        .creatable<TStokTemelBilgi>("StokTemelBilgi", "{43F4164C-6A8C-4636-B098-556295EF3E98}", "An item's values")
        .creatable<TStokEkBilgi>("StokEkBilgi", "{4F76CFB9-45BF-4BA2-BCF4-21C78F67D39F}", "Its extra values")
        .handedOut<TMuPlan>("MuPlan", "{3BB6D0B2-7969-4D2F-A5B0-420BE7EB8019}", "An account of the general ledger")
        .creatable<TMuplanTemelBilgi>("MuplanTemelBilgi", "{D1A3536C-ABE3-49A0-8791-72E6819D06B7}",
                                      "A ledger account's values")
        .creatable<TMuplanEkBilgi>("MuplanEkBilgi", "{CA2E6F30-C938-46ED-B650-3BC26270A56E}", "Its extra values")
        .handedOut<TProje>("Proje", "{31FD0AA4-B4F7-4D66-8C4E-9D54A696EC11}", "A project")
        .handedOut<TDoviz>("Doviz", "{E1D46479-9801-41E0-9535-543A836BAE19}", "A currency")
        .handedOut<TKur>("Kur", "{CC18B9A3-B8F2-4AB1-9BFC-5DD117D991CC}", "A day's rates of a currency");

    // Cheques and promissory notes come in pairs, the account's own and those it endorsed, so its
    // cheques as a whole are crtCekAsil and crtCekCiro together: 500 and 200 make 700.
    // crtBorcToplam and crtBorcBakiye differ as a total does from a balance: with debits of 900
    // and credits of 600 they are 900 and 300.
    TALVOREN_PUBLISH_ENUM(library, TCariRiskTipi, "A risk figure of an account",
                          {
                              TALVOREN_CONSTANT(crtBorcToplam, "Its debits"),
                              TALVOREN_CONSTANT(crtAlacakToplam, "Its credits"),
                              TALVOREN_CONSTANT(crtBorcBakiye, "Its debit balance"),
                              TALVOREN_CONSTANT(crtTeminat, "Its collateral"),
                              TALVOREN_CONSTANT(crtSenetAsil, "Its own promissory notes"),
                              TALVOREN_CONSTANT(crtSenetCiro, "The promissory notes it endorsed"),
                              TALVOREN_CONSTANT(crtCekAsil, "Its own cheques"),
                              TALVOREN_CONSTANT(crtCekCiro, "The cheques it endorsed"),
                              TALVOREN_CONSTANT(crtSiparis, "Its open orders"),
                              TALVOREN_CONSTANT(crtSevk, "Its shipments"),
                              TALVOREN_CONSTANT(crtYukleme, "Its loadings"),
                              TALVOREN_CONSTANT(crtIrsaliye, "Its dispatch notes"),
                          });
}

} // namespace talvoren
