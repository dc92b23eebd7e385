#pragma once

#include "ui/controls/mask_edit.hpp"

#include <QPointer>
#include <functional>

namespace talvoren::ui {

/// The editor that the Persian date input lays over its target while the target has the focus.
class TDateInput : public TCustomMaskEdit {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TMaskEdit")

public:
    explicit TDateInput(QWidget* parent);

    /// Called with the editor when the person leaves it, before its own exit event; raising keeps them in it.
    std::function<void(TDateInput&)> OnDateExit;

signals:
    void OnExit(talvoren::ui::TDateInput* sender);

protected:
    bool leave() override;
};

/// Lets a person read and type the dates of a date control in the Persian calendar while the control keeps Gregorian
/// dates: it paints the target's date in Persian form while the target has no focus, and when it takes the focus lays
/// its editor over it; leaving the editor writes the date back into the target.
class TFarsiInput : public QObject {
    Q_OBJECT

public:
    /// `watch` makes the input see the target's events itself; otherwise the target hands them to `WindowHook`.
    TFarsiInput(QWidget& target, bool watch);
    ~TFarsiInput() override;

    /// The masked edit whose mask holds "/", the system's text edit with such a mask, or a date picker.
    static bool IsDateControl(const QObject& component);

    /// The target's date text; when unset, read from the target.
    std::function<QString()> OnGetDateText;
    /// Takes the Gregorian date text (empty for no date) in place of the target.
    std::function<void(const QString&)> OnSetDate;

    /// What the input does for each event of its target, after the target has handled it.
    void WindowHook(QEvent& event);
    TDateInput& editor() const { return *editor_; }
    QWidget* target() const { return target_; }

    QString GetTargetDateText() const;
    void ShowEditor();
    void ApplyEditorDate();
    void EditorExit(TDateInput& editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintTarget();
    bool persianSession() const;
    QString shownDate(const QString& gregorian) const;
    void WinControlChange();
    void watchChanges(bool watch);

    QPointer<QWidget> target_;
    QPointer<TDateInput> editor_;
    bool watching_;
    bool busy_ = false;
    bool ignoreTargetChange_ = false;
    Qt::FocusPolicy savedFocusPolicy_ = Qt::StrongFocus;
    QMetaObject::Connection changeWatch_;
};

/// Attaches a Persian date input to a date control of a form: what the base form does in a Persian-calendar session.
void attachPersianDateInput(QWidget& dateControl);

} // namespace talvoren::ui
