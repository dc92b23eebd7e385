#pragma once

#include "platform/windows/window_library.hpp"

namespace talvoren::ui {

/// A message box as the toolkit's modal dialog; closing it answers as the button that Escape presses.
DialogAnswer showMessageDialog(const MessageDialog& dialog);
/// What was typed, or nothing for Cancel.
std::optional<std::string> askInputDialog(const InputDialog& dialog);

/// Message boxes and questions of the window library; the other windows are its descendant's.
class MessageDialogs : public WindowLibrary {
public:
    DialogAnswer show(const MessageDialog& dialog) override;
    std::optional<std::string> ask(const InputDialog& dialog) override;
};

} // namespace talvoren::ui
