// What a form tells the module main form when it opens and when it goes, for the main form's process control.

#include "ui/forms/basis_form.hpp"
#include "ui/forms/components.hpp"

#include <QMdiArea>

namespace talvoren::ui {
namespace {

constexpr int persianCulture = 2;

std::int32_t notice(QWidget* mainForm, ModuleFormNotice sub, std::int32_t lParam) {
    return sendMessage(mainForm, {Msg::moduleForm, static_cast<std::int32_t>(sub), lParam});
}

} // namespace

QWidget* TBasisKavForm::notifiedMainForm() const {
    // Process control runs only with a session, and not in the Persian calendar.
    const auto session = host_.session();
    if (!session.present || session.culture == persianCulture) return nullptr;
    auto* main = moduleMainForm();
    const bool mdiParent = findChild<QMdiArea*>(QString{}, Qt::FindDirectChildrenOnly) != nullptr;
    return main == this || mdiParent ? nullptr : main;
}

void TBasisKavForm::noticeOpened() {
    if (auto* main = notifiedMainForm()) notice(main, ModuleFormNotice::opened, 0);
}

void TBasisKavForm::noticeClosing() {
    QPointer<QWidget> main = notifiedMainForm();
    if (main == nullptr) return;
    const auto handle = static_cast<std::int32_t>(Handle());
    if (notice(main, ModuleFormNotice::takesPart, handle) != 0) notice(main, ModuleFormNotice::closing, handle);
    // The rest is said once the form and its controls are gone.
    const bool byShift = closedWithShift_;
    connect(this, &QObject::destroyed, main, [main, handle, byShift] {
        if (main == nullptr) return;
        if (notice(main, ModuleFormNotice::takesPart, handle) == 0) {
            notice(main, ModuleFormNotice::refreshProcess, 0);
            return;
        }
        notice(main, ModuleFormNotice::gone, handle);
        notice(main, ModuleFormNotice::closed, byShift || main->property("Closing").toBool() ? 1 : 0);
    });
}

} // namespace talvoren::ui
