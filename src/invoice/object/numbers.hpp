#pragma once

#include "platform/base/short_text.hpp"

namespace talvoren {

class TFatura;

/// The number after the last one of the series that the text's first letter names.
std::string YeniNumara(TFatura& invoice, std::string_view Seri);
/// Makes the document's number the last one of its kind and series.
void SonNumaraKaydet(TFatura& invoice);

/// A document without a number takes the next one outside any series.
void numberIfBlank(TFatura& invoice, ShortText<15>& number);
/// Error 204, unless in a preview, for a number of another length than 15, or one that was cut to 15.
void BelgeNoKontrol(TFatura& invoice, const ShortText<15>& number, std::string_view Hata, std::string_view Detay);
/// Error 402, unless in a preview, when the document's number is stored or reserved.
void requireUnusedNumber(TFatura& invoice);

} // namespace talvoren
