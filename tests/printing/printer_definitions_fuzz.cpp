#include "platform/base/errors.hpp"
#include "printing/channel/printer_definitions.hpp"
#include "support/temporary_folder.hpp"

#include <cstdint>
#include <fstream>
#include <string_view>

// Whatever the bytes of a printer definitions file, reading a printer's controls from it fails with a warning or
// gives strings no longer than their fields.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvoren;
    static const test::TemporaryFolder folder;
    const auto file = folder.path() / definitionFileName;
    std::ofstream{file, std::ios::binary | std::ios::trunc}.write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    for (const auto code : {std::string_view{"TP"}, bytes.substr(0, 3)}) {
        try {
            const auto controls = YaziciTanimiOku(file, code);
            for (const auto* text : {&controls.initialisation, &controls.formFeed, &controls.lineEnd})
                if (text->size() > 40) __builtin_trap();
        } catch (const Exception&) {
        }
    }
    return 0;
}
