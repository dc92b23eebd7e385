#pragma once

#include "ui/forms/basis_form.hpp"
#include "ui/main/process_control.hpp"

#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace talvoren::ui {

class TBasGFrm;

/// What the main form's menus reach beyond the window library. A sibling library that is missing does nothing, as
/// the suite's main form behaves without it; what the system builds elsewhere says that it is not available until
/// the code behind it fills it in `standard()`.
struct MainFormHooks {
    /// The process-management object; null where none is available, and a failure is shown once.
    std::function<std::unique_ptr<TZPMX>(TBasGFrm&)> processControl;
    /// "MenuleriGetir": the names of the menu items on the custom toolbar, separated by ESC.
    std::function<std::optional<QString>(int module)> customToolbarItems;
    /// "MenuAyarla": true when the person changed the menus.
    std::function<bool(TBasGFrm&, int module)> menuSettings;
    /// "GetValueFromCalc": the calculator's value.
    std::function<std::optional<QString>()> calculatorValue;
    /// The currency lookup: the chosen code.
    std::function<std::optional<QString>(TBasGFrm&)> currencyLookup;
    /// 0 the about box, 1 the program information.
    std::function<void(TBasGFrm&, int kind)> programInfo;
    /// "KayitDetayGoster": lines name=value of who wrote the record and when.
    std::function<void(TBasGFrm&, const QString& details)> recordDetails;
    /// "OzelRehberCagir": the package's own lookup under Ctrl+digit.
    std::function<std::optional<QString>(int digit)> specialLookup;
    /// "BasimListesiGoster": what was printed of a form.
    std::function<void(TBasGFrm&, const QString& title, const QString& content)> printList;
    /// An entry of a library loaded for the one call: "OpenKavrinFreeSMS", "GetKavrinAdres", "OpenDesign",
    /// "OpenMatch", "OpenRuntime"; and the chart drawn from the clipboard, "ChartHazirlaPanodan", which the server
    /// draws. Without the library, the path " dosyası okunamadı." is shown.
    std::function<void(TBasGFrm&, const std::string& entry)> library;
    /// Whether the ledger voucher of an integrated form may still be changed, which keeps it from being deleted here.
    std::function<bool(QWidget& form)> voucherChangeable;
    /// The session's saved user reports, and running the one at an index of that list.
    struct UserReport {
        int module = -1; ///< -1: every module's
        QString group;
        QString caption;
    };
    std::function<std::vector<UserReport>(TBasGFrm&)> userReports;
    std::function<void(TBasGFrm&, int index)> runSavedReport;
    /// "ZRBNesneCagir" of the lookup library: runs a ZRB program's object.
    std::function<void(TBasGFrm&, const QString& object)> zrbObject;

    static MainFormHooks standard();
};

/// What the main form asks of a report sheet among its cards: the sheet's rights, and its own clipboard commands.
class IReportSheet {
public:
    enum class Edit { cut, copy, paste };
    /// Raises when the user may not take or change the sheet's cells.
    virtual void RaporFormYetkiKontrol() = 0;
    virtual void sheetEdit(Edit edit) = 0;

protected:
    ~IReportSheet() = default;
};

/// The main window of a module program: an MDI parent with the standard menus and toolbars of every module, whose
/// record buttons move the query of the active card, and which hosts the process-control object. Module programs
/// derive from it and fill the menus "&Kayıt", "&İşlemler" and "&Raporlar" in their constructors.
class TBasGFrm : public TBasisKavForm {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TBasisKavForm,TForm,TCustomForm,TScrollingWinControl")
    Q_PROPERTY(bool Closing READ closing)

public:
    enum class Band { edit, db, extra, firm, programs };
    static constexpr int bandCount = 5;

    TBasGFrm(WindowHost& host, QWidget* owner, WithModule codes);
    ~TBasGFrm() override;

    MainFormHooks& mainHooks() { return mainHooks_; }
    QMdiArea& mdiArea() const { return *mdiArea_; }
    /// Shows the form as a card of the MDI area; the card goes when it closes.
    QMdiSubWindow* addChild(QWidget& form);
    /// The active card, or null.
    QWidget* activeChild() const;
    QMenu& menu(const QString& name) const;
    QMenu& mnKayit() const { return menu("mnKayit"); }
    QMenu& mnIslemler() const { return menu("mnIslemler"); }
    QMenu& mnRaporlar() const { return menu("mnRaporlar"); }
    QWidget& band(Band which) const { return *bands_[static_cast<std::size_t>(which)].widget; }
    /// Before the form is created: a band that the form does not offer, whatever the settings say.
    void setBandOffered(Band which, bool offered);
    bool bandVisible(Band which) const;

    /// A host program's window that is told when the form is asked to close, which it then leaves to the host.
    void setHostWindow(WindowHandle window, int programId = 0);
    bool closing() const { return closing_; }

    void MesajModulNoAta(int value) override;
    void setVisible(bool visible) override;

    // The handlers of the menus and buttons.
    void MenuilkClick();
    void MenuOncekiClick();
    void MenuSonrakiClick();
    void MenuSonClick();
    void MenuEkleClick();
    void MenuSilClick();
    void MenuKaydetClick();
    void MenuVazgecClick();
    void CutBtnClick();
    void CopyBtnClick();
    void PasteBtnClick();
    void UndoBtnClick();
    void tbKayInfoClick();
    void GetCalcValueBtnClick();
    void DovizRehBtnClick();
    void mnMakro0Click(int digit);
    void mnSonDegerClick();
    void mnHizliBakisClick();
    void mnAraclaClick();
    void mnBasimBilgileriClick();
    void MenuAyarla1Click();
    void Cikis_MiClick();
    void YatayDose_MiClick();
    void DikeyDose_MiClick();
    void Basamakla_MiClick();
    /// Shows or hides the band that the item's group index names.
    void mnDuzenClick(QAction& item);
    void helpbtnClick();
    void CalcBtnClick();
    void EntDateDegBtnClick();
    void AboutBtnClick();
    void ProgBilBtnClick();
    void mnMakroBaslatClick();
    void mnMakroBitirClick();
    void mnEImzaClick();
    void mnSMSClick();
    void mnAdresTeknolojisiClick();
    void mnPrepGraphForClipBoardClick();
    void mnSmartCodeClick();
    void mnSCodeMatchClick();
    void mnSCodeRunTimeClick();
    void mnKarekodBarkodOkumaClick();
    /// Who wrote the toolbar query's record and when, as its audit fields say.
    void KayitBilgisiGoster();
    /// Runs the saved user report at that index of the session's list.
    void KayitliRaporCalistir(int index);
    /// Runs a ZRB program's object through the lookup library.
    void ZRBNesneCagir(const QString& object);
    /// The record buttons follow the toolbar query: enabled while it is open and the record is not being edited.
    void refreshRecordInformation();

protected:
    void FormCreate() override;
    void OlusturmaSonrasi() override;
    std::optional<std::int32_t> windowMessage(const WindowMessage& message) override;
    bool isMainForm() const override { return true; }
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct BandState {
        QWidget* widget = nullptr;
        const char* settingName = "";
        bool offered = true;
        bool visible = true;
        bool lineBreak = false;
        int width = 0;
    };

    /// A handler as a click runs it: a failure is shown to the person and goes no further.
    std::function<void()> guarded(std::function<void()> action);
    std::function<void()> guarded(void (TBasGFrm::*handler)());
    std::function<void()> guarded(bool (QWidget::*handler)());
    void buildMenus();
    void buildToolbars();
    void buildStatusBar();
    void buildProcessPanel();
    QToolButton* addToolButton(QToolBar& bar, const char* name, int tag, void (TBasGFrm::*handler)());
    void applyMenuTexts();
    void readLayout();
    void writeLayout();
    void layoutBands();
    void applyVisibilityRules();
    void fillStatusPanels();
    void OzelAracCubuguHazirla();
    void KullaniciRaporlariMenusu();
    void ZRBProgramlariMenusu();
    /// Vertical stacks the cards one above another, each as wide as the area; horizontal sets them side by side.
    void tile(Qt::Orientation stacking);
    void recordCommand(int index, RecordCommand command);
    void editCommand(std::optional<IReportSheet::Edit> sheetEdit, const char* slot);
    void synthesiseKey(int key);
    void specialLookup(std::int32_t key, WindowHandle form);
    void writeIntoActiveControl(QWidget* form, const QString& text);
    void activationChanged(bool active);

    // Process control
    void createProcessControl();
    bool processAvailable() const;
    bool processOfAnotherModule() const;
    bool menusAllowed() const;
    void showModuleMenus(bool shown);
    void HaritaGoster();
    void updateProcessToolbar();
    void processButton(ModuleFormNotice forwarded, const std::function<void(TZPMX&)>& here);
    void showRoadMap(const QString& text);
    std::int32_t processNotice(std::int32_t sub, std::int32_t lParam);
    bool mayClose();

    MainFormHooks mainHooks_ = MainFormHooks::standard();
    QVBoxLayout* coolBarRows_ = nullptr;
    QMenuBar* mainMenu_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    std::array<QLabel*, 3> infoPanels_{};
    QToolBar* tbCustom_ = nullptr;
    QWidget* processPanel_ = nullptr;
    QToolBar* processToolbar_ = nullptr;
    QLabel* roadMapDisplay_ = nullptr;
    std::array<BandState, bandCount> bands_;
    QString savedCaption_;
    WindowHandle hostWindow_ = 0;
    int hostProgramId_ = 0;

    std::unique_ptr<TZPMX> processControl_;
    bool closing_ = false;
    std::int32_t lastCloseParameter_ = 0;
    QByteArray roadMapAnswer_;
};

/// The toolbar query: the dataset of the active card, whose records the main form's record buttons move. One for the
/// process, as the forms share one toolkit thread. The buttons and menu items are looked up in `form`.
void ToolbarSorguAta(QWidget& form, std::shared_ptr<ToolbarDataset> dataset);
void ToolbarDurumGuncelle(QWidget& form);
void ToolbarSorguBirak(QWidget& form);
ToolbarDataset* AktifToolbarSorgusu();

// What a host program calls of the module program.
/// Lines name=caption, CR LF between them, of the program items below the menus "&Kayıt", "&İşlemler", "&Raporlar".
QString GetActiveProgramList();
void CloseActiveModulForm();
/// Runs the program item of that name; an EKavrinWarning says why it cannot.
void OpenModulProgram(const QString& name);
WindowHandle GetMainformHandle();
void DoNotShowMainForm();

/// The position of a module number in the fixed table of modules; 0 for one that it lacks.
int moduleIndexOf(const WindowHost& host, int module);

/// The about box (false) or the program information (true), shown over `form` without waiting.
void ShowProgramInfo(TBasisKavForm& form, bool information);

/// Closes the report sheets among the main form's cards. While it runs, `reportFormsClosing()` tells the reports
/// that fill a sheet to stop.
void CloseReportForms(TBasGFrm& main);
bool reportFormsClosing();

} // namespace talvoren::ui
