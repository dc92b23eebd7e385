/*
 * Implements plain C entry points of the library, next to the function that hands out its class
 * table. Calls that return a talvoren_result do their work inside guarded; the others return a
 * bare value and have no channel for an error.
 */
#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "platform/capi/boundary.hpp"
#include "platform/capi/ports.hpp"
#include "platform/capi/values.hpp"
#include "printing/remote/remote_client.hpp"
#include "server/built_in_ports.hpp"
#include "server/library.hpp"
#include "talvoren.h"

#include <sys/auxv.h>

namespace talvoren {

const Library& exportedLibrary() {
    return serverLibrary();
}

} // namespace talvoren

// The address of the program's headers in memory, constant while the process lives. A double holds
// it exactly up to 2^53.
double GetCallerIndetifier() {
    return static_cast<double>(getauxval(AT_PHDR));
}

int IsKavrinAppRTL() {
    using namespace talvoren;
    try {
        return TBasisClass{Installation::ofProcess(builtInPorts())}.RightToLeft;
    } catch (const std::exception&) {
        // There is no way to report faulty settings here; creating a Kernel does.
        return false;
    }
}

void SetCurrentGenelDLL(uint8_t) {}

talvoren_result SetRCPrintInputData(talvoren_object input) {
    using namespace talvoren;
    // A zero handle means no object and becomes an empty Ref without going through importObject.
    return guarded([&] { SetRCPrintInputData(input == 0 ? Ref<Object>{} : importObject(input)); });
}

talvoren_result GetRCPrintDataInfo(talvoren_print_data* info) {
    using namespace talvoren;
    return guarded([&] {
        auto& given = output(info);
        // The using directive makes both functions of this name visible; the empty argument list
        // picks the C++ one.
        const auto [master, blocks] = GetRCPrintDataInfo();
        given = {.master = master, .blocks = blocks};
    });
}
