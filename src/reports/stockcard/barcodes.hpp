#pragma once

#include <optional>
#include <string>
#include <string_view>

// The codes by which an item is found besides its stock code: the manufacturer's code and three barcodes. They are
// kept apart from each other and from every other item's codes, may end in a check digit, and the first barcode of a
// new item may be numbered automatically.

namespace talvoren {

/// The check digit of the EAN and UPC codes, appended: over the characters from the left, weights 1 and 3 by turns (a
/// character that is no digit counts 0), the distance up to the next multiple of 10. A code of 7 characters is
/// weighed as the 12 characters of "00000" and itself, so that 12 characters (EAN-13, and a UPC-A with the leading 0
/// of its EAN-13 form) and 7 (EAN-8) both get their digit.
std::string CheckDigitEkle(std::string_view code);

/// The codes that the check-digit boxes extend: 12 characters, or 7 that do not begin with 27, 28 or 29 (in-store
/// numbers of weighed items).
bool CheckDigitUygun(std::string_view code);

/// The five codes of a card as its edits hold them, and the code under which the card is stored (empty for a new card):
/// the card's own stored codes are never a duplicate of themselves.
struct ItemCodes {
    std::string stockCode;
    std::string manufacturer;
    std::string barcode1, barcode2, barcode3;
    std::string storedCode;
};

/// Which of the codes is meant.
enum class ItemCodeField { stockCode, manufacturer, barcode1, barcode2, barcode3 };

/// The barcode rules of one open card, in the current session. It reads BARKODDOSYADANMI of SFATUPRM once: "E" adds
/// the barcode file StokBar to the search for duplicates.
class StockBarcodes {
public:
    /// Whether StokBar is searched too. A failing read answers false for that call, keeps nothing, and gives the
    /// caller message 1165 to show.
    bool BarkodDosyadanMi(std::string* failure = nullptr);

    /// Another item (not the stored card) whose manufacturer code, barcode, StokBar barcode (when searched) or stock
    /// code is the code.
    bool usedElsewhere(const std::string& code, const ItemCodes& codes);

    /// A barcode that the save may keep: it differs from the card's stock code, its other barcodes and its manufacturer
    /// code, and no other item uses it. Only for the three barcodes; an empty one is always allowed.
    bool barcodeAllowed(const ItemCodes& codes, ItemCodeField barcode);
    /// The manufacturer code, when it must be unique (URETICI_K "E"): as a barcode.
    bool manufacturerAllowed(const ItemCodes& codes);

    /// A check-digit box left checked: the field's code with its digit, or nothing, and the card shows message 1185,
    /// when that equals another of the card's codes or, for a barcode, another item uses it. A code that takes no digit
    /// comes back as it is.
    std::optional<std::string> withCheckDigit(const ItemCodes& codes, ItemCodeField field);

    /// The first barcode of a new item, from the setting of ("STOK", "AUTOBARKOD"): "PREFIX=LENGTH", or a prefix alone
    /// for a running number of 4 digits. The running number follows the highest one that stands among the barcodes of
    /// that prefix whose following characters are digits, and is padded with zeros on the left.
    std::string automaticBarcode(bool checkDigit);

private:
    std::optional<bool> barcodeFile_;
};

/// The highest running number in use after the prefix, of that many digits; 0 for none.
long long highestRunningNumber(const std::string& prefix, int length);

} // namespace talvoren
