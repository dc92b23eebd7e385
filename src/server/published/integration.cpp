/*
 * Publishes the objects for posting to the ledger, together with a company session's values and
 * parameters. All eight are handedOut and none is creatable, so a client reaches them through
 * other objects.
 */
#include "core/parameters/company_bridge.hpp"
#include "integration/objects/account_integration.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishIntegration(Library& library) {
    // CompanyBridge goes out as TSVLGlobal; the other names here are the class name without its
    // leading T. The help text of AccountRecord speaks of the entry before it, so those two belong
    // together.
    library
        .handedOut<TAccountIntegration>("AccountIntegration", "{17EF9C7B-A730-4357-A3A4-FD339B54F554}",
                                        "A run of postings to the ledger")
        .handedOut<TAccountRecord>("AccountRecord", "{990D4276-4C00-4997-89CC-071EC9253EC1}", "One of its lines")
        .handedOut<TIntegrationParameters>("IntegrationParameters", "{5B61E4B0-29EE-4A66-A4F4-DA8050CCC5D3}",
                                           "Which way a user's postings take")
        .handedOut<CompanyBridge>("TSVLGlobal", "", "A company session's values and parameters")
        .handedOut<TIntegration>("Integration", "", "How a kind of cheque or note is posted")
        .handedOut<TCAIntegration>("CAIntegration", "", "How current accounts are posted")
        .handedOut<TInventoryIntegration>("InventoryIntegration", "", "How stock is posted")
        .handedOut<TInvoiceIntegration>("InvoiceIntegration", "", "How invoices are posted");
}

} // namespace talvoren
