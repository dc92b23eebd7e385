#include "platform/automation/class.hpp"
#include "printing/scripting/design_objects.hpp"
#include "scripting/barcode/data_matrix.hpp"
#include "scripting/components/spreadsheet.hpp"
#include "scripting/core.hpp"
#include "scripting/messaging.hpp"
#include "scripting/query/common_query.hpp"
#include "scripting/query/condition_query.hpp"
#include "scripting/query/connection_object.hpp"
#include "scripting/script_engine.hpp"
#include "scripting/utilities/registry.hpp"
#include "scripting/utilities/session_view.hpp"
#include "scripting/utilities/utilities.hpp"
#include "server/published/areas.hpp"

namespace talvoren {
namespace {

/// Script objects are known by their interfaces alone.
template <typename T>
void publish(Library& library, std::string help) {
    library.handedOut<T>(T::staticClass().typeName(), T::staticClass().interfaceId(), std::move(help));
}

} // namespace

void publishScripting(Library& library) {
    publish<KavrinCore>(library, "The root of the script objects");
    publish<KavrinCoreWin32>(library, "Routines for text, numbers and windows");
    publish<KavrinCoreDB>(library, "Routines for SQL text");
    publish<KavrinCoreDate>(library, "Routines for dates");
    publish<KavrinCoreLocalizationConvert>(library, "Dates in the session's calendar");
    publish<KavrinCoreSession>(library, "The facts of a company session");
    publish<DataGlobalObject>(library, "A session as a value");
    publish<KavrinCoreScript>(library, "A script engine");
    publish<KavrinCoreEMail>(library, "Sends e-mail");
    publish<KavrinCoreSMS>(library, "A batch of text messages");
    publish<KavrinRegistry>(library, "Settings of scripts");
    publish<TKavStrings>(library, "A list of lines");
    publish<TKavComDispatcher>(library, "Makes query objects");
    publish<TKavComQuery>(library, "A query of a script");
    publish<TKavComField>(library, "One of its fields");
    publish<TKavFieldDefs>(library, "Describes its fields");
    publish<QueryConnection>(library, "Its connection");
    publish<TKavIntXQuery>(library, "The query of a condition script");
    publish<TKavIntField>(library, "One of its fields");
    publish<TKavIntStrings>(library, "The lines of its statement");
    publish<TDataMatrix>(library, "A scanned 2-D code, and the form that its script fills");
    publish<TKavrinDizaynCoreCOM>(library, "What a layout's script has as KAVRINDIZAYNCORE");
    publish<TDizaynSabitCOM>(library, "A copy of the layout's name and kind");
    publish<TDizaynGenelCOM>(library, "A copy of the layout's page");
    publish<TDizaynKalemlerCOM>(library, "The fields of the layout");
    publish<TDizaynSahaCOM>(library, "A copy of one of its fields");
    publish<TF1Book>(library, "The spreadsheet of a report window, its RaporBook, as the window's script reaches it");
}

} // namespace talvoren
