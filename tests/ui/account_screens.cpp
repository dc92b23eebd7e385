// The account screens of form_viewer over the sample company: the account's card, alone or in the module main
// form, its list and its details.

#include "core/data/query.hpp"
#include "core/services/grid_dataset.hpp"
#include "core/services/window_host.hpp"
#include "form_viewer.hpp"
#include "printing/channel/output_channel.hpp"
#include "reports/accounting/account_card.hpp"
#include "reports/filters/configuration_restriction.hpp"
#include "reports/objects/relational_hosts.hpp"
#include "ui/controls/date_mask_edit.hpp"
#include "ui/controls/db_distinct_combo.hpp"
#include "ui/controls/db_edit.hpp"
#include "ui/controls/db_number.hpp"
#include "ui/controls/lookup_button.hpp"
#include "ui/controls/picture_panel.hpp"
#include "ui/controls/small_controls.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/grids/query_grid.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/main/main_form.hpp"
#include "ui/reports/restriction_frame.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <string_view>

namespace talvoren {
namespace {

/// An account's card: its name and payment term bound to the record, and the accounts of the company below.
class AccountCard final : public ui::TKavForm {
public:
    // Binds the fields to account and reads accounts once into the grid, which does not follow
    // that query afterwards. Module 5, 12 is the pair that the main form's action KAYIT__5__12
    // carries in its name.
    AccountCard(TXQuery& account, TXQuery& accounts) : TKavForm{sessionWindowHost(), nullptr, ui::WithModule{5, 12}} {
        setObjectName("frmCariKart");
        setWindowTitle("Cari Kart");
        auto* fields = new QFormLayout;
        addBound(*fields, account, "CARI_KOD", "Kod").setReadOnly(true);
        addBound(*fields, account, "CARI_ISIM", "Ünvan");
        addBound(*fields, account, "VADE_GUNU", "Vade günü");
        auto& risk = addBound(*fields, account, "RISK_SINIRI", "Risk sınırı");
        // The format is set after binding, when the text is already there, so refreshFromField has
        // to draw the value again with separators and two decimals.
        risk.setComma(true);
        risk.setDecimal(2);
        risk.setAlignment(ui::TAlignment::taRightJustify);
        risk.refreshFromField();
        auto* vat = new QCheckBox{"Dövizli", this};
        vat->setObjectName("DOVIZLI__1");
        fields->addRow(vat);

        auto* grid = new ui::TStrGrid{this};
        grid->setObjectName("grdCariler");
        // Five columns are the four titled ones and a leading column 0. StrColumns counts the
        // titled ones from 0, so 3 is Vade; widths and cells count the leading one too, so width 2
        // belongs to Ünvan.
        grid->setColCount(5);
        for (const auto* title : {"Kod", "Ünvan", "İl", "Vade"}) grid->addColumn().setTitle(QString::fromUtf8(title));
        grid->StrColumns(3).setAlignment(ui::TAlignment::taRightJustify);
        grid->setColWidths(2, 180);
        // Row 0 holds the titles. The grid grows before its cells are written: the first account
        // goes into row 1 of two.
        int row = 1;
        for (auto& listed : accounts) {
            grid->setRowCount(row + 1);
            int column = 1;
            for (const auto* name : {"CARI_KOD", "CARI_ISIM", "CARI_IL", "VADE_GUNU"})
                grid->setCells(column++, row, QString::fromStdString(listed[name].DisplayText()));
            ++row;
        }
        // Marks the second account by its key, so the sample must hold at least two.
        grid->MarkedRows() << grid->RowKey(2);

        auto* layout = new QVBoxLayout{this};
        layout->addLayout(fields);
        layout->addWidget(grid);
        resize(560, 360);
    }

private:
    // The field's name also becomes the object name, by which the viewer finds CARI_ISIM to give
    // it the focus. The edit belongs to the form; the reference lets the caller format it further.
    ui::TKavEdit& addBound(QFormLayout& fields, TXQuery& account, const char* name, const char* caption) {
        auto* edit = new ui::TKavEdit{this};
        edit->setObjectName(name);
        edit->bind(bindField(account, name));
        fields.addRow(QString::fromUtf8(caption), edit);
        return *edit;
    }
};

/// The company's accounts browsed in a query grid that follows the form's query, with the current one marked.
class AccountList final : public ui::TKavForm {
public:
    explicit AccountList(TXQuery& accounts) : TKavForm{sessionWindowHost(), nullptr, ui::WithModule{5, 12}} {
        setObjectName("frmCariListe");
        setWindowTitle("Cari Listesi");
        auto* code = new ui::TKavEdit{this};
        code->setObjectName("CARI_KOD");
        // The edit is bound to the same query that the grid follows, so the code and the marked
        // row speak of the same account.
        code->bind(bindField(accounts, "CARI_KOD"));
        auto* lookup = new ui::TRehberBtn{this};
        lookup->setObjectName("btnCariRehber");
        lookup->setLUFormCaption("Cari Rehberi");
        lookup->setLUCustomEdit(code);
        auto* top = new QHBoxLayout;
        top->addWidget(new QLabel{"Cari kodu", this});
        top->addWidget(code);
        top->addWidget(lookup);
        top->addStretch();

        grid_.setObjectName("grdCariler");
        grid_.setColCount(5);
        // Each pair is a field and its title. The fields must be among the columns selected in
        // setSQL below, or a column would have nothing to show.
        const char* columns[][2] = {
            {"CARI_KOD", "Kod"}, {"CARI_ISIM", "Ünvan"}, {"CARI_IL", "İl"}, {"VADE_GUNU", "Vade"}};
        for (const auto& [field, title] : columns) {
            auto& column = grid_.addColumn();
            column.setTitle(QString::fromUtf8(title));
            column.setDataField(field);
        }
        grid_.StrColumns(3).setAlignment(ui::TAlignment::taRightJustify);
        grid_.setColWidths(2, 200);
        grid_.setSQL({"SELECT CARI_KOD, CARI_ISIM, CARI_IL, VADE_GUNU FROM TBLCASABIT"});
        // The rows come from the grid's own statement, while the caller's query tells which
        // account is current.
        grid_.setSourceQuery(gridDataset(accounts));
        auto* layout = new QVBoxLayout{this};
        layout->addLayout(top);
        layout->addWidget(&grid_);
        resize(560, 300);
    }

    void showEvent(QShowEvent* event) override {
        TKavForm::showEvent(event);
        // The grid is made active once the base class has handled the showing, not in the
        // constructor; this runs again if the window is hidden and shown anew.
        grid_.setActive(true);
    }

private:
    // A member that also has the form as its Qt parent: members are destroyed before the QObject
    // base, so the grid leaves the form's children before the base would delete them.
    ui::TXGrid grid_{this};
};

} // namespace

/// The system's own edits and small controls over an account: a bound text, a number, a date, a combo box of values,
/// a label, a page and a status bar.
class AccountDetails final : public ui::TKavForm {
public:
    // Sets up each control before it gets its value. RISK_SINIRI has its decimals before it is
    // bound and needs no refresh, unlike the edit in AccountCard.
    explicit AccountDetails(TXQuery& account) : TKavForm{sessionWindowHost(), nullptr, ui::WithModule{5, 12}} {
        setObjectName("frmCariDetay");
        setWindowTitle("Cari Ayrıntı");
        name_.setObjectName("CARI_ISIM");
        name_.bind(bindField(account, "CARI_ISIM"));
        risk_.setObjectName("RISK_SINIRI");
        risk_.setDecimal(2);
        risk_.bind(bindField(account, "RISK_SINIRI"));
        date_.setObjectName("edtTarih");
        // The mask comes first, so that the text below is entered into it.
        date_.setEditMask(ui::BuildDateEditMask("dd.MM.yyyy"));
        date_.setText("01.06.2026");
        term_.setObjectName("VADE_GUNU");
        term_.addItems({"Peşin", "30 gün", "60 gün"});
        // Items and values are paired by position: 30 gün stands for the stored 30. Both lists
        // need the same length and order, and they are filled before binding so that the stored
        // term finds its item.
        term_.setValues({"0", "30", "60"});
        term_.bind(bindField(account, "VADE_GUNU"));
        note_.setCaption("Son işlem: 01.06.2026");
        ui::LoadHTMLText(page_, "<h3>Hesap özeti</h3><p>Açık bakiye: <b>12.450,00 TL</b></p>"
                                "<ul><li>3 açık fatura</li><li>1 çek</li></ul>");
        bar_.showMessage("M002 · Cari kart");

        auto* fields = new QFormLayout;
        fields->addRow("Ünvan", &name_);
        fields->addRow("Risk sınırı", &risk_);
        fields->addRow("Tarih", &date_);
        fields->addRow("Vade", &term_);
        fields->addRow(&note_);
        pictures_.setObjectName("imgCari");
        pictures_.setFixedSize(170, 190);
        pictures_.setTableType(ui::TTableType::ttCari);
        // Table type and code together select the picture, which showAccountScreen stores for M002
        // before it makes this form.
        pictures_.setCode("M002");

        auto* top = new QHBoxLayout;
        top->addLayout(fields);
        top->addWidget(&pictures_);
        auto* layout = new QVBoxLayout{this};
        layout->addLayout(top);
        layout->addWidget(&page_);
        layout->addWidget(&bar_);
        resize(620, 390);
    }

private:
    ui::TDBNEdit name_{this};
    ui::TDBNumber risk_{this};
    ui::TKavMaskEdit date_{this};
    ui::TKavComboBox term_{this};
    ui::TKavLabel note_{this};
    ui::TKavWebBrowser page_{this};
    ui::TKavStatusBar bar_{this};
    ui::TKavImage pictures_{this};
};

// Shows the named screen and returns the exit code of the event loop; a name that matches none of
// the three shows the card inside the main form. The queries are declared before the windows and
// so outlive the controls bound to them.
int showAccountScreen(std::string_view name, QApplication& application) {
    TXQuery account;
    account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'M002'");
    TXQuery accounts;
    accounts.OpenSQL("SELECT CARI_KOD, CARI_ISIM, CARI_IL, VADE_GUNU FROM TBLCASABIT ORDER BY CARI_KOD");
    if (name == "AccountList") {
        // The list browses a query of its own over whole rows, with the table and its key field
        // named before it is opened.
        TXQuery listed;
        listed.TableName = "TBLCASABIT";
        listed.MasterFields = {"CARI_KOD"};
        listed.OpenSQL("SELECT * FROM TBLCASABIT WHERE 1=1");
        // One step on, so that the marked row is not simply the first.
        listed.MoveNext();
        AccountList list{listed};
        list.show();
        return application.exec();
    }
    if (name == "AccountDetails") {
        storePicture(2, "M002");
        AccountDetails details{account};
        details.show();
        return application.exec();
    }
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
    // Made with new, because WA_DeleteOnClose deletes the card on closing; a card on the stack
    // would then be destroyed twice.
    auto* card = new AccountCard{account, accounts};
    card->setAttribute(Qt::WA_DeleteOnClose);
    // Escape closes the card, and with it the viewer.
    QObject::connect(card, &QObject::destroyed, &main, &QWidget::close);
    main.addChild(*card);
    card->findChild<QWidget*>("CARI_ISIM")->setFocus();
    EscapeCloses escape{main};
    // The card was made without a parent and gets one from addChild, so its frame can be sized
    // only after that call.
    card->parentWidget()->resize(600, 250);
    // The toolbar works on the query to which the card's fields are bound.
    ui::ToolbarSorguAta(main, toolbarDataset(account));
    return application.exec();
}

} // namespace talvoren
