/*
 * Publishes the objects that a layout's script works with, through one local template that asks
 * the class itself for its name and id.
 */
#include "platform/automation/class.hpp"
#include "printing/scripting/design_objects.hpp"
#include "server/published/areas.hpp"

namespace talvoren {
namespace {

/// A layout's script is given these; no client makes them.
template <typename T>
void publish(Library& library, std::string help) {
    // Name and id come from T's own static class, so they cannot drift apart from it as
    // hand-written strings could. The help text is taken by value and moved on, so it must not be
    // read after this call.
    library.handedOut<T>(T::staticClass().typeName(), T::staticClass().interfaceId(), std::move(help));
}

} // namespace

void publishDesignScripts(Library& library) {
    publish<TKavrinDizaynCoreCOM>(library, "What a layout's script has as KAVRINDIZAYNCORE");
    publish<TDizaynSabitCOM>(library, "A copy of the layout's name and kind");
    publish<TDizaynGenelCOM>(library, "A copy of the layout's page");
    publish<TDizaynKalemlerCOM>(library, "The fields of the layout");
    publish<TDizaynSahaCOM>(library, "A copy of one of its fields");
}

} // namespace talvoren
