#pragma once

#include <exception>
#include <functional>

class QObject;

namespace talvoren::ui {

/// What handles a failure that reaches the end of an event; `source` is the form or control it came from.
using ExceptionEvent = std::function<void(QObject* source, const std::exception& failure)>;

/// The application's exception event: while one is set, forms show their failures through it, else in a message box.
/// The module main form sets it while it is open.
ExceptionEvent& applicationExceptionEvent();

} // namespace talvoren::ui
