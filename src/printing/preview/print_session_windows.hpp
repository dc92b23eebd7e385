#pragma once

#include <string>

namespace talvoren {

class WindowLibrary;

/// The windows that a print on the calling thread may open: none in a remote client's print, on a thread other than
/// the one that loaded the library, or where the session opens none; `whyNot` then says why.
WindowLibrary* printWindows(std::string* whyNot = nullptr);

} // namespace talvoren
