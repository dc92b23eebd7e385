/*
 * Puts a template's text into a dialog and ends in one of two ways. Saving, by button or by the
 * standard save key, passes the text through the check given to the constructor; only an accepted
 * text is kept, with result 1. Giving up, by button or Escape, empties what was kept and sets
 * result 2.
 */
#include "ui/printing/template_editor_form.hpp"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QShortcut>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int mrOk = 1;
constexpr int mrCancel = 2;

} // namespace

TfrmTemplateEditor::TfrmTemplateEditor(WindowHost& host, const TemplateEditSheet& sheet, Check check)
    : TBasisKavForm{host, nullptr, WithModule{-1, -1}}, check_{std::move(check)} {
    setObjectName("frmTemplateEditor");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowTitle(QString::fromStdString(sheet.title));
    const std::pair<QObject*, const char*> names[] = {{&Editor_, "Editor"},
                                                      {&Functions_, "Functions"},
                                                      {&pnlMenu_, "pnlMenu"},
                                                      {&Kaydetbtn_, "Kaydetbtn"},
                                                      {&Iptbtn_, "Iptbtn"}};
    for (const auto& [component, name] : names) component->setObjectName(name);

    // A template is read by its columns, so it is edited in a fixed-width font and never wrapped.
    Editor_.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Editor_.setLineWrapMode(QPlainTextEdit::NoWrap);
    Editor_.setPlainText(QString::fromStdString(sheet.text));
    for (const auto& function : sheet.functions) Functions_.addItem(QString::fromStdString(function));
    // A click in the list leaves the caret and the selection in the editor, as the list never
    // takes the focus.
    Functions_.setFocusPolicy(Qt::NoFocus);

    auto* buttons = new QHBoxLayout{&pnlMenu_};
    buttons->setContentsMargins(8, 4, 8, 4);
    buttons->addStretch(1);
    buttons->addWidget(&Kaydetbtn_);
    buttons->addWidget(&Iptbtn_);
    auto* sides = new QHBoxLayout;
    sides->addWidget(&Editor_, 3);
    sides->addWidget(&Functions_, 1);
    auto* whole = new QVBoxLayout{this};
    whole->addLayout(sides, 1);
    whole->addWidget(&pnlMenu_);
    resize(900, 600);

    connect(&Kaydetbtn_, &QPushButton::clicked, this, [this] { save(); });
    connect(new QShortcut{QKeySequence::Save, this}, &QShortcut::activated, this, [this] { save(); });
    const auto cancel = [this] {
        saved_.reset();
        setModalResult(mrCancel);
        close();
    };
    connect(&Iptbtn_, &QPushButton::clicked, this, cancel);
    connect(new QShortcut{Qt::Key_Escape, this}, &QShortcut::activated, this, cancel);
    Editor_.setFocus();
}

void TfrmTemplateEditor::save() {
    auto text = Editor_.toPlainText().toStdString();
    // An empty answer means accepted; any other text is the reason shown to the person. The check
    // is called without a test, so the form must be built with a callable one.
    if (const auto why = check_(text); !why.empty()) {
        QMessageBox box{QMessageBox::Warning, windowTitle(), QString::fromStdString(why), QMessageBox::Ok, this};
        box.setObjectName("TemplateRefused");
        box.exec();
        Editor_.setFocus();
        return;
    }
    // The checked string itself is moved into the result, so what the caller reads is exactly what
    // was checked. It has to be in place before close(), after which the caller may read it.
    saved_ = std::move(text);
    setModalResult(mrOk);
    close();
}

} // namespace talvoren::ui
