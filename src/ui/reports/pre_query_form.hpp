/*
 * Declares one window that edits a report query held by a shared desk object. The build methods
 * lay out the pages once from a PreQuerySheet. After that the show methods copy the desk's state
 * into the controls, and the hand methods copy the controls back. The general page and a report's
 * own pages are optional, so their pointers stay null or their list empty until they are built,
 * and general_ and own_ tell which of them may be touched.
 */
#pragma once

#include "platform/windows/pre_query_windows.hpp"
#include "ui/controls/lookup_button.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/reports/project_range_frame.hpp"
#include "ui/windows/serial_test_form.hpp"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <memory>

namespace talvoren::ui {

// A forward declaration is enough here because the form holds the grid only by pointer. The code
// that builds the scale page needs the full type.
class TKavCompGrid;

/// The pre-query form: the fields of a report's query, the restriction rows built from them with AND/OR, negation
/// and parentheses, up to three sort levels, the scales of amounts and the output options. A family of reports adds a
/// page of general restrictions before the others. Every rule is the desk's: the form shows what it holds, hands it
/// each click and draws the lists and buttons again from it.
class TOnSorguForm : public TFormChild {
    Q_OBJECT

public:
    TOnSorguForm(WindowHost& host, std::shared_ptr<PreQueryDesk> desk);
    ~TOnSorguForm() override;

    QTabWidget& PageControl() { return PageControl_; }

protected:
    // Edits on a report's own pages that must notify the desk have the form installed as their
    // event filter. The other kinds of control report through their own signals instead.
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::optional<std::int32_t> windowMessage(const WindowMessage& message) override;
    void changeEvent(QEvent* event) override;

private:
    // Each built control is entered in own_, so this has to run before values are shown on, or
    // read from, the report's own pages.
    void buildOwnPages(const PreQuerySheet& sheet);
    // Returns the control without placing it in a layout. The caller does that and records it,
    // since a later lookup button searches own_ for the edit it fills.
    QWidget* buildOwnControl(const PreQueryControl& control, QWidget* parent);
    void buildStockPage(const PreQuerySheet& sheet);
    void buildAccountingPage(const PreQuerySheet& sheet);
    void buildRestrictionPage(const PreQuerySheet& sheet);
    void buildConditionPanel(const PreQuerySheet& sheet);
    void buildSortPage(const PreQuerySheet& sheet);
    void buildScalePage(const PreQuerySheet& sheet);
    void buildPrintPage(const PreQuerySheet& sheet);
    void buildButtons();

    // Restrictions.
    void IncBtn1Click();
    void ExcBtn1Click();
    void editCondition();
    void KisitTurComboExit();
    void ButtonTamamClick();
    void ButtonIptClick();
    void closeConditionPanel();
    void showPanel(const PreQueryPanel& panel, bool editing);
    PreQueryPanel panel() const;
    void rowSelected(int row);

    // Sort levels.
    void IncBtn2Click();
    void ExcBtn2Click();
    void openSortPanel();
    void SiraOKBtnClick();
    void closeSortPanel();

    void RaporBtn1Click();
    void btnSaklaClick();
    void btnOkuClick();

    void refresh();
    void updateState();
    void showOptions();
    void handOptions();
    // Copies desk to controls, and handGeneral is the reverse. Both cover the page chosen by
    // general_ and the report's own pages, so neither has to be called per page.
    void showGeneral();
    void handGeneral();
    std::vector<PreQueryValue> ownValues() const;
    void showOwnState(const PreQueryPageState& state);
    // Sends the name of the control that changed, together with the values of all own controls,
    // and shows the state that the desk answers with.
    void ownEvent(const std::string& control);

    // Declared before the controls, so the form's share of the desk is released only after they
    // have been destroyed.
    std::shared_ptr<PreQueryDesk> desk_;
    // Guards the pointers of the two general pages: the stock controls are used only when this is
    // stock, and SubeDahil_ only when it is accounting.
    PreQueryGeneralPage general_ = PreQueryGeneralPage::none;
    bool conditionOpen_ = false;
    int conditionRow_ = -1;
    bool sortOpen_ = false;
    int sortLevel_ = -1;
    int page_ = 0;

    // Has to stay declared before the page members below. Adding a page makes the tab widget its
    // parent, and members are destroyed in reverse order, so each page leaves its parent first.
    // The other way round, the tab widget would delete pages that are not on the heap.
    QTabWidget PageControl_{this};

    // The stock reports' general restrictions.
    QWidget* GenelKisit_TSheet_ = nullptr;
    QLineEdit* Stok_kodu_edit_ = nullptr;
    QLineEdit* Grup_Kodu_ = nullptr;
    std::array<QLineEdit*, 5> codes_{};
    QCheckBox* cbSadeceEsnekStok_ = nullptr;
    // The accounting reports'.
    QWidget* TabGenelKst_ = nullptr;
    QCheckBox* SubeDahil_ = nullptr;
    // A report's own pages, control by control.
    std::vector<std::pair<PreQueryControl, QWidget*>> own_;
    // True from the moment showOwnState schedules a move of focus until that move has been made.
    bool refocusing_ = false;

    // Declared before the controls that name it as parent, so that they are destroyed before it.
    // The same order holds for the other page members and for the panels inside them.
    QWidget KisitTabSheet_;
    QListWidget SahaLB_{&KisitTabSheet_};
    QPushButton IncBtn1_{">", &KisitTabSheet_};
    QPushButton ExcBtn1_{"<", &KisitTabSheet_};
    QListWidget KisitLB_{&KisitTabSheet_};
    QToolButton tbParBasla_{&KisitTabSheet_};
    QToolButton tbParBitir_{&KisitTabSheet_};
    QMenu pmParantez_{this};
    QAction* mnParAc_ = nullptr;
    QAction* mnAndParAc_ = nullptr;
    QAction* mnOrParAc_ = nullptr;
    QAction* mnNotParAc_ = nullptr;
    QAction* mnNotParKapat_ = nullptr;
    QGroupBox KisitPanel_{&KisitTabSheet_};
    QComboBox KisitTurCombo_{&KisitPanel_};
    TKavEdit Value1Edit_{&KisitPanel_};
    TKavEdit Tarih1_{&KisitPanel_};
    QLabel VeLabel_{&KisitPanel_};
    TKavEdit Value2Edit_{&KisitPanel_};
    TKavEdit Tarih2_{&KisitPanel_};
    TRadioGroup* AndOrRG_ = nullptr;
    TRadioGroup* NotRG_ = nullptr;
    QPushButton ButtonTamam_{&KisitPanel_};
    QPushButton ButtonIpt_{&KisitPanel_};

    QWidget SiralamaTabSheet_;
    QListWidget OrderSahaLB_{&SiralamaTabSheet_};
    QPushButton IncBtn2_{">", &SiralamaTabSheet_};
    QPushButton ExcBtn2_{"<", &SiralamaTabSheet_};
    QListWidget OrderLB_{&SiralamaTabSheet_};
    QGroupBox SiralamaPanel_{&SiralamaTabSheet_};
    TRadioGroup* SiralamaRG_ = nullptr;
    QCheckBox DegisTopCB_{&SiralamaPanel_};
    QLabel BaslikSaha_L_{&SiralamaPanel_};
    QComboBox BaslikSaha_{&SiralamaPanel_};
    QPushButton SiraOKBtn_{&SiralamaPanel_};
    QPushButton SiraCancelBtn_{&SiralamaPanel_};
    QCheckBox KumDokCB_{&SiralamaTabSheet_};
    QCheckBox KirKaySay_{&SiralamaTabSheet_};

    QWidget tsOlcek_;
    // Both are created in buildScalePage and owned by tsOlcek_. The edit is the grid's cell editor
    // and has no place of its own on the page.
    TKavCompGrid* ncOlcek_ = nullptr;
    TKavEdit* nedOlcek_ = nullptr;

    QWidget PrintTabSheet_;
    // These two are pointers because the constructor of a radio group takes its items, and those
    // are known only once the sheet is at hand.
    TRadioGroup* EkranYazici_ = nullptr;
    TRadioGroup* LandScape_ = nullptr;
    QGroupBox HeaderFooter_{&PrintTabSheet_};
    QCheckBox SirketAdi_{&HeaderFooter_};
    QCheckBox TarihSaat_{&HeaderFooter_};
    QCheckBox BaslikYaz_{&HeaderFooter_};
    QCheckBox SayfaNo_{&HeaderFooter_};
    QLineEdit Baslik_{&PrintTabSheet_};
    QLineEdit ExcelDosya_{&PrintTabSheet_};
    QLineEdit TextDosya_{&PrintTabSheet_};
    QLineEdit HTMLDosya_{&PrintTabSheet_};
    QCheckBox TaslakCB_{&PrintTabSheet_};
    QLineEdit Perfore_{&PrintTabSheet_};
    QCheckBox cbSakTas_{&PrintTabSheet_};
    TKavEdit Kopya_{&PrintTabSheet_};
    QCheckBox YaziciAyar_{&PrintTabSheet_};
    QCheckBox SifirBasma_{&PrintTabSheet_};
    QCheckBox cbSignFiles_{&PrintTabSheet_};

    QWidget Button_Panel_{this};
    QPushButton RaporBtn1_{&Button_Panel_};
    QPushButton HelpBtn1_{&Button_Panel_};
    QPushButton CancelBtn1_{&Button_Panel_};
    QPushButton btnSakla_{&Button_Panel_};
    QPushButton btnOku_{&Button_Panel_};
};

} // namespace talvoren::ui
