#pragma once

#include <string>

namespace talvoren {

/// Reads the text aloud through the window library when the session's speech setting is on; nothing without a session
/// or with the setting off. With it on, a warning says why where no window library or no speech engine can be had.
void Seslendir(const std::string& text);

} // namespace talvoren
