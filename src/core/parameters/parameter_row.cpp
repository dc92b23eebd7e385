#include "core/parameters/parameter_row.hpp"

#include "core/data/dataset.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/checked.hpp"

namespace talvoren {

bool ParameterRow::has(std::string_view column) const {
    return query_.FindField(column).has_value();
}

std::string ParameterRow::text(std::string_view column) const {
    return query_[column].AsString();
}

int ParameterRow::integer(std::string_view column) const {
    return query_[column].AsInteger();
}

int ParameterRow::smallNumber(std::string_view column) const {
    return narrow<std::uint8_t>(narrow<std::int8_t>(integer(column)));
}

char ParameterRow::letter(std::string_view column, char fallback) const {
    return FirstCharOf(text(column), fallback);
}

void ParameterRow::read(std::string_view column, int& value) const {
    // Such columns hold a signed byte.
    value = integer(column);
    if (!std::in_range<std::int8_t>(value)) throw ERangeError{};
}

void ParameterRow::read(std::string_view column, float& value) const {
    value = static_cast<float>(query_[column].AsFloat());
}

} // namespace talvoren
