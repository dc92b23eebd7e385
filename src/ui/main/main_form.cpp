#include "ui/main/main_form.hpp"

#include "ui/barcode/data_matrix_reader.hpp"
#include "ui/exceptions/exception_display.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/warning.hpp"
#include "ui/resources/resource_library.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int macroMessage = -1417;

/// One line of a menu: its name, its Tag (a general message) and its resource caption, which an item without a Tag
/// keeps.
struct Item {
    const char* name;
    int tag;
    const char* caption = "";
};

QAction* addItem(QMenu& menu, const Item& item) {
    auto* action = menu.addAction(QString::fromUtf8(item.caption));
    action->setObjectName(item.name);
    setTag(*action, item.tag);
    return action;
}

QMenu* addMenu(QWidget& parent, const Item& item, int group) {
    auto* menu = new QMenu{QString::fromUtf8(item.caption), &parent};
    menu->setObjectName(item.name);
    setTag(*menu->menuAction(), item.tag);
    menu->menuAction()->setProperty("GroupIndex", group);
    return menu;
}

/// The pictures of the suite's graphics library are not ours: the tool buttons take the desktop theme's, else the
/// style's, and show their caption where neither has one.
QIcon glyphOf(const QWidget& form, std::string_view button) {
    struct Glyph {
        std::string_view button;
        const char* themed;
        QStyle::StandardPixmap fallback;
    };
    static constexpr Glyph glyphs[] = {
        {"CutBtn", "edit-cut", QStyle::SP_CustomBase},
        {"CopyBtn", "edit-copy", QStyle::SP_CustomBase},
        {"PasteBtn", "edit-paste", QStyle::SP_CustomBase},
        {"UndoBtn", "edit-undo", QStyle::SP_ArrowBack},
        {"IlkBtn", "go-first", QStyle::SP_MediaSkipBackward},
        {"PriorBtn", "go-previous", QStyle::SP_MediaSeekBackward},
        {"NextBtn", "go-next", QStyle::SP_MediaSeekForward},
        {"LastBtn", "go-last", QStyle::SP_MediaSkipForward},
        {"InsertBtn", "list-add", QStyle::SP_FileIcon},
        {"DeleteBtn", "list-remove", QStyle::SP_TrashIcon},
        {"PostBtn", "document-save", QStyle::SP_DialogSaveButton},
        {"CancelBtn", "edit-clear", QStyle::SP_DialogCancelButton},
        {"tbKayInfo", "dialog-information", QStyle::SP_MessageBoxInformation},
        {"helpbtn", "help-contents", QStyle::SP_DialogHelpButton},
        {"ProgBilBtn", "help-about", QStyle::SP_FileDialogInfoView},
        {"tbMakroBaslat", "media-record", QStyle::SP_MediaPlay},
        {"tbMakroBitir", "media-playback-stop", QStyle::SP_MediaStop},
    };
    for (const auto& glyph : glyphs) {
        if (glyph.button != button) continue;
        const auto fallback =
            glyph.fallback == QStyle::SP_CustomBase ? QIcon{} : form.style()->standardIcon(glyph.fallback);
        return QIcon::fromTheme(glyph.themed, fallback);
    }
    return {};
}

/// Band values are read by position: character 1 visible, 3 the break, 5 to 9 the width.
int layoutNumber(const QString& text) {
    bool read = false;
    const int number = text.trimmed().toInt(&read);
    if (!read) throw EKavrinWarning{"'" + text.toStdString() + "' is not a valid integer value"};
    return number;
}

} // namespace

TBasGFrm::TBasGFrm(WindowHost& host, QWidget* owner, WithModule codes) : TBasisKavForm{host, owner, codes} {
    setObjectName("BasGFrm");
    // The main form speaks in the texts of its own module.
    TBasisKavForm::MesajModulNoAta(ModulNo());
    resize(800, 560);
    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    layout->setMenuBar(mainMenu_);
    auto* coolBar = new QWidget{this};
    coolBar->setObjectName("cbMain");
    coolBarRows_ = new QVBoxLayout{coolBar};
    coolBarRows_->setContentsMargins(0, 0, 0, 0);
    coolBarRows_->setSpacing(0);
    layout->addWidget(coolBar);
    buildToolbars();
    buildProcessPanel();
    layout->addWidget(processPanel_);
    mdiArea_ = new QMdiArea{this};
    mdiArea_->setObjectName("MDIClient");
    layout->addWidget(mdiArea_, 1);
    buildStatusBar();
    layoutBands();
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] { ToolbarDurumGuncelle(*this); });
    installExceptionDisplay(host);
}

TBasGFrm::~TBasGFrm() {
    removeExceptionDisplay();
    // The cards go while the main form can still hear them.
    closing_ = true;
    for (auto* frame : mdiArea_->subWindowList()) {
        delete frame->widget();
        delete frame;
    }
    if (processControl_ != nullptr) {
        processControl_->OnProcessCall = nullptr;
        processControl_->OnRoadMap = nullptr;
    }
}

std::function<void()> TBasGFrm::guarded(std::function<void()> action) {
    return [this, action = std::move(action)] {
        try {
            action();
        } catch (const std::exception& failure) {
            showFailure(failure);
        }
    };
}

std::function<void()> TBasGFrm::guarded(void (TBasGFrm::*handler)()) {
    return guarded(std::function<void()>{[this, handler] { (this->*handler)(); }});
}

std::function<void()> TBasGFrm::guarded(bool (QWidget::*handler)()) {
    return guarded(std::function<void()>{[this, handler] { (this->*handler)(); }});
}

void TBasGFrm::buildMenus() {
    mainMenu_ = new QMenuBar{this};
    mainMenu_->setObjectName("OndraMenu");
    auto* file = addMenu(*this, {"Dosya1", -1, "Dosya"}, 0);
    connect(addItem(*file, {"MenuAyarla1", -849, "Menu Ayarla"}), &QAction::triggered, this,
            guarded(&TBasGFrm::MenuAyarla1Click));
    file->addSeparator();
    connect(addItem(*file, {"Cikis_Mi", -5, "Çı&kış"}), &QAction::triggered, this, guarded(&TBasGFrm::Cikis_MiClick));

    auto* tools = addMenu(*this, {"mnAracla", -264, "Araçlar"}, 1);
    connect(tools, &QMenu::aboutToShow, this, &TBasGFrm::mnAraclaClick);
    auto* macros = addMenu(*tools, {"mnMakrolar", -1416, "Makrolar"}, 1);
    tools->addMenu(macros);
    connect(addItem(*macros, {"mnMakroBaslat", -850, "Makro Başlat"}), &QAction::triggered, this,
            guarded(&TBasGFrm::mnMakroBaslatClick));
    connect(addItem(*macros, {"mnMakroBitir", -851, "Makro Bitir"}), &QAction::triggered, this,
            guarded(&TBasGFrm::mnMakroBitirClick));
    macros->addSeparator();
    for (int digit = 0; digit <= 9; ++digit) {
        const auto name = QByteArray{"mnMakro"} + QByteArray::number(digit);
        const int tag = digit == 0 ? -1783 : -1802 - digit;
        connect(addItem(*macros, {name.constData(), tag}), &QAction::triggered, this,
                guarded([this, digit] { mnMakro0Click(digit); }));
    }
    auto* functions = addMenu(*tools, {"mnFonksiyonlar", -1722, "Fonksiyonlar"}, 1);
    tools->addMenu(functions);
    connect(addItem(*functions, {"mnHizliBakis", -852, "Hızlı Bakış"}), &QAction::triggered, this,
            guarded(&TBasGFrm::mnHizliBakisClick));
    connect(addItem(*functions, {"mnSonDeger", -853, "Son Değer"}), &QAction::triggered, this,
            guarded(&TBasGFrm::mnSonDegerClick));
    connect(addItem(*functions, {"mnSeslendir", -2445, "Seslendir"}), &QAction::triggered, this, guarded([this] {
                if (auto* form = qobject_cast<TBasisKavForm*>(activeChild())) form->hooks().speak(*form);
            }));
    const std::pair<Item, void (TBasGFrm::*)()> functionItems[] = {
        {{"mnEImza", -2340, "E-imza işlemleri"}, &TBasGFrm::mnEImzaClick},
        {{"mnSMS", -2175, "Kavrin SMS"}, &TBasGFrm::mnSMSClick},
        {{"mnAdresTeknolojisi", -2178, "Kavrin konumsal teknolojileri"}, &TBasGFrm::mnAdresTeknolojisiClick},
        {{"mnPrepGraphForClipBoard", -2494, "Grafik hazırla"}, &TBasGFrm::mnPrepGraphForClipBoardClick},
        {{"", 0}, nullptr},
        {{"mnSmartCode", -4400, "Akıllı Kod Tasarım"}, &TBasGFrm::mnSmartCodeClick},
        {{"mnSCodeMatch", -4418, "Akıllı Kod Eşleme"}, &TBasGFrm::mnSCodeMatchClick},
        {{"mnSCodeRunTime", -4425, "Akıllı Kod Üretme"}, &TBasGFrm::mnSCodeRunTimeClick},
    };
    for (const auto& [item, handler] : functionItems) {
        if (handler == nullptr)
            functions->addSeparator();
        else
            connect(addItem(*functions, item), &QAction::triggered, this, guarded(handler));
    }
    tools->addSeparator()->setObjectName("N_Karekod");
    connect(addItem(*tools, {"mnKarekodBarkodOkuma", 0, "Karekod Barkod Okuyucu"}), &QAction::triggered, this,
            guarded(&TBasGFrm::mnKarekodBarkodOkumaClick));
    tools->addSeparator();
    connect(addItem(*tools, {"mnBasimBilgileri", -1968, "Basım bilgileri"}), &QAction::triggered, this,
            guarded(&TBasGFrm::mnBasimBilgileriClick));
    tools->addSeparator();

    auto* arrange = addMenu(*this, {"mnDuzen", -335, "Dü&zen"}, 2);
    auto* toolbars = addMenu(*arrange, {"mnAracCubuklari", -14, "Araç &Çubukları"}, 2);
    arrange->addMenu(toolbars);
    const Item bandItems[] = {{"mnDuzenBand", -336, "Düzen"},
                              {"mnVeritabaniBand", -11, "&Veritabanı"},
                              {"mnExtraBand", -854, "Extra"},
                              {"mnSirketAdiBand", -192, "Şirket Adı"},
                              {"mnProgramlarBand", -12, "&Programlar"}};
    for (int index = 0; index < bandCount; ++index) {
        auto* item = addItem(*toolbars, bandItems[index]);
        item->setCheckable(true);
        item->setProperty("GroupIndex", index);
        connect(item, &QAction::triggered, this, guarded([this, item] { mnDuzenClick(*item); }));
    }

    auto* records = addMenu(*this, {"mnVeritabani", -349, "&Veritabanı"}, 3);
    const Item recordItems[] = {{"MenuIlk", -351, "İlk Kayıt"},         {"MenuOnceki", -353, "Önceki Kayıt"},
                                {"MenuSonraki", -355, "Sonraki Kayıt"}, {"MenuSon", -357, "Son kayıt"},
                                {"MenuEkle", -359, "Kayıt Ekle"},       {"MenuSil", -361, "Kayıt Sil"},
                                {"MenuKaydet", -363, "Kaydet"},         {"MenuVazgec", -365, "Vazgeç"}};
    void (TBasGFrm::* recordHandlers[])() = {
        &TBasGFrm::MenuilkClick,  &TBasGFrm::MenuOncekiClick, &TBasGFrm::MenuSonrakiClick, &TBasGFrm::MenuSonClick,
        &TBasGFrm::MenuEkleClick, &TBasGFrm::MenuSilClick,    &TBasGFrm::MenuKaydetClick,  &TBasGFrm::MenuVazgecClick};
    for (int index = 0; index < 8; ++index) {
        auto* item = addItem(*records, recordItems[index]);
        item->setEnabled(false);
        connect(item, &QAction::triggered, this, recordHandlers[index]);
    }

    auto* window = addMenu(*this, {"mnPencere", -271, "&Pencere"}, 10);
    QMenu* menus[] = {file,
                      tools,
                      arrange,
                      records,
                      addMenu(*this, {"mnKayit", -225, "&Kayıt"}, 4),
                      addMenu(*this, {"mnIslemler", -279, "&İşlemler"}, 5),
                      addMenu(*this, {"mnRaporlar", -367, "&Raporlar"}, 6),
                      addMenu(*this, {"mnUserReports", 0, "Ku&llanıcı raporları"}, 10),
                      addMenu(*this, {"nmZRB_Mi", 0, "&ZRB Uygulamaları"}, 10),
                      window,
                      addMenu(*this, {"mnYardim", -8, "&Yardım"}, 10)};
    for (auto* menu : menus) mainMenu_->addMenu(menu);
    menu("mnUserReports").menuAction()->setVisible(false);
    menu("nmZRB_Mi").menuAction()->setVisible(false);
    connect(addItem(*window, {"YatayDose_Mi", -273, "&Yatayda Döşe"}), &QAction::triggered, this,
            guarded(&TBasGFrm::YatayDose_MiClick));
    connect(addItem(*window, {"DikeyDose_Mi", -275, "&Dikeyde Döşe"}), &QAction::triggered, this,
            guarded(&TBasGFrm::DikeyDose_MiClick));
    connect(addItem(*window, {"Basamakla_Mi", -277, "&Basamakla"}), &QAction::triggered, this,
            guarded(&TBasGFrm::Basamakla_MiClick));
}

QToolButton* TBasGFrm::addToolButton(QToolBar& bar, const char* name, int tag, void (TBasGFrm::*handler)()) {
    auto* button = new QToolButton{&bar};
    button->setObjectName(name);
    ui::setTag(*button, tag);
    button->setAutoRaise(true);
    if (const auto icon = glyphOf(*this, name); !icon.isNull()) {
        button->setIcon(icon);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    bar.addWidget(button);
    if (handler != nullptr) connect(button, &QToolButton::clicked, this, guarded(handler));
    return button;
}

void TBasGFrm::buildToolbars() {
    auto* edit = new QToolBar{this};
    edit->setObjectName("tbEdit");
    addToolButton(*edit, "CutBtn", -27, &TBasGFrm::CutBtnClick);
    addToolButton(*edit, "CopyBtn", -28, &TBasGFrm::CopyBtnClick);
    addToolButton(*edit, "PasteBtn", -29, &TBasGFrm::PasteBtnClick);
    addToolButton(*edit, "UndoBtn", -855, &TBasGFrm::UndoBtnClick);

    auto* db = new QToolBar{this};
    db->setObjectName("tbDB");
    const std::pair<const char*, void (TBasGFrm::*)()> recordButtons[] = {
        {"IlkBtn", &TBasGFrm::MenuilkClick},      {"PriorBtn", &TBasGFrm::MenuOncekiClick},
        {"NextBtn", &TBasGFrm::MenuSonrakiClick}, {"LastBtn", &TBasGFrm::MenuSonClick},
        {"InsertBtn", &TBasGFrm::MenuEkleClick},  {"DeleteBtn", &TBasGFrm::MenuSilClick},
        {"PostBtn", &TBasGFrm::MenuKaydetClick},  {"CancelBtn", &TBasGFrm::MenuVazgecClick}};
    int tag = -30;
    for (const auto& [name, handler] : recordButtons) addToolButton(*db, name, tag--, handler)->setEnabled(false);
    addToolButton(*db, "tbKayInfo", -1550, &TBasGFrm::tbKayInfoClick)->setEnabled(false);

    auto* extra = new QToolBar{this};
    extra->setObjectName("tbExtra");
    addToolButton(*extra, "helpbtn", -9, &TBasGFrm::helpbtnClick);
    addToolButton(*extra, "CalcBtn", -39, &TBasGFrm::CalcBtnClick);
    // The speed button of the resource stays hidden; its tool button twin is the one shown.
    addToolButton(*extra, "GetCalcValueBtn", -1400, &TBasGFrm::GetCalcValueBtnClick);
    extra->actions().back()->setVisible(false);
    addToolButton(*extra, "tbGetCalcValue", -1400, &TBasGFrm::GetCalcValueBtnClick);
    addToolButton(*extra, "F2RehberBtn", -248, nullptr);
    // A placeholder of the suite that has neither caption nor glyph here, so it takes no room.
    addToolButton(*extra, "OrtakRefRehBtn", 0, nullptr);
    extra->actions().back()->setVisible(false);
    addToolButton(*extra, "DovizRehBtn", -38, &TBasGFrm::DovizRehBtnClick);
    addToolButton(*extra, "EntDateDegBtn", -588, &TBasGFrm::EntDateDegBtnClick);
    addToolButton(*extra, "AboutBtn", 0, &TBasGFrm::AboutBtnClick);
    addToolButton(*extra, "ProgBilBtn", -45, &TBasGFrm::ProgBilBtnClick);
    for (const auto& [name, item] :
         {std::pair{"tbMakroBaslat", "mnMakroBaslat"}, std::pair{"tbMakroBitir", "mnMakroBitir"},
          std::pair{"tbSonDeger", "mnSonDeger"}}) {
        auto* action = findChild<QAction*>(item);
        auto* button = addToolButton(*extra, name, tagOf(*action), nullptr);
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
    }

    auto* firm = new QLabel{QString::fromStdString(host().session().companyName), this};
    firm->setObjectName("Sirket_Adi");
    firm->setContentsMargins(8, 0, 8, 0);

    tbCustom_ = new QToolBar{this};
    tbCustom_->setObjectName("tbCustom");
    ui::setTag(*tbCustom_, -12);
    addToolButton(*tbCustom_, "parbtn", -13, nullptr);
    tbCustom_->addSeparator()->setObjectName("tbSeperator");

    // Without a width of their own the bands take what their buttons need.
    bands_ = {BandState{edit, "tbEdit", true, true, false, 0}, BandState{db, "tbDB", true, true, false, 0},
              BandState{extra, "tbExtra", true, true, true, 0}, BandState{firm, "tbFirm", true, true, false, 0},
              BandState{tbCustom_, "tbProg", true, true, false, 0}};
}

void TBasGFrm::buildStatusBar() {
    auto* bottom = new QWidget{this};
    bottom->setObjectName("pnlAlt");
    auto* row = new QHBoxLayout{bottom};
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    statusBar_ = new QStatusBar{bottom};
    statusBar_->setObjectName("StatusBar1");
    statusBar_->setSizeGripEnabled(false);
    row->addWidget(statusBar_, 1);
    auto* info = new QWidget{bottom};
    info->setObjectName("sbInfo");
    auto* panels = new QHBoxLayout{info};
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(1);
    for (auto& panel : infoPanels_) {
        panel = new QLabel{info};
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panels->addWidget(panel);
    }
    row->addWidget(info);
    static_cast<QVBoxLayout*>(layout())->addWidget(bottom);
}

QMenu& TBasGFrm::menu(const QString& name) const {
    auto* found = findChild<QMenu*>(name);
    if (found == nullptr) throw EKavrinWarning{"The main form has no menu " + name.toStdString()};
    return *found;
}

void TBasGFrm::setBandOffered(Band which, bool offered) {
    auto& state = bands_[static_cast<std::size_t>(which)];
    state.offered = state.visible = offered;
    layoutBands();
}

bool TBasGFrm::bandVisible(Band which) const {
    return bands_[static_cast<std::size_t>(which)].visible;
}

void TBasGFrm::layoutBands() {
    while (auto* row = coolBarRows_->takeAt(0)) delete row;
    QHBoxLayout* line = nullptr;
    for (auto& state : bands_) {
        state.widget->setVisible(state.visible);
        if (!state.visible) continue;
        if (line == nullptr || state.lineBreak) {
            if (line != nullptr) line->addStretch();
            line = new QHBoxLayout;
            line->setSpacing(2);
            coolBarRows_->addLayout(line);
        }
        state.widget->setMinimumWidth(state.width);
        line->addWidget(state.widget);
    }
    if (line != nullptr) line->addStretch();
}

void TBasGFrm::mnDuzenClick(QAction& item) {
    auto& state = bands_[static_cast<std::size_t>(item.property("GroupIndex").toInt())];
    state.visible = !state.visible;
    item.setChecked(state.visible);
    layoutBands();
}

void TBasGFrm::FormCreate() {
    const auto session = host().session();
    if (session.present && session.formColour != 0xFF00000F && session.formColour != 0) {
        auto colours = palette();
        colours.setColor(QPalette::Window, QColor{int(session.formColour & 0xFF), int((session.formColour >> 8) & 0xFF),
                                                  int((session.formColour >> 16) & 0xFF)});
        setPalette(colours);
    }
    NFDUygulanacakAta(false);
    if (const auto icon = hooks().resourceBitmap("KAVRINICON"); !icon.isNull()) setWindowIcon(icon);
    if (const auto glyph = hooks().resourceBitmap("HESMAKDEGERAL"); !glyph.isNull())
        findChild<QToolButton*>("GetCalcValueBtn")->setIcon(glyphOf(glyph));
    hostProgramId_ = 0;
    ToolbarSorguBirak(*this);
    findChild<QLabel*>("Sirket_Adi")->setText(QString::fromStdString(session.companyName));
    applyMenuTexts();
    readLayout();
    const char* bandItems[] = {"mnDuzenBand", "mnVeritabaniBand", "mnExtraBand", "mnSirketAdiBand", "mnProgramlarBand"};
    for (int index = 0; index < bandCount; ++index)
        findChild<QAction*>(bandItems[index])->setChecked(bands_[static_cast<std::size_t>(index)].visible);
    for (int digit = 0; digit <= 9; ++digit)
        findChild<QAction*>(QString{"mnMakro%1"}.arg(digit))
            ->setText(tagText(macroMessage) + " " + QString::number(digit));
    fillStatusPanels();
    for (auto* bar : findChildren<QToolBar*>())
        for (auto* button : bar->findChildren<QToolButton*>()) button->setAutoRaise(!session.remote);
    applyVisibilityRules();
}

void TBasGFrm::applyMenuTexts() {
    for (auto* action : findChildren<QAction*>()) {
        const int tag = tagOf(*action);
        if (tag != 0) action->setText(tagText(tag));
    }
    for (auto* menu : findChildren<QMenu*>()) {
        const int tag = tagOf(*menu->menuAction());
        if (tag != 0) menu->setTitle(tagText(tag));
    }
}

void TBasGFrm::applyVisibilityRules() {
    const auto session = host().session();
    const auto show = [this](const char* name, bool shown) { findChild<QAction*>(name)->setVisible(shown); };
    show("mnSeslendir", session.speech);
    show("mnEImza", true);
    show("mnSMS", session.sms);
    show("mnAdresTeknolojisi", session.culture == 0);
    show("mnSmartCode", session.administrator);
    show("mnSCodeMatch", session.administrator);
    show("mnSCodeRunTime", true);
    show("mnKarekodBarkodOkuma", true);
    show("N_Karekod", true);
}

void TBasGFrm::fillStatusPanels() {
    const auto session = host().session();
    const auto texts = std::array{QString::fromStdString(session.oracle ? session.databaseUser : session.databaseName),
                                  QString::fromStdString(session.userName), QString::fromStdString(session.branchText)};
    int total = 0;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        infoPanels_[index]->setText(texts[index]);
        const int textWidth = infoPanels_[index]->fontMetrics().horizontalAdvance(texts[index]);
        const int width = index < 2 ? textWidth * 3 / 2 : textWidth + 12;
        infoPanels_[index]->setFixedWidth(width);
        total += width;
    }
    infoPanels_[0]->parentWidget()->setFixedWidth(total + 2);
}

void TBasGFrm::readLayout() {
    const auto key = QString::number(MesajModulNo()) + ".0";
    const auto bounds = FormBilgisiOku(key, "Top Left Height Width");
    if (!bounds.isEmpty()) {
        const auto numbers = bounds.split(' ');
        if (numbers.size() != 4) throw EKavrinWarning{"'" + bounds.toStdString() + "' is not a valid integer value"};
        const int top = layoutNumber(numbers[0]), left = layoutNumber(numbers[1]);
        const int height = layoutNumber(numbers[2]), width = layoutNumber(numbers[3]);
        move(left, top);
        if (height != 0 && width != 0) resize(width, height);
    }
    for (auto& state : bands_) {
        const auto value = FormBilgisiOku(key, state.settingName);
        if (!state.offered || value.isEmpty()) continue;
        state.visible = layoutNumber(value.mid(0, 1)) != 0;
        state.lineBreak = layoutNumber(value.mid(2, 1)) != 0;
        state.width = layoutNumber(value.mid(4, 5));
    }
    layoutBands();
}

void TBasGFrm::writeLayout() {
    QStringList names{"Top Left Height Width"};
    QStringList values{QString{"%1 %2 %3 %4"}.arg(y()).arg(x()).arg(height()).arg(width())};
    for (const auto& state : bands_) {
        names << state.settingName;
        const int width = state.visible ? state.widget->width() : state.width;
        values << QString{"%1 %2 %3"}.arg(state.visible ? 1 : 0).arg(state.lineBreak ? 1 : 0).arg(width);
    }
    FormBilgisiYaz(QString::number(MesajModulNo()) + ".0", names, values);
}

void TBasGFrm::OlusturmaSonrasi() {
    OzelAracCubuguHazirla();
    ZRBProgramlariMenusu();
    KullaniciRaporlariMenusu();
    createProcessControl();
}

void TBasGFrm::OzelAracCubuguHazirla() {
    const auto actions = tbCustom_->actions();
    for (qsizetype index = 2; index < actions.size(); ++index) {
        tbCustom_->removeAction(actions[index]);
        delete actions[index];
    }
    const auto names = mainHooks_.customToolbarItems(MesajModulNo());
    if (!names) return;
    // An item counts only while it and every menu above it may be chosen.
    const auto offered = [](const QAction& item) {
        if (!item.isEnabled() || !item.isVisible()) return false;
        for (auto* parent = item.parent(); parent != nullptr; parent = parent->parent())
            if (auto* menu = qobject_cast<QMenu*>(parent))
                if (!menu->menuAction()->isEnabled() || !menu->menuAction()->isVisible()) return false;
        return true;
    };
    for (const auto& name : names->split(QChar{27}, Qt::SkipEmptyParts)) {
        auto* item = findChild<QAction*>(name);
        if (item == nullptr || !offered(*item)) continue;
        auto* button = new QToolButton{tbCustom_};
        button->setObjectName("tb_custom_" + name);
        button->setText(QString{item->text()}.remove('&'));
        button->setToolTip(button->text());
        button->setProperty("ImageIndex", item->property("ImageIndex").isValid() ? item->property("ImageIndex") : 21);
        button->setAutoRaise(true);
        tbCustom_->addWidget(button);
        connect(button, &QToolButton::clicked, item, [item, offered] {
            if (offered(*item)) item->trigger();
        });
    }
}

void TBasGFrm::MenuAyarla1Click() {
    if (mainHooks_.menuSettings(*this, MesajModulNo())) OzelAracCubuguHazirla();
}

void TBasGFrm::tile(Qt::Orientation stacking) {
    QList<QMdiSubWindow*> shown;
    for (auto* frame : mdiArea_->subWindowList())
        if (frame->isVisible() && !frame->isMinimized()) shown << frame;
    if (shown.isEmpty()) return;
    const auto area = mdiArea_->viewport()->rect();
    const auto count = static_cast<int>(shown.size());
    for (int index = 0; index < count; ++index) {
        shown[index]->showNormal();
        if (stacking == Qt::Vertical)
            shown[index]->setGeometry(0, area.height() * index / count, area.width(), area.height() / count);
        else
            shown[index]->setGeometry(area.width() * index / count, 0, area.width() / count, area.height());
    }
}

namespace {

/// Entries grouped under their group's item, in the order in which each group first turns up; an entry without a
/// group goes into the menu itself.
class GroupedMenu {
public:
    explicit GroupedMenu(QMenu& menu) : menu_{menu} { menu.clear(); }

    QAction* add(const QString& group, const QString& caption) {
        QMenu* target = &menu_;
        if (!group.isEmpty()) {
            const auto found = std::ranges::find(groups_, group, &QPair<QString, QMenu*>::first);
            target = found != groups_.end() ? found->second : groups_.emplace_back(group, menu_.addMenu(group)).second;
        }
        any_ = true;
        return target->addAction(caption);
    }

    bool any() const { return any_; }

private:
    QMenu& menu_;
    QList<QPair<QString, QMenu*>> groups_;
    bool any_ = false;
};

} // namespace

void TBasGFrm::KullaniciRaporlariMenusu() {
    auto& reportsMenu = menu("mnUserReports");
    GroupedMenu grouped{reportsMenu};
    const auto reports = mainHooks_.userReports(*this);
    for (std::size_t index = 0; index < reports.size(); ++index) {
        const auto& report = reports[index];
        if (report.module != MesajModulNo() && report.module != -1) continue;
        auto* entry = grouped.add(report.group, report.caption);
        entry->setObjectName("mnUserCustomreports_" + QString::number(index));
        ui::setTag(*entry, static_cast<int>(index));
        connect(entry, &QAction::triggered, this,
                guarded([this, index] { KayitliRaporCalistir(static_cast<int>(index)); }));
    }
    reportsMenu.menuAction()->setVisible(grouped.any());
}

void TBasGFrm::ZRBProgramlariMenusu() {
    auto& zrbMenu = menu("nmZRB_Mi");
    GroupedMenu grouped{zrbMenu};
    const auto package = host().session().packageProgramNo;
    for (const auto& program : host().zrbPrograms(MesajModulNo())) {
        auto* entry = grouped.add(QString::fromStdString(program.group), QString::fromStdString(program.caption));
        entry->setObjectName(QString{"ZRB__%1__%2"}.arg(package).arg(program.program));
        connect(entry, &QAction::triggered, this,
                guarded([this, object = program.object] { ZRBNesneCagir(QString::fromStdString(object)); }));
    }
    zrbMenu.menuAction()->setVisible(grouped.any());
}

QMdiSubWindow* TBasGFrm::addChild(QWidget& form) {
    auto* frame = mdiArea_->addSubWindow(&form);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // A card that closes itself takes its frame with it.
    connect(&form, &QObject::destroyed, frame, &QWidget::close);
    // The toolbar's query may be the card's own, which goes with it; a card that stays binds its query again.
    connect(&form, &QObject::destroyed, this, [this] { ToolbarSorguBirak(*this); });
    form.show();
    frame->show();
    mdiArea_->setActiveSubWindow(frame);
    return frame;
}

QWidget* TBasGFrm::activeChild() const {
    auto* frame = mdiArea_->activeSubWindow();
    if (frame == nullptr && !mdiArea_->subWindowList().isEmpty()) frame = mdiArea_->currentSubWindow();
    return frame != nullptr ? frame->widget() : nullptr;
}

void TBasGFrm::setHostWindow(WindowHandle window, int programId) {
    hostWindow_ = window;
    hostProgramId_ = programId;
}

void TBasGFrm::closeEvent(QCloseEvent* event) {
    if (!mayClose()) {
        event->ignore();
        return;
    }
    writeLayout();
    CloseReportForms(*this);
    TBasisKavForm::closeEvent(event);
    if (hostWindow_ != 0) {
        // The host program decides when its module program ends.
        event->ignore();
        if (hostProgramId_ != 0)
            postMessage(hostWindow_, {Msg::hostClose, hostProgramId_, 3});
        else
            postMessage(hostWindow_, {Msg::hostClose, moduleIndexOf(host(), MesajModulNo()) & 0x7F, 2});
        return;
    }
    // A card that will not close keeps the program open.
    for (auto* frame : mdiArea_->subWindowList())
        if (!frame->close()) {
            event->ignore();
            return;
        }
    event->accept();
}

bool TBasGFrm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) activationChanged(true);
    if (event->type() == QEvent::WindowDeactivate) activationChanged(false);
    if (event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, [this] { processNotice(6, 0); }, Qt::QueuedConnection);
    const bool handled = TBasisKavForm::event(event);
    if (processPanel_ != nullptr && processPanel_->isVisible()) updateProcessToolbar();
    return handled;
}

void TBasGFrm::activationChanged(bool active) {
    if (active) {
        if (MesajModulNo() >= 0) host().setCurrentModule(MesajModulNo());
        if (!savedCaption_.isEmpty()) setWindowTitle(std::exchange(savedCaption_, {}));
        return;
    }
    const auto caption = windowTitle();
    if (caption.left(4).toUpper() != "KAVR") return;
    const auto bracket = caption.indexOf(" - [");
    savedCaption_ = bracket < 0 ? caption : caption.left(bracket);
    setWindowTitle(savedCaption_.mid(savedCaption_.indexOf(' ') + 1));
}

} // namespace talvoren::ui
