#include "platform/vbscript/host/script_file.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/utf8.hpp"

#include <fmt/core.h>

namespace talvoren::vbscript {
namespace {

constexpr std::string_view littleEndianMark = "\xFF\xFE";
constexpr std::string_view bigEndianMark = "\xFE\xFF";

std::string fromUtf16(std::string_view bytes, bool isBigEndian) {
    std::u16string units;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        units += static_cast<char16_t>(isBigEndian ? first << 8 | second : second << 8 | first);
    }
    return utf8::fromUtf16(units);
}

} // namespace

std::string scriptText(const std::filesystem::path& file) {
    auto text = readFile(file);
    if (text.starts_with(littleEndianMark) || text.starts_with(bigEndianMark))
        return fromUtf16(std::string_view{text}.substr(2), text.starts_with(bigEndianMark));
    if (!utf8::isValid(text) || text.find('\0') != std::string::npos)
        throw Exception{
            fmt::format("{} is neither UTF-8 nor UTF-16 with a byte order mark: save it as UTF-8", file.string())};
    return text;
}

} // namespace talvoren::vbscript
