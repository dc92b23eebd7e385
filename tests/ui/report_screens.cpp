// The report screens of form_viewer over the sample company: report forms and sheets, the wizards, the
// pre-query forms and their restrictions.

#include "core/data/query.hpp"
#include "core/services/sheet_book.hpp"
#include "core/services/window_host.hpp"
#include "form_viewer.hpp"
#include "reports/accounting/account_card.hpp"
#include "reports/accounting/sub_ledger_form.hpp"
#include "reports/extension/extension_library.hpp"
#include "reports/filters/configuration_restriction.hpp"
#include "reports/filters/pre_query_forms.hpp"
#include "reports/filters/restriction_frame.hpp"
#include "reports/filters/scope_panel.hpp"
#include "reports/objects/relational_hosts.hpp"
#include "reports/objects/stock_movement_form.hpp"
#include "reports/objects/stock_summary_form.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/report_window.hpp"
#include "reports/viewer/sheet_page_setup.hpp"
#include "reports/wizard/main_window.hpp"
#include "reports/wizard/wizard_window.hpp"
#include "sample_stock_movements.hpp"
#include "support/company/test_company.hpp"
#include "ui/controls/db_date_time.hpp"
#include "ui/controls/db_distinct_combo.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/main/main_form.hpp"
#include "ui/reports/group_code_form.hpp"
#include "ui/reports/multi_restriction_dialog.hpp"
#include "ui/reports/report_main_form.hpp"
#include "ui/reports/restriction_frame.hpp"
#include "ui/reports/scope_panel.hpp"
#include "ui/sheets/sheet_view.hpp"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include <optional>
#include <string_view>

namespace talvoren {
namespace {

/// The sample's items with their prices and margins, written by a report worker into a report sheet form.
class PriceList final : public TRaporThread {
public:
    // Keeps a plain reference, so the form has to live longer than this worker.
    explicit PriceList(TBasisRaporForm& form) : TRaporThread{form}, form_{form} {}
    // Stops the worker here, while row_ and the overrides still exist; in the base class's
    // destructor they would already be gone.
    ~PriceList() override { Stop(); }

private:
    // Writes the headings into row 1 and sets the number format before the items come; row_ starts
    // at 1, so the first item goes to row 2.
    void Hazirlik() override {
        const char* headings[] = {"Kod", "Stok Adı", "Birim", "KDV %", "Alış Fiyatı", "Satış Fiyatı", "Kâr %"};
        for (int column = 1; column <= 7; ++column) {
            form_.HucreYaz(headings[column - 1], 0, 1, column);
            form_.HucreBicimiIsaretle(1, column);
        }
        // Reaches down to the last possible row, because the number of items isn't known yet. Rows
        // written later already have two decimals in the price and margin columns; the tax rate in
        // column 4 stays outside.
        form_.RaporBook.SetSelection(2, 5, sheets::MaxSheetRows, 7);
        form_.RaporBook.SetNumberFormat("#,##0.00");
        // Puts the selection back on one cell, so the long range used for the format isn't left
        // selected in the report.
        form_.RaporBook.SetSelection(1, 1, 1, 1);
    }

    // Reads the items one by one and passes each row to the form through SyncCall, so the sheet is
    // changed only inside that call. It ends at the last item, on a cancel seen between two rows,
    // or when SyncCall returns false.
    void Calistir() override {
        TXQuery items;
        // The seventh field is the margin over the purchase price: bought at 80 and sold at 100
        // gives 20 * 100 / 80 = 25. The fields stand in the order of the headings.
        items.OpenSQL("SELECT STOK_KODU, STOK_ADI, OLCU_BR1, KDV_ORANI, ALIS_FIAT1, SATIS_FIAT1, "
                      "(SATIS_FIAT1 - ALIS_FIAT1) * 100 / ALIS_FIAT1 FROM TBLSTSABIT ORDER BY STOK_KODU");
        for (; !items.Eof() && !IsCancelled(); items.MoveNext()) {
            // The row is copied out of the query first, so the synchronised part touches only the
            // form and not the open query.
            std::vector<Variant> values;
            for (int field = 0; field < items.FieldCount(); ++field) values.push_back(items.Fields(field).AsVariant());
            // The lambda borrows the values by reference, so it has to be finished when SyncCall
            // returns.
            if (!SyncCall([&] {
                    ++row_;
                    // The 7 is the number of headings and of selected fields; another column has
                    // to be added in all these places. The first three fields are written as kind
                    // 0, text, and those from the fourth on as kind 1, numbers.
                    for (int column = 1; column <= 7; ++column)
                        form_.HucreYaz(values[column - 1], column >= 4 ? 1 : 0, row_, column);
                }))
                return;
        }
    }

    TBasisRaporForm& form_;
    // The last row written, at first the headings' row.
    int row_ = 1;
};

/// A report of the company's accounts as the report forms leave it in their sheet: a bold heading that stays in view,
/// the limits in "#,##0.00" and their total, the columns fitted to their text.
class ReportSheet final : public ui::TKavForm {
public:
    // Reads the open query to its end and copies it into the book, so the query isn't needed after
    // construction. The cells are filled first, then formatted, and the finished book is handed to
    // the view.
    explicit ReportSheet(TXQuery& accounts) : TKavForm{sessionWindowHost(), nullptr, ui::WithModule{5, 0}} {
        setObjectName("frmRapor");
        setWindowTitle("Cari Hesap Listesi");
        int col = 1;
        for (const auto* title : {"Cari Kodu", "Ünvanı", "İli", "Vade Günü", "Risk Sınırı"})
            book_.SetTextRC(1, col++, title);
        int row = 2;
        double total = 0;
        for (auto& listed : accounts) {
            book_.SetTextRC(row, 1, listed["CARI_KOD"].AsString());
            book_.SetTextRC(row, 2, listed["CARI_ISIM"].AsString());
            book_.SetTextRC(row, 3, listed["CARI_IL"].AsString());
            book_.SetNumberRC(row, 4, listed["VADE_GUNU"].AsFloat());
            book_.SetNumberRC(row, 5, listed["RISK_SINIRI"].AsFloat());
            total += listed["RISK_SINIRI"].AsFloat();
            ++row;
        }
        // After the loop row stands one below the last account: with three accounts in rows 2 to 4
        // the total goes to row 5. Without accounts it is row 2 with a total of 0.
        book_.SetTextRC(row, 2, "Toplam");
        book_.SetNumberRC(row, 5, total);
        // The format calls act on the current selection, so each SetSelection decides what the
        // calls after it change: first the headings, then the total row, then the limits.
        book_.SetSelection(1, 1, 1, 5);
        book_.SetFontBold(true);
        book_.SetHAlignment(sheets::HAlign::Center);
        book_.SetPattern(1, 0xD9E1F2, 0);
        book_.SetSelection(row, 1, row, 5);
        book_.SetFontBold(true);
        // Ends at the total row, so the sum has the same two decimals as the limits above it.
        book_.SetSelection(2, 5, row, 5);
        book_.SetNumberFormat("#,##0.00");
        // Comes after the texts, the bold type and the number format, since all of them change how
        // wide a column must be.
        book_.SetColWidthAuto(-1, 1, row, 5, true);
        // One row and no column are held in place, so the headings stay in view while the accounts
        // scroll.
        book_.SetFrozenPanes(1, 0);
        book_.SetActiveCell(2, 1);
        sheet_.setBook(sheetBook(book_));
        auto* layout = new QVBoxLayout{this};
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&sheet_);
        resize(600, 300);
    }

private:
    // Declared before the view that shows it, so the view is destroyed first and never holds a
    // book that is gone.
    sheets::Workbook book_;
    // A member that is also a child widget: it is destroyed before the base class deletes its
    // children, and takes itself out of their list by then.
    ui::TSheetView sheet_{this};
};

/// An account's card page with its city from the values the column holds, its report date and its scope: the
/// session at the head office of plant 1, so that only a branch of that plant may be chosen.
int scopePanel(QApplication& application) {
    // The branch must be in the table before the account below is moved to it and the scope panel
    // looks it up.
    TXQuery{}.ExecSQL("INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN) VALUES (1, 1, 'Kadıköy Şubesi')");
    TXQuery{}.ExecSQL("UPDATE TBLCASABIT SET SUBE_KODU = 1, ISLETME_KODU = 1, CM_RAP_TARIH = '2026-05-31' "
                      "WHERE CARI_KOD = 'M002'");
    // The single row behind the whole card: the city, the date and the scope record are bound to
    // this one query. It is declared before the card, so it outlives the controls.
    TXQuery account;
    account.TableName = "TBLCASABIT";
    account.MasterFields = {"CARI_KOD"};
    account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'M002'");
    // The panel gets plain pointers to the desk and the record, so both are held here until the
    // card is gone.
    const auto desk = scopeDesk();
    const auto record = scopeRecord(account);
    company().SubeListesi = {1}; // the session was opened before the branch was added

    ui::TKavForm card{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
    card.setWindowTitle("Cari Kart - M002");
    card.resize(400, 230);
    // The labels and controls are locals declared after their parent. They are destroyed before
    // the card, which then has no child left to delete; declared ahead of it, they would be
    // deleted twice.
    QLabel cityLabel{"İl", &card};
    cityLabel.setGeometry(8, 10, 120, 18);
    ui::TDBDistCombo city{&card};
    city.setObjectName("CARI_IL");
    city.setGeometry(130, 8, 160, 22);
    city.bind(bindField(account, "CARI_IL"));
    QLabel dateLabel{"Rapor Tarihi", &card};
    dateLabel.setGeometry(8, 40, 120, 18);
    ui::TDBDateTime date{&card};
    date.setObjectName("CM_RAP_TARIH");
    date.setGeometry(130, 38, 160, 22);
    date.bind(bindField(account, "CM_RAP_TARIH"));
    ui::TSubeIsletme scope{&card};
    scope.move(8, 72);
    scope.setDesk(desk.get());
    scope.setDataSource(record.get());
    // The panel is prepared only once it has its desk and its record, and its descriptions are
    // asked for after the card is shown.
    scope.Hazirla(desk->session());
    card.show();
    scope.AciklamalariGoster();
    city.setFocus();
    // Has to live as long as the event loop below, so it is a named local and not a temporary.
    EscapeCloses escape{card};
    return application.exec();
}

/// The accounts' risks and payment days with their totals, restricted to names like "O'Neill", on one page of the
/// wizard with the panel of one entry open.
int reportWizard(const char* page, const char* list, int row) {
    TSihirbaz wizard;
    wizard.Tanim.KaynakTablo = "TBLCASABIT";
    wizard.Tanim.RaporKodu = -1;
    // Loads the fields of the table named above, so it comes after the table and before any field
    // is added by name.
    wizard.AlanlariDoldur();
    wizard.SahaEkle({"CARI_KOD", "CARI_ISIM", "VADE_GUNU", "RISK_SINIRI"});
    wizard.ToplamEkle({"VADE_GUNU", "RISK_SINIRI"});
    // The index counts the totals in the order they were added: 0 is VADE_GUNU and 1 is
    // RISK_SINIRI, so the average and the division belong to the risk limit.
    wizard.ToplamSakla(1, {.Ortalama = true, .Bolme = true, .Bolunen = 3, .Bolen = 2});
    wizard.KisitEkle({"CARI_ISIM", "CARI_TIP"});
    // Restrictions are counted the same way: 0 is the name, 1 the type. The apostrophe in the
    // pattern also shows how the wizard displays a quote inside a value.
    wizard.KisitSakla(0, {.Operator = KisitTuru::benzer, .Deger1 = "O'Neill%"});
    wizard.KisitSakla(1, {.Deger1 = "A", .Ve = false});
    wizard.Tanim.Baslik = "Cari Risk Listesi";
    TGRapMForm main;
    SihirbazMasasi desk{wizard, main, nullptr};
    // SihirbaziGoster holds this function until the wizard is closed, so the page is turned from a
    // timer that fires inside its event loop, when the window is already visible.
    QTimer::singleShot(100, [page, list, row] {
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "Sihirbaz_Form" && window->isVisible()) {
                auto* pages = window->findChild<QTabWidget*>("SihirbazPControl");
                pages->setCurrentWidget(window->findChild<QWidget*>(page));
                auto* entries = window->findChild<QListWidget*>(list);
                entries->setCurrentRow(row);
                // Sends the signal of a double click on the entry, which opens its panel without
                // needing a place for the mouse.
                emit entries->itemDoubleClicked(entries->item(row));
            }
    });
    SihirbaziGoster(desk, {.caption = "Kavrin Rapor Sihirbazı"});
    return 0;
}

/// Shows the report window that a report opened, at that size, until it is closed; 1 when none opened.
int showReportWindow(QApplication& application, QSize size) {
    // The report opens its window itself and returns none, so the window is found by its object
    // name among the top-level ones.
    for (auto* window : QApplication::topLevelWidgets())
        if (window->objectName() == "RaporForm") {
            window->resize(size);
            EscapeCloses escape{*window};
            // Closing may already delete the window. The guarded pointer is then null, and the
            // delete after the loop does nothing; otherwise it removes the window before the
            // caller's data goes.
            const QPointer<QWidget> shown = window;
            const int result = application.exec();
            delete shown.data();
            return result;
        }
    return 1;
}

/// The stock summaries over the sample items' movements: the monthly one's page, and both reports in their windows.
int stockSummaries(QApplication& application, std::string_view name) {
    // The movements go into the tables first, because the reports below are run in this same call.
    TXQuery{}.ExecSQL(trustedSql(sampleStockMovements));
    session().Proje = true;
    if (name == "StockMonthlyPreQuery") {
        // Shared, because the opened window works on the form while the event loop runs.
        auto form = std::make_shared<Tstaylikicmal>();
        form->FormCreate();
        form->Tip__2 = 9;
        form->htip__1 = form->htip__2 = 5;
        form->PrjRhb.edtProjealt = "P1";
        form->PrjRhb.edtProjeust = "P2";
        // A form that doesn't open ends the screen with 1, as does a window that can't be found.
        if (!OnSorguFormuAc(form)) return 1;
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "OnSorguForm") {
                window->resize(636, 396);
                EscapeCloses escape{*window};
                return application.exec();
            }
        return 1;
    }
    std::unique_ptr<TStokRap_OnSorguForm> form;
    if (name == "StockMonthlySummary") {
        auto monthly = std::make_unique<Tstaylikicmal>();
        monthly->FormCreate();
        form = std::move(monthly);
    } else {
        // Taken for each name starting with "StockM" other than the two monthly ones, since the
        // caller passes names on by that prefix.
        auto movements = std::make_unique<TstokHareketicmali>();
        movements->FormCreate();
        // Set after FormCreate, so the form's own start values can't replace it.
        movements->icmal = false;
        form = std::move(movements);
    }
    form->FormShow();
    // Runs the report as the button on its page does; the window it opens is the one
    // showReportWindow looks for.
    form->RaporBtn1Click();
    return showReportWindow(application, {756, 540});
}

/// The stock list's pre-query form: the group code typed on its first page, and on the restrictions page the items
/// from K002 on or named like "Su", with the second condition shown. With `general`, in a company that configures its
/// items, the first page with the configured-items box ticked and the configuration-code row.
int stockPreQuery(QApplication& application, bool general) {
    // Gives the group two items, so the code typed on the first page matches something in the
    // sample.
    TXQuery{}.ExecSQL("UPDATE TBLSTSABIT SET GRUP_KODU = 'TEKS' WHERE STOK_KODU IN ('K002', 'K003')");
    // Set before the form is built, so the form meets a company that already configures its items.
    company().EsnekYapi = general;
    auto form = std::make_shared<TStokRap_OnSorguForm>(4, 12, "STOKLISTE", false, general);
    form->cbSadeceEsnekStok = general;
    form->Caption = "Stok Listesi";
    form->FormCreate();
    form->FormShow();
    form->Grup_Kodu = "TEKS";
    // Adds one condition the way the page does: a new row for the column, its kind, then the value
    // and the link to the condition before it. The kind is chosen first, so the value is entered
    // under the kind it is meant for, and nothing counts until KosulKabul takes the panel.
    const auto condition = [&](std::string_view column, int kind, std::string value, int andOr) {
        form->KisitEkle(form->SahaNoBul(column));
        // The new condition is the last row of the list, whatever brackets or conditions stand
        // above it.
        const int row = static_cast<int>(form->KisitLB.size()) - 1;
        auto panel = form->KosulDuzenle(row);
        panel.Kind = kind;
        form->KosulTuruSec(row, panel);
        panel.Value1 = std::move(value);
        panel.AndOr = andOr;
        form->KosulKabul(row, panel);
    };
    // Brackets are rows of the list too: 0 is the opening one, 1 the code, 2 the name and 3 the
    // closing one. That is why row 2 is selected below to show the second condition.
    form->ParantezEkle(FilterRow::open);
    // Kind 4 is "from this value on" and kind 6 a pattern. The last argument links a condition to
    // the one before: 1 on the name means "or", while the first has nothing to link to.
    condition("STOK_KODU", 4, "K002", 0);
    condition("STOK_ADI", 6, "Su%", 1);
    form->ParantezEkle(FilterRow::close);
    form->SiralamaEkle({form->SahaNoBul("STOK_ADI")});
    // The window is opened last, when the form holds all its conditions and its sorting.
    windowLibrary().library->openPreQuery(sessionWindowHost(), form);
    for (auto* window : QApplication::topLevelWidgets())
        if (window->objectName() == "OnSorguForm") {
            auto& pages = *window->findChild<QTabWidget*>("PageControl");
            pages.setCurrentWidget(window->findChild<QWidget*>(general ? "GenelKisit_TSheet" : "KisitTabSheet"));
            window->findChild<QListWidget*>("KisitLB")->setCurrentRow(2);
            window->findChild<QListWidget*>("SahaLB")->setCurrentRow(form->SahaNoBul("STOK_ADI"));
            window->resize(636, 396);
            EscapeCloses escape{*window};
            return application.exec();
        }
    return 1;
}

} // namespace

// Opens the named screen and returns its exit code once it is closed. An unknown name gives an
// empty result, which the caller can tell from a screen that failed with 1.
std::optional<int> showReportScreen(std::string_view name, QApplication& application, test::TestCompany& demo) {
    if (name == "ScopePanel") return scopePanel(application);
    if (name == "StockPreQuery" || name == "StockPreQueryGeneral")
        return stockPreQuery(application, name == "StockPreQueryGeneral");
    // A prefix test that takes in the monthly page and both summaries; "StockPreQuery" doesn't
    // begin this way, and a new screen named "StockM..." would end up here as well.
    if (name.starts_with("StockM")) return stockSummaries(application, name);
    if (name == "ReportWizard") return reportWizard("KisitTSheet", "KisitListBox", 0);
    if (name == "ReportWizardTotals") return reportWizard("ToplamTSheet", "ToplamListBox", 1);
    if (name == "RestrictionFrame") {
        // Two conditions in brackets and a third over the accounts, sorted by the payment term.
        TViewKisit rules;
        TXQuery accounts;
        // The condition is never true, so the query offers the columns and their types without any
        // account.
        accounts.SetSQL("SELECT CARI_KOD, CARI_ISIM, CARI_TIP, CARI_IL, VADE_GUNU FROM TBLCASABIT WHERE 1 = 2");
        // The captions are matched to the selected columns by position, five of each.
        rules.InitFields(accounts, {"Cari Kodu", "Cari İsmi", "Tipi", "İl", "Vade Günü"}, "");
        // The brackets are rows of their own around the type and the payment term, with 30 and 60
        // as its two values; the city row with two names stands outside them. FLD carries the
        // caption given above and SLFD the column.
        rules.SetMetadata(R"x(--<?xml version="1.0"?><METADATA><WHERE><ROW FLD="(" SLFD="("/>)x"
                          R"x(<ROW FLD="Tipi" SLFD="CARI_TIP" OP="0" VAL1="S" VAL2=""/>)x"
                          R"x(<ROW AO="2" FLD="Vade Günü" SLFD="VADE_GUNU" OP="6" VAL1="30" VAL2="60"/>)x"
                          R"x(<ROW FLD=")" SLFD=")"/><ROW AO="1" FLD="İl" SLFD="CARI_IL" OP="7" VAL1="İzmir, Bursa"/>)x"
                          R"x(</WHERE><ORDER><ROW ALLOW="1" FLD="Vade Günü" ORD="2" RID="1"/></ORDER></METADATA>)x");
        // The frame works on the rules, which are declared first and so are still there when it is
        // destroyed.
        ui::TViewKisit frame{rules};
        frame.setWindowTitle(QString::fromUtf8("Kısıt"));
        frame.resize(620, 300);
        frame.show();
        EscapeCloses escape{frame};
        return application.exec();
    }
    if (name == "MultiRestriction") {
        // The configuration codes whose option value begins with K.
        TfrmCokluKisit desk{R"x(--<?xml version="1.0"?><METADATA><WHERE>)x"
                            R"x(<ROW FLD="RYAPKOD" SLFD="RYAPKOD" OP="5" VAL1="K%" VAL2=""/></WHERE></METADATA>)x"};
        ui::TfrmCokluKisit dialog{desk};
        dialog.show();
        EscapeCloses escape{dialog};
        return application.exec();
    }
    if (name == "ReportSheet") {
        // Must be open before the sheet is made, because the sheet's constructor reads the rows.
        TXQuery listed;
        listed.OpenSQL("SELECT CARI_KOD, CARI_ISIM, CARI_IL, VADE_GUNU, RISK_SINIRI FROM TBLCASABIT ORDER BY CARI_KOD");
        ReportSheet sheet{listed};
        sheet.show();
        return application.exec();
    }
    if (name == "ReportSave") {
        // The dialog in which a report's sheet is saved, in the toolkit's words of the home's language.
        windowLibrary().library->chooseReportFile(
            sessionWindowHost(),
            {.caption = "Raporu Kaydet", .filter = "Kavrin Rapor Dosyası|*.qlp|Excel Dosyası|*.xls|", .save = true});
        return 0;
    }
    if (name == "ReportForm") {
        // Shared between this screen and the report that is run on it; the worker itself holds
        // only a reference.
        auto form = std::make_shared<TRaporForm>();
        form->Caption = "Stok Fiyat Listesi";
        form->RaporStatus = "Fiyatlar: birinci alış ve satış fiyatı";
        RaporuCalistir(form, std::make_unique<PriceList>(*form));
        return showReportWindow(application, {620, 300});
    }
    if (name == "DraftSettings") {
        // The accounts' risk list as its report leaves it in draft mode, measured in characters.
        TBasisRaporForm form;
        form.Caption = "Cari Risk Listesi";
        form.ReportUniqueID = "CARI-RISK";
        // Switched on before the sheet is filled and the report is finished.
        form.Draft = true;
        auto& book = form.RaporBook;
        const char* headings[] = {"Cari Kodu", "Ünvanı", "İl", "Vade Günü", "Risk Sınırı"};
        for (int column = 1; column <= 5; ++column) book.SetTextRC(1, column, headings[column - 1]);
        book.SetPrintTitles("A1:IV1");
        TXQuery listed;
        int row = 2;
        for (listed.OpenSQL("SELECT CARI_KOD, CARI_ISIM, CARI_IL, VADE_GUNU, RISK_SINIRI FROM TBLCASABIT ORDER BY "
                            "CARI_KOD");
             !listed.Eof(); listed.MoveNext(), ++row) {
            // Sheet columns count from 1 and query fields from 0, so column 1 takes field 0. The
            // last two fields are written as numbers below.
            for (int column = 1; column <= 3; ++column)
                book.SetTextRC(row, column, listed.Fields(column - 1).AsString());
            book.SetNumberRC(row, 4, listed.Fields(3).AsFloat());
            book.SetNumberRC(row, 5, listed.Fields(4).AsFloat());
        }
        // Ends the report once all rows are in, and only then is the dialog shown over the
        // finished sheet.
        form.RaporBitti();
        ReportExtensions{}.TaslakGoster(form);
        return 0;
    }
    if (name == "ReportMain") {
        // Held until the screen is left, since the report below is run into its Form and the
        // window shows the same one.
        const auto desk = GenelRaporAc();
        TSihirbaz wizard;
        wizard.Tanim.KaynakTablo = "TBLCASABIT";
        wizard.Tanim.RaporKodu = -1;
        wizard.AlanlariDoldur();
        wizard.SahaEkle({"CARI_KOD", "CARI_ISIM", "CARI_IL", "VADE_GUNU", "RISK_SINIRI"});
        // A report of code -1 knows its fields by their column names: the definition gives them their headings.
        for (std::size_t field = 0; const char* heading : {"Cari Kodu", "Ünvan", "İl", "Vade Günü", "Risk Sınırı"})
            wizard.SahaBaslikSakla(field++, {.Baslik = heading});
        wizard.ToplamEkle({"RISK_SINIRI"});
        wizard.Tanim.Baslik = "Cari Risk Listesi";
        // Without an existing sheet as the last argument the report is written into a new one.
        RaporuCalistir(wizard, SihirbazSecenekleri(wizard), desk->Form, nullptr);
        for (auto* window : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<ui::TGRapMForm*>(window)) {
                // The report came after the window was opened, so the window has to take up the
                // new sheet before it is shown.
                main->refresh();
                main->resize(900, 480);
                EscapeCloses escape{*main};
                return application.exec();
            }
        return 1;
    }
    if (name == "RelationalWizard" || name == "RelationalWizardFilters") {
        // The customers' report reopened in the wizard, on its fields or its filters.
        TQLRWizardFrm wizard{nullptr, true};
        // The content is built in memory and loaded as a saved report would be, with its fields,
        // two restrictions and a sorting.
        wizard.Wizard.LoadReportContent(relationalContent(
            {.Baslik = "Müşteri Riskleri",
             .Gorunum = "CASABIT",
             .Alanlar = {"CARI_KOD", "CARI_ISIM", "VADE_GUNU", "RISK_SINIRI"},
             .Kisitlar = storedRestrictions(R"(<METADATA><WHERE><ROW FLD="CARI_TIP" OP="0" VAL1="A"/><ROW AO="1" )"
                                            R"(FLD="RISK_SINIRI" OP="3" VAL1="0"/></WHERE><ORDER><ROW ALLOW="1" )"
                                            R"(FLD="CARI_KOD" ORD="2" RID="1"/></ORDER></METADATA>)")}));
        // The page is turned after loading, so the filters page opens on the restrictions just
        // read.
        if (name == "RelationalWizardFilters") wizard.pageButton(static_cast<int>(RelationalPage::filters), false);
        wizard.ShowModal();
        return 0;
    }
    if (name == "RelationalGrid") {
        // A relational report of the accounts in its grid, a child of the general report's main form.
        const auto file = (demo.home() / "cari_riskleri.qlr").string();
        // The grid is opened from a file, so the report is first written into the company's own
        // folder.
        writeRelationalFile(
            file, {.Baslik = "Cari Riskleri",
                   .Gorunum = "CASABIT",
                   .Alanlar = {"CARI_KOD", "CARI_ISIM", "CARI_TIP", "VADE_GUNU", "RISK_SINIRI"},
                   .Kisitlar = storedRestrictions(R"(<METADATA><ORDER><ROW ALLOW="1" FLD="RISK_SINIRI" ORD="2" )"
                                                  R"(RID="1"/></ORDER></METADATA>)")});
        const auto desk = GenelRaporAc();
        // The fields' captions as the calling program gives them, in words rather than message numbers.
        IliskiselRaporGridAc(desk, file, false, {},
                             "CASABIT=CARI_KOD,Cari Kodu\r\nCASABIT=CARI_ISIM,Ünvan\r\nCASABIT=CARI_TIP,Tip\r\n"
                             "CASABIT=VADE_GUNU,Vade Günü\r\nCASABIT=RISK_SINIRI,Risk Sınırı",
                             {}, false);
        // The grid is a child of the main form, so the main form's window is the one to find,
        // refresh and size.
        for (auto* window : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<ui::TGRapMForm*>(window)) {
                main->refresh();
                main->resize(900, 480);
                EscapeCloses escape{*main};
                return application.exec();
            }
        return 1;
    }
    return std::nullopt;
}

} // namespace talvoren
