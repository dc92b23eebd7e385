/*
 * Shows what the desk knows of one item on five pages: totals, warehouse balances, price list,
 * configurations and currency movements. Each constructor builds the widgets and, for a grid,
 * fixes its columns once; showItem then fetches the values for a code and puts them in. Cells and
 * headings are matched by position, so a column added, removed or moved needs the same change in
 * the sheet's titles. Numbers are formatted through host_, held by reference, so the host must
 * outlive the pages.
 */
#include "ui/forms/basis_form.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/reports/stock_card_page_parts.hpp"
#include "ui/reports/stock_card_pages.hpp"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace talvoren::ui {

using namespace stock_pages;

namespace {
// ---- Totals ------------------------------------------------------------------------------------------------------

constexpr const char* totalNames[] = {
    "TOP_GIRIS_MIK",   "TOP_CIKIS_MIK", "TOPBAK",          "TOP_GIRIS_TUT",  "TOP_CIKIS_TUT",   "SON_GIR_ZOD_FIAT",
    "SON_GIR_BR_FIAT", "STOK_DAGITIM",  "MUS_TOP_SIPARIS", "MUS_TOP_TESLIM", "neMusBakiye",     "SAT_TOP_SIPARIS",
    "SAT_TOP_TESLIM",  "neSatBakiye",   "YOLMIK",          "BIRIM_MALIYET",  "CURBIRIM_MALIYET"};
} // namespace

StockTotalsPage::StockTotalsPage(WindowHost& host, const StockInformationSheet& sheet,
                                 std::shared_ptr<StockInformationDesk> desk, QWidget* parent)
    : QWidget{parent}, host_{host}, desk_{std::move(desk)}, decimals_{sheet.quantityDecimals} {
    setObjectName("StokTutMikTabSheet");
    setWindowTitle(qt(label(sheet.labels, "StokTutMikTabSheet")));
    auto* page = new QGridLayout{this};
    constexpr int perColumn = 9;
    // One display is made per name, in the order of totalNames, so displays_[i] belongs to
    // totalNames[i]; display relies on this.
    for (int index = 0; const auto* name : totalNames) {
        auto* edit = new QLineEdit{this};
        edit->setObjectName(name);
        readOnly(*edit);
        displays_.push_back(edit);
        // The division comes first and is whole: index 8 gives row 8 in grid columns 0 and 1,
        // index 9 gives row 0 in columns 2 and 3. The 17 names fill two such pairs, which is why
        // the button row below spans four columns.
        const int column = index / perColumn * 2;
        page->addWidget(new QLabel{qt(label(sheet.labels, name)), this}, index % perColumn, column);
        page->addWidget(edit, index % perColumn, column + 1);
        ++index;
    }
    stayicmbtn_.setObjectName("stayicmbtn");
    stharicmbtn_.setObjectName("stharicmbtn");
    stayicmbtn_.setText(qt(label(sheet.labels, "stayicmbtn")));
    stharicmbtn_.setText(qt(label(sheet.labels, "stharicmbtn")));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&stayicmbtn_);
    buttons->addWidget(&stharicmbtn_);
    page->addLayout(buttons, perColumn, 0, 1, 4);
    // The empty row under the buttons takes the spare height, so the rows above stay together at
    // the top.
    page->setRowStretch(perColumn + 1, 1);
    // code_ is read at the click, not when connecting, so both buttons work on the item shown
    // last.
    connect(&stayicmbtn_, &QPushButton::clicked, this, guardedOn(*this, [this] { desk_->openMonthlySummary(code_); }));
    connect(&stharicmbtn_, &QPushButton::clicked, this,
            guardedOn(*this, [this] { desk_->openMovementSummary(code_); }));
}

QLineEdit& StockTotalsPage::display(const char* name) {
    // Compares the text, not the pointers: "TOPBAK" is found at 2 and gives displays_[2]. The name
    // must be in totalNames, since a miss would index past the last display.
    const auto found = std::ranges::find(totalNames, std::string_view{name});
    return *displays_[static_cast<std::size_t>(found - std::begin(totalNames))];
}

void StockTotalsPage::showItem(const std::string& code, double unitCost, double currentUnitCost) {
    // Kept for the two summary buttons, which are given no code of their own.
    code_ = code;
    const auto totals = desk_->totals(code);
    const auto put = [this](const char* name, double value) {
        display(name).setText(qt(host_.formatNumber(decimals_, false, value)));
    };
    // The order here is free, because display searches by name, but each name must also stand in
    // totalNames. The two balances are worked out here as ordered less delivered: 100 ordered and
    // 30 delivered leave 70, and a delivery above the order gives a negative figure. The unit
    // costs come from the caller and not from the desk.
    const std::pair<const char*, double> values[] = {
        {"TOP_GIRIS_MIK", totals.TOP_GIRIS_MIK},
        {"TOP_CIKIS_MIK", totals.TOP_CIKIS_MIK},
        {"TOPBAK", totals.TOPBAK},
        {"TOP_GIRIS_TUT", totals.TOP_GIRIS_TUT},
        {"TOP_CIKIS_TUT", totals.TOP_CIKIS_TUT},
        {"SON_GIR_ZOD_FIAT", totals.SON_GIR_ZOD_FIAT},
        {"SON_GIR_BR_FIAT", totals.SON_GIR_BR_FIAT},
        {"STOK_DAGITIM", totals.STOK_DAGITIM},
        {"MUS_TOP_SIPARIS", totals.MUS_TOP_SIPARIS},
        {"MUS_TOP_TESLIM", totals.MUS_TOP_TESLIM},
        {"neMusBakiye", totals.MUS_TOP_SIPARIS - totals.MUS_TOP_TESLIM},
        {"SAT_TOP_SIPARIS", totals.SAT_TOP_SIPARIS},
        {"SAT_TOP_TESLIM", totals.SAT_TOP_TESLIM},
        {"neSatBakiye", totals.SAT_TOP_SIPARIS - totals.SAT_TOP_TESLIM},
        {"YOLMIK", totals.YOLMIK},
        {"BIRIM_MALIYET", unitCost},
        {"CURBIRIM_MALIYET", currentUnitCost},
    };
    for (const auto& [name, value] : values) put(name, value);
}

// ---- Warehouses --------------------------------------------------------------------------------------------------

StockWarehousesPage::StockWarehousesPage(WindowHost& host, const StockInformationSheet& sheet,
                                         std::shared_ptr<StockInformationDesk> desk, QWidget* parent)
    : QWidget{parent},
      host_{host},
      desk_{std::move(desk)},
      decimals_{sheet.quantityDecimals},
      flexible_{sheet.flexible} {
    setObjectName("DepoSheet");
    setWindowTitle(qt(label(sheet.labels, "DepoSheet")));
    // A copy, since the sheet is const. The pair is erased only from a full list of seven, leaving
    // five; a list of another length is passed on as it is.
    auto titles = sheet.warehouseTitles;
    // Without configurations their two columns are left out.
    if (!flexible_ && titles.size() == 7) titles.erase(titles.begin(), titles.begin() + 2);
    using Row = WarehouseBalance;
    // Makes a column from a pointer to a member, so the three quantities share one formatter. The
    // return type is spelled out because a lambda cannot deduce it from a braced list.
    const auto number = [this](double Row::* value) -> RecordColumn<Row> {
        return {
            {}, [this, value](const Row& row) { return qt(host_.formatNumber(decimals_, false, row.*value)); }, true};
    };
    std::vector<RecordColumn<Row>> cells;
    // Follows the same flag as the titles above: seven cells with configurations, five without.
    if (flexible_) {
        cells.push_back({{}, [](const Row& row) { return qt(row.YAPKOD); }});
        cells.push_back({{}, [](const Row& row) { return qt(row.YAPACIK); }});
    }
    cells.push_back({{}, [](const Row& row) { return QString::number(row.DEPO_KODU); }, true});
    cells.push_back({{}, [](const Row& row) { return qt(row.DEPO_ISMI); }});
    // This order has to match the last three titles.
    for (double Row::* value : {&Row::giris, &Row::cikis, &Row::bakiye}) cells.push_back(number(value));
    prepareGrid(Depo_Grid_, balances_, "Depo_Grid", titles, std::move(cells));
    auto* page = new QVBoxLayout{this};
    page->addWidget(&Depo_Grid_);
}

void StockWarehousesPage::showItem(const std::string& code) {
    balances_.setRecords(desk_->warehouses(code));
    // Widths are measured from the contents, so this comes after the new rows are in.
    Depo_Grid_.resizeColumnsToContents();
}

// ---- Price list --------------------------------------------------------------------------------------------------

StockPriceListPage::StockPriceListPage(WindowHost& host, const StockInformationSheet& sheet,
                                       std::shared_ptr<StockInformationDesk> desk, QWidget* parent)
    : QWidget{parent}, host_{host}, desk_{std::move(desk)}, decimals_{sheet.priceDecimals} {
    setObjectName("fiatsheet");
    setWindowTitle(qt(label(sheet.labels, "fiatsheet")));
    using Row = PriceListRow;
    std::vector<RecordColumn<Row>> cells{{{}, [](const Row& row) { return qt(row.a_s); }},
                                         {{}, [](const Row& row) { return qt(row.FIYATGRUBU); }}};
    // The number of price columns comes from the size of the fiyat array, so a longer array brings
    // more columns and needs as many more titles. The index is captured by value: each cell keeps
    // its own, while a reference would outlive the loop variable.
    for (std::size_t at = 0; at < std::tuple_size_v<decltype(Row::fiyat)>; ++at)
        cells.push_back(
            {{}, [this, at](const Row& row) { return qt(host_.formatNumber(decimals_, false, row.fiyat[at])); }, true});
    // The closing columns follow the prices, so priceListTitles needs two headings before the
    // prices and three after them.
    cells.push_back({{}, [](const Row& row) { return qt(row.BASTAR); }});
    cells.push_back({{}, [](const Row& row) { return qt(row.BITTAR); }});
    cells.push_back({{}, [](const Row& row) { return QString::number(row.FIYATDOVIZTIPI); }, true});
    prepareGrid(fiatGrid_, prices_, "fiatGrid", sheet.priceListTitles, std::move(cells));
    auto* page = new QVBoxLayout{this};
    page->addWidget(&fiatGrid_);
}

void StockPriceListPage::showItem(const std::string& code) {
    prices_.setRecords(desk_->priceList(code));
    // Fitted again for each item, as the width needed changes with its prices and group names.
    fiatGrid_.resizeColumnsToContents();
}

// ---- Configurations ----------------------------------------------------------------------------------------------

StockConfigurationsPage::StockConfigurationsPage(WindowHost& host, const StockInformationSheet& sheet,
                                                 std::shared_ptr<StockInformationDesk> desk, QWidget* parent)
    : QWidget{parent}, host_{host}, desk_{std::move(desk)} {
    setObjectName("EsnekTab");
    setWindowTitle(qt(label(sheet.labels, "EsnekTab")));
    using Row = ConfigurationRow;
    // The six cells are listed in the order of configurationTitles. The formula total is always
    // formatted with 2 as its decimals, as this page keeps no decimals setting from the sheet.
    prepareGrid<Row>(
        xgStokYapKod_, configurations_, "xgStokYapKod", sheet.configurationTitles,
        {{{}, [](const Row& row) { return qt(row.YAPKOD); }},
         {{}, [](const Row& row) { return qt(row.YAPACIK); }},
         {{}, [](const Row& row) { return qt(row.MAMULMU); }},
         {{}, [](const Row& row) { return qt(row.BILESENMI); }},
         {{}, [this](const Row& row) { return qt(host_.formatNumber(2, true, row.XFORMUL_TOPLAMI)); }, true},
         {{}, [](const Row& row) { return qt(row.OTOREC); }}});
    auto* page = new QVBoxLayout{this};
    page->addWidget(&xgStokYapKod_);
}

void StockConfigurationsPage::showItem(const std::string& code) {
    // The new rows take the place of the former item's; the columns themselves stay as the
    // constructor set them.
    configurations_.setRecords(desk_->configurations(code));
    xgStokYapKod_.resizeColumnsToContents();
}

// ---- Currencies --------------------------------------------------------------------------------------------------

StockCurrenciesPage::StockCurrenciesPage(WindowHost& host, const StockInformationSheet& sheet,
                                         std::shared_ptr<StockInformationDesk> desk, QWidget* parent)
    : QWidget{parent}, host_{host}, desk_{std::move(desk)} {
    setObjectName("DovizBilgileri");
    setWindowTitle(qt(label(sheet.labels, "DovizBilgileri")));
    using Row = CurrencyTotal;
    // showRow reads these cells by their positions 0 to 3, so moving a column here means changing
    // the numbers there as well.
    prepareGrid<Row>(DovBil_Grd_, totals_, "DovBil_Grd", sheet.currencyTitles,
                     {{{}, [](const Row& row) { return QString::number(row.currency); }, true},
                      {{}, [](const Row& row) { return qt(row.name); }},
                      {{}, [this](const Row& row) { return qt(host_.formatNumber(2, false, row.entries)); }, true},
                      {{}, [this](const Row& row) { return qt(host_.formatNumber(2, false, row.exits)); }, true}});
    // The clicked index is reduced to its row, so a double click on any cell of a row shows the
    // whole row.
    connect(&DovBil_Grd_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { showRow(index.row()); });
    auto* summary = new QFormLayout;
    const std::pair<QLineEdit*, const char*> edits[] = {
        {&dovtip_, "dovtip"}, {&dovisim_, "dovisim"}, {&alact_, "alact"}, {&borct_, "borct"}, {&bak_, "bak"}};
    for (const auto& [edit, name] : edits) {
        edit->setObjectName(name);
        edit->setReadOnly(true);
        summary->addRow(qt(label(sheet.labels, name)), edit);
    }
    auto* page = new QVBoxLayout{this};
    // The stretch gives spare height to the grid, and the summary keeps its own.
    page->addWidget(&DovBil_Grd_, 1);
    page->addLayout(summary);
}

void StockCurrenciesPage::showItem(const std::string& code) {
    // Emptied before the desk is asked, so the details of a row chosen earlier do not stay beside
    // another item, even when no totals come back.
    for (auto* edit : {&dovtip_, &dovisim_, &alact_, &borct_, &bak_}) edit->clear();
    auto totals = desk_->currencyTotals(code);
    // No result is not the same as an empty list: an empty list goes on to setRecords and clears
    // the grid.
    if (!totals) return; // the page keeps what it had
    totals_.setRecords(std::move(*totals));
    DovBil_Grd_.resizeColumnsToContents();
}

void StockCurrenciesPage::showRow(int row) {
    // Also turns away the row -1 of an invalid index.
    if (row < 0 || row >= totals_.rowCount()) return;
    const auto cell = [&](int column) { return totals_.text(row, column); };
    dovtip_.setText(cell(0));
    dovisim_.setText(cell(1));
    alact_.setText(cell(2));
    borct_.setText(cell(3));
    // Works from the cell texts, so readNumber must understand what formatNumber wrote, and the
    // result is the difference of the figures as shown. Entries of 10.00 and exits of 3.00 give 7,
    // and so do 3.00 and 10.00, because the sign is dropped. The result is then formatted with 3
    // decimals, one more than the cells ask for.
    const auto difference = std::abs(host_.readNumber(cell(2).toStdString()) - host_.readNumber(cell(3).toStdString()));
    bak_.setText(qt(host_.formatNumber(3, false, difference)));
}

} // namespace talvoren::ui
