#include "platform/base/errors.hpp"
#include "reports/extension/draft_layout.hpp"

#include <cstdint>
#include <string_view>

// Whatever a stored draft layout holds, reading it fails with an error that names it, or gives a layout whose text
// reads back to the same layout.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvoren;
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    DraftLayoutSheet layout;
    try {
        layout = TaslakDuzeniOku(text, "FUZZ");
    } catch (const Exception& refused) {
        if (std::string_view{refused.what()}.find("FUZZ") == std::string_view::npos) __builtin_trap();
        return 0;
    }
    if (!(TaslakDuzeniOku(TaslakDuzeniMetni(layout), "AGAIN") == layout)) __builtin_trap();
    try {
        TaslakDuzeniDenetle(layout);
    } catch (const Exception&) {
    }
    return 0;
}
