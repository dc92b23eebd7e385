/*
 * Edits an item's units: three fixed ones with their ratios, the price unit, two selected units
 * and a grid of further units. showItem comes first, as it sets the code, record and stored flag
 * that the rest relies on. Fixed units, ratios and selection are handed out by fields(), while
 * further units go straight to the desk through storeRow, removeRow and updateFromFixedUnits,
 * after which the grid is reloaded. One event filter ties this together: it checks edits on
 * leaving, stores a row or asks for the next page when a shadow edit gets the focus, and handles
 * the record keys.
 */
#include "ui/forms/basis_form.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/reports/stock_card_page_parts.hpp"
#include "ui/reports/stock_card_pages.hpp"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <cmath>

namespace talvoren::ui {

using namespace stock_pages;

// ---- Units -------------------------------------------------------------------------------------------------------

StockUnitsPage::StockUnitsPage(WindowHost& host, const StockUnitsSheet& sheet, std::shared_ptr<StockUnitsDesk> desk,
                               QWidget* parent)
    : QWidget{parent}, host_{host}, desk_{std::move(desk)}, decimals_{sheet.quantityDecimals} {
    setObjectName("tsOlcuBirim");
    setWindowTitle(qt(sheet.caption));
    // Creates the combo boxes behind the units_ pointers, so it has to run before the layout and
    // the tab order below use them.
    buildFixedUnits(sheet);
    buildFurtherUnits(sheet);
    buildSelection(sheet);
    shadow(GolgeOlcu_, "GolgeOlcu");
    GolgeOlcu_.installEventFilter(this);

    auto* page = new QGridLayout{this};
    auto* fixed = new QFormLayout;
    fixed->addRow(qt(label(sheet.labels, "OLCU_BR1")), units_[0]);
    // Only the second and third unit have a ratio. For unit 1 the row holds units_[1] under the
    // label OLCU_BR2, with PAY_1_ and PAYDA_1_; the captions of the ratio are the same in both
    // rows.
    for (const int unit : {1, 2}) {
        auto* row = new QHBoxLayout;
        row->addWidget(units_[static_cast<std::size_t>(unit)], 1);
        row->addWidget(new QLabel{qt(label(sheet.labels, "PAY_1")), this});
        row->addWidget(unit == 1 ? &PAY_1_ : &PAY_2_);
        row->addWidget(new QLabel{qt(label(sheet.labels, "PAYDA_1")), this});
        row->addWidget(unit == 1 ? &PAYDA_1_ : &PAYDA_2_);
        fixed->addRow(qt(label(sheet.labels, "OLCU_BR" + std::to_string(unit + 1))), row);
    }
    fixed->addRow(qt(label(sheet.labels, "FIAT_BIRIMI")), &FIAT_BIRIMI_);
    page->addLayout(fixed, 0, 0);
    auto* side = new QVBoxLayout;
    side->addWidget(&PnlBirimSec_);
    side->addWidget(&btnOlcuGuncelle_, 0, Qt::AlignRight);
    side->addStretch();
    page->addLayout(side, 0, 1);
    page->addWidget(&gbCokluOlculer_, 1, 0, 1, 2);
    page->addWidget(&GolgeOlcu_, 2, 1, Qt::AlignRight);
    // The row of the further units takes the spare height, so it is the grid that grows with the
    // window.
    page->setRowStretch(1, 1);

    // The tab order runs over the card's units, the selection, the further units and ends in the shadow edit.
    QWidget* order[] = {units_[0],   units_[1],       &PAY_1_,      &PAYDA_1_,     units_[2],    &PAY_2_,
                        &PAYDA_2_,   &FIAT_BIRIMI_,   &neOlcuBr1_,  &neOlcuBr2_,   &OlcuBirimi_, &Aciklama_,
                        &Pay_,       &Payda_,         &ZodAgirlik_, &BrutAgirlik_, &En_,         &Boy_,
                        &Yukseklik_, &GolgeOlcGiris_, &GolgeOlcu_};
    // Links each widget to the one before it. Qt can only chain widgets of the same window, so
    // this comes after the layouts have put them all under the page.
    for (std::size_t next = 1; next < std::size(order); ++next) setTabOrder(order[next - 1], order[next]);
}

void StockUnitsPage::buildFixedUnits(const StockUnitsSheet& sheet) {
    for (std::size_t unit = 0; unit < units_.size(); ++unit) {
        auto* box = new QComboBox{this};
        box->setObjectName(qt("OLCU_BR" + std::to_string(unit + 1)));
        box->setEditable(true);
        // A typed unit is accepted as text but not added to the list, which holds just what the
        // desk names in showItem.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setMaxLength(8);
        box->setMinimumWidth(90);
        box->lineEdit()->installEventFilter(this);
        units_[unit] = box;
    }
    const std::pair<QLineEdit*, const char*> numbers[] = {
        {&PAY_1_, "PAY_1"}, {&PAYDA_1_, "PAYDA_1"}, {&PAY_2_, "PAY_2"}, {&PAYDA_2_, "PAYDA_2"}};
    for (const auto& [edit, name] : numbers) {
        edit->setObjectName(name);
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(80);
    }
    // Only the denominators are watched; the numerators may be left with any value.
    PAYDA_1_.installEventFilter(this);
    PAYDA_2_.installEventFilter(this);
    FIAT_BIRIMI_.setObjectName("FIAT_BIRIMI");
    // Lets the list of price units be rebuilt at the moment its box gets the focus, from the unit
    // names as they are then.
    FIAT_BIRIMI_.installEventFilter(this);
    btnOlcuGuncelle_.setObjectName("btnOlcuGuncelle");
    btnOlcuGuncelle_.setText(qt(label(sheet.labels, "btnOlcuGuncelle")));
    connect(&btnOlcuGuncelle_, &QPushButton::clicked, this, guardedOn(*this, [this] { updateFromFixedUnits(); }));
}

void StockUnitsPage::buildFurtherUnits(const StockUnitsSheet& sheet) {
    gbCokluOlculer_.setObjectName("gbCokluOlculer");
    gbCokluOlculer_.setTitle(qt(label(sheet.labels, "gbCokluOlculer")));
    // Makes a number column from a pointer to a member of the row, so the seven numeric columns
    // share one formatting. The stored function keeps this to reach the host and the decimals.
    const auto number = [this](double StockUnitRow::* value) -> RecordColumn<StockUnitRow> {
        return {{},
                [this, value](const StockUnitRow& row) { return qt(host_.formatNumber(decimals_, true, row.*value)); },
                true};
    };
    prepareGrid<StockUnitRow>(xgStBirim_, unitRows_, "xgStBirim", sheet.gridTitles,
                              {{{}, [](const StockUnitRow& row) { return qt(row.OlcuBirimi); }},
                               {{}, [](const StockUnitRow& row) { return qt(row.Aciklama); }},
                               number(&StockUnitRow::Pay),
                               number(&StockUnitRow::Payda),
                               number(&StockUnitRow::ZodAgirlik),
                               number(&StockUnitRow::BrutAgirlik),
                               number(&StockUnitRow::En),
                               number(&StockUnitRow::Boy),
                               number(&StockUnitRow::Yukseklik)});
    // The grid is reached by mouse and not by Tab, which keeps the keyboard path within the entry
    // edits.
    xgStBirim_.setFocusPolicy(Qt::ClickFocus);
    xgStBirim_.setMinimumHeight(120);
    xgStBirim_.installEventFilter(this);
    // The row is tested against the records because an invalid index has row -1. The double click
    // only copies the row into the entry edits; nothing changes at the desk until it is stored.
    connect(&xgStBirim_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const auto& rows = unitRows_.records();
        if (const int row = index.row(); row >= 0 && row < std::ssize(rows))
            editRow(rows[static_cast<std::size_t>(row)]);
        OlcuBirimi_.setFocus();
    });
    const std::pair<QLineEdit*, const char*> entries[] = {
        {&OlcuBirimi_, "OlcuBirimi"}, {&Aciklama_, "Aciklama"},       {&Pay_, "Pay"}, {&Payda_, "Payda"},
        {&ZodAgirlik_, "ZodAgirlik"}, {&BrutAgirlik_, "BrutAgirlik"}, {&En_, "En"},   {&Boy_, "Boy"},
        {&Yukseklik_, "Yukseklik"}};
    auto* entry = new QGridLayout;
    int column = 0;
    for (const auto& [edit, name] : entries) {
        // storeRow finds the edit to correct by this object name, so the names have to match those
        // that the desk returns on a refusal.
        edit->setObjectName(name);
        entry->addWidget(new QLabel{qt(label(sheet.labels, name)), &gbCokluOlculer_}, 0, column);
        // The unit shares its cell with the lookup button, so it is placed as a small layout, and
        // column still advances by just one.
        if (edit == &OlcuBirimi_) {
            auto* unit = new QHBoxLayout;
            unit->addWidget(edit);
            unit->addWidget(&NROlcuBirimi_);
            entry->addLayout(unit, 1, column++);
            continue;
        }
        entry->addWidget(edit, 1, column++);
        if (edit != &OlcuBirimi_ && edit != &Aciklama_) edit->setAlignment(Qt::AlignRight);
    }
    OlcuBirimi_.setMaxLength(8);
    Aciklama_.setMaxLength(50);
    // The item's own units, to take one of them up again.
    NROlcuBirimi_.setObjectName("NROlcuBirimi");
    NROlcuBirimi_.setFocusPolicy(Qt::NoFocus);
    NROlcuBirimi_.setProperty("LUTableName", "Stbirim");
    NROlcuBirimi_.setColumn(1, qt(label(sheet.labels, "OlcuBirimi")), stringField, "OlcuBirimi");
    NROlcuBirimi_.setColumn(2, qt(label(sheet.labels, "Aciklama")), stringField, "Aciklama");
    NROlcuBirimi_.setLUFormCaption(qt(label(sheet.labels, "NROlcuBr")));
    NROlcuBirimi_.setLUCustomEdit(&OlcuBirimi_);
    connect(&NROlcuBirimi_, &TRehberBtn::OnClick, this, guardedOn(*this, [this] {
        // An empty last value means there is nothing to take over, so the entry stays as it is.
        if (NROlcuBirimi_.lastValue().isEmpty()) return;
        // Called directly because a text written by the lookup does not make the edit lose the
        // focus, which is what would otherwise load the unit's row.
        leaveUnit();
        OlcuBirimi_.setFocus();
    }));
    // While the further units have the focus, the card's record keys work on them.
    for (const auto& [edit, name] : entries) edit->installEventFilter(this);
    shadow(GolgeOlcGiris_, "GolgeOlcGiris");
    GolgeOlcGiris_.installEventFilter(this);
    // After the nine entries column is 9, so the shadow edit stands right behind Yukseklik_;
    // tabbing out of the last entry lands on it and stores the row.
    entry->addWidget(&GolgeOlcGiris_, 1, column);
    // Setting the layout on the group box makes that box the parent of the grid and the entry
    // edits. unitsKey and the ShortcutOverride branch recognise the entries by this parent, so
    // another container in between would stop their keys.
    auto* box = new QVBoxLayout{&gbCokluOlculer_};
    box->addWidget(&xgStBirim_, 1);
    box->addLayout(entry);
}

void StockUnitsPage::buildSelection(const StockUnitsSheet& sheet) {
    PnlBirimSec_.setObjectName("PnlBirimSec");
    PnlBirimSec_.setTitle(qt(label(sheet.labels, "PnlBirimSec")));
    // Each line ties one selected unit to its description and its lookup button, so both
    // selections get the same setup.
    const std::tuple<QLineEdit*, QLineEdit*, TRehberBtn*, const char*, const char*, const char*> selections[] = {
        {&neOlcuBr1_, &neOlcuBrAcik1_, &NROlcuBr1_, "neOlcuBr1", "neOlcuBrAcik1", "NROlcuBr1"},
        {&neOlcuBr2_, &neOlcuBrAcik2_, &NROlcuBr2_, "neOlcuBr2", "neOlcuBrAcik2", "NROlcuBr2"}};
    auto* form = new QFormLayout{&PnlBirimSec_};
    for (const auto& [unit, description, button, unitName, descriptionName, buttonName] : selections) {
        unit->setObjectName(unitName);
        unit->setMaxLength(8);
        unit->setMaximumWidth(80);
        unit->installEventFilter(this);
        description->setObjectName(descriptionName);
        // The description is filled by showSelection and leaveSelection only; it can be neither
        // typed in nor focused.
        description->setReadOnly(true);
        description->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(buttonName);
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty("LUTableName", "Stbirim");
        button->setColumn(1, qt(label(sheet.labels, "OlcuBirimi")), stringField, "OlcuBirimi");
        button->setColumn(2, qt(label(sheet.labels, "Aciklama")), stringField, "Aciklama");
        button->setLUFormCaption(qt(label(sheet.labels, "NROlcuBr")));
        button->setLUCustomEdit(unit);
        auto* row = new QHBoxLayout;
        row->addWidget(unit);
        row->addWidget(button);
        row->addWidget(description, 1);
        form->addRow(qt(label(sheet.labels, unitName)), row);
    }
    // What the lookup writes in is checked as if it had been typed and left.
    connect(&NROlcuBr1_, &TRehberBtn::OnClick, this,
            guardedOn(*this, [this] { leaveSelection(neOlcuBr1_, neOlcuBrAcik1_, fields_.unit4Key); }));
    connect(&NROlcuBr2_, &TRehberBtn::OnClick, this,
            guardedOn(*this, [this] { leaveSelection(neOlcuBr2_, neOlcuBrAcik2_, fields_.unit5Key); }));
}

// Puts a whole item on the page, replacing whatever was typed for the last one. With stored false,
// the parts that work at the desk under the item's code are disabled and the grid stays empty.
void StockUnitsPage::showItem(const std::string& code, const StockUnitFields& fields, bool stored) {
    code_ = code;
    fields_ = fields;
    stored_ = stored;
    for (std::size_t unit = 0; unit < units_.size(); ++unit) {
        auto& box = *units_[unit];
        box.clear();
        for (const auto& known : desk_->knownUnits(static_cast<int>(unit) + 1)) box.addItem(qt(known));
        // Adding to an empty combo box makes its first entry current. The choice is taken back
        // first and the item's own unit written after it, since setCurrentIndex(-1) also empties
        // the text.
        box.setCurrentIndex(-1);
        box.setEditText(qt(fields.units[unit]));
    }
    const auto number = [this](double value) { return qt(host_.formatNumber(decimals_, true, value)); };
    PAY_1_.setText(number(fields.PAY_1));
    PAYDA_1_.setText(number(fields.PAYDA_1));
    // The record calls the second ratio PAY2 and PAYDA2, without the underscore that the edits and
    // the first ratio have.
    PAY_2_.setText(number(fields.PAY2));
    PAYDA_2_.setText(number(fields.PAYDA2));
    // The restriction of the selection lookups follows the item: the code is quoted as the lookup's SQL literal.
    QString quoted = qt(code);
    // Doubling the quote keeps it inside the literal: the code O'N gives Tip='S' And Kod ='O''N'.
    quoted.replace("'", "''");
    for (auto* button : {&NROlcuBr1_, &NROlcuBr2_, &NROlcuBirimi_})
        button->setProperty("LURestriction", "Tip='S' And Kod ='" + quoted + "'");
    showSelection(fields.unit4Key, neOlcuBr1_, neOlcuBrAcik1_);
    showSelection(fields.unit5Key, neOlcuBr2_, neOlcuBrAcik2_);
    // The item's own price unit, not the one the last item left chosen.
    {
        const QSignalBlocker quiet{FIAT_BIRIMI_};
        FIAT_BIRIMI_.setCurrentIndex(-1);
    }
    // Has to follow the units and the selection, because it builds its list from the texts in
    // those edits. With no entry chosen it takes the digit from the new record.
    refreshPriceUnits();
    for (QWidget* part : std::initializer_list<QWidget*>{&btnOlcuGuncelle_, &gbCokluOlculer_, &PnlBirimSec_})
        part->setEnabled(stored);
    // Empties the entry edits, so values typed for the last item cannot be stored under the new
    // code.
    editRow({});
    refreshRows();
}

// Only shows the unit behind a number; the number itself is already in fields_, where fields()
// takes it from.
void StockUnitsPage::showSelection(std::int32_t number, QLineEdit& unit, QLineEdit& description) {
    const auto chosen = desk_->selectionUnitByNumber(number);
    unit.setText(qt(chosen.unit));
    description.setText(qt(chosen.description));
}

StockUnitFields StockUnitsPage::fields() const {
    // The copy brings along the keys of the two selected units, which leaveSelection keeps up to
    // date in fields_.
    auto fields = fields_;
    for (std::size_t unit = 0; unit < units_.size(); ++unit)
        fields.units[unit] = units_[unit]->currentText().trimmed().toStdString();
    const auto number = [this](const QLineEdit& edit) { return host_.readNumber(textOf(edit)); };
    fields.PAY_1 = number(PAY_1_);
    fields.PAYDA_1 = number(PAYDA_1_);
    fields.PAY2 = number(PAY_2_);
    fields.PAYDA2 = number(PAYDA_2_);
    // With no price unit chosen, the one from the shown record is returned unchanged.
    if (FIAT_BIRIMI_.currentIndex() >= 0) fields.FIAT_BIRIMI = FIAT_BIRIMI_.currentData().toString().toStdString();
    return fields;
}

// Rebuilds the list of price units from the names now in the edits and keeps the choice by its
// digit, not by its text. With "2" chosen, findData("2") gives index 1 in the new list, so the
// second entry stays chosen even if its unit has been renamed. The digit has to be read before the
// list is cleared.
void StockUnitsPage::refreshPriceUnits() {
    const auto digit = FIAT_BIRIMI_.count() > 0 && FIAT_BIRIMI_.currentIndex() >= 0
                           ? FIAT_BIRIMI_.currentData().toString()
                           : qt(fields_.FIAT_BIRIMI);
    auto current = fields_;
    for (std::size_t unit = 0; unit < units_.size(); ++unit)
        current.units[unit] = units_[unit]->currentText().trimmed().toStdString();
    // Clearing and refilling change the current index several times; the blocker keeps these steps
    // from being signalled as choices.
    const QSignalBlocker quiet{FIAT_BIRIMI_};
    FIAT_BIRIMI_.clear();
    int index = 1;
    for (const auto& item : priceUnitItems(current, textOf(neOlcuBr1_), textOf(neOlcuBr2_)))
        FIAT_BIRIMI_.addItem(qt(item), QString::number(index++));
    // A digit other than 1 to 5 chooses nothing.
    FIAT_BIRIMI_.setCurrentIndex(FIAT_BIRIMI_.findData(digit));
}

void StockUnitsPage::refreshRows() {
    // An item that is not stored has no rows to ask for, so the desk is not called.
    unitRows_.setRecords(stored_ ? desk_->rows(code_) : std::vector<StockUnitRow>{});
    xgStBirim_.resizeColumnsToContents();
}

// Fills the entry edits only. An empty row, as F8 and showItem pass it, resets them all.
void StockUnitsPage::editRow(const StockUnitRow& row) {
    const auto number = [this](double value) { return qt(host_.formatNumber(decimals_, true, value)); };
    OlcuBirimi_.setText(qt(row.OlcuBirimi));
    Aciklama_.setText(qt(row.Aciklama));
    Pay_.setText(number(row.Pay));
    Payda_.setText(number(row.Payda));
    ZodAgirlik_.setText(number(row.ZodAgirlik));
    BrutAgirlik_.setText(number(row.BrutAgirlik));
    En_.setText(number(row.En));
    Boy_.setText(number(row.Boy));
    Yukseklik_.setText(number(row.Yukseklik));
}

// The unit is trimmed just as in leaveUnit and F7, so all three compare and store the same name.
StockUnitRow StockUnitsPage::typedRow() const {
    const auto number = [this](const QLineEdit& edit) { return host_.readNumber(textOf(edit)); };
    return {.OlcuBirimi = OlcuBirimi_.text().trimmed().toStdString(),
            .Aciklama = textOf(Aciklama_),
            .Pay = number(Pay_),
            .Payda = number(Payda_),
            .ZodAgirlik = number(ZodAgirlik_),
            .BrutAgirlik = number(BrutAgirlik_),
            .En = number(En_),
            .Boy = number(Boy_),
            .Yukseklik = number(Yukseklik_)};
}

/// A unit that the item has comes up for change; another starts a new unit of that name.
void StockUnitsPage::leaveUnit() {
    // Either way the whole entry is replaced. With a row KG in the grid, typing KG brings up its
    // values, while BOX leaves only the name and resets the rest. The comparison is exact, so kg
    // is not KG.
    const auto unit = OlcuBirimi_.text().trimmed().toStdString();
    if (unit.empty()) return;
    const auto& rows = unitRows_.records();
    const auto found = std::ranges::find(rows, unit, &StockUnitRow::OlcuBirimi);
    editRow(found != rows.end() ? *found : StockUnitRow{.OlcuBirimi = unit});
}

// The desk answers in three ways: no value means stored, a text names the edit to correct, and an
// empty text refuses without naming one. After a refusal the typed values stay in place.
void StockUnitsPage::storeRow() {
    auto row = typedRow();
    const auto refusal = desk_->storeRow(code_, row);
    if (refusal && !refusal->empty()) {
        // A refusal of "Payda", for example, finds the edit with that object name and puts the
        // focus there; a name that no edit carries moves nothing.
        if (auto* field = gbCokluOlculer_.findChild<QLineEdit*>(qt(*refusal))) field->setFocus();
        return;
    }
    if (refusal) return;
    refreshRows();
    editRow({});
    OlcuBirimi_.setFocus();
}

// Works on the grid's current row, so a caller that starts from a typed unit has to make its row
// current first.
void StockUnitsPage::removeRow() {
    const auto& rows = unitRows_.records();
    const int row = xgStBirim_.currentIndex().row();
    // Without a current row the index is -1 and nothing is removed.
    if (row < 0 || row >= std::ssize(rows)) return;
    desk_->removeRow(code_, rows[static_cast<std::size_t>(row)].OlcuBirimi);
    refreshRows();
    OlcuBirimi_.setFocus();
}

/// F5 stores the unit being entered, F7 removes the one chosen in the grid or typed, F8 starts a new one; Delete in the
/// grid removes too. True when the key was the units' own.
bool StockUnitsPage::unitsKey(QObject* watched, int key) {
    const bool inGrid = watched == &xgStBirim_;
    // The entries are recognised as children of the group box. The shadow edit is one too but is
    // left out, as it only passes the focus on.
    const bool inEntry = !inGrid && watched->parent() == &gbCokluOlculer_ && watched != &GolgeOlcGiris_;
    if (!inGrid && !inEntry) return false;
    switch (key) {
    // The key counts as used even when the desk refuses the row, so it is not passed on to the
    // edit.
    case Qt::Key_F5: guardedOn(*this, [this] { storeRow(); })(); return true;
    case Qt::Key_F7:
        guardedOn(*this, [this, inGrid] {
            if (!inGrid) {
                const auto& rows = unitRows_.records();
                const auto found =
                    std::ranges::find(rows, OlcuBirimi_.text().trimmed().toStdString(), &StockUnitRow::OlcuBirimi);
                // A typed unit that the grid does not have removes nothing, even if another row is
                // current.
                if (found == rows.end()) return;
                // With the rows KG and BOX and BOX typed, the offset is 1, so row 1 becomes
                // current and removeRow takes exactly that one.
                xgStBirim_.setCurrentIndex(unitRows_.index(static_cast<int>(found - rows.begin()), 0));
            }
            removeRow();
        })();
        return true;
    case Qt::Key_F8:
        editRow({});
        OlcuBirimi_.setFocus();
        return true;
    case Qt::Key_Delete:
        // In an entry edit Delete has to go on deleting characters, so the key is passed on.
        if (!inGrid) return false;
        guardedOn(*this, [this] { removeRow(); })();
        return true;
    default: return false;
    }
}

void StockUnitsPage::updateFromFixedUnits() {
    // Takes the fixed units as typed at this moment, whether or not the item has been saved with
    // them. If all three are empty, the desk is not asked.
    const auto current = fields();
    if (std::ranges::all_of(current.units, [](const std::string& unit) { return unit.empty(); })) return;
    // The grid is read again only when the desk reports a count above zero.
    if (desk_->updateFromFixedUnits(code_, current) > 0) refreshRows();
}

void StockUnitsPage::leaveDenominator(QLineEdit& edit) {
    // Only the whole part counts: 0.5 is cut to 0 and sends the focus back, 1.5 is cut to 1 and
    // passes.
    if (std::trunc(host_.readNumber(textOf(edit))) == 0) edit.setFocus();
}

// number refers to a key inside fields_, so the result of the check reaches fields() without
// another step. An empty edit sets the key to 0, a unit found for the item sets its number and
// description, and one not found clears both edits and keeps the focus here.
void StockUnitsPage::leaveSelection(QLineEdit& unit, QLineEdit& description, std::int32_t& number) {
    description.clear();
    const auto typed = unit.text().trimmed().toStdString();
    if (typed.empty()) {
        number = 0;
    } else if (const auto chosen = desk_->selectionUnit(code_, typed); chosen.number == 0) {
        unit.clear();
        number = 0;
        unit.setFocus();
        return;
    } else {
        description.setText(qt(chosen.description));
        number = chosen.number;
    }
    // The list of price units also offers the two selected units, so it follows a change of the
    // selection.
    refreshPriceUnits();
}

bool StockUnitsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == &GolgeOlcGiris_) {
            // The focus moves before the row is stored, so that an edit named in a refusal gets it
            // last and keeps it.
            OlcuBirimi_.setFocus();
            guardedOn(*this, [this] { storeRow(); })();
        } else if (watched == &GolgeOlcu_) {
            emit nextPage();
        } else if (watched == &FIAT_BIRIMI_) {
            refreshPriceUnits();
        }
    } else if (event->type() == QEvent::FocusOut) {
        // The cast gives null for watched widgets that are no line edits, such as the grid; null
        // matches none of the branches, so nothing is done for them.
        auto* edit = qobject_cast<QLineEdit*>(watched);
        guardedOn(*this, [this, edit] {
            if (edit == &PAYDA_1_ || edit == &PAYDA_2_)
                leaveDenominator(*edit);
            else if (edit == &neOlcuBr1_)
                leaveSelection(neOlcuBr1_, neOlcuBrAcik1_, fields_.unit4Key);
            else if (edit == &neOlcuBr2_)
                leaveSelection(neOlcuBr2_, neOlcuBrAcik2_, fields_.unit5Key);
            else if (edit == &OlcuBirimi_)
                leaveUnit();
            else if (edit != nullptr && edit->parent() != nullptr &&
                     std::ranges::find(units_, edit->parent()) != units_.end())
                refreshPriceUnits();
        })();
    } else if (event->type() == QEvent::ShortcutOverride) {
        // The card's shortcuts of these keys wait while the further units have the focus.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Accepting this event makes Qt deliver the key as an ordinary key press instead of
        // running a shortcut. That press then comes back to this filter and reaches unitsKey.
        if ((key == Qt::Key_F5 || key == Qt::Key_F7 || key == Qt::Key_F8) &&
            (watched == &xgStBirim_ || watched->parent() == &gbCokluOlculer_))
            event->accept();
    } else if (event->type() == QEvent::KeyPress && unitsKey(watched, static_cast<QKeyEvent*>(event)->key())) {
        // Stops the key here, so the watched widget does not act on it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace talvoren::ui
