#include "ui/reports/stock_card_form.hpp"

#include "ui/dialogs/message_dialogs.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/reports/group_entry_form.hpp"
#include "ui/windows/guarded.hpp"

#include <QApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int nameLength = 100;
constexpr int freeTextLength = 8000;

void enable(QWidget& control, bool on) {
    control.setEnabled(on);
    control.setBackgroundRole(on ? QPalette::Base : QPalette::Button);
}

/// The label beside a code that shows its name: KOD_1_ISIM for KOD_1, GRUP_ISIM for GRUP_KODU.
QString nameDisplay(const std::string& control) {
    if (control == "GRUP_KODU") return "GRUP_ISIM";
    if (control == "SATICI_KODU") return "SATICI_ISIM";
    return qt(control + "_ISIM");
}

/// A row of a page's form: the control and whatever stands beside it.
QHBoxLayout* row(std::initializer_list<QWidget*> controls) {
    auto* line = new QHBoxLayout;
    for (auto* control : controls) line->addWidget(control);
    line->addStretch();
    return line;
}

} // namespace

TStokPageForm::TStokPageForm(WindowHost& host, const StockCardSheet& sheet, std::shared_ptr<StockCardDesk> desk)
    : TFormChild{host, nullptr, WithModule{4, 16}},
      desk_{std::move(desk)},
      labels_{sheet.labels},
      gridTitles_{sheet.gridTitles},
      checkDigits_{sheet.checkDigits},
      uniqueManufacturer_{sheet.uniqueManufacturer} {
    setObjectName("StokPageForm");
    setWindowTitle(qt(sheet.caption));
    StokMasPageKontrol_.setObjectName("StokMasPageKontrol");
    buildPages(sheet);
    buildFirstPage();
    buildSecondPage();
    buildExtraPage(sheet);
    buildUserPage(sheet);
    buildSerialAndOtherPages();
    placePageWidgets(sheet);
    buildMenu(sheet.foreignLanguageEntry);
    record_ = desk_->newRecord();
    prepareScope();
    auto* layout = new QVBoxLayout{this};
    layout->addWidget(&StokMasPageKontrol_);
    resize(760, 560);

    for (auto* check : barcodeBoxes_) check->setVisible(checkDigits_);
    CDigit_Stok_->setVisible(checkDigits_);
    control("CDigit_Uretici")->setVisible(checkDigits_);
    for (const char* name : {"KUL_MIK", "KUL_MIK_L"}) control(name)->setVisible(sheet.usageRatio);
    gbEsnekYapilandirma_->setVisible(sheet.flexible);
    for (const char* name : {"MGRUP", "MaliGrupRehBtn", "MGRUP_L"}) control(name)->setVisible(sheet.costGroup);

    connect(&StokMasPageKontrol_, &QTabWidget::currentChanged, this, guarded(*this, [this] { pageShown(); }));
    refreshGrid();
    startNew();
}

void TStokPageForm::buildPages(const StockCardSheet& sheet) {
    for (const auto& [name, title, visible] : sheet.pages) {
        auto* page = new QWidget{&StokMasPageKontrol_};
        page->setObjectName(qt(name));
        const int index = StokMasPageKontrol_.addTab(page, qt(title));
        StokMasPageKontrol_.setTabVisible(index, visible);
        pages_.emplace(name, page);
    }
    // The pages of units, prices and what the suite knows of the item take their widgets from outside.
    for (const char* name :
         {"tsOlcuBirim", "fiyatbilgi", "StokTutMikTabSheet", "DepoSheet", "fiatsheet", "EsnekTab", "DovizBilgileri"})
        new QVBoxLayout{&page(name)};
}

QWidget& TStokPageForm::page(const std::string& name) const {
    const auto found = pages_.find(name);
    if (found == pages_.end()) throw std::out_of_range{"no page " + name};
    return *found->second;
}

QString TStokPageForm::caption(const std::string& control) const {
    for (const auto& entry : labels_)
        if (entry.starts_with(control + "=")) return qt(entry.substr(control.size() + 1));
    return qt(control);
}

QLineEdit& TStokPageForm::edit(QWidget& page, const char* name, const std::string& column, int maxLength) {
    auto* edit = new QLineEdit{&page};
    edit->setObjectName(name);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    // Codes and numbers take the width of what they hold; names take the row.
    if (maxLength < nameLength) edit->setMaximumWidth(maxLength > 15 ? 200 : 110);
    bindings_.push_back({edit, column});
    return *edit;
}

QCheckBox& TStokPageForm::box(QWidget& page, const char* name, const std::string& column) {
    auto* box = new QCheckBox{caption(name), &page};
    box->setObjectName(name);
    bindings_.push_back({box, column});
    return *box;
}

QComboBox& TStokPageForm::list(QWidget& page, const char* name, const std::string& column,
                               const std::vector<CardChoice>& items) {
    auto* list = new QComboBox{&page};
    list->setObjectName(name);
    for (const auto& item : items) list->addItem(qt(item.text), qt(item.value));
    bindings_.push_back({list, column});
    return *list;
}

QWidget& TStokPageForm::lookupButton(QWidget& page, const char* name) {
    auto* button = new QPushButton{"...", &page};
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(28);
    connect(button, &QPushButton::clicked, this, guarded(*this, [this, name = std::string{name}] { lookUp(name); }));
    return *button;
}

QLabel& TStokPageForm::label(QWidget& page, const char* control) {
    auto* label = new QLabel{caption(control), &page};
    label->setObjectName(qt(std::string{control} + "_L"));
    return *label;
}

QLabel& TStokPageForm::display(QWidget& page, const char* name) {
    auto* label = new QLabel{&page};
    label->setObjectName(name);
    label->setMinimumWidth(160);
    return *label;
}

void TStokPageForm::buildFirstPage() {
    auto& sheet = page("StokMas1TabSheet");
    STOK_KODUDB_ = new TKavEdit{&sheet};
    STOK_KODUDB_->setObjectName("STOK_KODUDB");
    STOK_KODUDB_->setMaxLength(35);
    STOK_KODUDB_->setMaximumWidth(200);
    Kopyakod_ = new QLineEdit{&sheet};
    Kopyakod_->setObjectName("Kopyakod");
    Kopyakod_->hide();
    STOK_KODU_L_ = new QLabel{caption("STOK_KODUDB"), &sheet};
    STOK_KODU_L_->setObjectName("STOK_KODU_L");
    CDigit_Stok_ = new QCheckBox{"C.D", &sheet};
    CDigit_Stok_->setObjectName("CDigit_Stok");
    CDigit_Stok_->setToolTip("Check Digit");
    STOK_ADI_ = &edit(sheet, "STOK_ADI", "STOK_ADI", nameLength);
    STOK_ADI_->setMinimumWidth(320);
    auto& detail = edit(sheet, "MUH_DETAYKODU", "MUH_DETAYKODU");
    auto& warehouse = edit(sheet, "DEPO_KODU", "DEPO_KODU");
    golge_text_ = new QLineEdit{&sheet};
    golge_text_->setObjectName("golge_text");
    golge_text_->setFixedWidth(1);
    golge_text_->setFrame(false);

    auto* form = new QFormLayout;
    form->addRow(STOK_KODU_L_, row({STOK_KODUDB_, Kopyakod_, &lookupButton(sheet, "StokRehberBtn"), CDigit_Stok_}));
    form->addRow(caption("STOK_ADI"), STOK_ADI_);
    form->addRow(caption("INGISIM"), &edit(sheet, "INGISIM", "STSABITEK.INGISIM", nameLength));
    form->addRow(caption("MUH_DETAYKODU"), row({&detail, &lookupButton(sheet, "MuhDetayRehberBtn")}));
    form->addRow(caption("DEPO_KODU"), row({&warehouse, &lookupButton(sheet, "DepoRehberBtn")}));
    form->addRow(caption("RISK_SURESI"),
                 row({&edit(sheet, "RISK_SURESI", "RISK_SURESI"), new QLabel{caption("ZAMAN_BIRIMI"), &sheet},
                      &edit(sheet, "ZAMAN_BIRIMI", "ZAMAN_BIRIMI", 1)}));
    form->addRow(caption("ALIS_KDV_KODU"),
                 row({&edit(sheet, "ALIS_KDV_KODU", "ALIS_KDV_KODU"), new QLabel{caption("KDV_ORANI"), &sheet},
                      &edit(sheet, "KDV_ORANI", "KDV_ORANI")}));
    form->addRow(QString{}, golge_text_);
    exits_[STOK_KODUDB_] = [this] { STOK_KODUDBExit(); };
    exits_[CDigit_Stok_] = [this] { CDigitExit(*CDigit_Stok_, *STOK_KODUDB_, "STOK_KODU"); };
    exits_[Kopyakod_] = [this] { KopyakodExit(); };
    exits_[&detail] = [this, field = &detail] { leaveChecked(*field); };

    const auto number = [this](double StockLine::* value, int decimals) -> RecordColumn<StockLine> {
        return {{},
                [this, value, decimals](const StockLine& line) { return shownNumber(host(), line.*value, decimals); }};
    };
    const auto text = [](auto field) -> RecordColumn<StockLine> {
        return {{}, [field](const StockLine& line) { return qt(std::invoke(field, line)); }};
    };
    const auto unit = [](std::size_t at) -> RecordColumn<StockLine> {
        return {{}, [at](const StockLine& line) { return qt(line.units[at]); }};
    };
    std::vector<RecordColumn<StockLine>> columns{text(&StockLine::code),
                                                 text(&StockLine::name),
                                                 unit(0),
                                                 unit(1),
                                                 number(&StockLine::PAY_1, -1),
                                                 number(&StockLine::PAYDA_1, -1),
                                                 unit(2),
                                                 number(&StockLine::PAY2, -1),
                                                 number(&StockLine::PAYDA2, -1),
                                                 number(&StockLine::SATIS_FIAT1, 2),
                                                 number(&StockLine::ALIS_FIAT1, 2)};
    for (std::size_t at = 0; at < columns.size() && at < gridTitles_.size(); ++at)
        columns[at].title = qt(gridTitles_[at]);
    lines_.setColumns(std::move(columns));
    stsabit_grid_ = new QTableView{&sheet};
    stsabit_grid_->setModel(&lines_);
    stsabit_grid_->setObjectName("stsabit_grid");
    stsabit_grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stsabit_grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    stsabit_grid_->setFocusPolicy(Qt::NoFocus);
    stsabit_grid_->verticalHeader()->hide();
    connect(stsabit_grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        StokKoduGit(lines_.records()[static_cast<std::size_t>(index.row())].code);
    });
    // The item's pictures stand beside its fields; they are the stored card's, so a new card shows none.
    NISTOK_ = new TKavImage{&sheet};
    NISTOK_->setObjectName("NISTOK");
    NISTOK_->setTableType(TTableType::ttStok);
    NISTOK_->setFixedSize(170, 190);
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(NISTOK_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout{&sheet};
    layout->addLayout(top);
    layout->addWidget(stsabit_grid_, 1);
}

void TStokPageForm::buildSecondPage() {
    auto& sheet = page("StokMas2TabSheet");
    auto* form = new QFormLayout;
    form->addRow(caption("ONCEKI_KOD"),
                 row({&edit(sheet, "ONCEKI_KOD", "ONCEKI_KOD", 35), new QLabel{caption("SONRAKI_KOD"), &sheet},
                      &edit(sheet, "SONRAKI_KOD", "SONRAKI_KOD", 35)}));
    for (int barcode = 1; barcode <= 3; ++barcode) {
        const auto name = "BARKOD" + std::to_string(barcode);
        auto& code = edit(sheet, name.c_str(), name, 35);
        auto* check = new QCheckBox{"C.D", &sheet};
        check->setObjectName(qt("CDigit_Bar" + std::to_string(barcode)));
        barcodeBoxes_[static_cast<std::size_t>(barcode - 1)] = check;
        connect(&code, &QLineEdit::textEdited, this, [this, barcode] { barcodeTyped_[barcode - 1] = true; });
        exits_[check] = [this, check, field = &code, name] { CDigitExit(*check, *field, name); };
        form->addRow(caption(name), row({&code, check}));
    }
    auto& last = edit(sheet, "SONSTOKKODU", "SONSTOKKODU");
    last.setReadOnly(true);
    form->addRow(caption("SONSTOKKODU"), &last);
    const auto coded = [&](const char* name, const char* button, const char* shown) {
        auto& code = edit(sheet, name, name, 8);
        form->addRow(caption(name), row({&code, &lookupButton(sheet, button), &display(sheet, shown)}));
        exits_[&code] = [this, field = &code] { leaveChecked(*field); };
    };
    coded("GRUP_KODU", "StokGrpRehberBtn", "GRUP_ISIM");
    coded("KOD_1", "StokKod1RehberBtn", "KOD_1_ISIM");
    coded("KOD_2", "StokKod2RehberBtn", "KOD_2_ISIM");
    coded("KOD_3", "SpeedButton3", "KOD_3_ISIM");
    coded("KOD_4", "SpeedButton2", "KOD_4_ISIM");
    coded("KOD_5", "SpeedButton4", "KOD_5_ISIM");
    auto& supplier = edit(sheet, "SATICI_KODU", "SATICI_KODU", 15);
    form->addRow(caption("SATICI_KODU"),
                 row({&supplier, &lookupButton(sheet, "CariRehberBtn"), &display(sheet, "SATICI_ISIM")}));
    exits_[&supplier] = [this, field = &supplier] { leaveChecked(*field); };
    auto* maker = new QCheckBox{"C.D", &sheet};
    maker->setObjectName("CDigit_Uretici");
    URETICI_KODU_ = &edit(sheet, "URETICI_KODU", "URETICI_KODU", 35);
    form->addRow(caption("URETICI_KODU"), row({URETICI_KODU_, &lookupButton(sheet, "UretRehBtn"), maker}));
    connect(URETICI_KODU_, &QLineEdit::textEdited, this, [this] { manufacturerTyped_ = true; });
    exits_[URETICI_KODU_] = [this] { URETICI_KODUExit(); };
    exits_[maker] = [this, maker] { CDigitExit(*maker, *URETICI_KODU_, "URETICI_KODU"); };
    form->addRow(caption("GENISLIK"),
                 row({&edit(sheet, "GENISLIK", "GENISLIK"), new QLabel{caption("BOY"), &sheet},
                      &edit(sheet, "BOY", "BOY"), new QLabel{caption("EN"), &sheet}, &edit(sheet, "EN", "EN")}));
    form->addRow(caption("BIRIM_AGIRLIK"),
                 row({&edit(sheet, "BIRIM_AGIRLIK", "BIRIM_AGIRLIK"), new QLabel{caption("NAKLIYET_TUT"), &sheet},
                      &edit(sheet, "NAKLIYET_TUT", "NAKLIYET_TUT")}));
    SubeIsl_ = new TSubeIsletme{&sheet};
    SubeIsl_->setObjectName("SubeIsl");
    auto* layout = new QHBoxLayout{&sheet};
    layout->addLayout(form, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(SubeIsl_);
    side->addStretch();
    layout->addLayout(side);
}

void TStokPageForm::buildExtraPage(const StockCardSheet& sheet) {
    auto& extra = page("StokEkTabSheet");
    auto* form = new QFormLayout;
    form->addRow(caption("Dagitici_Kodu"), &edit(extra, "Dagitici_Kodu", "STSABITEK.DAGITICI_KODU", 15));
    auto& volume = edit(extra, "dbHacimKodu", "S_YEDEK2", 8);
    form->addRow(caption("dbHacimKodu"), row({&volume, &lookupButton(extra, "SpeedButton1")}));
    exits_[&volume] = [this, field = &volume] { leaveChecked(*field); };
    form->addRow(caption("GUMRUKTARIFEKODU"), &edit(extra, "GUMRUKTARIFEKODU", "GUMRUKTARIFEKODU", 20));
    form->addRow(&label(extra, "KUL_MIK"), &edit(extra, "KUL_MIK", "KUL_MIK"));

    auto* tax = new QGroupBox{caption("OtvGrp"), &extra};
    tax->setObjectName("OtvGrp");
    Otv_ = new QComboBox{tax};
    Otv_->setObjectName("Otv");
    for (const auto& kind : sheet.taxKinds) Otv_->addItem(qt(kind.text), qt(kind.value));
    rgOtvOranTutar_ = new QComboBox{tax};
    rgOtvOranTutar_->setObjectName("rgOtvOranTutar");
    for (const auto& input : sheet.taxInputs) rgOtvOranTutar_->addItem(qt(input.text), qt(input.value));
    OtvTut_ = new QLineEdit{tax};
    OtvTut_->setObjectName("OtvTut");
    auto* taxes = new QHBoxLayout{tax};
    taxes->addWidget(Otv_);
    taxes->addWidget(rgOtvOranTutar_);
    taxes->addWidget(OtvTut_);
    connect(Otv_, &QComboBox::activated, this, [this] { refreshSwitches(); });
    form->addRow(tax);

    form->addRow(QString{}, &box(extra, "C_YEDEK6", "C_YEDEK6"));
    auto& cost = edit(extra, "MGRUP", "STSABITEK.MGRUP", 8);
    form->addRow(&label(extra, "MGRUP"), row({&cost, &lookupButton(extra, "MaliGrupRehBtn")}));
    exits_[&cost] = [this, field = &cost] { leaveChecked(*field); };
    form->addRow(caption("TUR"), &list(extra, "TUR", "STSABITEK.TUR", sheet.kinds));
    auto& points = edit(extra, "ToplamPuan", "F_YEDEK4");
    form->addRow(caption("ToplamPuan"),
                 row({&points, new QLabel{caption("BirimPuan"), &extra}, &edit(extra, "BirimPuan", "L_YEDEK9")}));
    exits_[&points] = [this, field = &points] { leaveChecked(*field); };
    form->addRow(QString{}, &box(extra, "FIKTIF_MAM", "FIKTIF_MAM"));

    auto* flexible = new QGroupBox{&extra};
    flexible->setObjectName("gbEsnekYapilandirma");
    gbEsnekYapilandirma_ = flexible;
    auto* configuration = new QFormLayout{flexible};
    auto& configurable = box(*flexible, "cbYapilandir", "YAPILANDIR");
    configuration->addRow(&configurable);
    configuration->addRow(&box(*flexible, "cbSBOMVarMi", "SBOMVARMI"));
    auto& linked = edit(*flexible, "dbBagliStokKod", "BAGLISTOKKOD", 35);
    configuration->addRow(caption("dbBagliStokKod"), row({&linked, &lookupButton(*flexible, "rbBagliStokKod")}));
    auto& code = edit(*flexible, "dbYapKod", "YAPKOD", 15);
    configuration->addRow(caption("dbYapKod"), row({&code, &lookupButton(*flexible, "rbYapKod")}));
    exits_[&linked] = [this, field = &linked] { leaveChecked(*field); };
    exits_[&code] = [this, field = &code] { leaveChecked(*field); };
    connect(&configurable, &QCheckBox::clicked, this, [this] { refreshSwitches(); });
    form->addRow(flexible);

    form->addRow(caption("cmbCikisYeri"), &list(extra, "cmbCikisYeri", "STSABITEK.AMBARCIKISYERI", sheet.issuePlaces));
    auto& centre = edit(extra, "dbedtMsrfMrk", "STSABITEK.AMBARMASRAF", 15);
    form->addRow(caption("dbedtMsrfMrk"), row({&centre, &lookupButton(extra, "rhbrMsrfMrk")}));
    exits_[&centre] = [this, field = &centre] { leaveChecked(*field); };
    auto* layout = new QVBoxLayout{&extra};
    layout->addLayout(form);
    layout->addStretch();
}

void TStokPageForm::buildUserPage(const StockCardSheet& sheet) {
    auto& fields = page("UserDefFields");
    auto* grid = new QGridLayout{&fields};
    // BASLIK1 to 4 and 9 to 12 name the numbers, 5 to 8 and 13 to 16 the texts.
    for (int field = 0; field < 8; ++field) {
        for (const bool number : {true, false}) {
            const auto name = "KULL" + std::to_string(field + 1) + (number ? "N" : "S");
            const int index = (field < 4 ? field : field + 4) + (number ? 0 : 4);
            const auto title = sheet.userCaptions[static_cast<std::size_t>(index)];
            auto& control = edit(fields, name.c_str(), "STSABITEK." + name);
            enable(control, !title.empty());
            const int column = number ? 0 : 2;
            grid->addWidget(new QLabel{qt(title.empty() ? name : title), &fields}, field, column);
            grid->addWidget(&control, field, column + 1);
        }
    }
    grid->setRowStretch(8, 1);
}

void TStokPageForm::buildSerialAndOtherPages() {
    auto& text = page("StokBilgiTabSheet");
    Bilgi_Memo_ = new QPlainTextEdit{&text};
    Bilgi_Memo_->setObjectName("Bilgi_Memo");
    connect(Bilgi_Memo_, &QPlainTextEdit::textChanged, this, [this] {
        if (showing_) return;
        if (Bilgi_Memo_->toPlainText().size() > freeTextLength) {
            auto cut = Bilgi_Memo_->toPlainText().left(freeTextLength);
            Bilgi_Memo_->setPlainText(cut);
        }
        record_.freeTextChanged = true;
    });
    (new QVBoxLayout{&text})->addWidget(Bilgi_Memo_);

    auto& pharmacy = page("StokEczaTabSheet");
    auto* drugs = new QFormLayout{&pharmacy};
    for (const char* name : {"ECZACI_KARI", "MAX_ISKONTO", "MIKTAR", "MAL_FAZLASI", "KDV_TENZIL_ORAN"})
        drugs->addRow(qt(name), &edit(pharmacy, name, name));

    auto& serials = page("SeriSheet");
    auto* form = new QFormLayout{&serials};
    for (const char* name : {"GIRIS_SERI", "CIKIS_SERI", "SERI_BAK", "SERI_MIK", "SERI_GIR_OT", "SERI_CIK_OT"})
        form->addRow(&box(serials, name, name));
    form->addRow(&box(serials, "C_Yedek5", "C_YEDEK5"));
    form->addRow(caption("SERI_BASLANGIC"), &edit(serials, "SERI_BASLANGIC", "SERI_BASLANGIC", 20));
    // Checking the balance of serials and numbering them on issue exclude each other.
    auto* balance = static_cast<QCheckBox*>(control("SERI_BAK"));
    auto* numbered = static_cast<QCheckBox*>(control("SERI_CIK_OT"));
    connect(balance, &QCheckBox::clicked, this, [balance, numbered] {
        if (balance->isChecked()) numbered->setChecked(false);
        numbered->setEnabled(!balance->isChecked());
    });
    connect(numbered, &QCheckBox::clicked, this, [balance, numbered] {
        if (numbered->isChecked()) balance->setChecked(false);
        balance->setEnabled(!numbered->isChecked());
    });
    Golgetext2_ = new QLineEdit{&serials};
    Golgetext2_->setObjectName("Golgetext2");
    Golgetext2_->setFixedWidth(1);
    Golgetext2_->setFrame(false);
    form->addRow(Golgetext2_);
}

void TStokPageForm::placePageWidgets(const StockCardSheet& sheet) {
    const auto place = [this](const char* name, QWidget* widget) {
        page(name).layout()->addWidget(widget);
        return widget;
    };
    units_ = new StockUnitsPage{host(), sheet.units, desk_->unitsDesk(), &page("tsOlcuBirim")};
    place("tsOlcuBirim", units_);
    // The units page's last edit hands on to the prices, as the Tab key would.
    connect(units_, &StockUnitsPage::nextPage, this,
            [this] { StokMasPageKontrol_.setCurrentWidget(&page("fiyatbilgi")); });
    prices_ = new StockPricesPage{host(), sheet.prices, desk_->pricesDesk(), &page("fiyatbilgi")};
    place("fiyatbilgi", prices_);
    const auto information = desk_->informationDesk();
    totals_ = new StockTotalsPage{host(), sheet.information, information, &page("StokTutMikTabSheet")};
    place("StokTutMikTabSheet", totals_);
    warehouses_ = new StockWarehousesPage{host(), sheet.information, information, &page("DepoSheet")};
    place("DepoSheet", warehouses_);
    priceList_ = new StockPriceListPage{host(), sheet.information, information, &page("fiatsheet")};
    place("fiatsheet", priceList_);
    configurations_ = new StockConfigurationsPage{host(), sheet.information, information, &page("EsnekTab")};
    place("EsnekTab", configurations_);
    currencies_ = new StockCurrenciesPage{host(), sheet.information, information, &page("DovizBilgileri")};
    place("DovizBilgileri", currencies_);
}

StockUnitFields TStokPageForm::unitFields() const {
    StockUnitFields fields;
    for (std::size_t unit = 0; unit < fields.units.size(); ++unit)
        fields.units[unit] = record_.text("OLCU_BR" + std::to_string(unit + 1));
    fields.PAY_1 = record_.number("PAY_1");
    fields.PAYDA_1 = record_.number("PAYDA_1");
    fields.PAY2 = record_.number("PAY2");
    fields.PAYDA2 = record_.number("PAYDA2");
    fields.FIAT_BIRIMI = record_.text("FIAT_BIRIMI");
    fields.I_YEDEK1 = record_.integer("STSABITEK.I_YEDEK1");
    fields.L_YEDEK1 = record_.integer("STSABITEK.L_YEDEK1");
    return fields;
}

StockPriceFields TStokPageForm::priceFields() const {
    StockPriceFields fields;
    for (std::size_t price = 0; price < fields.SATIS_FIAT.size(); ++price) {
        fields.SATIS_FIAT[price] = record_.number("SATIS_FIAT" + std::to_string(price + 1));
        fields.ALIS_FIAT[price] = record_.number("ALIS_FIAT" + std::to_string(price + 1));
    }
    fields.ALIS_DOV_TIP = static_cast<std::int32_t>(record_.number("ALIS_DOV_TIP"));
    fields.DOV_ALIS_FIAT = record_.number("DOV_ALIS_FIAT");
    fields.DOV_MAL_FIAT = record_.number("DOV_MAL_FIAT");
    fields.SAT_DOV_TIP = static_cast<std::int32_t>(record_.number("SAT_DOV_TIP"));
    fields.DOV_SATIS_FIAT = record_.number("DOV_SATIS_FIAT");
    fields.fiyatkodu = record_.text("FIYATKODU");
    fields.fiyatsirasi = static_cast<std::int32_t>(record_.number("FIYATSIRASI"));
    return fields;
}

void TStokPageForm::showPageWidgets() {
    units_->showItem(record_.text("STOK_KODU"), unitFields(), !inserting_);
    prices_->showItem(priceFields());
    loadInformationPage();
}

// The information pages ask the database; only the one in front loads, as it comes to the front or the card changes.
void TStokPageForm::loadInformationPage() {
    const auto code = record_.text("STOK_KODU");
    if (inserting_ || code.empty()) return;
    auto* current = StokMasPageKontrol_.currentWidget();
    if (current == &page("StokTutMikTabSheet"))
        totals_->showItem(code, record_.number("STSABITEK.BIRIM_MALIYET"),
                          record_.number("STSABITEK.CURBIRIM_MALIYET"));
    if (current == &page("DepoSheet")) warehouses_->showItem(code);
    if (current == &page("fiatsheet")) priceList_->showItem(code);
    if (current == &page("EsnekTab")) configurations_->showItem(code);
    if (current == &page("DovizBilgileri")) currencies_->showItem(code);
}

void TStokPageForm::buildMenu(bool foreignLanguages) {
    StokPop_.setObjectName("StokPop");
    auto* serials = StokPop_.addAction(caption("SeriBakiyezleme1"));
    serials->setObjectName("SeriBakiyezleme1");
    connect(serials, &QAction::triggered, this,
            guarded(*this, [this] { desk_->showSerialBalances(STOK_KODUDB_->text().toStdString()); }));
    auto* copy = StokPop_.addAction(caption("StokKartKopyalama1"));
    copy->setObjectName("StokKartKopyalama1");
    connect(copy, &QAction::triggered, this, guarded(*this, [this] { startCopy(); }));
    auto* highest = StokPop_.addAction(QString{});
    highest->setObjectName("BalayanlarnSonuncusu1");
    connect(&StokPop_, &QMenu::aboutToShow, this, [this, highest, copy] {
        highest->setText(" (" + STOK_KODUDB_->text().left(8) + ")" + caption("BalayanlarnSonuncusu1"));
        highest->setEnabled(!STOK_KODUDB_->text().isEmpty());
        copy->setEnabled(!STOK_KODUDB_->text().trimmed().isEmpty());
    });
    connect(highest, &QAction::triggered, this, guarded(*this, [this] {
                const auto found = desk_->highestWithPrefix(STOK_KODUDB_->text().toStdString());
                if (!found.empty()) STOK_KODUDB_->setText(qt(found));
                focusLater(*STOK_KODUDB_);
            }));
    auto* languages = StokPop_.addAction(caption("YabancDilGirii1"));
    languages->setObjectName("YabancDilGirii1");
    languages->setVisible(foreignLanguages);
    connect(languages, &QAction::triggered, this,
            guarded(*this, [this] { desk_->foreignLanguageEntry(STOK_KODUDB_->text().toStdString()); }));
    STOK_KODUDB_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(STOK_KODUDB_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { StokPop_.popup(STOK_KODUDB_->mapToGlobal(at)); });
}

void TStokPageForm::prepareScope() {
    auto& scope = desk_->scopeDesk();
    SubeIsl_->setDesk(&scope);
    SubeIsl_->setDataSource(&scope_);
    SubeIsl_->Hazirla(scope.session());
}

QWidget* TStokPageForm::control(const std::string& name) const {
    return findChild<QWidget*>(qt(name));
}

void TStokPageForm::StokKoduGit(const std::string& code) {
    raise();
    activateWindow();
    StokMasPageKontrol_.setCurrentWidget(&page("StokMas1TabSheet"));
    STOK_KODUDB_->setFocus();
    if (code.empty()) return;
    STOK_KODUDB_->setText(qt(code));
    guarded(*this, [this] { STOK_KODUDBExit(); })();
}

namespace {

/// The lookup button beside a code field of the card, which F2 in the field opens as the button does.
const char* lookupOfField(const QString& field) {
    static const std::map<QString, const char*> buttons{
        {"STOK_KODUDB", "StokRehberBtn"}, {"Kopyakod", "StokRehberBtn"},     {"MUH_DETAYKODU", "MuhDetayRehberBtn"},
        {"DEPO_KODU", "DepoRehberBtn"},   {"GRUP_KODU", "StokGrpRehberBtn"}, {"KOD_1", "StokKod1RehberBtn"},
        {"KOD_2", "StokKod2RehberBtn"},   {"KOD_3", "SpeedButton3"},         {"KOD_4", "SpeedButton2"},
        {"KOD_5", "SpeedButton4"},        {"SATICI_KODU", "CariRehberBtn"},  {"URETICI_KODU", "UretRehBtn"},
        {"dbHacimKodu", "SpeedButton1"},  {"MGRUP", "MaliGrupRehBtn"},       {"dbBagliStokKod", "rbBagliStokKod"},
        {"dbYapKod", "rbYapKod"},         {"dbedtMsrfMrk", "rhbrMsrfMrk"}};
    const auto found = buttons.find(field);
    return found == buttons.end() ? nullptr : found->second;
}

} // namespace

bool TStokPageForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier)
        if (const char* name = lookupOfField(watched->objectName())) {
            if (auto* button = control(name); button != nullptr && button->isEnabled() && button->isVisible())
                QTimer::singleShot(0, this, guarded(*this, [this, name = std::string{name}] { lookUp(name); }));
            return true;
        }
    // Leaving a field runs its check once the focus has moved, so that a message it shows does not hand the focus
    // back to the field and leave it again.
    if (event->type() == QEvent::FocusOut && !showing_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (const auto exit = exits_.find(watched); leaving && exit != exits_.end())
            QTimer::singleShot(0, this, guarded(*this, exit->second));
    }
    if (event->type() == QEvent::FocusIn && (watched == golge_text_ || watched == Golgetext2_))
        QTimer::singleShot(0, this, guarded(*this, [this] { save(); }));
    return TFormChild::eventFilter(watched, event);
}

std::optional<std::int32_t> TStokPageForm::windowMessage(const WindowMessage& message) {
    if (message.id != Msg::recordCommand) return TFormChild::windowMessage(message);
    // A save or a delete may say why it did not happen: after the key that asked for it has gone its way, so that the
    // message box cannot take the focus from under the key.
    switch (static_cast<RecordCommand>(message.wParam)) {
    case RecordCommand::post: QTimer::singleShot(0, this, guarded(*this, [this] { save(); })); break;
    case RecordCommand::remove: QTimer::singleShot(0, this, guarded(*this, [this] { remove(); })); break;
    case RecordCommand::insert: startNew(); break;
    case RecordCommand::cancel: guarded(*this, [this] { cancel(); })(); break;
    default: break;
    }
    return 0;
}

void TStokPageForm::STOK_KODUDBExit() {
    const auto typed = STOK_KODUDB_->text().trimmed().toStdString();
    if (typed.empty()) {
        if (QApplication::focusWidget() != stsabit_grid_) focusLater(*STOK_KODUDB_);
        return;
    }
    if (typed != lastChecked_) {
        auto answer = desk_->checkCode(typed);
        record_ = std::move(answer.record);
        inserting_ = answer.outcome == StockCodeAnswer::Outcome::fresh;
        lastChecked_ = record_.text("STOK_KODU");
        if (inserting_) {
            SubeIsl_->IsletmeKodu()->refreshFromField();
            SubeIsl_->SubeKodu()->refreshFromField();
            SubeIsl_->YeniKayitHazirla();
        }
        showRecord();
    }
    focusLater(CDigit_Stok_->isVisible() && CDigit_Stok_->isEnabled() ? static_cast<QWidget&>(*CDigit_Stok_)
                                                                      : *STOK_ADI_);
}

void TStokPageForm::startCopy() {
    if (STOK_KODUDB_->text().trimmed().isEmpty()) return;
    STOK_KODUDB_->hide();
    Kopyakod_->clear();
    Kopyakod_->show();
    STOK_KODU_L_->setText(caption("Kopyakod"));
    focusLater(*Kopyakod_);
}

void TStokPageForm::KopyakodExit() {
    if (!Kopyakod_->isVisible()) return;
    const auto source = Kopyakod_->text().trimmed().toStdString();
    if (source.empty()) return focusLater(*Kopyakod_);
    collect();
    auto copy = desk_->copyOf(source, record_);
    if (!copy) return focusLater(*Kopyakod_);
    record_ = std::move(*copy);
    endCopy();
    showRecord();
    focusLater(*STOK_ADI_);
}

void TStokPageForm::endCopy() {
    if (!Kopyakod_->isVisible()) return;
    Kopyakod_->hide();
    STOK_KODUDB_->show();
    STOK_KODU_L_->setText(caption("STOK_KODUDB"));
}

void TStokPageForm::leaveChecked(QWidget& field) {
    auto* edit = qobject_cast<QLineEdit*>(&field);
    if (edit == nullptr) return;
    collect();
    const auto name = field.objectName().toStdString();
    const auto check = desk_->leave(name, textOf(*edit), record_);
    if (!check.message.empty()) say(check.message, true);
    if (check.openGroupEntry) {
        TGrInput_Form::GrupKoduGir(host(), desk_->groupEntrySheet(edit->text().trimmed().toStdString()),
                                   desk_->groupCodes(), this);
        showNames();
        return focusLater(field);
    }
    if (!check.accepted) return focusLater(field);
    if (auto* shown = findChild<QLabel*>(nameDisplay(name)); shown != nullptr) shown->setText(qt(check.name));
    // The names of page 2 follow every change of its codes.
    if (StokMasPageKontrol_.currentWidget() == &page("StokMas2TabSheet")) showNames();
}

void TStokPageForm::CDigitExit(QCheckBox& box, QLineEdit& code, const std::string& column) {
    if (!checkDigits_ || !box.isChecked()) return;
    const bool stockCode = column == "STOK_KODU";
    if (!stockCode && code.text().isEmpty()) return;
    collect();
    const auto check = desk_->withCheckDigit(record_, column);
    if (!check.accepted) {
        say(check.message, true);
        if (column.starts_with("BARKOD")) box.setChecked(false);
        return focusLater(code);
    }
    code.setText(qt(check.code));
    record_.set(column, check.code);
    // The extended stock code is the new card's code: the save must not take it for another one.
    if (stockCode) lastChecked_ = check.code;
    if (column.starts_with("BARKOD")) barcodeTyped_[static_cast<std::size_t>(column.back() - '1')] = true;
}

void TStokPageForm::URETICI_KODUExit() {
    if (!uniqueManufacturer_ || !manufacturerTyped_ || URETICI_KODU_->text().isEmpty()) return;
    collect();
    const auto check = desk_->manufacturerAccepted(record_);
    if (check.accepted) return;
    say(check.message, true);
    focusLater(*URETICI_KODU_);
}

void TStokPageForm::lookUp(const std::string& button) {
    collect();
    const auto answer = desk_->lookUp(button, record_);
    if (!answer) return;
    if (button == "StokRehberBtn") {
        if (Kopyakod_->isVisible()) {
            Kopyakod_->setText(qt(answer->value));
            return KopyakodExit();
        }
        return StokKoduGit(answer->value);
    }
    if (!answer->column.empty()) {
        auto* value = record_.find(answer->column);
        if (value != nullptr && std::holds_alternative<std::int32_t>(*value))
            *value = static_cast<std::int32_t>(QString::fromStdString(answer->value).toInt());
        else
            record_.set(answer->column, answer->value);
    }
    auto* target = answer->control.empty() ? nullptr : control(answer->control);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->setText(qt(answer->value));
        if (exits_.contains(edit)) leaveChecked(*edit);
        focusLater(*edit);
    }
    if (answer->control.empty()) showRecord();
    // A chosen supplier has its name shown as any change of the card on its page shows it.
    if (StokMasPageKontrol_.currentWidget() == &page("StokMas2TabSheet")) showNames();
}

void TStokPageForm::pageShown() {
    if (record_.text("STOK_KODU").empty() && StokMasPageKontrol_.currentWidget() != &page("StokMas1TabSheet")) {
        // No other page opens before the card has a code.
        StokMasPageKontrol_.setCurrentWidget(&page("StokMas1TabSheet"));
        return;
    }
    if (StokMasPageKontrol_.currentWidget() == &page("StokMas2TabSheet")) showNames();
    if (StokMasPageKontrol_.currentWidget() == &page("SeriSheet") && inserting_) showSerialDefaults();
    showPicture();
    loadInformationPage();
}

void TStokPageForm::showSerialDefaults() {
    collect();
    const auto defaults = desk_->serialDefaults(record_.text("SERI_BAK"));
    if (!defaults) return;
    for (const auto& [column, value] : {std::pair{"GIRIS_SERI", &defaults->GIRIS_SERI},
                                        {"CIKIS_SERI", &defaults->CIKIS_SERI},
                                        {"SERI_GIR_OT", &defaults->SERI_GIR_OT},
                                        {"SERI_CIK_OT", &defaults->SERI_CIK_OT}})
        if (!value->empty()) {
            record_.set(column, *value);
            static_cast<QCheckBox*>(control(column))->setChecked(*value == "E");
        }
    enable(*control("SERI_GIR_OT"), defaults->entryBoxEnabled);
    enable(*control("SERI_CIK_OT"), defaults->exitBoxEnabled);
}

void TStokPageForm::showPicture() {
    if (inserting_)
        NISTOK_->setCode({});
    else if (StokMasPageKontrol_.currentWidget() == &page("StokMas1TabSheet"))
        NISTOK_->setCode(qt(record_.text("STOK_KODU")));
}

// A new card's serial page may have disabled the automatic boxes for the company's switches; a stored card is the
// person's to set.
void TStokPageForm::enableSerialBoxes() {
    for (const char* name : {"SERI_GIR_OT", "SERI_CIK_OT", "SERI_BAK"}) enable(*control(name), true);
}

void TStokPageForm::showNames() {
    for (const auto& [shown, name] : desk_->codeNames(record_))
        if (auto* label = findChild<QLabel*>(qt(shown))) label->setText(qt(name));
}

void TStokPageForm::refreshGrid() {
    lines_.setRecords(desk_->items());
}

void TStokPageForm::showRecord() {
    showing_ = true;
    STOK_KODUDB_->setText(qt(record_.text("STOK_KODU")));
    for (const auto& [widget, column] : bindings_) {
        const auto* value = record_.find(column);
        if (value == nullptr) continue;
        QString text;
        if (const auto* string = std::get_if<std::string>(value)) text = qt(*string);
        if (const auto* number = std::get_if<double>(value)) text = shownNumber(host(), *number);
        if (const auto* whole = std::get_if<std::int32_t>(value)) text = QString::number(*whole);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(text);
        if (auto* check = qobject_cast<QCheckBox*>(widget)) check->setChecked(text.trimmed() == "E");
        if (auto* choice = qobject_cast<QComboBox*>(widget)) {
            // The kind's list shows "M" for an empty kind; an unknown letter leaves it as it was.
            const auto letter = text.trimmed().left(1);
            const int index = choice->findData(letter.isEmpty() && column == "STSABITEK.TUR" ? QString{"M"} : letter);
            if (index >= 0 || letter.isEmpty()) choice->setCurrentIndex(index);
        }
    }
    const auto kind = record_.integer("STSABITEK.B_YEDEK1");
    Otv_->setCurrentIndex(Otv_->findData(QString::number(kind)));
    const auto [rate, tax] = desk_->shownTax(kind, record_.number("STSABITEK.F_YEDEK1"));
    rgOtvOranTutar_->setCurrentIndex(rate ? 0 : 1);
    OtvTut_->setText(kind == 0 ? "0" : shownNumber(host(), tax));
    Bilgi_Memo_->setPlainText(qt(record_.freeText));
    barcodeTyped_ = {};
    manufacturerTyped_ = false;
    plant_ = record_.integer("ISLETME_KODU");
    branch_ = record_.integer("SUBE_KODU");
    SubeIsl_->IsletmeKodu()->refreshFromField();
    SubeIsl_->SubeKodu()->refreshFromField();
    SubeIsl_->AciklamalariGoster();
    CDigit_Stok_->setEnabled(inserting_);
    enableSerialBoxes();
    refreshSwitches();
    if (StokMasPageKontrol_.currentWidget() == &page("StokMas2TabSheet")) showNames();
    showPicture();
    showPageWidgets();
    showing_ = false;
    emit recordShown();
}

void TStokPageForm::refreshSwitches() {
    const bool taxed = Otv_->currentData().toString() != "0";
    enable(*OtvTut_, taxed);
    rgOtvOranTutar_->setEnabled(taxed);
    if (!taxed) OtvTut_->setText("0");
    const bool configurable = static_cast<QCheckBox*>(control("cbYapilandir"))->isChecked();
    control("cbSBOMVarMi")->setEnabled(configurable);
    for (const char* name : {"dbBagliStokKod", "rbBagliStokKod", "dbYapKod", "rbYapKod"})
        control(name)->setEnabled(!configurable);
}

void TStokPageForm::collect() {
    SubeIsl_->IsletmeKodu()->updateRecord();
    SubeIsl_->SubeKodu()->updateRecord();
    record_.set("ISLETME_KODU", plant_);
    record_.set("SUBE_KODU", branch_);
    if (STOK_KODUDB_->isVisible()) record_.set("STOK_KODU", STOK_KODUDB_->text().trimmed().toStdString());
    for (const auto& [widget, column] : bindings_) {
        auto* value = record_.find(column);
        if (value == nullptr) continue;
        std::string text;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = textOf(*edit);
        if (auto* check = qobject_cast<QCheckBox*>(widget)) text = check->isChecked() ? "E" : "H";
        if (auto* choice = qobject_cast<QComboBox*>(widget)) text = choice->currentData().toString().toStdString();
        if (std::holds_alternative<std::string>(*value)) {
            *value = text;
        } else {
            const auto typed = QString::fromStdString(text).trimmed().toStdString();
            const auto number = typed.empty() ? 0.0 : host().readNumber(typed);
            if (std::holds_alternative<double>(*value)) *value = number;
            if (std::holds_alternative<std::int32_t>(*value)) *value = static_cast<std::int32_t>(number);
        }
    }
    record_.set("STSABITEK.B_YEDEK1", Otv_->currentData().toString().toInt());
    const auto units = units_->fields();
    for (std::size_t unit = 0; unit < units.units.size(); ++unit)
        record_.set("OLCU_BR" + std::to_string(unit + 1), units.units[unit]);
    record_.set("PAY_1", units.PAY_1);
    record_.set("PAYDA_1", units.PAYDA_1);
    record_.set("PAY2", units.PAY2);
    record_.set("PAYDA2", units.PAYDA2);
    record_.set("FIAT_BIRIMI", units.FIAT_BIRIMI);
    record_.set("STSABITEK.I_YEDEK1", units.I_YEDEK1);
    record_.set("STSABITEK.L_YEDEK1", units.L_YEDEK1);
    const auto prices = prices_->fields();
    for (std::size_t price = 0; price < prices.SATIS_FIAT.size(); ++price) {
        record_.set("SATIS_FIAT" + std::to_string(price + 1), prices.SATIS_FIAT[price]);
        record_.set("ALIS_FIAT" + std::to_string(price + 1), prices.ALIS_FIAT[price]);
    }
    record_.set("ALIS_DOV_TIP", prices.ALIS_DOV_TIP);
    record_.set("DOV_ALIS_FIAT", prices.DOV_ALIS_FIAT);
    record_.set("DOV_MAL_FIAT", prices.DOV_MAL_FIAT);
    record_.set("SAT_DOV_TIP", prices.SAT_DOV_TIP);
    record_.set("DOV_SATIS_FIAT", prices.DOV_SATIS_FIAT);
    record_.set("FIYATKODU", prices.fiyatkodu);
    record_.set("FIYATSIRASI", prices.fiyatsirasi);
    record_.freeText = Bilgi_Memo_->toPlainText().toStdString();
}

void TStokPageForm::startNew() {
    endCopy();
    record_ = desk_->newRecord();
    inserting_ = true;
    lastChecked_.clear();
    SubeIsl_->IsletmeKodu()->refreshFromField();
    SubeIsl_->SubeKodu()->refreshFromField();
    showRecord();
    SubeIsl_->YeniKayitHazirla();
    StokMasPageKontrol_.setCurrentWidget(&page("StokMas1TabSheet"));
    focusLater(*STOK_KODUDB_);
}

void TStokPageForm::save() {
    // The code's own check must have run first.
    if (QApplication::focusWidget() == STOK_KODUDB_) return;
    endCopy();
    if (STOK_KODUDB_->text().trimmed().isEmpty() || STOK_KODUDB_->text().trimmed().toStdString() != lastChecked_) {
        StokMasPageKontrol_.setCurrentWidget(&page("StokMas1TabSheet"));
        return focusLater(*STOK_KODUDB_);
    }
    collect();
    switch (SubeIsl_->KodlariDogrula()) {
    case TSubeIsletme::Check::unknownPlant: return refuse({"ISLETME_KODU"});
    case TSubeIsletme::Check::unknownBranch: return refuse({"SUBE_KODU"});
    case TSubeIsletme::Check::ok: break;
    }
    const auto kind = record_.integer("STSABITEK.B_YEDEK1");
    double typed = 0;
    try {
        typed = host().readNumber(OtvTut_->text().trimmed().toStdString());
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a text that is no number stores 0
    }
    const auto tax = desk_->storedTax(kind, rgOtvOranTutar_->currentIndex() == 0, typed);
    if (!tax) return refuse({"OtvTut"});
    record_.set("STSABITEK.F_YEDEK1", *tax);
    StockSaveMarks marks{.barcodeModified = barcodeTyped_,
                         .checkDigit = CDigit_Stok_->isChecked(),
                         .costGroupEnabled = control("MGRUP")->isVisible()};
    if (const auto refusal = desk_->save(record_, inserting_, marks)) return refuse(*refusal);
    const auto saved = record_.text("STOK_KODU");
    const bool wasNew = inserting_;
    CDigit_Stok_->setChecked(false);
    refreshGrid();
    if (wasNew) return startNew();
    // A change moves on to the next card.
    std::string next;
    for (const auto& line : desk_->items())
        if (line.code > saved) {
            next = line.code;
            break;
        }
    lastChecked_.clear();
    StokKoduGit(next.empty() ? saved : next);
    focusLater(*STOK_KODUDB_);
}

void TStokPageForm::remove() {
    if (inserting_ || lastChecked_.empty()) return;
    if (const auto refusal = desk_->remove(lastChecked_)) return refuse(*refusal);
    refreshGrid();
    startNew();
}

void TStokPageForm::cancel() {
    endCopy();
    StokMasPageKontrol_.setCurrentWidget(&page("StokMas1TabSheet"));
    const auto shown = lastChecked_;
    if (inserting_ || shown.empty()) return startNew();
    lastChecked_.clear();
    StokKoduGit(shown);
    focusLater(*STOK_KODUDB_);
}

void TStokPageForm::refuse(const CardRefusal& refusal) {
    if (!refusal.message.empty()) say(refusal.message, true);
    QWidget* target = refusal.control == "ISLETME_KODU" ? SubeIsl_->IsletmeKodu()
                      : refusal.control == "SUBE_KODU"  ? SubeIsl_->SubeKodu()
                                                        : control(refusal.control);
    if (target == nullptr) target = STOK_KODUDB_;
    for (const auto& [name, sheet] : pages_)
        if (sheet->isAncestorOf(target)) StokMasPageKontrol_.setCurrentWidget(sheet);
    target->setFocus();
}

void TStokPageForm::focusLater(QWidget& target) {
    QTimer::singleShot(0, &target, [&target] { target.setFocus(); });
}

void TStokPageForm::say(const std::string& text, bool warning) {
    showMessageDialog({.text = text,
                       .title = windowTitle().toStdString(),
                       .icon = warning ? DialogIcon::warning : DialogIcon::information});
    activateWindow();
}

} // namespace talvoren::ui
