#pragma once

#include <QString>

class QWidget;

namespace talvoren::ui {

/// Sends keys written as the suite's scripts write them to `target`, as if typed: "abc", "~" Enter, "{TAB}",
/// "{F5}", "{DOWN 3}", "{+}" the sign itself; "+", "^" and "%" hold Shift, Ctrl and Alt for the next key or for a
/// group in parentheses ("^(g)"). The forms see each key first, as they see a typed one. Raises for a key it does not
/// know, before sending any.
void sendKeySequence(QWidget& target, const QString& keys);

} // namespace talvoren::ui
