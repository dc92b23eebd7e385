// The keys that every form handles before its controls do.

#include "ui/controls/control_text.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/forms/warning.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace talvoren::ui {
namespace {

constexpr int padToWidth = 5;
/// The packages whose main form has its own lookups under Ctrl+digit.
constexpr int packagesWithDigitLookups[] = {0, 1, 2};

enum class MacroCommand : std::int32_t { record = 0, play = 2 };

/// What the master-data code lookup is given of the typed code, and what the operation kind keeps of a reference.
constexpr int codeBufferSize = 36;
constexpr int operationKindSize = 8;
/// The module whose messages title the reference lookup.
constexpr int referenceModule = 100;
/// The class library's string field type, as lookups name the types of their columns.
constexpr int stringField = 1;

/// The busy cursor for as long as a lookup library works.
class HourglassCursor {
public:
    HourglassCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassCursor() { QApplication::restoreOverrideCursor(); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

bool isDigitKey(int key) {
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

bool isMemo(const QWidget* control) {
    return qobject_cast<const QPlainTextEdit*>(control) != nullptr ||
           qobject_cast<const QTextEdit*>(control) != nullptr;
}

QMdiSubWindow* mdiFrameOf(const QWidget& form) {
    return qobject_cast<QMdiSubWindow*>(form.parentWidget());
}

/// The application's module main form, else the form's owner.
QWidget* mainFormOf(const QWidget& form) {
    if (auto* main = moduleMainForm()) return main;
    return form.parentWidget() != nullptr ? form.parentWidget()->window() : nullptr;
}

QComboBox* openComboBox() {
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    return combo != nullptr && combo->view()->isVisible() ? combo : nullptr;
}

} // namespace

void TBasisKavForm::moveRecord(RecordCommand command) {
    // The toolbar's query moves only under a module main form, whose buttons say what may be done; the command goes
    // to the form in every case.
    KayitKomutuYolla(command, true);
}

bool TBasisKavForm::KeyDown(QKeyEvent& key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == (Qt::ControlModifier | Qt::AltModifier)) return ctrlAltKey(key.key());
    if (modifiers == Qt::AltModifier) return altKey(key.key());
    if (modifiers == Qt::ControlModifier) return ctrlKey(key.key());
    if (modifiers == Qt::NoModifier) return plainKey(key.key());
    return false;
}

bool TBasisKavForm::ctrlAltKey(int key) {
    switch (key) {
    case Qt::Key_K: hooks_.barcodeReader(*this); return true;
    case Qt::Key_M:
        postMessage(host_.session().macroWindow, {Msg::macro, static_cast<std::int32_t>(MacroCommand::record)});
        return true;
    default: return false;
    }
}

bool TBasisKavForm::altKey(int key) {
    if (key == Qt::Key_Space && !systemMenu_.isEmpty()) {
        systemMenu_.popup(mapToGlobal(QPoint{0, 0}));
        return true;
    }
    if (!isDigitKey(key)) return false;
    postMessage(host_.session().macroWindow, {Msg::macro, static_cast<std::int32_t>(MacroCommand::play), key});
    return true;
}

bool TBasisKavForm::ctrlKey(int key) {
    auto* active = QApplication::focusWidget();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* edit = qobject_cast<QLineEdit*>(active)) edit->setText(edit->text().rightJustified(padToWidth, '0'));
        return false;
    case Qt::Key_Home: moveRecord(RecordCommand::first); return false;
    case Qt::Key_End: moveRecord(RecordCommand::last); return false;
    case Qt::Key_G: hooks_.siblingEntry(*this, "SelectGridComponent"); return true;
    case Qt::Key_J:
        if (active != nullptr) hooks_.siblingEntry(*this, "OpenRuntime");
        return true;
    case Qt::Key_K:
        if (mdiFrameOf(*this) == nullptr) throw EKavrinWarning{"Bu tür formlardan sabit kart açamazsınız"};
        host_.openCard(ActiveControlText().toStdString());
        return true;
    case Qt::Key_S: hooks_.speak(*this); return true;
    case Qt::Key_F2:
        if (active != nullptr) hooks_.siblingEntry(*this, "TriggerSpeedButton");
        return false;
    case Qt::Key_F4:
        if (auto* frame = mdiFrameOf(*this)) {
            frame->close();
            return true;
        }
        return false;
    case Qt::Key_F6:
        if (auto* frame = mdiFrameOf(*this); frame != nullptr && frame->mdiArea() != nullptr) {
            frame->mdiArea()->activateNextSubWindow();
            return true;
        }
        return false;
    default: break;
    }
    const int package = host_.session().package;
    if (isDigitKey(key) && std::ranges::find(packagesWithDigitLookups, package) != std::end(packagesWithDigitLookups))
        if (auto* main = mainFormOf(*this)) postMessage(main, {Msg::specialLookup, key, std::int32_t(Handle())});
    return false;
}

bool TBasisKavForm::plainKey(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!host_.session().enterMoves || isMemo(QApplication::focusWidget())) return false;
        focusNextChild();
        return true;
    case Qt::Key_Escape:
        if (isMainForm()) return false;
        if (auto* combo = openComboBox())
            combo->hidePopup();
        else
            close();
        return true;
    case Qt::Key_PageUp: moveRecord(RecordCommand::prior); return false;
    case Qt::Key_PageDown: moveRecord(RecordCommand::next); return false;
    case Qt::Key_F1: YardimGoster(); return true;
    case Qt::Key_F4: hooks_.calculator(*this); return true;
    case Qt::Key_F5: moveRecord(RecordCommand::post); return false;
    case Qt::Key_F6: moveRecord(RecordCommand::cancel); return false;
    case Qt::Key_F7: {
        // A record whose voucher may no longer change is not deleted from its form.
        auto* active = QApplication::focusWidget() != nullptr ? formHolding(*QApplication::focusWidget()) : this;
        if (active == nullptr || !FormMuhFisiDegistirilebilir(*active)) moveRecord(RecordCommand::remove);
        return false;
    }
    case Qt::Key_F8: moveRecord(RecordCommand::insert); return false;
    default: return false;
    }
}

void TKavForm::masterDataCodeLookup(QWidget* active) {
    const auto code = ActiveControlText().trimmed().left(codeBufferSize);
    if (code.isEmpty()) return;
    const QString chosen = [&] {
        const HourglassCursor hourglass;
        return hooks().codeLookup(*this, host().session().moduleNo, code).trimmed();
    }();
    if (!chosen.isEmpty()) SetControlText(active, chosen);
}

void TKavForm::referenceLookup() {
    constexpr int captionMessage = 594;
    LookupRequest request{
        .identity = "ENTEG_REF_KOD", .table = "REFERANS", .keyField = "ENTEG_REF_KOD", .caption = text(captionMessage)};
    request.columns[0] = {.caption = text(captionMessage + 1), .fieldType = stringField, .fieldName = "ENTEG_REF_KOD"};
    request.columns[1] = {.caption = text(captionMessage + 2), .fieldType = stringField, .fieldName = "ENTEG_ISIM"};
    const auto chosen = hooks().singleLookup(*this, request);
    if (!chosen.isEmpty()) host().setModuleOperationKind(chosen.left(operationKindSize).toStdString());
}

QString TKavForm::text(int message) const {
    return QString::fromStdString(host().messageText(message, referenceModule));
}

bool TKavForm::KeyDown(QKeyEvent& key) {
    if (TBasisKavForm::KeyDown(key)) return true;
    if (key.modifiers().testFlag(Qt::AltModifier)) return false;
    const bool ctrl = key.modifiers().testFlag(Qt::ControlModifier);
    auto* active = QApplication::focusWidget();
    switch (key.key()) {
    case Qt::Key_B:
        if (!ctrl) return false;
        masterDataCodeLookup(active);
        return true;
    case Qt::Key_R:
        if (!ctrl) return false;
        referenceLookup();
        return true;
    case Qt::Key_T:
        if (!ctrl) return false;
        hooks().siblingEntry(*this, "EntegreTarihi");
        return true;
    case Qt::Key_F2:
        if (ctrl || (active != nullptr && className(*active) == "TDataStrGrid")) return false;
        hooks().generalLookup(*this);
        return true;
    default: return false;
    }
}

} // namespace talvoren::ui
