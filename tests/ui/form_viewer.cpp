// form_viewer NAME (one of the names in `forms` below, or a barcode screen): opens a sample form over a copy of the
// sample company, under whatever display is set, and ends when the form is closed. It serves the screenshots. The
// forms behind the server's ports open as the server opens them, with its lookups.
//
// form_viewer Pages SCRIPT PDF: runs the script over a copy of the sample company, whose layouts print on the graphic
// channel and whose graphic prints and labels go to PDF, with no window.

#include "form_viewer.hpp"

#include "core/data/query.hpp"
#include "core/services/table_lookup.hpp"
#include "core/services/window_host.hpp"
#include "finance/collections/cashier_window.hpp"
#include "finance/collections/currency_dialog.hpp"
#include "platform/base/clock.hpp"
#include "platform/vbscript/host/script_host.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/engine/description_window.hpp"
#include "printing/mail/report_mail.hpp"
#include "printing/word/word_file_window.hpp"
#include "reports/accounting/account_card.hpp"
#include "reports/accounting/sub_ledger_form.hpp"
#include "reports/filters/serial_balance.hpp"
#include "reports/objects/map_object.hpp"
#include "reports/objects/map_window.hpp"
#include "reports/objects/province_table.hpp"
#include "reports/stockcard/stock_card.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/sheet_page_setup.hpp"
#include "reports/wizard/wizard_window.hpp"
#include "root/objects/error_collector.hpp"
#include "sample_invoice.hpp"
#include "server/library.hpp"
#include "services/messaging/message_windows.hpp"
#include "services/scale/weighbridge_window.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/forms/components.hpp"
#include "ui/main/main_form.hpp"
#include "ui/printing/sheet_setup_forms.hpp"
#include "ui/reports/restriction_frame.hpp"
#include "ui/reports/scope_panel.hpp"
#include "ui/windows/chart_portlet_form.hpp"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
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
    if (const auto shown = showLedgerScreen(name, application, session)) return *shown;
    if (const auto shown = showStockCardScreen(name, application)) return *shown;
    if (const auto shown = showReportScreen(name, application, demo)) return *shown;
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
    if (name == "SerialTest") {
        // A weighbridge on a port that this machine does not have: the window says why it reads nothing.
        WeighbridgeWindow{}.TestPenceresiniGoster({.KANTARKOD = "K1", .COMPORT = 9, .BPS = 4800, .sendsRequest = true});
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
    return showAccountScreen(name, application);
}
