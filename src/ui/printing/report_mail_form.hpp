#pragma once

#include "platform/windows/mail_windows.hpp"
#include "ui/controls/lookup_button.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/windows/serial_test_form.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace talvoren::ui {

/// The report e-mail form: recipients, copy, subject and body of a mail that carries one file, signed when asked.
/// The server makes, signs and sends the file; the form closes once it has sent, and stays open when it could not.
class TfrmEPosta final : public TBasisKavForm {
    Q_OBJECT

public:
    TfrmEPosta(WindowHost& host, const ReportMailSheet& sheet, ReportMailDesk& desk);

private:
    void tamamClick();
    void addAddress(TRehberBtn& button, QLineEdit& edit);
    QLineEdit& fieldOf(ReportMailOutcome::Field field);

    ReportMailDesk& desk_;

    QWidget pnTop_{this};
    QLabel Image1_{&pnTop_};
    QLabel Baslik_{&pnTop_};
    QLabel edKime_L_{"Kime", this};
    QLineEdit edKime_{this};
    TRehberBtn rbEPosta1_{this};
    QLabel edKopya_L_{"Kopya", this};
    QLineEdit edKopya_{this};
    TRehberBtn rbEPosta2_{this};
    QLabel edKonu_L_{"Konu", this};
    QLineEdit edKonu_{this};
    QPlainTextEdit mAcik_{this};
    QLabel rgDosya_L_{"Dosya", this};
    TRadioGroup rgDosya_;
    QToolButton sbBrowse_{this};
    QCheckBox cbSignFile_{"Dosya imzala", this};
    QPushButton btnTamam_{"&Tamam", this};
    QPushButton btnIptal_{"İ&ptal", this};
};

} // namespace talvoren::ui
