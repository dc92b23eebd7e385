#include "ui/forms/exception_event.hpp"

namespace talvoren::ui {

ExceptionEvent& applicationExceptionEvent() {
    // One for the process, as forms share one toolkit thread.
    static ExceptionEvent event;
    return event;
}

} // namespace talvoren::ui
