/*
 * Builds a dialog around a restriction frame and lets the desk decide whether OK may close it. The
 * frame works on the desk's own frame object, so the dialog copies nothing back on closing; its
 * result tells whether the desk agreed.
 */
#include "ui/reports/multi_restriction_dialog.hpp"

#include "ui/reports/restriction_frame.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace talvoren::ui {

TfrmCokluKisit::TfrmCokluKisit(MultiRestrictionDesk& desk, QWidget* parent) : QDialog{parent}, desk_{desk} {
    setObjectName("frmCokluKisit");
    setWindowTitle(QString::fromUtf8("Çoklu Yapılandırma Kodu Seçimi"));
    resize(515, 373);
    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pnlOrta = new QWidget{this};
    pnlOrta->setObjectName("pnlOrta");
    auto* middle = new QVBoxLayout{pnlOrta};
    middle->setContentsMargins(2, 2, 2, 2);
    vkEsnYapMas_ = new TViewKisit{desk_.frame(), pnlOrta};
    vkEsnYapMas_->setObjectName("vkEsnYapMas");
    // The frame must already have its first page here, as setTabText does nothing for an index
    // without a tab.
    vkEsnYapMas_->PC().setTabText(0, QString::fromStdString(desk_.RestrictionPageCaption()));
    middle->addWidget(vkEsnYapMas_);
    layout->addWidget(pnlOrta, 1);

    auto* pnlAlt = new QWidget{this};
    pnlAlt->setObjectName("pnlAlt");
    auto* bottom = new QHBoxLayout{pnlAlt};
    bottom->addStretch();
    btnOK_ = new QPushButton{QString::fromUtf8("&Tamam"), pnlAlt};
    btnOK_->setObjectName("btnOK");
    btnIpt_ = new QPushButton{QString::fromUtf8("İ&ptal"), pnlAlt};
    btnIpt_->setObjectName("btnIpt");
    bottom->addWidget(btnOK_);
    bottom->addWidget(btnIpt_);
    layout->addWidget(pnlAlt);

    // The database is asked before the dialog closes; a refusal keeps it open with the rows as they are.
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        if (desk_.btnOKClick()) accept();
    });
    // Cancel leaves without asking the desk, so a refused condition cannot keep the dialog open.
    connect(btnIpt_, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace talvoren::ui
