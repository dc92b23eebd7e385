/*
 * Defines the root object from which a client opens company sessions and makes business objects. A
 * new Kernel copies its installation and puts client-backed prompt and cashier ports in front of
 * the usual ones, so a handler set on one Kernel stays with that Kernel. The class table is
 * assembled from the functions here and from the add functions of the factory modules, which
 * extend the same builder one after another. The business factories take a Sirket, so a session
 * has to be opened before they can be used.
 */
#include "server/kernel.hpp"

#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "root/records/pictures.hpp"
#include "root/records/record_set.hpp"
#include "root/session/session_parameters.hpp"
#include "root/workflow/approval_object.hpp"
#include "server/built_in_ports.hpp"
#include "server/client_cashier.hpp"
#include "server/client_prompts.hpp"
#include "server/factories/bulk_invoicing.hpp"
#include "server/factories/cash.hpp"
#include "server/factories/cells.hpp"
#include "server/factories/cheques.hpp"
#include "server/factories/costing.hpp"
#include "server/factories/crm.hpp"
#include "server/factories/integration.hpp"
#include "server/factories/invoice.hpp"
#include "server/factories/make.hpp"
#include "server/factories/map.hpp"
#include "server/factories/masterdata.hpp"
#include "server/factories/payments.hpp"
#include "server/factories/planning.hpp"
#include "server/factories/pos.hpp"
#include "server/factories/printing.hpp"
#include "server/factories/producer_receipts.hpp"
#include "server/factories/production_run.hpp"
#include "server/factories/recipes.hpp"
#include "server/factories/scorecards.hpp"
#include "server/factories/scripting.hpp"
#include "server/factories/stock_records.hpp"
#include "server/factories/visits.hpp"
#include "server/factories/vouchers.hpp"
#include "server/factories/work_orders.hpp"
#include "server/not_built.hpp"
#include "server/sirket.hpp"
#include "stock/balances/snapshot.hpp"

namespace talvoren {
namespace {

// Opens a session from full login data. With SessionUpdate true, SessionId is ignored; with false
// and SessionId 42, the login carries 42 as its unregistered id.
Ref<Sirket> yeniSirketEx(Kernel& kernel, TVTTipi vtTipi, const std::string& vtAdi, const std::string& vtKulAdi,
                         const std::string& vtKulSifre, const std::string& KavKul, const std::string& KavSifre,
                         int Sube_Kodu, bool SessionUpdate, std::int32_t SessionId) {
    // The fields are filled by position and several neighbours are plain strings, so a swapped
    // pair, such as database user and application user, would compile and only show at login.
    Login login{vtTipi, vtAdi, vtKulAdi, vtKulSifre, KavKul, {KavSifre}, Sube_Kodu};
    if (!SessionUpdate) login.unregisteredSessionId = SessionId;
    return makeObject<Sirket>(kernel, login);
}

// The usual login: it asks for registration, and therefore the 0 passed as session id is never
// read.
Ref<Sirket> yeniSirket(Kernel& kernel, TVTTipi vtTipi, const std::string& vtAdi, const std::string& vtKulAdi,
                       const std::string& vtKulSifre, const std::string& KavKul, const std::string& KavSifre,
                       int Sube_Kodu) {
    return yeniSirketEx(kernel, vtTipi, vtAdi, vtKulAdi, vtKulSifre, KavKul, KavSifre, Sube_Kodu, true, 0);
}

// Builds a session on the company environment that a host program already has, so no login data is
// passed. A missing object and an unsuitable one are reported with different error codes.
Ref<Sirket> yeniSirketAktifEXE(Kernel& kernel, Object* KavrinCore) {
    constexpr std::string_view failure = "Yeni şirket";
    if (!KavrinCore)
        kernel.HataVer(ErrorCode::noActiveWindow, failure, "Aktif pencere nesnesinden ID değeri alınamadı");

    // An object of another class makes this null, and lent is then a default-constructed value.
    // That case, a host without a session and a session that is no company all end in the one
    // check on environment below.
    const auto* host = dynamic_cast<const HostCore*>(KavrinCore);
    const auto lent = host ? host->DataGlobal() : TBasisDataGlobal{};
    auto* environment = lent.Session() ? lent.Session()->asCompany() : nullptr;
    if (!environment)
        kernel.HataVer(ErrorCode::invalidObject, failure,
                       "Aktif pencere nesnesinden mesajlaşma protokolü ile Core arayüzü alınamadı");
    // Reached only with a valid environment, which requires that HataVer does not return.
    return makeObject<Sirket>(kernel, *environment);
}

// Opens a session by database name alone, without user or password, and reads through it. The read
// mode is given at construction, before the statement runs.
Ref<TKavRS> yeniNavigationKavRS(Kernel& kernel, const std::string& vtAdi, const std::string& selectStatement) {
    const auto sirket = makeObject<Sirket>(kernel, vtAdi);
    auto records = makeObject<TKavRS>(kernel, *sirket, TKavRS::Mode::read);
    // The set is opened before it is handed out; if the statement throws, the client gets no
    // record set.
    records->Ac(selectStatement);
    return records;
}

// The parameters are built from the session alone, so the generic make, which also passes the
// kernel, would not fit.
Ref<TSirketParametreler> yeniParametre(Kernel&, TSirket& sirket) {
    return makeObject<TSirketParametreler>(sirket);
}

/// The ports that a client may stand behind.
std::shared_ptr<const Installation> withClientPorts(Installation installation) {
    // A copy, because the installation's ports are const and may be shared with others; plugging
    // changes only this copy.
    auto ports = *installation.ports;
    // The wrapper gets the old set, which still holds the usual port. Given the new set,
    // ClientPrompts would find itself as its own fallback and call itself without end whenever no
    // handler is set and no window is available.
    ports.plug<PromptPort>(std::make_shared<ClientPrompts>(installation.ports));
    ports.plug<QuickCollectionPort>(std::make_shared<ClientCashier>(installation.ports));
    // Replaced only now, after both wrappers have taken the old set. From here on the
    // installation's ports lead to the client first.
    installation.ports = std::make_shared<const Ports>(std::move(ports));
    return std::make_shared<const Installation>(std::move(installation));
}

// Adds the methods that open sessions, plus the record sets and parameters. The name lists give
// the parameters in the order of the C++ functions and have to follow any change there.
void addSessions(ClassBuilder<Kernel>& table) {
    table
        .method("yeniSirket", yeniSirket, "vtTipi, vtAdi, vtKulAdi, vtKulSifre, KavKul, KavSifre, Sube_Kodu",
                "Opens a company session and logs the user in")
        .method("yeniSirketEx", yeniSirketEx,
                "vtTipi, vtAdi, vtKulAdi, vtKulSifre, KavKul, KavSifre, Sube_Kodu, SessionUpdate, SessionId",
                "The same; without SessionUpdate it takes the given id and does not register on the server")
        .method("yeniSirketAktifEXE", yeniSirketAktifEXE, "KavrinCore", "A session over that of a host's core object")
        .method("yeniParametre", yeniParametre, "Sirket", "The optional applications that the company uses")
        .method("yeniKavRS", make<TKavRS>, "Sirket", "A record set for free SQL")
        .method("yeniNavigationKavRS", yeniNavigationKavRS, "vtAdi, selectStatement",
                "An open record set that cannot write, without a login");
}

} // namespace

// For a client that creates a Kernel directly: the installation is the one of the process, with
// the built-in ports.
Kernel::Kernel() : Kernel{Installation::ofProcess(builtInPorts())} {}

// Must not be given null, as the pointer is dereferenced. The installation is copied by value, so
// the caller's own keeps its ports, and two Kernels made from one installation have separate
// handlers.
Kernel::Kernel(const std::shared_ptr<const Installation>& installation) : TKernel{withClientPorts(*installation)} {}

// The cast is unchecked and holds only because withClientPorts plugs a ClientPrompts into every
// Kernel. Plugging another PromptPort over it would make this undefined behaviour.
ClientPrompts& Kernel::prompts() const {
    return static_cast<ClientPrompts&>(environment().ports().get<PromptPort>());
}

// Rests on withClientPorts in the same way, here for the ClientCashier plugged as
// QuickCollectionPort.
ClientCashier& Kernel::cashier() const {
    return static_cast<ClientCashier&>(environment().ports().get<QuickCollectionPort>());
}

const Class& Kernel::staticClass() {
    // Built once, on the first call, and shared by all Kernels; the language makes that first
    // initialisation thread-safe. The properties Prompts and Cashier read and set the handler of
    // the Kernel they are called on, and setting an empty one brings the usual port back for
    // prompts. When a question is asked, an answer other than 6 or 2 counts as no, so a handler
    // that returns 1 has declined.
    static const Class table =
        Class::of<Kernel>("IKernel", TKernel::staticClass().interfaceId())
            .inherits<TKernel>()
            .with(addSessions)
            .method("yeniStokBakiye", yeniStokBakiye, "Sirket, StokKodu, DepoKodu, YapKod",
                    "An item's totals in a warehouse of the session's branch; 0 is the whole branch")
            .method("yeniIsAkis", make<TWFTObject>, "Sirket", "An approval")
            .method("yeniResim", make<TKavResim>, "Sirket", "The pictures of a master record")
            .property(
                "Prompts", [](Kernel& self) { return self.prompts().handler.get(); },
                [](Kernel& self, Ref<Object> handler) { self.prompts().handler.set(std::move(handler)); },
                "An object whose ShowKavMesaj(Text, Kind) takes the notices and questions: 6 is yes, 7 no, 2 cancel")
            .property(
                "Cashier", [](Kernel& self) { return self.cashier().handler.get(); },
                [](Kernel& self, Ref<Object> handler) { self.cashier().handler.set(std::move(handler)); },
                "An object whose HizliTahsilatFormuAc(CariKodu, FaturaNo, Tutar) tells how a cash sale is paid: "
                "Array(SozKodu, Tutar, TaksitSayisi, KartNo) for each collection, or Empty. Without one the quick "
                "collection form opens where a window can")

            .with(addMasterDataFactories)

            .with(addIntegrationFactories)

            .with(addVoucherFactories)

            .with(addChequeFactories)

            .with(addPaymentFactories)

            .with(addInvoiceFactory)

            .with(addBulkInvoicingFactory)

            .with(addScriptingFactories)

            .with(addCashFactories)

            .with(addRecipeFactories)

            .with(addProducerReceiptFactory)

            .with(addProductionRunFactories)

            .with(addWorkOrderFactory)

            .with(addStockRecordFactories)

            .with(addCostingFactories)

            .with(addPlanningFactories)

            .with(addVisitFactories)
            .with(addCellFactories)
            .with(addCrmFactories)
            .with(addPosFactory)
            .with(addPrintingFactory)
            .with(addScorecardFactories)
            .with(addMapFactory)
            .build();
    return table;
}

} // namespace talvoren
