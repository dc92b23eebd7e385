#include "platform/base/errors.hpp"
#include "server/services/chart_portlet.hpp"

#include <cstdint>
#include <string_view>

// Whatever the portlet's form description, reading its gauge fails with a parser error or gives a gauge.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        static_cast<void>(talvoren::readGauge({reinterpret_cast<const char*>(data), size}));
    } catch (const talvoren::Exception&) {
    }
    return 0;
}
