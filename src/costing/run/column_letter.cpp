#include "costing/run/column_letter.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

namespace talvoren {

char columnLetter(const TXKavSet& row, std::string_view column, char otherwise) {
    const auto text = trim(row[column].AsString());
    return text.empty() ? otherwise : upperAscii(text[0]);
}

} // namespace talvoren
