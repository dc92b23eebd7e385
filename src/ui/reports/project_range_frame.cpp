/*
 * Shows a lower and an upper project code with a break check box and keeps them in step with a
 * ProjectRangeDesk. refresh() copies the desk's values to the widgets; the other way, leaving an
 * editor hands its text to the desk, whose answer decides where the focus goes. Exceptions from
 * these checks and the lookup are shown by the enclosing TBasisKavForm, if the window is one.
 */
#include "ui/reports/project_range_frame.hpp"

#include "ui/forms/basis_form.hpp"
#include "ui/forms/shown_text.hpp"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace talvoren::ui {

TProjeRehber::TProjeRehber(ProjectRangeDesk& desk, QWidget* parent) : QFrame{parent}, desk_{desk} {
    setObjectName("ProjeRehber");
    chkproje_.setObjectName("chkproje");
    chkproje_.setText(qt(desk_.breakCaption()));
    edtProjealt_L_.setObjectName("edtProjealt_L");
    edtProjealt_L_.setText(qt(desk_.codeCaption()));
    edtProjealt_.setObjectName("edtProjealt");
    edtProjeust_.setObjectName("edtProjeust");
    RhbProjealt_.setObjectName("RhbProjealt");
    rhbprojeust_.setObjectName("rhbprojeust");
    for (auto* edit : {&edtProjealt_, &edtProjeust_}) {
        edit->setFixedWidth(60);
        edit->installEventFilter(this);
    }
    for (auto* button : {&RhbProjealt_, &rhbprojeust_}) {
        button->setText("...");
        // A click on the button leaves the focus in the editor, so a half-typed code is not
        // checked just because the lookup was opened.
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(&RhbProjealt_, &QToolButton::clicked, this, [this] { lookUp(edtProjealt_); });
    connect(&rhbprojeust_, &QToolButton::clicked, this, [this] { lookUp(edtProjeust_); });
    connect(&chkproje_, &QCheckBox::toggled, this, [this](bool on) { desk_.setBreakByProject(on); });
    auto* codes = new QHBoxLayout;
    codes->setContentsMargins(0, 0, 0, 0);
    codes->addWidget(&edtProjealt_L_);
    codes->addWidget(&edtProjealt_);
    codes->addWidget(&RhbProjealt_);
    codes->addWidget(&edtProjeust_);
    codes->addWidget(&rhbprojeust_);
    codes->addStretch();
    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins(2, 2, 2, 2);
    whole->addWidget(&chkproje_);
    whole->addLayout(codes);
    // Integer arithmetic from left to right: 247 * 3 / 2 is 370 and 46 * 3 / 2 is 69.
    setFixedSize(247 * 3 / 2, 46 * 3 / 2);
    refresh();
}

void TProjeRehber::refresh() {
    setVisible(desk_.rangeShown());
    chkproje_.setVisible(desk_.breakShown());
    {
        // Without the blocker, setChecked() would emit toggled and send the value straight back to
        // the desk.
        const QSignalBlocker quiet{chkproje_};
        chkproje_.setChecked(desk_.breakByProject());
    }
    edtProjealt_.setText(qt(desk_.lower()));
    edtProjeust_.setText(qt(desk_.upper()));
}

// Treats loss of focus as leaving the code, except when a popup such as the context menu takes it.
// The event still goes on to the editor.
bool TProjeRehber::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == &edtProjealt_) lowerLeft();
        if (watched == &edtProjeust_) upperLeft();
    }
    return QFrame::eventFilter(watched, event);
}

void TProjeRehber::focusLater(QWidget& control) {
    // Waits until the focus change that is under way has finished, which would otherwise override
    // the call.
    QTimer::singleShot(0, &control, [&control] { control.setFocus(); });
}

// A refused code brings the focus back; copied means the upper code is filled from the desk and
// entered next; left needs no action. Exceptions are caught here because Qt does not support them
// passing through its event handling.
void TProjeRehber::lowerLeft() {
    try {
        switch (desk_.lowerLeft(textOf(edtProjealt_))) {
        case ProjectRangeDesk::LowerAnswer::refused: focusLater(edtProjealt_); break;
        case ProjectRangeDesk::LowerAnswer::copied:
            edtProjeust_.setText(qt(desk_.upper()));
            focusLater(edtProjeust_);
            break;
        case ProjectRangeDesk::LowerAnswer::left: break;
        }
    } catch (const std::exception& failure) {
        if (auto* form = qobject_cast<TBasisKavForm*>(window())) form->showFailure(failure);
    }
}

void TProjeRehber::upperLeft() {
    try {
        if (!desk_.upperLeft(textOf(edtProjeust_))) focusLater(edtProjeust_);
    } catch (const std::exception& failure) {
        if (auto* form = qobject_cast<TBasisKavForm*>(window())) form->showFailure(failure);
    }
}

// The found code only replaces the text; the desk checks it when the editor loses the focus.
// Without a result the text stays, and the editor gets the focus in each case.
void TProjeRehber::lookUp(TKavEdit& edit) {
    try {
        if (const auto code = desk_.lookUpProject()) edit.setText(qt(*code));
    } catch (const std::exception& failure) {
        if (auto* form = qobject_cast<TBasisKavForm*>(window())) form->showFailure(failure);
    }
    edit.setFocus();
}

} // namespace talvoren::ui
