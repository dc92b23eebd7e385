/*
 * Converts text to code page 1254, then replaces the Turkish letters byte by byte.
 */
#include "core/reporting/oem_text.hpp"

#include "platform/base/code_page.hpp"

namespace talvoren {

std::string TurkishAnsiToOem(std::string_view text) {
    constexpr std::string_view letters = "ÇĞÖÜİŞçğöüış";
    static const auto ansi = toCodePage(letters, CodePage::windows1254);
    // Same letters in the same order as ansi, so a position there finds the matching byte here.
    static const auto oem = toCodePage(letters, CodePage::dos857);

    auto bytes = toCodePage(text, CodePage::windows1254);
    for (char& byte : bytes)
        if (const auto place = ansi.find(byte); place != std::string::npos) byte = oem[place];
    return bytes;
}

} // namespace talvoren
