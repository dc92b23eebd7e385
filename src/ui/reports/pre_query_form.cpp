#include "ui/reports/pre_query_form.hpp"

#include "ui/controls/mask_edit.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/grids/composite_grid.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/reports/configuration_code_frame.hpp"
#include "ui/windows/guarded.hpp"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace talvoren::ui {
namespace {

constexpr std::uint32_t readDraftMessage = 1084;
constexpr std::int32_t readDraftParam = 1085;
constexpr int scaleRows = 8;
constexpr int kindWithoutValue = 7;

std::string label(const PreQuerySheet& sheet, const std::string& control, const char* otherwise) {
    for (const auto& entry : sheet.labels)
        if (entry.starts_with(control + "=")) return entry.substr(control.size() + 1);
    return otherwise;
}

template <std::size_t count>
QStringList listOf(const std::array<std::string, count>& items) {
    QStringList list;
    for (const auto& item : items) list.append(qt(item));
    return list;
}

/// Item `index` of a radio group, which names its items after itself.
QWidget& itemOf(TRadioGroup& group, int index) {
    return *group.findChild<QWidget*>(QString{"%1_%2"}.arg(group.objectName()).arg(std::max(index, 0)));
}

/// A caption to the left of its control, with the label named after it.
QLabel* labelled(QGridLayout& grid, int row, QWidget& control, const QString& caption) {
    auto* name = new QLabel{caption, control.parentWidget()};
    name->setObjectName(control.objectName() + "_L");
    name->setBuddy(&control);
    grid.addWidget(name, row, 0);
    grid.addWidget(&control, row, 1);
    return name;
}

QVBoxLayout* column(QWidget* parent = nullptr) {
    auto* layout = new QVBoxLayout;
    if (parent != nullptr) parent->setLayout(layout);
    return layout;
}

bool isKey(QEvent* event, int key) {
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key &&
           static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier;
}

} // namespace

TOnSorguForm::TOnSorguForm(WindowHost& host, std::shared_ptr<PreQueryDesk> desk)
    : TFormChild{host, nullptr, WithModule{}}, desk_{std::move(desk)} {
    setObjectName("OnSorguForm");
    const auto sheet = desk_->sheet();
    setWindowTitle(qt(sheet.caption));
    general_ = sheet.general;
    PageControl_.setObjectName("PageControl");
    buildOwnPages(sheet);
    if (general_ == PreQueryGeneralPage::stock) buildStockPage(sheet);
    if (general_ == PreQueryGeneralPage::accounting) buildAccountingPage(sheet);
    buildRestrictionPage(sheet);
    buildSortPage(sheet);
    buildScalePage(sheet);
    buildPrintPage(sheet);
    buildButtons();
    for (const auto& hidden : sheet.hiddenPages)
        if (auto* page = PageControl_.findChild<QWidget*>(qt(hidden)); page != nullptr)
            PageControl_.setTabVisible(PageControl_.indexOf(page), false);
    auto* whole = new QVBoxLayout{this};
    whole->addWidget(&PageControl_);
    whole->addWidget(&Button_Panel_);
    // A panel being edited holds the page.
    connect(&PageControl_, &QTabWidget::currentChanged, this, [this](int page) {
        if (conditionOpen_ || sortOpen_) {
            const QSignalBlocker quiet{PageControl_};
            PageControl_.setCurrentIndex(page_);
            return;
        }
        page_ = page;
    });
    PageControl_.setCurrentIndex(0);
    showOptions();
    showGeneral();
    refresh();
    resize(620, 440);
}

TOnSorguForm::~TOnSorguForm() {
    // The focused edit leaves as the pages go, when nothing is left to hand its exit to.
    for (auto& [control, widget] : own_) widget->removeEventFilter(this);
    own_.clear();
}

void TOnSorguForm::buildOwnPages(const PreQuerySheet& sheet) {
    for (const auto& described : sheet.pages) {
        auto* page = new QWidget;
        page->setObjectName(qt(described.name));
        PageControl_.addTab(page, qt(described.caption));
        std::array<QGridLayout*, 2> sides{new QGridLayout, new QGridLayout};
        auto* whole = new QHBoxLayout{page};
        for (auto* side : sides) whole->addLayout(side, 1);
        // Rows of the sides, and of each group.
        std::vector<std::pair<QWidget*, QGridLayout*>> groups;
        QHBoxLayout* row = nullptr;
        for (const auto& control : described.controls) {
            auto* grid = sides[control.side == 1 ? 1 : 0];
            QWidget* parent = page;
            for (const auto& [box, layout] : groups)
                if (box->objectName() == qt(control.group)) parent = box, grid = layout;
            auto* widget = buildOwnControl(control, parent);
            own_.emplace_back(control, widget);
            const bool labelled =
                control.kind == PreQueryControlKind::edit || control.kind == PreQueryControlKind::combo;
            const bool joins = control.kind == PreQueryControlKind::lookup || (labelled && control.caption.empty());
            if (joins && row != nullptr) {
                row->insertWidget(row->count() - 1, widget);
                continue;
            }
            const int at = grid->rowCount();
            if (labelled) {
                auto* name = new QLabel{qt(control.caption), parent};
                name->setObjectName(widget->objectName() + "_L");
                name->setBuddy(widget);
                grid->addWidget(name, at, 0);
                row = new QHBoxLayout;
                row->addWidget(widget);
                row->addStretch(1);
                grid->addLayout(row, at, 1);
                continue;
            }
            row = nullptr;
            grid->addWidget(widget, at, 0, 1, 2);
            if (control.kind == PreQueryControlKind::group) groups.emplace_back(widget, new QGridLayout{widget});
        }
        // Rows and edits keep their size; what is left goes below and to the right.
        for (auto* side : sides) {
            side->setRowStretch(side->rowCount(), 1);
            side->setColumnStretch(2, 1);
        }
        for (auto& [box, layout] : groups) layout->setColumnStretch(2, 1);
    }
}

QWidget* TOnSorguForm::buildOwnControl(const PreQueryControl& control, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case PreQueryControlKind::edit: {
        auto* edit = new TKavEdit{parent};
        edit->setObjectName(qt(control.name));
        if (!control.mask.empty()) edit->setEditMask(qt(control.mask));
        if (control.maxLength > 0) edit->setMaxLength(control.maxLength);
        edit->setFixedWidth(control.mask.empty() ? 110 : 90);
        if (control.notifies) edit->installEventFilter(this);
        return edit;
    }
    case PreQueryControlKind::check: {
        auto* box = new QCheckBox{qt(control.caption), parent};
        if (control.notifies) connect(box, &QCheckBox::clicked, this, [this, name = control.name] { ownEvent(name); });
        widget = box;
        break;
    }
    case PreQueryControlKind::radio: {
        QStringList items;
        for (const auto& item : control.items) items.append(qt(item));
        auto* group = new TRadioGroup{qt(control.name), qt(control.caption), items, control.columns, parent};
        if (control.notifies)
            connect(group, &TRadioGroup::OnClick, this, [this, name = control.name] { ownEvent(name); });
        return group;
    }
    case PreQueryControlKind::lookup: {
        if (control.table) {
            const auto& lookup = *control.table;
            auto* button = new TRehberBtn{parent};
            button->setProperty("LUTableName", qt(lookup.table));
            button->setColumn(1, qt(lookup.keyCaption), 1, qt(lookup.keyField));
            button->setColumn(2, qt(lookup.nameCaption), 1, qt(lookup.nameField));
            button->setLUFormCaption(qt(lookup.caption));
            for (const auto& [other, otherWidget] : own_)
                if (other.name == control.target) button->setLUCustomEdit(static_cast<QLineEdit*>(otherWidget));
            widget = button;
            break;
        }
        auto* button = new QToolButton{parent};
        button->setText("...");
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, name = control.name] { ownEvent(name); });
        widget = button;
        break;
    }
    case PreQueryControlKind::group: widget = new QGroupBox{qt(control.caption), parent}; break;
    case PreQueryControlKind::combo: {
        auto* list = new QComboBox{parent};
        for (const auto& item : control.items) list->addItem(qt(item));
        if (control.notifies)
            connect(list, &QComboBox::activated, this, [this, name = control.name] { ownEvent(name); });
        widget = list;
        break;
    }
    case PreQueryControlKind::projectRange: {
        if (auto* range = desk_->projectRange()) {
            widget = new TProjeRehber{*range, parent};
            break;
        }
        widget = new QWidget{parent};
        widget->hide();
        break;
    }
    }
    widget->setObjectName(qt(control.name));
    return widget;
}

void TOnSorguForm::buildStockPage(const PreQuerySheet& sheet) {
    GenelKisit_TSheet_ = new QWidget;
    GenelKisit_TSheet_->setObjectName("GenelKisit_TSheet");
    PageControl_.addTab(GenelKisit_TSheet_, QString::fromUtf8("Genel Kısıtlar"));
    auto* grid = new QGridLayout{GenelKisit_TSheet_};
    const auto edit = [this](const char* name, int limit) {
        auto* control = new TKavEdit{GenelKisit_TSheet_};
        control->setObjectName(name);
        if (limit > 0) control->setMaxLength(limit);
        return control;
    };
    Stok_kodu_edit_ = edit("Stok_kodu_edit", 35);
    labelled(*grid, 0, *Stok_kodu_edit_, qt(label(sheet, "Stok_kodu_edit", "Stok Kodu")));
    auto* stockLookup = new QToolButton{GenelKisit_TSheet_};
    stockLookup->setObjectName("srok_kodu_reh");
    stockLookup->setText("...");
    grid->addWidget(stockLookup, 0, 2);
    connect(stockLookup, &QToolButton::clicked, this, guarded(*this, [this] {
                if (const auto code = desk_->lookUpStockCode()) Stok_kodu_edit_->setText(qt(*code));
                Stok_kodu_edit_->setFocus();
            }));

    // A lookup that chooses several codes writes a list longer than a code; the form cuts a typed code to its size.
    Grup_Kodu_ = edit("Grup_Kodu", 0);
    codes_ = {edit("Kod1", 0), edit("kod2", 0), edit("kod3", 0), edit("kod4", 0), edit("kod5", 0)};
    const std::array<std::pair<QLineEdit*, const char*>, 6> coded{{{Grup_Kodu_, "grup_kodu_reh"},
                                                                   {codes_[0], "Kod1Reh"},
                                                                   {codes_[1], "Kod2Reh"},
                                                                   {codes_[2], "Kod3Reh"},
                                                                   {codes_[3], "Kod4Reh"},
                                                                   {codes_[4], "Kod5Reh"}}};
    const char* captions[] = {"Grup Kodu", "Kod 1", "Kod 2", "Kod 3", "Kod 4", "Kod 5"};
    for (std::size_t at = 0; at < coded.size(); ++at) {
        const auto& [control, buttonName] = coded[at];
        const auto& lookup = sheet.codeLookups[at];
        const int row = static_cast<int>(at) + 1;
        labelled(*grid, row, *control, QString::fromUtf8(captions[at]));
        auto* button = new TRehberBtn{GenelKisit_TSheet_};
        button->setObjectName(buttonName);
        button->setProperty("LUTableName", qt(lookup.table));
        button->setColumn(1, qt(lookup.keyCaption), 1, qt(lookup.keyField));
        button->setColumn(2, qt(lookup.nameCaption), 1, qt(lookup.nameField));
        button->setLUFormCaption(qt(lookup.caption));
        button->setLUCustomEdit(control);
        button->setProperty("MultipleChoice", true);
        grid->addWidget(button, row, 2);
    }
    cbSadeceEsnekStok_ =
        new QCheckBox{QString::fromUtf8("Sadece Esnek Yapılandırılabilir Stoklar Dökülsün"), GenelKisit_TSheet_};
    cbSadeceEsnekStok_->setObjectName("cbSadeceEsnekStok");
    cbSadeceEsnekStok_->setVisible(sheet.flexibleShown);
    grid->addWidget(cbSadeceEsnekStok_, 7, 0, 1, 4);
    if (auto* codes = desk_->configurationCodes()) {
        auto* frame = new TFrYapKodSorgula{*codes, GenelKisit_TSheet_};
        frame->setObjectName("FrYapKod");
        // The frame places its controls itself; the layout gives it their room.
        frame->setMinimumSize(frame->size());
        grid->addWidget(frame, 8, 0, 1, 4);
    }
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(3, 1);
}

void TOnSorguForm::buildAccountingPage(const PreQuerySheet& sheet) {
    TabGenelKst_ = new QWidget;
    TabGenelKst_->setObjectName("TabGenelKst");
    PageControl_.addTab(TabGenelKst_, QString::fromUtf8("Genel Kısıtlar"));
    auto* page = column(TabGenelKst_);
    SubeDahil_ = new QCheckBox{qt(label(sheet, "SubeDahil", "Şubeler Dahil Edilsin")), TabGenelKst_};
    SubeDahil_->setObjectName("SubeDahil");
    SubeDahil_->setVisible(sheet.branchesShown);
    page->addWidget(SubeDahil_);
    page->addStretch();
}

void TOnSorguForm::buildRestrictionPage(const PreQuerySheet& sheet) {
    KisitTabSheet_.setObjectName("KisitTabSheet");
    PageControl_.addTab(&KisitTabSheet_, qt(label(sheet, "KisitTabSheet", "Kısıtlar")));
    SahaLB_.setObjectName("SahaLB");
    for (const auto& field : sheet.fields) SahaLB_.addItem(qt(field));
    IncBtn1_.setObjectName("IncBtn1");
    ExcBtn1_.setObjectName("ExcBtn1");
    KisitLB_.setObjectName("KisitLB");
    for (auto* list : {&SahaLB_, &KisitLB_}) list->installEventFilter(this);

    tbParBasla_.setObjectName("tbParBasla");
    tbParBasla_.setText("(");
    tbParBasla_.setMenu(&pmParantez_);
    tbParBasla_.setPopupMode(QToolButton::MenuButtonPopup);
    pmParantez_.setObjectName("pmParantez");
    const std::pair<QAction**, std::pair<const char*, const char*>> items[] = {
        {&mnParAc_, {"mnParAc", "("}},
        {&mnAndParAc_, {"mnAndParAc", "And ("}},
        {&mnOrParAc_, {"mnOrParAc", "Or ("}},
        {&mnNotParAc_, {"mnNotParAc", "Not ("}},
        {&mnNotParKapat_, {"mnNotParKapat", ")"}},
    };
    // Item n of the menu stands for row code 254 - n.
    for (int position = 0; const auto& [action, names] : items) {
        *action = pmParantez_.addAction(names.second);
        (*action)->setObjectName(names.first);
        const auto code = static_cast<PreQueryRowCode>(static_cast<int>(PreQueryRowCode::open) - position++);
        connect(*action, &QAction::triggered, this, guarded(*this, [this, action, code] {
            if (!(*action)->isEnabled()) return;
            desk_->addParenthesis(code);
            refresh();
        }));
    }
    mnNotParKapat_->setVisible(false);
    connect(&tbParBasla_, &QToolButton::clicked, this, [this] {
        if (mnParAc_->isEnabled()) mnParAc_->trigger();
    });
    tbParBitir_.setObjectName("tbParBitir");
    tbParBitir_.setText(")");
    connect(&tbParBitir_, &QToolButton::clicked, this, guarded(*this, [this] {
        desk_->addParenthesis(PreQueryRowCode::close);
        refresh();
    }));

    connect(&IncBtn1_, &QPushButton::clicked, this, guarded(*this, [this] { IncBtn1Click(); }));
    connect(&ExcBtn1_, &QPushButton::clicked, this, guarded(*this, [this] { ExcBtn1Click(); }));
    connect(&SahaLB_, &QListWidget::itemDoubleClicked, this, guarded(*this, [this] { IncBtn1Click(); }));
    connect(&KisitLB_, &QListWidget::itemDoubleClicked, this, guarded(*this, [this] { editCondition(); }));
    connect(&KisitLB_, &QListWidget::currentRowChanged, this, [this](int row) { rowSelected(row); });

    buildConditionPanel(sheet);

    auto* buttons = column();
    buttons->addStretch();
    buttons->addWidget(&IncBtn1_);
    buttons->addWidget(&ExcBtn1_);
    buttons->addStretch();
    auto* parentheses = new QHBoxLayout;
    parentheses->addWidget(&tbParBasla_);
    parentheses->addWidget(&tbParBitir_);
    parentheses->addStretch();
    auto* rows = column();
    rows->addLayout(parentheses);
    rows->addWidget(&KisitLB_);
    auto* lists = new QHBoxLayout;
    lists->addWidget(&SahaLB_);
    lists->addLayout(buttons);
    lists->addLayout(rows);
    auto* page = column(&KisitTabSheet_);
    page->addLayout(lists, 1);
    page->addWidget(&KisitPanel_);
}

void TOnSorguForm::buildConditionPanel(const PreQuerySheet& sheet) {
    KisitPanel_.setObjectName("KisitPanel");
    KisitTurCombo_.setObjectName("KisitTurCombo");
    for (const auto& kind : sheet.kinds) KisitTurCombo_.addItem(qt(kind));
    KisitTurCombo_.installEventFilter(this);
    Value1Edit_.setObjectName("Value1Edit");
    Value2Edit_.setObjectName("Value2Edit");
    Tarih1_.setObjectName("Tarih1");
    Tarih2_.setObjectName("Tarih2");
    const auto dateMask = BuildDateEditMask(host().session().shortDateFormat);
    for (auto* date : {&Tarih1_, &Tarih2_}) date->setEditMask(dateMask);
    VeLabel_.setObjectName("VeLabel");
    VeLabel_.setText(qt(sheet.andOr[0]));
    AndOrRG_ = new TRadioGroup{"AndOrRG", {}, listOf(sheet.andOr), 1, &KisitPanel_};
    NotRG_ = new TRadioGroup{"NotRG", {}, listOf(sheet.negation), 1, &KisitPanel_};
    ButtonTamam_.setObjectName("ButtonTamam");
    ButtonTamam_.setText("Tamam");
    ButtonIpt_.setObjectName("ButtonIpt");
    ButtonIpt_.setText(QString::fromUtf8("İptal"));
    connect(&ButtonTamam_, &QPushButton::clicked, this, guarded(*this, [this] { ButtonTamamClick(); }));
    connect(&ButtonIpt_, &QPushButton::clicked, this, guarded(*this, [this] { ButtonIptClick(); }));

    auto* values = new QHBoxLayout;
    values->addWidget(&KisitTurCombo_);
    values->addWidget(&Value1Edit_);
    values->addWidget(&Tarih1_);
    values->addWidget(&VeLabel_);
    values->addWidget(&Value2Edit_);
    values->addWidget(&Tarih2_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(AndOrRG_);
    choices->addWidget(NotRG_);
    choices->addStretch();
    choices->addWidget(&ButtonTamam_);
    choices->addWidget(&ButtonIpt_);
    auto* panel = column(&KisitPanel_);
    panel->addLayout(values);
    panel->addLayout(choices);
    closeConditionPanel();
}

void TOnSorguForm::buildSortPage(const PreQuerySheet& sheet) {
    SiralamaTabSheet_.setObjectName("SiralamaTabSheet");
    PageControl_.addTab(&SiralamaTabSheet_, qt(label(sheet, "SiralamaTabSheet", "Sıralama")));
    OrderSahaLB_.setObjectName("OrderSahaLB");
    OrderSahaLB_.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const auto& field : sheet.orderFields) OrderSahaLB_.addItem(qt(field));
    IncBtn2_.setObjectName("IncBtn2");
    ExcBtn2_.setObjectName("ExcBtn2");
    OrderLB_.setObjectName("OrderLB");
    for (auto* list : {&OrderSahaLB_, &OrderLB_}) list->installEventFilter(this);
    SiralamaPanel_.setObjectName("SiralamaPanel");
    SiralamaRG_ = new TRadioGroup{"SiralamaRG", {}, listOf(sheet.direction), 1, &SiralamaPanel_};
    SiralamaRG_->setItemIndex(0);
    DegisTopCB_.setObjectName("DegisTopCB");
    DegisTopCB_.setText(QString::fromUtf8("Değişimde Toplam"));
    BaslikSaha_.setObjectName("BaslikSaha");
    for (const auto& field : sheet.fields) BaslikSaha_.addItem(qt(field));
    BaslikSaha_L_.setObjectName("BaslikSaha_L");
    BaslikSaha_L_.setText(QString::fromUtf8("Başlık Sahası"));
    SiraOKBtn_.setObjectName("SiraOKBtn");
    SiraOKBtn_.setText("Tamam");
    SiraCancelBtn_.setObjectName("SiraCancelBtn");
    SiraCancelBtn_.setText(QString::fromUtf8("İptal"));
    KumDokCB_.setObjectName("KumDokCB");
    KumDokCB_.setText(QString::fromUtf8("Kümülatif Döküm"));
    KirKaySay_.setObjectName("KirKaySay");
    KirKaySay_.setText(QString::fromUtf8("Kırılımlarda Kayıt Sayısı"));
    connect(&KumDokCB_, &QCheckBox::toggled, this, [this] { updateState(); });

    connect(&IncBtn2_, &QPushButton::clicked, this, guarded(*this, [this] { IncBtn2Click(); }));
    connect(&ExcBtn2_, &QPushButton::clicked, this, guarded(*this, [this] { ExcBtn2Click(); }));
    connect(&OrderSahaLB_, &QListWidget::itemDoubleClicked, this, guarded(*this, [this] { IncBtn2Click(); }));
    connect(&OrderLB_, &QListWidget::itemDoubleClicked, this, guarded(*this, [this] { openSortPanel(); }));
    connect(&SiraOKBtn_, &QPushButton::clicked, this, guarded(*this, [this] { SiraOKBtnClick(); }));
    connect(&SiraCancelBtn_, &QPushButton::clicked, this, [this] { closeSortPanel(); });

    auto* buttons = column();
    buttons->addStretch();
    buttons->addWidget(&IncBtn2_);
    buttons->addWidget(&ExcBtn2_);
    buttons->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addWidget(&OrderSahaLB_);
    lists->addLayout(buttons);
    lists->addWidget(&OrderLB_);
    auto* header = new QHBoxLayout;
    header->addWidget(&BaslikSaha_L_);
    header->addWidget(&BaslikSaha_, 1);
    auto* settings = column();
    settings->addWidget(&DegisTopCB_);
    settings->addLayout(header);
    auto* okCancel = new QHBoxLayout;
    okCancel->addStretch();
    okCancel->addWidget(&SiraOKBtn_);
    okCancel->addWidget(&SiraCancelBtn_);
    settings->addLayout(okCancel);
    auto* panel = new QHBoxLayout{&SiralamaPanel_};
    panel->addWidget(SiralamaRG_);
    panel->addLayout(settings, 1);
    auto* switches = new QHBoxLayout;
    switches->addWidget(&KumDokCB_);
    switches->addWidget(&KirKaySay_);
    switches->addStretch();
    auto* page = column(&SiralamaTabSheet_);
    page->addLayout(lists, 1);
    page->addWidget(&SiralamaPanel_);
    page->addLayout(switches);
    closeSortPanel();
}

void TOnSorguForm::buildScalePage(const PreQuerySheet& sheet) {
    tsOlcek_.setObjectName("tsOlcek");
    PageControl_.addTab(&tsOlcek_, QString::fromUtf8("Ölçek"));
    ncOlcek_ = new TKavCompGrid{&tsOlcek_};
    ncOlcek_->setObjectName("ncOlcek");
    ncOlcek_->setColCount(2);
    ncOlcek_->setRowCount(scaleRows + 1);
    ncOlcek_->addColumn().setTitle(QString::fromUtf8("Bölen"));
    ncOlcek_->verticalHeader()->setMinimumWidth(150);
    nedOlcek_ = new TKavEdit{&tsOlcek_};
    nedOlcek_->setObjectName("nedOlcek");
    nedOlcek_->setTypeOfField(TTypeOfField::taDouble);
    nedOlcek_->setMaxLength(10);
    nedOlcek_->hide();
    ncOlcek_->setColumnControl(0, nedOlcek_);
    for (int row = 1; row <= scaleRows; ++row) ncOlcek_->setCells(0, row, qt(sheet.scaleLabels[row - 1]));
    connect(ncOlcek_, &TKavCompGrid::OnGetDataValue, this,
            [this](TKavCompGrid*, int, int row, const QString&) { nedOlcek_->SetText(ncOlcek_->Cells(1, row)); });
    connect(ncOlcek_, &TKavCompGrid::OnSetDataValue, this, [this](TKavCompGrid*, int, int row, QString* value) {
        desk_->setScale(row, value->toStdString());
        *value = qt(desk_->scale(row));
    });
    auto* page = column(&tsOlcek_);
    page->addWidget(ncOlcek_);
}

void TOnSorguForm::buildPrintPage(const PreQuerySheet& sheet) {
    PrintTabSheet_.setObjectName("PrintTabSheet");
    PageControl_.addTab(&PrintTabSheet_, qt(label(sheet, "PrintTabSheet", "Yazıcı")));
    EkranYazici_ = new TRadioGroup{"EkranYazici", {}, listOf(sheet.output), 1, &PrintTabSheet_};
    LandScape_ = new TRadioGroup{"LandScape", {}, listOf(sheet.orientation), 1, &PrintTabSheet_};
    HeaderFooter_.setObjectName("HeaderFooter");
    HeaderFooter_.setTitle(QString::fromUtf8("Her Sayfada"));
    const std::pair<QCheckBox*, std::pair<const char*, const char*>> boxes[] = {
        {&SirketAdi_, {"SirketAdi", "Şirket Adı"}},
        {&TarihSaat_, {"TarihSaat", "Tarih / Saat"}},
        {&BaslikYaz_, {"BaslikYaz", "Başlık"}},
        {&SayfaNo_, {"SayfaNo", "Sayfa No"}},
        {&TaslakCB_, {"TaslakCB", "Taslak"}},
        {&cbSakTas_, {"cbSakTas", "Saklı Taslak"}},
        {&YaziciAyar_, {"YaziciAyar", "Yazıcı Ayarı"}},
        {&SifirBasma_, {"SifirBasma", "Sıfırları Basma"}},
        {&cbSignFiles_, {"cbSignFiles", "Dosyaları İmzala"}},
    };
    for (const auto& [box, names] : boxes) {
        box->setObjectName(names.first);
        box->setText(QString::fromUtf8(names.second));
    }
    auto* every = column(&HeaderFooter_);
    for (auto* box : {&SirketAdi_, &TarihSaat_, &BaslikYaz_, &SayfaNo_}) every->addWidget(box);
    Baslik_.setObjectName("Baslik");
    ExcelDosya_.setObjectName("ExcelDosya");
    TextDosya_.setObjectName("TextDosya");
    HTMLDosya_.setObjectName("HTMLDosya");
    Perfore_.setObjectName("Perfore");
    Kopya_.setObjectName("Kopya");
    Kopya_.setTypeOfField(TTypeOfField::taByte);
    Kopya_.setMaxLength(3);
    Perfore_.setMaximumWidth(60);
    Kopya_.setMaximumWidth(60);

    auto* files = new QGridLayout;
    labelled(*files, 0, Baslik_, QString::fromUtf8("Başlık"));
    labelled(*files, 1, ExcelDosya_, QString::fromUtf8("Excel Dosyası"));
    labelled(*files, 2, TextDosya_, QString::fromUtf8("Metin Dosyası"));
    labelled(*files, 3, HTMLDosya_, QString::fromUtf8("HTML Dosyası"));
    auto* draft = new QHBoxLayout;
    draft->addWidget(&TaslakCB_);
    draft->addWidget(new QLabel{QString::fromUtf8("Satır"), &PrintTabSheet_});
    draft->addWidget(&Perfore_);
    draft->addWidget(&cbSakTas_);
    draft->addWidget(new QLabel{QString::fromUtf8("Kopya"), &PrintTabSheet_});
    draft->addWidget(&Kopya_);
    draft->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(EkranYazici_);
    top->addWidget(LandScape_);
    top->addWidget(&HeaderFooter_);
    auto* others = new QHBoxLayout;
    for (auto* box : {&YaziciAyar_, &SifirBasma_, &cbSignFiles_}) others->addWidget(box);
    others->addStretch();
    auto* page = column(&PrintTabSheet_);
    page->addLayout(top);
    page->addLayout(files);
    page->addLayout(draft);
    page->addLayout(others);
    page->addStretch();
}

void TOnSorguForm::buildButtons() {
    Button_Panel_.setObjectName("Button_Panel");
    const std::pair<QPushButton*, std::pair<const char*, const char*>> buttons[] = {
        {&RaporBtn1_, {"RaporBtn1", "&Rapor Al"}},
        {&btnSakla_, {"btnSakla", "&Sakla"}},
        {&btnOku_, {"btnOku", "&Oku"}},
        {&HelpBtn1_, {"HelpBtn1", "&Yardım"}},
        {&CancelBtn1_, {"CancelBtn1", "İ&ptal"}},
    };
    auto* row = new QHBoxLayout{&Button_Panel_};
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto& [button, names] : buttons) {
        button->setObjectName(names.first);
        button->setText(QString::fromUtf8(names.second));
        row->addWidget(button);
        if (button == &btnOku_) row->addStretch();
    }
    connect(&RaporBtn1_, &QPushButton::clicked, this, guarded(*this, [this] { RaporBtn1Click(); }));
    connect(&btnSakla_, &QPushButton::clicked, this, guarded(*this, [this] { btnSaklaClick(); }));
    connect(&btnOku_, &QPushButton::clicked, this, guarded(*this, [this] { btnOkuClick(); }));
    connect(&HelpBtn1_, &QPushButton::clicked, this, guarded(*this, [this] { YardimGoster(); }));
    connect(&CancelBtn1_, &QPushButton::clicked, this, &QWidget::close);
}

bool TOnSorguForm::eventFilter(QObject* watched, QEvent* event) {
    const auto handled = [&](auto handler) {
        guarded(*this, handler)();
        return true;
    };
    if (watched == &SahaLB_ && isKey(event, Qt::Key_Space)) return handled([this] { IncBtn1Click(); });
    if (watched == &KisitLB_ && isKey(event, Qt::Key_Space)) return handled([this] { editCondition(); });
    if (watched == &KisitLB_ && isKey(event, Qt::Key_Delete) && ExcBtn1_.isEnabled())
        return handled([this] { ExcBtn1Click(); });
    if (watched == &OrderSahaLB_ && isKey(event, Qt::Key_Space)) return handled([this] { IncBtn2Click(); });
    if (watched == &OrderLB_ && isKey(event, Qt::Key_Space)) return handled([this] { openSortPanel(); });
    if (watched == &OrderLB_ && isKey(event, Qt::Key_Delete) && ExcBtn2_.isEnabled())
        return handled([this] { ExcBtn2Click(); });
    if (event->type() == QEvent::FocusOut && !refocusing_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            for (const auto& [control, widget] : own_)
                if (widget == watched) ownEvent(control.name);
    }
    if (watched == &KisitTurCombo_ && event->type() == QEvent::FocusOut && conditionOpen_ &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        guarded(*this, [this] { KisitTurComboExit(); })();
    return TFormChild::eventFilter(watched, event);
}

std::optional<std::int32_t> TOnSorguForm::windowMessage(const WindowMessage& message) {
    if (static_cast<std::uint32_t>(message.id) != readDraftMessage || message.wParam != readDraftParam)
        return TFormChild::windowMessage(message);
    btnOku_.click();
    return 0;
}

void TOnSorguForm::changeEvent(QEvent* event) {
    TFormChild::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) guarded(*this, [this] { desk_->activated(); })();
}

// Restrictions.

void TOnSorguForm::IncBtn1Click() {
    if (!IncBtn1_.isEnabled() || SahaLB_.currentRow() < 0) return;
    desk_->addCondition(SahaLB_.currentRow());
    refresh();
    KisitLB_.setCurrentRow(KisitLB_.count() - 1);
}

void TOnSorguForm::ExcBtn1Click() {
    const int row = KisitLB_.currentRow();
    if (row < 0) return;
    desk_->removeRow(row);
    refresh();
    KisitLB_.setCurrentRow(std::min(row, KisitLB_.count() - 1));
}

void TOnSorguForm::editCondition() {
    const int row = KisitLB_.currentRow();
    const auto rows = desk_->rows();
    if (row < 0 || row >= static_cast<int>(rows.size()) || rows[row].code != PreQueryRowCode::condition) return;
    conditionRow_ = row;
    conditionOpen_ = true;
    showPanel(desk_->editCondition(row), true);
    updateState();
    KisitTurCombo_.setFocus();
}

void TOnSorguForm::KisitTurComboExit() {
    if (KisitTurCombo_.currentIndex() < 0) {
        QTimer::singleShot(0, &KisitTurCombo_, [this] { KisitTurCombo_.setFocus(); });
        return;
    }
    auto shown = panel();
    desk_->chooseKind(conditionRow_, shown);
    showPanel(shown, true);
    QWidget* next = shown.kind == kindWithoutValue ? &itemOf(*NotRG_, NotRG_->ItemIndex())
                    : shown.dateEditors            ? static_cast<QWidget*>(&Tarih1_)
                                                   : &Value1Edit_;
    QTimer::singleShot(0, next, [next] { next->setFocus(); });
}

PreQueryPanel TOnSorguForm::panel() const {
    PreQueryPanel shown;
    shown.kind = KisitTurCombo_.currentIndex();
    shown.dateEditors = Tarih1_.isVisible() || Tarih2_.isVisible();
    shown.value1 = shown.dateEditors ? textOf(Tarih1_) : textOf(Value1Edit_);
    shown.value2 = shown.dateEditors ? textOf(Tarih2_) : textOf(Value2Edit_);
    shown.andOrEnabled = AndOrRG_->isEnabled();
    shown.andOr = std::max(AndOrRG_->ItemIndex(), 0);
    shown.negation = std::max(NotRG_->ItemIndex(), 0);
    shown.firstEditor = Value1Edit_.isVisible() || Tarih1_.isVisible();
    shown.secondEditor = Value2Edit_.isVisible() || Tarih2_.isVisible();
    switch (Value1Edit_.TypeOfField()) {
    case TTypeOfField::taInteger: shown.valueKind = PreQueryValueKind::integer; break;
    case TTypeOfField::taDouble: shown.valueKind = PreQueryValueKind::floating; break;
    default: shown.valueKind = PreQueryValueKind::text; break;
    }
    return shown;
}

void TOnSorguForm::showPanel(const PreQueryPanel& shown, bool editing) {
    KisitTurCombo_.setCurrentIndex(shown.kind);
    const auto kind = shown.valueKind == PreQueryValueKind::integer    ? TTypeOfField::taInteger
                      : shown.valueKind == PreQueryValueKind::floating ? TTypeOfField::taDouble
                                                                       : TTypeOfField::taString;
    Value1Edit_.setTypeOfField(kind);
    Value2Edit_.setTypeOfField(kind);
    const bool first = shown.kind >= 0 && shown.firstEditor;
    Value1Edit_.setVisible(first && !shown.dateEditors);
    Tarih1_.setVisible(first && shown.dateEditors);
    Value2Edit_.setVisible(shown.secondEditor && !shown.dateEditors);
    Tarih2_.setVisible(shown.secondEditor && shown.dateEditors);
    VeLabel_.setVisible(shown.secondEditor);
    auto& value1 = shown.dateEditors ? Tarih1_ : Value1Edit_;
    auto& value2 = shown.dateEditors ? Tarih2_ : Value2Edit_;
    for (auto* edit : {&Value1Edit_, &Value2Edit_, &Tarih1_, &Tarih2_}) edit->clear();
    value1.setText(qt(shown.value1));
    value2.setText(qt(shown.value2));
    AndOrRG_->setItemIndex(shown.andOr);
    NotRG_->setItemIndex(shown.negation);
    AndOrRG_->setVisible(editing || KisitLB_.currentRow() != 0);
    AndOrRG_->setEnabled(editing && shown.andOrEnabled);
    for (QWidget* control : std::initializer_list<QWidget*>{&KisitTurCombo_, &Value1Edit_, &Value2Edit_, &Tarih1_,
                                                            &Tarih2_, NotRG_, &ButtonTamam_, &ButtonIpt_})
        control->setEnabled(editing);
}

void TOnSorguForm::ButtonTamamClick() {
    const auto shown = panel();
    if (!desk_->acceptCondition(conditionRow_, shown)) {
        auto& editor = shown.dateEditors ? Tarih1_ : Value1Edit_;
        editor.setFocus();
        return;
    }
    closeConditionPanel();
    refresh();
    KisitLB_.setCurrentRow(conditionRow_);
    KisitLB_.setFocus();
}

void TOnSorguForm::ButtonIptClick() {
    closeConditionPanel();
    KisitLB_.setFocus();
}

void TOnSorguForm::closeConditionPanel() {
    conditionOpen_ = false;
    showPanel({}, false);
    AndOrRG_->setItemIndex(0);
    NotRG_->setItemIndex(0);
    updateState();
}

void TOnSorguForm::rowSelected(int row) {
    if (conditionOpen_) return;
    const auto rows = desk_->rows();
    if (row < 0 || row >= static_cast<int>(rows.size())) return showPanel({}, false);
    showPanel(desk_->showCondition(row), false);
}

// Sort levels.

void TOnSorguForm::IncBtn2Click() {
    if (!IncBtn2_.isEnabled()) return;
    std::vector<int> fields;
    for (int row = 0; row < OrderSahaLB_.count(); ++row)
        if (OrderSahaLB_.item(row)->isSelected()) fields.push_back(row);
    if (fields.empty() && OrderSahaLB_.currentRow() >= 0) fields.push_back(OrderSahaLB_.currentRow());
    desk_->addLevels(fields, std::max(SiralamaRG_->ItemIndex(), 0));
    refresh();
}

void TOnSorguForm::ExcBtn2Click() {
    const int level = OrderLB_.currentRow();
    if (level < 0) return;
    desk_->removeLevel(level);
    refresh();
}

void TOnSorguForm::openSortPanel() {
    const int level = OrderLB_.currentRow();
    if (level < 0) return;
    sortLevel_ = level;
    sortOpen_ = true;
    const auto settings = desk_->level(level);
    SiralamaRG_->setItemIndex(settings.ascending ? 0 : 1);
    DegisTopCB_.setChecked(settings.totalsAtChange);
    for (QWidget* control : std::initializer_list<QWidget*>{SiralamaRG_, &DegisTopCB_, &SiraOKBtn_, &SiraCancelBtn_})
        control->setEnabled(true);
    BaslikSaha_.setEnabled(level == 0);
    BaslikSaha_L_.setEnabled(level == 0);
    for (QWidget* control : std::initializer_list<QWidget*>{&OrderSahaLB_, &OrderLB_, &IncBtn2_, &ExcBtn2_})
        control->setEnabled(false);
    updateState();
    itemOf(*SiralamaRG_, SiralamaRG_->ItemIndex()).setFocus();
}

void TOnSorguForm::SiraOKBtnClick() {
    desk_->setLevel(sortLevel_,
                    {.ascending = SiralamaRG_->ItemIndex() <= 0, .totalsAtChange = DegisTopCB_.isChecked()});
    closeSortPanel();
}

void TOnSorguForm::closeSortPanel() {
    sortOpen_ = false;
    for (QWidget* control :
         std::initializer_list<QWidget*>{&DegisTopCB_, &BaslikSaha_L_, &BaslikSaha_, &SiraOKBtn_, &SiraCancelBtn_})
        control->setEnabled(false);
    // The direction also sets the levels still to be added.
    SiralamaRG_->setEnabled(true);
    for (QWidget* control : std::initializer_list<QWidget*>{&OrderSahaLB_, &OrderLB_}) control->setEnabled(true);
    updateState();
    if (isVisible()) OrderLB_.setFocus();
}

// Commands.

void TOnSorguForm::RaporBtn1Click() {
    if (!RaporBtn1_.isEnabled()) return;
    handOptions();
    handGeneral();
    desk_->start();
    showOptions();
    showGeneral();
    refresh();
}

void TOnSorguForm::btnSaklaClick() {
    if (!btnSakla_.isEnabled()) return;
    handOptions();
    desk_->saveDraft();
}

void TOnSorguForm::btnOkuClick() {
    if (!btnOku_.isEnabled()) return;
    if (desk_->readDraft()) {
        for (int row = 1; row <= scaleRows; ++row) ncOlcek_->setCells(1, row, qt(desk_->scale(row)));
        refresh();
    }
}

void TOnSorguForm::refresh() {
    const auto rows = desk_->rows();
    const int current = KisitLB_.currentRow();
    {
        const QSignalBlocker quiet{KisitLB_};
        KisitLB_.clear();
        for (const auto& row : rows) KisitLB_.addItem(qt(row.caption));
        KisitLB_.setCurrentRow(std::min(current, KisitLB_.count() - 1));
    }
    const int level = OrderLB_.currentRow();
    OrderLB_.clear();
    for (const auto& field : desk_->levels()) OrderLB_.addItem(qt(field));
    OrderLB_.setCurrentRow(std::min(level, OrderLB_.count() - 1));
    for (int row = 1; row <= scaleRows; ++row) ncOlcek_->setCells(1, row, qt(desk_->scale(row)));
    updateState();
}

void TOnSorguForm::updateState() {
    const bool commands = !conditionOpen_ && !sortOpen_;
    const auto state = desk_->state(commands);
    Button_Panel_.setEnabled(commands);
    RaporBtn1_.setEnabled(state.start);
    btnOku_.setEnabled(state.readDraft);
    btnSakla_.setEnabled(state.saveDraft);
    cbSakTas_.setVisible(state.storedDraftShown);
    for (QWidget* control :
         std::initializer_list<QWidget*>{&HelpBtn1_, &CancelBtn1_, &IncBtn1_, &SahaLB_, &tbParBasla_})
        control->setEnabled(commands);
    if (!sortOpen_)
        for (QWidget* control : std::initializer_list<QWidget*>{&IncBtn2_, &OrderSahaLB_, &OrderLB_})
            control->setEnabled(commands);
    ExcBtn1_.setEnabled(commands && KisitLB_.count() > 0);
    ExcBtn2_.setEnabled(commands && OrderLB_.count() > 0);
    tbParBitir_.setEnabled(commands && state.closeParenthesis);
    mnParAc_->setEnabled(state.open);
    mnAndParAc_->setEnabled(state.openAnd);
    mnOrParAc_->setEnabled(state.openOr);
    mnNotParAc_->setEnabled(state.openNot);
    KumDokCB_.setEnabled(state.cumulative);
    if (!state.cumulative) KumDokCB_.setChecked(false);
    KirKaySay_.setEnabled(KumDokCB_.isEnabled());
}

void TOnSorguForm::showOptions() {
    const auto options = desk_->options();
    KumDokCB_.setChecked(options.cumulative);
    KirKaySay_.setChecked(options.countAtBreaks);
    BaslikSaha_.setCurrentIndex(options.headerField);
    EkranYazici_->setItemIndex(options.output);
    LandScape_->setItemIndex(options.orientation);
    SirketAdi_.setChecked(options.companyName);
    TarihSaat_.setChecked(options.dateTime);
    BaslikYaz_.setChecked(options.title);
    SayfaNo_.setChecked(options.pageNumber);
    Baslik_.setText(qt(options.titleText));
    ExcelDosya_.setText(qt(options.excelFile));
    TextDosya_.setText(qt(options.textFile));
    HTMLDosya_.setText(qt(options.htmlFile));
    TaslakCB_.setChecked(options.draft);
    Perfore_.setText(qt(options.linesPerPage));
    cbSakTas_.setChecked(options.storedDraft);
    Kopya_.setText(qt(options.copies));
    YaziciAyar_.setChecked(options.printerSetup);
    SifirBasma_.setChecked(options.suppressZeros);
    cbSignFiles_.setChecked(options.signFiles);
    cbSignFiles_.setEnabled(options.signFilesEnabled);
}

void TOnSorguForm::handOptions() {
    desk_->setOptions({.cumulative = KumDokCB_.isChecked(),
                       .countAtBreaks = KirKaySay_.isChecked(),
                       .headerField = BaslikSaha_.currentIndex(),
                       .output = std::max(EkranYazici_->ItemIndex(), 0),
                       .orientation = std::max(LandScape_->ItemIndex(), 0),
                       .companyName = SirketAdi_.isChecked(),
                       .dateTime = TarihSaat_.isChecked(),
                       .title = BaslikYaz_.isChecked(),
                       .pageNumber = SayfaNo_.isChecked(),
                       .titleText = textOf(Baslik_),
                       .excelFile = textOf(ExcelDosya_),
                       .textFile = textOf(TextDosya_),
                       .htmlFile = textOf(HTMLDosya_),
                       .draft = TaslakCB_.isChecked(),
                       .linesPerPage = textOf(Perfore_),
                       .storedDraft = cbSakTas_.isChecked(),
                       .copies = textOf(Kopya_),
                       .printerSetup = YaziciAyar_.isChecked(),
                       .suppressZeros = SifirBasma_.isChecked(),
                       .signFiles = cbSignFiles_.isChecked(),
                       .signFilesEnabled = cbSignFiles_.isEnabled()});
}

void TOnSorguForm::showGeneral() {
    if (general_ == PreQueryGeneralPage::stock) {
        const auto fields = desk_->generalFields();
        Stok_kodu_edit_->setText(qt(fields.stockCode));
        Grup_Kodu_->setText(qt(fields.groupCode));
        for (std::size_t at = 0; at < codes_.size(); ++at) codes_[at]->setText(qt(fields.codes[at]));
        cbSadeceEsnekStok_->setChecked(fields.flexibleOnly);
    }
    if (general_ == PreQueryGeneralPage::accounting) SubeDahil_->setChecked(desk_->branchesIncluded());
    if (!own_.empty()) showOwnState(desk_->pageState());
}

void TOnSorguForm::handGeneral() {
    if (general_ == PreQueryGeneralPage::stock) {
        StockGeneralFields fields{.stockCode = textOf(*Stok_kodu_edit_), .groupCode = textOf(*Grup_Kodu_)};
        for (std::size_t at = 0; at < codes_.size(); ++at) fields.codes[at] = textOf(*codes_[at]);
        fields.flexibleOnly = cbSadeceEsnekStok_->isChecked();
        desk_->setGeneralFields(fields);
    }
    if (general_ == PreQueryGeneralPage::accounting) desk_->setBranchesIncluded(SubeDahil_->isChecked());
    if (!own_.empty()) desk_->setPageValues(ownValues());
}

std::vector<PreQueryValue> TOnSorguForm::ownValues() const {
    std::vector<PreQueryValue> values;
    for (const auto& [control, widget] : own_) {
        PreQueryValue value{.name = control.name};
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) value.text = textOf(*edit);
        if (auto* box = qobject_cast<QCheckBox*>(widget)) value.checked = box->isChecked();
        if (auto* group = qobject_cast<TRadioGroup*>(widget)) value.index = group->ItemIndex();
        if (auto* list = qobject_cast<QComboBox*>(widget)) value.index = list->currentIndex();
        values.push_back(std::move(value));
    }
    return values;
}

void TOnSorguForm::showOwnState(const PreQueryPageState& state) {
    for (const auto& value : state.values)
        for (const auto& [control, widget] : own_) {
            if (control.name != value.name) continue;
            const QSignalBlocker quiet{widget};
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(qt(value.text));
            if (auto* box = qobject_cast<QCheckBox*>(widget)) box->setChecked(value.checked);
            if (auto* group = qobject_cast<TRadioGroup*>(widget)) group->setItemIndex(value.index);
            if (auto* list = qobject_cast<QComboBox*>(widget)) list->setCurrentIndex(value.index);
            // The range shows its desk's state; its own visibility is the desk's too.
            if (auto* range = qobject_cast<TProjeRehber*>(widget)) {
                range->refresh();
                continue;
            }
            for (auto* shown : {widget, widget->parentWidget()->findChild<QWidget*>(widget->objectName() + "_L")}) {
                if (shown == nullptr) continue;
                shown->setEnabled(value.enabled);
                // Hidden before the window shows, a control would otherwise appear with it.
                shown->setVisible(value.visible);
            }
        }
    if (state.focus.empty()) return;
    for (const auto& [control, widget] : own_) {
        if (control.name != state.focus) continue;
        for (int page = 0; page < PageControl_.count(); ++page)
            if (PageControl_.widget(page)->isAncestorOf(widget)) PageControl_.setCurrentIndex(page);
        // The edit being left keeps the focus only once the person's move has ended; its leaving is no exit.
        refocusing_ = true;
        QTimer::singleShot(0, widget, [this, widget] {
            widget->setFocus();
            refocusing_ = false;
        });
    }
}

void TOnSorguForm::ownEvent(const std::string& control) {
    guarded(*this, [this, &control] { showOwnState(desk_->pageEvent(control, ownValues())); })();
}

// The project range.

TProjeRehber::TProjeRehber(ProjectRangeDesk& desk, QWidget* parent) : QFrame{parent}, desk_{desk} {
    setObjectName("ProjeRehber");
    chkproje_.setObjectName("chkproje");
    chkproje_.setText(qt(desk_.breakCaption()));
    edtProjealt_L_.setObjectName("edtProjealt_L");
    edtProjealt_L_.setText(qt(desk_.codeCaption()));
    edtProjealt_.setObjectName("edtProjealt");
    edtProjeust_.setObjectName("edtProjeust");
    RhbProjealt_.setObjectName("RhbProjealt");
    rhbprojeust_.setObjectName("rhbprojeust");
    for (auto* edit : {&edtProjealt_, &edtProjeust_}) {
        edit->setFixedWidth(60);
        edit->installEventFilter(this);
    }
    for (auto* button : {&RhbProjealt_, &rhbprojeust_}) {
        button->setText("...");
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(&RhbProjealt_, &QToolButton::clicked, this, [this] { lookUp(edtProjealt_); });
    connect(&rhbprojeust_, &QToolButton::clicked, this, [this] { lookUp(edtProjeust_); });
    connect(&chkproje_, &QCheckBox::toggled, this, [this](bool on) { desk_.setBreakByProject(on); });
    auto* codes = new QHBoxLayout;
    codes->setContentsMargins(0, 0, 0, 0);
    codes->addWidget(&edtProjealt_L_);
    codes->addWidget(&edtProjealt_);
    codes->addWidget(&RhbProjealt_);
    codes->addWidget(&edtProjeust_);
    codes->addWidget(&rhbprojeust_);
    codes->addStretch();
    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins(2, 2, 2, 2);
    whole->addWidget(&chkproje_);
    whole->addLayout(codes);
    setFixedSize(247 * 3 / 2, 46 * 3 / 2);
    refresh();
}

void TProjeRehber::refresh() {
    setVisible(desk_.rangeShown());
    chkproje_.setVisible(desk_.breakShown());
    {
        const QSignalBlocker quiet{chkproje_};
        chkproje_.setChecked(desk_.breakByProject());
    }
    edtProjealt_.setText(qt(desk_.lower()));
    edtProjeust_.setText(qt(desk_.upper()));
}

bool TProjeRehber::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == &edtProjealt_) lowerLeft();
        if (watched == &edtProjeust_) upperLeft();
    }
    return QFrame::eventFilter(watched, event);
}

void TProjeRehber::focusLater(QWidget& control) {
    QTimer::singleShot(0, &control, [&control] { control.setFocus(); });
}

void TProjeRehber::lowerLeft() {
    try {
        switch (desk_.lowerLeft(textOf(edtProjealt_))) {
        case ProjectRangeDesk::LowerAnswer::refused: focusLater(edtProjealt_); break;
        case ProjectRangeDesk::LowerAnswer::copied:
            edtProjeust_.setText(qt(desk_.upper()));
            focusLater(edtProjeust_);
            break;
        case ProjectRangeDesk::LowerAnswer::left: break;
        }
    } catch (const std::exception& failure) {
        if (auto* form = qobject_cast<TBasisKavForm*>(window())) form->showFailure(failure);
    }
}

void TProjeRehber::upperLeft() {
    try {
        if (!desk_.upperLeft(textOf(edtProjeust_))) focusLater(edtProjeust_);
    } catch (const std::exception& failure) {
        if (auto* form = qobject_cast<TBasisKavForm*>(window())) form->showFailure(failure);
    }
}

void TProjeRehber::lookUp(TKavEdit& edit) {
    try {
        if (const auto code = desk_.lookUpProject()) edit.setText(qt(*code));
    } catch (const std::exception& failure) {
        if (auto* form = qobject_cast<TBasisKavForm*>(window())) form->showFailure(failure);
    }
    edit.setFocus();
}

} // namespace talvoren::ui
