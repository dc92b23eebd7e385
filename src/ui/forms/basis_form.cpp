/*
 * Carries a form from its construction to its closing: codes, texts, theme, script engine, place
 * on the screen, modal showing and focus colours. The constructors only set defaults and codes;
 * the first Polish event runs ensureCreated and through it DoCreate, whose order of steps matters.
 * Bus messages arrive in event() and are answered by windowMessage, while keys come through a
 * filter on the whole application that ownsFocusOf narrows to this form. Failures in messages,
 * creation and keys are caught at these entries and go to showFailure. Settings are kept through
 * the host, under the form's class name for its position.
 */
#include "ui/forms/basis_form.hpp"

#include "ui/controls/db_edit.hpp"
#include "ui/controls/farsi_input.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/basis_form_parts.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/exception_event.hpp"
#include "ui/forms/warning.hpp"
#include "ui/resources/resource_library.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>

namespace talvoren::ui {

using namespace basis_form;

bool IFormHizmetleri::SinifAdiylaMi(QObject* component, const QString& name) const {
    return component != nullptr && inheritsFromClassName(*component, name);
}

TBasisKavForm::TBasisKavForm(WindowHost& host, QWidget* owner, WithModule codes)
    : QWidget{owner, Qt::Window}, host_{host} {
    createDefaults();
    KodlariAta(codes.modulNo, codes.programNo);
    // Drops the action still waiting in laterSlot, even if another form put it there.
    laterSlot() = {};
}

TBasisKavForm::TBasisKavForm(WindowHost& host, QWidget* owner, WithModuleIndex codes)
    : QWidget{owner, Qt::Window}, host_{host} {
    createDefaults();
    // OnFocusChange stays silent for a form made this way until a Msg::focusQuietly has been
    // handled, which arms it.
    focusEventArmed_ = false;
    mesajModulNo_ = host_.moduleAt(codes.index);
    KodlariAta(codes.modulNo, codes.programNo);
}

// Takes all its set-up from the constructor with the index and adds only the record tree.
TBasisKavForm::TBasisKavForm(WindowHost& host, QWidget* owner, WithTree codes)
    : TBasisKavForm{host, owner, WithModuleIndex{codes.index, codes.programNo, codes.modulNo}} {
    recordTree_ = std::make_unique<FormRecordTree>();
}

TBasisKavForm::~TBasisKavForm() {
    // The toolkit moves the focus while it takes the form's controls down; the form no longer follows it.
    disconnect(qApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    // An exception that left a destructor would end the program, so the catch must enclose both
    // steps. The signal comes before the engine's removal, so an attached engine is still there
    // when the closing is announced.
    try {
        emit OnKavScrSys_FormKapanis(this);
        ScriptMotoruKaldir();
    } catch (...) {
        // Swallowed: the form goes in every case; a script that fails on its closing cannot keep it.
    }
    noticeClosing();
}

void TBasisKavForm::createDefaults() {
    for (const auto& key : {nfdKey, scriptKey, customMenuKey, themeKey}) formData_.DegerAta(key, true);
    formData_.DegerAta(commonOperationKey, QString{});
    const auto session = host_.session();
    focusColour_ = colourOf(session.present ? session.captionColour : activeCaptionColour);
    // The filter sits on the application, so it sees a key before the control does; ownsFocusOf
    // picks out this form's keys.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TBasisKavForm::focusChanged);
}

void TBasisKavForm::KodlariAta(int modulNo, int programNo) {
    const auto session = host_.session();
    // -1 stands for the session's number, for each code on its own; 0 is taken as given.
    modulNo_ = modulNo == -1 ? session.moduleNo : modulNo;
    programNo_ = programNo == -1 ? session.programNo : programNo;
}

void TBasisKavForm::ensureCreated() {
    if (created_) return;
    // Set before DoCreate, so that neither a nested Polish nor a failed creation runs it a second
    // time. If DoCreate throws, noticeOpened is not reached.
    created_ = true;
    DoCreate();
    noticeOpened();
}

void TBasisKavForm::DoCreate() {
    const auto session = host_.session();
    // The texts are applied once: before FormCreate in an ordinary form, so that what it sets
    // stays, and after it in the main form, where the tagged texts win.
    if (!isMainForm()) DilUygula();
    applyDateMasks();
    FormCreate();
    if (isMainForm()) DilUygula();
    OlusturmaSonrasi();
    if (session.present) {
        if (ApplyKavrinTheme()) TemaUygula();
        if (ScriptMotoruUygulanacak()) ScriptMotoruKur();
        if (session.rightToLeft) SagdanSolaUygula();
        if (session.language == languageWithOwnFont) setControlsFontFace(ownLanguageFont);
        // Comes after the language's font, so the menu font wins when both apply.
        if (session.menuFont) setControlsFontFace(QApplication::font("QMenu").family());
    }
    emit OnKavScrSys_FormAcilis(this);
    constexpr int persianCulture = 2;
    // Runs after the opening signal, so that masks set by its listeners count when the date
    // controls are chosen.
    if (session.present && session.culture == persianCulture) FarsiDuzeneGetir();
}

void TBasisKavForm::setControlsFontFace(const QString& face) {
    for (auto* control : findChildren<QWidget*>()) {
        if (control->font().family() == face) continue;
        auto font = control->font();
        // Only the family changes; size, weight and style stay each control's own.
        font.setFamily(face);
        control->setFont(font);
    }
}

void TBasisKavForm::TemaUygula() {
    hooks_.siblingEntry(*this, "SetKavrinThemeSettings");
}

bool TBasisKavForm::ScriptMotoruUygulanacak() const {
    return host_.session().scriptSystem && ScriptUygulanacak();
}

void TBasisKavForm::ScriptMotoruKur() {
    hooks_.siblingEntry(*this, "SetRunTimeScriptEngine");
    // Set only once the entry has returned: if attaching throws, there is nothing for
    // ScriptMotoruKaldir to remove.
    scriptEngineAttached_ = true;
}

void TBasisKavForm::ScriptMotoruKaldir() {
    // The flag is cleared before the call, so the destructor does not remove the engine again
    // after an earlier removal, even one that threw.
    if (std::exchange(scriptEngineAttached_, false)) hooks_.siblingEntry(*this, "RemoveRunTimeScriptEngine");
}

void TBasisKavForm::FarsiDuzeneGetir() {
    for (auto* control : findChildren<QWidget*>()) {
        // A data-aware edit brings its own input; the typed edit is taken by its mask whatever its kind.
        if (qobject_cast<TDBNEdit*>(control) != nullptr) continue;
        const auto* edit = qobject_cast<TKavEdit*>(control);
        // A TKavEdit counts as a date by the '/' in its mask: "00/00/0000" is taken, "00:00" is
        // passed over. Other controls are judged by IsDateControl.
        if (edit != nullptr ? !edit->EditMask().contains('/') : !TFarsiInput::IsDateControl(*control)) continue;
        try {
            hooks_.persianDateInput(*this, *control);
        } catch (const std::exception& failure) {
            // The first control that fails ends the loop; the new warning names it and carries the
            // text of the original failure.
            throw EKavrinWarning{control->objectName().toStdString() + " " + className(*control).toStdString() +
                                 " nesnesi farsi düzene getirilemedi\r\n" + failure.what()};
        }
    }
}

QString TBasisKavForm::tagText(int tag) const {
    // A negative tag asks for a general message with module -1, others for one of mesajModulNo_:
    // -25 goes to -1, 25 to the form's message module.
    return QString::fromStdString(host_.messageText(tag, tag < 0 ? -1 : mesajModulNo_));
}

void TBasisKavForm::DilUygula() {
    host_.debugOutput("DilDegistirme", className(*this).toStdString());
    // A tag stands for two neighbouring messages: tag 100 gives the title from 100, without its
    // '&', and the tooltip from 101. Tag 0 leaves both as they are.
    if (tag_ != 0) {
        setWindowTitle(tagText(tag_).remove('&'));
        setToolTip(tagText(tag_ + 1));
    }
    for (auto* component : labelledComponents(*this)) {
        try {
            applyTagTexts(*component, [this](int tag) { return tagText(tag); });
        } catch (const std::exception&) {
            // Swallowed: one component that cannot take its text leaves the others theirs.
        }
    }
}

void TBasisKavForm::applyDateMasks() {
    const auto session = host_.session();
    const auto dateMask = BuildDateEditMask(session.shortDateFormat);
    // Only edits directly on the form get the session's mask; those inside a panel or another
    // container keep theirs.
    for (auto* edit : findChildren<TKavEdit*>(Qt::FindDirectChildrenOnly))
        if (edit->EditMask().contains('/')) edit->setEditMask(dateMask);
}

void TBasisKavForm::SagdanSolaUygula() {
    // The base form answers 0, which lets the mirroring go on; a form that answers anything else
    // is left as it is.
    if (sendMessage(this, {Msg::layoutRightToLeft}) != 0) return;
    // The toolkit mirrors every child and its anchors with the layout direction.
    setLayoutDirection(Qt::RightToLeft);
}

void TBasisKavForm::SonraCalistir(std::function<void(TBasisKavForm&)> later) {
    // There is one slot: a second call before the message arrives replaces the first action,
    // whichever form left it. The surplus message then finds no action of its own and does
    // nothing.
    laterSlot() = {this, std::move(later)};
    postMessage(this, {Msg::runLater});
}

void TBasisKavForm::KayitKomutuYolla(RecordCommand command, bool toSelf) {
    QWidget* target = this;
    if (!toSelf) {
        auto* area = findChild<QMdiArea*>();
        auto* child = area != nullptr ? area->activeSubWindow() : nullptr;
        // The active subwindow is only the frame; the form that takes the command is the widget
        // inside it.
        target = child != nullptr ? child->widget() : nullptr;
    }
    sendMessage(target, {Msg::recordCommand, static_cast<std::int32_t>(command)});
}

// This switch and the properties below live in formData_ under their keys. createDefaults turns
// the four switches on and leaves OrtakIslemTipi empty.
bool TBasisKavForm::NFDUygulanacak() const {
    return formData_.Deger(nfdKey).toBool();
}

void TBasisKavForm::NFDUygulanacakAta(bool value) {
    formData_.DegerAta(nfdKey, value);
}

bool TBasisKavForm::ScriptUygulanacak() const {
    return formData_.Deger(scriptKey).toBool();
}

void TBasisKavForm::ScriptUygulanacakAta(bool value) {
    formData_.DegerAta(scriptKey, value);
}

bool TBasisKavForm::ScriptSupportCustomMenu() const {
    return formData_.Deger(customMenuKey).toBool();
}

void TBasisKavForm::ScriptSupportCustomMenuAta(bool value) {
    formData_.DegerAta(customMenuKey, value);
}

bool TBasisKavForm::ApplyKavrinTheme() const {
    return formData_.Deger(themeKey).toBool();
}

void TBasisKavForm::ApplyKavrinThemeAta(bool value) {
    formData_.DegerAta(themeKey, value);
}

QString TBasisKavForm::OrtakIslemTipi() const {
    return formData_.Deger(commonOperationKey).toString();
}

void TBasisKavForm::OrtakIslemTipiAta(const QString& value) {
    formData_.DegerAta(commonOperationKey, value);
}

void TBasisKavForm::FormBilgisiYaz(const QString& subKey, const QStringList& names, const QStringList& values) {
    // Names and values are paired by index up to the shorter list; what is left over in the longer
    // one is not written.
    for (qsizetype index = 0; index < names.size() && index < values.size(); ++index)
        host_.setFormSetting(subKey.toStdString(), names[index].toStdString(), values[index].toStdString());
}

QString TBasisKavForm::FormBilgisiOku(const QString& subKey, const QString& name) const {
    return QString::fromStdString(host_.formSetting(subKey.toStdString(), name.toStdString()));
}

void TBasisKavForm::restorePosition() {
    // The main form keeps a layout record of its own, and a card's place is its MDI area's.
    if (isMainForm() || !isWindow()) return;
    const auto key = className(*this);
    QList<int> bounds;
    // The order of the names fixes the indexes used below: 2 is the width, 3 the height. One value
    // that is missing or no number leaves the form where it is.
    for (const auto* name : {"Left", "Top", "Width", "Height"}) {
        bool read = false;
        bounds << FormBilgisiOku(key, name).toInt(&read);
        if (!read) return;
    }
    if (bounds[2] > 0 && bounds[3] > 0) setGeometry(bounds[0], bounds[1], bounds[2], bounds[3]);
}

void TBasisKavForm::savePosition() {
    if (isMainForm() || !isWindow()) return;
    // geometry() and setGeometry() both measure without the window frame, so the saved numbers can
    // go back unchanged.
    const auto bounds = geometry();
    FormBilgisiYaz(className(*this), {"Left", "Top", "Width", "Height"},
                   {QString::number(bounds.x()), QString::number(bounds.y()), QString::number(bounds.width()),
                    QString::number(bounds.height())});
}

namespace {

/// Ends a modal loop when its form is hidden, however it closes.
class ModalLoop final : public QObject {
public:
    explicit ModalLoop(QWidget& form) : form_{form} { form.installEventFilter(this); }
    ~ModalLoop() override { form_.removeEventFilter(this); }

    void run() { loop_.exec(); }

    bool eventFilter(QObject*, QEvent* event) override {
        // Returning false lets the form handle its hiding as usual; the filter only watches.
        if (event->type() == QEvent::Hide) loop_.quit();
        return false;
    }

private:
    QWidget& form_;
    QEventLoop loop_;
};

} // namespace

int TBasisKavForm::ShowModal() {
    if (!host_.session().interactive)
        throw EKavrinWarning{"Gosterilmek istenen form nesnesi aktif ortam için uygun değil. (" +
                             className(*this).toStdString() + " " + windowTitle().toStdString() + ")"};
    // A QPointer, because the window may be destroyed while the loop runs; it then reads as null.
    const QPointer<QWidget> activeBefore = QApplication::activeWindow();
    // 0 means that no result has been chosen yet; closeEvent turns it into mrCancel if it is still
    // 0 at closing.
    modalResult_ = 0;
    setWindowModality(Qt::ApplicationModal);
    ModalLoop loop{*this};
    show();
    loop.run();
    // Taken back so that a later plain show() of the same form does not block the other windows.
    setWindowModality(Qt::NonModal);
    // The main form is told only when the active window is again the one from before the dialog.
    if (QApplication::activeWindow() == activeBefore)
        if (auto* main = moduleMainForm()) postMessage(main, {Msg::modalClosed});
    return modalResult_;
}

// nullopt means that the form does not know the message; event() then leaves the carried message
// without an answer.
std::optional<std::int32_t> TBasisKavForm::windowMessage(const WindowMessage& message) {
    switch (message.id) {
    case Msg::focusQuietly: {
        // setFocus leads to focusChanged, which still moves the colour mark but emits nothing
        // while the flag is off.
        focusEventArmed_ = false;
        auto* control = windowOf(static_cast<WindowHandle>(message.wParam));
        if (control != nullptr && control->focusPolicy() != Qt::NoFocus && !control->hasFocus())
            control->setFocus(Qt::OtherFocusReason);
        focusEventArmed_ = true;
        return 0;
    }
    case Msg::buildSystemMenu: SistemMenusuHazirla(); return 0;
    case Msg::formCodes:
        switch (message.wParam) {
        case 0: return ProgramKoduVar() ? 1 : 0;
        case 1: return programNo_;
        case 2: return modulNo_;
        default: return 0;
        }
    case Msg::layoutRightToLeft: return 0;
    case Msg::runLater: {
        auto& slot = laterSlot();
        if (slot.form != this || !slot.action) return 0;
        // The slot is emptied before the action runs, so the action may itself call SonraCalistir
        // without its new entry being wiped.
        const auto action = std::exchange(slot, {}).action;
        action(*this);
        return 0;
    }
    default: return std::nullopt;
    }
}

bool TBasisKavForm::event(QEvent* event) {
    // Exceptions must not escape into the toolkit's event loop, so a failing handler is shown here
    // and the message counts as handled.
    if (auto* carried = windowMessageIn(event)) {
        try {
            if (const auto answer = windowMessage(carried->message())) carried->answer(*answer);
        } catch (const std::exception& failure) {
            showFailure(failure);
        }
        return true;
    }
    // The toolkit polishes a widget before its first showing, after the constructors have run, so
    // the form is complete before it appears.
    if (event->type() == QEvent::Polish) {
        try {
            ensureCreated();
        } catch (const std::exception& failure) {
            // A form whose creation failed is not shown.
            showFailure(failure);
            // Queued, because the toolkit is still in the middle of showing the form at this
            // point.
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        }
    }
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) host_.setApplicationName(windowTitle().toStdString());
    return handled;
}

void TBasisKavForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing restores the place; a form hidden and shown again stays where the
    // user moved it.
    if (!positionRestored_) {
        positionRestored_ = true;
        restorePosition();
    }
    // Asked for again at each showing until systemMenuBuilt_ is set.
    if (!systemMenuBuilt_) postMessage(this, {Msg::buildSystemMenu});
}

void TBasisKavForm::closeEvent(QCloseEvent* event) {
    closedWithShift_ = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    // A result chosen before closing is kept; closing without one counts as cancelling for
    // ShowModal.
    if (modalResult_ == 0) modalResult_ = mrCancel;
    savePosition();
    QWidget::closeEvent(event);
}

void TBasisKavForm::contextMenuEvent(QContextMenuEvent* event) {
    // A menu that belongs to another parent is not opened here.
    if (customMenu_ != nullptr && customMenu_->parent() == this) customMenu_->popup(event->globalPos());
}

bool TBasisKavForm::ownsFocusOf(const QObject* watched) const {
    if (!watched->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    if (formHolding(*widget) != this) return false;
    // A key travels up from the focused control to its parents; the form looks at it once.
    const auto* focused = QApplication::focusWidget();
    // With no focused control the form itself is the one place where the key is looked at.
    return focused != nullptr ? widget == focused : widget == this;
}

bool TBasisKavForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !ownsFocusOf(watched)) return false;
    try {
        // True swallows the key before the control sees it. A failed KeyDown swallows it as well,
        // so the control does not act on a key that was half handled.
        return KeyDown(*static_cast<QKeyEvent*>(event));
    } catch (const std::exception& failure) {
        showFailure(failure);
        return true;
    }
}

void TBasisKavForm::showFailure(const std::exception& failure) {
    // The handler is copied before the call, because IstisnaGoster empties the slot while the copy
    // is still running.
    if (const auto handler = applicationExceptionEvent()) {
        handler(this, failure);
        return;
    }
    auto* box = new QMessageBox{QMessageBox::Warning, windowTitle(), QString::fromStdString(failure.what()),
                                QMessageBox::Ok, this};
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TBasisKavForm::focusChanged(QWidget* previous, QWidget* next) {
    // Focus that goes to another form or to nothing leaves the colour mark on the last control.
    if (next == nullptr || formHolding(*next) != this) return;
    // The old mark goes first. When the same control gets the focus back, its own colour must be
    // restored before it is saved again, or focusColour_ would be saved in its place.
    if (markedControl_ != nullptr) {
        if (isMarkedKind(*markedControl_)) setFontColour(*markedControl_, savedColour_);
        if (auto* label = companionLabel(*this, *markedControl_)) setFontColour(*label, savedColour_);
    }
    // A previous control outside this form, or none, is replaced by the new one, so listeners get
    // two controls of this form.
    if (focusEventArmed_)
        emit OnFocusChange(previous != nullptr && formHolding(*previous) == this ? previous : next, next);
    markedControl_ = next;
    if (isMarkedKind(*next)) {
        savedColour_ = fontColour(*next);
        setFontColour(*next, focusColour_);
    }
    if (auto* label = companionLabel(*this, *next)) {
        savedColour_ = fontColour(*label);
        setFontColour(*label, focusColour_);
    }
}

} // namespace talvoren::ui
