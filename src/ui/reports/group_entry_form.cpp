/*
 * Asks for one new group code and its name above a read-only list of the codes the desk already
 * has. The flow rests on the tab order: a one-pixel edit behind the name receives the focus when
 * the person tabs on, and that stores the entry. A stored entry closes the form, a refused one
 * sends the person back to the code.
 */
#include "ui/reports/group_entry_form.hpp"

#include "ui/forms/shown_text.hpp"
#include "ui/windows/guarded.hpp"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QTimer>

namespace talvoren::ui {
TGrInput_Form::TGrInput_Form(WindowHost& host, const GroupEntrySheet& sheet, GroupCodeDesk& desk, QWidget* owner)
    : TKavForm{host, owner, WithModule{}}, desk_{desk} {
    setObjectName("GrInput_Form");
    setWindowFlag(Qt::Dialog);
    setWindowTitle(qt(sheet.caption));
    const std::pair<QWidget*, const char*> names[] = {{&grup_kod_l_, "grup_kod_l"},   {&grup_kod_, "grup_kod"},
                                                      {&grup_isim_l_, "grup_isim_l"}, {&grup_isim_, "grup_isim"},
                                                      {&golge_text_, "golge_text"},   {&Grup_Grid_, "Grup_Grid"}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    grup_kod_l_.setText(qt(sheet.codeCaption));
    grup_isim_l_.setText(qt(sheet.nameCaption));
    golge_text_.setFixedWidth(1);
    golge_text_.setFrame(false);

    // The row numbers are the grid's first column.
    codes_.setColumns({{qt(sheet.codeCaption), [](const GroupCode& code) { return qt(code.code); }},
                       {qt(sheet.nameCaption), [](const GroupCode& code) { return qt(code.name); }}});
    codes_.setRecords(desk_.codes());
    Grup_Grid_.setModel(&codes_);
    Grup_Grid_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grup_Grid_.setSelectionBehavior(QAbstractItemView::SelectRows);
    Grup_Grid_.setFocusPolicy(Qt::NoFocus);
    Grup_Grid_.setAlternatingRowColors(true);
    Grup_Grid_.setWordWrap(false);
    Grup_Grid_.horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QGridLayout{this};
    layout->addWidget(&grup_kod_l_, 0, 0);
    layout->addWidget(&grup_kod_, 0, 1);
    layout->addWidget(&grup_isim_l_, 1, 0);
    layout->addWidget(&grup_isim_, 1, 1);
    layout->addWidget(&golge_text_, 1, 2);
    layout->addWidget(&Grup_Grid_, 2, 0, 1, 3);
    layout->setRowStretch(2, 1);
    grup_kod_.setText(qt(sheet.code));
}

// The form lives on the stack for the length of ShowModal, so it is gone when this call returns.
void TGrInput_Form::GrupKoduGir(WindowHost& host, const GroupEntrySheet& sheet, GroupCodeDesk& desk, QWidget* owner) {
    TGrInput_Form form{host, sheet, desk, owner};
    form.ShowModal();
}

void TGrInput_Form::showEvent(QShowEvent* event) {
    TKavForm::showEvent(event);
    // The focus is set from the event loop, once the showing is done, and goes to the name because
    // the code comes from the sheet.
    QTimer::singleShot(0, &grup_isim_, [this] { grup_isim_.setFocus(); });
}

bool TGrInput_Form::eventFilter(QObject* watched, QEvent* event) {
    // Storing waits for the event loop, so that the focus change behind it is finished before the
    // form moves the focus again or closes.
    if (watched == &golge_text_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, guarded(*this, [this] { golge_textEnter(); }));
    return TKavForm::eventFilter(watched, event);
}

// The code is trimmed, the name is taken as typed. If append throws, close() is not reached.
void TGrInput_Form::golge_textEnter() {
    // An empty code is not stored; the person is taken back to it.
    if (!desk_.append({grup_kod_.text().trimmed().toStdString(), grup_isim_.text().toStdString()}))
        return grup_kod_.setFocus();
    close();
}

} // namespace talvoren::ui
