/*
 * Refuses windows to a client's print and to a thread where no person may be asked, before the
 * session is consulted.
 */
#include "printing/preview/print_session_windows.hpp"

#include "core/services/window_host.hpp"
#include "printing/remote/remote_client.hpp"

namespace talvoren {

WindowLibrary* printWindows(std::string* whyNot) {
    if (UzakIstemciBasimi() || !EtkilesimliIsParcacigi()) {
        if (whyNot != nullptr) *whyNot = "a remote client's print shows no window";
        return nullptr;
    }
    return sessionWindows(whyNot);
}

} // namespace talvoren
