/*
 * Gives clients the scripting objects: the script root and text message batches through Kernel,
 * query objects and their connections through Sirket. Each function enters the session first and
 * makes its object within that bracket, since the constructors are not handed the session.
 */
#include "server/factories/scripting.hpp"

#include "platform/automation/binding.hpp"
#include "scripting/core.hpp"
#include "scripting/messaging.hpp"
#include "scripting/query/common_query.hpp"
#include "scripting/query/connection_object.hpp"

namespace talvoren {
namespace {

Ref<KavrinCore> yeniKavrinCore(Kernel&, TSirket& sirket) {
    // The bracket lasts until the result has been made, as locals are destroyed after the return
    // value.
    const auto bracket = sirket.enter();
    return KavrinCoreOlustur();
}

Ref<KavrinCoreSMS> yeniSMS(Kernel&, TSirket& sirket, const std::string& Reference, DateTime BeginDate, DateTime EndDate,
                           bool InTransaction) {
    const auto bracket = sirket.enter();
    return makeObject<KavrinCoreSMS>(Reference, BeginDate, EndDate, InTransaction);
}

// Bound as a property, yet each read makes a new dispatcher.
Ref<TKavComDispatcher> DurvekCommonQuery(TSirket& self) {
    const auto bracket = self.enter();
    return makeObject<TKavComDispatcher>();
}

Ref<QueryConnection> GetQueryConnection(TSirket& self, TKavComQuery* CommonQuery) {
    const auto bracket = self.enter();
    // A client may pass no object at all; HataVer must not return, because the pointer is used
    // next.
    if (!CommonQuery)
        self.HataVer(ErrorCode::invalidObject, "İşlem sırasında hata oluştu.", "Geçersiz parametre nesnesi.");
    // The test comes first, so a connection that throws here yields no object. The caller's
    // statement does not survive the method and has to be set again if it is still needed.
    CommonQuery->query().TestConnection();
    return makeObject<QueryConnection>(CommonQuery->query());
}

} // namespace

void addScriptingFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniKavrinCore", yeniKavrinCore, "Sirket", "The root of the objects that the suite's scripts have")
        .method("yeniSMS", yeniSMS, "Sirket, Reference, BeginDate, EndDate, InTransaction", "A batch of text messages");
}

void addScriptingServices(ClassBuilder<Sirket>& table) {
    table.property("DurvekCommonQuery", DurvekCommonQuery, "Makes query objects of this session")
        .method("GetQueryConnection", GetQueryConnection, "CommonQuery",
                "The connection of a query object, whose statement is replaced by a trial one");
}

} // namespace talvoren
