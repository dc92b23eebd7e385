#pragma once

#include "platform/windows/window_host.hpp"

#include <QDate>
#include <QString>
#include <optional>

// Reading what a person typed into the windows of this folder, in the session's formats.

namespace talvoren::ui {

/// Nothing for a text that is not a number; the session's thousand separators are allowed.
std::optional<double> typedNumber(const WindowHost& host, const QString& text);
/// Nothing for an empty text, or one that is not a day in the session's short date format.
std::optional<QDate> typedDay(const WindowHost& host, const QString& text);
QString dayText(const WindowHost& host, const QDate& day);
/// The number as the session writes it, with every decimal it has.
QString decimalText(const WindowHost& host, double number);

} // namespace talvoren::ui
