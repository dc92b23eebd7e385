#include "platform/vbscript/host/dialogs.hpp"

namespace talvoren::vbscript {
namespace {

constexpr int buttonBits = 0x7;
constexpr int iconBits = 0x70;
constexpr int iconStep = 0x10;
constexpr int defaultBits = 0x300;
constexpr int defaultShift = 8;

DialogButtons buttonsOf(int style) {
    const int buttons = style & buttonBits;
    return buttons <= static_cast<int>(DialogButtons::retryCancel) ? static_cast<DialogButtons>(buttons)
                                                                   : DialogButtons::ok;
}

DialogIcon iconOf(int style) {
    const int icon = (style & iconBits) / iconStep;
    return icon <= static_cast<int>(DialogIcon::information) ? static_cast<DialogIcon>(icon) : DialogIcon::none;
}

} // namespace

MessageDialog messageDialog(const std::string& text, int style, const std::string& title,
                            const std::string& hostTitle) {
    return {.text = text,
            .title = title.empty() ? hostTitle : title,
            .buttons = buttonsOf(style),
            .icon = iconOf(style),
            .defaultButton = (style & defaultBits) >> defaultShift};
}

} // namespace talvoren::vbscript
