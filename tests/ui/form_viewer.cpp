// form_viewer NAME: opens a sample form (AccountCard, or MainForm: the card inside the module main form) over a copy of
// the sample company, under whatever display is set, and ends when the form is closed. It serves the screenshots.

#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/controls/kav_edit.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/kav_form.hpp"
#include "ui/grids/str_grid.hpp"
#include "ui/main/bas_g_frm.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <cstdio>
#include <string_view>

namespace talvoren {
namespace {

/// An account's card: its name and payment term bound to the record, and the accounts of the company below.
class AccountCard final : public ui::TKavForm {
public:
    AccountCard(TXQuery& account, TXQuery& accounts) : TKavForm{sessionWindowHost(), nullptr, ui::WithModule{5, 12}} {
        setObjectName("frmCariKart");
        setWindowTitle("Cari Kart");
        auto* fields = new QFormLayout;
        addBound(*fields, account, "CARI_KOD", "Kod").setReadOnly(true);
        addBound(*fields, account, "CARI_ISIM", "Ünvan");
        addBound(*fields, account, "VADE_GUNU", "Vade günü");
        auto& risk = addBound(*fields, account, "RISK_SINIRI", "Risk sınırı");
        risk.setComma(true);
        risk.setDecimal(2);
        risk.setAlignment(ui::TAlignment::taRightJustify);
        risk.refreshFromField();
        auto* vat = new QCheckBox{"Dövizli", this};
        vat->setObjectName("DOVIZLI__1");
        fields->addRow(vat);

        auto* grid = new ui::TStrGrid{this};
        grid->setObjectName("grdCariler");
        grid->setColCount(5);
        for (const auto* title : {"Kod", "Ünvan", "İl", "Vade"}) grid->addColumn().setTitle(QString::fromUtf8(title));
        grid->StrColumns(3).setAlignment(ui::TAlignment::taRightJustify);
        grid->setColWidths(2, 180);
        int row = 1;
        for (auto& listed : accounts) {
            grid->setRowCount(row + 1);
            int column = 1;
            for (const auto* name : {"CARI_KOD", "CARI_ISIM", "CARI_IL", "VADE_GUNU"})
                grid->setCells(column++, row, QString::fromStdString(listed[name].DisplayText()));
            ++row;
        }
        grid->MarkedRows() << grid->RowKey(2);

        auto* layout = new QVBoxLayout{this};
        layout->addLayout(fields);
        layout->addWidget(grid);
        resize(560, 360);
    }

private:
    ui::TKavEdit& addBound(QFormLayout& fields, TXQuery& account, const char* name, const char* caption) {
        auto* edit = new ui::TKavEdit{this};
        edit->setObjectName(name);
        edit->bind(bindField(account, name));
        fields.addRow(QString::fromUtf8(caption), edit);
        return *edit;
    }
};

/// The main form keeps Escape for its cards, and a window that no window manager activated has no focus to give
/// them: here Escape anywhere ends the viewer.
class EscapeCloses final : public QObject {
public:
    explicit EscapeCloses(QWidget& window) : window_{window} { qApp->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        window_.close();
        return true;
    }

private:
    QWidget& window_;
};

} // namespace
} // namespace talvoren

int main(int argc, char** argv) {
    using namespace talvoren;
    const std::string_view name = argc == 2 ? argv[1] : "";
    if (name != "AccountCard" && name != "MainForm") {
        std::fputs("usage: form_viewer AccountCard|MainForm\n", stderr);
        return 2;
    }
    QApplication application{argc, argv};
    test::TestCompany demo;
    demo.addSample();
    const test::TestSession session{demo};
    TXQuery account;
    account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'M002'");
    TXQuery accounts;
    accounts.OpenSQL("SELECT CARI_KOD, CARI_ISIM, CARI_IL, VADE_GUNU FROM TBLCASABIT ORDER BY CARI_KOD");
    if (name == "AccountCard") {
        AccountCard card{account, accounts};
        card.show();
        return application.exec();
    }
    ui::TBasGFrm main{sessionWindowHost(), nullptr, ui::WithModule{5, 0}};
    main.setWindowTitle("Talvoren - Cari");
    main.resize(640, 400);
    auto* fatura = main.mnKayit().addAction("Cari Kart");
    fatura->setObjectName("KAYIT__5__12");
    main.show();
    auto* card = new AccountCard{account, accounts};
    card->setAttribute(Qt::WA_DeleteOnClose);
    // Escape closes the card, and with it the viewer.
    QObject::connect(card, &QObject::destroyed, &main, &QWidget::close);
    main.addChild(*card);
    card->findChild<QWidget*>("CARI_ISIM")->setFocus();
    EscapeCloses escape{main};
    card->parentWidget()->resize(600, 250);
    ui::ToolbarSorguAta(main, toolbarDataset(account));
    return application.exec();
}
