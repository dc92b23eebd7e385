#include "ui/reports/report_wizard_form.hpp"

#include "ui/dialogs/file_dialog.hpp"
#include "ui/windows/guarded.hpp"

#include <QDate>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int mostEntries = 50;

enum Message {
    andJoinText = 1216,
    orJoinText = 1217,
    heldText = 1218,
    notHeldText = 1219,
    sortCaptionText = 1225,
    firstOperatorText = 1230,
    isNullOperatorText = 1364,
    notEqualOperatorText = 4214,
    ascendingText = 1241,
    descendingText = 1242,
    screenText = 1244,
    printerText = 1245,
    portraitText = 1252,
    landscapeText = 1253,
    inPlaceOfTotalText = 49,
    onNewRowText = 77,
};

constexpr int isNull = 7;
constexpr int between = 5;
constexpr const char* definitionFilter = "Kavrin Rapor Dosyası (*.qlp)";

QString qs(const std::string& value) {
    return QString::fromStdString(value);
}

std::string str(const QString& value) {
    return value.toStdString();
}

QStringList texts(const std::vector<std::string>& values) {
    QStringList list;
    for (const auto& value : values) list << qs(value);
    return list;
}

/// A list's items again, keeping its current row where it still stands.
void refill(QListWidget& list, const std::vector<std::string>& items) {
    const int row = list.currentRow();
    const QSignalBlocker quiet{list};
    list.clear();
    list.addItems(texts(items));
    if (list.count() > 0) list.setCurrentRow(std::clamp(row, 0, list.count() - 1), QItemSelectionModel::NoUpdate);
}

template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    return named(new QPushButton{caption, parent}, name);
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
    return named(new QCheckBox{caption, parent}, name);
}

TRadioGroup* radioGroup(QWidget* parent, const char* name, const QStringList& items) {
    auto* group = new TRadioGroup{name, {}, items, 1, parent};
    group->setItemIndex(0);
    return group;
}

QLineEdit* edit(QWidget* parent, const char* name) {
    return named(new QLineEdit{parent}, name);
}

bool isKey(QEvent* event, int key) {
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key &&
           static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier;
}

} // namespace

TSihirbaz_Form::TSihirbaz_Form(WindowHost& host, QWidget* owner, const ReportWizardSheet& sheet, ReportWizardDesk& desk)
    : TKavForm{host, owner, WithModule{}}, desk_{desk}, freeReport_{sheet.freeReport} {
    setObjectName(freeReport_ ? "SerbRapor_Form" : "Sihirbaz_Form");
    setWindowTitle(qs(sheet.caption));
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

    connect(&pages_, &QTabWidget::currentChanged, this, [this](int index) { pageChanged(index); });
    showCaptions();
    showLists();
    showOptions(desk_.options());
}

TSihirbaz_Form::ListPage TSihirbaz_Form::buildListPage(const char* pageName, const QString& caption,
                                                       const char* names[6], const char* panelName) {
    ListPage page;
    page.page = named(new QWidget, pageName);
    pages_.addTab(page.page, caption);
    auto* grid = new QGridLayout{page.page};
    page.source = named(new QListWidget{page.page}, names[0]);
    page.add = button(page.page, names[1], ">");
    page.remove = button(page.page, names[2], "<");
    page.target = named(new QListWidget{page.page}, names[3]);
    page.source->setSelectionMode(QAbstractItemView::ExtendedSelection);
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
    page.panel->hide();
    page.panelLayout = new QGridLayout{page.panel};
    page.panelLayout->setContentsMargins(6, 4, 6, 4);
    grid->addWidget(page.panel, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    reportButtons(*grid, 2, names[4], names[5]);
    return page;
}

QPushButton* TSihirbaz_Form::reportButtons(QGridLayout& layout, int row, const char* report, const char* cancel) {
    auto* parent = layout.parentWidget();
    auto* run = button(parent, report, "&Rapor");
    auto* close = button(parent, cancel, "İptal");
    connect(run, &QPushButton::clicked, this, guarded(*this, [this] { runReport(); }));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(close);
    layout.addLayout(buttons, row, 0, 1, layout.columnCount());
    return run;
}

void TSihirbaz_Form::connectListPage(ListPage& page, const std::function<void()>& add, std::function<void()> remove,
                                     std::function<void()> edit) {
    const auto refreshed = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            action();
            showLists();
        };
    };
    connect(page.add, &QPushButton::clicked, this, guarded(*this, refreshed(add)));
    connect(page.remove, &QPushButton::clicked, this, guarded(*this, refreshed(std::move(remove))));
    connect(page.source, &QListWidget::itemDoubleClicked, this, guarded(*this, refreshed(add)));
    connect(page.target, &QListWidget::itemDoubleClicked, this, guarded(*this, edit));
    // Space on either list does what a double click does.
    spaceActions_[page.source] = guarded(*this, refreshed(add));
    spaceActions_[page.target] = guarded(*this, std::move(edit));
}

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
        if (chosenView_->count() == 0 && views_->currentItem() != nullptr)
            chosenView_->addItem(views_->currentItem()->text());
    };
    connect(add, &QPushButton::clicked, this, choose);
    connect(views_, &QListWidget::itemDoubleClicked, this, choose);
    spaceActions_[views_] = choose;
    connect(remove, &QPushButton::clicked, this, [this] { delete chosenView_->takeItem(chosenView_->currentRow()); });
    if (!sheet.viewsFailure.empty())
        QMetaObject::invokeMethod(
            this, [this, failure = sheet.viewsFailure] { showFailure(std::runtime_error{failure}); },
            Qt::QueuedConnection);
}

void TSihirbaz_Form::buildFieldPanel() {
    auto& layout = *fields_.panelLayout;
    auto* panel = fields_.panel;
    SahaBas_ = edit(panel, "SahaBas");
    seOndalik_ = named(new QSpinBox{panel}, "seOndalik");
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
    connect(Ortalama_, &QCheckBox::toggled, this, [this] { enableTotalPanel(); });
    connect(Bolme_, &QCheckBox::toggled, this, [this] { enableTotalPanel(); });
    connect(ok, &QPushButton::clicked, this, guarded(*this, [this] { storeTotal(); }));
    connect(cancel, &QPushButton::clicked, this, [this] { closePanel(totals_); });
}

void TSihirbaz_Form::buildSortPage() {
    const char* names[] = {"RaporListBox3",   "IncButton2",   "ExcButton2",
                           "SiralamaListBox", "RaporButton2", "CancelButton2"};
    sorts_ = buildListPage("SiraTSheet", "Sıralama", names, "Panel1");
    auto* page = sorts_.page;
    auto* grid = static_cast<QGridLayout*>(page->layout());
    KumDokCB_ = checkBox(page, "KumDokCB", "Kümüle Döküm");
    BaslikSaha_ = named(new QComboBox{page}, "BaslikSaha");
    auto* extras = new QHBoxLayout;
    extras->addWidget(KumDokCB_);
    extras->addWidget(new QLabel{"Başlık Sahası", page});
    extras->addWidget(BaslikSaha_, 1);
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

void TSihirbaz_Form::buildRestrictionPanel() {
    auto& layout = *restrictions_.panelLayout;
    auto* panel = restrictions_.panel;
    KisitTurCombo_ = named(new QComboBox{panel}, "KisitTurCombo");
    for (int op = 0; op < isNull; ++op) KisitTurCombo_->addItem(tagText(-(firstOperatorText + op)));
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
    connect(KisitTurCombo_, &QComboBox::currentIndexChanged, this, [this] { showValueEditors(); });
    connect(RehBtn1_, &QToolButton::clicked, this, guarded(*this, [this] { lookUpValue(false); }));
    connect(RehBtn2_, &QToolButton::clicked, this, guarded(*this, [this] { lookUpValue(true); }));
    connect(ok, &QPushButton::clicked, this, guarded(*this, [this] { storeRestriction(); }));
    connect(cancel, &QPushButton::clicked, this, [this] { closePanel(restrictions_); });
}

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
    cbSaklanmis_->setEnabled(false);
    YaziciAyar_ = checkBox(page, "YaziciAyar", "Yazıcı Ayarı");
    cbSignFiles_ = checkBox(page, "cbSignFiles", "Dosyaları İmzala");
    ExcelDosya_ = edit(page, "ExcelDosya");
    TextDosya_ = edit(page, "TextDosya");
    HTMLDosya_ = edit(page, "HTMLDosya");
    Baslik_ = edit(page, "Baslik");
    Perfore_ = edit(page, "Perfore");
    neNusha_ = edit(page, "neNusha");
    Perfore_->setValidator(new QRegularExpressionValidator{QRegularExpression{"\\d{0,5}"}, Perfore_});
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
    for (int row = 0; const auto& [caption, control] : labelled) {
        edits->addWidget(new QLabel{caption, page}, row, 0);
        edits->addWidget(control, row++, 1);
    }
    edits->setRowStretch(static_cast<int>(std::size(labelled)), 1);
    grid->addLayout(left, 0, 0);
    grid->addLayout(switches, 0, 1);
    grid->addLayout(edits, 0, 2);
    grid->setColumnStretch(2, 1);
    reportButtons(*grid, 1, "BitBtn1", "BitBtn2");
    connect(TaslakCB_, &QCheckBox::toggled, this, [this] { draftClicked(); });
}

bool TSihirbaz_Form::eventFilter(QObject* watched, QEvent* event) {
    if (isKey(event, Qt::Key_Space)) {
        if (const auto action = spaceActions_.find(watched); action != spaceActions_.end()) {
            action->second();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut && watched != nullptr && (watched == OrtalamaYer_ || watched == BolmeYeri_) &&
        totals_.panel->isVisible())
        guarded(*this, [this, watched] { leaveTotalPlace(watched == OrtalamaYer_); })();
    if (event->type() == QEvent::FocusOut && watched != nullptr && (watched == Tarih1_ || watched == Tarih2_)) {
        // A date edit left with no date in it is emptied.
        auto* date = static_cast<QLineEdit*>(watched);
        const auto format = qs(host().session().shortDateFormat);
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
            dragRow_ = index.isValid() ? index.row() : -1;
            dragY_ = at.y();
        } else if (release && dragRow_ >= 0) {
            const auto over = fields_.target->indexAt(at);
            const int from = std::exchange(dragRow_, -1);
            if (over.isValid() && over.row() != from && !fields_.panel->isVisible()) {
                const int rowHeight = std::max(1, fields_.target->sizeHintForRow(0));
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
    source_.clear();
}

void TSihirbaz_Form::showLists() {
    const auto lists = desk_.lists();
    refill(*fields_.target, lists.fields);
    refill(*totals_.target, lists.totals);
    refill(*sorts_.target, lists.sorts);
    refill(*restrictions_.target, lists.restrictions);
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
    BaslikSaha_->setCurrentText(qs(options.headingField));
    ExcelDosya_->setText(qs(options.excelFile));
    TextDosya_->setText(qs(options.textFile));
    HTMLDosya_->setText(qs(options.htmlFile));
    Baslik_->setText(qs(options.title));
    Perfore_->setText(qs(options.perforated));
    neNusha_->setText(qs(options.copies));
    draftClicked();
}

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
            if (view != source_) {
                desk_.chooseSource(view);
                showCaptions();
                source_ = view;
            }
        }
        showLists();
    })();
}

void TSihirbaz_Form::openPanel(ListPage& page) {
    for (QWidget* control : {static_cast<QWidget*>(page.source), static_cast<QWidget*>(page.add),
                             static_cast<QWidget*>(page.remove), static_cast<QWidget*>(page.target)})
        control->setEnabled(false);
    page.panel->show();
}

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
    for (int row = 0; row < page.source->count(); ++row)
        if (page.source->item(row)->isSelected()) chosen.push_back(str(page.source->item(row)->text()));
    if (!chosen.empty()) add(chosen);
}

std::optional<std::size_t> TSihirbaz_Form::currentEntry(const ListPage& page) const {
    const int row = page.target->currentRow();
    if (row < 0 || row >= page.target->count() || row >= mostEntries) return std::nullopt;
    return static_cast<std::size_t>(row);
}

void TSihirbaz_Form::editField() {
    const auto entry = currentEntry(fields_);
    if (!entry) return;
    const auto heading = desk_.fieldHeading(*entry);
    SahaBas_->setText(qs(heading.heading));
    seOndalik_->setValue(heading.decimals);
    cbSifirGoster_->setChecked(heading.showZeros);
    openPanel(fields_);
    SahaBas_->setFocus();
    SahaBas_->selectAll();
}

void TSihirbaz_Form::storeField() {
    if (const auto entry = currentEntry(fields_))
        desk_.storeFieldHeading(*entry, {str(SahaBas_->text()), seOndalik_->value(), cbSifirGoster_->isChecked()});
    closePanel(fields_);
}

void TSihirbaz_Form::editTotal() {
    const auto entry = currentEntry(totals_);
    if (!entry) return;
    const auto total = desk_.total(*entry);
    const auto lists = desk_.lists();
    for (auto* combo : {Bolunen_, Bolen_}) {
        combo->clear();
        combo->addItem({});
        combo->addItems(texts(lists.totals));
    }
    const auto fieldCaption = [&](const std::optional<std::size_t>& place) {
        return place && *place < lists.fields.size() ? qs(lists.fields[*place]) : QString{};
    };
    Bolunen_->setCurrentText(fieldCaption(total.dividend));
    Bolen_->setCurrentText(fieldCaption(total.divisor));
    Ortalama_->setChecked(total.average);
    OrtalamaYer_->setCurrentIndex(total.averageNewRow ? 1 : 0);
    Bolme_->setChecked(total.division);
    BolmeYeri_->setCurrentIndex(total.divisionNewRow ? 1 : 0);
    Olcek_->setValue(total.scale);
    showTotal_ = total.showTotal;
    enableTotalPanel();
    openPanel(totals_);
    Ortalama_->setFocus();
}

WizardTotal TSihirbaz_Form::shownTotal() const {
    const auto lists = desk_.lists();
    const auto place = [&](const QComboBox& combo) -> std::optional<std::size_t> {
        const auto found = std::ranges::find(lists.fields, str(combo.currentText()));
        if (combo.currentText().isEmpty() || found == lists.fields.end()) return std::nullopt;
        return static_cast<std::size_t>(found - lists.fields.begin());
    };
    return {.average = Ortalama_->isChecked(),
            .averageNewRow = OrtalamaYer_->currentIndex() == 1,
            .division = Bolme_->isChecked(),
            .divisionNewRow = BolmeYeri_->currentIndex() == 1,
            .dividend = place(*Bolunen_),
            .divisor = place(*Bolen_),
            .scale = Olcek_->value(),
            .showTotal = showTotal_};
}

void TSihirbaz_Form::storeTotal() {
    const auto entry = currentEntry(totals_);
    if (!entry) return;
    switch (desk_.storeTotal(*entry, shownTotal())) {
    case WizardTotalGap::dividend: Bolunen_->setFocus(); return;
    case WizardTotalGap::divisor: Bolen_->setFocus(); return;
    case WizardTotalGap::none: closePanel(totals_); return;
    }
}

void TSihirbaz_Form::leaveTotalPlace(bool averagePlace) {
    const auto entry = currentEntry(totals_);
    if (!entry) return;
    auto total = shownTotal();
    desk_.leaveTotalPlace(*entry, total, averagePlace);
    OrtalamaYer_->setCurrentIndex(total.averageNewRow ? 1 : 0);
    BolmeYeri_->setCurrentIndex(total.divisionNewRow ? 1 : 0);
    showTotal_ = total.showTotal;
}

void TSihirbaz_Form::enableTotalPanel() {
    OrtalamaYer_->setEnabled(Ortalama_->isChecked());
    for (QWidget* control :
         {static_cast<QWidget*>(BolmeYeri_), static_cast<QWidget*>(Bolunen_), static_cast<QWidget*>(Bolen_)})
        control->setEnabled(Bolme_->isChecked());
}

void TSihirbaz_Form::editSort() {
    const auto entry = currentEntry(sorts_);
    if (!entry) return;
    const auto sort = desk_.sort(*entry);
    SiralamaRG_->setItemIndex(sort.ascending ? 0 : 1);
    DegisTopCB_->setChecked(sort.subTotals);
    openPanel(sorts_);
    SiralamaRG_->setFocus();
}

void TSihirbaz_Form::storeSort() {
    if (const auto entry = currentEntry(sorts_))
        desk_.storeSort(*entry, {SiralamaRG_->ItemIndex() == 0, DegisTopCB_->isChecked()});
    closePanel(sorts_);
}

void TSihirbaz_Form::editRestriction() {
    const auto entry = currentEntry(restrictions_);
    if (!entry) return;
    restriction_ = desk_.restriction(*entry);
    const bool date = restriction_.kind == WizardValueKind::date;
    (date ? Tarih1_ : Value1Edit_)->setText(qs(restriction_.value1));
    (date ? Tarih2_ : Value2Edit_)->setText(qs(restriction_.value2));
    (date ? Value1Edit_ : Tarih1_)->clear();
    (date ? Value2Edit_ : Tarih2_)->clear();
    QValidator* validator = nullptr;
    if (restriction_.kind == WizardValueKind::integer)
        validator = new QRegularExpressionValidator{QRegularExpression{"-?\\d*"}, this};
    else if (restriction_.kind == WizardValueKind::number)
        validator = new QRegularExpressionValidator{QRegularExpression{"-?\\d*[.,]?\\d*"}, this};
    Value1Edit_->setValidator(validator);
    Value2Edit_->setValidator(validator);
    AndOrRG_->setItemIndex(restriction_.andJoin ? 0 : 1);
    NotRG_->setItemIndex(restriction_.negated ? 1 : 0);
    {
        const QSignalBlocker quiet{KisitTurCombo_};
        KisitTurCombo_->setCurrentIndex(restriction_.op);
    }
    openPanel(restrictions_);
    showValueEditors();
    KisitTurCombo_->setFocus();
}

void TSihirbaz_Form::showValueEditors() {
    const int op = std::max(0, KisitTurCombo_->currentIndex());
    const bool date = restriction_.kind == WizardValueKind::date;
    const bool first = op != isNull;
    const bool second = op == between;
    Value1Edit_->setVisible(first && !date);
    Tarih1_->setVisible(first && date);
    Value2Edit_->setVisible(second && !date);
    Tarih2_->setVisible(second && date);
    RehBtn1_->setVisible(first);
    RehBtn2_->setVisible(second);
}

void TSihirbaz_Form::lookUpValue(bool second) {
    const auto entry = currentEntry(restrictions_);
    if (!entry) return;
    const auto value = desk_.lookUpValue(*entry);
    if (value.empty()) return;
    auto* target = restriction_.kind == WizardValueKind::date ? (second ? Tarih2_ : Tarih1_)
                                                              : (second ? Value2Edit_ : Value1Edit_);
    target->setText(qs(value));
}

void TSihirbaz_Form::storeRestriction() {
    const auto entry = currentEntry(restrictions_);
    if (!entry) return;
    const bool date = restriction_.kind == WizardValueKind::date;
    desk_.storeRestriction(*entry, {.op = std::max(0, KisitTurCombo_->currentIndex()),
                                    .value1 = str((date ? Tarih1_ : Value1Edit_)->text()),
                                    .value2 = str((date ? Tarih2_ : Value2Edit_)->text()),
                                    .andJoin = AndOrRG_->ItemIndex() == 0,
                                    .negated = NotRG_->ItemIndex() == 1,
                                    .kind = restriction_.kind});
    closePanel(restrictions_);
}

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
    showCaptions();
    showLists();
    const auto options = desk_.options();
    showOptions(options);
    cbSaklanmis_->setVisible(true);
    setWindowTitle(qs(options.title));
}

void TSihirbaz_Form::saveFile() {
    QFileDialog dialog{this, {}, ExcelDosya_->text(), definitionFilter};
    dialog.setObjectName("SaveDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    useHomeDates(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("qlp");
    // The wizard asks itself before it replaces a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    if (desk_.save(str(dialog.selectedFiles().front()), collectOptions())) cbSaklanmis_->setVisible(true);
}

void TSihirbaz_Form::runReport() {
    if (fields_.target->count() == 0) return;
    desk_.run(collectOptions());
    started_ = true;
    close();
}

} // namespace talvoren::ui
