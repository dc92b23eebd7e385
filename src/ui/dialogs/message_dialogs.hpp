#pragma once

#include "platform/windows/window_library.hpp"

namespace talvoren::ui {

/// Message boxes and questions as the toolkit's modal dialogs.
class MessageDialogs : public WindowLibrary {
public:
    DialogAnswer show(const MessageDialog& dialog) override;
    std::optional<std::string> ask(const InputDialog& dialog) override;
};

} // namespace talvoren::ui
