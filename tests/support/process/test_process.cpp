// What every test program sets for itself and the processes that it starts, run by ctest or by hand.

#include <cstdlib>
#include <initializer_list>

namespace {

const bool prepared = [] {
    // A developer's display must not open windows that wait for a person: a test that wants windows opens them on
    // the toolkit's offscreen platform.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
    // A voucher that fails its proof is a poster's fault.
    setenv("TALVOREN_PROOFS", "error", 1);
    return true;
}();

} // namespace
