/*
 * Finds the numeric display settings that apply to a control by asking the form that holds it for
 * its module and program codes. Both lookups pass through codesOf and hand the codes to that
 * form's host.
 */
#include "ui/forms/numeric_display.hpp"

#include "ui/forms/basis_form.hpp"

namespace talvoren::ui {
namespace {

enum FormCodesQuestion : std::int32_t { hasCodes = 0, programNo = 1, moduleNo = 2, ownSettings = 3 };

struct FormCodes {
    TBasisKavForm& form;
    int module;
    int program;
};

// The form is asked hasCodes first; an answer of 0 ends the lookup before its other numbers are
// read.
std::optional<FormCodes> codesOf(const QWidget& control) {
    auto* form = formHolding(control);
    if (form == nullptr || sendMessage(form, {Msg::formCodes, hasCodes}) == 0) return std::nullopt;
    return FormCodes{*form, sendMessage(form, {Msg::formCodes, moduleNo}),
                     sendMessage(form, {Msg::formCodes, programNo})};
}

} // namespace

std::optional<NdsDecimals> GetFormNdsValues(const QWidget& control) {
    const auto codes = codesOf(control);
    // A form that keeps settings of its own answers for them; none of the system's forms does yet.
    if (!codes || sendMessage(&codes->form, {Msg::formCodes, ownSettings}) != 0) return std::nullopt;
    return codes->form.host().ndsDecimals(codes->module, codes->program);
}

// Unlike GetFormNdsValues, this does not ask about ownSettings.
int GetFormNdsDecimalType(const QWidget& control) {
    const auto codes = codesOf(control);
    return codes ? codes->form.host().ndsDecimalType(codes->module, codes->program) : 0;
}

} // namespace talvoren::ui
