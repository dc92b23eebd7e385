/*
 * Tests the stock card's pages one at a time, without the card around them: units, prices, totals,
 * warehouses, price list, configurations and currencies. Each page gets the session's window host,
 * a sheet and a desk object with the rules, and is then filled through showItem. The tests type
 * and press keys where the focus stands, so the order of the steps follows the tab order of the
 * page. Results are read back from the widgets, from fields() or from the sample company's tables.
 * The information pages share a second fixture that adds warehouses, orders and movements for
 * K001.
 */
#include "core/services/window_host.hpp"
#include "reports/stockcard/information.hpp"
#include "reports/stockcard/prices.hpp"
#include "reports/stockcard/units.hpp"
#include "ui/reports/stock_card_pages.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace talvoren {
namespace {

using testing::ElementsAre;

QStringList items(const QComboBox& box) {
    QStringList texts;
    for (int index = 0; index < box.count(); ++index) texts << box.itemText(index);
    return texts;
}

// Compares what a user would read: the cells come as display text, so expected amounts must be
// formatted as the page formats them.
QStringList row(const QAbstractItemModel& grid, int line) {
    QStringList cells;
    for (int column = 0; column < grid.columnCount(); ++column) cells << grid.index(line, column).data().toString();
    return cells;
}

/// The rows that a grid of the page shows.
const QAbstractItemModel& rowsOf(QWidget& page, const char* grid) {
    return *test::child<QTableView>(page, grid).model();
}

// Settling afterwards lets the work that leaving a field sets off finish before the next check.
void tab() {
    test::press(QApplication::focusWidget(), Qt::Key_Tab);
    test::settle();
}

/// Types into the field that has the focus and leaves it with Tab.
void enter(const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Leaves only this function when the focus is not in a line edit; the calling test carries on,
    // and its later checks fail too.
    ASSERT_NE(edit, nullptr) << test::focused().toStdString();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    tab();
}

/// The sample company, with K002's glasses counted one by one (AD) and in boxes of twelve (KL).
class StockCardPagesTest : public testing::Test {
protected:
    // The members are built before this body runs, so the sample goes into a company that already
    // has its session.
    StockCardPagesTest() {
        test::startToolkit();
        demo.addSample();
    }

    // Formats through the same host that the pages get, so typed and expected numbers follow its
    // decimal signs and do not depend on fixed text.
    QString number(int decimals, double value) const {
        return QString::fromStdString(host.formatNumber(decimals, false, value));
    }

    test::TestCompany demo;
    test::TestSession session{demo};
    // Bound after the session because it is declared after it; moving it up would ask for the host
    // before there is a session.
    WindowHost& host = sessionWindowHost();
};

TEST_F(StockCardPagesTest, TheUnitsOfAStoredItemByKeys) {
    auto desk = std::make_shared<StockUnits>();
    ui::StockUnitsPage page{host, stockUnitsSheet(), desk};
    ASSERT_TRUE(test::showActive(page));
    page.showItem("K002", {.units = {"AD", "KL", ""}, .PAYDA_1 = 12}, true);
    auto& priceUnit = test::child<QComboBox>(page, "FIAT_BIRIMI");
    // The list has five places even when units are missing: a place without a unit shows its
    // number and a dash.
    EXPECT_EQ(items(priceUnit), (QStringList{"1-AD", "2-KL", "3-", "4-", "5-"}));
    EXPECT_EQ(priceUnit.currentIndex(), 0);
    EXPECT_EQ(items(test::child<QComboBox>(page, "OLCU_BR1")), (QStringList{"AD", "KG"})) << "the sample's units";

    // The card's units go to the further units.
    test::click(page, "btnOlcuGuncelle");
    test::settle();
    auto& view = test::child<QTableView>(page, "xgStBirim");
    auto& grid = *view.model();
    ASSERT_EQ(grid.rowCount(), 2);
    // The box arrives with an empty description and the ratio 1 to 12, taken from PAYDA_1.
    EXPECT_EQ(row(grid, 1).mid(0, 4), (QStringList{"KL", "", "1", "12"}));

    // A pallet of 240, typed into the entry row: the shadow edit at its end stores it.
    test::type(page, "OlcuBirimi", "PL");
    // From here the values go in by tab order: description, numerator, denominator, net and gross
    // weight, then width, length and height. A field put between them would shift the values that
    // follow.
    tab();
    EXPECT_EQ(test::focused(), "Aciklama");
    enter("Palet");
    enter("1");
    enter("240");
    enter("300");
    enter("320");
    enter(number(1, 0.8));
    enter(number(1, 1.2));
    enter("1");
    EXPECT_EQ(test::focused(), "OlcuBirimi") << "ready for the next unit";
    EXPECT_EQ(demo.row("SELECT OLCUBIRIMI, ACIKLAMA, PAY, PAYDA, ZODAGIRLIK, BRUTAGIRLIK, EN, BOY, YUKSEKLIK, TIP, KOD "
                       "FROM TBLSTBIRIM WHERE OLCUBIRIMI = 'PL'"),
              "PL|Palet|1|240|300|320|0.8|1.2|1|S|K002");
    EXPECT_EQ(grid.rowCount(), 3);

    // A denominator of 0 keeps the focus and stores nothing.
    QTest::keyClicks(QApplication::focusWidget(), "KT");
    // The first Tab leaves the unit's name and the second skips the description, so 1 and 0 land
    // in numerator and denominator. The five Tabs of the loop pass the two weights and three
    // measures to reach the end of the row, where the refusal sends the focus back to Payda.
    tab();
    tab();
    enter("1");
    enter("0");
    for (int field = 0; field < 5; ++field) tab();
    EXPECT_EQ(test::focused(), "Payda");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLSTBIRIM WHERE OLCUBIRIMI = 'KT'"), "0");

    // Unit 4 is the pallet; unit 5 must be one of the item's.
    test::type(page, "neOlcuBr1", "PL");
    tab();
    EXPECT_EQ(test::field(page, "neOlcuBrAcik1").text(), "Palet");
    // ZZ is not a unit of K002: the field is emptied, the focus stays, and the key of unit 5
    // remains 0.
    test::type(page, "neOlcuBr2", "ZZ");
    tab();
    EXPECT_EQ(test::focused(), "neOlcuBr2");
    EXPECT_EQ(test::field(page, "neOlcuBr2").text(), "");
    EXPECT_EQ(items(priceUnit)[3], "4-PL");
    // The list counts from 0 and the stored price unit from 1, so index 3 comes back as "4".
    priceUnit.setCurrentIndex(3);
    const auto fields = page.fields();
    EXPECT_EQ(fields.FIAT_BIRIMI, "4");
    // The page hands back the key of the stored pallet row, not its name, so it is compared with
    // what the desk finds for PL.
    EXPECT_EQ(fields.unit4Key, desk->selectionUnit("K002", "PL").number);
    EXPECT_EQ(fields.unit5Key, 0);
    EXPECT_EQ(fields.PAYDA_1, 12);

    // The record keys work on the further units while they have the focus: F8 starts one, F5 stores it, F7 removes it.
    test::type(page, "OlcuBirimi", "KL");
    tab();
    EXPECT_EQ(test::field(page, "Payda").text(), "12") << "a unit that stands comes up for change";
    test::press(QApplication::focusWidget(), Qt::Key_F8);
    EXPECT_EQ(test::focused(), "OlcuBirimi");
    EXPECT_EQ(test::field(page, "OlcuBirimi").text(), "");
    QTest::keyClicks(QApplication::focusWidget(), "KT");
    tab();
    enter("Koli");
    enter("1");
    enter("24");
    // F5 is pressed with the weights and measures still empty, so storing does not need the walk
    // to the end of the row.
    test::press(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(demo.row("SELECT ACIKLAMA, PAYDA FROM TBLSTBIRIM WHERE OLCUBIRIMI = 'KT'"), "Koli|24");
    // No Tab follows the name here; F7 is pressed while the focus is still in the field.
    test::type(page, "OlcuBirimi", "KT");
    test::press(QApplication::focusWidget(), Qt::Key_F7);
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLSTBIRIM WHERE OLCUBIRIMI = 'KT'"), "0");

    // Delete in the grid removes the selected unit.
    view.setFocus();
    // Row 0 is the piece, AD, as the count below confirms. The query also names K002, since other
    // items may have a unit AD.
    view.setCurrentIndex(grid.index(0, 0));
    test::press(&view, Qt::Key_Delete);
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLSTBIRIM WHERE OLCUBIRIMI = 'AD' AND KOD = 'K002'"), "0");
}

TEST_F(StockCardPagesTest, ANewCardHasNoFurtherUnitsYetAndADenominatorOfZeroIsRefused) {
    ui::StockUnitsPage page{host, stockUnitsSheet(), std::make_shared<StockUnits>()};
    ASSERT_TRUE(test::showActive(page));
    // The last argument says that K010 is not stored yet. The further units hang on a stored item,
    // so their groups and the button that fills them stay disabled, while the card's own ratios
    // can be edited.
    page.showItem("K010", {.units = {"AD", "", ""}}, false);
    EXPECT_FALSE(test::child<QGroupBox>(page, "gbCokluOlculer").isEnabled());
    EXPECT_FALSE(test::child<QGroupBox>(page, "PnlBirimSec").isEnabled());
    EXPECT_FALSE(test::child<QPushButton>(page, "btnOlcuGuncelle").isEnabled());
    test::type(page, "PAYDA_1", "0");
    tab();
    EXPECT_EQ(test::focused(), "PAYDA_1");
    // The same field accepts 6 after refusing 0, which shows that the refusal does not lock it.
    test::type(page, "PAYDA_1", "6");
    tab();
    EXPECT_NE(test::focused(), "PAYDA_1");
    EXPECT_EQ(page.fields().PAYDA_1, 6);
    EXPECT_EQ(page.fields().units[0], "AD");
}

TEST_F(StockCardPagesTest, ThePricesAndTheirCurrencies) {
    ui::StockPricesPage page{host, stockPricesSheet(), std::make_shared<StockPrices>()};
    ASSERT_TRUE(test::showActive(page));
    // Only the first sales price and the first purchase price are given; currency 1 must come up
    // with its name from KUR.
    page.showItem({.SATIS_FIAT = {25}, .ALIS_FIAT = {12}, .ALIS_DOV_TIP = 1});
    EXPECT_EQ(test::child<QLabel>(page, "AlDovTipIsim").text(), "USD");
    EXPECT_EQ(test::field(page, "SATIS_FIAT1").text(), number(2, 25));
    EXPECT_FALSE(test::field(page, "fiyatkodu").isEnabled()) << "the price-list system is off";

    test::type(page, "SAT_DOV_TIP", "9");
    tab();
    EXPECT_EQ(test::focused(), "SAT_DOV_TIP") << "KUR has no currency 9";
    test::type(page, "SAT_DOV_TIP", "2");
    tab();
    EXPECT_EQ(test::child<QLabel>(page, "SatDovTipIsim").text(), "EUR");
    // The second price and the currency price are typed, while 25 and 12 are never touched, so
    // fields() must return both kinds together.
    test::type(page, "SATIS_FIAT2", number(2, 22.75));
    test::type(page, "DOV_SATIS_FIAT", number(2, 0.65));
    tab();
    const auto fields = page.fields();
    EXPECT_EQ(fields.SATIS_FIAT[0], 25);
    EXPECT_EQ(fields.SATIS_FIAT[1], 22.75);
    EXPECT_EQ(fields.ALIS_FIAT[0], 12);
    EXPECT_EQ(fields.SAT_DOV_TIP, 2);
    EXPECT_EQ(fields.DOV_SATIS_FIAT, 0.65);
}

/// K001 in branch 0, as the information rules' test has it: 10 in at 60 into warehouse 1 against supplier order A1
/// (20, and 2 in transit), 5 in at 62 (2 dollars) into warehouse 2, 4 out at 100 (4 dollars) from warehouse 1 against
/// customer order S1 (8).
class StockInformationPagesTest : public StockCardPagesTest {
protected:
    // Runs after the base constructor, so K001 from the sample is already there when its movements
    // are added.
    StockInformationPagesTest() {
        demo.execute(
            "INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU, DEPO_ISMI) VALUES (1, 0, 'Merkez'), (2, 0, 'Yan Depo');"
            "INSERT INTO TBLSIPATRA (SUBE_KODU, FISNO, SIRA, STRA_SIPKONT, STOK_KODU, STHAR_GCKOD, STHAR_BGTIP, "
            "STHAR_GCMIK, EXPORTMIK) VALUES (0, 'S1', 1, 1, 'K001', 'C', 'I', 8, 0), "
            "(0, 'A1', 1, 1, 'K001', 'G', 'I', 20, 2)");
        for (const auto* values :
             {"(0, 'K001', 1, 'G', 'A', 10, 60, 0, 0, 'A1', 1)", "(0, 'K001', 2, 'G', 'A', 5, 62, 1, 2, NULL, 0)",
              "(0, 'K001', 1, 'C', 'J', 4, 100, 1, 4, 'S1', 1)"})
            demo.execute(std::string{"INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, DEPO_KODU, STHAR_GCKOD, STHAR_HTUR, "
                                     "STHAR_GCMIK, STHAR_NF, STHAR_DOVTIP, STHAR_DOVFIAT, STHAR_SIPNUM, "
                                     "STRA_SIPKONT) VALUES "} +
                         values);
    }

    // The callback notes the report and code instead of opening a report. It refers to opened,
    // which is declared later; that works because the callback first runs when a test clicks, with
    // the fixture complete.
    std::shared_ptr<StockInformation> desk = std::make_shared<StockInformation>(
        [this](const std::string& report, const std::string& code) { opened.push_back(report + " " + code); });
    std::vector<std::string> opened;
};

TEST_F(StockInformationPagesTest, TheTotalsAndTheSummaryButtons) {
    ui::StockTotalsPage page{host, stockInformationSheet(), desk};
    ASSERT_TRUE(test::showActive(page));
    page.showItem("K001", 61.5, 62);
    // In: 10 + 5 = 15 pieces for 10 * 60 + 5 * 62 = 910. Out: 4 for 4 * 100 = 400, leaving 11.
    // Customer orders: 8 - 4 = 4 open. Supplier orders: 20 + 2 in transit = 22, less the 10
    // received against A1, leaves 12; the other 5 name no order. The unit costs are those handed
    // to showItem: 61.5 is shown although the purchases average 60.67.
    const std::pair<const char*, double> shown[] = {
        {"TOP_GIRIS_MIK", 15},   {"TOP_CIKIS_MIK", 4},   {"TOPBAK", 11},        {"TOP_GIRIS_TUT", 910},
        {"TOP_CIKIS_TUT", 400},  {"MUS_TOP_SIPARIS", 8}, {"MUS_TOP_TESLIM", 4}, {"neMusBakiye", 4},
        {"SAT_TOP_SIPARIS", 22}, {"SAT_TOP_TESLIM", 10}, {"neSatBakiye", 12},   {"BIRIM_MALIYET", 61.5},
        {"CURBIRIM_MALIYET", 62}};
    for (const auto& [name, value] : shown) EXPECT_EQ(test::field(page, name).text(), number(2, value)) << name;
    test::click(page, "stayicmbtn");
    test::click(page, "stharicmbtn");
    EXPECT_THAT(opened,
                ElementsAre("2FF4E641-760D-4807-BE10-383521F7CE7E K001", "955CE99F-B676-4C8D-9DBE-570B8428A200 K001"));
}

TEST_F(StockInformationPagesTest, WarehousesPricesConfigurationsAndCurrencies) {
    const auto sheet = stockInformationSheet();
    ui::StockWarehousesPage warehouses{host, sheet, desk};
    warehouses.showItem("K001");
    auto& balances = rowsOf(warehouses, "Depo_Grid");
    ASSERT_EQ(balances.rowCount(), 3);
    EXPECT_EQ(balances.columnCount(), 5) << "no configurations";
    // Warehouse 1 took in 10 and gave out 4, so 6 remain; the 5 pieces of warehouse 2 must not
    // show up here.
    EXPECT_EQ(row(balances, 1), (QStringList{"1", "Merkez", number(2, 10), number(2, 4), number(2, 6)}));

    // Added before the price page is filled, since showItem is what brings the rows in. The S of
    // the row appears as "Satış".
    demo.execute("INSERT INTO TBLSTOKFIAT (STOKKODU, A_S, BASTAR, FIYAT1) VALUES ('K001', 'S', '20260101', 100)");
    ui::StockPriceListPage prices{host, sheet, desk};
    prices.showItem("K001");
    auto& list = rowsOf(prices, "fiatGrid");
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(row(list, 0).mid(0, 3), (QStringList{"Satış", "", number(2, 100)}));

    ui::StockConfigurationsPage configurations{host, sheet, desk};
    configurations.showItem("K001");
    EXPECT_EQ(rowsOf(configurations, "xgStokYapKod").rowCount(), 0);

    ui::StockCurrenciesPage currencies{host, sheet, desk};
    // The page has to be on screen before the clicks below, which aim at a cell by its position.
    ASSERT_TRUE(test::showActive(currencies));
    currencies.showItem("K001");
    auto& view = test::child<QTableView>(currencies, "DovBil_Grd");
    auto& grid = *view.model();
    ASSERT_EQ(grid.rowCount(), 2);
    // The order of the two currency rows is not taken for granted; the dollar row is found by its
    // number.
    const int dollars = grid.index(0, 0).data().toString() == "1" ? 0 : 1;
    // Dollars in are 5 * 2 = 10 and dollars out 4 * 4 = 16, each quantity times its currency
    // price.
    EXPECT_EQ(row(grid, dollars), (QStringList{"1", "USD", number(2, 10), number(2, 16)}));
    const auto cell = view.visualRect(grid.index(dollars, 1)).center();
    // The cell's rectangle is in viewport coordinates, so the clicks go to the viewport and not to
    // the table itself. The double click brings the currency into the fields beneath.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(test::field(currencies, "dovisim").text(), "USD");
    EXPECT_EQ(test::field(currencies, "bak").text(), number(3, 6)) << "|10 - 16|";
}

} // namespace
} // namespace talvoren
