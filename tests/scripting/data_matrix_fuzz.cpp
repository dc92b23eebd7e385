#include "platform/base/utf8.hpp"
#include "scripting/barcode/data_matrix_code.hpp"

#include <cstdint>
#include <string_view>

// Whatever a reader scanned, the code splits into parts taken from it, a byte that is no UTF-8 read as the replacement
// character, or into nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    const auto parts = talvoren::Coz(text);
    if (!parts) return 0;
    const auto read = talvoren::utf8::encode(talvoren::utf8::decode(text));
    for (const auto* part : {&parts->gtin, &parts->serial, &parts->expiry, &parts->lot})
        if (read.find(*part) == std::string::npos) __builtin_trap();
    return 0;
}
