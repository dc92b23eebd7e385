#pragma once

#include "platform/automation/library.hpp"

/// Publishes an enumeration under its C++ names, so that each is written once and the compiler checks it:
///
///     TALVOREN_PUBLISH_ENUM(library, TDekCSTip, "What a payment voucher pays", {
///         TALVOREN_CONSTANT(csCek, "A cheque"),
///         TALVOREN_CONSTANT(csSenet, "A promissory note"),
///     });
#define TALVOREN_PUBLISH_ENUM(library, Type, help, ...)                                                                \
    [&] {                                                                                                              \
        using enum Type;                                                                                               \
        (library).enumeration(#Type, help, __VA_ARGS__);                                                               \
    }()
#define TALVOREN_CONSTANT(name, help) ::talvoren::Constant(#name, name, help)

namespace talvoren {

// Each adds the classes and enumerations of one area.

void publishRoot(Library& library);
void publishMasterData(Library& library);
void publishCheques(Library& library);
void publishIntegration(Library& library);
void publishConditions(Library& library);
void publishVouchers(Library& library);
void publishBulkInvoicing(Library& library);
void publishStock(Library& library);
void publishPayments(Library& library);
void publishInvoice(Library& library);
void publishScripting(Library& library);
void publishCash(Library& library);
void publishRecipes(Library& library);
void publishProducerReceipts(Library& library);
void publishProductionRun(Library& library);
void publishWorkOrders(Library& library);
void publishStockRecords(Library& library);
void publishCosting(Library& library);
void publishPlanning(Library& library);
void publishVisits(Library& library);
void publishCells(Library& library);
void publishCrm(Library& library);
void publishPos(Library& library);
void publishPrinting(Library& library);
void publishReports(Library& library);

} // namespace talvoren
