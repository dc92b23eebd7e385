#include "core/session/modules.hpp"

#include "platform/base/errors.hpp"

#include <algorithm>
#include <array>

namespace talvoren {
namespace {

constexpr std::array modules{
    0,   1,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  16,  17,  18,  21,  22,  24,
    27,  28,  100, 29,  255, 30,  31,  32,  33,  34,  35,  200, 201, 202, 203, 204, 205, 206, 207,
    208, 209, 210, 211, 212, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 37,  36,  400,
    401, 402, 403, 38,  311, 312, 39,  40,  450, 451, 452, 453, 454, 313, 41,  455, 314, 315, 42,
    316, 317, 43,  45,  44,  921, 922, 923, 924, 994, 995, 996, 997, 998, 999, 46,  48,
};

} // namespace

std::span<const int> moduleNumbers() {
    return modules;
}

int ModulIndeksi(int number) {
    const auto found = std::ranges::find(modules, number);
    if (found == modules.end()) throw Exception{std::to_string(number) + " numaralı modul bulunamadı"};
    return static_cast<int>(found - modules.begin());
}

} // namespace talvoren
