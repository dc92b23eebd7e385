/*
 * Builds one catalogue of published classes and enumerations by passing the same Library through
 * the publish function of each area, then gives callers a reference to it.
 */
#include "server/library.hpp"

#include "server/published/areas.hpp"

namespace talvoren {

const Library& serverLibrary() {
    // The lambda runs on the first call, and the language makes concurrent first callers wait for
    // it. Later calls return the same object, which is const once filled, so an area has to be
    // added inside the lambda.
    static const auto library = [] {
        Library published{"TalvorenX"};
        publishRoot(published);
        publishMasterData(published);
        publishCheques(published);
        publishIntegration(published);
        publishConditions(published);
        publishVouchers(published);
        publishBulkInvoicing(published);
        publishStock(published);
        publishPayments(published);
        publishInvoice(published);
        publishScripting(published);
        publishCash(published);
        publishRecipes(published);
        publishProducerReceipts(published);
        publishProductionRun(published);
        publishWorkOrders(published);
        publishStockRecords(published);
        publishCosting(published);
        publishPlanning(published);
        publishVisits(published);
        publishCells(published);
        publishCrm(published);
        publishPos(published);
        publishPrinting(published);
        publishReports(published);
        return published;
    }();
    return library;
}

} // namespace talvoren
