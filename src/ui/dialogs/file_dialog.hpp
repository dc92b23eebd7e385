#pragma once

class QFileDialog;

namespace talvoren::ui {

/// Gives the toolkit's file dialog the home's dates ("30.12.2026 13:32"), where it would write them in the desktop's
/// language, and a date column wide enough for its heading. Called once the dialog is made, before it is shown.
void useHomeDates(QFileDialog& dialog);

} // namespace talvoren::ui
