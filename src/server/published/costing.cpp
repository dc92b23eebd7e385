/*
 * Registers the batch runs of costing and the enumerations that select and tune them. A client
 * picks a run by its TMaliyetTipi value, and the remaining enumerations narrow the items, choose
 * the account column, or set how amounts are posted and shared out.
 */
#include "costing/objects/conversion_object.hpp"
#include "costing/objects/cost_accounting_object.hpp"
#include "costing/objects/cost_objects.hpp"
#include "costing/objects/distribution_object.hpp"
#include "costing/objects/slip_accounting_objects.hpp"
#include "costing/objects/stock_cost_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishCosting(Library& library) {
    // The runs are all registered as handed out, none as creatable, which fits yeniMaliyet being
    // the call that gives them.
    library
        .handedOut<TMaliyetMuhasebesi>("MaliyetMuhasebesi", "{CC4A5470-1C58-4115-9179-0332DD4D6824}",
                                       "The period cost calculation and cost accounting")
        .handedOut<TStokMaliyet>("StokMaliyet", "{DD70EFDE-D77A-411F-9C41-E90B782E1D3E}",
                                 "The stock cost run: items' unit costs into their cards and movements")
        .handedOut<TAmbarFisMuh>("AmbarFisMuh", "{5D924286-597C-4099-82B0-13D27577E344}",
                                 "The accounting of a period's warehouse slips")
        .handedOut<TDepTransMuh>("DepTransMuh", "{9D0E510B-7041-4CCE-B076-205E60B575BD}",
                                 "The accounting of a month's warehouse transfers")
        .handedOut<TDagFisOlus>("DagFisOlus", "{EF5DF0BB-BFA6-44CD-A72D-4F24DE6C6FD5}",
                                "The distribution voucher of a month's balances")
        .handedOut<TStDovEnfCevir>("StDovEnfCevir", "{3BDFC67D-9A89-48EF-95E4-3D2D0E6B2426}",
                                   "The currency and inflation conversion of stock movements");
    // Its constants pair off with the classes registered above, though in a different order:
    // mtStokMaliyet stands for TStokMaliyet, the second class. A new run needs both a class and a
    // constant.
    TALVOREN_PUBLISH_ENUM(library, TMaliyetTipi, "Which batch run of costing yeniMaliyet gives",
                          {
                              TALVOREN_CONSTANT(mtStokMaliyet, "The stock cost run"),
                              TALVOREN_CONSTANT(mtMaliyetMuhasebesi, "The period cost-accounting run"),
                              TALVOREN_CONSTANT(mtAmbFisMuhasebelestir, "Accounting of warehouse slips"),
                              TALVOREN_CONSTANT(mtDepTransMuhasebelestir, "Accounting of warehouse transfers"),
                              TALVOREN_CONSTANT(mtDagitimFisiOlusturma, "Distribution slips"),
                              TALVOREN_CONSTANT(mtStokDovEnfCevir, "Currency and inflation conversion of stock"),
                          });
    // The first two groups do not overlap, and tkHepsi lifts the restriction.
    TALVOREN_PUBLISH_ENUM(library, TTurKisit, "Which kinds of item the stock cost run takes",
                          {
                              TALVOREN_CONSTANT(tkHamAmbTicMal, "Raw materials, packaging and trade goods"),
                              TALVOREN_CONSTANT(tkMamYarMamYarUr, "Finished and semi-finished goods, by-products"),
                              TALVOREN_CONSTANT(tkHepsi, "Every item"),
                          });
    // The value names a column, not an account, so the same choice can lead to different accounts
    // for different items.
    TALVOREN_PUBLISH_ENUM(library, THesTipi, "Which column of an item's accounting details is its account",
                          {
                              TALVOREN_CONSTANT(hsAlHes, "The purchase account"),
                              TALVOREN_CONSTANT(hsSatHes, "The sales account"),
                              TALVOREN_CONSTANT(hsSatDiger1, "The first other sales account"),
                              TALVOREN_CONSTANT(hsSatDiger2, "The second"),
                              TALVOREN_CONSTANT(hsSatDiger3, "The third"),
                          });
    // Three slips of 100, 200 and 50 on the same account are posted as three amounts with
    // mhDetayli and as one amount of 350 with mhKumule.
    TALVOREN_PUBLISH_ENUM(library, TMuhasebelesTipi, "How warehouse transfers are posted",
                          {
                              TALVOREN_CONSTANT(mhDetayli, "By slip"),
                              TALVOREN_CONSTANT(mhKumule, "Summed over the slips"),
                          });
    // A balance of 1000 over definitions of 60% and 40% gives 600 and 400 with dftOransal. With
    // dftMiktarsal and quantities of 30 and 10 it gives 750 and 250, since the shares follow from
    // the total quantity of 40.
    TALVOREN_PUBLISH_ENUM(library, TDagFisTip, "How a distribution voucher shares a balance out",
                          {
                              TALVOREN_CONSTANT(dftOransal, "By each definition's percentage"),
                              TALVOREN_CONSTANT(dftMiktarsal, "In proportion to each definition's quantity"),
                          });
}

} // namespace talvoren
