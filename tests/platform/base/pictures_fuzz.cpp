#include "platform/base/errors.hpp"
#include "platform/base/pictures.hpp"

#include <cstdint>

// Whatever the bytes of a picture, each decoder refuses them with an error or gives its pixels; a bitmap's pixels
// encode as a bitmap that decodes to the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvoren;
    const Bytes bytes(data, data + size);
    try {
        const auto picture = decodeBitmap(bytes);
        if (picture.rgb.size() != std::size_t(picture.width) * std::size_t(picture.height) * 3) __builtin_trap();
        if (decodeBitmap(encodeBitmap(picture)).rgb != picture.rgb) __builtin_trap();
    } catch (const Exception&) {
    }
    try {
        const auto picture = decodeJpeg(bytes);
        if (picture.rgb.size() != std::size_t(picture.width) * std::size_t(picture.height) * 3) __builtin_trap();
    } catch (const Exception&) {
    }
    return 0;
}
