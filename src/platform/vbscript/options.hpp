#pragma once

#include "platform/automation/object.hpp"
#include "platform/base/locale.hpp"

#include <chrono>
#include <functional>

namespace talvoren::vbscript {

/// What a host decides for its scripts.
struct Options {
    /// For every conversion between text and numbers or dates: CStr, CDbl and the implicit ones. Scripts build SQL
    /// from them, so they keep the point unless the host chooses otherwise.
    FormatSettings formats;
    /// For what is shown to a person: the Format functions, MonthName, WeekdayName, UCase, LCase and text compare.
    Locale locale = Locale::home();
    /// For each outermost call into the engine.
    std::optional<std::chrono::milliseconds> timeout;
    /// Behind CreateObject. Without it scripts can create only the language's own objects.
    std::function<Ref<Object>(std::string_view name)> createObject;
    /// Behind MsgBox, giving the button that was pressed.
    std::function<int(const std::string& text, int buttons, const std::string& title)> showMessage;
    /// Behind InputBox, giving what was typed, or nothing for Cancel.
    std::function<std::string(const std::string& prompt, const std::string& title, const std::string& initial)>
        askInput;
    /// Why MsgBox and InputBox cannot open their window now, asked before each; empty when they can.
    std::function<std::string()> whyNoWindows;
    /// Without it both fail with "Permission denied".
    bool allowUi = true;
};

} // namespace talvoren::vbscript
