#pragma once

#include "platform/windows/account_card_windows.hpp"
#include "ui/controls/lookup_button.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/grids/record_table_model.hpp"
#include "ui/reports/account_totals_model.hpp"
#include "ui/reports/scope_panel.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <memory>

namespace talvoren::ui {

/// The card of the chart of accounts: an account by its code, a new one's defaults from its code and parent, its
/// currency settings, user fields and monthly totals. F5 saves, F7 deletes, F8 starts a new account; the rules are the
/// server's desk's.
class TMuhHesapForm final : public TFormChild {
    Q_OBJECT

public:
    TMuhHesapForm(WindowHost& host, const AccountCardSheet& sheet, std::shared_ptr<AccountCardDesk> desk,
                  std::shared_ptr<ChartCopyDesk> copyDesk);
    ~TMuhHesapForm() override;

    /// Brings the card to the front on the code, as if it had been typed and left.
    void KartaGit(const std::string& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::optional<std::int32_t> windowMessage(const WindowMessage& message) override;

private:
    void buildCardPage(const AccountCardSheet& sheet);
    void buildCurrencyPage(const AccountCardSheet& sheet);
    void buildExtraPage(const AccountCardSheet& sheet);
    void buildAmountsPage(const AccountCardSheet& sheet);
    void buildMenus(const AccountCardSheet& sheet);
    void buildLookups(const AccountCardSheet& sheet);
    void prepareScope();

    void HESAP_KODUExit();
    void agmExit();
    void HS_GRKODExit();
    void DOVIZ_TIPIExit();
    bool EnfFHesKodExit();
    void refreshInflation();
    void refreshMonetary();
    void refreshTotals();
    void refreshGrid();
    void startNew();
    void save();
    void remove();
    void copyChart();
    void showRecord();
    /// A new record takes its scope from the panel.
    void newRecordScope();
    void collect();
    void refuse(const CardRefusal& refusal);
    void focusLater(QWidget& control);
    void say(const std::string& text, bool warning = false);

    std::shared_ptr<AccountCardDesk> desk_;
    std::shared_ptr<ChartCopyDesk> copyDesk_;
    AccountRecord record_;
    bool inserting_ = true;
    ValueScopeRecord scope_{
        record_.ISLETME_KODU,
        record_.SUBE_KODU,
        {.table = "MUPLAN", .code = [this] { return record_.HESAP_KODU; }, .stored = [this] { return !inserting_; }}};
    std::string lastChecked_;
    bool showing_ = false;
    bool currencyPage_ = true;
    AccountGroupSheet groupSheet_;

    QTabWidget HesapPageControl_{this};
    QWidget HesapSheet1_, HesapSheet3_, HesapSheet2_, HesapSheet4_;
    // Card page
    TKavEdit HESAP_KODU_{&HesapSheet1_};
    TRehberBtn HesapRehber_{&HesapSheet1_};
    QComboBox agm_{&HesapSheet1_};
    QLineEdit HS_ADI_{&HesapSheet1_};
    QLineEdit HS_YD_ADI_{&HesapSheet1_};
    QLineEdit HS_GRKOD_{&HesapSheet1_};
    QLabel gradi_{&HesapSheet1_};
    QComboBox HS_BLKZ_{&HesapSheet1_};
    QLineEdit OLCU_BIRIM_{&HesapSheet1_};
    QComboBox CALIS_TIP_{&HesapSheet1_};
    QComboBox Calis_Bag_{&HesapSheet1_};
    QLabel seviyepanel_{&HesapSheet1_};
    RecordTableModel<AccountLine> accounts_;
    QTableView Muplan_grid_{&HesapSheet1_};
    QLineEdit golge_text_{&HesapSheet1_};
    TSubeIsletme SubeIsl_{&HesapSheet1_};
    // Currency page
    QLineEdit DOVIZ_TIPI_{&HesapSheet3_};
    TRehberBtn DovizRehber_{&HesapSheet3_};
    QLabel dovizismi_{&HesapSheet3_};
    QComboBox HESAPLAMATURU_{&HesapSheet3_};
    QCheckBox inflationAdjusted_{&HesapSheet3_};
    QCheckBox monetary_{&HesapSheet3_};
    QLineEdit EnfFHesKod_{&HesapSheet3_};
    TRehberBtn EnfFHesKodRhb_{&HesapSheet3_};
    QLineEdit golge_text2_{&HesapSheet3_};
    // Extra page
    QGroupBox GBSayisal_{&HesapSheet2_};
    QGroupBox GBAlfaSayisal_{&HesapSheet2_};
    std::array<QLineEdit*, 8> numbers_{};
    std::array<QLineEdit*, 8> texts_{};
    std::array<QLineEdit*, 4> audit_{};
    // Amounts page
    AccountTotalsModel totals_;
    QTableView sgToplamlar_{&HesapSheet4_};
    QPushButton btnmuavin_{&HesapSheet4_};
    QMenu PopupMenu1_{this};
    QMenu popHesUpKod_{this};
};

/// Asks for another company of the installation to copy the chart of accounts to.
class TfrmHesPlanKop final : public TKavForm {
    Q_OBJECT

public:
    TfrmHesPlanKop(WindowHost& host, ChartCopyDesk& desk, QWidget* owner);

    /// The company, once "Tamam" accepted it.
    std::string company() const { return Sirket_.text().toStdString(); }

private:
    void btnTamamClick();

    ChartCopyDesk& desk_;
    QLabel Sirket_L_{"Şirket Kodu", this};
    QLineEdit Sirket_{this};
    QPushButton NRSirket_{"...", this};
    QPushButton btnTamam_{"&Tamam", this};
    QPushButton btnIptal_{"İ&ptal", this};
};

} // namespace talvoren::ui
