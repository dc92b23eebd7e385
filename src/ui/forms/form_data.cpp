#include "ui/forms/form_data.hpp"

#include <algorithm>
#include <stdexcept>

namespace talvoren::ui {
namespace {

auto named(const QString& name) {
    return [key = name.toUpper()](const auto& entry) { return entry.first == key; };
}

} // namespace

QVariant TKavFormData::Deger(const QString& name) const {
    const auto found = std::ranges::find_if(values_, named(name));
    if (found == values_.end()) throw std::runtime_error{name.toStdString() + " value is not in form data list"};
    return found->second;
}

void TKavFormData::DegerAta(const QString& name, const QVariant& value) {
    if (const auto found = std::ranges::find_if(values_, named(name)); found != values_.end())
        found->second = value;
    else
        values_.emplace_back(name.toUpper(), value);
}

bool TKavFormData::Var(const QString& name) const {
    return std::ranges::any_of(values_, named(name));
}

} // namespace talvoren::ui
