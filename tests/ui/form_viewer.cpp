// form_viewer NAME (AccountCard, AccountList, MainForm: the card inside the module main form, QuickCollection,
// CurrencyRate, CollectedMessages, LookupWindow, ChartPortlet, SerialTest, EmailDesign, SmsSending, AccountDetails,
// PrintPreview, ReportMail, SheetPageSetup, or a barcode screen): opens a sample form over a copy of the sample
// company, under whatever display is set, and ends when the form is closed. It serves the screenshots. The forms behind
// the server's ports open as the server opens them, with its lookups.

#include "core/data/query.hpp"
#include "core/services/grid_dataset.hpp"
#include "core/services/table_lookup.hpp"
#include "core/services/window_host.hpp"
#include "finance/collections/cashier_window.hpp"
#include "finance/collections/currency_dialog.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/pictures.hpp"
#include "printing/mail/report_mail.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/sheet_page_setup.hpp"
#include "root/objects/error_collector.hpp"
#include "services/messaging/message_windows.hpp"
#include "services/scale/weighbridge_window.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/controls/db_edit.hpp"
#include "ui/controls/db_number.hpp"
#include "ui/controls/kav_edit.hpp"
#include "ui/controls/kav_image.hpp"
#include "ui/controls/kav_mask_edit.hpp"
#include "ui/controls/lookup_button.hpp"
#include "ui/controls/small_controls.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/kav_form.hpp"
#include "ui/grids/query_grid.hpp"
#include "ui/grids/str_grid.hpp"
#include "ui/main/bas_g_frm.hpp"
#include "ui/printing/print_preview_form.hpp"
#include "ui/printing/sheet_setup_forms.hpp"
#include "ui/windows/chart_portlet_form.hpp"

#include <fmt/core.h>
#include <fmt/format.h>

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <fstream>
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

/// An invoice's first page as the text channel draws it: fixed-pitch rows in millimetres from the corner.
page::Document invoicePage() {
    page::Document document{.title = "Satış Faturası A-000041"};
    auto& sheet = document.newPage();
    const auto row = [&](double y, const std::string& text, bool bold = false) {
        sheet.operations.push_back(
            page::Text{.x = 15, .y = y, .text = text, .font = {.family = "Courier New", .points = 10, .bold = bold}});
    };
    row(15, "SATIŞ FATURASI", true);
    row(22, "Merkez Ticaret A.Ş.                         Fatura No : A-000041");
    row(27, "Atatürk Cad. No: 12 Şişli / İSTANBUL        Tarih     : 01.06.2026");
    row(32, "V.D. Şişli  V.No 1234567890                 Vade      : 01.07.2026");
    sheet.operations.push_back(page::Line{.x1 = 15, .y1 = 40, .x2 = 195, .y2 = 40, .width = 0.3});
    row(42, "Stok Kodu   Açıklama                 Miktar   Birim Fiyat      Tutar", true);
    sheet.operations.push_back(page::Line{.x1 = 15, .y1 = 47, .x2 = 195, .y2 = 47, .width = 0.3});
    double carried = 0;
    for (int line = 1; line <= 20; ++line) {
        const double price = 12.5 * line;
        const int quantity = line % 4 + 1;
        carried += price * quantity;
        row(48 + (line * 5.0), fmt::format("STK{:03}      Ürün {:<20} {:>6} {:>13.2f} {:>10.2f}", line, line, quantity,
                                           price, price * quantity));
    }
    sheet.operations.push_back(page::Line{.x1 = 15, .y1 = 155, .x2 = 195, .y2 = 155, .width = 0.3});
    row(158, fmt::format("{:>55} {:>10.2f}", "Nakli Yekün :", carried), true);
    return document;
}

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

/// A picture of the account, a blue-green sweep, stored as a bitmap.
void storeAccountPicture() {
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
                               "BILGI) VALUES (2, 'M002', 0, 'Logo', 'logo.bmp', {}, 0x{})",
                               bytes.size(), hex)));
}

std::optional<int> showBarcodeScreen(std::string_view name, int argc, char** argv);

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

void currencyRate() {
    std::int16_t currency = 1;
    double rate = 0;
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

} // namespace
} // namespace talvoren

int main(int argc, char** argv) {
    using namespace talvoren;
    if (argc == 2)
        if (const auto shown = showBarcodeScreen(argv[1], argc, argv)) return *shown;
    const std::string_view name = argc == 2 ? argv[1] : "";
    constexpr std::string_view forms[] = {"AccountCard",  "AccountList",       "MainForm",      "QuickCollection",
                                          "CurrencyRate", "CollectedMessages", "LookupWindow",  "ChartPortlet",
                                          "SerialTest",   "EmailDesign",       "SmsSending",    "AccountDetails",
                                          "PrintPreview", "ReportMail",        "SheetPageSetup"};
    if (std::find(std::begin(forms), std::end(forms), name) == std::end(forms)) {
        std::fputs("usage: form_viewer AccountCard|AccountList|MainForm|QuickCollection|CurrencyRate|CollectedMessages|"
                   "LookupWindow|ChartPortlet|SerialTest|EmailDesign|SmsSending|AccountDetails|PrintPreview|ReportMail|"
                   "SheetPageSetup\n",
                   stderr);
        return 2;
    }
    QApplication application{argc, argv};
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
    if (name == "SerialTest") {
        // A weighbridge on a port that this machine does not have: the window says why it reads nothing.
        WeighbridgeWindow{}.TestPenceresiniGoster({.KANTARKOD = "K1", .COMPORT = 9, .BPS = 4800, .C_YEDEK2 = "E"});
        return 0;
    }
    if (name == "PrintPreview") {
        // The first page of an invoice, fitted to the window.
        const auto pages = invoicePage();
        ui::TfrmPrintPreview preview{sessionWindowHost(), {.pages = pages}};
        preview.show();
        EscapeCloses escape{preview};
        return application.exec();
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
        storeAccountPicture();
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
