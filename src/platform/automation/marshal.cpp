#include "platform/automation/marshal.hpp"

#include "platform/base/code_page.hpp"

namespace talvoren {

char letterOf(const Variant& value) {
    const auto first = toCodePage(leftText(value.toText(), 1), CodePage::windows1254);
    return first.empty() ? '\0' : first.front();
}

Variant letterText(char letter) {
    return letter == '\0' ? std::string{} : fromCodePage({&letter, 1}, CodePage::windows1254);
}

Object* objectOf(const Variant& value) {
    if (value.isEmpty() || value.isNull()) return nullptr;
    if (!value.isObject()) throw AutomationError{ResultCode::TypeMismatch};
    return value.object();
}

} // namespace talvoren
