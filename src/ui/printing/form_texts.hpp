#pragma once

#include "platform/windows/window_host.hpp"

#include <QString>

namespace talvoren::ui {

/// Message `number` of the module; the form's own text stands where the catalogue has none.
inline QString messageOr(const WindowHost& host, int number, int module, const QString& standing) {
    const auto found = QString::fromStdString(host.messageText(number, module));
    return found == QString::number(number) ? standing : found;
}

} // namespace talvoren::ui
