// A workbook's print set-up: the title rows and the margins and scaling of its pages.

#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "platform/sheets/number_format.hpp"
#include "platform/sheets/workbook.hpp"

#include <algorithm>
#include <cmath>

namespace talvoren::sheets {
namespace {

/// The column letters of a range's ends ("A", "IV") and the row digits after them.
int rowOfReference(std::string_view reference) {
    // Dollar signs and letters are passed over, so "$A$3", "A3" and "$3" all give 3. A reference
    // without digits, such as "A", gives 0, which can't be a row since rows count from 1.
    std::size_t at = 0;
    if (at < reference.size() && reference[at] == '$') ++at;
    while (at < reference.size() && isAsciiLetter(reference[at])) ++at;
    if (at < reference.size() && reference[at] == '$') ++at;
    const auto digits = reference.substr(at);
    const auto row = digits.empty() ? std::nullopt : tryParseInteger(digits);
    return row && *row >= 1 && *row <= MaxSheetRows ? static_cast<int>(*row) : 0;
}

double checkedMargin(double inches, std::string_view side) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(inches >= 0 && inches <= 10))
        throw Exception{std::string{side} + " kenar boşluğu 0 ile 10 inç arasında olmalı."};
    return inches;
}

} // namespace

// Print set-up.

std::pair<int, int> Workbook::titleRows(const std::string& titles) {
    // {0, 0} stands for no title rows, whether the text is empty or can't be read. "$1:$3" gives
    // {1, 3}, and "$2" without a colon gives {2, 2}.
    if (titles.empty()) return {0, 0};
    const auto colon = titles.find(':');
    const int first = rowOfReference(std::string_view{titles}.substr(0, colon));
    const int last = colon == std::string::npos ? first : rowOfReference(std::string_view{titles}.substr(colon + 1));
    // A reversed range such as "3:1" is refused, and so is an unreadable end, whose 0 is below
    // first.
    if (first < 1 || last < first || last > MaxSheetRows) return {0, 0};
    return {first, last};
}

void Workbook::SetPrintTitles(std::string range) {
    // Empty text is let through to take the titles away; titleRows() alone could not tell it from
    // a bad range.
    if (!range.empty() && titleRows(range).first == 0)
        throw EConvertError{"\"" + range + "\" bir satır aralığı değil."};
    print().titles = std::move(range);
}

void Workbook::SetPrintLeftMargin(double inches) {
    print().leftMargin = checkedMargin(inches, "Sol");
}
void Workbook::SetPrintRightMargin(double inches) {
    print().rightMargin = checkedMargin(inches, "Sağ");
}
void Workbook::SetPrintTopMargin(double inches) {
    print().topMargin = checkedMargin(inches, "Üst");
}
void Workbook::SetPrintBottomMargin(double inches) {
    print().bottomMargin = checkedMargin(inches, "Alt");
}

// Out-of-range counts are quietly brought to the nearest bound, so 0 becomes 1, whereas a bad
// margin throws.
void Workbook::SetPrintScaleFitVPages(int pages) {
    print().fitVPages = std::clamp(pages, 1, 32767);
}
void Workbook::SetPrintScaleFitHPages(int pages) {
    print().fitHPages = std::clamp(pages, 1, 32767);
}

} // namespace talvoren::sheets
