#pragma once

// The texts of windows: one way between the server's UTF-8 and the toolkit, and one way of showing a number.

#include <QString>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;

namespace talvoren {
class WindowHost;
}

namespace talvoren::ui {

QString qt(const std::string& text);
/// What the edit holds, as UTF-8.
std::string textOf(const QLineEdit& edit);
/// The caption that a window's list of labels, "NAME=Text" each, gives the control `name`; none when it names none.
std::optional<std::string> labelIn(const std::vector<std::string>& labels, const std::string& name);

/// A number as the session's locale shows it: thousands grouped, `decimals` decimals rounded half away from zero, or
/// with -1 as many as it has up to eight. `WindowHost::readNumber` reads it back.
QString shownNumber(const WindowHost& host, double number, int decimals = -1);
/// A percent with the sign where the session's locale puts it (%12,5; 12.5%), up to `decimals` decimals.
QString shownPercent(const WindowHost& host, double percent, int decimals);
/// By a number mask of the class library: "#,##0.00" groups thousands and keeps two decimals, "0.##" keeps up to two
/// and does not group. The separators are the session's.
QString maskedNumber(const WindowHost& host, const QString& mask, double number);

} // namespace talvoren::ui
