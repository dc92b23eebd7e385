#pragma once

#include "ui/forms/basis_form.hpp"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace talvoren::ui {

/// Asks for the file that a Word output is saved under: typed, or chosen in the save dialog.
class TfrmMsWordForm final : public TBasisKavForm {
    Q_OBJECT

public:
    TfrmMsWordForm(WindowHost& host, const QString& fileName);

    /// The name in the edit; the form was left with OK when `accepted`.
    QString fileName() const { return DosyaAdi_.text(); }
    bool accepted() const { return accepted_; }

private:
    void sbDialogClick();

    bool accepted_ = false;
    QFrame pnlDosyaAdi_{this};
    QLabel DosyaAdi_L_{"Dosya Adı", &pnlDosyaAdi_};
    QLineEdit DosyaAdi_{&pnlDosyaAdi_};
    QToolButton sbDialog_{&pnlDosyaAdi_};
    QFrame pnlMenu_{this};
    QPushButton Okbtn_{"&Tamam", &pnlMenu_};
    QPushButton Iptbtn_{"İ&ptal", &pnlMenu_};
};

} // namespace talvoren::ui
