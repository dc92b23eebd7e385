#pragma once

#include "platform/windows/window_library.hpp"

namespace talvoren::vbscript {

/// MsgBox's second argument taken apart: the buttons in its lowest three bits, the icon in the next three, then the
/// default button. An empty title is the host's.
MessageDialog messageDialog(const std::string& text, int style, const std::string& title, const std::string& hostTitle);

} // namespace talvoren::vbscript
