// form_viewer NAME (AccountCard, AccountList, MainForm: the card inside the module main form, QuickCollection,
// CurrencyRate, CollectedMessages, LookupWindow, ChartPortlet, SerialTest, EmailDesign, SmsSending, AccountDetails,
// form_viewer NAME (one of the names in `forms` below, or a barcode screen): opens a sample form over a copy of the
// sample company, under whatever display is set, and ends when the form is closed. It serves the screenshots. The
// forms behind the server's ports open as the server opens them, with its lookups.
//
// form_viewer Pages SCRIPT PDF: runs the script over a copy of the sample company, whose layouts print on the graphic
// channel and whose graphic prints and labels go to PDF, with no window.

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/services/grid_dataset.hpp"
#include "core/services/sheet_book.hpp"
#include "core/services/table_lookup.hpp"
#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "finance/collections/cashier_window.hpp"
#include "finance/collections/currency_dialog.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/pictures.hpp"
#include "platform/vbscript/host/script_host.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/engine/description_window.hpp"
#include "printing/mail/report_mail.hpp"
#include "printing/word/word_file_window.hpp"
#include "reports/accounting/account_card.hpp"
#include "reports/accounting/group_codes.hpp"
#include "reports/accounting/sub_ledger_form.hpp"
#include "reports/extension/extension_library.hpp"
#include "reports/filters/configuration_restriction.hpp"
#include "reports/filters/pre_query_forms.hpp"
#include "reports/filters/restriction_frame.hpp"
#include "reports/filters/scope_panel.hpp"
#include "reports/filters/serial_balance.hpp"
#include "reports/objects/map_object.hpp"
#include "reports/objects/map_window.hpp"
#include "reports/objects/province_table.hpp"
#include "reports/objects/relational_hosts.hpp"
#include "reports/objects/stock_movement_form.hpp"
#include "reports/objects/stock_summary_form.hpp"
#include "reports/stockcard/stock_card.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/report_window.hpp"
#include "reports/viewer/sheet_page_setup.hpp"
#include "reports/wizard/main_window.hpp"
#include "reports/wizard/wizard_window.hpp"
#include "root/objects/error_collector.hpp"
#include "sample_invoice.hpp"
#include "sample_stock_movements.hpp"
#include "server/library.hpp"
#include "services/messaging/message_windows.hpp"
#include "services/scale/weighbridge_window.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/controls/date_mask_edit.hpp"
#include "ui/controls/db_date_time.hpp"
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
#include "ui/printing/sheet_setup_forms.hpp"
#include "ui/reports/group_code_form.hpp"
#include "ui/reports/group_entry_form.hpp"
#include "ui/reports/multi_restriction_dialog.hpp"
#include "ui/reports/report_main_form.hpp"
#include "ui/reports/restriction_frame.hpp"
#include "ui/reports/scope_panel.hpp"
#include "ui/sheets/sheet_view.hpp"
#include "ui/windows/chart_portlet_form.hpp"

#include <fmt/core.h>
#include <fmt/format.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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

/// The sample's items with their prices and margins, written by a report worker into a report sheet form.
class PriceList final : public TRaporThread {
public:
    explicit PriceList(TBasisRaporForm& form) : TRaporThread{form}, form_{form} {}
    ~PriceList() override { Stop(); }

private:
    void Hazirlik() override {
        const char* headings[] = {"Kod", "Stok Adı", "Birim", "KDV %", "Alış Fiyatı", "Satış Fiyatı", "Kâr %"};
        for (int column = 1; column <= 7; ++column) {
            form_.HucreYaz(headings[column - 1], 0, 1, column);
            form_.HucreBicimiIsaretle(1, column);
        }
        form_.RaporBook.SetSelection(2, 5, sheets::MaxSheetRows, 7);
        form_.RaporBook.SetNumberFormat("#,##0.00");
        form_.RaporBook.SetSelection(1, 1, 1, 1);
    }

    void Calistir() override {
        TXQuery items;
        items.OpenSQL("SELECT STOK_KODU, STOK_ADI, OLCU_BR1, KDV_ORANI, ALIS_FIAT1, SATIS_FIAT1, "
                      "(SATIS_FIAT1 - ALIS_FIAT1) * 100 / ALIS_FIAT1 FROM TBLSTSABIT ORDER BY STOK_KODU");
        for (; !items.Eof() && !IsCancelled(); items.MoveNext()) {
            std::vector<Variant> values;
            for (int field = 0; field < items.FieldCount(); ++field) values.push_back(items.Fields(field).AsVariant());
            if (!SyncCall([&] {
                    ++row_;
                    for (int column = 1; column <= 7; ++column)
                        form_.HucreYaz(values[column - 1], column >= 4 ? 1 : 0, row_, column);
                }))
                return;
        }
    }

    TBasisRaporForm& form_;
    int row_ = 1;
};

/// A sales invoice of 40 lines of the sample company, printed on its standard layout on the graphic channel, at 11
/// points so that its 80 columns fit the A4 page, with the preview that the layout asks for. `turn` runs on the preview
/// once it shows.
void previewInvoice(const std::function<void(QWidget&)>& turn) {
    TXQuery{}.ExecSQL("UPDATE DIZAYNGENEL SET PRINTERPORT = 8, BASKIONIZLEME = 'E' "
                      "WHERE SABITID = 9001");
    auto shown = std::make_shared<QTimer>();
    std::optional<EscapeCloses> escape;
    QObject::connect(shown.get(), &QTimer::timeout, [&, shown] {
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "frmPrintPreview" && window->isVisible()) {
                shown->stop();
                escape.emplace(*window);
                // The page's width fills the window, so that its rows can be read.
                window->findChild<QComboBox*>("cmbZoomBox")->setCurrentIndex(1);
                turn(*window);
            }
    });
    shown->start(50);
    vbscript::ScriptHost host{serverLibrary(), vbscript::Console::standard()};
    host.engine().execute(test::fortyLineInvoice);
    host.engine().execute(R"(b.FaturaBasim ftSFat, "A00000000000001", "M001")");
}

/// Runs a screen's script of prints; the graphic prints and the labels go to `pdf`.
int printPages(const std::filesystem::path& script) {
    // At 11 points, as at 10 characters an inch, the 80 columns of a layout would run off the A4 page.
    TXQuery{}.ExecSQL("UPDATE DIZAYNGENEL SET PRINTERPORT = 8");
    // Vouchers are numbered by their series.
    TXQuery{}.ExecSQL("UPDATE TBLPARAM SET YEDEK20 = 'E'");
    vbscript::ScriptHost host{serverLibrary(), vbscript::Console::standard()};
    return host.run(script);
}

/// A report of the company's accounts as the report forms leave it in their sheet: a bold heading that stays in view,
/// the limits in "#,##0.00" and their total, the columns fitted to their text.
class ReportSheet final : public ui::TKavForm {
public:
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
        book_.SetTextRC(row, 2, "Toplam");
        book_.SetNumberRC(row, 5, total);
        book_.SetSelection(1, 1, 1, 5);
        book_.SetFontBold(true);
        book_.SetHAlignment(sheets::HAlign::Center);
        book_.SetPattern(1, 0xD9E1F2, 0);
        book_.SetSelection(row, 1, row, 5);
        book_.SetFontBold(true);
        book_.SetSelection(2, 5, row, 5);
        book_.SetNumberFormat("#,##0.00");
        book_.SetColWidthAuto(-1, 1, row, 5, true);
        book_.SetFrozenPanes(1, 0);
        book_.SetActiveCell(2, 1);
        sheet_.setBook(sheetBook(book_));
        auto* layout = new QVBoxLayout{this};
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&sheet_);
        resize(600, 300);
    }

private:
    sheets::Workbook book_;
    ui::TSheetView sheet_{this};
};

/// The company's accounts browsed in a query grid that follows the form's query, with the current one marked.
class AccountList final : public ui::TKavForm {
public:
    explicit AccountList(TXQuery& accounts) : TKavForm{sessionWindowHost(), nullptr, ui::WithModule{5, 12}} {
        setObjectName("frmCariListe");
        setWindowTitle("Cari Listesi");
        auto* code = new ui::TKavEdit{this};
        code->setObjectName("CARI_KOD");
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
        grid_.setSourceQuery(gridDataset(accounts));
        auto* layout = new QVBoxLayout{this};
        layout->addLayout(top);
        layout->addWidget(&grid_);
        resize(560, 300);
    }

    void showEvent(QShowEvent* event) override {
        TKavForm::showEvent(event);
        grid_.setActive(true);
    }

private:
    ui::TXGrid grid_{this};
};

} // namespace

/// The system's own edits and small controls over an account: a bound text, a number, a date, a combo box of values,
/// a label, a page and a status bar.
class AccountDetails final : public ui::TKavForm {
public:
    explicit AccountDetails(TXQuery& account) : TKavForm{sessionWindowHost(), nullptr, ui::WithModule{5, 12}} {
        setObjectName("frmCariDetay");
        setWindowTitle("Cari Ayrıntı");
        name_.setObjectName("CARI_ISIM");
        name_.bind(bindField(account, "CARI_ISIM"));
        risk_.setObjectName("RISK_SINIRI");
        risk_.setDecimal(2);
        risk_.bind(bindField(account, "RISK_SINIRI"));
        date_.setObjectName("edtTarih");
        date_.setEditMask(ui::BuildDateEditMask("dd.MM.yyyy"));
        date_.setText("01.06.2026");
        term_.setObjectName("VADE_GUNU");
        term_.addItems({"Peşin", "30 gün", "60 gün"});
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

/// A picture of a record, a blue-green sweep, stored as a bitmap of its kind (TABLOTIPI) and code.
void storePicture(int kind, const char* code) {
    Picture picture{120, 90, {}};
    for (int row = 0; row < picture.height; ++row)
        for (int column = 0; column < picture.width; ++column)
            picture.rgb.insert(picture.rgb.end(),
                               {std::uint8_t(40 + row), std::uint8_t(90 + column), std::uint8_t(200 - row)});
    const auto bytes = encodeBitmap(picture);
    std::string hex;
    for (const auto byte : bytes) hex += fmt::format("{:02X}", byte);
    TXQuery query;
    query.ExecSQL(
        trustedSql(fmt::format("INSERT INTO EVRAK (TABLOTIPI, KOD, EVRAKTIPI, ACIKLAMA, DOSYAADI, BILGIBOYUT, "
                               "BILGI) VALUES ({}, '{}', 0, 'Logo', 'logo.bmp', {}, 0x{})",
                               kind, code, bytes.size(), hex)));
}

/// The stock card's screens: its first page, and another by its name.
const std::map<std::string_view, const char*, std::less<>> stockCardScreens{{"StockCard", nullptr},
                                                                            {"StockCard2", "StokMas2TabSheet"},
                                                                            {"StockCardUnits", "tsOlcuBirim"},
                                                                            {"StockCardPrices", "fiyatbilgi"},
                                                                            {"StockCardExtra", "StokEkTabSheet"},
                                                                            {"StockCardTotals", "StokTutMikTabSheet"},
                                                                            {"StockCardText", "StokBilgiTabSheet"},
                                                                            {"StockCardWarehouses", "DepoSheet"},
                                                                            {"StockCardSerials", "SeriSheet"},
                                                                            {"StockCardPriceList", "fiatsheet"},
                                                                            {"StockCardCurrencies", "DovizBilgileri"}};

std::optional<int> showBarcodeScreen(std::string_view name, int argc, char** argv);
std::optional<int> showStockCardPageScreen(std::string_view name, int argc, char** argv);

} // namespace talvoren

namespace talvoren {
namespace {

/// The collections of a cash sale of 1200 to the first customer, one of them in cash already entered.
void quickCollection() {
    TXQuery query;
    query.ExecSQL(
        "INSERT INTO TAHSILAT (ENTEGREFKEY, SOZKODU, TUTAR) VALUES ('0615A00000000000001M001', 'NAKİT', 200)");
    query.ExecSQL("INSERT INTO TBLKRTSOZMAS (SOZKOD, BANKAKAVHESKODU, ACIKLAMA) VALUES ('K3', 'BNK01', 'Tek çekim')");
    TTahsilatFormInput invoice{.CARI_KODU = "M001",
                               .amount = 1200,
                               .ENTEGREFKEY = "0615A00000000000001M001",
                               .FATIRS_NO = "A00000000000001",
                               .KS_KODU = "01",
                               .TARIH = today()};
    collectInWindow(invoice);
}

/// Runs the act once a window of that name is the active one: a modal window opens after the call that opens it.
void whenActive(const char* name, std::function<void(QWidget&)> act) {
    auto* timer = new QTimer{qApp};
    QObject::connect(timer, &QTimer::timeout, [timer, name, act = std::move(act)] {
        auto* window = QApplication::activeWindow();
        if (window == nullptr || window->objectName() != name || QApplication::focusWidget() == nullptr) return;
        timer->deleteLater();
        timer->stop();
        act(*window);
    });
    timer->start(50);
}

/// The dollar's rate of the day, once the person has left the currency that the dialog opened with.
void currencyRate() {
    std::int16_t currency = 1;
    double rate = 0;
    whenActive("Doviz_oku_b", [](QWidget&) {
        QKeyEvent tab{QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier};
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
    });
    DovizKurDiyaloguAc(currency, rate, true, -99, 6, today());
}

/// What a failed save of an invoice collected, from its first complaint.
void collectedMessages() {
    THataForm collected;
    collected.inform("Belgenin kalemleri var");
    collected.HataEkle(Severity::warning, "Kapalı fatura için tahsilat girilmemiş.", 700, 0);
    collected.addError("Tahsilatların toplamı fatura tutarını tutmuyor.");
    collected.HatalariGoster();
}

/// The customers in the lookup window, as a script's GenelRehber opens it.
void lookupWindow() {
    TableLookupSheet sheet{.table = "TBLCASABIT", .restriction = "CARI_TIP = 'A'", .caption = "Müşteriler"};
    setLookupColumns(sheet, {{{"CARI_KOD", "Kod", 1}, {"CARI_ISIM", "Ünvan", 1}, {"CARI_IL", "İl", 1}, {}, {}}}, 0);
    ShowRehber(sheet);
}

/// An account's card page with its city from the values the column holds, its report date and its scope: the
/// session at the head office of plant 1, so that only a branch of that plant may be chosen.
int scopePanel(QApplication& application) {
    TXQuery{}.ExecSQL("INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN) VALUES (1, 1, 'Kadıköy Şubesi')");
    TXQuery{}.ExecSQL("UPDATE TBLCASABIT SET SUBE_KODU = 1, ISLETME_KODU = 1, CM_RAP_TARIH = '2026-05-31' "
                      "WHERE CARI_KOD = 'M002'");
    TXQuery account;
    account.TableName = "TBLCASABIT";
    account.MasterFields = {"CARI_KOD"};
    account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'M002'");
    const auto desk = scopeDesk();
    const auto record = scopeRecord(account);
    company().SubeListesi = {1}; // the session was opened before the branch was added

    ui::TKavForm card{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
    card.setWindowTitle("Cari Kart - M002");
    card.resize(400, 230);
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
    scope.Hazirla(desk->session());
    card.show();
    scope.AciklamalariGoster();
    city.setFocus();
    EscapeCloses escape{card};
    return application.exec();
}

/// The accounts' risks and payment days with their totals, restricted to names like "O'Neill", on one page of the
/// wizard with the panel of one entry open.
int reportWizard(const char* page, const char* list, int row) {
    TSihirbaz wizard;
    wizard.Tanim.KaynakTablo = "TBLCASABIT";
    wizard.Tanim.RaporKodu = -1;
    wizard.AlanlariDoldur();
    wizard.SahaEkle({"CARI_KOD", "CARI_ISIM", "VADE_GUNU", "RISK_SINIRI"});
    wizard.ToplamEkle({"VADE_GUNU", "RISK_SINIRI"});
    wizard.ToplamSakla(1, {.Ortalama = true, .Bolme = true, .Bolunen = 3, .Bolen = 2});
    wizard.KisitEkle({"CARI_ISIM", "CARI_TIP"});
    wizard.KisitSakla(0, {.Operator = KisitTuru::benzer, .Deger1 = "O'Neill%"});
    wizard.KisitSakla(1, {.Deger1 = "A", .Ve = false});
    wizard.Tanim.Baslik = "Cari Risk Listesi";
    TGRapMForm main;
    SihirbazMasasi desk{wizard, main, nullptr};
    QTimer::singleShot(100, [page, list, row] {
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "Sihirbaz_Form" && window->isVisible()) {
                auto* pages = window->findChild<QTabWidget*>("SihirbazPControl");
                pages->setCurrentWidget(window->findChild<QWidget*>(page));
                auto* entries = window->findChild<QListWidget*>(list);
                entries->setCurrentRow(row);
                emit entries->itemDoubleClicked(entries->item(row));
            }
    });
    SihirbaziGoster(desk, {.caption = "Kavrin Rapor Sihirbazı"});
    return 0;
}

/// The stock summaries over the sample items' movements: the monthly one's page, and both reports in their windows.
int stockSummaries(QApplication& application, std::string_view name) {
    TXQuery{}.ExecSQL(trustedSql(sampleStockMovements));
    session().Proje = true;
    if (name == "StockMonthlyPreQuery") {
        auto form = std::make_shared<Tstaylikicmal>();
        form->FormCreate();
        form->Tip__2 = 9;
        form->htip__1 = form->htip__2 = 5;
        form->PrjRhb.edtProjealt = "P1";
        form->PrjRhb.edtProjeust = "P2";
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
        auto movements = std::make_unique<TstokHareketicmali>();
        movements->FormCreate();
        movements->icmal = false;
        form = std::move(movements);
    }
    form->FormShow();
    form->RaporBtn1Click();
    for (auto* window : QApplication::topLevelWidgets())
        if (window->objectName() == "RaporForm") {
            window->resize(756, 540);
            EscapeCloses escape{*window};
            const QPointer<QWidget> shown = window;
            const int result = application.exec();
            delete shown.data();
            return result;
        }
    return 1;
}

/// The stock list's pre-query form: the group code typed on its first page, and on the restrictions page the items
/// from K002 on or named like "Su", with the second condition shown. With `general`, in a company that configures its
/// items, the first page with the configured-items box ticked and the configuration-code row.
int stockPreQuery(QApplication& application, bool general) {
    TXQuery{}.ExecSQL("UPDATE TBLSTSABIT SET GRUP_KODU = 'TEKS' WHERE STOK_KODU IN ('K002', 'K003')");
    company().EsnekYapi = general;
    auto form = std::make_shared<TStokRap_OnSorguForm>(4, 12, "STOKLISTE", false, general);
    form->cbSadeceEsnekStok = general;
    form->Caption = "Stok Listesi";
    form->FormCreate();
    form->FormShow();
    form->Grup_Kodu = "TEKS";
    const auto condition = [&](std::string_view column, int kind, std::string value, int andOr) {
        form->KisitEkle(form->SahaNoBul(column));
        const int row = static_cast<int>(form->KisitLB.size()) - 1;
        auto panel = form->KosulDuzenle(row);
        panel.Kind = kind;
        form->KosulTuruSec(row, panel);
        panel.Value1 = std::move(value);
        panel.AndOr = andOr;
        form->KosulKabul(row, panel);
    };
    form->ParantezEkle(FilterRow::open);
    condition("STOK_KODU", 4, "K002", 0);
    condition("STOK_ADI", 6, "Su%", 1);
    form->ParantezEkle(FilterRow::close);
    form->SiralamaEkle({form->SahaNoBul("STOK_ADI")});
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
} // namespace talvoren

int main(int argc, char** argv) {
    using namespace talvoren;
    if (argc == 2)
        if (const auto shown = showBarcodeScreen(argv[1], argc, argv)) return *shown;
    if (argc == 2)
        if (const auto shown = showStockCardPageScreen(argv[1], argc, argv)) return *shown;
    const std::string_view name = argc == 2 ? argv[1] : "";
    // One a line, so that a new screen adds one line.
    // clang-format off
    constexpr std::string_view forms[] = {
        "AccountCard",
        "AccountList",
        "MainForm",
        "QuickCollection",
        "CurrencyRate",
        "CollectedMessages",
        "LookupWindow",
        "ChartPortlet",
        "SerialTest",
        "EmailDesign",
        "SmsSending",
        "AccountDetails",
        "PrintPreview",
        "PrintPreviewPage2",
        "PrintProgress",
        "WordFile",
        "Descriptions",
        "ReportMail",
        "RestrictionFrame",
        "MultiRestriction",
        "LedgerAccountCard",
        "LedgerAccountTotals",
        "LedgerAccountGroups",
        "SheetPageSetup",
        "ReportSheet",
        "ScopePanel",
        "SerialBalance",
        "GroupEntry",
        "ReportForm",
        "ReportSave",
        "ReportWizard",
        "ReportWizardTotals",
        "ReportMain",
        "RelationalGrid",
        "RelationalWizard",
        "RelationalWizardFilters",
        "StockPreQuery",
        "StockPreQueryGeneral",
        "SubLedgerPreQuery",
        "SubLedgerPreQuery2",
        "DraftSettings",
        "StockMonthlyPreQuery",
        "StockMonthlySummary",
        "StockMovementSummary",
        "ProvinceMap",
        "StockCard",
        "StockCard2",
        "StockCardUnits",
        "StockCardPrices",
        "StockCardExtra",
        "StockCardTotals",
        "StockCardText",
        "StockCardWarehouses",
        "StockCardSerials",
        "StockCardPriceList",
        "StockCardCurrencies",
        "StockUnitsPage",
        "StockTotalsPage",
    };
    // clang-format on
    if (argc == 4 && std::string_view{argv[1]} == "Pages") {
        // As a server prints: no window opens, and the painter paints off screen.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(variable);
        test::TestCompany demo;
        demo.addSample();
        for (const char* port : {"GraphWin", "Etiket"}) demo.setSetting(portsKey, port, std::string{argv[3]});
        const test::TestSession session{demo};
        const FixedClock clock{DateTime::of(test::TestCompany::year, 6, 15)};
        return printPages(argv[2]);
    }
    if (std::find(std::begin(forms), std::end(forms), name) == std::end(forms)) {
        std::string usage = "usage: form_viewer ";
        for (const auto form : forms) usage.append(form).append(form == std::end(forms)[-1] ? "\n" : "|");
        usage += "       form_viewer Pages SCRIPT PDF\n";
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    // The toolkit as the window library starts it for the server: in the home's language, with the program's icon.
    if (windowLibrary().library == nullptr) {
        std::fputs((windowLibrary().whyNot + '\n').c_str(), stderr);
        return 1;
    }
    auto& application = *qApp;
    test::TestCompany demo;
    demo.addSample();
    const test::TestSession session{demo};
    // The sample's rates are those of the first of June.
    const FixedClock clock{DateTime::of(test::TestCompany::year, 6, 1)};
    if (name == "QuickCollection") {
        quickCollection();
        return 0;
    }
    if (name == "CurrencyRate") {
        currencyRate();
        return 0;
    }
    if (name == "CollectedMessages") {
        collectedMessages();
        return 0;
    }
    if (name == "LookupWindow") {
        lookupWindow();
        return 0;
    }
    if (name == "EmailDesign") {
        TXQuery{}.ExecSQL("INSERT INTO EPOSTADIZAYNSABIT (SUBE_KODU, DIZAYNNO, DZNADI, DZNACIK, DIZAYNTIPI) VALUES "
                          "(0, 1, 'FAT1', 'Fatura bildirimi', 3)");
        EmailDesignWindow{}.TfrmEPostaForm(3, "FAT1");
        return 0;
    }
    if (name == "ReportMail") {
        // A month's sales, to go as a spreadsheet.
        struct MonthSheet final : RaporSayfasi {
            void DosyayaYaz(const std::filesystem::path& file, DosyaTipi) override {
                std::ofstream{file, std::ios::binary} << "Ocak\t1.250,00\r\n";
            }
        } sheet;
        RaporEPostaFormu({.RaporForm = &sheet,
                          .Baslik = "Aylık satış raporu",
                          .Konu = "Ocak satışları",
                          .Acik = "Ocak ayının satışları ektedir."});
        return 0;
    }
    if (name == "SheetPageSetup") {
        // A stock report's sheet, its header and footer open for composing.
        TRaporForm report;
        report.Caption = "Stok Değer Raporu";
        report.RaporBook.SetTextRC(1, 1, "Stok");
        report.RaporBook.SetNumberRC(2, 1, 1250);
        report.RaporBook.print().footer = " &R &P";
        PageSetupRules rules{report.RaporBook, {}};
        auto& state = rules.state();
        state.Header_List[0][1] = report.Caption;
        state.Header_List[0][2] = "{Tarih}";
        state.Footer_List[0][2] = "{SayfaNo}";
        rules.FormShow();
        ui::TPrinterForm form{sessionWindowHost(), rules};
        form.show();
        form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        EscapeCloses escape{form};
        return application.exec();
    }
    if (name == "SmsSending") {
        SmsProgressWindow sending;
        sending.open(2500);
        sending.SMSGonderimDurumu(1000, 2500);
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "frmSMSSending") {
                EscapeCloses escape{*window};
                return application.exec();
            }
        return 1;
    }
    if (name == "LedgerAccountCard") {
        // The chart of accounts in levels 3-2-3, on an account of the sample's cash.
        auto& levels = session->MuhRec;
        levels.HesapSeviyeSabit = true;
        levels.HesapSeviyeSayisi = 3;
        levels.SeviyeUzunlugu(1) = 3;
        levels.SeviyeUzunlugu(2) = 2;
        levels.SeviyeUzunlugu(3) = 3;
        session->DovizliMuhasebe = 'I';
        // The cash account belongs to the head office, as its scope panel shows.
        TXQuery{}.ExecSQL("UPDATE TBLMUPLAN SET ISLETME_KODU = 1, SUBE_KODU = 0 WHERE HESAP_KODU = '100-01-001'");
        if (!openAccountCard("100-01-001")) return 1;
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "MuhHesapForm") {
                window->resize(800, 540);
                EscapeCloses escape{*window};
                return application.exec();
            }
        return 1;
    }
    if (name == "LedgerAccountTotals") {
        // The cash account's page of monthly totals: taken in in January and March, paid out in March.
        TXQuery{}.ExecSQL("INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR) VALUES "
                          "(1, '0000001', 1, '100-01-001', '20260112', '1', 'Tahsilat', 12500), "
                          "(3, '0000002', 1, '100-01-001', '20260304', '1', 'Tahsilat', 3250.5), "
                          "(3, '0000003', 1, '100-01-001', '20260318', '2', 'Ödeme', 8000)");
        if (!openAccountCard("100-01-001")) return 1;
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "MuhHesapForm") {
                window->resize(800, 540);
                auto& pages = *window->findChild<QTabWidget*>("HesapPageControl");
                pages.setCurrentWidget(window->findChild<QWidget*>("HesapSheet4"));
                EscapeCloses escape{*window};
                return application.exec();
            }
        return 1;
    }
    if (name == "LedgerAccountGroups") {
        // The ledger's account groups of the sample, on the cash group.
        LedgerAccountGroups groups;
        ui::Tmuhgrupform form{sessionWindowHost(),
                              {.caption = "Muhasebe &Grup Kodları",
                               .codeCaption = "Grup Kodu",
                               .nameCaption = "Grup İsmi",
                               .foreignNameCaption = "Yabancı İsim",
                               .foreignNameEnabled = true,
                               .code = "10"},
                              groups,
                              nullptr};
        // The form's own show() shows a group.
        static_cast<QWidget&>(form).show();
        EscapeCloses escape{form};
        return application.exec();
    }
    if (const auto screen = stockCardScreens.find(name); screen != stockCardScreens.end()) {
        // The sample's glasses, grouped and coded as a kitchen item of a supplier, at the head office.
        TXQuery{}.ExecSQL("INSERT INTO TBLSTGRUP (GRUP_KOD, GRUP_ISIM) VALUES ('MUT', 'Mutfak eşyası')");
        TXQuery{}.ExecSQL("INSERT INTO TBLSTOKKOD1 (GRUP_KOD, GRUP_ISIM) VALUES ('CAM', 'Cam ürünler')");
        TXQuery{}.ExecSQL(
            "UPDATE TBLSTSABIT SET GRUP_KODU = 'MUT', KOD_1 = 'CAM', SATICI_KODU = 'S001', "
            "URETICI_KODU = 'PB-250', BARKOD2 = '8690000000036', GENISLIK = 7, BOY = 11, EN = 7, "
            "BIRIM_AGIRLIK = 0.2, DEPO_KODU = 1, ISLETME_KODU = 1, SUBE_KODU = 0 WHERE STOK_KODU = 'K002'");
        TXQuery{}.ExecSQL("UPDATE TBLSTSABITEK SET INGISIM = 'Water glass' WHERE STOK_KODU = 'K002'");
        // Sold one by one, by the box of twelve and the pallet, at three prices and in dollars.
        TXQuery{}.ExecSQL(
            "INSERT INTO TBLSTBIRIM (TIP, KOD, OLCUBIRIMI, ACIKLAMA, PAY, PAYDA, ZODAGIRLIK, BRUTAGIRLIK) "
            "VALUES ('S', 'K002', 'KL', 'Koli', 1, 12, 3, 3.4), "
            "('S', 'K002', 'PL', 'Palet', 1, 480, 120, 135)");
        TXQuery{}.ExecSQL("UPDATE TBLSTSABIT SET OLCU_BR1 = 'AD', OLCU_BR2 = 'KL', PAY_1 = 1, PAYDA_1 = 12, "
                          "OLCU_BR3 = 'PL', PAY2 = 1, PAYDA2 = 480, SATIS_FIAT1 = 25, SATIS_FIAT2 = 24, "
                          "SATIS_FIAT3 = 22.5, ALIS_FIAT1 = 12, SAT_DOV_TIP = 1, DOV_SATIS_FIAT = 0.8 "
                          "WHERE STOK_KODU = 'K002'");
        TXQuery{}.ExecSQL("UPDATE TBLSTSABITEK SET I_YEDEK1 = (SELECT INCKEYNO FROM TBLSTBIRIM WHERE KOD = 'K002' "
                          "AND OLCUBIRIMI = 'KL') WHERE STOK_KODU = 'K002'");
        // Its picture, its note, its movements of the year in two warehouses, one of them in dollars, and a price list.
        storePicture(1, "K002");
        TXQuery{}.ExecSQL("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES ('K002', 'Temperli cam, 250 ml. Bulaşık "
                          "makinesinde yıkanabilir; koli içinde altışar bölmeli.')");
        TXQuery{}.ExecSQL(trustedSql(sampleStockMovements));
        TXQuery{}.ExecSQL("INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU, DEPO_ISMI) VALUES (1, 0, 'Merkez'), "
                          "(2, 0, 'Yan Depo')");
        TXQuery{}.ExecSQL("INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, "
                          "STHAR_NF, STHAR_BF, STHAR_DOVTIP, STHAR_DOVFIAT, DEPO_KODU, SUBE_KODU) VALUES "
                          "('K002', '20260501', 'G', 'A', 24, 12, 12, 1, 0.3, 2, 0), "
                          "('K002', '20260520', 'C', 'J', 12, 25, 25, 1, 0.65, 2, 0)");
        TXQuery{}.ExecSQL("INSERT INTO TBLSTOKFIAT (STOKKODU, A_S, FIYATGRUBU, BASTAR, FIYAT1, FIYAT2, FIYAT3) VALUES "
                          "('K002', 'S', NULL, '20260101', 25, 24, 22.5), ('K002', 'S', 'TOPTAN', '20260301', 21, 20, "
                          "19), ('K002', 'A', NULL, '20260101', 12, 0, 0)");
        company().tracksSerials = true;
        TXQuery{}.ExecSQL("UPDATE TBLSTSABIT SET GIRIS_SERI = 'E', SERI_BAK = 'E', SERI_MIK = 'E' WHERE STOK_KODU = "
                          "'K002'");
        if (!openStockCard("K002")) return 1;
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "StokPageForm") {
                if (const char* page = screen->second) {
                    auto* pages = window->findChild<QTabWidget*>("StokMasPageKontrol");
                    pages->setCurrentWidget(window->findChild<QWidget*>(page));
                }
                EscapeCloses escape{*window};
                return application.exec();
            }
        return 1;
    }
    if (name == "ScopePanel") return scopePanel(application);
    if (name == "StockPreQuery" || name == "StockPreQueryGeneral")
        return stockPreQuery(application, name == "StockPreQueryGeneral");
    if (name.starts_with("StockM")) return stockSummaries(application, name);
    if (name == "SubLedgerPreQuery" || name == "SubLedgerPreQuery2") {
        // March of the domestic customers, at a head office whose branches keep their books apart.
        auto& levels = session->MuhRec;
        levels.HesapSeviyeSabit = true;
        levels.HesapSeviyeSayisi = 3;
        levels.SeviyeUzunlugu(1) = 3;
        levels.SeviyeUzunlugu(2) = 2;
        levels.SeviyeUzunlugu(3) = 3;
        session->MerkezSubeMi = true;
        session->vouchersByBranch = true;
        auto form = std::make_shared<TRMuavin>("120-01-001", MuavinRaporAnahtari);
        form->FormCreate();
        form->trh__1 = "01.03.2026";
        form->Trh__2 = "31.03.2026";
        form->hsHAric__1 = form->hsHAric__2 = "120-01-002";
        form->TutarBakiye = form->ChbFisTip = true;
        form->DovizYazilsin = 0;
        form->DovizYazilsinClick();
        if (!OnSorguFormuAc(form)) return 1;
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "OnSorguForm") {
                window->findChild<QTabWidget*>("PageControl")->setCurrentIndex(name == "SubLedgerPreQuery" ? 0 : 1);
                window->resize(720, 460);
                EscapeCloses escape{*window};
                return application.exec();
            }
        return 1;
    }
    if (name == "ProvinceMap") {
        // The customers' risk limits by the province of their address.
        TfrmTRHaritaKavX map;
        map.Caption = "Risk Sınırları";
        map.TRHarita1.Baslik = "Risk sınırı";
        std::map<std::string, double> limits;
        TXQuery accounts;
        accounts.OpenSQL("SELECT CARI_IL, RISK_SINIRI FROM TBLCASABIT");
        for (auto& listed : accounts) limits[listed["CARI_IL"].AsString()] += listed["RISK_SINIRI"].AsFloat();
        for (const auto& province : provinces())
            map.TRHarita1.Sayilar.push_back({std::string{province.name}, limits[std::string{province.name}]});
        map.TRHarita1.HaritaHazirla();
        HaritaPenceresiGoster(map);
        return 0;
    }
    if (name == "SerialBalance") {
        // Glasses tracked by serial: one sold whole, one partly returned, the rest in stock.
        TXQuery{}.ExecSQL("INSERT INTO TBLSERITRA (SUBE_KODU, SERI_NO, STOK_KODU, GCKOD, MIKTAR) VALUES "
                          "(0, 'SB-0001', 'K002', 'G', 12), (0, 'SB-0001', 'K002', 'C', 12), "
                          "(0, 'SB-0002', 'K002', 'G', 12), (0, 'SB-0002', 'K002', 'C', 4.5), "
                          "(0, 'SB-0003', 'K002', 'G', 12), (0, 'SB-0004', 'K002', 'G', 6), "
                          "(0, 'SB-0005', 'K002', 'C', 1)");
        SeriBakiyeGoster("K002");
        return 0;
    }
    if (name == "ReportWizard") return reportWizard("KisitTSheet", "KisitListBox", 0);
    if (name == "ReportWizardTotals") return reportWizard("ToplamTSheet", "ToplamListBox", 1);
    if (name == "GroupEntry") {
        // A stock card asks for a group that its table does not have yet.
        TXQuery{}.ExecSQL("INSERT INTO TBLSTGRUP (GRUP_KOD, GRUP_ISIM) VALUES ('HAM', 'Hammadde'), "
                          "('MAM', 'Mamul'), ('TIC', 'Ticari Mal')");
        GroupCodeTable table{"TBLSTGRUP"};
        ui::TGrInput_Form::GrupKoduGir(
            sessionWindowHost(),
            {.caption = "Stok Grup Kodu", .codeCaption = "Grup Kodu", .nameCaption = "Grup İsmi", .code = "YAR"}, table,
            nullptr);
        return 0;
    }
    if (name == "SerialTest") {
        // A weighbridge on a port that this machine does not have: the window says why it reads nothing.
        WeighbridgeWindow{}.TestPenceresiniGoster({.KANTARKOD = "K1", .COMPORT = 9, .BPS = 4800, .C_YEDEK2 = "E"});
        return 0;
    }
    if (name == "PrintPreview" || name == "PrintPreviewPage2") {
        const bool second = name == "PrintPreviewPage2";
        previewInvoice([second](QWidget& preview) {
            if (second) preview.findChild<QToolButton*>("tbNext")->click();
        });
        return 0;
    }
    if (name == "PrintProgress") {
        // The window that an engine shows while it prints the standard sales invoice.
        auto window = windowLibrary().library->showPrintProgress(sessionWindowHost());
        window->show({.number = 9001, .name = "STANDART1", .description = "Standart satış faturası"});
        // It takes no keys and refuses to close: the viewer ends on its own once the screen has been taken.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(0); });
        return application.exec();
    }
    if (name == "RestrictionFrame") {
        // Two conditions in brackets and a third over the accounts, sorted by the payment term.
        TViewKisit rules;
        TXQuery accounts;
        accounts.SetSQL("SELECT CARI_KOD, CARI_ISIM, CARI_TIP, CARI_IL, VADE_GUNU FROM TBLCASABIT WHERE 1 = 2");
        rules.InitFields(accounts, {"Cari Kodu", "Cari İsmi", "Tipi", "İl", "Vade Günü"}, "");
        rules.SetMetadata(R"x(--<?xml version="1.0"?><METADATA><WHERE><ROW FLD="(" SLFD="("/>)x"
                          R"x(<ROW FLD="Tipi" SLFD="CARI_TIP" OP="0" VAL1="S" VAL2=""/>)x"
                          R"x(<ROW AO="2" FLD="Vade Günü" SLFD="VADE_GUNU" OP="6" VAL1="30" VAL2="60"/>)x"
                          R"x(<ROW FLD=")" SLFD=")"/><ROW AO="1" FLD="İl" SLFD="CARI_IL" OP="7" VAL1="İzmir, Bursa"/>)x"
                          R"x(</WHERE><ORDER><ROW ALLOW="1" FLD="Vade Günü" ORD="2" RID="1"/></ORDER></METADATA>)x");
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
    if (name == "WordFile") {
        std::string file = "/home/muhasebe/Faturalar/A00000000000001.docx";
        WordFileWindow{}.TfrmMsWordForm(file);
        return 0;
    }
    if (name == "Descriptions") {
        // What the layout of a dispatch note to Çınar Gıda asks before it prints: two captions, a preset and a blank.
        std::vector<TAciklama> entries{{.caption = "Teslim eden", .value = "Ahmet Demir", .maxLength = 30},
                                       {.caption = "Araç plakası", .value = "34 KLM 482", .maxLength = 12},
                                       {.value = "Kapıda teslim edilecektir"},
                                       {}};
        DescriptionWindow{}.TKavBasimForm(entries);
        return 0;
    }
    if (name == "ChartPortlet") {
        // The portlet that PortletCiz draws off screen, shown: two thirds done, in the company's red.
        ui::TfrmGrafikPortlet portlet{sessionWindowHost(), {.foreColour = 0x3030C0, .progress = 65}};
        portlet.setAttribute(Qt::WA_DontShowOnScreen, false);
        portlet.show();
        // It has no control to take the keys, so the window takes them itself.
        portlet.setFocusPolicy(Qt::StrongFocus);
        portlet.activateWindow();
        portlet.setFocus();
        EscapeCloses escape{portlet};
        return application.exec();
    }
    TXQuery account;
    account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'M002'");
    TXQuery accounts;
    accounts.OpenSQL("SELECT CARI_KOD, CARI_ISIM, CARI_IL, VADE_GUNU FROM TBLCASABIT ORDER BY CARI_KOD");
    if (name == "AccountList") {
        TXQuery listed;
        listed.TableName = "TBLCASABIT";
        listed.MasterFields = {"CARI_KOD"};
        listed.OpenSQL("SELECT * FROM TBLCASABIT WHERE 1=1");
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
    if (name == "ReportSheet") {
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
        auto form = std::make_shared<TRaporForm>();
        form->Caption = "Stok Fiyat Listesi";
        form->RaporStatus = "Fiyatlar: birinci alış ve satış fiyatı";
        RaporuCalistir(form, std::make_unique<PriceList>(*form));
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "RaporForm") {
                window->resize(620, 300);
                EscapeCloses escape{*window};
                const QPointer<QWidget> shown = window;
                const int result = application.exec();
                delete shown.data();
                return result;
            }
        return 1;
    }
    if (name == "DraftSettings") {
        // The accounts' risk list as its report leaves it in draft mode, measured in characters.
        TBasisRaporForm form;
        form.Caption = "Cari Risk Listesi";
        form.ReportUniqueID = "CARI-RISK";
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
            for (int column = 1; column <= 3; ++column)
                book.SetTextRC(row, column, listed.Fields(column - 1).AsString());
            book.SetNumberRC(row, 4, listed.Fields(3).AsFloat());
            book.SetNumberRC(row, 5, listed.Fields(4).AsFloat());
        }
        form.RaporBitti();
        ReportExtensions{}.TaslakGoster(form);
        return 0;
    }
    if (name == "ReportMain") {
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
        RaporuCalistir(wizard, SihirbazSecenekleri(wizard), desk->Form, nullptr);
        for (auto* window : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<ui::TGRapMForm*>(window)) {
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
        wizard.Wizard.LoadReportContent(relationalContent(
            {.Baslik = "Müşteri Riskleri",
             .Gorunum = "CASABIT",
             .Alanlar = {"CARI_KOD", "CARI_ISIM", "VADE_GUNU", "RISK_SINIRI"},
             .Kisitlar = storedRestrictions(R"(<METADATA><WHERE><ROW FLD="CARI_TIP" OP="0" VAL1="A"/><ROW AO="1" )"
                                            R"(FLD="RISK_SINIRI" OP="3" VAL1="0"/></WHERE><ORDER><ROW ALLOW="1" )"
                                            R"(FLD="CARI_KOD" ORD="2" RID="1"/></ORDER></METADATA>)")}));
        if (name == "RelationalWizardFilters") wizard.pageButton(static_cast<int>(RelationalPage::filters), false);
        wizard.ShowModal();
        return 0;
    }
    if (name == "RelationalGrid") {
        // A relational report of the accounts in its grid, a child of the general report's main form.
        const auto file = (demo.home() / "cari_riskleri.qlr").string();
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
        for (auto* window : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<ui::TGRapMForm*>(window)) {
                main->refresh();
                main->resize(900, 480);
                EscapeCloses escape{*main};
                return application.exec();
            }
        return 1;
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
