#pragma once

#include "platform/windows/stock_card_page_windows.hpp"
#include "platform/windows/window_host.hpp"
#include "ui/controls/lookup_button.hpp"
#include "ui/grids/record_table_model.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <memory>

// The pages of the stock card that show the item's units, prices and what the rest of the suite knows of it. The card
// places each in its page, hands it the current item's code and values whenever the card shows another, and takes
// back what was typed before it saves. A page keeps no rule: its desk answers.

namespace talvoren::ui {

/// "Ölçü Birimleri" (tsOlcuBirim): the card's three units with their fractions, the price unit, the item's further
/// units and the two chosen among them. The further units and the selection units work only on a stored card; while
/// the further units have the focus, F5, F7 and F8 store, remove and start one of them instead of the card.
class StockUnitsPage final : public QWidget {
    Q_OBJECT

public:
    StockUnitsPage(WindowHost& host, const StockUnitsSheet& sheet, std::shared_ptr<StockUnitsDesk> desk,
                   QWidget* parent = nullptr);

    /// Shows an item; `stored` is false while a new card is entered.
    void showItem(const std::string& code, const StockUnitFields& fields, bool stored);
    /// What the page holds now.
    StockUnitFields fields() const;

signals:
    /// The shadow edit at the end of the page took the focus: the card goes on to its next page.
    void nextPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFixedUnits(const StockUnitsSheet& sheet);
    void buildFurtherUnits(const StockUnitsSheet& sheet);
    void buildSelection(const StockUnitsSheet& sheet);
    void refreshPriceUnits();
    void refreshRows();
    void showSelection(std::int32_t number, QLineEdit& unit, QLineEdit& description);
    void leaveDenominator(QLineEdit& edit);
    void leaveSelection(QLineEdit& unit, QLineEdit& description, std::int32_t& number);
    void leaveUnit();
    void editRow(const StockUnitRow& row);
    StockUnitRow typedRow() const;
    void storeRow();
    void removeRow();
    bool unitsKey(QObject* watched, int key);
    void updateFromFixedUnits();
    void failed(const std::exception& failure);

    WindowHost& host_;
    std::shared_ptr<StockUnitsDesk> desk_;
    std::string code_;
    StockUnitFields fields_;
    bool stored_ = false;
    int decimals_;

    std::array<QComboBox*, 3> units_{};
    QLineEdit PAY_1_{this}, PAYDA_1_{this}, PAY_2_{this}, PAYDA_2_{this};
    QComboBox FIAT_BIRIMI_{this};
    QPushButton btnOlcuGuncelle_{this};
    QGroupBox gbCokluOlculer_{this};
    RecordTableModel<StockUnitRow> unitRows_;
    QTableView xgStBirim_{&gbCokluOlculer_};
    QLineEdit OlcuBirimi_{&gbCokluOlculer_}, Aciklama_{&gbCokluOlculer_}, Pay_{&gbCokluOlculer_},
        Payda_{&gbCokluOlculer_}, ZodAgirlik_{&gbCokluOlculer_}, BrutAgirlik_{&gbCokluOlculer_}, En_{&gbCokluOlculer_},
        Boy_{&gbCokluOlculer_}, Yukseklik_{&gbCokluOlculer_}, GolgeOlcGiris_{&gbCokluOlculer_};
    TRehberBtn NROlcuBirimi_{&gbCokluOlculer_};
    QGroupBox PnlBirimSec_{this};
    QLineEdit neOlcuBr1_{&PnlBirimSec_}, neOlcuBrAcik1_{&PnlBirimSec_}, neOlcuBr2_{&PnlBirimSec_},
        neOlcuBrAcik2_{&PnlBirimSec_};
    TRehberBtn NROlcuBr1_{&PnlBirimSec_}, NROlcuBr2_{&PnlBirimSec_};
    QLineEdit GolgeOlcu_{this};
};

/// "Fiyatlar" (fiyatbilgi): sales and purchase prices 1 to 4, the currency prices with their currencies' names, and
/// the special price code.
class StockPricesPage final : public QWidget {
    Q_OBJECT

public:
    StockPricesPage(WindowHost& host, const StockPricesSheet& sheet, std::shared_ptr<StockPricesDesk> desk,
                    QWidget* parent = nullptr);

    void showItem(const StockPriceFields& fields);
    StockPriceFields fields() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leaveCurrency(QLineEdit& edit, QLabel& name);
    QString price(double value) const;
    double number(const QLineEdit& edit) const;

    WindowHost& host_;
    std::shared_ptr<StockPricesDesk> desk_;
    int decimals_;
    StockPriceFields fields_;
    std::array<QLineEdit*, 4> sales_{}, purchases_{};
    QLineEdit ALIS_DOV_TIP_{this}, DOV_ALIS_FIAT_{this}, DOV_MAL_FIAT_{this}, SAT_DOV_TIP_{this}, DOV_SATIS_FIAT_{this};
    QLabel AlDovTipIsim_{this}, SatDovTipIsim_{this};
    TRehberBtn DovizRehberBtn1_{this}, DovizRehberBtn2_{this};
    QGroupBox ozelfiyat_{this};
    QLineEdit fiyatkodu_{&ozelfiyat_}, fiyatsirasi_{&ozelfiyat_};
    TRehberBtn fytkodbut_{&ozelfiyat_};
};

/// "Tutar/Miktar Bilgileri" (StokTutMikTabSheet): the item's totals in the session's branch, its open orders, its
/// unit costs, and the buttons of the two stock summaries.
class StockTotalsPage final : public QWidget {
    Q_OBJECT

public:
    StockTotalsPage(WindowHost& host, const StockInformationSheet& sheet, std::shared_ptr<StockInformationDesk> desk,
                    QWidget* parent = nullptr);

    /// The unit costs are the card's own (STSABITEK.BIRIM_MALIYET and CURBIRIM_MALIYET).
    void showItem(const std::string& code, double unitCost, double currentUnitCost);

private:
    QLineEdit& display(const char* name);
    void failed(const std::exception& failure);

    WindowHost& host_;
    std::shared_ptr<StockInformationDesk> desk_;
    int decimals_;
    std::string code_;
    std::vector<QLineEdit*> displays_;
    QPushButton stayicmbtn_{this}, stharicmbtn_{this};
};

/// "Lokal Depo Bak. Bil." (DepoSheet): the item's balance in each warehouse of the branch.
class StockWarehousesPage final : public QWidget {
    Q_OBJECT

public:
    StockWarehousesPage(WindowHost& host, const StockInformationSheet& sheet,
                        std::shared_ptr<StockInformationDesk> desk, QWidget* parent = nullptr);
    void showItem(const std::string& code);

private:
    WindowHost& host_;
    std::shared_ptr<StockInformationDesk> desk_;
    int decimals_;
    bool flexible_;
    RecordTableModel<WarehouseBalance> balances_;
    QTableView Depo_Grid_{this};
};

/// "Fiyat Bilgileri" (fiatsheet): today's price list of the item.
class StockPriceListPage final : public QWidget {
    Q_OBJECT

public:
    StockPriceListPage(WindowHost& host, const StockInformationSheet& sheet, std::shared_ptr<StockInformationDesk> desk,
                       QWidget* parent = nullptr);
    void showItem(const std::string& code);

private:
    WindowHost& host_;
    std::shared_ptr<StockInformationDesk> desk_;
    int decimals_;
    RecordTableModel<PriceListRow> prices_;
    QTableView fiatGrid_{this};
};

/// "Diğer Bilgiler" (EsnekTab): the item's configurations.
class StockConfigurationsPage final : public QWidget {
    Q_OBJECT

public:
    StockConfigurationsPage(WindowHost& host, const StockInformationSheet& sheet,
                            std::shared_ptr<StockInformationDesk> desk, QWidget* parent = nullptr);
    void showItem(const std::string& code);

private:
    WindowHost& host_;
    std::shared_ptr<StockInformationDesk> desk_;
    RecordTableModel<ConfigurationRow> configurations_;
    QTableView xgStokYapKod_{this};
};

/// "Döviz Bilgileri" (DovizBilgileri): the item's movements per currency; a double click on a row shows it below with
/// the difference of its two totals.
class StockCurrenciesPage final : public QWidget {
    Q_OBJECT

public:
    StockCurrenciesPage(WindowHost& host, const StockInformationSheet& sheet,
                        std::shared_ptr<StockInformationDesk> desk, QWidget* parent = nullptr);
    void showItem(const std::string& code);

private:
    void showRow(int row);

    WindowHost& host_;
    std::shared_ptr<StockInformationDesk> desk_;
    RecordTableModel<CurrencyTotal> totals_;
    QTableView DovBil_Grd_{this};
    QLineEdit dovtip_{this}, dovisim_{this}, alact_{this}, borct_{this}, bak_{this};
};

} // namespace talvoren::ui
