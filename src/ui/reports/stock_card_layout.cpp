#include "ui/dialogs/message_dialogs.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/reports/group_entry_form.hpp"
#include "ui/reports/stock_card_form.hpp"
#include "ui/reports/stock_card_page_parts.hpp"
#include "ui/windows/guarded.hpp"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvoren::ui {

// How the stock card lays out its pages: a line for each field, bound to its column.

namespace {

constexpr int nameLength = 100;
constexpr int freeTextLength = 8000;

/// A row of a page's form: the control and whatever stands beside it.
QHBoxLayout* row(std::initializer_list<QWidget*> controls) {
    auto* line = new QHBoxLayout;
    for (auto* control : controls) line->addWidget(control);
    line->addStretch();
    return line;
}

} // namespace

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
    return qt(labelIn(labels_, control).value_or(control));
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
            enableField(control, !title.empty());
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

} // namespace talvoren::ui
