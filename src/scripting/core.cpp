/*
 * Builds the table of names through which a script reaches the other script objects. Each entry is
 * a small factory, and a read of the name runs it and gives a new object. State is therefore not
 * shared between two reads: a mail batch begun on one EMail object is unknown to the next, so a
 * script has to keep the object in a variable.
 */
#include "scripting/core.hpp"

#include "platform/automation/binding.hpp"
#include "scripting/components/graphics.hpp"
#include "scripting/messaging.hpp"
#include "scripting/script_engine.hpp"
#include "scripting/utilities/registry.hpp"
#include "scripting/utilities/session_view.hpp"
#include "scripting/utilities/utilities.hpp"

namespace talvoren {
namespace {

template <typename T>
Ref<T> handOut(KavrinCore&) {
    return makeObject<T>();
}

Ref<TKavGraphUtil> GraphUtil(KavrinCore&) {
    return makeObject<TKavGraphUtil>();
}

// The final false says that the batch is not part of a caller's transaction; a script has no
// argument to change it.
Ref<KavrinCoreSMS> SMS(KavrinCore&, const std::string& reference, DateTime begin, DateTime end) {
    return makeObject<KavrinCoreSMS>(reference, begin, end, false);
}

} // namespace

const Class& KavrinCore::staticClass() {
    // Built at the first call and shared by every later one.
    static const Class table =
        Class::of<KavrinCore>("IKavrinCore", "{B54A7C73-32BD-4C63-B839-C4DF88C82513}")
            .method("Win32", handOut<KavrinCoreWin32>, "Routines for text, numbers and windows")
            .method("DB", handOut<KavrinCoreDB>, "Queries, and routines for SQL text")
            .method("Date", handOut<KavrinCoreDate>, "Routines for dates")
            .method("Script", handOut<KavrinCoreScript>, "A new script engine")
            .method("EMail", handOut<KavrinCoreEMail>, "Sends e-mail")
            .method("Session", handOut<KavrinCoreSession>, "The facts of the company session")
            .method("Registry", handOut<KavrinRegistry>, "Settings that scripts keep in the system database")
            .method("GraphUtil", GraphUtil, "Routines for colours")
            .method("LocalizationConvert", handOut<KavrinCoreLocalizationConvert>, "Dates in the session's calendar")
            .method("SMS", SMS, "Reference, BeginDate, EndDate", "A new batch of text messages")
            .build();
    return table;
}

} // namespace talvoren
