/*
 * Builds the pages of a stock card as Qt widgets and carries an item's values between the desk
 * objects and the controls. Constructors name, caption and lay out the controls from a sheet;
 * showItem then fills them for one item. The units and prices pages keep the shown record in
 * fields_ and return it through fields(), with the typed text read over it. Their event filters
 * check an edit when it loses the focus and send the focus back on a refused value. Handlers
 * wrapped by guardedOn turn exceptions into a message, while showItem lets them pass to its
 * caller.
 */
#include "ui/reports/stock_card_pages.hpp"

#include "ui/forms/basis_form.hpp"
#include "ui/forms/shown_text.hpp"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QVBoxLayout>
#include <cmath>

namespace talvoren::ui {
namespace {

// Passed to setColumn of the lookup buttons as the type of a column.
constexpr int stringField = 1; // the class library's ftString and ftSmallint
constexpr int smallintField = 2;

// Entries have the form "control=text" and the first match wins. The "=" belongs to the compared
// prefix, so a control whose name merely begins like another does not match. For "OLCU_BR1=Unit"
// the text starts at 8 + 1 = 9 and gives "Unit".
std::string label(const std::vector<std::string>& labels, const std::string& control) {
    for (const auto& entry : labels)
        if (entry.starts_with(control + "=")) return entry.substr(control.size() + 1);
    // A control without an entry is captioned with its own name, so a gap in the labels shows on
    // the page instead of failing.
    return control;
}

/// A failure of the desk is shown by the card that holds the page.
void showFailure(QWidget& page, const std::exception& failure) {
    // window() is looked up at the time of the failure, not when the handler is connected, so it
    // finds the card even if the page was put into it later.
    if (auto* form = qobject_cast<TBasisKavForm*>(page.window())) {
        form->showFailure(failure);
        return;
    }
    // Reached when the page stands in some other window or is a window itself.
    QMessageBox::warning(&page, page.window()->windowTitle(), QString::fromUtf8(failure.what()));
}

// Wraps a handler as a callable without arguments that reports a std::exception instead of letting
// it travel through Qt's event handling, which does not support that. The result can be given to
// connect or called on the spot, as the event filters do with a trailing "()". The page is held by
// reference, so the callable must not outlive it; connections that name the page as context end
// with it.
template <typename Handler>
auto guardedOn(QWidget& page, Handler handler) {
    return [&page, handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& failure) {
            showFailure(page, failure);
        }
    };
}

// For edits that display a result: NoFocus takes them out of the tab order and keeps a click from
// giving them the focus.
void readOnly(QLineEdit& edit) {
    edit.setReadOnly(true);
    edit.setFocusPolicy(Qt::NoFocus);
    edit.setAlignment(Qt::AlignRight);
}

/// A read-only grid of whole rows under the sheet's titles, each column showing its text of a record.
template <typename Record>
void prepareGrid(QTableView& grid, RecordTableModel<Record>& model, const char* name,
                 const std::vector<std::string>& titles, std::vector<RecordColumn<Record>> cells) {
    // A title without a text of its own heads an empty column.
    cells.resize(titles.size(), {{}, [](const Record&) { return QString{}; }});
    // The titles decide the number of columns: the resize above has cut or padded cells to that
    // length, so the index fits both lists. Title and cell are paired by position, hence callers
    // must list the cells in the order of the sheet's titles.
    for (std::size_t at = 0; at < titles.size(); ++at) cells[at].title = qt(titles[at]);
    model.setColumns(std::move(cells));
    // A view does not take ownership of its model, so the model has to live as long as the grid
    // uses it.
    grid.setModel(&model);
    grid.setObjectName(name);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.verticalHeader()->hide();
}

// Switches the background role along with the enabled state, so that an edit that takes no input
// is drawn on the button colour instead of the entry colour.
void enable(QWidget& control, bool on) {
    control.setEnabled(on);
    control.setBackgroundRole(on ? QPalette::Base : QPalette::Button);
}

/// A shadow edit: the last stop of a page's tab order, too small to see.
void shadow(QLineEdit& edit, const char* name) {
    // The edit stays enabled and focusable, because the focus arriving in it is the signal the
    // event filter acts on. Hiding or disabling it would take it out of the tab order.
    edit.setObjectName(name);
    edit.setFixedWidth(1);
    edit.setFrame(false);
}

} // namespace

// ---- Units -------------------------------------------------------------------------------------------------------

StockUnitsPage::StockUnitsPage(WindowHost& host, const StockUnitsSheet& sheet, std::shared_ptr<StockUnitsDesk> desk,
                               QWidget* parent)
    : QWidget{parent}, host_{host}, desk_{std::move(desk)}, decimals_{sheet.quantityDecimals} {
    setObjectName("tsOlcuBirim");
    setWindowTitle(qt(sheet.caption));
    // This has to come first: units_ gets its combo boxes here, and the layout and the tab order
    // below use those pointers.
    buildFixedUnits(sheet);
    buildFurtherUnits(sheet);
    buildSelection(sheet);
    shadow(GolgeOlcu_, "GolgeOlcu");
    // The focus arriving here makes eventFilter emit nextPage.
    GolgeOlcu_.installEventFilter(this);

    auto* page = new QGridLayout{this};
    auto* fixed = new QFormLayout;
    fixed->addRow(qt(label(sheet.labels, "OLCU_BR1")), units_[0]);
    // The second and third unit have a numerator and a denominator beside them. Index 1 is
    // captioned by "OLCU_BR2" and index 2 by "OLCU_BR3", while both rows share the captions of
    // PAY_1 and PAYDA_1.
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
    page->setRowStretch(1, 1);

    // The tab order runs over the card's units, the selection, the further units and ends in the shadow edit.
    QWidget* order[] = {units_[0],   units_[1],       &PAY_1_,      &PAYDA_1_,     units_[2],    &PAY_2_,
                        &PAYDA_2_,   &FIAT_BIRIMI_,   &neOlcuBr1_,  &neOlcuBr2_,   &OlcuBirimi_, &Aciklama_,
                        &Pay_,       &Payda_,         &ZodAgirlik_, &BrutAgirlik_, &En_,         &Boy_,
                        &Yukseklik_, &GolgeOlcGiris_, &GolgeOlcu_};
    // Chains neighbours in pairs: 21 controls take 20 calls. Both widgets of a pair must be in the
    // same window, so this runs after the layouts have taken the controls in. A control added to
    // the page needs its place in the array too.
    for (std::size_t next = 1; next < std::size(order); ++next) setTabOrder(order[next - 1], order[next]);
}

// Makes the combo boxes of the card's own units, names the ratio edits and connects the button
// that derives further units from them. The values come later, in showItem.
void StockUnitsPage::buildFixedUnits(const StockUnitsSheet& sheet) {
    for (std::size_t unit = 0; unit < units_.size(); ++unit) {
        // The page owns the box as its parent; units_ merely points to it.
        auto* box = new QComboBox{this};
        box->setObjectName(qt("OLCU_BR" + std::to_string(unit + 1)));
        box->setEditable(true);
        // The list holds what the desk knows. Without NoInsert, Enter would add the typed text to
        // it; this way the text stays in the edit, where fields() reads it.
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
    // A denominator is checked by leaveDenominator when it loses the focus; the numerators have no
    // such check.
    PAYDA_1_.installEventFilter(this);
    PAYDA_2_.installEventFilter(this);
    FIAT_BIRIMI_.setObjectName("FIAT_BIRIMI");
    // The list of price units is rebuilt when this box gets the focus, so it offers the units as
    // they are typed at that moment.
    FIAT_BIRIMI_.installEventFilter(this);
    btnOlcuGuncelle_.setObjectName("btnOlcuGuncelle");
    btnOlcuGuncelle_.setText(qt(label(sheet.labels, "btnOlcuGuncelle")));
    connect(&btnOlcuGuncelle_, &QPushButton::clicked, this, guardedOn(*this, [this] { updateFromFixedUnits(); }));
}

// Builds the grid of the item's further units and, below it, one line of edits for entering or
// changing a unit. The object names and parents set up here are used later: storeRow finds an edit
// by its name, and unitsKey knows the entry by its parent.
void StockUnitsPage::buildFurtherUnits(const StockUnitsSheet& sheet) {
    gbCokluOlculer_.setObjectName("gbCokluOlculer");
    gbCokluOlculer_.setTitle(qt(label(sheet.labels, "gbCokluOlculer")));
    // Makes a number column from a pointer to member, so the seven number columns share one
    // formatter. The lambda keeps this and reads host_ and decimals_ when a cell is drawn.
    const auto number = [this](double StockUnitRow::* value) -> RecordColumn<StockUnitRow> {
        return {{},
                [this, value](const StockUnitRow& row) { return qt(host_.formatNumber(decimals_, true, row.*value)); },
                true};
    };
    // The cells must stand in the order of sheet.gridTitles, since prepareGrid pairs them by
    // position.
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
    // ClickFocus leaves the grid out of the tab order, so Tab goes through the entry edits without
    // stopping here. The filter below gives the grid its F5, F7, F8 and Delete keys.
    xgStBirim_.setFocusPolicy(Qt::ClickFocus);
    xgStBirim_.setMinimumHeight(120);
    xgStBirim_.installEventFilter(this);
    // A double click takes the row into the entry edits for change. The row number is checked
    // against the records before it is used as an index.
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
    // Captions lie in row 0 and edits in row 1, one column for each entry.
    auto* entry = new QGridLayout;
    int column = 0;
    for (const auto& [edit, name] : entries) {
        // One name serves as the object name and as the key of the caption. storeRow searches for
        // the refused edit by this object name, so a name changed here must also change in what
        // the desk reports.
        edit->setObjectName(name);
        entry->addWidget(new QLabel{qt(label(sheet.labels, name)), &gbCokluOlculer_}, 0, column);
        // The unit shares its cell with the lookup button. The nested layout is added here, and
        // the continue skips the plain addWidget below, which would take the edit out of it again.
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
    // A click on the button leaves the focus where it is, and Tab passes it by.
    NROlcuBirimi_.setFocusPolicy(Qt::NoFocus);
    NROlcuBirimi_.setProperty("LUTableName", "Stbirim");
    // Column 1 is the unit and column 2 its description; the rows offered are narrowed to the
    // shown item by the LURestriction that showItem sets.
    NROlcuBirimi_.setColumn(1, qt(label(sheet.labels, "OlcuBirimi")), stringField, "OlcuBirimi");
    NROlcuBirimi_.setColumn(2, qt(label(sheet.labels, "Aciklama")), stringField, "Aciklama");
    NROlcuBirimi_.setLUFormCaption(qt(label(sheet.labels, "NROlcuBr")));
    NROlcuBirimi_.setLUCustomEdit(&OlcuBirimi_);
    connect(&NROlcuBirimi_, &TRehberBtn::OnClick, this, guardedOn(*this, [this] {
        // An empty lastValue leaves the entry as it stands. Otherwise leaveUnit brings up the
        // stored values of the unit, just as after typing it.
        if (NROlcuBirimi_.lastValue().isEmpty()) return;
        leaveUnit();
        OlcuBirimi_.setFocus();
    }));
    // While the further units have the focus, the card's record keys work on them.
    for (const auto& [edit, name] : entries) edit->installEventFilter(this);
    // This stop ends the entry line: tabbing out of the last number reaches it, and eventFilter
    // then stores the unit and returns to the first edit.
    shadow(GolgeOlcGiris_, "GolgeOlcGiris");
    GolgeOlcGiris_.installEventFilter(this);
    entry->addWidget(&GolgeOlcGiris_, 1, column);
    // Setting the layout on the group box makes the box the parent of the widgets in it, those of
    // the nested layouts included. unitsKey and the ShortcutOverride branch of eventFilter compare
    // parent() with this box, so an extra container widget around the edits would cut them off
    // from the record keys.
    auto* box = new QVBoxLayout{&gbCokluOlculer_};
    box->addWidget(&xgStBirim_, 1);
    box->addLayout(entry);
}

// Builds the two selection rows, each with a unit to type, a lookup button and a description. The
// lists name the controls in step, so one loop sets up both rows.
void StockUnitsPage::buildSelection(const StockUnitsSheet& sheet) {
    PnlBirimSec_.setObjectName("PnlBirimSec");
    PnlBirimSec_.setTitle(qt(label(sheet.labels, "PnlBirimSec")));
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
        // The description is filled from the desk by showSelection and leaveSelection and takes no
        // typing.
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
            guardedOn(*this, [this] { leaveSelection(neOlcuBr1_, neOlcuBrAcik1_, fields_.I_YEDEK1); }));
    // The first selection keeps its number in I_YEDEK1, the second in L_YEDEK1. leaveSelection
    // gets a reference into fields_, so the number is in the record at once and fields() returns
    // it without reading these edits.
    connect(&NROlcuBr2_, &TRehberBtn::OnClick, this,
            guardedOn(*this, [this] { leaveSelection(neOlcuBr2_, neOlcuBrAcik2_, fields_.L_YEDEK1); }));
}

// Makes the page show another item. code, fields and stored are kept first, because the refresh
// methods called below read them. An exception from the desk goes to the caller and can leave the
// page partly filled.
void StockUnitsPage::showItem(const std::string& code, const StockUnitFields& fields, bool stored) {
    code_ = code;
    fields_ = fields;
    stored_ = stored;
    for (std::size_t unit = 0; unit < units_.size(); ++unit) {
        auto& box = *units_[unit];
        box.clear();
        // The desk counts units from 1, the array from 0: index 0 asks for the known units of
        // OLCU_BR1.
        for (const auto& known : desk_->knownUnits(static_cast<int>(unit) + 1)) box.addItem(qt(known));
        // Adding the first entry to an empty combo box makes it the current one. Taking the choice
        // back also empties the edit, so the item's own unit is written afterwards; that way a
        // unit missing from the list still shows.
        box.setCurrentIndex(-1);
        box.setEditText(qt(fields.units[unit]));
    }
    // Numbers go out through host_.formatNumber and come back in fields() through
    // host_.readNumber.
    const auto number = [this](double value) { return qt(host_.formatNumber(decimals_, true, value)); };
    PAY_1_.setText(number(fields.PAY_1));
    PAYDA_1_.setText(number(fields.PAYDA_1));
    PAY_2_.setText(number(fields.PAY2));
    PAYDA_2_.setText(number(fields.PAYDA2));
    // The restriction of the selection lookups follows the item: the code is quoted as the lookup's SQL literal.
    QString quoted = qt(code);
    // An apostrophe in the code would end the literal early, so it is doubled: 5'A becomes 5''A
    // and the restriction reads Tip='S' And Kod ='5''A'.
    quoted.replace("'", "''");
    for (auto* button : {&NROlcuBr1_, &NROlcuBr2_, &NROlcuBirimi_})
        button->setProperty("LURestriction", "Tip='S' And Kod ='" + quoted + "'");
    // The selection edits are filled before refreshPriceUnits runs, since that reads their text
    // for the list.
    showSelection(fields.I_YEDEK1, neOlcuBr1_, neOlcuBrAcik1_);
    showSelection(fields.L_YEDEK1, neOlcuBr2_, neOlcuBrAcik2_);
    refreshPriceUnits();
    // These parts work with what is kept under the item's code, so they stay off until the item is
    // stored. Tab skips disabled controls and then goes from FIAT_BIRIMI_ straight to the shadow
    // edit.
    for (QWidget* part : std::initializer_list<QWidget*>{&btnOlcuGuncelle_, &gbCokluOlculer_, &PnlBirimSec_})
        part->setEnabled(stored);
    // Empties the entry line, which may still hold a unit of the item shown before.
    editRow({});
    refreshRows();
}

// Goes from the stored number to the unit's text, the opposite way to leaveSelection. It checks
// nothing and leaves the focus alone.
void StockUnitsPage::showSelection(std::int32_t number, QLineEdit& unit, QLineEdit& description) {
    const auto chosen = desk_->selectionUnitByNumber(number);
    unit.setText(qt(chosen.unit));
    description.setText(qt(chosen.description));
}

// Starts from the record given to showItem and overwrites what has a control on this page. Members
// without one keep their value, and the two selection numbers are as leaveSelection last set them.
StockUnitFields StockUnitsPage::fields() const {
    auto fields = fields_;
    for (std::size_t unit = 0; unit < units_.size(); ++unit)
        fields.units[unit] = units_[unit]->currentText().trimmed().toStdString();
    const auto number = [this](const QLineEdit& edit) { return host_.readNumber(textOf(edit)); };
    fields.PAY_1 = number(PAY_1_);
    fields.PAYDA_1 = number(PAYDA_1_);
    fields.PAY2 = number(PAY_2_);
    fields.PAYDA2 = number(PAYDA_2_);
    // With nothing chosen, the digit of the shown record stays. A digit that is not in the list is
    // thus returned unchanged instead of being emptied.
    if (FIAT_BIRIMI_.currentIndex() >= 0) fields.FIAT_BIRIMI = FIAT_BIRIMI_.currentData().toString().toStdString();
    return fields;
}

// Rebuilds the list of price units from the units as typed and the two selections. An entry
// carries its position as data, so the stored value is a digit and not the unit's name: the second
// entry has the data "2".
void StockUnitsPage::refreshPriceUnits() {
    const auto digit = FIAT_BIRIMI_.count() > 0 && FIAT_BIRIMI_.currentIndex() >= 0
                           ? FIAT_BIRIMI_.currentData().toString()
                           : qt(fields_.FIAT_BIRIMI);
    // A copy with the typed units, so that the list follows changes that are not stored yet;
    // fields_ itself is left as it was.
    auto current = fields_;
    for (std::size_t unit = 0; unit < units_.size(); ++unit)
        current.units[unit] = units_[unit]->currentText().trimmed().toStdString();
    // Clearing and refilling would signal the changing index at each stage. The blocker holds
    // these signals back, the one for the restored choice included.
    const QSignalBlocker quiet{FIAT_BIRIMI_};
    FIAT_BIRIMI_.clear();
    // Digits start at 1 while combo indexes start at 0, which is why the choice is found by data:
    // "2" is at index 1.
    int index = 1;
    for (const auto& item : priceUnitItems(current, textOf(neOlcuBr1_), textOf(neOlcuBr2_)))
        FIAT_BIRIMI_.addItem(qt(item), QString::number(index++));
    // A digit other than 1 to 5 chooses nothing.
    FIAT_BIRIMI_.setCurrentIndex(FIAT_BIRIMI_.findData(digit));
}

// Reloads the grid from the desk. An item that is not stored gets an empty grid, and the desk is
// not asked for it.
void StockUnitsPage::refreshRows() {
    unitRows_.setRecords(stored_ ? desk_->rows(code_) : std::vector<StockUnitRow>{});
    xgStBirim_.resizeColumnsToContents();
}

// Fills the entry line from a row without moving the focus. An empty row, editRow({}), clears the
// texts and shows the default numbers, which is how a new unit is started.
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

// Reads the entry line back into a row; storeRow is its user. The unit is trimmed here as in
// leaveUnit and unitsKey, so the three agree on which unit is meant. Designated initializers have
// to follow the order of the members in StockUnitRow.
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
    // The comparison is exact, upper and lower case included, apart from the trimmed blanks. An
    // empty edit changes nothing, so the focus can pass through without resetting the line.
    const auto unit = OlcuBirimi_.text().trimmed().toStdString();
    if (unit.empty()) return;
    const auto& rows = unitRows_.records();
    const auto found = std::ranges::find(rows, unit, &StockUnitRow::OlcuBirimi);
    editRow(found != rows.end() ? *found : StockUnitRow{.OlcuBirimi = unit});
}

// Stores the entry line through the desk, whose answer has three forms: nothing means stored, a
// name means refused because of that edit, and an empty text means refused with no edit to point
// to. Both refusals return before the grid is reloaded and the line is cleared.
void StockUnitsPage::storeRow() {
    auto row = typedRow();
    const auto refusal = desk_->storeRow(code_, row);
    if (refusal && !refusal->empty()) {
        // The name is looked up among the edits of the group box; if none has it, the focus stays
        // where it is.
        if (auto* field = gbCokluOlculer_.findChild<QLineEdit*>(qt(*refusal))) field->setFocus();
        return;
    }
    if (refusal) return;
    // After storing, the grid shows the new state and the line is empty for the next unit.
    refreshRows();
    editRow({});
    OlcuBirimi_.setFocus();
}

// Removes the grid's current row. F7 from the entry line makes the typed unit current before it
// calls this.
void StockUnitsPage::removeRow() {
    const auto& rows = unitRows_.records();
    const int row = xgStBirim_.currentIndex().row();
    // Without a current row the index is -1, and then nothing is removed.
    if (row < 0 || row >= std::ssize(rows)) return;
    desk_->removeRow(code_, rows[static_cast<std::size_t>(row)].OlcuBirimi);
    refreshRows();
    OlcuBirimi_.setFocus();
}

/// F5 stores the unit being entered, F7 removes the one chosen in the grid or typed, F8 starts a new one; Delete in the
/// grid removes too. True when the key was the units' own.
bool StockUnitsPage::unitsKey(QObject* watched, int key) {
    // The keys count when they come from the grid or from an edit whose parent is the group box.
    // The entry's shadow edit has the same parent and is left out by name. A false result hands
    // the key on to its usual handling.
    const bool inGrid = watched == &xgStBirim_;
    const bool inEntry = !inGrid && watched->parent() == &gbCokluOlculer_ && watched != &GolgeOlcGiris_;
    if (!inGrid && !inEntry) return false;
    switch (key) {
    case Qt::Key_F5: guardedOn(*this, [this] { storeRow(); })(); return true;
    case Qt::Key_F7:
        guardedOn(*this, [this, inGrid] {
            if (!inGrid) {
                // In the entry line the typed unit decides, not the row marked in the grid. It is
                // searched among the loaded rows and made current, because removeRow works on the
                // current row.
                const auto& rows = unitRows_.records();
                const auto found =
                    std::ranges::find(rows, OlcuBirimi_.text().trimmed().toStdString(), &StockUnitRow::OlcuBirimi);
                // A unit that is not in the grid ends here; going on would remove the row that
                // happens to be current.
                if (found == rows.end()) return;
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
        // In an edit, Delete has to go on deleting characters, so it removes a unit from the grid
        // alone.
        if (!inGrid) return false;
        guardedOn(*this, [this] { removeRow(); })();
        return true;
    default: return false;
    }
}

// Hands the typed state of the card's units, not the stored one, to the desk to update the further
// units. With no unit filled in there is nothing to derive, and the desk is not called. The grid
// is reloaded when the desk reports a count above 0.
void StockUnitsPage::updateFromFixedUnits() {
    const auto current = fields();
    if (std::ranges::all_of(current.units, [](const std::string& unit) { return unit.empty(); })) return;
    if (desk_->updateFromFixedUnits(code_, current) > 0) refreshRows();
}

// The whole part decides: 0.5 truncates to 0 and sends the focus back, 1.5 truncates to 1 and
// passes. The text is left as typed, to be corrected in place.
void StockUnitsPage::leaveDenominator(QLineEdit& edit) {
    if (std::trunc(host_.readNumber(textOf(edit))) == 0) edit.setFocus();
}

// Checks a selection unit against the item's units and writes its number through the reference,
// which points into fields_. An empty edit gives 0, a known unit its number and description. It
// runs both when the edit is left and after the lookup.
void StockUnitsPage::leaveSelection(QLineEdit& unit, QLineEdit& description, std::int32_t& number) {
    description.clear();
    const auto typed = unit.text().trimmed().toStdString();
    if (typed.empty()) {
        number = 0;
    } else if (const auto chosen = desk_->selectionUnit(code_, typed); chosen.number == 0) {
        // A number of 0 from the desk stands for a unit the item does not have. The edit is
        // emptied and gets the focus back. The price units are not refreshed on this path; that
        // happens when the edit is left again with an empty or known unit.
        unit.clear();
        number = 0;
        unit.setFocus();
        return;
    } else {
        description.setText(qt(chosen.description));
        number = chosen.number;
    }
    // The selection units are part of the price unit list, so the list has to follow a changed
    // selection.
    refreshPriceUnits();
}

// Receives the events of the controls that were given this filter. Focus changes start the checks,
// and key events serve the units' record keys. A handled key is swallowed; other events go on to
// their control.
bool StockUnitsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == &GolgeOlcGiris_) {
            // The focus moves first and the row is stored second, because storeRow may put the
            // focus on a refused edit, and a move after it would undo that.
            OlcuBirimi_.setFocus();
            guardedOn(*this, [this] { storeRow(); })();
        } else if (watched == &GolgeOlcu_) {
            emit nextPage();
        } else if (watched == &FIAT_BIRIMI_) {
            // Units typed since the last rebuild show up in the list before it can be opened.
            refreshPriceUnits();
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Gives null for a watched object that is not a line edit, such as the grid. Null equals
        // none of the addresses compared below, and the last branch tests for it before using the
        // pointer.
        auto* edit = qobject_cast<QLineEdit*>(watched);
        guardedOn(*this, [this, edit] {
            if (edit == &PAYDA_1_ || edit == &PAYDA_2_)
                leaveDenominator(*edit);
            else if (edit == &neOlcuBr1_)
                leaveSelection(neOlcuBr1_, neOlcuBrAcik1_, fields_.I_YEDEK1);
            else if (edit == &neOlcuBr2_)
                leaveSelection(neOlcuBr2_, neOlcuBrAcik2_, fields_.L_YEDEK1);
            else if (edit == &OlcuBirimi_)
                leaveUnit();
            else if (edit != nullptr && edit->parent() != nullptr &&
                     std::ranges::find(units_, edit->parent()) != units_.end())
                refreshPriceUnits();
        })();
    } else if (event->type() == QEvent::ShortcutOverride) {
        // The card's shortcuts of these keys wait while the further units have the focus.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt asks with ShortcutOverride before it fires a shortcut. Accepting it makes the key
        // arrive as an ordinary KeyPress, which the branch below hands to unitsKey. Without this,
        // a shortcut of the card on the same key would take it first.
        if ((key == Qt::Key_F5 || key == Qt::Key_F7 || key == Qt::Key_F8) &&
            (watched == &xgStBirim_ || watched->parent() == &gbCokluOlculer_))
            event->accept();
    } else if (event->type() == QEvent::KeyPress && unitsKey(watched, static_cast<QKeyEvent*>(event)->key())) {
        // True ends the handling here, so the control itself does not see the key.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Prices ------------------------------------------------------------------------------------------------------

StockPricesPage::StockPricesPage(WindowHost& host, const StockPricesSheet& sheet, std::shared_ptr<StockPricesDesk> desk,
                                 QWidget* parent)
    : QWidget{parent}, host_{host}, desk_{std::move(desk)}, decimals_{sheet.priceDecimals} {
    setObjectName("fiyatbilgi");
    setWindowTitle(qt(sheet.caption));
    auto* prices = new QGridLayout;
    // Lays out four sales and four purchase prices side by side. The number in a name is the index
    // plus 1: index 1 gives SATIS_FIAT2 and ALIS_FIAT2, both in grid row 1.
    for (std::size_t number = 0; number < 4; ++number) {
        const auto suffix = std::to_string(number + 1);
        for (const bool sales : {true, false}) {
            const auto name = (sales ? "SATIS_FIAT" : "ALIS_FIAT") + suffix;
            auto* edit = new QLineEdit{this};
            edit->setObjectName(qt(name));
            edit->setAlignment(Qt::AlignRight);
            (sales ? sales_ : purchases_)[number] = edit;
            // Sales prices take columns 0 and 1 for caption and edit, purchase prices columns 2
            // and 3.
            const int column = sales ? 0 : 2;
            prices->addWidget(new QLabel{qt(label(sheet.labels, name)), this}, static_cast<int>(number), column);
            prices->addWidget(edit, static_cast<int>(number), column + 1);
        }
    }
    const std::pair<QWidget*, const char*> names[] = {{&ALIS_DOV_TIP_, "ALIS_DOV_TIP"},
                                                      {&DOV_ALIS_FIAT_, "DOV_ALIS_FIAT"},
                                                      {&DOV_MAL_FIAT_, "DOV_MAL_FIAT"},
                                                      {&SAT_DOV_TIP_, "SAT_DOV_TIP"},
                                                      {&DOV_SATIS_FIAT_, "DOV_SATIS_FIAT"},
                                                      {&AlDovTipIsim_, "AlDovTipIsim"},
                                                      {&SatDovTipIsim_, "SatDovTipIsim"},
                                                      {&DovizRehberBtn1_, "DovizRehberBtn1"},
                                                      {&DovizRehberBtn2_, "DovizRehberBtn2"},
                                                      {&ozelfiyat_, "ozelfiyat"},
                                                      {&fiyatkodu_, "fiyatkodu"},
                                                      {&fiyatsirasi_, "fiyatsirasi"},
                                                      {&fytkodbut_, "fytkodbut"}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    for (auto* edit : {&DOV_ALIS_FIAT_, &DOV_MAL_FIAT_, &DOV_SATIS_FIAT_, &fiyatsirasi_})
        edit->setAlignment(Qt::AlignRight);
    // The two currency codes are checked by leaveCurrency when they lose the focus.
    ALIS_DOV_TIP_.installEventFilter(this);
    SAT_DOV_TIP_.installEventFilter(this);
    fiyatkodu_.setMaxLength(8);

    // Both currency buttons look into KUR with the same columns; they differ in the edit they
    // serve, which is set below.
    for (auto* button : {&DovizRehberBtn1_, &DovizRehberBtn2_}) {
        button->setProperty("LUTableName", "KUR");
        button->setColumn(1, qt(label(sheet.labels, "KUR.SIRA")), smallintField, "SIRA");
        button->setColumn(2, qt(label(sheet.labels, "KUR.ISIM")), stringField, "ISIM");
        button->setLUFormCaption(qt(label(sheet.labels, "KUR")));
        button->setFocusPolicy(Qt::NoFocus);
    }
    DovizRehberBtn1_.setLUCustomEdit(&ALIS_DOV_TIP_);
    DovizRehberBtn2_.setLUCustomEdit(&SAT_DOV_TIP_);
    // The edit gets the focus after the lookup in any case; its check runs when it is left.
    connect(&DovizRehberBtn1_, &TRehberBtn::OnClick, this, [this] { ALIS_DOV_TIP_.setFocus(); });
    connect(&DovizRehberBtn2_, &TRehberBtn::OnClick, this, [this] { SAT_DOV_TIP_.setFocus(); });
    fytkodbut_.setProperty("LUTableName", "STOKFIATKOD");
    fytkodbut_.setColumn(1, qt(label(sheet.labels, "STOKFIATKOD.FIYATKODU")), stringField, "FIYATKODU");
    fytkodbut_.setColumn(2, qt(label(sheet.labels, "STOKFIATKOD.ACIKLAMA")), stringField, "ACIKLAMA");
    fytkodbut_.setLUFormCaption(qt(label(sheet.labels, "STOKFIATKOD")));
    // This lookup has no check attached: what stands in fiyatkodu_ is read by fields() as it is.
    fytkodbut_.setLUCustomEdit(&fiyatkodu_);
    fytkodbut_.setFocusPolicy(Qt::NoFocus);

    auto* currencies = new QFormLayout;
    // Puts code, button and name into one row and lets the name take the spare width. The form
    // layout takes over the returned row in addRow.
    const auto currency = [](QLineEdit& edit, TRehberBtn& button, QLabel& name) {
        edit.setMaximumWidth(60);
        auto* row = new QHBoxLayout;
        row->addWidget(&edit);
        row->addWidget(&button);
        row->addWidget(&name, 1);
        return row;
    };
    currencies->addRow(qt(label(sheet.labels, "ALIS_DOV_TIP")),
                       currency(ALIS_DOV_TIP_, DovizRehberBtn1_, AlDovTipIsim_));
    currencies->addRow(qt(label(sheet.labels, "DOV_ALIS_FIAT")), &DOV_ALIS_FIAT_);
    currencies->addRow(qt(label(sheet.labels, "DOV_MAL_FIAT")), &DOV_MAL_FIAT_);
    currencies->addRow(qt(label(sheet.labels, "SAT_DOV_TIP")),
                       currency(SAT_DOV_TIP_, DovizRehberBtn2_, SatDovTipIsim_));
    currencies->addRow(qt(label(sheet.labels, "DOV_SATIS_FIAT")), &DOV_SATIS_FIAT_);

    ozelfiyat_.setTitle(qt(label(sheet.labels, "ozelfiyat")));
    auto* special = new QFormLayout{&ozelfiyat_};
    auto* code = new QHBoxLayout;
    code->addWidget(&fiyatkodu_);
    code->addWidget(&fytkodbut_);
    special->addRow(qt(label(sheet.labels, "fiyatkodu")), code);
    special->addRow(qt(label(sheet.labels, "fiyatsirasi")), &fiyatsirasi_);
    // Without the price-list system the special price is not the person's to give.
    for (QWidget* part : std::initializer_list<QWidget*>{&fiyatkodu_, &fiyatsirasi_})
        enable(*part, sheet.priceListSystem);
    // The button has no entry background to change, so it is switched directly. Switched-off
    // controls still hold the item's values, and fields() reads them back like the others.
    fytkodbut_.setEnabled(sheet.priceListSystem);

    auto* page = new QGridLayout{this};
    page->addLayout(prices, 0, 0, 1, 2);
    page->addLayout(currencies, 1, 0);
    page->addWidget(&ozelfiyat_, 1, 1, Qt::AlignTop);
    page->setRowStretch(2, 1);
}

// The one place that sets the decimals for the prices, so that showItem formats them alike.
QString StockPricesPage::price(double value) const {
    return qt(host_.formatNumber(decimals_, false, value));
}

double StockPricesPage::number(const QLineEdit& edit) const {
    return host_.readNumber(textOf(edit));
}

// Keeps the record as the base for fields() and then fills the edits. Setting the texts here does
// not run the currency check, which hangs on the loss of focus.
void StockPricesPage::showItem(const StockPriceFields& fields) {
    fields_ = fields;
    for (std::size_t number = 0; number < 4; ++number) {
        sales_[number]->setText(price(fields.SATIS_FIAT[number]));
        purchases_[number]->setText(price(fields.ALIS_FIAT[number]));
    }
    ALIS_DOV_TIP_.setText(QString::number(fields.ALIS_DOV_TIP));
    SAT_DOV_TIP_.setText(QString::number(fields.SAT_DOV_TIP));
    DOV_ALIS_FIAT_.setText(price(fields.DOV_ALIS_FIAT));
    DOV_MAL_FIAT_.setText(price(fields.DOV_MAL_FIAT));
    DOV_SATIS_FIAT_.setText(price(fields.DOV_SATIS_FIAT));
    fiyatkodu_.setText(qt(fields.fiyatkodu));
    fiyatsirasi_.setText(QString::number(fields.fiyatsirasi));
    // A currency without a name leaves its label empty. In contrast to leaveCurrency the focus is
    // not moved, as the value comes from the record and not from typing.
    const auto name = [this](std::int32_t currency) { return qt(desk_->currencyName(currency).value_or("")); };
    AlDovTipIsim_.setText(name(fields.ALIS_DOV_TIP));
    SatDovTipIsim_.setText(name(fields.SAT_DOV_TIP));
}

// Returns the shown record with the typed values over it, so members without a control on this
// page pass through unchanged.
StockPriceFields StockPricesPage::fields() const {
    auto fields = fields_;
    for (std::size_t index = 0; index < 4; ++index) {
        fields.SATIS_FIAT[index] = number(*sales_[index]);
        fields.ALIS_FIAT[index] = number(*purchases_[index]);
    }
    // toInt gives 0 for an empty edit or text that is not a whole number, so "" and "abc" both
    // return currency 0.
    fields.ALIS_DOV_TIP = ALIS_DOV_TIP_.text().trimmed().toInt();
    fields.SAT_DOV_TIP = SAT_DOV_TIP_.text().trimmed().toInt();
    fields.DOV_ALIS_FIAT = number(DOV_ALIS_FIAT_);
    fields.DOV_MAL_FIAT = number(DOV_MAL_FIAT_);
    fields.DOV_SATIS_FIAT = number(DOV_SATIS_FIAT_);
    fields.fiyatkodu = fiyatkodu_.text().trimmed().toStdString();
    fields.fiyatsirasi = fiyatsirasi_.text().trimmed().toInt();
    return fields;
}

/// A currency that KUR lacks sends the focus back; 0 and nothing need no name.
void StockPricesPage::leaveCurrency(QLineEdit& edit, QLabel& name) {
    // The old name goes first, so that it does not stand beside a code it does not belong to if
    // the check ends early.
    name.clear();
    const auto text = edit.text().trimmed();
    if (text.isEmpty() || text == "0") return;
    bool isNumber = false;
    const auto currency = text.toInt(&isNumber);
    // Text such as "12a" fails the conversion and is treated like an unknown currency without
    // asking the desk.
    const auto found = isNumber ? desk_->currencyName(currency) : std::nullopt;
    if (!found) {
        edit.setFocus();
        return;
    }
    name.setText(qt(*found));
}

// Reacts to the loss of focus alone and passes the event on afterwards, so the edit still finishes
// its own handling.
bool StockPricesPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == &ALIS_DOV_TIP_)
            guardedOn(*this, [this] { leaveCurrency(ALIS_DOV_TIP_, AlDovTipIsim_); })();
        else if (watched == &SAT_DOV_TIP_)
            guardedOn(*this, [this] { leaveCurrency(SAT_DOV_TIP_, SatDovTipIsim_); })();
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Totals ------------------------------------------------------------------------------------------------------

namespace {
// Fixes the order of the displays on the page and in displays_, which display() relies on. A name
// is also the object name and the caption key, so a new total needs an entry here and a value in
// showItem.
constexpr const char* totalNames[] = {
    "TOP_GIRIS_MIK",   "TOP_CIKIS_MIK", "TOPBAK",          "TOP_GIRIS_TUT",  "TOP_CIKIS_TUT",   "SON_GIR_ZOD_FIAT",
    "SON_GIR_BR_FIAT", "STOK_DAGITIM",  "MUS_TOP_SIPARIS", "MUS_TOP_TESLIM", "neMusBakiye",     "SAT_TOP_SIPARIS",
    "SAT_TOP_TESLIM",  "neSatBakiye",   "YOLMIK",          "BIRIM_MALIYET",  "CURBIRIM_MALIYET"};
} // namespace

StockTotalsPage::StockTotalsPage(WindowHost& host, const StockInformationSheet& sheet,
                                 std::shared_ptr<StockInformationDesk> desk, QWidget* parent)
    : QWidget{parent}, host_{host}, desk_{std::move(desk)}, decimals_{sheet.quantityDecimals} {
    setObjectName("StokTutMikTabSheet");
    setWindowTitle(qt(label(sheet.labels, "StokTutMikTabSheet")));
    auto* page = new QGridLayout{this};
    // Nine displays go below one another before the next pair of columns starts. Index 10 gives
    // column 10 / 9 * 2 = 2 and row 10 % 9 = 1. The 17 names fill 9 rows on the left and 8 on the
    // right, so the buttons have row 9 to themselves.
    constexpr int perColumn = 9;
    for (int index = 0; const auto* name : totalNames) {
        auto* edit = new QLineEdit{this};
        edit->setObjectName(name);
        readOnly(*edit);
        // Added in the order of totalNames, so that an index into the names is also the index of
        // the edit.
        displays_.push_back(edit);
        const int column = index / perColumn * 2;
        page->addWidget(new QLabel{qt(label(sheet.labels, name)), this}, index % perColumn, column);
        page->addWidget(edit, index % perColumn, column + 1);
        ++index;
    }
    stayicmbtn_.setObjectName("stayicmbtn");
    stharicmbtn_.setObjectName("stharicmbtn");
    stayicmbtn_.setText(qt(label(sheet.labels, "stayicmbtn")));
    stharicmbtn_.setText(qt(label(sheet.labels, "stharicmbtn")));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&stayicmbtn_);
    buttons->addWidget(&stharicmbtn_);
    page->addLayout(buttons, perColumn, 0, 1, 4);
    page->setRowStretch(perColumn + 1, 1);
    // code_ is read at the click, so the button opens the summary of the item shown then.
    connect(&stayicmbtn_, &QPushButton::clicked, this, guardedOn(*this, [this] { desk_->openMonthlySummary(code_); }));
    connect(&stharicmbtn_, &QPushButton::clicked, this,
            guardedOn(*this, [this] { desk_->openMovementSummary(code_); }));
}

// Finds an edit by the position of its name in totalNames. The string_view makes this a comparison
// of text and not of pointers. The name must be in the list, as the position is used as an index
// without a further check.
QLineEdit& StockTotalsPage::display(const char* name) {
    const auto found = std::ranges::find(totalNames, std::string_view{name});
    return *displays_[static_cast<std::size_t>(found - std::begin(totalNames))];
}

// Fills the displays for an item. The two unit costs come from the caller, the other figures from
// the desk's totals. The code is kept for the summary buttons.
void StockTotalsPage::showItem(const std::string& code, double unitCost, double currentUnitCost) {
    code_ = code;
    const auto totals = desk_->totals(code);
    const auto put = [this](const char* name, double value) {
        display(name).setText(qt(host_.formatNumber(decimals_, false, value)));
    };
    // The two balances are worked out here as ordered minus delivered: 100 ordered and 30
    // delivered show 70, and more delivered than ordered shows a negative number. Values are
    // placed by name, so the order of this list is free.
    const std::pair<const char*, double> values[] = {
        {"TOP_GIRIS_MIK", totals.TOP_GIRIS_MIK},
        {"TOP_CIKIS_MIK", totals.TOP_CIKIS_MIK},
        {"TOPBAK", totals.TOPBAK},
        {"TOP_GIRIS_TUT", totals.TOP_GIRIS_TUT},
        {"TOP_CIKIS_TUT", totals.TOP_CIKIS_TUT},
        {"SON_GIR_ZOD_FIAT", totals.SON_GIR_ZOD_FIAT},
        {"SON_GIR_BR_FIAT", totals.SON_GIR_BR_FIAT},
        {"STOK_DAGITIM", totals.STOK_DAGITIM},
        {"MUS_TOP_SIPARIS", totals.MUS_TOP_SIPARIS},
        {"MUS_TOP_TESLIM", totals.MUS_TOP_TESLIM},
        {"neMusBakiye", totals.MUS_TOP_SIPARIS - totals.MUS_TOP_TESLIM},
        {"SAT_TOP_SIPARIS", totals.SAT_TOP_SIPARIS},
        {"SAT_TOP_TESLIM", totals.SAT_TOP_TESLIM},
        {"neSatBakiye", totals.SAT_TOP_SIPARIS - totals.SAT_TOP_TESLIM},
        {"YOLMIK", totals.YOLMIK},
        {"BIRIM_MALIYET", unitCost},
        {"CURBIRIM_MALIYET", currentUnitCost},
    };
    for (const auto& [name, value] : values) put(name, value);
}

// ---- Warehouses --------------------------------------------------------------------------------------------------

StockWarehousesPage::StockWarehousesPage(WindowHost& host, const StockInformationSheet& sheet,
                                         std::shared_ptr<StockInformationDesk> desk, QWidget* parent)
    : QWidget{parent},
      host_{host},
      desk_{std::move(desk)},
      decimals_{sheet.quantityDecimals},
      flexible_{sheet.flexible} {
    setObjectName("DepoSheet");
    setWindowTitle(qt(label(sheet.labels, "DepoSheet")));
    // A copy, because the titles may be shortened for this page while the sheet stays as it is.
    auto titles = sheet.warehouseTitles;
    // Without configurations their two columns are left out.
    if (!flexible_ && titles.size() == 7) titles.erase(titles.begin(), titles.begin() + 2);
    using Row = WarehouseBalance;
    // Makes one number column from a pointer to member, used for the three quantities below.
    const auto number = [this](double Row::* value) -> RecordColumn<Row> {
        return {
            {}, [this, value](const Row& row) { return qt(host_.formatNumber(decimals_, false, row.*value)); }, true};
    };
    std::vector<RecordColumn<Row>> cells;
    // Has to agree with the titles kept above: with configurations there are 2 + 2 + 3 = 7
    // columns, without them 5. A cell too many or too few would shift texts under the wrong title.
    if (flexible_) {
        cells.push_back({{}, [](const Row& row) { return qt(row.YAPKOD); }});
        cells.push_back({{}, [](const Row& row) { return qt(row.YAPACIK); }});
    }
    cells.push_back({{}, [](const Row& row) { return QString::number(row.DEPO_KODU); }, true});
    cells.push_back({{}, [](const Row& row) { return qt(row.DEPO_ISMI); }});
    for (double Row::* value : {&Row::giris, &Row::cikis, &Row::bakiye}) cells.push_back(number(value));
    prepareGrid(Depo_Grid_, balances_, "Depo_Grid", titles, std::move(cells));
    auto* page = new QVBoxLayout{this};
    page->addWidget(&Depo_Grid_);
}

// The desk is asked before the grid is touched, so if it throws, the former rows stay. The column
// widths are fitted after the new rows are in.
void StockWarehousesPage::showItem(const std::string& code) {
    balances_.setRecords(desk_->warehouses(code));
    Depo_Grid_.resizeColumnsToContents();
}

// ---- Price list --------------------------------------------------------------------------------------------------

StockPriceListPage::StockPriceListPage(WindowHost& host, const StockInformationSheet& sheet,
                                       std::shared_ptr<StockInformationDesk> desk, QWidget* parent)
    : QWidget{parent}, host_{host}, desk_{std::move(desk)}, decimals_{sheet.priceDecimals} {
    setObjectName("fiatsheet");
    setWindowTitle(qt(label(sheet.labels, "fiatsheet")));
    using Row = PriceListRow;
    // The columns follow the order of sheet.priceListTitles: two texts, the prices, the two dates'
    // texts and the currency.
    std::vector<RecordColumn<Row>> cells{{{}, [](const Row& row) { return qt(row.a_s); }},
                                         {{}, [](const Row& row) { return qt(row.FIYATGRUBU); }}};
    // One column for each element of fiyat, with the number taken from the type, so the columns
    // follow if the array changes its size. at is captured by value, which ties a column to its
    // own price.
    for (std::size_t at = 0; at < std::tuple_size_v<decltype(Row::fiyat)>; ++at)
        cells.push_back(
            {{}, [this, at](const Row& row) { return qt(host_.formatNumber(decimals_, false, row.fiyat[at])); }, true});
    cells.push_back({{}, [](const Row& row) { return qt(row.BASTAR); }});
    cells.push_back({{}, [](const Row& row) { return qt(row.BITTAR); }});
    cells.push_back({{}, [](const Row& row) { return QString::number(row.FIYATDOVIZTIPI); }, true});
    prepareGrid(fiatGrid_, prices_, "fiatGrid", sheet.priceListTitles, std::move(cells));
    auto* page = new QVBoxLayout{this};
    page->addWidget(&fiatGrid_);
}

void StockPriceListPage::showItem(const std::string& code) {
    prices_.setRecords(desk_->priceList(code));
    fiatGrid_.resizeColumnsToContents();
}

// ---- Configurations ----------------------------------------------------------------------------------------------

StockConfigurationsPage::StockConfigurationsPage(WindowHost& host, const StockInformationSheet& sheet,
                                                 std::shared_ptr<StockInformationDesk> desk, QWidget* parent)
    : QWidget{parent}, host_{host}, desk_{std::move(desk)} {
    setObjectName("EsnekTab");
    setWindowTitle(qt(label(sheet.labels, "EsnekTab")));
    using Row = ConfigurationRow;
    // The formula total has a fixed 2 as its decimals argument; this page takes no decimals from
    // the sheet.
    prepareGrid<Row>(
        xgStokYapKod_, configurations_, "xgStokYapKod", sheet.configurationTitles,
        {{{}, [](const Row& row) { return qt(row.YAPKOD); }},
         {{}, [](const Row& row) { return qt(row.YAPACIK); }},
         {{}, [](const Row& row) { return qt(row.MAMULMU); }},
         {{}, [](const Row& row) { return qt(row.BILESENMI); }},
         {{}, [this](const Row& row) { return qt(host_.formatNumber(2, true, row.XFORMUL_TOPLAMI)); }, true},
         {{}, [](const Row& row) { return qt(row.OTOREC); }}});
    auto* page = new QVBoxLayout{this};
    page->addWidget(&xgStokYapKod_);
}

// Replaces the rows with those of the item and then fits the columns to them.
void StockConfigurationsPage::showItem(const std::string& code) {
    configurations_.setRecords(desk_->configurations(code));
    xgStokYapKod_.resizeColumnsToContents();
}

// ---- Currencies --------------------------------------------------------------------------------------------------

StockCurrenciesPage::StockCurrenciesPage(WindowHost& host, const StockInformationSheet& sheet,
                                         std::shared_ptr<StockInformationDesk> desk, QWidget* parent)
    : QWidget{parent}, host_{host}, desk_{std::move(desk)} {
    setObjectName("DovizBilgileri");
    setWindowTitle(qt(label(sheet.labels, "DovizBilgileri")));
    using Row = CurrencyTotal;
    // showRow reads these cells by column number, 0 for the currency up to 3 for the exits, so a
    // change of order here has to be made there too.
    prepareGrid<Row>(DovBil_Grd_, totals_, "DovBil_Grd", sheet.currencyTitles,
                     {{{}, [](const Row& row) { return QString::number(row.currency); }, true},
                      {{}, [](const Row& row) { return qt(row.name); }},
                      {{}, [this](const Row& row) { return qt(host_.formatNumber(2, false, row.entries)); }, true},
                      {{}, [this](const Row& row) { return qt(host_.formatNumber(2, false, row.exits)); }, true}});
    connect(&DovBil_Grd_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { showRow(index.row()); });
    auto* summary = new QFormLayout;
    const std::pair<QLineEdit*, const char*> edits[] = {
        {&dovtip_, "dovtip"}, {&dovisim_, "dovisim"}, {&alact_, "alact"}, {&borct_, "borct"}, {&bak_, "bak"}};
    // These edits are read-only but can still take the focus, which allows their text to be
    // selected and copied.
    for (const auto& [edit, name] : edits) {
        edit->setObjectName(name);
        edit->setReadOnly(true);
        summary->addRow(qt(label(sheet.labels, name)), edit);
    }
    auto* page = new QVBoxLayout{this};
    page->addWidget(&DovBil_Grd_, 1);
    page->addLayout(summary);
}

void StockCurrenciesPage::showItem(const std::string& code) {
    // The summary belongs to a row of the item shown before, so it is emptied before the desk is
    // asked; it fills again with the next double click.
    for (auto* edit : {&dovtip_, &dovisim_, &alact_, &borct_, &bak_}) edit->clear();
    // No result and an empty result differ: without a result the grid keeps its rows, while an
    // empty list clears it.
    auto totals = desk_->currencyTotals(code);
    if (!totals) return; // the page keeps what it had
    totals_.setRecords(std::move(*totals));
    DovBil_Grd_.resizeColumnsToContents();
}

// Copies a grid row into the summary. It takes the texts from the model, so the summary shows the
// figures exactly as the grid does. A row outside the model is ignored.
void StockCurrenciesPage::showRow(int row) {
    if (row < 0 || row >= totals_.rowCount()) return;
    const auto cell = [&](int column) { return totals_.text(row, column); };
    dovtip_.setText(cell(0));
    dovisim_.setText(cell(1));
    alact_.setText(cell(2));
    borct_.setText(cell(3));
    // The difference is worked out from the shown texts, read back through the host, and has no
    // sign: entries of 100 with exits of 130 give 30, the same as the other way round.
    const auto difference = std::abs(host_.readNumber(cell(2).toStdString()) - host_.readNumber(cell(3).toStdString()));
    bak_.setText(qt(host_.formatNumber(3, false, difference)));
}

} // namespace talvoren::ui
