/*
 * Sets up card forms that delete themselves when closed, and lets their closing go ahead.
 */
#include "ui/forms/plain_form.hpp"

#include <QCloseEvent>

namespace talvoren::ui {
namespace {

void makeCardForm(QWidget& form) {
    form.setAttribute(Qt::WA_DeleteOnClose);
    auto font = form.font();
    font.setFamily("MS Sans Serif");
    form.setFont(font);
}

} // namespace

TFormChild::TFormChild(WindowHost& host, QWidget* owner, WithModule codes) : TKavForm{host, owner, codes} {
    makeCardForm(*this);
}

TFormChild::TFormChild(WindowHost& host, QWidget* owner, WithModuleIndex codes) : TKavForm{host, owner, codes} {
    makeCardForm(*this);
}

void TFormChild::closeEvent(QCloseEvent* event) {
    // The event is accepted after the base has run, so an ignore() made there does not keep the
    // card open.
    TKavForm::closeEvent(event);
    event->accept();
}

} // namespace talvoren::ui
