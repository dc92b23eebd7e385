/*
 * Fills a Ports bundle with one implementation for each port that the suite provides itself. Every
 * call creates new objects, so two bundles share none of the instances made here, while copies of
 * one shared pointer keep its object alive.
 */
#include "suite/built_in_libraries.hpp"

#include "suite/libraries/connections.hpp"
#include "suite/libraries/decimals.hpp"
#include "suite/libraries/due_dates.hpp"
#include "suite/libraries/foreign_keys.hpp"
#include "suite/libraries/hash.hpp"
#include "suite/libraries/message_catalogue.hpp"
#include "suite/libraries/persian_calendar.hpp"
#include "suite/libraries/prompts.hpp"
#include "suite/libraries/workflow_paths.hpp"

namespace talvoren {

Ports builtInLibraries() {
    Ports ports;
    ports.plug<ConnectionPort>(std::make_shared<Connections>());
    ports.plug<DecimalsPort>(std::make_shared<DecimalSettings>());
    ports.plug<DueDatePort>(std::make_shared<DueDates>());
    ports.plug<ForeignKeyPort>(std::make_shared<ForeignKeyDescriptions>());
    ports.plug<HashPort>(std::make_shared<LoginHash>());
    ports.plug<MessagePort>(std::make_shared<MessageCatalogue>());
    ports.plug<PersianCalendarPort>(std::make_shared<PersianCalendar>());
    ports.plug<WorkflowPathPort>(std::make_shared<WorkflowPaths>());
    // The answer is fetched here, when the bundle is built, and handed to the prompts at
    // construction.
    ports.plug<PromptPort>(std::make_shared<UnattendedPrompts>(UnattendedPrompts::answerOfProcess()));
    return ports;
}

} // namespace talvoren
