/*
 * Dresses the account card's member controls with object names, captions and limits, lays them out
 * on four pages, and connects the grid, menus and lookup buttons to the form's methods. The sheet
 * supplies the captions and choices and is read only during the build, so what a menu needs later
 * is copied out of it. The controls are members that exist before these methods run; only the user
 * and audit fields are created here, with pointers to them kept in arrays. The connected handlers,
 * such as KartaGit and HESAP_KODUExit, do their work once the user acts.
 */
#include "ui/dialogs/message_dialogs.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/reports/account_card_form.hpp"
#include "ui/reports/account_card_parts.hpp"
#include "ui/reports/group_code_form.hpp"
#include "ui/windows/guarded.hpp"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace talvoren::ui {

// The card's pages, menus and lookups as they are built.

using namespace account_card;

void TMuhHesapForm::buildCardPage(const AccountCardSheet& sheet) {
    const std::pair<QWidget*, const char*> names[] = {{&HESAP_KODU_, "HESAP_KODU"},   {&agm_, "agm"},
                                                      {&HS_ADI_, "HS_ADI"},           {&HS_YD_ADI_, "HS_YD_ADI"},
                                                      {&HS_GRKOD_, "HS_GRKOD"},       {&gradi_, "gradi"},
                                                      {&HS_BLKZ_, "HS_BLKZ"},         {&OLCU_BIRIM_, "OLCU_BIRIM"},
                                                      {&CALIS_TIP_, "CALIS_TIP"},     {&Calis_Bag_, "Calis_Bag"},
                                                      {&seviyepanel_, "seviyepanel"}, {&Muplan_grid_, "Muplan_grid"},
                                                      {&golge_text_, "golge_text"}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    // Each item carries its letter as data, so choose and chosen go by the letter and not by text
    // or position. A letter that the list lacks leaves nothing selected, and chosen then gives an
    // empty string. fill appends, so a second run would double the items.
    fill(agm_, sheet.types);
    fill(HS_BLKZ_, sheet.balanceClasses);
    fill(CALIS_TIP_, sheet.sides);
    fill(Calis_Bag_, sheet.links);
    HS_ADI_.setMaxLength(nameLength);
    HS_YD_ADI_.setMaxLength(nameLength);
    enableField(HS_YD_ADI_, sheet.foreignNameEnabled);
    HESAP_KODU_.setMinimumWidth(100); // a code of three levels stays readable beside the scope panel
    seviyepanel_.setText(qt(sheet.mask));
    seviyepanel_.setVisible(!sheet.mask.empty());
    // The trap is a pixel wide and frameless instead of hidden, because Qt gives no keyboard focus
    // to a hidden widget and the tab order has to reach this one.
    golge_text_.setFixedWidth(1);
    golge_text_.setFrame(false);

    // A column for each field of the card, headed by the field's caption.
    const std::pair<const char*, std::string AccountLine::*> columns[] = {
        {"HESAP_KODU", &AccountLine::code},     {"agm", &AccountLine::type},
        {"HS_ADI", &AccountLine::name},         {"HS_YD_ADI", &AccountLine::foreignName},
        {"HS_GRKOD", &AccountLine::group},      {"HS_BLKZ", &AccountLine::balanceClass},
        {"Calis_Bag", &AccountLine::link},      {"OLCU_BIRIM", &AccountLine::unit},
        {"CALIS_TIP", &AccountLine::normalSide}};
    std::vector<RecordColumn<AccountLine>> shown;
    for (const auto& [control, field] : columns)
        shown.push_back({qt(label(sheet, control)), [field](const AccountLine& line) { return qt(line.*field); }});
    accounts_.setColumns(std::move(shown));
    // Sub-accounts stand out from the main accounts.
    accounts_.setBold([](const AccountLine& line) { return line.type != "M"; });
    Muplan_grid_.setModel(&accounts_);
    Muplan_grid_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    Muplan_grid_.setSelectionBehavior(QAbstractItemView::SelectRows);
    Muplan_grid_.setFocusPolicy(Qt::NoFocus);
    Muplan_grid_.verticalHeader()->hide();
    // The view sits directly on accounts_, so a row number is an index into its records. A sorting
    // proxy in between would need the index mapped back first, or the wrong account would open.
    connect(&Muplan_grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        KartaGit(accounts_.records()[static_cast<std::size_t>(index.row())].code);
    });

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
    // Each call puts its second widget right behind its first, so the pairs have to run from front
    // to back: Calis_Bag, IsletmeKodu, SubeKodu, trap. In another order a later call could undo an
    // earlier one.
    setTabOrder(SubeIsl_.IsletmeKodu(), SubeIsl_.SubeKodu());
    setTabOrder(SubeIsl_.SubeKodu(), &golge_text_);
    auto& scope = desk_->scopeDesk();
    SubeIsl_.setDesk(&scope);
    // scope_ is declared before SubeIsl_, so it still exists while the panel is destroyed. Its
    // closures read record_ and inserting_ when called, so they follow the card from one account
    // to the next.
    SubeIsl_.setDataSource(&scope_);
    SubeIsl_.Hazirla(scope.session());
}

void TMuhHesapForm::buildCurrencyPage(const AccountCardSheet& sheet) {
    const std::pair<QWidget*, const char*> names[] = {
        {&DOVIZ_TIPI_, "DOVIZ_TIPI"},       {&DovizRehber_, "DovizRehber"},  {&dovizismi_, "dovizismi"},
        {&HESAPLAMATURU_, "HESAPLAMATURU"}, {&inflationAdjusted_, "yedek5"}, {&monetary_, "yedek6"},
        {&EnfFHesKod_, "EnfFHesKod"},       {&golge_text2_, "golge_text2"}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    fill(HESAPLAMATURU_, sheet.valuations);
    // yedek5 and yedek6 are the caption keys of these boxes as well as their object names. Each
    // box carries its caption itself, which is why its form row gets an empty label.
    inflationAdjusted_.setText(qt(label(sheet, "yedek5")));
    monetary_.setText(qt(label(sheet, "yedek6")));
    golge_text2_.setFixedWidth(1);
    golge_text2_.setFrame(false);
    auto* form = new QFormLayout{&HesapSheet3_};
    auto* currency = new QHBoxLayout;
    currency->addWidget(&DOVIZ_TIPI_);
    currency->addWidget(&DovizRehber_);
    currency->addWidget(&dovizismi_, 1);
    form->addRow(qt(label(sheet, "DOVIZ_TIPI")), currency);
    form->addRow(qt(label(sheet, "HESAPLAMATURU")), &HESAPLAMATURU_);
    form->addRow(QString{}, &inflationAdjusted_);
    form->addRow(QString{}, &monetary_);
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
        // The captions run in blocks of four, numbers and texts in turn. The fifth number has
        // field = 4, so its index is 4 + 4 = 8, which is BASLIK9; the text beside it adds 4 more
        // and gets 12, BASLIK13. The highest index is 15, so userCaptions needs sixteen entries.
        const int index = (field < 4 ? field : field + 4) + (number ? 0 : 4);
        return sheet.userCaptions[static_cast<std::size_t>(index)];
    };
    // Each pass makes one number and one text, KULL1N with KULL1S first. The group boxes own the
    // edits as their Qt parents; numbers_ and texts_ only point to them, KULL3N being numbers_[2].
    for (int field = 0; field < 8; ++field) {
        const auto suffix = std::to_string(field + 1);
        for (const bool number : {true, false}) {
            auto* edit = new QLineEdit{number ? &GBSayisal_ : &GBAlfaSayisal_};
            edit->setObjectName(qt("KULL" + suffix + (number ? "N" : "S")));
            const auto title = caption(field, number);
            // A field without a caption is passed to enableField as not enabled and labelled with
            // its own name, such as KULL3N, so its row keeps its place.
            enableField(*edit, !title.empty());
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
    sgToplamlar_.setModel(&totals_);
    sgToplamlar_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model supplies the titles as row 0 and the month names as column 0, so Qt's own headers
    // would only add section numbers.
    sgToplamlar_.horizontalHeader()->hide();
    sgToplamlar_.verticalHeader()->hide();
    auto* page = new QVBoxLayout{&HesapSheet4_};
    page->addWidget(&sgToplamlar_, 1);
    page->addWidget(&btnmuavin_, 0, Qt::AlignRight);
}

void TMuhHesapForm::buildMenus(const AccountCardSheet& sheet) {
    PopupMenu1_.setObjectName("PopupMenu1");
    auto* copy = PopupMenu1_.addAction(qt(sheet.copyMenuCaption));
    copy->setObjectName("DierirketeHesapPlanKopyalama1");
    connect(copy, &QAction::triggered, this, guarded(*this, [this] { copyChart(); }));
    // The request brings a point in the tab widget's coordinates, while popup wants screen
    // coordinates, hence the mapping. The code edit sets its own policy below and so opens its own
    // menu.
    HesapPageControl_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&HesapPageControl_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1_.popup(HesapPageControl_.mapToGlobal(at)); });

    popHesUpKod_.setObjectName("popHesUpKod");
    auto* highest = popHesUpKod_.addAction(QString{});
    highest->setObjectName("ilebalayanlarnsonuncusu1");
    // Copied into the closure below because the sheet is only borrowed for this call and the menu
    // opens later. With no labels at all the caption stays empty, where label would give back the
    // bare key.
    const auto prefixCaption = sheet.labels.empty() ? std::string{} : label(sheet, "ilebalayanlarnsonuncusu1");
    connect(&popHesUpKod_, &QMenu::aboutToShow, this, [this, highest, prefixCaption] {
        // The text is rebuilt at each opening from what the edit holds then. A code of 120-01-0001
        // is shown as (120-01-0), its first eight characters.
        highest->setText(" (" + HESAP_KODU_.text().left(8) + ")" + qt(prefixCaption));
        highest->setEnabled(!HESAP_KODU_.text().isEmpty());
    });
    connect(highest, &QAction::triggered, this, guarded(*this, [this] {
                const auto found = desk_->highestWithPrefix(textOf(HESAP_KODU_));
                // The answer is only written in: unlike the lookup button, this action does not
                // call HESAP_KODUExit itself.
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
    // Narrows this lookup to rows with AGM M and CALIS_BAG F. It is set outside the shared setup,
    // so HesapRehber_ stays without it.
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

} // namespace talvoren::ui
