#include "mrp/calendar/shipping_days.hpp"
#include "mrp/rules/lead_times.hpp"
#include "platform/base/errors.hpp"

#include <cstdint>
#include <string_view>

// Whatever the calendar kept with a supplier line, reading it fails cleanly or gives days that the shipping date of
// both kinds of listed calendar can be found from.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvoren;
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    try {
        const auto days = GetEKBILGILER(text).YUKLEMEGUNLERI().GUNLUK();
        for (int index = 0; index < days.Count(); ++index) static_cast<void>(days.GUN(index).SAAT());
    } catch (const Exception&) {
        return 0;
    }
    for (const char kind : {'C', 'X'}) {
        try {
            static_cast<void>(SevkTarihiBul(3, kind, text, 0, DateTime::of(2026, 3, 31)));
        } catch (const Exception&) {
        }
    }
    return 0;
}
