#include "platform/base/errors.hpp"
#include "services/web/soap.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Whatever a service answers, with whatever HTTP status (the first byte chooses it), reading the answer fails with an
// error that never shows the password, or gives the operation's response.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvoren;
    constexpr std::string_view password = "s3cr3t-Pa55";
    constexpr std::array statuses{200L, 500L, 302L, 0L};
    if (size == 0) return 0;
    const long status = statuses[data[0] % statuses.size()];
    const std::string_view reply{reinterpret_cast<const char*>(data) + 1, size - 1};
    SoapClient client{"FuzzService", SoapEndpoint{.address = "http://127.0.0.1:9/", .nameSpace = "urn:fuzz"}};
    client.keepSecret(std::string{password});
    try {
        const auto response = client.answer("GetCredit", reply, status);
        if (!response) __builtin_trap();
        static_cast<void>(std::string{childNamed(response, "GetCreditResult").text().get()});
    } catch (const Exception& failure) {
        if (std::string_view{failure.what()}.find(password) != std::string_view::npos) __builtin_trap();
    }
    return 0;
}
