/*
 * Exports the one C function through which a caller gets the window library, or null and a reason
 * in whyNot. The display is probed before the toolkit starts, and the windows object is made after
 * it.
 */
#include "printing/painter/toolkit.hpp"
#include "ui/windows/server_windows.hpp"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace talvoren::ui {
namespace {

/// The toolkit ends the process when it cannot reach the display, so the display is tried first.
std::string whyTheDisplayFails() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // A platform such as "offscreen" needs no X server and skips the probe; unset, empty or "xcb"
    // goes on to it.
    if (platform != nullptr && *platform != '\0' && !std::string_view{platform}.starts_with("xcb")) return {};
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    // xcb_connect returns an object even when it fails, so it is released either way.
    xcb_disconnect(connection);
    if (!failed) return {};
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return "no display is set (DISPLAY)";
    return std::string{"the display "} + display + " cannot be opened";
}

} // namespace
} // namespace talvoren::ui

extern "C" __attribute__((visibility("default"))) talvoren::WindowLibrary*
talvorenWindowLibrary(std::string& whyNot, const std::string& localeName) {
    whyNot = talvoren::ui::whyTheDisplayFails();
    if (!whyNot.empty()) return nullptr;
    talvoren::painting::startToolkit(false, localeName);
    talvoren::painting::showOwnIcon();
    // Built on the first call that gets this far and shared by later ones; the caller must not
    // delete it.
    static talvoren::ui::ServerWindows windows;
    return &windows;
}
