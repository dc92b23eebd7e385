/*
 * Builds the wizard's tab pages and keeps them in step with the desk, which holds the report's
 * definition. Adding, removing, editing and dragging change the desk, and showLists then reads the
 * lists back from it. Options stay in their controls until a page change, a save or a run collects
 * them. A page cannot be left while mayLeave objects, for example while one of its panels is open.
 * A free report has one more page in front, where the view is chosen that supplies the captions.
 */
#include "ui/reports/report_wizard_form.hpp"

#include "ui/dialogs/file_dialog.hpp"
#include "ui/reports/report_wizard_parts.hpp"
#include "ui/windows/guarded.hpp"

#include <QDate>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace talvoren::ui {

using namespace wizard;

// The pages are built before anything is connected to them, since the connections need their lists
// and panels. At the end showCaptions comes before showOptions, because the heading box must hold
// its captions before the stored heading field can be chosen in it.
TSihirbaz_Form::TSihirbaz_Form(WindowHost& host, QWidget* owner, const ReportWizardSheet& sheet, ReportWizardDesk& desk)
    : TKavForm{host, owner, WithModule{}}, desk_{desk}, freeReport_{sheet.freeReport} {
    setObjectName(freeReport_ ? "SerbRapor_Form" : "Sihirbaz_Form");
    setWindowTitle(qt(sheet.caption));
    setWindowFlag(Qt::Dialog);
    resize(620, 390);
    pages_.setObjectName("SihirbazPControl");

    if (freeReport_) buildViewPage(sheet);
    const char* fieldNames[] = {"RaporListBox1", "IncludeBtn",   "ExcludeBtn",
                                "SahaListBox",   "RaporButton1", "CancelButton1"};
    fields_ = buildListPage("SahaTSheet", "Sahalar", fieldNames, "SahaBas_P");
    buildFieldPanel();
    const char* totalNames[] = {"RaporListBox2", "IncButton3",   "ExcButton3",
                                "ToplamListBox", "RaporButton3", "CancelButton3"};
    totals_ = buildListPage("ToplamTSheet", "Toplam", totalNames, "Toplam_Panel");
    buildTotalPanel();
    buildSortPage();
    const char* restrictionNames[] = {"RaporListBox4", "IncButton4",   "ExcButton4",
                                      "KisitListBox",  "RaporButton4", "CancelButton4"};
    restrictions_ = buildListPage("KisitTSheet", "Aralık/Maske", restrictionNames, "KisitPanel");
    buildRestrictionPanel();
    buildOptionsPage();
    cbSaklanmis_->setVisible(sheet.storedDraftVisible);

    // The callbacks capture the form and read the page member when they run. Removal goes through
    // currentEntry, so a click with no row selected sends nothing to the desk.
    connectListPage(
        fields_, [this] { addSelected(fields_, [this](const auto& chosen) { desk_.addFields(chosen); }); },
        [this] {
            if (const auto entry = currentEntry(fields_)) desk_.removeField(*entry);
        },
        [this] { editField(); });
    connectListPage(
        totals_, [this] { addSelected(totals_, [this](const auto& chosen) { desk_.addTotals(chosen); }); },
        [this] {
            if (const auto entry = currentEntry(totals_)) desk_.removeTotal(*entry);
        },
        [this] { editTotal(); });
    connectListPage(
        sorts_, [this] { addSelected(sorts_, [this](const auto& chosen) { desk_.addSorts(chosen); }); },
        [this] {
            if (const auto entry = currentEntry(sorts_)) desk_.removeSort(*entry);
        },
        [this] { editSort(); });
    connectListPage(
        restrictions_,
        [this] { addSelected(restrictions_, [this](const auto& chosen) { desk_.addRestrictions(chosen); }); },
        [this] {
            if (const auto entry = currentEntry(restrictions_)) desk_.removeRestriction(*entry);
        },
        [this] { editRestriction(); });
    // An item view gets its mouse events on its viewport, so the filter for dragging sits there
    // and not on the list itself.
    fieldsViewport_ = fields_.target->viewport();
    fieldsViewport_->installEventFilter(this);

    auto* files = new QHBoxLayout;
    auto* open = button(this, "DosyaAcBtn", "&Aç...");
    auto* save = button(this, "SaklaBtn", "Sa&kla...");
    connect(open, &QPushButton::clicked, this, guarded(*this, [this] { openFile(); }));
    connect(save, &QPushButton::clicked, this, guarded(*this, [this] { saveFile(); }));
    files->addWidget(open);
    files->addWidget(save);
    files->addStretch();
    auto* layout = new QVBoxLayout{this};
    layout->addWidget(&pages_);
    layout->addLayout(files);

    // Connected after the pages are in place, so that adding the first tab does not already count
    // as a page change.
    connect(&pages_, &QTabWidget::currentChanged, this, [this](int index) { pageChanged(index); });
    showCaptions();
    showLists();
    showOptions(desk_.options());
}

bool TSihirbaz_Form::eventFilter(QObject* watched, QEvent* event) {
    if (isPlainKey(event, Qt::Key_Space)) {
        if (const auto action = spaceActions_.find(watched); action != spaceActions_.end()) {
            // Returning true uses up the key, so the widget does not act on the space bar as well.
            // The other branches below let their event travel on to the base class.
            action->second();
            return true;
        }
    }
    // Leaving a place box matters only while the totals panel is shown, since no total is being
    // edited otherwise. The null test is needed because the members may still be unset when the
    // filter first runs.
    if (event->type() == QEvent::FocusOut && watched != nullptr && (watched == OrtalamaYer_ || watched == BolmeYeri_) &&
        totals_.panel->isVisible())
        guarded(*this, [this, watched] { leaveTotalPlace(watched == OrtalamaYer_); })();
    if (event->type() == QEvent::FocusOut && watched != nullptr && (watched == Tarih1_ || watched == Tarih2_)) {
        // A date edit left with no date in it is emptied.
        auto* date = static_cast<QLineEdit*>(watched);
        // The text is checked against the session's own short date format. A day that does not
        // exist, such as the 30th of February, fails as well as plain words.
        const auto format = qt(host().session().shortDateFormat);
        if (!date->text().trimmed().isEmpty() && !QDate::fromString(date->text().trimmed(), format).isValid())
            date->clear();
    }
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (watched == fieldsViewport_ && watched != nullptr && (press || release)) {
        // A field dragged within its list moves by as many rows as the pointer went.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto at = mouse->position().toPoint();
        if (press && mouse->button() == Qt::LeftButton) {
            const auto index = fields_.target->indexAt(at);
            // A press below the last row gives -1, and the release is then ignored.
            dragRow_ = index.isValid() ? index.row() : -1;
            dragY_ = at.y();
        } else if (release && dragRow_ >= 0) {
            const auto over = fields_.target->indexAt(at);
            // Takes the row and resets it in one step, so a later release without its own press
            // cannot move a field again.
            const int from = std::exchange(dragRow_, -1);
            // A release over the same row is a plain click, and while the panel is open the order
            // must stay, because the edited entry is known by its row.
            if (over.isValid() && over.row() != from && !fields_.panel->isVisible()) {
                const int rowHeight = std::max(1, fields_.target->sizeHintForRow(0));
                // With rows 20 high, a field pressed in row 1 and dropped 45 pixels lower moves 45
                // / 20 = 2 rows, to row 3. Dropped 45 pixels higher it would land on -1, which is
                // raised to 0.
                const int to = std::max(0, from + (at.y() - dragY_) / rowHeight);
                guarded(*this, [this, from, to] {
                    desk_.moveField(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
                    fields_.target->setCurrentRow(to);
                    showLists();
                })();
            }
        }
    }
    return TKavForm::eventFilter(watched, event);
}

// Shows the captions of the current source in the lists that offer fields. The heading box is
// emptied and filled again, so its text is saved first and put back afterwards, with its signals
// blocked meanwhile.
void TSihirbaz_Form::showCaptions() {
    const auto lists = desk_.lists();
    for (auto* list : {fields_.source, restrictions_.source}) refill(*list, lists.captions);
    refill(*sorts_.source, lists.captions);
    const QSignalBlocker quiet{BaslikSaha_};
    const auto heading = BaslikSaha_->currentText();
    BaslikSaha_->clear();
    BaslikSaha_->addItem({});
    BaslikSaha_->addItems(texts(lists.captions));
    BaslikSaha_->setCurrentText(heading);
    // Forgets which view was loaded, so a definition opened from a file does not pass for the view
    // last chosen. A caller that has just chosen a view must set source_ after this call, as
    // pageChanged does.
    source_.clear();
}

void TSihirbaz_Form::showLists() {
    const auto lists = desk_.lists();
    refill(*fields_.target, lists.fields);
    refill(*totals_.target, lists.totals);
    refill(*sorts_.target, lists.sorts);
    refill(*restrictions_.target, lists.restrictions);
    // The fields on offer for totals come from the desk's own answer and not from the captions, so
    // they are refilled here and not in showCaptions.
    refill(*totals_.source, desk_.summableFields());
}

void TSihirbaz_Form::showOptions(const WizardOptions& options) {
    EkranYazici_->setItemIndex(options.screen ? 0 : 1);
    LandScape_->setItemIndex(options.landscape ? 1 : 0);
    const std::pair<QCheckBox*, bool> boxes[] = {{SirketAdi_, options.companyName},
                                                 {BaslikYaz_, options.titleOnPage},
                                                 {TarihSaat_, options.dateTime},
                                                 {SayfaNo_, options.pageNumber},
                                                 {SifirBasma_, options.hideZeros},
                                                 {KriterBas_, options.printCriteria},
                                                 {Saha1DegSayfaAtla_, options.newPageOnFirstLevel},
                                                 {RaporSonKaySay_, options.recordCount},
                                                 {KirilimKaySay_, options.recordCountOnBreaks},
                                                 {TaslakCB_, options.draft},
                                                 {cbSaklanmis_, options.storedDraft},
                                                 {YaziciAyar_, options.printerSetup},
                                                 {cbSignFiles_, options.signFiles},
                                                 {KumDokCB_, options.cumulative}};
    for (const auto& [box, on] : boxes) box->setChecked(on);
    BaslikSaha_->setCurrentText(qt(options.headingField));
    ExcelDosya_->setText(qt(options.excelFile));
    TextDosya_->setText(qt(options.textFile));
    HTMLDosya_->setText(qt(options.htmlFile));
    Baslik_->setText(qt(options.title));
    Perfore_->setText(qt(options.perforated));
    neNusha_->setText(qt(options.copies));
    // Last, so that the rule for drafts has the final word: options with both draft and landscape
    // set end up upright.
    draftClicked();
}

// The counterpart of showOptions, with the same item positions: item 0 is the screen in one group,
// and item 1 is landscape in the other. A tick on a disabled signing box counts as off.
WizardOptions TSihirbaz_Form::collectOptions() const {
    return {.screen = EkranYazici_->ItemIndex() == 0,
            .landscape = LandScape_->ItemIndex() == 1,
            .companyName = SirketAdi_->isChecked(),
            .titleOnPage = BaslikYaz_->isChecked(),
            .dateTime = TarihSaat_->isChecked(),
            .pageNumber = SayfaNo_->isChecked(),
            .hideZeros = SifirBasma_->isChecked(),
            .printCriteria = KriterBas_->isChecked(),
            .newPageOnFirstLevel = Saha1DegSayfaAtla_->isChecked(),
            .recordCount = RaporSonKaySay_->isChecked(),
            .recordCountOnBreaks = KirilimKaySay_->isChecked(),
            .draft = TaslakCB_->isChecked(),
            .storedDraft = cbSaklanmis_->isVisible() && cbSaklanmis_->isChecked(),
            .printerSetup = YaziciAyar_->isChecked(),
            .signFiles = cbSignFiles_->isEnabled() && cbSignFiles_->isChecked(),
            .cumulative = KumDokCB_->isChecked(),
            .headingField = str(BaslikSaha_->currentText()),
            .excelFile = str(ExcelDosya_->text()),
            .textFile = str(TextDosya_->text()),
            .htmlFile = str(HTMLDosya_->text()),
            .title = str(Baslik_->text()),
            .perforated = str(Perfore_->text()),
            .copies = str(neNusha_->text())};
}

// The view page needs a chosen view and the field page at least one field. A list page also holds
// the user while its panel is open, so an edit is stored or cancelled before the page is left.
bool TSihirbaz_Form::mayLeave(int index) const {
    auto* page = pages_.widget(index);
    if (page != nullptr && page->objectName() == "VNamesTSheet") return chosenView_->count() > 0;
    if (page == fields_.page && fields_.target->count() == 0) return false;
    for (const auto* list : {&fields_, &totals_, &sorts_, &restrictions_})
        if (page == list->page && list->panel->isVisible()) return false;
    return true;
}

void TSihirbaz_Form::pageChanged(int index) {
    if (index == page_) return;
    // The tab has already changed when this runs, so a refusal means switching back. The blocker
    // stops that switch from calling this method again.
    if (!mayLeave(page_)) {
        const QSignalBlocker quiet{pages_};
        pages_.setCurrentIndex(page_);
        return;
    }
    page_ = index;
    guarded(*this, [this, index] {
        desk_.storeOptions(collectOptions());
        if (freeReport_ && pages_.widget(index) == fields_.page && chosenView_->count() > 0) {
            const auto view = str(chosenView_->item(0)->text());
            // The view is loaded only when it differs from the last one, so going back and forth
            // between the pages does not choose the same source again.
            if (view != source_) {
                desk_.chooseSource(view);
                showCaptions();
                source_ = view;
            }
        }
        showLists();
    })();
}

// Disabling the list and its buttons keeps the selected row fixed, which the store methods rely on
// when they ask for currentEntry again.
void TSihirbaz_Form::openPanel(ListPage& page) {
    for (QWidget* control : {static_cast<QWidget*>(page.source), static_cast<QWidget*>(page.add),
                             static_cast<QWidget*>(page.remove), static_cast<QWidget*>(page.target)})
        control->setEnabled(false);
    page.panel->show();
}

// The controls are enabled before the focus is set, because a disabled list would not take it. The
// lists are read again in between, so the stored entry appears with its new text.
void TSihirbaz_Form::closePanel(ListPage& page) {
    page.panel->hide();
    for (QWidget* control : {static_cast<QWidget*>(page.source), static_cast<QWidget*>(page.add),
                             static_cast<QWidget*>(page.remove), static_cast<QWidget*>(page.target)})
        control->setEnabled(true);
    showLists();
    page.target->setFocus();
}

void TSihirbaz_Form::addSelected(ListPage& page, const std::function<void(const std::vector<std::string>&)>& add) {
    std::vector<std::string> chosen;
    // Walking the rows gives the captions in list order, whatever order they were clicked in. With
    // nothing selected the desk is not called.
    for (int row = 0; row < page.source->count(); ++row)
        if (page.source->item(row)->isSelected()) chosen.push_back(str(page.source->item(row)->text()));
    if (!chosen.empty()) add(chosen);
}

std::optional<std::size_t> TSihirbaz_Form::currentEntry(const ListPage& page) const {
    const int row = page.target->currentRow();
    // Rows from mostEntries onwards count as no selection, so the edit, store and remove actions
    // skip them.
    if (row < 0 || row >= page.target->count() || row >= mostEntries) return std::nullopt;
    return static_cast<std::size_t>(row);
}

// Ticking draft sets the page upright and locks that choice. Clearing the tick unlocks it but does
// not bring an earlier landscape setting back.
void TSihirbaz_Form::draftClicked() {
    const bool draft = TaslakCB_->isChecked();
    cbSaklanmis_->setEnabled(draft);
    // A draft prints upright.
    if (draft) LandScape_->setItemIndex(0);
    LandScape_->setEnabled(!draft);
}

void TSihirbaz_Form::openFile() {
    QFileDialog dialog{this, {}, ExcelDosya_->text(), definitionFilter};
    dialog.setObjectName("OpenDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    useHomeDates(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    desk_.open(str(dialog.selectedFiles().front()));
    // Captions before options, for the same reason as in the constructor: the heading field is
    // chosen from the refilled box.
    showCaptions();
    showLists();
    const auto options = desk_.options();
    showOptions(options);
    cbSaklanmis_->setVisible(true);
    setWindowTitle(qt(options.title));
}

void TSihirbaz_Form::saveFile() {
    QFileDialog dialog{this, {}, ExcelDosya_->text(), definitionFilter};
    dialog.setObjectName("SaveDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    useHomeDates(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets this one, so "sales" is saved as "sales.qlp".
    dialog.setDefaultSuffix("qlp");
    // The wizard asks itself before it replaces a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // The options are collected here because changes on the current page may not have reached the
    // desk yet. When save answers false, the box stays as it was.
    if (desk_.save(str(dialog.selectedFiles().front()), collectOptions())) cbSaklanmis_->setVisible(true);
}

// A report without fields is not run and the wizard stays open. If run throws, started_ remains
// unset and the form does not close, so the choices can be changed and tried again.
void TSihirbaz_Form::runReport() {
    if (fields_.target->count() == 0) return;
    desk_.run(collectOptions());
    // Set before close, so whatever the closing runs can already see that a report was started.
    started_ = true;
    close();
}

} // namespace talvoren::ui
