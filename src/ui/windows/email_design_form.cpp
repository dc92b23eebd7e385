/*
 * Lets a person pick an e-mail design by name, typed or taken from a lookup list. Leaving the name
 * box and pressing OK both go through lookUp, which asks the desk, shows the description and
 * records the design's number in chosen_. OK closes the form only when the name is found, while
 * Cancel clears the number first.
 */
#include "ui/windows/email_design_form.hpp"

#include "ui/windows/guarded.hpp"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>

namespace talvoren::ui {
namespace {

constexpr int designModule = 29;
constexpr int lookupCaptionMessage = 160;
constexpr int nameMessage = 164;
constexpr int descriptionMessage = 33;
constexpr int nameLength = 8;
constexpr int stringField = 1; // the class library's ftString
constexpr int mrOk = 1;

} // namespace

TfrmEPostaForm::TfrmEPostaForm(WindowHost& host, const EmailDesignSheet& sheet, EmailDesignDesk& desk)
    : TBasisKavForm{host, nullptr, WithModule{-1, -1}}, desk_{desk} {
    setObjectName("frmEPostaForm");
    setWindowTitle("EPosta Dizayn Sorgulama");
    setWindowFlag(Qt::Dialog);
    const std::pair<QObject*, const char*> names[] = {
        {&lblTip_, "lblTip"},         {&edTip_, "edTip"},       {&lblIsim_, "lblIsim"},
        {&neIsim_, "neIsim"},         {&rbDizayn_, "rbDizayn"}, {&lblAciklama_, "lblAciklama"},
        {&neAciklama_, "neAciklama"}, {&btnTamam_, "btnTamam"}, {&btnIptal_, "btnIptal"}};
    for (const auto& [component, name] : names) component->setObjectName(name);

    edTip_.setText(QString::number(sheet.kind));
    edTip_.setReadOnly(true);
    edTip_.setFocusPolicy(Qt::NoFocus);
    neIsim_.setMaxLength(nameLength);
    neIsim_.setText(QString::fromStdString(sheet.name));
    neAciklama_.setReadOnly(true);
    neAciklama_.setFocusPolicy(Qt::NoFocus);
    neAciklama_.setMinimumWidth(260);

    // These texts become column headings and a caption, so the ampersand that marks a shortcut key
    // is taken out.
    const auto text = [&host](int number) {
        return QString::fromStdString(host.messageText(number, designModule)).remove('&');
    };
    rbDizayn_.setProperty("LUTableName", "EPOSTADIZAYNSABIT");
    rbDizayn_.setColumn(1, text(nameMessage), stringField, "DZNADI");
    rbDizayn_.setColumn(2, text(descriptionMessage), stringField, "DZNACIK");
    rbDizayn_.setProperty("LURestriction", QString::fromStdString(sheet.restriction));
    rbDizayn_.setLUFormCaption(text(lookupCaptionMessage));
    rbDizayn_.setLUCustomEdit(&neIsim_);
    // Without a focus of its own, a click on the button does not take the focus from the name box,
    // so a half-typed name is not looked up first.
    rbDizayn_.setFocusPolicy(Qt::NoFocus);
    btnTamam_.setDefault(true);

    auto* grid = new QGridLayout{this};
    grid->addWidget(&lblTip_, 0, 0);
    grid->addWidget(&edTip_, 0, 1);
    grid->addWidget(&lblIsim_, 1, 0);
    auto* name = new QHBoxLayout;
    name->addWidget(&neIsim_);
    name->addWidget(&rbDizayn_);
    name->addStretch();
    grid->addLayout(name, 1, 1);
    grid->addWidget(&lblAciklama_, 2, 0);
    grid->addWidget(&neAciklama_, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&btnTamam_);
    buttons->addWidget(&btnIptal_);
    grid->addLayout(buttons, 3, 0, 1, 2);

    neIsim_.installEventFilter(this);
    connect(&btnTamam_, &QPushButton::clicked, this, guarded(*this, [this] { tamamClick(); }));
    // Moving to this button may already have looked the name up and filled chosen_, so it is
    // cleared again.
    connect(&btnIptal_, &QPushButton::clicked, this, [this] {
        chosen_ = -1;
        close();
    });
}

// The active window check leaves out focus lost to another window, where the person has not
// finished with the name.
bool TfrmEPostaForm::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the name for another control of the form looks it up, so that its description shows.
    if (watched == &neIsim_ && event->type() == QEvent::FocusOut && isActiveWindow() &&
        !neIsim_.text().trimmed().isEmpty())
        guarded(*this, [this] { lookUp(); })();
    return TBasisKavForm::eventFilter(watched, event);
}

// An unknown name resets the number to -1, empties the description and brings the person back to
// the name box. That waits for the event loop, as the call may come from the middle of a focus
// change.
bool TfrmEPostaForm::lookUp() {
    const auto found = desk_.design(neIsim_.text().trimmed().toStdString());
    chosen_ = found ? found->number : -1;
    neAciklama_.setText(found ? QString::fromStdString(found->description) : QString{});
    if (!found) QTimer::singleShot(0, &neIsim_, [this] { neIsim_.setFocus(); });
    return found.has_value();
}

void TfrmEPostaForm::tamamClick() {
    // Enter can press the default button while the focus is still in the name box, so the name is
    // looked up here again. The empty test comes first and keeps a blank name from the desk.
    if (neIsim_.text().trimmed().isEmpty() || !lookUp()) {
        neIsim_.setFocus();
        return;
    }
    // Reached only after a successful lookup, so chosen_ holds the number of the design found.
    accepted_ = true;
    setModalResult(mrOk);
    close();
}

} // namespace talvoren::ui
