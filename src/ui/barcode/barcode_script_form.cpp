/*
 * Lets the script for a form's 2-D codes be edited, saved or deleted in a modal form. The
 * constructor fills the editor and wires the buttons; save() and remove() change the store through
 * the host, set the modal result and call close(). That leads to closeEvent, which asks first
 * unless remove() has set deleted_. The result has to be set before close(), because a refused
 * close resets it to 0.
 */
#include "ui/barcode/barcode_script_form.hpp"

#include "ui/dialogs/message_dialogs.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int deleteQuestion = 1427;
constexpr int closeQuestion = 1401;
const QString newScript = QString::fromUtf8("'Kare barkod işlemleri için \"DataMatrix\" nesnesini kullanabilirsiniz.");

} // namespace

TfrmKareBarkodScript::TfrmKareBarkodScript(WindowHost& host, TBasisKavForm* targetForm, BarcodeScriptKey key,
                                           BarcodeScript script, std::shared_ptr<ScriptObjectHandle> dataMatrix,
                                           QWidget* targetControl)
    : TKavForm{host, nullptr, WithModule{}}, targetForm_{targetForm}, key_{std::move(key)}, script_{std::move(script)} {
    setObjectName("frmKareBarkodScript");
    setWindowTitle(QString::fromUtf8("Karekod barkod için script giriş ekranı"));
    kvcDizayn.setObjectName("kvcDizayn");
    kvcDizayn.Prepare();
    // A negative recId marks a script without a stored record: the editor then starts from the
    // hint, and the delete button stays hidden.
    kvcDizayn.setPlainText(script_.recId >= 0 ? QString::fromStdString(script_.code) : newScript);
    kvcDizayn.setOption(TKVCEXP::Option::first, true);
    kvcDizayn.setOption(TKVCEXP::Option::second, true);
    kvcDizayn.AddNamedObject("DataMatrix", std::move(dataMatrix));

    information.setObjectName("pnlBilgi");
    information.setText(
        QString::fromUtf8("Form üzerinden aktif bileşenden itibaren çalıştırılacak script kodlarını yazınız"));
    lbKey.setObjectName("lbKey");
    auto keyText = "Karekod - Tablo anahtar : " + QString::fromStdString(key_.form) + " - ";
    if (targetControl != nullptr) keyText += targetControl->objectName();
    lbKey.setText(keyText);

    const std::pair<QPushButton*, std::array<const char*, 2>> buttons[] = {{&btnSave, {"btnSave", "&Sakla ve kapat"}},
                                                                           {&btnClose, {"btnClose", "&Kapat"}},
                                                                           {&btnDelete, {"btnDelete", "Si&l"}}};
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (const auto& [button, texts] : buttons) {
        button->setObjectName(texts[0]);
        button->setText(QString::fromUtf8(texts[1]));
        row->addWidget(button);
    }
    btnDelete.setVisible(script_.recId >= 0);
    // Qt does not let exceptions pass through its event loop, so a failure is shown here. When the
    // store throws, close() is not reached and the typed text stays in the editor.
    connect(&btnSave, &QPushButton::clicked, this, [this] {
        try {
            save();
        } catch (const std::exception& failure) {
            showFailure(failure);
        }
    });
    connect(&btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(&btnDelete, &QPushButton::clicked, this, [this] {
        try {
            remove();
        } catch (const std::exception& failure) {
            showFailure(failure);
        }
    });

    auto* layout = new QVBoxLayout{this};
    layout->addWidget(&information);
    layout->addWidget(&kvcDizayn, 1);
    layout->addWidget(&lbKey);
    layout->addLayout(row);
    resize(600, 360);
}

void TfrmKareBarkodScript::save() {
    // The returned script replaces script_, so if the user refuses to close, the next save carries
    // the recId that the store gave.
    script_ =
        host().scripts().saveBarcodeScript(key_, {script_.recId, kvcDizayn.toPlainText().trimmed().toStdString()});
    setModalResult(mrOk);
    close();
}

void TfrmKareBarkodScript::remove() {
    if (!confirmed(deleteQuestion)) return;
    host().scripts().deleteBarcodeScript(script_.recId);
    // Reached only when the store did not throw. deleted_ must be set before close(), or
    // closeEvent would ask its question about a script that is gone.
    script_ = {};
    deleted_ = true;
    setModalResult(mrCancel);
    close();
}

bool TfrmKareBarkodScript::confirmed(int generalMessage) {
    // The message number is looked up negated, 1427 as -1427. Any answer other than yes counts as
    // a refusal.
    return showMessageDialog({.text = tagText(-generalMessage).toStdString(),
                              .title = windowTitle().toStdString(),
                              .buttons = DialogButtons::yesNo,
                              .icon = DialogIcon::question}) == DialogAnswer::yes;
}

void TfrmKareBarkodScript::closeEvent(QCloseEvent* event) {
    if (!deleted_ && !confirmed(closeQuestion)) {
        // Takes back the mrOk that save() set before close(), so the form that stays open carries
        // no result.
        setModalResult(0);
        event->ignore();
        return;
    }
    TKavForm::closeEvent(event);
}

} // namespace talvoren::ui
