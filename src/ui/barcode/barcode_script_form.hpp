#pragma once

#include "platform/windows/window_scripts.hpp"
#include "ui/exceptions/script_editor.hpp"
#include "ui/forms/plain_form.hpp"

#include <QLabel>
#include <QPushButton>

namespace talvoren::ui {

/// Where the script of a form's 2-D codes is written: saved into the store, or deleted from it. It asks before it
/// closes, unless the script was deleted.
class TfrmKareBarkodScript final : public TKavForm {
    Q_OBJECT

public:
    TfrmKareBarkodScript(WindowHost& host, TBasisKavForm* targetForm, BarcodeScriptKey key, BarcodeScript script,
                         std::shared_ptr<ScriptObjectHandle> dataMatrix, QWidget* targetControl);

    const BarcodeScript& script() const { return script_; }
    TKVCEXP& editor() { return kvcDizayn; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void save();
    void remove();
    bool confirmed(int generalMessage);

    QPointer<TBasisKavForm> targetForm_;
    BarcodeScriptKey key_;
    BarcodeScript script_;
    bool deleted_ = false;

    TKVCEXP kvcDizayn{*this};
    QLabel information{this};
    QLabel lbKey{this};
    QPushButton btnSave{this};
    QPushButton btnClose{this};
    QPushButton btnDelete{this};
};

} // namespace talvoren::ui
