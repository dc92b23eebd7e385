#include "mrp/rules/keys.hpp"

#include "mrp/rules/periods.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

namespace talvoren {

std::string paddedKeyCode(std::string_view code, int width) {
    return PadRight(upperAscii(code), width);
}

std::string fittedKeyCode(std::string_view code, int width) {
    return fitText(upperAscii(code), width);
}

std::string zeroPaddedNumber(std::int64_t number, int width) {
    return PadLeft(std::to_string(number), width, '0');
}

std::string MRPAnahtari(std::string_view StokKodu, std::string_view YapKod, DateTime Tarih) {
    return paddedKeyCode(StokKodu, stockCodeWidth) + paddedKeyCode(YapKod, variantCodeWidth) + eightDigitDate(Tarih);
}

std::string DetayAnahtari(const DetailPath& path) {
    return paddedKeyCode(path.HamKod, stockCodeWidth) + eightDigitDate(path.HamTar) +
           paddedKeyCode(path.MamKod, stockCodeWidth) + eightDigitDate(path.MamTar) +
           paddedKeyCode(path.TepeMam, stockCodeWidth) + eightDigitDate(path.TepeTar) +
           paddedKeyCode(path.TepeSipNo, orderNumberWidth) + zeroPaddedNumber(path.TepeSipKont, 10) +
           paddedKeyCode(path.HamYapKod, variantCodeWidth) + paddedKeyCode(path.MamYapKod, variantCodeWidth) +
           paddedKeyCode(path.TepeYapKod, variantCodeWidth);
}

std::string BelgeListesiAnahtari(std::string_view StokKodu, std::string_view YapKod) {
    return fittedKeyCode(StokKodu, stockCodeWidth) + fittedKeyCode(YapKod, variantCodeWidth);
}

std::string StokKaydiAnahtari(std::string_view StokKodu, std::string_view YapKod) {
    return paddedKeyCode(StokKodu, stockCodeWidth) + upperAscii(YapKod);
}

std::string AcikMiktarAnahtari(std::string_view StokKodu, std::string_view YapKod, DateTime Baslangic, DateTime Tarih) {
    return BelgeListesiAnahtari(StokKodu, YapKod) + eightDigitDate(Baslangic) + eightDigitDate(Tarih);
}

std::string SaticiDonemAnahtari(std::string_view CariKodu, std::string_view StokKodu, std::string_view YapKod, int Yil,
                                int Donem) {
    return fittedKeyCode(CariKodu, supplierCodeWidth) + BelgeListesiAnahtari(StokKodu, YapKod) +
           zeroPaddedNumber(Yil, 4) + zeroPaddedNumber(Donem, 10);
}

} // namespace talvoren
