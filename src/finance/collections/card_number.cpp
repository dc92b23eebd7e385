/*
 * Converts card numbers to and from their stored form and cuts out the part to show.
 */
#include "finance/collections/card_number.hpp"

#include "core/services/scrambler.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {

std::string KartNoKodla(std::string_view text, bool encode) {
    const auto alphabet = cardAlphabet();
    return encode ? EncodeWithCodingTable(text, alphabet) : DecodeWithCodingTable(text, alphabet);
}

std::string KartNoParcasi(std::string_view stored) {
    constexpr int shown = 4;
    const auto number = KartNoKodla(stored, false);
    // Sixteen digits start at 12 and give digits 12 to 15; short numbers start at 1.
    return midText(number, std::max(textLength(number) - shown, 1), shown);
}

} // namespace talvoren
