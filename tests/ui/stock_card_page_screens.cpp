// The stock card's units and totals pages over an item of the sample company, for form_viewer.

#include "core/services/window_host.hpp"
#include "platform/base/clock.hpp"
#include "reports/stockcard/information.hpp"
#include "reports/stockcard/units.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/reports/stock_card_pages.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <optional>
#include <string_view>

namespace talvoren {
namespace {

// Installed on the application, it sees a key before the widget with the focus does. Escape ends
// the event loop with 0 and is swallowed; other events pass on.
class QuitOnEscape final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        QCoreApplication::exit(0);
        return true;
    }
};

/// The glasses K002, by the piece, in boxes of twelve and on pallets of 240; the pallet is their unit 4.
int unitsPage(WindowHost& host) {
    auto desk = std::make_shared<StockUnits>();
    StockUnitFields fields{.units = {"AD", "KL", ""}, .PAYDA_1 = 12, .FIAT_BIRIMI = "2"};
    desk->updateFromFixedUnits("K002", fields);
    StockUnitRow pallet{.OlcuBirimi = "PL",
                        .Aciklama = "Palet",
                        .Pay = 1,
                        .Payda = 240,
                        .ZodAgirlik = 180,
                        .BrutAgirlik = 205,
                        .En = 0.8,
                        .Boy = 1.2,
                        .Yukseklik = 1.1};
    // The initializer gives the pallet no IncKeyNo, so the key read on the next line is the one
    // storeRow leaves in the row. Storing has to come first, or unit 4 would not point at the
    // pallet.
    desk->storeRow("K002", pallet);
    fields.unit4Key = pallet.IncKeyNo;
    ui::StockUnitsPage page{host, stockUnitsSheet(), desk};
    page.setWindowTitle("Su bardağı: Ölçü Birimleri");
    page.showItem("K002", fields, true);
    page.resize(760, 520);
    page.show();
    page.activateWindow();
    return QApplication::exec();
}

/// The kettles K001 of branch 0: bought into two warehouses against an order of 20, four sold of a customer's 8.
int totalsPage(test::TestCompany& demo, WindowHost& host) {
    demo.execute("INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU, DEPO_ISMI) VALUES (1, 0, 'Merkez'), (2, 0, 'Yan Depo');"
                 "INSERT INTO TBLSIPATRA (SUBE_KODU, FISNO, SIRA, STRA_SIPKONT, STOK_KODU, STHAR_GCKOD, STHAR_BGTIP, "
                 "STHAR_GCMIK, EXPORTMIK) VALUES (0, 'S1', 1, 1, 'K001', 'C', 'I', 8, 0), "
                 "(0, 'A1', 1, 1, 'K001', 'G', 'I', 20, 2)");
    // G rows come in and C rows go out: 10 + 5 - 4 leaves 11 pieces. The second row names no
    // order, so it counts towards no delivery.
    for (const auto* values :
         {"(0, 'K001', 1, 'G', 'A', 10, 60, 0, 0, 'A1', 1)", "(0, 'K001', 2, 'G', 'A', 5, 62, 1, 2, NULL, 0)",
          "(0, 'K001', 1, 'C', 'J', 4, 100, 1, 4, 'S1', 1)"})
        demo.execute(std::string{"INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, DEPO_KODU, STHAR_GCKOD, STHAR_HTUR, "
                                 "STHAR_GCMIK, STHAR_NF, STHAR_DOVTIP, STHAR_DOVFIAT, STHAR_SIPNUM, STRA_SIPKONT) "
                                 "VALUES "} +
                     values);
    ui::StockTotalsPage page{host, stockInformationSheet(), std::make_shared<StockInformation>()};
    page.setWindowTitle("Çelik çaydanlık: Tutar/Miktar Bilgileri");
    // 60.67 is the average purchase price of the rows above, (10 * 60 + 5 * 62) / 15 = 910 / 15,
    // and 62 is the price of the second purchase.
    page.showItem("K001", 60.67, 62);
    page.resize(640, 400);
    page.show();
    page.activateWindow();
    return QApplication::exec();
}

} // namespace

// An unknown name gives nullopt before a QApplication exists, so the caller can still try other
// screens. The company, session and clock are locals that outlive the page, because the page's
// event loop runs inside the return statement.
std::optional<int> showStockCardPageScreen(std::string_view name, int argc, char** argv) {
    if (name != "StockUnitsPage" && name != "StockTotalsPage") return std::nullopt;
    QApplication application{argc, argv};
    test::TestCompany demo;
    demo.addSample();
    const test::TestSession session{demo};
    // The clock stands at 1 June of the sample company's year, so what depends on the date does
    // not change with the day the viewer is run.
    const FixedClock clock{DateTime::of(test::TestCompany::year, 6, 1)};
    QuitOnEscape escape;
    application.installEventFilter(&escape);
    return name == "StockUnitsPage" ? unitsPage(sessionWindowHost()) : totalsPage(demo, sessionWindowHost());
}

} // namespace talvoren
