/*
 * Builds the text keys for rows, document lists, stock records, open quantities and supplier
 * periods. KeyText appends upper-cased, blank-padded codes, eight-digit dates and zero-padded
 * numbers to one string, which take() hands over at the end. No separators are written, so the
 * padding is what keeps neighbouring fields apart. Some keys cut overlong codes and others keep
 * them whole, so a key must be stored and looked up through the same function.
 */
#include "mrp/rules/keys.hpp"

#include "mrp/rules/periods.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

namespace talvoren {

namespace {

/// Keys are built for every lookup of a run's rows and caches, so each is written into one text as it grows.
class KeyText {
public:
    // The capacity is only a reservation; a longer code makes the text grow.
    explicit KeyText(std::size_t capacity) { text_.reserve(capacity); }

    /// The code upper-cased and padded with blanks to the width; cut to it as well when fitted.
    KeyText& code(std::string_view code, int width, bool fitted = false) {
        if (fitted) code = code.substr(0, byteCount(code, width));
        const auto start = text_.size();
        text_.append(code);
        // Starts at this code's first byte, as the parts before it are already finished.
        for (auto at = start; at < text_.size(); ++at) text_[at] = upperAscii(text_[at]);
        // A code of 3 characters in a width of 5 gets two blanks; one of 7 that was not fitted
        // stays at 7 and pushes the later fields along.
        if (const int length = textLength(code); width > length)
            text_.append(static_cast<std::size_t>(width - length), ' ');
        return *this;
    }
    KeyText& date(DateTime date) {
        text_ += eightDigitDate(date);
        return *this;
    }
    KeyText& number(std::int64_t number, int width) {
        text_ += zeroPaddedNumber(number, width);
        return *this;
    }
    // Moves the text out, so it is the last call on a builder.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

constexpr std::size_t dateWidth = 8;

} // namespace

std::string paddedKeyCode(std::string_view code, int width) {
    return KeyText{static_cast<std::size_t>(width)}.code(code, width).take();
}

std::string fittedKeyCode(std::string_view code, int width) {
    return KeyText{static_cast<std::size_t>(width)}.code(code, width, true).take();
}

// For example, 42 in a width of 4 gives 0042.
std::string zeroPaddedNumber(std::int64_t number, int width) {
    return PadLeft(std::to_string(number), width, '0');
}

std::string MRPAnahtari(std::string_view StokKodu, std::string_view YapKod, DateTime Tarih) {
    return KeyText{stockCodeWidth + variantCodeWidth + dateWidth}
        .code(StokKodu, stockCodeWidth)
        .code(YapKod, variantCodeWidth)
        .date(Tarih)
        .take();
}

std::string DetayAnahtari(const DetailPath& path) {
    constexpr int lineWidth = 10;
    constexpr int codesWidth = (3 * stockCodeWidth) + orderNumberWidth + lineWidth + (3 * variantCodeWidth);
    return KeyText{static_cast<std::size_t>(codesWidth) + (3 * dateWidth)}
        .code(path.HamKod, stockCodeWidth)
        .date(path.HamTar)
        .code(path.MamKod, stockCodeWidth)
        .date(path.MamTar)
        .code(path.TepeMam, stockCodeWidth)
        .date(path.TepeTar)
        .code(path.TepeSipNo, orderNumberWidth)
        .number(path.TepeSipKont, lineWidth)
        .code(path.HamYapKod, variantCodeWidth)
        .code(path.MamYapKod, variantCodeWidth)
        .code(path.TepeYapKod, variantCodeWidth)
        .take();
}

// Both codes are cut here, unlike in MRPAnahtari, so codes that differ only beyond their width
// share a key.
std::string BelgeListesiAnahtari(std::string_view StokKodu, std::string_view YapKod) {
    return KeyText{stockCodeWidth + variantCodeWidth}
        .code(StokKodu, stockCodeWidth, true)
        .code(YapKod, variantCodeWidth, true)
        .take();
}

// The second code comes last and is left unpadded, so this key generally differs from
// BelgeListesiAnahtari's for the same codes.
std::string StokKaydiAnahtari(std::string_view StokKodu, std::string_view YapKod) {
    return paddedKeyCode(StokKodu, stockCodeWidth) + upperAscii(YapKod);
}

std::string AcikMiktarAnahtari(std::string_view StokKodu, std::string_view YapKod, DateTime Baslangic, DateTime Tarih) {
    return BelgeListesiAnahtari(StokKodu, YapKod) + eightDigitDate(Baslangic) + eightDigitDate(Tarih);
}

std::string SaticiDonemAnahtari(std::string_view CariKodu, std::string_view StokKodu, std::string_view YapKod, int Yil,
                                int Donem) {
    // Year 2024 and period 7 end the key with 2024 and then 0000000007.
    return fittedKeyCode(CariKodu, supplierCodeWidth) + BelgeListesiAnahtari(StokKodu, YapKod) +
           zeroPaddedNumber(Yil, 4) + zeroPaddedNumber(Donem, 10);
}

} // namespace talvoren
