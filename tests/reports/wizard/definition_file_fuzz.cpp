#include "platform/base/errors.hpp"
#include "reports/wizard/definition_file.hpp"

#include <cstdint>
#include <string_view>

// Whatever the bytes, reading fails cleanly or gives a definition that writes a file which reads back to itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    for (const bool rightToLeft : {false, true}) {
        talvoren::RaporTanimi tanim;
        try {
            talvoren::RaporTanimiOku(bytes, tanim, "FUZZ.QLP", rightToLeft);
        } catch (const talvoren::Exception&) {
            continue;
        }
        const auto written = talvoren::RaporTanimiBaytlari(tanim, rightToLeft);
        talvoren::RaporTanimi again;
        talvoren::RaporTanimiOku(written, again, "FUZZ.QLP", rightToLeft);
        if (talvoren::RaporTanimiBaytlari(again, rightToLeft) != written) __builtin_trap();
    }
    return 0;
}
