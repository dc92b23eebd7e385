#include "ui/reports/account_card_form.hpp"

#include "ui/dialogs/message_dialogs.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/reports/group_code_form.hpp"
#include "ui/windows/guarded.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int nameLength = 50;
constexpr int amountKind = 3; // of the numeric display settings
constexpr int quantityKind = 1;

void fill(QComboBox& box, const std::vector<CardChoice>& choices) {
    for (const auto& choice : choices) box.addItem(qt(choice.text), qt(choice.value));
}

/// The item of the letter; none for a letter that the choice lacks.
void choose(QComboBox& box, const std::string& value) {
    box.setCurrentIndex(box.findData(qt(value)));
}

std::string chosen(const QComboBox& box) {
    return box.currentData().toString().toStdString();
}

std::string label(const AccountCardSheet& sheet, const std::string& control) {
    for (const auto& entry : sheet.labels)
        if (entry.starts_with(control + "=")) return entry.substr(control.size() + 1);
    return control;
}

void enable(QWidget& control, bool on) {
    control.setEnabled(on);
    control.setBackgroundRole(on ? QPalette::Base : QPalette::Button);
}

} // namespace

TMuhHesapForm::TMuhHesapForm(WindowHost& host, const AccountCardSheet& sheet, std::shared_ptr<AccountCardDesk> desk,
                             std::shared_ptr<ChartCopyDesk> copyDesk)
    : TFormChild{host, nullptr, WithModule{12, 2}},
      desk_{std::move(desk)},
      copyDesk_{std::move(copyDesk)},
      currencyPage_{sheet.currencyPage},
      monthNames_{sheet.monthNames},
      groupSheet_{sheet.groups} {
    setObjectName("MuhHesapForm");
    setWindowTitle(qt(sheet.caption));
    HesapPageControl_.setObjectName("HesapPageControl");
    const std::pair<QWidget*, const char*> pages[] = {{&HesapSheet1_, "HesapSheet1"},
                                                      {&HesapSheet3_, "HesapSheet3"},
                                                      {&HesapSheet2_, "HesapSheet2"},
                                                      {&HesapSheet4_, "HesapSheet4"}};
    for (const auto& [page, name] : pages) {
        page->setObjectName(name);
        HesapPageControl_.addTab(page, qt(label(sheet, name)));
    }
    buildCardPage(sheet);
    buildCurrencyPage(sheet);
    buildExtraPage(sheet);
    buildAmountsPage(sheet);
    buildMenus(sheet);
    buildLookups(sheet);
    // The panel's branch restriction is built on the plant of the record that it shows.
    record_ = desk_->newRecord();
    prepareScope();
    if (!sheet.currencyPage) HesapPageControl_.setTabVisible(1, false);
    if (!sheet.amountsPage) HesapPageControl_.setTabVisible(3, false);
    auto* layout = new QVBoxLayout{this};
    layout->addWidget(&HesapPageControl_);

    connect(&HesapPageControl_, &QTabWidget::currentChanged, this, guarded(*this, [this] {
        if (HesapPageControl_.currentWidget() == &HesapSheet4_) refreshTotals();
        if (HesapPageControl_.currentWidget() == &HesapSheet3_) {
            DOVIZ_TIPIExit();
            refreshMonetary();
        }
    }));
    connect(&yedek5_, &QCheckBox::clicked, this, guarded(*this, [this] {
        collect();
        refreshInflation();
        refreshMonetary();
    }));
    connect(&btnmuavin_, &QPushButton::clicked, this,
            guarded(*this, [this] { desk_->openSubLedger(record_.HESAP_KODU); }));
    refreshGrid();
    startNew();
}

void TMuhHesapForm::buildCardPage(const AccountCardSheet& sheet) {
    const std::pair<QWidget*, const char*> names[] = {{&HESAP_KODU_, "HESAP_KODU"},   {&agm_, "agm"},
                                                      {&HS_ADI_, "HS_ADI"},           {&HS_YD_ADI_, "HS_YD_ADI"},
                                                      {&HS_GRKOD_, "HS_GRKOD"},       {&gradi_, "gradi"},
                                                      {&HS_BLKZ_, "HS_BLKZ"},         {&OLCU_BIRIM_, "OLCU_BIRIM"},
                                                      {&CALIS_TIP_, "CALIS_TIP"},     {&Calis_Bag_, "Calis_Bag"},
                                                      {&seviyepanel_, "seviyepanel"}, {&Muplan_grid_, "Muplan_grid"},
                                                      {&golge_text_, "golge_text"}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    fill(agm_, sheet.types);
    fill(HS_BLKZ_, sheet.balanceClasses);
    fill(CALIS_TIP_, sheet.sides);
    fill(Calis_Bag_, sheet.links);
    HS_ADI_.setMaxLength(nameLength);
    HS_YD_ADI_.setMaxLength(nameLength);
    enable(HS_YD_ADI_, sheet.foreignNameEnabled);
    HESAP_KODU_.setMinimumWidth(100); // a code of three levels stays readable beside the scope panel
    seviyepanel_.setText(qt(sheet.mask));
    seviyepanel_.setVisible(!sheet.mask.empty());
    golge_text_.setFixedWidth(1);
    golge_text_.setFrame(false);

    Muplan_grid_.setColumnCount(9);
    Muplan_grid_.setHorizontalHeaderLabels(
        {qt(label(sheet, "HESAP_KODU")), qt(label(sheet, "agm")), qt(label(sheet, "HS_ADI")),
         qt(label(sheet, "HS_YD_ADI")), qt(label(sheet, "HS_GRKOD")), qt(label(sheet, "HS_BLKZ")),
         qt(label(sheet, "Calis_Bag")), qt(label(sheet, "OLCU_BIRIM")), qt(label(sheet, "CALIS_TIP"))});
    Muplan_grid_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    Muplan_grid_.setSelectionBehavior(QAbstractItemView::SelectRows);
    Muplan_grid_.setFocusPolicy(Qt::NoFocus);
    Muplan_grid_.verticalHeader()->hide();
    connect(&Muplan_grid_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { KartaGit(Muplan_grid_.item(row, 0)->text().toStdString()); });

    auto* form = new QFormLayout;
    auto* code = new QHBoxLayout;
    code->addWidget(&HESAP_KODU_);
    code->addWidget(&HesapRehber_);
    form->addRow(qt(label(sheet, "HESAP_KODU")), code);
    form->addRow(qt(label(sheet, "agm")), &agm_);
    form->addRow(qt(label(sheet, "HS_ADI")), &HS_ADI_);
    form->addRow(qt(label(sheet, "HS_YD_ADI")), &HS_YD_ADI_);
    auto* group = new QHBoxLayout;
    group->addWidget(&HS_GRKOD_);
    group->addWidget(&gradi_, 1);
    form->addRow(qt(label(sheet, "HS_GRKOD")), group);
    form->addRow(qt(label(sheet, "HS_BLKZ")), &HS_BLKZ_);
    form->addRow(qt(label(sheet, "OLCU_BIRIM")), &OLCU_BIRIM_);
    form->addRow(qt(label(sheet, "CALIS_TIP")), &CALIS_TIP_);
    form->addRow(qt(label(sheet, "Calis_Bag")), &Calis_Bag_);
    form->addRow(QString{}, &golge_text_);
    // The mask stands beside the code, above the scope panel.
    auto* side = new QVBoxLayout;
    side->addWidget(&seviyepanel_);
    side->addWidget(&SubeIsl_);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addLayout(side);
    auto* page = new QVBoxLayout{&HesapSheet1_};
    page->addLayout(top);
    page->addWidget(&Muplan_grid_, 1);
}

void TMuhHesapForm::prepareScope() {
    SubeIsl_.setObjectName("SubeIsl");
    // The tab trap follows the last field: the panel's edits come before it.
    setTabOrder(&Calis_Bag_, SubeIsl_.IsletmeKodu());
    setTabOrder(SubeIsl_.IsletmeKodu(), SubeIsl_.SubeKodu());
    setTabOrder(SubeIsl_.SubeKodu(), &golge_text_);
    auto& scope = desk_->scopeDesk();
    SubeIsl_.setDesk(&scope);
    SubeIsl_.setDataSource(&scope_);
    SubeIsl_.Hazirla(scope.session());
}

void TMuhHesapForm::buildCurrencyPage(const AccountCardSheet& sheet) {
    const std::pair<QWidget*, const char*> names[] = {{&DOVIZ_TIPI_, "DOVIZ_TIPI"}, {&DovizRehber_, "DovizRehber"},
                                                      {&dovizismi_, "dovizismi"},   {&HESAPLAMATURU_, "HESAPLAMATURU"},
                                                      {&yedek5_, "yedek5"},         {&yedek6_, "yedek6"},
                                                      {&EnfFHesKod_, "EnfFHesKod"}, {&golge_text2_, "golge_text2"}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    fill(HESAPLAMATURU_, sheet.valuations);
    yedek5_.setText(qt(label(sheet, "yedek5")));
    yedek6_.setText(qt(label(sheet, "yedek6")));
    golge_text2_.setFixedWidth(1);
    golge_text2_.setFrame(false);
    auto* form = new QFormLayout{&HesapSheet3_};
    auto* currency = new QHBoxLayout;
    currency->addWidget(&DOVIZ_TIPI_);
    currency->addWidget(&DovizRehber_);
    currency->addWidget(&dovizismi_, 1);
    form->addRow(qt(label(sheet, "DOVIZ_TIPI")), currency);
    form->addRow(qt(label(sheet, "HESAPLAMATURU")), &HESAPLAMATURU_);
    form->addRow(QString{}, &yedek5_);
    form->addRow(QString{}, &yedek6_);
    auto* inflation = new QHBoxLayout;
    inflation->addWidget(&EnfFHesKod_);
    inflation->addWidget(&EnfFHesKodRhb_);
    form->addRow(qt(label(sheet, "EnfFHesKod")), inflation);
    form->addRow(QString{}, &golge_text2_);
}

void TMuhHesapForm::buildExtraPage(const AccountCardSheet& sheet) {
    GBSayisal_.setObjectName("GBSayisal");
    GBAlfaSayisal_.setObjectName("GBAlfaSayisal");
    auto* numbers = new QFormLayout{&GBSayisal_};
    auto* texts = new QFormLayout{&GBAlfaSayisal_};
    // BASLIK1 to 4 and 9 to 12 name the numbers, 5 to 8 and 13 to 16 the texts.
    const auto caption = [&sheet](int field, bool number) {
        const int index = (field < 4 ? field : field + 4) + (number ? 0 : 4);
        return sheet.userCaptions[static_cast<std::size_t>(index)];
    };
    for (int field = 0; field < 8; ++field) {
        const auto suffix = std::to_string(field + 1);
        for (const bool number : {true, false}) {
            auto* edit = new QLineEdit{number ? &GBSayisal_ : &GBAlfaSayisal_};
            edit->setObjectName(qt("KULL" + suffix + (number ? "N" : "S")));
            const auto title = caption(field, number);
            enable(*edit, !title.empty());
            (number ? numbers : texts)
                ->addRow(qt(title.empty() ? "KULL" + suffix + (number ? "N" : "S") : title), edit);
            (number ? numbers_ : texts_)[static_cast<std::size_t>(field)] = edit;
        }
    }
    auto* audit = new QFormLayout;
    const char* columns[] = {"KAYITYAPANKUL", "KAYITTARIHI", "DUZELTMEYAPANKUL", "DUZELTMETARIHI"};
    for (std::size_t column = 0; column < 4; ++column) {
        auto* edit = new QLineEdit{&HesapSheet2_};
        edit->setObjectName(columns[column]);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        audit->addRow(qt(label(sheet, columns[column])), edit);
        audit_[column] = edit;
    }
    auto* page = new QGridLayout{&HesapSheet2_};
    page->addWidget(&GBSayisal_, 0, 0);
    page->addWidget(&GBAlfaSayisal_, 0, 1);
    page->addLayout(audit, 1, 0, 1, 2);
}

void TMuhHesapForm::buildAmountsPage(const AccountCardSheet& sheet) {
    sgToplamlar_.setObjectName("sgToplamlar");
    btnmuavin_.setObjectName("btnmuavin");
    btnmuavin_.setText(qt(label(sheet, "btnmuavin")));
    sgToplamlar_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgToplamlar_.horizontalHeader()->hide();
    sgToplamlar_.verticalHeader()->hide();
    for (int column = 0; column < 7 && column < static_cast<int>(sheet.totalsTitles.size()); ++column)
        sgToplamlar_.setItem(0, column, new QTableWidgetItem{qt(sheet.totalsTitles[static_cast<std::size_t>(column)])});
    auto* page = new QVBoxLayout{&HesapSheet4_};
    page->addWidget(&sgToplamlar_, 1);
    page->addWidget(&btnmuavin_, 0, Qt::AlignRight);
}

void TMuhHesapForm::buildMenus(const AccountCardSheet& sheet) {
    PopupMenu1_.setObjectName("PopupMenu1");
    auto* copy = PopupMenu1_.addAction(qt(sheet.copyMenuCaption));
    copy->setObjectName("DierirketeHesapPlanKopyalama1");
    connect(copy, &QAction::triggered, this, guarded(*this, [this] { copyChart(); }));
    HesapPageControl_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&HesapPageControl_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1_.popup(HesapPageControl_.mapToGlobal(at)); });

    popHesUpKod_.setObjectName("popHesUpKod");
    auto* highest = popHesUpKod_.addAction(QString{});
    highest->setObjectName("ilebalayanlarnsonuncusu1");
    const auto prefixCaption = sheet.labels.empty() ? std::string{} : label(sheet, "ilebalayanlarnsonuncusu1");
    connect(&popHesUpKod_, &QMenu::aboutToShow, this, [this, highest, prefixCaption] {
        highest->setText(" (" + HESAP_KODU_.text().left(8) + ")" + qt(prefixCaption));
        highest->setEnabled(!HESAP_KODU_.text().isEmpty());
    });
    connect(highest, &QAction::triggered, this, guarded(*this, [this] {
                const auto found = desk_->highestWithPrefix(textOf(HESAP_KODU_));
                HESAP_KODU_.setText(qt(found));
            }));
    HESAP_KODU_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&HESAP_KODU_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popHesUpKod_.popup(HESAP_KODU_.mapToGlobal(at)); });
}

void TMuhHesapForm::buildLookups(const AccountCardSheet& sheet) {
    constexpr int stringField = 1; // the class library's ftString and ftSmallint
    constexpr int smallintField = 2;
    const auto accounts = [&sheet](TRehberBtn& button, const char* name, QWidget& edit) {
        button.setObjectName(name);
        button.setProperty("LUTableName", "MUPLAN");
        button.setColumn(1, qt(sheet.accountCodeCaption), stringField, "HESAP_KODU");
        button.setColumn(2, qt(sheet.accountNameCaption), stringField, "HS_ADI");
        button.setLUFormCaption(qt(sheet.accountLookupCaption));
        button.setLUCustomEdit(&edit);
        button.setFocusPolicy(Qt::NoFocus);
    };
    accounts(HesapRehber_, "HesapRehber", HESAP_KODU_);
    accounts(EnfFHesKodRhb_, "EnfFHesKodRhb", EnfFHesKod_);
    EnfFHesKodRhb_.setProperty("LURestriction", "(AGM = 'M' AND CALIS_BAG='F')");
    DovizRehber_.setObjectName("DovizRehber");
    DovizRehber_.setProperty("LUTableName", "KUR");
    DovizRehber_.setColumn(1, qt(sheet.currencyNumberCaption), smallintField, "SIRA");
    DovizRehber_.setColumn(2, qt(sheet.currencyNameCaption), stringField, "ISIM");
    DovizRehber_.setLUFormCaption(qt(sheet.currencyLookupCaption));
    DovizRehber_.setLUCustomEdit(&DOVIZ_TIPI_);
    // What a lookup writes in is checked as if it had been typed and left.
    connect(&HesapRehber_, &TRehberBtn::OnClick, this, guarded(*this, [this] { HESAP_KODUExit(); }));
    connect(&DovizRehber_, &TRehberBtn::OnClick, this, guarded(*this, [this] { DOVIZ_TIPIExit(); }));
    connect(&EnfFHesKodRhb_, &TRehberBtn::OnClick, this, guarded(*this, [this] { EnfFHesKodExit(); }));
}

void TMuhHesapForm::KartaGit(const std::string& code) {
    raise();
    activateWindow();
    HesapPageControl_.setCurrentWidget(&HesapSheet1_);
    HESAP_KODU_.setFocus();
    if (code.empty()) return;
    HESAP_KODU_.setText(qt(code));
    guarded(*this, [this] { HESAP_KODUExit(); })();
}

bool TMuhHesapForm::eventFilter(QObject* watched, QEvent* event) {
    // The form watches every object of the application. Leaving a field runs its check once the focus has moved, so
    // that a message box it shows does not hand the focus back to the field and leave it again.
    const auto later = [this](auto handler) { QTimer::singleShot(0, this, guarded(*this, std::move(handler))); };
    if (event->type() == QEvent::FocusOut && !showing_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (leaving && watched == &HESAP_KODU_) later([this] { HESAP_KODUExit(); });
        if (leaving && watched == &agm_) later([this] { agmExit(); });
        if (leaving && watched == &HS_ADI_) {
            HS_ADI_.selectAll();
            QApplication::clipboard()->setText(HS_ADI_.text());
        }
        if (leaving && watched == &HS_GRKOD_) later([this] { HS_GRKODExit(); });
        if (leaving && watched == &Calis_Bag_)
            later([this] {
                collect();
                refreshInflation();
            });
        if (leaving && watched == &DOVIZ_TIPI_) later([this] { DOVIZ_TIPIExit(); });
        if (leaving && watched == &EnfFHesKod_) later([this] { EnfFHesKodExit(); });
    }
    if (event->type() == QEvent::FocusIn && watched == &golge_text_) {
        if (currencyPage_) {
            HesapPageControl_.setCurrentWidget(&HesapSheet3_);
            focusLater(DOVIZ_TIPI_);
        } else {
            later([this] { save(); });
        }
    }
    if (event->type() == QEvent::FocusIn && watched == &golge_text2_) later([this] { save(); });
    return TFormChild::eventFilter(watched, event);
}

std::optional<std::int32_t> TMuhHesapForm::windowMessage(const WindowMessage& message) {
    if (message.id != Msg::recordCommand) return TFormChild::windowMessage(message);
    switch (static_cast<RecordCommand>(message.wParam)) {
    case RecordCommand::post: guarded(*this, [this] { save(); })(); break;
    case RecordCommand::remove: guarded(*this, [this] { remove(); })(); break;
    case RecordCommand::insert: startNew(); break;
    case RecordCommand::cancel: KartaGit(record_.HESAP_KODU); break;
    default: break;
    }
    return 0;
}

void TMuhHesapForm::HESAP_KODUExit() {
    const auto typed = textOf(HESAP_KODU_);
    if (typed.empty()) return;
    if (typed == lastChecked_) return refreshInflation();
    const auto answer = desk_->checkCode(typed);
    if (answer.outcome == AccountCodeAnswer::Outcome::refused) {
        if (!answer.message.empty()) say(answer.message, true);
        HESAP_KODU_.setFocus();
        HESAP_KODU_.selectAll();
        return;
    }
    record_ = answer.record;
    inserting_ = answer.outcome == AccountCodeAnswer::Outcome::fresh;
    lastChecked_ = record_.HESAP_KODU;
    if (inserting_) newRecordScope();
    showRecord();
    agm_.setEnabled(!answer.typeFixed);
    auto* next = findChild<QWidget*>(qt(answer.focus));
    focusLater(next != nullptr ? *next : HS_ADI_);
}

void TMuhHesapForm::agmExit() {
    collect();
    const auto type = desk_->typeAfterChoice(record_);
    if (type != record_.AGM) choose(agm_, record_.AGM = type);
    refreshInflation();
}

void TMuhHesapForm::HS_GRKODExit() {
    collect();
    HS_GRKOD_.setText(qt(record_.HS_GRKOD = desk_->groupAfterEntry(record_)));
    gradi_.setText(qt(desk_->groupName(record_.HS_GRKOD)));
}

void TMuhHesapForm::DOVIZ_TIPIExit() {
    bool number = false;
    const int currency = DOVIZ_TIPI_.text().trimmed().toInt(&number);
    const auto name = number && currency > 0 ? desk_->currencyName(currency) : std::nullopt;
    if (!name) DOVIZ_TIPI_.setText("0");
    dovizismi_.setText(qt(name.value_or("")));
}

bool TMuhHesapForm::EnfFHesKodExit() {
    const auto code = EnfFHesKod_.text().trimmed().toStdString();
    if (code.empty() || desk_->inflationAccountValid(code)) return true;
    focusLater(EnfFHesKod_);
    return false;
}

void TMuhHesapForm::refreshInflation() {
    const bool open = desk_->inflationAccountOpen(record_);
    enable(EnfFHesKod_, open);
    if (!open) EnfFHesKod_.clear();
}

void TMuhHesapForm::refreshMonetary() {
    const bool open = desk_->monetaryOpen(record_);
    enable(yedek6_, open);
    if (!open) yedek6_.setChecked(false);
}

void TMuhHesapForm::refreshTotals() {
    const auto months =
        record_.HESAP_KODU.empty() ? std::array<std::array<double, 4>, 12>{} : desk_->totals(record_.HESAP_KODU);
    const auto decimals = host().ndsDecimals(12, 2);
    const int amount = decimals ? (*decimals)[amountKind] : 2;
    const int quantity = decimals ? (*decimals)[quantityKind] : 2;
    const bool trim = host().ndsDecimalType(12, 2) != 0;
    const auto number = [&](double value, int places) { return qt(host().formatNumber(places, trim, value)); };
    std::array<double, 6> sums{};
    const auto put = [&](int row, const QString& title, std::array<double, 6> values, bool bold) {
        sgToplamlar_.setItem(row, 0, new QTableWidgetItem{title});
        for (int column = 0; column < 6; ++column) {
            auto* cell = new QTableWidgetItem{number(values[column], column < 3 ? amount : quantity)};
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto font = cell->font();
            font.setBold(bold);
            cell->setFont(font);
            sgToplamlar_.setItem(row, column + 1, cell);
        }
    };
    for (int month = 0; month < 12; ++month) {
        const auto& [debit, credit, debitQuantity, creditQuantity] = months[month];
        const std::array<double, 6> values{debit,         credit,         debit - credit,
                                           debitQuantity, creditQuantity, debitQuantity - creditQuantity};
        for (int column = 0; column < 6; ++column) sums[column] += values[column];
        put(month + 1, qt(monthNames_.size() > 12 ? monthNames_[month] : std::string{}), values, false);
    }
    put(13, qt(monthNames_.size() > 12 ? monthNames_[12] : std::string{}), sums, true);
}

void TMuhHesapForm::refreshGrid() {
    const auto lines = desk_->accounts();
    Muplan_grid_.setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; const auto& line : lines) {
        const std::string cells[] = {line.code,         line.type, line.name, line.foreignName, line.group,
                                     line.balanceClass, line.link, line.unit, line.normalSide};
        for (int column = 0; column < 9; ++column) {
            auto* item = new QTableWidgetItem{qt(cells[column])};
            auto font = item->font();
            font.setBold(line.type != "M");
            item->setFont(font);
            Muplan_grid_.setItem(row, column, item);
        }
        ++row;
    }
    // Each column as wide as its heading and its longest text, so that neither is cut.
    Muplan_grid_.resizeColumnsToContents();
}

void TMuhHesapForm::startNew() {
    record_ = desk_->newRecord();
    inserting_ = true;
    lastChecked_.clear();
    newRecordScope();
    showRecord();
    agm_.setEnabled(true);
    HesapPageControl_.setCurrentWidget(&HesapSheet1_);
    focusLater(HESAP_KODU_);
}

void TMuhHesapForm::showRecord() {
    showing_ = true;
    HESAP_KODU_.setText(qt(record_.HESAP_KODU));
    choose(agm_, record_.AGM);
    HS_ADI_.setText(qt(record_.HS_ADI));
    HS_YD_ADI_.setText(qt(record_.HS_YD_ADI));
    HS_GRKOD_.setText(qt(record_.HS_GRKOD));
    gradi_.setText(record_.HS_GRKOD.empty() ? QString{} : qt(desk_->groupName(record_.HS_GRKOD)));
    choose(HS_BLKZ_, record_.HS_BLKZ);
    OLCU_BIRIM_.setText(qt(record_.OLCU_BIRIM));
    choose(CALIS_TIP_, record_.CALIS_TIP);
    choose(Calis_Bag_, record_.CALIS_BAG);
    DOVIZ_TIPI_.setText(QString::number(record_.DOVIZ_TIPI));
    const auto currency = desk_->currencyName(record_.DOVIZ_TIPI);
    dovizismi_.setText(qt(currency.value_or("")));
    choose(HESAPLAMATURU_, record_.HESAPLAMATURU);
    yedek5_.setChecked(record_.YEDEK5 == "E");
    yedek6_.setChecked(record_.YEDEK6 == "E");
    EnfFHesKod_.setText(qt(record_.ENF_FARK_HESKOD));
    for (std::size_t field = 0; field < 8; ++field) {
        numbers_[field]->setText(record_.numbers[field] == 0 ? QString{} : shownNumber(host(), record_.numbers[field]));
        texts_[field]->setText(qt(record_.texts[field]));
    }
    for (std::size_t column = 0; column < 4; ++column) audit_[column]->setText(qt(record_.audit[column]));
    refreshInflation();
    refreshMonetary();
    if (HesapPageControl_.currentWidget() == &HesapSheet4_) refreshTotals();
    SubeIsl_.IsletmeKodu()->refreshFromField();
    SubeIsl_.SubeKodu()->refreshFromField();
    SubeIsl_.AciklamalariGoster();
    showing_ = false;
}

void TMuhHesapForm::newRecordScope() {
    // The record's own numbers changed under the panel's edits.
    SubeIsl_.IsletmeKodu()->refreshFromField();
    SubeIsl_.SubeKodu()->refreshFromField();
    SubeIsl_.YeniKayitHazirla();
}

void TMuhHesapForm::collect() {
    // The scope edits write into the record themselves; a number still being typed goes in now.
    SubeIsl_.IsletmeKodu()->updateRecord();
    SubeIsl_.SubeKodu()->updateRecord();
    record_.HESAP_KODU = textOf(HESAP_KODU_);
    record_.AGM = chosen(agm_);
    record_.HS_ADI = textOf(HS_ADI_);
    record_.HS_YD_ADI = textOf(HS_YD_ADI_);
    record_.HS_GRKOD = textOf(HS_GRKOD_);
    record_.HS_BLKZ = chosen(HS_BLKZ_);
    record_.OLCU_BIRIM = textOf(OLCU_BIRIM_);
    record_.CALIS_TIP = chosen(CALIS_TIP_);
    record_.CALIS_BAG = chosen(Calis_Bag_);
    record_.DOVIZ_TIPI = DOVIZ_TIPI_.text().trimmed().toInt();
    record_.HESAPLAMATURU = chosen(HESAPLAMATURU_);
    record_.YEDEK5 = yedek5_.isChecked() ? "E" : "H";
    record_.YEDEK6 = yedek6_.isChecked() ? "E" : "H";
    record_.ENF_FARK_HESKOD = EnfFHesKod_.text().trimmed().toStdString();
    for (std::size_t field = 0; field < 8; ++field) {
        record_.numbers[field] = host().readNumber(textOf(*numbers_[field]).empty() ? "0" : textOf(*numbers_[field]));
        record_.texts[field] = textOf(*texts_[field]);
    }
}

void TMuhHesapForm::save() {
    if (HESAP_KODU_.text().trimmed().isEmpty() || textOf(HESAP_KODU_) != lastChecked_) {
        HesapPageControl_.setCurrentWidget(&HesapSheet1_);
        return focusLater(HESAP_KODU_);
    }
    collect();
    if (!desk_->groupKnown(record_.HS_GRKOD)) {
        // A group that does not exist yet is opened in the group form; the save goes on afterwards.
        auto sheet = groupSheet_;
        sheet.code = record_.HS_GRKOD;
        Tmuhgrupform groups{host(), sheet, desk_->groupDesk(), this};
        groups.ShowModal();
        gradi_.setText(qt(desk_->groupName(record_.HS_GRKOD)));
    }
    switch (SubeIsl_.KodlariDogrula()) {
    case TSubeIsletme::Check::unknownPlant: return refuse({"ISLETME_KODU"});
    case TSubeIsletme::Check::unknownBranch: return refuse({"SUBE_KODU"});
    case TSubeIsletme::Check::ok: break;
    }
    if (const auto refusal = desk_->save(record_, inserting_)) return refuse(*refusal);
    refreshGrid();
    // The stored account is shown again, with what the save added to it, and the code takes the focus.
    lastChecked_.clear();
    KartaGit(record_.HESAP_KODU);
    focusLater(HESAP_KODU_);
}

void TMuhHesapForm::remove() {
    if (inserting_ || record_.HESAP_KODU.empty()) return;
    if (const auto refusal = desk_->remove(record_.HESAP_KODU)) return refuse(*refusal);
    refreshGrid();
    startNew();
}

void TMuhHesapForm::refuse(const CardRefusal& refusal) {
    if (!refusal.message.empty()) say(refusal.message, true);
    QWidget* control = refusal.control == "ISLETME_KODU" ? SubeIsl_.IsletmeKodu()
                       : refusal.control == "SUBE_KODU"  ? SubeIsl_.SubeKodu()
                                                         : findChild<QWidget*>(qt(refusal.control));
    if (control == nullptr) control = &HESAP_KODU_;
    for (QWidget* page : {&HesapSheet1_, &HesapSheet3_, &HesapSheet2_, &HesapSheet4_})
        if (page->isAncestorOf(control)) HesapPageControl_.setCurrentWidget(page);
    control->setFocus();
}

void TMuhHesapForm::copyChart() {
    TfrmHesPlanKop dialog{host(), *copyDesk_, this};
    if (dialog.ShowModal() != 1) return;
    const auto company = dialog.company();
    const auto question = desk_->copyQuestion(company);
    if (!question) return;
    if (showMessageDialog({.text = *question,
                           .title = windowTitle().toStdString(),
                           .buttons = DialogButtons::yesNo,
                           .icon = DialogIcon::question}) != DialogAnswer::yes)
        return;
    say(desk_->copyChart(company));
}

void TMuhHesapForm::focusLater(QWidget& control) {
    QTimer::singleShot(0, &control, [&control] { control.setFocus(); });
}

void TMuhHesapForm::say(const std::string& text, bool warning) {
    showMessageDialog({.text = text,
                       .title = windowTitle().toStdString(),
                       .icon = warning ? DialogIcon::warning : DialogIcon::information});
    activateWindow(); // before the caller puts the focus where it belongs
}

TfrmHesPlanKop::TfrmHesPlanKop(WindowHost& host, ChartCopyDesk& desk, QWidget* owner)
    : TKavForm{host, owner, WithModuleIndex{10}}, desk_{desk} {
    setObjectName("frmHesPlanKop");
    setWindowTitle("Hesap Planı Kopyalama");
    setWindowFlag(Qt::Dialog);
    resize(392, 105);
    const std::pair<QWidget*, const char*> names[] = {{&Sirket_L_, "Sirket_L"},
                                                      {&Sirket_, "Sirket"},
                                                      {&NRSirket_, "NRSirket"},
                                                      {&btnTamam_, "btnTamam"},
                                                      {&btnIptal_, "btnIptal"}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    NRSirket_.setFocusPolicy(Qt::NoFocus);
    btnTamam_.setDefault(true);
    auto* grid = new QGridLayout{this};
    grid->addWidget(&Sirket_L_, 0, 0);
    grid->addWidget(&Sirket_, 0, 1);
    grid->addWidget(&NRSirket_, 0, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&btnTamam_);
    buttons->addWidget(&btnIptal_);
    grid->addLayout(buttons, 1, 0, 1, 3);
    connect(&NRSirket_, &QPushButton::clicked, this, guarded(*this, [this] {
        const auto chosen = desk_.lookUp();
        if (!chosen.empty()) Sirket_.setText(qt(chosen));
        Sirket_.setFocus();
    }));
    connect(&btnTamam_, &QPushButton::clicked, this, guarded(*this, [this] { btnTamamClick(); }));
    connect(&btnIptal_, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmHesPlanKop::btnTamamClick() {
    const auto code = Sirket_.text().trimmed();
    if (!code.isEmpty()) Sirket_.setText(code);
    if (code.isEmpty() || !desk_.acceptable(code.toStdString())) return Sirket_.setFocus();
    setModalResult(1);
    close();
}

} // namespace talvoren::ui
