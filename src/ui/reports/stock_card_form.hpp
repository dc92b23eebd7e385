#pragma once

#include "platform/windows/stock_card_windows.hpp"
#include "ui/controls/picture_panel.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/grids/record_table_model.hpp"
#include "ui/reports/scope_panel.hpp"
#include "ui/reports/stock_card_pages.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <map>
#include <memory>

namespace talvoren::ui {

/// The stock card: an item by its code, manufacturer code or barcode, a new one's defaults, copies of other cards, the
/// group and report codes with their names, and the item's pages. F5 saves, F7 deletes, F8 starts a new card, F6
/// gives up the changes; the rules are the server's desk's. The pages of units, prices and what the suite knows of the
/// item are left for their own widgets, placed into `page()`.
class TStokPageForm final : public TFormChild {
    Q_OBJECT

public:
    TStokPageForm(WindowHost& host, const StockCardSheet& sheet, std::shared_ptr<StockCardDesk> desk);

    /// Brings the card to the front on the code, as if it had been typed into the stock code and left.
    void StokKoduGit(const std::string& code);

    /// The page of that name, whose layout is a QVBoxLayout; a page widget of its own goes into it.
    QWidget& page(const std::string& name) const;
    /// The card as it stands: a page widget reads and writes its columns, then calls showRecord() or collect().
    StockRecord& record() { return record_; }
    void showRecord();
    void collect();

signals:
    /// Another card, or the same one again, is shown.
    void recordShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::optional<std::int32_t> windowMessage(const WindowMessage& message) override;

private:
    /// An edit, box or list bound to a column of the card.
    struct Binding {
        QWidget* control;
        std::string column;
    };

    void buildPages(const StockCardSheet& sheet);
    void buildFirstPage();
    void buildSecondPage();
    void buildExtraPage(const StockCardSheet& sheet);
    void buildUserPage(const StockCardSheet& sheet);
    void buildSerialAndOtherPages();
    void placePageWidgets(const StockCardSheet& sheet);
    void showPageWidgets();
    void loadInformationPage();
    void showSerialDefaults();
    StockUnitFields unitFields() const;
    StockPriceFields priceFields() const;
    void buildMenu(bool foreignLanguages);
    void showPicture();
    void enableSerialBoxes();
    void prepareScope();
    QLineEdit& edit(QWidget& page, const char* name, const std::string& column, int maxLength = 0);
    QCheckBox& box(QWidget& page, const char* name, const std::string& column);
    QComboBox& list(QWidget& page, const char* name, const std::string& column, const std::vector<CardChoice>& items);
    QWidget& lookupButton(QWidget& page, const char* name);
    QLabel& display(QWidget& page, const char* name);
    /// The caption of a control that is shown and hidden with it, named as the control with "_L".
    QLabel& label(QWidget& page, const char* control);
    QString caption(const std::string& control) const;

    void STOK_KODUDBExit();
    void KopyakodExit();
    void leaveChecked(QWidget& control);
    void CDigitExit(QCheckBox& box, QLineEdit& code, const std::string& column);
    void URETICI_KODUExit();
    void lookUp(const std::string& button);
    void pageShown();
    void showNames();
    void refreshGrid();
    void refreshSwitches();
    void startNew();
    void save();
    void remove();
    void cancel();
    void startCopy();
    void endCopy();
    void refuse(const CardRefusal& refusal);
    QWidget* control(const std::string& name) const;
    void focusLater(QWidget& control);
    void say(const std::string& text, bool warning = false);

    std::shared_ptr<StockCardDesk> desk_;
    std::vector<std::string> labels_;
    std::vector<std::string> gridTitles_;
    StockRecord record_;
    bool inserting_ = true;
    std::string lastChecked_; ///< The code of the card shown; empty on a new one.
    bool showing_ = false;
    bool checkDigits_ = false;
    bool uniqueManufacturer_ = false;
    bool manufacturerTyped_ = false;
    std::array<bool, 3> barcodeTyped_{};
    std::int32_t plant_ = 0;
    std::int32_t branch_ = -1;
    ValueScopeRecord scope_{plant_,
                            branch_,
                            {.table = "STSABIT",
                             .code = [this] { return record_.text("STOK_KODU"); },
                             .stored = [this] { return !inserting_; }}};

    QTabWidget StokMasPageKontrol_{this};
    std::map<std::string, QWidget*, std::less<>> pages_;
    std::vector<Binding> bindings_;
    std::map<QObject*, std::function<void()>> exits_;

    TKavEdit* STOK_KODUDB_ = nullptr;
    QLineEdit* Kopyakod_ = nullptr;
    QLabel* STOK_KODU_L_ = nullptr;
    QCheckBox* CDigit_Stok_ = nullptr;
    QLineEdit* STOK_ADI_ = nullptr;
    QLineEdit* URETICI_KODU_ = nullptr;
    QLineEdit* golge_text_ = nullptr;
    QLineEdit* Golgetext2_ = nullptr;
    RecordTableModel<StockLine> lines_;
    QTableView* stsabit_grid_ = nullptr;
    TKavImage* NISTOK_ = nullptr;
    QComboBox* Otv_ = nullptr;
    QComboBox* rgOtvOranTutar_ = nullptr;
    QLineEdit* OtvTut_ = nullptr;
    QPlainTextEdit* Bilgi_Memo_ = nullptr;
    std::array<QCheckBox*, 3> barcodeBoxes_{};
    QWidget* gbEsnekYapilandirma_ = nullptr;
    TSubeIsletme* SubeIsl_ = nullptr;
    StockUnitsPage* units_ = nullptr;
    StockPricesPage* prices_ = nullptr;
    StockTotalsPage* totals_ = nullptr;
    StockWarehousesPage* warehouses_ = nullptr;
    StockPriceListPage* priceList_ = nullptr;
    StockConfigurationsPage* configurations_ = nullptr;
    StockCurrenciesPage* currencies_ = nullptr;
    QMenu StokPop_{this};
};

} // namespace talvoren::ui
