/*
 * Joins document fields into string keys and counts document numbers up.
 */
#include "documents/model/keys.hpp"

#include "documents/model/switches.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

namespace talvoren {

std::string EntRefKeyOlustur(DocumentKind kind, std::string_view number, std::string_view account) {
    constexpr int longestKey = 50;
    // A key that is too long loses its end, so the account, which stands last, is shortened first.
    return leftText(fmt::format("{:02}{}{}{}", invoiceModule, codeOf(kind), number, account), longestKey);
}

std::string memoOrderKey(const TGnlUst& order) {
    // The letter comes before the kind's code, where no kind has an 'S', so this never equals the
    // key that EntRefKeyOlustur gives.
    return fmt::format("{:02}{}{}{}{}", invoiceModule, spareLetter::memoOrder, codeOf(order.Tip), order.FATIRS_NO.str(),
                       order.AltCariKodu.str());
}

std::string BelgeAnahtari(const TGnlUst& header) {
    return codeOf(header.Tip) + header.FATIRS_NO.str() + header.CARI_KODU.str();
}

std::string VadeGrubuAnahtari(std::int32_t days, std::string_view project) {
    return PadLeft(std::to_string(days), 3, '0') + PadLeft(project, 15);
}

std::string BelgeNoArttir(std::string_view number) {
    const auto next = nextNumber(number);
    // The result is measured, not the input, since a carry past the last nine can lengthen it.
    if (textLength(next) > decltype(TGnlUst::FATIRS_NO)::capacity)
        RaiseWarning(fmt::format("{} serinin son numarasıdır; sonraki numara belge numarasına sığmıyor.", number));
    return next;
}

} // namespace talvoren
