/*
 * Turns text into a letter after making sure that it is not blank, so that there is a first
 * character to take.
 */
#include "invoice/views/letters.hpp"

#include "core/sql/value_text.hpp"
#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"

namespace talvoren {

void putLetter(char& field, std::string_view text) {
    if (!isBlank(text)) field = FirstCharOf(text, '\0');
}

void putLowByte(char& field, std::string_view text) {
    // The cast keeps the low eight bits: 0x0041 becomes 0x41, and 0x0130 would become 0x30.
    if (!isBlank(text)) field = static_cast<char>(utf8::toUtf16(leftText(text, 1)).front());
}

} // namespace talvoren
