/*
 * Asks for one file name and remembers whether the form was left with OK. The constructor fills
 * the captions, lays out a fixed-size form and connects the controls; the browse button opens a
 * save dialog that only rewrites the edit. OK and cancel both set the accepted flag and the modal
 * result before closing, so the caller can rely on either.
 */
#include "ui/printing/word_file_form.hpp"

#include "ui/dialogs/file_dialog.hpp"
#include "ui/printing/form_texts.hpp"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int printModule = 29;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

namespace message {
constexpr int caption = 431;
constexpr int fileName = 78;
constexpr int ok = 161;
constexpr int cancel = 162;
} // namespace message

// The output is a .docx package, so the dialog offers that kind of file.
const QString wordFilter = "Word Dosyaları (*.docx)";
const QString wordExtension = "DOCX";

} // namespace

TfrmMsWordForm::TfrmMsWordForm(WindowHost& host, const QString& fileName)
    : TBasisKavForm{host, nullptr, WithModule{-1, -1}} {
    setObjectName("frmMsWordForm");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont tahoma{"Tahoma"};
    tahoma.setPointSize(8);
    setFont(tahoma);
    // Each caption is looked up by number within one module, and the text already on the control
    // is handed along as the standing one.
    const auto text = [&host](int number, const QString& standing) {
        return messageOr(host, number, printModule, standing);
    };
    setWindowTitle(text(message::caption, "Dosya Yolu Sorgulaması"));
    DosyaAdi_L_.setText(text(message::fileName, DosyaAdi_L_.text()));
    Okbtn_.setText(text(message::ok, Okbtn_.text()));
    Iptbtn_.setText(text(message::cancel, Iptbtn_.text()));
    const std::pair<QObject*, const char*> names[] = {{&pnlDosyaAdi_, "pnlDosyaAdi"},
                                                      {&DosyaAdi_L_, "DosyaAdi_L"},
                                                      {&DosyaAdi_, "DosyaAdi"},
                                                      {&sbDialog_, "sbDialog"},
                                                      {&pnlMenu_, "pnlMenu"},
                                                      {&Okbtn_, "Okbtn"},
                                                      {&Iptbtn_, "Iptbtn"}};
    for (const auto& [component, name] : names) component->setObjectName(name);

    DosyaAdi_.setText(fileName);
    sbDialog_.setText("...");
    sbDialog_.setFocusPolicy(Qt::NoFocus);
    Okbtn_.setDefault(true);
    Okbtn_.setAutoDefault(true);

    pnlDosyaAdi_.setFixedHeight(40);
    auto* name = new QHBoxLayout{&pnlDosyaAdi_};
    name->setContentsMargins(8, 8, 8, 4);
    name->addWidget(&DosyaAdi_L_);
    name->addWidget(&DosyaAdi_, 1);
    name->addWidget(&sbDialog_);
    auto* buttons = new QHBoxLayout{&pnlMenu_};
    buttons->setContentsMargins(8, 0, 8, 4);
    buttons->addStretch(1);
    buttons->addWidget(&Okbtn_);
    buttons->addWidget(&Iptbtn_);
    auto* whole = new QVBoxLayout{this};
    // The form is only 68 high: the name panel takes 40, which leaves 28 for the buttons, or 24
    // after their bottom margin of 4. Default margins or spacing here would squeeze them.
    whole->setContentsMargins({});
    whole->setSpacing(0);
    whole->addWidget(&pnlDosyaAdi_);
    whole->addWidget(&pnlMenu_, 1);
    setFixedSize(428, 68);
    // Centres the form on the free area of the screen. With an area of 1920 by 1040 at the origin,
    // the centres are (959, 519) and (213, 33), so the form moves to (746, 486). Without a screen
    // it stays where it is.
    if (const auto* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(&sbDialog_, &QToolButton::clicked, this, [this] { sbDialogClick(); });
    connect(&Okbtn_, &QPushButton::clicked, this, [this] {
        accepted_ = true;
        setModalResult(mrOk);
        close();
    });
    const auto cancel = [this] {
        accepted_ = false;
        setModalResult(mrCancel);
        close();
    };
    connect(&Iptbtn_, &QPushButton::clicked, this, cancel);
    connect(new QShortcut{Qt::Key_Escape, this}, &QShortcut::activated, this, cancel);
    // Return in the edit clicks OK, so both run the same handler.
    connect(&DosyaAdi_, &QLineEdit::returnPressed, &Okbtn_, &QPushButton::click);
    DosyaAdi_.setFocus();
}

// Starts the save dialog from the name now in the edit and writes the choice back there.
// Cancelling leaves the edit as it was, and nothing is saved here.
void TfrmMsWordForm::sbDialogClick() {
    QFileDialog sdDosyaAdi{this, {}, DosyaAdi_.text(), wordFilter};
    sdDosyaAdi.setObjectName("sdDosyaAdi");
    sdDosyaAdi.setOption(QFileDialog::DontUseNativeDialog);
    useHomeDates(sdDosyaAdi);
    sdDosyaAdi.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is added only to a name that has none: "rapor" comes back as "rapor.DOCX", while
    // "rapor.docx" is kept.
    sdDosyaAdi.setDefaultSuffix(wordExtension);
    if (sdDosyaAdi.exec() == QDialog::Accepted && !sdDosyaAdi.selectedFiles().isEmpty())
        DosyaAdi_.setText(sdDosyaAdi.selectedFiles().front());
}

} // namespace talvoren::ui
