/*
 * Builds the reference keys that tie postings to a slip or a paper, and holds the two fixed sides
 * that say which columns and members belong to each direction.
 */
#include "finance/cheques/keys.hpp"

namespace talvoren {
namespace {

EntegRefKey keyOf(char mark, std::string_view number, char fill, std::string_view party) {
    constexpr int numberWidth = 15;
    // Number 123 with mark A and fill 0 gives the module's text, then A000000000000123, then the
    // party. Whatever writes a posting and whatever deletes it must build the key alike, or the
    // rows are not found.
    return ModulNoMetni() + mark + PadLeft(number, numberWidth, fill) + std::string{party};
}

} // namespace

const SlipSide& slipSide(SlipDirection direction) {
    // The values follow the order of SlipSide's members. Being static, both sides can be held by
    // reference.
    static const SlipSide receiving{SlipDirection::receiving, "SC_ALB_NO",       "GIRIS_BORDRO",
                                    &Paper::SC_ALB_NO,        &Paper::SC_VERENK, &Paper::SC_GIRTRH,
                                    &Paper::GIRIS_BORDRO,     &Paper::OnayNum};
    static const SlipSide giving{SlipDirection::giving, "SC_VERB_NO",      "CIKIS_BORDRO",       &Paper::SC_VERB_NO,
                                 &Paper::SC_VERILENK,   &Paper::SC_CIKTRH, &Paper::CIKIS_BORDRO, &Paper::VONAYNUM};
    return direction == SlipDirection::receiving ? receiving : giving;
}

EntegRefKey slipKey(const SlipSide& side, std::string_view number, std::string_view party) {
    return keyOf(side.receiving() ? 'A' : 'V', number, '0', party);
}

EntegRefKey slipBankKey(std::string_view number, std::string_view party) {
    return keyOf('V', number, ' ', party);
}

EntegRefKey paperKey(std::string_view number, std::string_view party) {
    return keyOf('K', number, '0', party);
}

} // namespace talvoren
