/*
 * Creates the controls of each page and panel, lays them out in grids and connects their signals
 * to the form's edit, store and close functions. List pages come from one builder that leaves an
 * empty, hidden panel beside the report's list; a separate function then fills that panel through
 * the stored ListPage. The page must therefore be built and assigned before its panel function
 * runs; the sort page does both steps itself. Actions that store, look up or run something are
 * wrapped in guarded, while plain widget changes are connected directly.
 */
#include "ui/dialogs/file_dialog.hpp"
#include "ui/reports/report_wizard_form.hpp"
#include "ui/reports/report_wizard_parts.hpp"
#include "ui/windows/guarded.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace talvoren::ui {

// The wizard's pages and panels as they are built.

using namespace wizard;

// Lays the page out in three columns: source list, arrow buttons, report's list. The source and
// the arrows span rows 0 and 1, the report's list takes row 0 and the panel row 1 beneath it, so
// opening the panel shrinks only that list. The result is returned by value and has to be stored
// by the caller, because the panel builders and connectListPage work from it.
TSihirbaz_Form::ListPage TSihirbaz_Form::buildListPage(const char* pageName, const QString& caption,
                                                       const char* names[6], const char* panelName) {
    ListPage page;
    page.page = named(new QWidget, pageName);
    // The tab widget takes ownership of the page here, and the order of these calls fixes the
    // order of the tabs.
    pages_.addTab(page.page, caption);
    auto* grid = new QGridLayout{page.page};
    page.source = named(new QListWidget{page.page}, names[0]);
    page.add = button(page.page, names[1], ">");
    page.remove = button(page.page, names[2], "<");
    page.target = named(new QListWidget{page.page}, names[3]);
    // Several source rows can be picked at once, while the report's list keeps Qt's single
    // selection.
    page.source->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without these filters the form would not see the key presses that spaceActions_ is meant to
    // answer.
    page.source->installEventFilter(this);
    page.target->installEventFilter(this);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(page.add);
    arrows->addWidget(page.remove);
    arrows->addStretch();
    grid->addWidget(page.source, 0, 0, 2, 1);
    grid->addLayout(arrows, 0, 1, 2, 1);
    grid->addWidget(page.target, 0, 2);
    page.panel = named(new QFrame{page.page}, panelName);
    page.panel->setFrameShape(QFrame::StyledPanel);
    // An explicitly hidden widget stays hidden when its page is shown and takes no room in the
    // grid, so the report's list has the full height until the panel opens.
    page.panel->hide();
    page.panelLayout = new QGridLayout{page.panel};
    page.panelLayout->setContentsMargins(6, 4, 6, 4);
    grid->addWidget(page.panel, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // Comes after the three columns are filled, because the button row spans as many columns as
    // the grid has at this moment.
    reportButtons(*grid, 2, names[4], names[5]);
    return page;
}

// Adds the pair of buttons that ends each page, so every tab can run or cancel the report. The
// buttons are children of the widget that owns `layout`; a layout not yet installed on a widget
// would give them no parent.
QPushButton* TSihirbaz_Form::reportButtons(QGridLayout& layout, int row, const char* report, const char* cancel) {
    auto* parent = layout.parentWidget();
    auto* run = button(parent, report, "&Rapor");
    auto* close = button(parent, cancel, "İptal");
    connect(run, &QPushButton::clicked, this, guarded(*this, [this] { runReport(); }));
    // Cancelling skips guarded and the desk and only asks the window to close.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(close);
    // columnCount() is read now, not later: with columns 0, 1 and 2 in use it gives 3 and the row
    // spans the full width, but columns added afterwards would not be covered.
    layout.addLayout(buttons, row, 0, 1, layout.columnCount());
    return run;
}

// Gives the add action three triggers (button, double click, Space) and the edit action two
// (double click, Space). The lambdas hold their own copies of the actions and do not keep `page`,
// so the arguments may go out of scope after the call.
void TSihirbaz_Form::connectListPage(ListPage& page, const std::function<void()>& add, std::function<void()> remove,
                                     std::function<void()> edit) {
    // Runs the action first and redraws the lists after it, so they show the changed state. An
    // action that throws leaves before showLists(), and the lists stay as they were.
    const auto refreshed = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            action();
            showLists();
        };
    };
    connect(page.add, &QPushButton::clicked, this, guarded(*this, refreshed(add)));
    connect(page.remove, &QPushButton::clicked, this, guarded(*this, refreshed(std::move(remove))));
    connect(page.source, &QListWidget::itemDoubleClicked, this, guarded(*this, refreshed(add)));
    // Editing is not followed by showLists(); an edit action that changes what the lists show must
    // refresh them itself. `edit` is copied here because it is still needed below.
    connect(page.target, &QListWidget::itemDoubleClicked, this, guarded(*this, edit));
    // Space on either list does what a double click does.
    spaceActions_[page.source] = guarded(*this, refreshed(add));
    // The last use of `edit`, so it can be moved; moving it any earlier would leave the double
    // click with an emptied function.
    spaceActions_[page.target] = guarded(*this, std::move(edit));
}

// This page has no editing panel and does not use ListPage. Its choice lives in chosenView_
// itself, and its buttons move text between widgets without calling the desk.
void TSihirbaz_Form::buildViewPage(const ReportWizardSheet& sheet) {
    auto* page = named(new QWidget, "VNamesTSheet");
    pages_.addTab(page, "View İsimleri");
    auto* grid = new QGridLayout{page};
    views_ = named(new QListWidget{page}, "TanViewLB");
    chosenView_ = named(new QListWidget{page}, "RapViewLB");
    auto* add = button(page, "ViewEkleBtn", "&Ekle >");
    auto* remove = button(page, "ViewCikarBtn", "< &Çıkar");
    views_->addItems(texts(sheet.views));
    views_->installEventFilter(this);
    grid->addWidget(named(new QLabel{"Tanımlı Viewler", page}, "TanViewL"), 0, 0);
    grid->addWidget(named(new QLabel{"Raporlanacak View", page}, "RapViewL"), 0, 2);
    grid->addWidget(views_, 1, 0);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(add);
    arrows->addWidget(remove);
    arrows->addStretch();
    grid->addLayout(arrows, 1, 1);
    grid->addWidget(chosenView_, 1, 2);
    reportButtons(*grid, 2, "RaporBtnV", "IptBtnV");
    // One view at a time: another can be chosen once this one is taken back.
    const auto choose = [this] {
        // With "A" already chosen, picking "B" does nothing until "A" is removed. The second test
        // covers a list without a current row, where there is no item to read.
        if (chosenView_->count() == 0 && views_->currentItem() != nullptr)
            chosenView_->addItem(views_->currentItem()->text());
    };
    connect(add, &QPushButton::clicked, this, choose);
    connect(views_, &QListWidget::itemDoubleClicked, this, choose);
    spaceActions_[views_] = choose;
    // takeItem() hands the item over to the caller, hence the delete. With nothing selected
    // currentRow() is -1, takeItem() returns null and deleting null does nothing.
    connect(remove, &QPushButton::clicked, this, [this] { delete chosenView_->takeItem(chosenView_->currentRow()); });
    // The message is queued so that it appears once the event loop runs, not in the middle of
    // building the form. The text is copied into the lambda because `sheet` is only a reference
    // and may be gone by then.
    if (!sheet.viewsFailure.empty())
        QMetaObject::invokeMethod(
            this, [this, failure = sheet.viewsFailure] { showFailure(std::runtime_error{failure}); },
            Qt::QueuedConnection);
}

// Needs fields_ to be assigned already, as its layout pointer is dereferenced at once. "Tamam"
// stores the entry, while "İptal" only closes the panel.
void TSihirbaz_Form::buildFieldPanel() {
    auto& layout = *fields_.panelLayout;
    auto* panel = fields_.panel;
    SahaBas_ = edit(panel, "SahaBas");
    seOndalik_ = named(new QSpinBox{panel}, "seOndalik");
    // The spin box clamps to this range, so setting 9 from code shows 8.
    seOndalik_->setRange(0, 8);
    cbSifirGoster_ = checkBox(panel, "cbSifirGoster", "Sıfırları Göster");
    auto* ok = button(panel, "SahaBasOK", "Tamam");
    auto* cancel = button(panel, "SahaBasIpt", "İptal");
    layout.addWidget(new QLabel{"Başlık", panel}, 0, 0);
    layout.addWidget(SahaBas_, 0, 1, 1, 2);
    layout.addWidget(new QLabel{"Ondalık", panel}, 1, 0);
    layout.addWidget(seOndalik_, 1, 1);
    layout.addWidget(cbSifirGoster_, 1, 2);
    layout.addWidget(ok, 2, 1);
    layout.addWidget(cancel, 2, 2);
    connect(ok, &QPushButton::clicked, this, guarded(*this, [this] { storeField(); }));
    connect(cancel, &QPushButton::clicked, this, [this] { closePanel(fields_); });
}

// Needs totals_ to be built first. Both place combos are filled from the same list, so an index
// means the same in either: 0 is in place of the total, 1 is on a new row.
void TSihirbaz_Form::buildTotalPanel() {
    auto& layout = *totals_.panelLayout;
    auto* panel = totals_.panel;
    const QStringList places{tagText(-inPlaceOfTotalText), tagText(-onNewRowText)};
    Ortalama_ = checkBox(panel, "Ortalama", "Ortalama");
    OrtalamaYer_ = named(new QComboBox{panel}, "OrtalamaYer");
    OrtalamaYer_->addItems(places);
    Bolme_ = checkBox(panel, "Bolme", "Bölme");
    BolmeYeri_ = named(new QComboBox{panel}, "BolmeYeri");
    BolmeYeri_->addItems(places);
    Bolunen_ = named(new QComboBox{panel}, "Bolunen");
    Bolen_ = named(new QComboBox{panel}, "Bolen");
    Olcek_ = named(new QSpinBox{panel}, "Olcek");
    // Values outside the range are clamped, so 300 becomes 255.
    Olcek_->setRange(0, 255);
    auto* ok = button(panel, "TopOkBtn", "Tamam");
    auto* cancel = button(panel, "TopIptBtn", "İptal");
    layout.addWidget(Ortalama_, 0, 0);
    layout.addWidget(OrtalamaYer_, 0, 1);
    layout.addWidget(Bolme_, 1, 0);
    layout.addWidget(BolmeYeri_, 1, 1);
    layout.addWidget(new QLabel{"Bölünen", panel}, 2, 0);
    layout.addWidget(Bolunen_, 2, 1);
    layout.addWidget(new QLabel{"Bölen", panel}, 3, 0);
    layout.addWidget(Bolen_, 3, 1);
    layout.addWidget(new QLabel{"Ölçek", panel}, 4, 0);
    layout.addWidget(Olcek_, 4, 1);
    layout.addWidget(ok, 5, 0);
    layout.addWidget(cancel, 5, 1);
    OrtalamaYer_->installEventFilter(this);
    BolmeYeri_->installEventFilter(this);
    // toggled also fires when code changes the box, but not when it is set to the state it already
    // has. Code that fills the panel cannot count on this signal alone to refresh what is enabled.
    connect(Ortalama_, &QCheckBox::toggled, this, [this] { enableTotalPanel(); });
    connect(Bolme_, &QCheckBox::toggled, this, [this] { enableTotalPanel(); });
    connect(ok, &QPushButton::clicked, this, guarded(*this, [this] { storeTotal(); }));
    connect(cancel, &QPushButton::clicked, this, [this] { closePanel(totals_); });
}

// Unlike the field and total panels, this function builds its list page as well, so it can run
// without sorts_ being set beforehand.
void TSihirbaz_Form::buildSortPage() {
    const char* names[] = {"RaporListBox3",   "IncButton2",   "ExcButton2",
                           "SiralamaListBox", "RaporButton2", "CancelButton2"};
    sorts_ = buildListPage("SiraTSheet", "Sıralama", names, "Panel1");
    auto* page = sorts_.page;
    // The cast is unchecked and relies on buildListPage having given the page a QGridLayout;
    // another layout type there would make this undefined behaviour.
    auto* grid = static_cast<QGridLayout*>(page->layout());
    KumDokCB_ = checkBox(page, "KumDokCB", "Kümüle Döküm");
    BaslikSaha_ = named(new QComboBox{page}, "BaslikSaha");
    auto* extras = new QHBoxLayout;
    extras->addWidget(KumDokCB_);
    extras->addWidget(new QLabel{"Başlık Sahası", page});
    extras->addWidget(BaslikSaha_, 1);
    // Rows 0 to 2 are taken by the lists, the panel and the report buttons, so these extras stand
    // below the buttons.
    grid->addLayout(extras, 3, 0, 1, 3);

    auto& layout = *sorts_.panelLayout;
    auto* panel = sorts_.panel;
    SiralamaRG_ = radioGroup(panel, "SiralamaRG", {tagText(-ascendingText), tagText(-descendingText)});
    SiralamaRG_->setTitle(tagText(-sortCaptionText));
    DegisTopCB_ = checkBox(panel, "DegisTopCB", "Değişimde Toplam");
    auto* ok = button(panel, "SiraOkBtn", "Tamam");
    auto* cancel = button(panel, "SiraCancelBtn", "İptal");
    layout.addWidget(SiralamaRG_, 0, 0, 2, 1);
    layout.addWidget(DegisTopCB_, 0, 1);
    layout.addWidget(ok, 2, 0);
    layout.addWidget(cancel, 2, 1);
    connect(ok, &QPushButton::clicked, this, guarded(*this, [this] { storeSort(); }));
    connect(cancel, &QPushButton::clicked, this, [this] { closePanel(sorts_); });
}

// Needs restrictions_ to be built first. All editors are created before the combo's signal is
// connected, and that order has to stay.
void TSihirbaz_Form::buildRestrictionPanel() {
    auto& layout = *restrictions_.panelLayout;
    auto* panel = restrictions_.panel;
    KisitTurCombo_ = named(new QComboBox{panel}, "KisitTurCombo");
    // The combo index doubles as the operator number: entry 0 takes firstOperatorText, entry 1 the
    // text after it, and so on up to isNull - 1.
    for (int op = 0; op < isNull; ++op) KisitTurCombo_->addItem(tagText(-(firstOperatorText + op)));
    // These two texts have constants of their own, outside the run above. Appended in this order
    // they land on index isNull and isNull + 1, so swapping them would change which operator a
    // choice means.
    KisitTurCombo_->addItem(tagText(-isNullOperatorText));
    KisitTurCombo_->addItem(tagText(-notEqualOperatorText));
    AndOrRG_ = radioGroup(panel, "AndOrRG", {tagText(-andJoinText), tagText(-orJoinText)});
    NotRG_ = radioGroup(panel, "NotRG", {tagText(-heldText), tagText(-notHeldText)});
    Value1Edit_ = edit(panel, "Value1Edit");
    Value2Edit_ = edit(panel, "Value2Edit");
    Tarih1_ = edit(panel, "Tarih1");
    Tarih2_ = edit(panel, "Tarih2");
    Tarih1_->installEventFilter(this);
    Tarih2_->installEventFilter(this);
    RehBtn1_ = named(new QToolButton{panel}, "RehBtn1");
    RehBtn2_ = named(new QToolButton{panel}, "RehBtn2");
    RehBtn1_->setText("...");
    RehBtn2_->setText("...");
    auto* ok = button(panel, "KisitOkBtn", "Tamam");
    auto* cancel = button(panel, "KisitCancelBtn", "İptal");
    layout.addWidget(KisitTurCombo_, 0, 0, 1, 2);
    // The text edit and the date edit share one grid cell, here and in row 2. Only one of each
    // pair may be visible at a time, or they are drawn over each other.
    layout.addWidget(Value1Edit_, 1, 0);
    layout.addWidget(Tarih1_, 1, 0);
    layout.addWidget(RehBtn1_, 1, 1);
    layout.addWidget(Value2Edit_, 2, 0);
    layout.addWidget(Tarih2_, 2, 0);
    layout.addWidget(RehBtn2_, 2, 1);
    layout.addWidget(AndOrRG_, 0, 2, 2, 1);
    layout.addWidget(NotRG_, 2, 2, 2, 1);
    layout.addWidget(ok, 4, 0);
    layout.addWidget(cancel, 4, 2);
    // Connected after the combo is filled: adding the first item moves the index from -1 to 0, and
    // the signal would then call showValueEditors() while the editors are still null.
    connect(KisitTurCombo_, &QComboBox::currentIndexChanged, this, [this] { showValueEditors(); });
    connect(RehBtn1_, &QToolButton::clicked, this, guarded(*this, [this] { lookUpValue(false); }));
    connect(RehBtn2_, &QToolButton::clicked, this, guarded(*this, [this] { lookUpValue(true); }));
    connect(ok, &QPushButton::clicked, this, guarded(*this, [this] { storeRestriction(); }));
    connect(cancel, &QPushButton::clicked, this, [this] { closePanel(restrictions_); });
}

// Builds the page in three columns: output and page headings on the left, switches in the middle,
// text entries on the right.
void TSihirbaz_Form::buildOptionsPage() {
    auto* page = named(new QWidget, "TabSheet1");
    pages_.addTab(page, "Yazıcı Seçenekleri");
    auto* grid = new QGridLayout{page};
    EkranYazici_ = radioGroup(page, "EkranYazici", {tagText(-screenText), tagText(-printerText)});
    LandScape_ = radioGroup(page, "LandScape", {tagText(-portraitText), tagText(-landscapeText)});
    auto* everyPage = named(new QGroupBox{"Her Sayfada", page}, "HerSayfada");
    auto* onPage = new QVBoxLayout{everyPage};
    SirketAdi_ = checkBox(everyPage, "SirketAdi", "Şirket Adı");
    BaslikYaz_ = checkBox(everyPage, "BaslikYaz", "Başlık");
    TarihSaat_ = checkBox(everyPage, "TarihSaat", "Tarih/Saat");
    SayfaNo_ = checkBox(everyPage, "SayfaNo", "Sayfa No");
    for (auto* box : {SirketAdi_, BaslikYaz_, TarihSaat_, SayfaNo_}) onPage->addWidget(box);
    SifirBasma_ = checkBox(page, "SifirBasma", "Sıfırları Basma");
    KriterBas_ = checkBox(page, "KriterBas", "Kriterleri Bas");
    Saha1DegSayfaAtla_ = checkBox(page, "Saha1DegSayfaAtla", "1. Saha Değişiminde Sayfa Atla");
    RaporSonKaySay_ = checkBox(page, "RaporSonKaySay", "Rapor Sonunda Kayıt Sayısı");
    KirilimKaySay_ = checkBox(page, "KirilimKaySay", "Kırılımda Kayıt Sayısı");
    TaslakCB_ = checkBox(page, "TaslakCB", "Taslak");
    cbSaklanmis_ = checkBox(page, "cbSaklanmis", "Saklanmış Taslak");
    // Starts disabled, like the unticked "Taslak" box starts off; toggling that box calls
    // draftClicked().
    cbSaklanmis_->setEnabled(false);
    YaziciAyar_ = checkBox(page, "YaziciAyar", "Yazıcı Ayarı");
    cbSignFiles_ = checkBox(page, "cbSignFiles", "Dosyaları İmzala");
    ExcelDosya_ = edit(page, "ExcelDosya");
    TextDosya_ = edit(page, "TextDosya");
    HTMLDosya_ = edit(page, "HTMLDosya");
    Baslik_ = edit(page, "Baslik");
    Perfore_ = edit(page, "Perfore");
    neNusha_ = edit(page, "neNusha");
    // Accepts at most five digits, so "12345" passes and "12a" does not. Empty text and zeros also
    // pass, and setText() from code is not checked, so whoever reads the number must cope with
    // those. The edit is the validator's parent because setValidator() does not take ownership.
    Perfore_->setValidator(new QRegularExpressionValidator{QRegularExpression{"\\d{0,5}"}, Perfore_});
    // The same rule with at most three digits, so 999 is the largest number that can be typed.
    neNusha_->setValidator(new QRegularExpressionValidator{QRegularExpression{"\\d{0,3}"}, neNusha_});

    auto* switches = new QVBoxLayout;
    for (auto* box : {SifirBasma_, KriterBas_, Saha1DegSayfaAtla_, RaporSonKaySay_, KirilimKaySay_, TaslakCB_,
                      cbSaklanmis_, YaziciAyar_, cbSignFiles_})
        switches->addWidget(box);
    switches->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(EkranYazici_);
    left->addWidget(LandScape_);
    left->addWidget(everyPage);
    left->addStretch();
    auto* edits = new QGridLayout;
    const std::pair<const char*, QLineEdit*> labelled[] = {{"Başlık", Baslik_},          {"Excel Dosyası", ExcelDosya_},
                                                           {"Text Dosyası", TextDosya_}, {"HTML Dosyası", HTMLDosya_},
                                                           {"Sayfa Boyu", Perfore_},     {"Nüsha", neNusha_}};
    // The array order is the order on screen. `row` advances only in the second call, so a caption
    // and its edit share a row: "Başlık" is on row 0, "Excel Dosyası" on row 1.
    for (int row = 0; const auto& [caption, control] : labelled) {
        edits->addWidget(new QLabel{caption, page}, row, 0);
        edits->addWidget(control, row++, 1);
    }
    // Six pairs fill rows 0 to 5, so the stretch goes to the empty row 6, which takes the spare
    // height and keeps the entries together at the top.
    edits->setRowStretch(static_cast<int>(std::size(labelled)), 1);
    grid->addLayout(left, 0, 0);
    grid->addLayout(switches, 0, 1);
    grid->addLayout(edits, 0, 2);
    grid->setColumnStretch(2, 1);
    reportButtons(*grid, 1, "BitBtn1", "BitBtn2");
    // Ticking the box from code, for instance while options are being shown, also runs
    // draftClicked() if the state changes.
    connect(TaslakCB_, &QCheckBox::toggled, this, [this] { draftClicked(); });
}

} // namespace talvoren::ui
