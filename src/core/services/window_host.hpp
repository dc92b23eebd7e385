#pragma once

#include "platform/windows/window_host.hpp"
#include "platform/windows/window_library.hpp"

#include <memory>
#include <string_view>

namespace talvoren {

class TXKavSet;

/// The session of the calling thread, as the windows see it. It keeps nothing, so one serves every window.
WindowHost& sessionWindowHost();

/// The windows of this process when the calling thread's session may open one: it waits for a person, a display can
/// be reached and the window library is there. Otherwise null, and `whyNot` says why.
WindowLibrary* sessionWindows(std::string* whyNot = nullptr);

/// A field of the dataset's current record for a control to show and edit; EDatabaseError for a missing field.
std::unique_ptr<BoundField> bindField(TXKavSet& dataset, std::string_view name);

} // namespace talvoren
