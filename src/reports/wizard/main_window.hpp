#pragma once

#include "reports/wizard/main_form.hpp"

#include <cstdint>

// The general report main form in windows: its file dialogs, its sheets in report windows, and its own window with
// the menus and the tool bar over the active sheet.

namespace talvoren {

/// The open and save dialogs of the main form and its sheets, in the program folder. Where the session opens no
/// window they answer nothing, as a cancelled dialog.
void DosyaDiyaloglariniBagla(TGRapMForm& main);

/// Shows a sheet of the main form in a report window: its close asks the sheet's save question, and a closed window
/// takes the sheet out of the form. False, showing nothing, where the session opens no window.
bool SayfaPenceresiAc(TGRapMForm& main, TGenelRaporSheet& sheet);

} // namespace talvoren
