#pragma once

#include "platform/windows/mail_windows.hpp"
#include "ui/controls/lookup_button.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/basis_form.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvoren::ui {

/// Chooses an e-mail design of one kind by its name, typed or taken from the lookup.
class TfrmEPostaForm final : public TBasisKavForm {
    Q_OBJECT

public:
    TfrmEPostaForm(WindowHost& host, const EmailDesignSheet& sheet, EmailDesignDesk& desk);

    /// The design chosen with "Tamam"; -1 otherwise.
    int chosen() const { return accepted_ ? chosen_ : -1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The design of the name typed: false, with the focus back in the name, for an unknown one.
    bool lookUp();
    void tamamClick();

    EmailDesignDesk& desk_;
    int chosen_ = -1;
    bool accepted_ = false;

    QLabel lblTip_{"Dizayn Tipi", this};
    QLineEdit edTip_{this};
    QLabel lblIsim_{"Dizayn Adı", this};
    TKavEdit neIsim_{this};
    TRehberBtn rbDizayn_{this};
    QLabel lblAciklama_{"Açıklama", this};
    QLineEdit neAciklama_{this};
    QPushButton btnTamam_{"&Tamam", this};
    QPushButton btnIptal_{"İ&ptal", this};
};

} // namespace talvoren::ui
