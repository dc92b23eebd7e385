/*
 * Computes check digits, tests whether a card's code is already taken, and builds the next
 * automatic barcode. A code is compared with the card's other four in memory first, and the
 * database is asked only if that passes. withCheckDigit applies these tests to the extended code,
 * the one the card would hold afterwards. The BARKODDOSYADANMI switch stays in the object after
 * its first successful read, so a later change to it is seen only by a new object.
 */
#include "reports/stockcard/barcodes.hpp"

#include "core/data/query.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace talvoren {
namespace {

constexpr int stockModule = 4;
constexpr int runningNumberLength = 4;
// Five zeros bring a code of 7 characters to 12, so its first character stands at position 6 and
// gets weight 3.
constexpr std::string_view ean8Padding = "00000";

bool allDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char letter) { return isDigit(letter); });
}

const std::string& codeOf(const ItemCodes& codes, ItemCodeField field) {
    switch (field) {
    case ItemCodeField::stockCode: return codes.stockCode;
    case ItemCodeField::manufacturer: return codes.manufacturer;
    case ItemCodeField::barcode1: return codes.barcode1;
    case ItemCodeField::barcode2: return codes.barcode2;
    case ItemCodeField::barcode3: return codes.barcode3;
    }
    // Reached only for a value outside the enumeration; the switch returns for each named field.
    return codes.stockCode;
}

/// The card's other four codes, which the field's code must differ from.
std::array<const std::string*, 4> othersOf(const ItemCodes& codes, ItemCodeField field) {
    // Four slots are enough because the loop leaves out exactly one of the five fields. The
    // pointers lead into codes, which must outlive the array.
    std::array<const std::string*, 4> others{};
    std::size_t next = 0;
    for (const auto other : {ItemCodeField::stockCode, ItemCodeField::manufacturer, ItemCodeField::barcode1,
                             ItemCodeField::barcode2, ItemCodeField::barcode3})
        if (other != field) others[next++] = &codeOf(codes, other);
    return others;
}

// The comparison is exact, and two empty codes count as equal, so callers must deal with an empty
// code beforehand.
bool differsFromOthers(const std::string& code, const ItemCodes& codes, ItemCodeField field) {
    return std::ranges::none_of(othersOf(codes, field), [&code](const std::string* other) { return *other == code; });
}

struct AutomaticSetting {
    std::string prefix;
    int length = runningNumberLength;
};

// "86=6" gives prefix 86 and length 6. "86" alone, "86=abc", "86=0" and "86=19" all fall back to
// length 4. The limit of 18 digits keeps the running number within a long long.
AutomaticSetting automaticSetting() {
    const auto value = trim(session().CustomPrm.ReadString("STOK", "AUTOBARKOD"));
    const auto equals = value.find('=');
    if (equals == std::string::npos) return {value};
    const auto length = tryParseInteger(trim(value.substr(equals + 1)));
    return {trim(value.substr(0, equals)),
            length && *length > 0 && *length <= 18 ? static_cast<int>(*length) : runningNumberLength};
}

} // namespace

// For 123456789012 the weighted sum is 92, so the digit is 8. The 7 characters 1234567 are weighed
// as 000001234567, which sums to 60: the outer remainder turns the distance 10 into 0, and the
// result is 12345670 without the padding.
std::string CheckDigitEkle(std::string_view code) {
    const bool padded = textLength(code) == 7;
    const auto weighed = padded ? std::string{ean8Padding} + std::string{code} : std::string{code};
    int sum = 0;
    for (int position = 1; position <= textLength(weighed); ++position) {
        const char letter = letterAt(weighed, position);
        sum += (isDigit(letter) ? letter - '0' : 0) * (position % 2 == 1 ? 1 : 3);
    }
    const auto extended = weighed + static_cast<char>('0' + (10 - sum % 10) % 10);
    return padded ? textFrom(extended, static_cast<int>(ean8Padding.size()) + 1) : extended;
}

bool CheckDigitUygun(std::string_view code) {
    const auto length = textLength(code);
    if (length == 12) return true;
    return length == 7 && !code.starts_with("27") && !code.starts_with("28") && !code.starts_with("29");
}

bool StockBarcodes::BarkodDosyadanMi(std::string* failure) {
    if (barcodeFile_) return *barcodeFile_;
    try {
        TXQuery row;
        const bool found = row.OpenSQL(sql("SELECT BARKODDOSYADANMI FROM SFATUPRM WHERE {}", session().KapsamKosulu()));
        // A missing row is stored as false and not read again. An exception leaves the optional
        // empty, so the next call tries once more.
        barcodeFile_ = found && letterAt(row.Fields(0).AsString(), 1) == 'E';
    } catch (const std::exception&) {
        if (failure != nullptr) *failure = ModuleMessageText(1165, stockModule);
        return false;
    }
    return *barcodeFile_;
}

bool StockBarcodes::usedElsewhere(const std::string& code, const ItemCodes& codes) {
    if (isBlank(code)) return false;
    TXQuery found;
    // The exclusion uses the stored code, not the one in the edit, so a card whose stock code is
    // being changed still does not find its own row.
    const auto own = trim(codes.storedCode);
    if (found.OpenSQL(AddNoLockHint(
            sql("Select Stok_Kodu From StSabit Where (Uretici_Kodu = {0} Or BarKod1 = {0} Or BarKod2 = {0} Or BarKod3 "
                "= {0} Or Stok_Kodu = {0}) And Stok_Kodu <> {1}",
                code, own))))
        return true;
    return BarkodDosyadanMi() &&
           found.OpenSQL(
               AddNoLockHint(sql("Select Stok_Kodu From StokBar Where BarKod = {} And Stok_Kodu <> {}", code, own)));
}

bool StockBarcodes::barcodeAllowed(const ItemCodes& codes, ItemCodeField barcode) {
    const auto& code = codeOf(codes, barcode);
    if (isBlank(code)) return true; // an empty code finds nobody
    // Without the early return above, a card with two empty barcodes would fail here, since they
    // equal each other.
    return differsFromOthers(code, codes, barcode) && !usedElsewhere(code, codes);
}

bool StockBarcodes::manufacturerAllowed(const ItemCodes& codes) {
    return barcodeAllowed(codes, ItemCodeField::manufacturer);
}

std::optional<std::string> StockBarcodes::withCheckDigit(const ItemCodes& codes, ItemCodeField field) {
    const auto& code = codeOf(codes, field);
    // A code that takes no digit returns here before any duplicate test; those tests concern only
    // the extended form.
    if (!CheckDigitUygun(code)) return code;
    auto extended = CheckDigitEkle(code);
    if (!differsFromOthers(extended, codes, field)) return std::nullopt;
    // Stock and manufacturer codes are compared within the card only; the search among other items
    // is for the three barcodes.
    const bool barcode = field != ItemCodeField::stockCode && field != ItemCodeField::manufacturer;
    if (barcode && usedElsewhere(extended, codes)) return std::nullopt;
    return extended;
}

long long highestRunningNumber(const std::string& prefix, int length) {
    TXQuery rows;
    rows.OpenSQL(AddNoLockHint(sql("SELECT BARKOD1 FROM TBLSTSABIT WHERE BARKOD1 LIKE {}", likePrefix(prefix))));
    long long highest = 0;
    const auto start = textLength(prefix) + 1;
    for (; !rows.Eof(); rows.MoveNext()) {
        // Only the characters right after the prefix count, so a check digit behind them does no
        // harm: with prefix 86 and length 4, both 860012 and 8600125 give 0012. 8612 leaves just
        // two digits and is skipped.
        const auto number = midText(rows.Fields(0).AsString(), start, length);
        if (textLength(number) == length && allDigits(number))
            highest = std::max<long long>(highest, tryParseInteger(number).value_or(0));
    }
    return highest;
}

std::string StockBarcodes::automaticBarcode(bool checkDigit) {
    const auto [prefix, length] = automaticSetting();
    // If 12 is the highest number in use, length 4 gives 0013, and prefix 86 makes it 860013. With
    // nothing in use the numbering starts at 0001.
    const auto number = fmt::format("{:0>{}}", highestRunningNumber(prefix, length) + 1, length);
    const auto barcode = prefix + number;
    return checkDigit ? CheckDigitEkle(barcode) : barcode;
}

} // namespace talvoren
