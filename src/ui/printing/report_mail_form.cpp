/*
 * Fills the report mail form from a ReportMailSheet and hands the person's actions to a
 * ReportMailDesk. Choosing a format, browsing, looking up an address and sending each call the
 * desk; the form itself only gathers the fields and shows the outcome. After a send, that outcome
 * decides whether the form closes, moves the focus to a field or shows a message. The desk is held
 * by reference, so it must outlive the form.
 */
#include "ui/printing/report_mail_form.hpp"

#include "ui/forms/components.hpp"
#include "ui/windows/guarded.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int reportModuleIndex = 23;
// Numbers that the constructor attaches to the form, its labels and its buttons. browseHint is the
// exception: it is attached to nothing and serves to fetch the tool tip's text.
enum Tag {
    formTag = -1381,
    toTag = 1382,
    copyTag = 1383,
    subjectTag = 1384,
    fileTag = 220,
    okTag = -23,
    cancelTag = -24,
    signTag = -2168,
    browseHint = -1277
};
constexpr int stringField = 1; // the class library's ftString

QStringList itemsOf(const ReportMailSheet& sheet) {
    QStringList items;
    for (const auto& each : sheet.formats) items << QString::fromStdString(each);
    return items;
}

/// Over the addresses of the accounts, the key first.
void lookUpAddresses(TRehberBtn& button) {
    button.setProperty("LUTableName", "CARIEMAILOTR");
    button.setProperty("LUReturnFieldId", 0);
    button.setColumn(1, "E-Posta", stringField, "EMAIL");
    button.setColumn(2, "Ünvan", stringField, "Unvan");
    button.setColumn(3, "Yetkili Kişi", stringField, "YETKILIKISI");
    button.setColumn(4, "Cari Kodu", stringField, "CARI_KODU");
    button.setColumn(5, "Cari Adı", stringField, "CARI_ADI");
    button.setLUFormCaption("Kavrin E-Posta");
    // Keeps the button out of the Tab order, so that Tab goes from one edit to the next.
    button.setFocusPolicy(Qt::NoFocus);
}

} // namespace

TfrmEPosta::TfrmEPosta(WindowHost& host, const ReportMailSheet& sheet, ReportMailDesk& desk)
    : TBasisKavForm{host, nullptr, WithModuleIndex{reportModuleIndex}},
      desk_{desk},
      rgDosya_{"rgDosya", {}, itemsOf(sheet), static_cast<int>(sheet.formats.size()), this} {
    setObjectName("frmEPosta");
    setWindowTitle("Kavrin E-Posta");
    setWindowFlag(Qt::Dialog);
    setTag(formTag);
    const std::pair<QObject*, const char*> names[] = {
        {&Image1_, "Image1"},       {&Baslik_, "Baslik"},         {&edKime_L_, "edKime_L"}, {&edKime_, "edKime"},
        {&rbEPosta1_, "rbEPosta1"}, {&edKopya_L_, "edKopya_L"},   {&edKopya_, "edKopya"},   {&rbEPosta2_, "rbEPosta2"},
        {&edKonu_L_, "edKonu_L"},   {&edKonu_, "edKonu"},         {&mAcik_, "mAcik"},       {&rgDosya_L_, "rgDosya_L"},
        {&sbBrowse_, "sbBrowse"},   {&cbSignFile_, "cbSignFile"}, {&btnTamam_, "btnTamam"}, {&btnIptal_, "btnIptal"}};
    for (const auto& [component, name] : names) component->setObjectName(name);
    const std::pair<QObject*, int> tags[] = {{&edKime_L_, toTag},    {&edKopya_L_, copyTag}, {&edKonu_L_, subjectTag},
                                             {&rgDosya_L_, fileTag}, {&btnTamam_, okTag},    {&btnIptal_, cancelTag},
                                             {&cbSignFile_, signTag}};
    // Needs the full name, because inside the class the form's own setTag, called above with one
    // argument, hides the free function.
    for (const auto& [component, tag] : tags) talvoren::ui::setTag(*component, tag);

    pnTop_.setAutoFillBackground(true);
    pnTop_.setPalette(QPalette{Qt::white});
    Baslik_.setAlignment(Qt::AlignCenter);
    Baslik_.setWordWrap(true);
    Baslik_.setText(QString::fromStdString(sheet.title));
    edKonu_.setText(QString::fromStdString(sheet.subject));
    mAcik_.setPlainText(QString::fromStdString(sheet.body));
    // Set before OnClick is connected below, so the starting format is not reported to the desk as
    // a choice of the person.
    rgDosya_.setItemIndex(sheet.format);
    rgDosya_.setEnabled(sheet.formatChosen);
    sbBrowse_.setText("...");
    // An ampersand marks the shortcut letter in a caption, but a tool tip would show it as a
    // character.
    sbBrowse_.setToolTip(tagText(browseHint).remove('&'));
    sbBrowse_.setFocusPolicy(Qt::NoFocus);
    for (auto* button : {&rbEPosta1_, &rbEPosta2_}) {
        lookUpAddresses(*button);
        button->setVisible(sheet.addressLookup);
    }

    // With mailing of reports switched off, the form shows and nothing can be entered or sent.
    edKime_.setEnabled(sheet.entry);
    // Follows the state of edKime_, so one flag of the sheet governs the whole entry. btnIptal_ is
    // not in the list and still closes a form that is switched off; rgDosya_ keeps the state that
    // formatChosen gave it.
    for (QWidget* control : std::initializer_list<QWidget*>{&rbEPosta1_, &edKopya_, &rbEPosta2_, &edKonu_, &cbSignFile_,
                                                            &btnTamam_, &mAcik_})
        control->setEnabled(edKime_.isEnabled());
    for (auto* label : {&edKime_L_, &edKopya_L_, &edKonu_L_})
        label->setBackgroundRole(edKime_.isEnabled() ? QPalette::Window : QPalette::Button);
    btnTamam_.setDefault(true);

    auto* top = new QHBoxLayout{&pnTop_};
    top->addWidget(&Image1_);
    top->addWidget(&Baslik_, 1);
    auto* grid = new QGridLayout;
    // Places one line of the grid. Without a button the third column stays empty, as in the
    // subject's line.
    const auto row = [grid](int at, QLabel& label, QLineEdit& edit, TRehberBtn* button) {
        grid->addWidget(&label, at, 0);
        grid->addWidget(&edit, at, 1);
        if (button) grid->addWidget(button, at, 2);
    };
    row(0, edKime_L_, edKime_, &rbEPosta1_);
    row(1, edKopya_L_, edKopya_, &rbEPosta2_);
    row(2, edKonu_L_, edKonu_, nullptr);
    grid->addWidget(&mAcik_, 3, 0, 1, 3);
    grid->addWidget(&rgDosya_L_, 4, 0);
    auto* file = new QHBoxLayout;
    file->addWidget(&rgDosya_, 1);
    file->addWidget(&sbBrowse_);
    grid->addLayout(file, 4, 1, 1, 2);
    grid->addWidget(&cbSignFile_, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&btnTamam_);
    buttons->addWidget(&btnIptal_);
    auto* page = new QVBoxLayout{this};
    page->addWidget(&pnTop_);
    page->addLayout(grid);
    page->addLayout(buttons);
    resize(460, 380);

    connect(&rgDosya_, &TRadioGroup::OnClick, this,
            guarded(*this, [this] { desk_.chooseFormat(rgDosya_.ItemIndex()); }));
    connect(&sbBrowse_, &QToolButton::clicked, this, guarded(*this, [this] { desk_.browse(); }));
    connect(&rbEPosta1_, &TRehberBtn::OnClick, this, guarded(*this, [this] { addAddress(rbEPosta1_, edKime_); }));
    connect(&rbEPosta2_, &TRehberBtn::OnClick, this, guarded(*this, [this] { addAddress(rbEPosta2_, edKopya_); }));
    connect(&btnTamam_, &QPushButton::clicked, this, guarded(*this, [this] { tamamClick(); }));
    // Closes without a call to the desk, so what was typed is dropped.
    connect(&btnIptal_, &QPushButton::clicked, this, [this] { close(); });
}

// Turns the key last picked in the lookup into an address through the desk. The address goes
// behind the text already in the field, with nothing put between the two, and an empty answer
// leaves the field as it was.
void TfrmEPosta::addAddress(TRehberBtn& button, QLineEdit& edit) {
    const auto address = desk_.addressOf(button.lastValue().toStdString());
    if (!address.empty()) edit.setText(edit.text() + QString::fromStdString(address));
}

// Falls back to edKime_ for whatever is neither copy nor subject. That includes none, so the
// caller has to rule none out first, as tamamClick does.
QLineEdit& TfrmEPosta::fieldOf(ReportMailOutcome::Field field) {
    using enum ReportMailOutcome::Field;
    return field == copy ? edKopya_ : field == subject ? edKonu_ : edKime_;
}

void TfrmEPosta::tamamClick() {
    // The editor ends its lines with a bare line feed and the mail body gets CR LF: "a\nb" goes
    // out as "a\r\nb". A tick in cbSignFile_ counts only while the box is enabled, so a box that
    // was switched off can't ask for a signature.
    const auto outcome = desk_.send({.to = edKime_.text().toStdString(),
                                     .copy = edKopya_.text().toStdString(),
                                     .subject = edKonu_.text().toStdString(),
                                     .body = mAcik_.toPlainText().replace('\n', "\r\n").toStdString(),
                                     .sign = cbSignFile_.isEnabled() && cbSignFile_.isChecked()});
    if (outcome.sent) {
        close();
        return;
    }
    // Tested ahead of the message: an outcome that names a field moves the focus there and its
    // message, if it has one, is not shown. The form stays open with its contents, so the person
    // can correct the field and send again.
    if (outcome.focus != ReportMailOutcome::Field::none) {
        fieldOf(outcome.focus).setFocus();
        return;
    }
    // Reached when nothing was sent and no field is to blame. An outcome without a message leaves
    // the form open and says nothing.
    if (!outcome.message.empty()) showFailure(std::runtime_error{outcome.message});
}

} // namespace talvoren::ui
