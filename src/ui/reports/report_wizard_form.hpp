/*
 * Declares a form that stands between a sheet of report data and a desk: the constructor takes
 * both, but only the desk is kept, as a reference, so it must outlive the form. Four list pages
 * share one struct, one builder and one wiring function, while the view and options pages have
 * builders of their own. The widget pointers start null and are filled by those builders, so code
 * that reads or fills a control has to run after the page holding it is built.
 */
#pragma once

#include "platform/windows/report_wizard_windows.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/windows/serial_test_form.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <map>

namespace talvoren::ui {

/// "Kavrin Rapor Sihirbazı": a general report over one source, composed on five pages (fields, totals, sorts,
/// restrictions, printer options), with the free report's page of views before them. Every button, panel and drag
/// goes to the desk, and the lists show what it answers; "Rapor" runs the report and closes the wizard.
class TSihirbaz_Form final : public TKavForm {
    Q_OBJECT

public:
    TSihirbaz_Form(WindowHost& host, QWidget* owner, const ReportWizardSheet& sheet, ReportWizardDesk& desk);

    // False for a new form; the "İptal" buttons go straight to close() and do not set it.
    bool reportStarted() const { return started_; }

protected:
    // Sees events of the lists, the two place combos and the two date edits before those widgets
    // do, because the builders install the form as their filter. A new control that needs this
    // must be registered the same way.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// One page of a source list, the report's list, their buttons and the page's editing panel.
    struct ListPage {
        // These pointers own nothing: the widgets belong to their Qt parents, so copying a
        // ListPage copies addresses and both copies mean the same widgets.
        QWidget* page = nullptr;
        QListWidget* source = nullptr;
        QPushButton* add = nullptr;
        QPushButton* remove = nullptr;
        QListWidget* target = nullptr;
        QFrame* panel = nullptr;
        QGridLayout* panelLayout = nullptr;
    };

    // `names` is read by position: source list, add button, remove button, target list, report
    // button, cancel button. The parameter decays to a pointer, so the compiler does not check
    // that six are given.
    ListPage buildListPage(const char* pageName, const QString& caption, const char* names[6], const char* panelName);
    void buildViewPage(const ReportWizardSheet& sheet);
    void buildFieldPanel();
    void buildTotalPanel();
    void buildSortPage();
    void buildRestrictionPanel();
    void buildOptionsPage();
    void connectListPage(ListPage& page, const std::function<void()>& add, std::function<void()> remove,
                         std::function<void()> edit);
    // `layout` must already be installed on a widget and hold its columns, since both are read
    // from it.
    QPushButton* reportButtons(QGridLayout& layout, int row, const char* report, const char* cancel);

    void showLists();
    void showCaptions();
    void showOptions(const WizardOptions& options);
    WizardOptions collectOptions() const;
    void pageChanged(int index);
    bool mayLeave(int index) const;
    void openPanel(ListPage& page);
    void closePanel(ListPage& page);

    void addSelected(ListPage& page, const std::function<void(const std::vector<std::string>&)>& add);
    // The optional keeps "no entry" apart from entry 0.
    std::optional<std::size_t> currentEntry(const ListPage& page) const;

    void editField();
    void storeField();
    void editTotal();
    void storeTotal();
    WizardTotal shownTotal() const;
    void leaveTotalPlace(bool averagePlace);
    void enableTotalPanel();
    void editSort();
    void storeSort();
    void editRestriction();
    void storeRestriction();
    void showValueEditors();
    // False stands for the first value, asked by RehBtn1_, and true for the second, asked by
    // RehBtn2_.
    void lookUpValue(bool second);
    void draftClicked();

    void openFile();
    void saveFile();
    void runReport();

    ReportWizardDesk& desk_;
    // One action per list, keyed by the widget's address; registering the same list again replaces
    // its action.
    std::map<QObject*, std::function<void()>> spaceActions_;
    bool freeReport_ = false;
    bool started_ = false;
    int page_ = 0;
    QObject* fieldsViewport_ = nullptr;
    // Starts at -1, which no list row can have, as rows count from 0.
    int dragRow_ = -1;
    int dragY_ = 0;
    std::string source_;
    WizardRestriction restriction_;

    // A member that also has the form as its parent. Members are destroyed before the QWidget base
    // deletes its children, so the tabs go first, detach themselves and are not deleted twice.
    QTabWidget pages_{this};
    QListWidget* views_ = nullptr;
    QListWidget* chosenView_ = nullptr;
    ListPage fields_, totals_, sorts_, restrictions_;

    QLineEdit* SahaBas_ = nullptr;
    QSpinBox* seOndalik_ = nullptr;
    QCheckBox* cbSifirGoster_ = nullptr;

    QCheckBox* Ortalama_ = nullptr;
    QComboBox* OrtalamaYer_ = nullptr;
    QCheckBox* Bolme_ = nullptr;
    QComboBox* BolmeYeri_ = nullptr;
    QComboBox* Bolunen_ = nullptr;
    QComboBox* Bolen_ = nullptr;
    QSpinBox* Olcek_ = nullptr;
    bool showTotal_ = true;

    QCheckBox* KumDokCB_ = nullptr;
    QComboBox* BaslikSaha_ = nullptr;
    TRadioGroup* SiralamaRG_ = nullptr;
    QCheckBox* DegisTopCB_ = nullptr;

    QComboBox* KisitTurCombo_ = nullptr;
    TRadioGroup* AndOrRG_ = nullptr;
    TRadioGroup* NotRG_ = nullptr;
    QLineEdit* Value1Edit_ = nullptr;
    QLineEdit* Value2Edit_ = nullptr;
    QLineEdit* Tarih1_ = nullptr;
    QLineEdit* Tarih2_ = nullptr;
    QToolButton* RehBtn1_ = nullptr;
    QToolButton* RehBtn2_ = nullptr;

    TRadioGroup* EkranYazici_ = nullptr;
    TRadioGroup* LandScape_ = nullptr;
    QCheckBox* SirketAdi_ = nullptr;
    QCheckBox* TarihSaat_ = nullptr;
    QCheckBox* BaslikYaz_ = nullptr;
    QCheckBox* SayfaNo_ = nullptr;
    QCheckBox* SifirBasma_ = nullptr;
    QCheckBox* KriterBas_ = nullptr;
    QCheckBox* Saha1DegSayfaAtla_ = nullptr;
    QCheckBox* RaporSonKaySay_ = nullptr;
    QCheckBox* KirilimKaySay_ = nullptr;
    QCheckBox* TaslakCB_ = nullptr;
    QCheckBox* cbSaklanmis_ = nullptr;
    QCheckBox* YaziciAyar_ = nullptr;
    QCheckBox* cbSignFiles_ = nullptr;
    QLineEdit* ExcelDosya_ = nullptr;
    QLineEdit* TextDosya_ = nullptr;
    QLineEdit* HTMLDosya_ = nullptr;
    QLineEdit* Baslik_ = nullptr;
    QLineEdit* Perfore_ = nullptr;
    QLineEdit* neNusha_ = nullptr;
};

} // namespace talvoren::ui
