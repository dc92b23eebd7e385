#include "ui/barcode/data_matrix_reader.hpp"
#include "ui/exceptions/exception_display.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/warning.hpp"
#include "ui/main/main_form.hpp"
#include "ui/main/main_form_parts.hpp"
#include "ui/resources/resource_library.hpp"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvoren::ui {

// The main form's menus, cool bar bands and status panels as they are built.

using namespace main_form;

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

} // namespace talvoren::ui
