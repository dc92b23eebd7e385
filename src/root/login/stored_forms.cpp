#include "root/login/stored_forms.hpp"

#include "core/services/scrambler.hpp"
#include "platform/base/text.hpp"

#include <zlib.h>

namespace talvoren {

std::string storedUserName(std::string_view name) {
    return ScrambleUserText(trim(name), ScrambleDirection::scramble);
}

std::string SifreOzeti(std::string_view password) {
    const auto coded = ScrambleAndEncode(trim(password), ScramblerKeys::current().password);
    return std::to_string(crc32_z(0, reinterpret_cast<const Bytef*>(coded.data()), coded.size()));
}

} // namespace talvoren
