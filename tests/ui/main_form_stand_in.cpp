/*
 * Records each window message sent to the widget as a notice, and answers 1 only to takesPart
 * while claims is set.
 */
#include "ui/main_form_stand_in.hpp"

namespace talvoren {

bool TBasGFrm::event(QEvent* event) {
    auto* carried = ui::windowMessageIn(event);
    if (carried == nullptr) return QWidget::event(event);
    const auto sub = static_cast<ui::ModuleFormNotice>(carried->message().wParam);
    notices.emplace_back(sub, carried->message().lParam);
    carried->answer(sub == ui::ModuleFormNotice::takesPart && claims ? 1 : 0);
    return true;
}

} // namespace talvoren
