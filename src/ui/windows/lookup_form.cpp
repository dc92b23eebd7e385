/*
 * Runs a modal search over a table and hands back what was taken. openLookup turns a LookupRequest
 * into a sheet, gets a desk for it from the host, shows the window and reads the answer once it
 * has closed. In the window, search() asks the desk for rows and refills the grid from rows_,
 * whose index is one less than the grid's row. take() and mark() read that same rows_, so grid and
 * rows_ have to change together. The functions at the end differ in what they read from the closed
 * window.
 */
#include "ui/windows/lookup_form.hpp"

#include "ui/controls/lookup_button.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/forms/warning.hpp"
#include "ui/windows/guarded.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace talvoren::ui {
namespace {

constexpr int generalModuleIndex = 23; // module 255
constexpr int titleMessage = 4901;
constexpr int moreRowsMessage = 4906;
constexpr int mrOk = 1;

} // namespace

// The desk is kept by reference and has to outlive the window; the sheet is moved in and owned.
TfrmRehber::TfrmRehber(WindowHost& host, TableLookupSheet sheet, TableLookupDesk& desk)
    : TKavForm{host, nullptr, WithModuleIndex{generalModuleIndex}}, sheet_{std::move(sheet)}, desk_{desk} {
    setObjectName("frmRehber");
    setWindowFlag(Qt::Dialog);
    setWindowTitle(sheet_.caption.empty() ? tagText(titleMessage) : qt(sheet_.caption));
    const std::tuple<QObject*, const char*, int> named[] = {
        {&lblSaha_, "lblSaha", 4902},   {&cmbSaha_, "cmbSaha", 0},     {&lblAra_, "lblAra", 4903},
        {&edAra_, "edAra", 0},          {&grdRehber_, "grdRehber", 0}, {&lblDurum_, "lblDurum", 0},
        {&btnTamam_, "btnTamam", 4904}, {&btnIptal_, "btnIptal", 4905}};
    for (const auto& [component, name, tag] : named) {
        component->setObjectName(name);
        // A tag of 0 in the table means that the control gets a name and no tag.
        if (tag != 0) ui::setTag(*component, tag);
    }

    // One more than the sheet's columns: column 0 holds the "*" of a marked row, so sheet column 0
    // stands in grid column 1.
    grdRehber_.setColCount(static_cast<int>(sheet_.columns.size()) + 1);
    for (const auto& given : sheet_.columns) {
        auto& column = grdRehber_.addColumn();
        column.setTitle(qt(given.caption.empty() ? given.field : given.caption));
        column.setProperty("ColMaxWidth", true); // each column as wide as its longest text
        // Items go in sheet order, because search() passes the list's index on as the column's
        // index.
        cmbSaha_.addItem(column.Title());
    }
    grdRehber_.setRowCount(2);
    // The last column takes the room that the others leave, rather than empty space beside the grid.
    grdRehber_.horizontalHeader()->setStretchLastSection(true);
    // The grid never takes the focus by itself, so typing goes on in the search text while KeyDown
    // moves the current row.
    grdRehber_.setFocusPolicy(Qt::NoFocus);
    grdRehber_.setSelectionBehavior(QAbstractItemView::SelectRows);
    cmbSaha_.setFocusPolicy(Qt::ClickFocus);
    btnTamam_.setDefault(true);

    auto* searchRow = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{&lblSaha_, &cmbSaha_, &lblAra_, &edAra_})
        searchRow->addWidget(control);
    searchRow->setStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&lblDurum_, 1);
    buttons->addWidget(&btnTamam_);
    buttons->addWidget(&btnIptal_);
    auto* layout = new QVBoxLayout{this};
    layout->addLayout(searchRow);
    layout->addWidget(&grdRehber_, 1);
    layout->addLayout(buttons);
    resize(520, 380);

    // textEdited comes from typing and not from setText. The search asks the desk, which may
    // raise, hence the guard.
    connect(&edAra_, &QLineEdit::textEdited, this, guarded(*this, [this] { search(); }));
    connect(&cmbSaha_, &QComboBox::activated, this, guarded(*this, [this] {
        search();
        edAra_.setFocus();
    }));
    // multiple_ is read at the click and not here, since setMultipleChoice is called after the
    // constructor.
    connect(&grdRehber_, &TStrGrid::OnDblClick, this, [this] { multiple_ ? mark() : take(); });
    connect(&btnTamam_, &QPushButton::clicked, this, [this] { take(); });
    connect(&btnIptal_, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmRehber::showEvent(QShowEvent* event) {
    TKavForm::showEvent(event);
    layout()->activate(); // the columns widen to their texts up to a share of the grid's width
    // Called on the spot: the first search fills the grid before anything is typed, and its
    // failure may not leave the event.
    guarded(*this, [this] { search(); })();
    edAra_.setFocus();
}

// True means that the key was used here; the other keys go to the base form. Enter takes the row
// even while the column list has the focus.
bool TfrmRehber::KeyDown(QKeyEvent& key) {
    // Up and Down choose the searched column while its list has the focus.
    if (cmbSaha_.hasFocus() && key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return TKavForm::KeyDown(key);
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: take(); return true;
    case Qt::Key_Up: moveBy(-1); return true;
    case Qt::Key_Down: moveBy(1); return true;
    case Qt::Key_PageUp: moveBy(-10); return true;
    case Qt::Key_PageDown: moveBy(10); return true;
    case Qt::Key_Insert:
        if (!multiple_) return TKavForm::KeyDown(key);
        mark();
        return true;
    default: return TKavForm::KeyDown(key);
    }
}

// Fetches the rows anew and redraws the whole grid. If the desk raises, rows_ and the grid stay as
// they were, since the assignment comes first. A list without a choice reports -1, which is raised
// to 0.
void TfrmRehber::search() {
    rows_ = desk_.rows(static_cast<std::size_t>(std::max(0, cmbSaha_.currentIndex())), edAra_.text().toStdString());
    // Row 0 is above the data and row 1 stays even without any: no rows give 2, five rows give 6.
    grdRehber_.setRowCount(std::max(2, rowsShown() + 1));
    // Row 1 remains when nothing is found, so the texts of the search before are removed from it.
    for (int column = 1; column < grdRehber_.ColCount(); ++column) grdRehber_.setCells(column, 1, {});
    for (int row = 0; row < rowsShown(); ++row) {
        const auto& values = rows_.rows[static_cast<std::size_t>(row)];
        for (int column = 1; column < grdRehber_.ColCount(); ++column)
            grdRehber_.setCells(column, row + 1, qt(values.at(static_cast<std::size_t>(column - 1))));
        // Marks are found again by answer and not by position, which carries them through every
        // search; rows with the same answer share one.
        grdRehber_.setCells(0, row + 1, std::ranges::count(answers_, answerOf(row)) != 0 ? "*" : "");
    }
    grdRehber_.setRow(1);
    lblDurum_.setText(rows_.more ? tagText(moreRowsMessage) : QString{});
}

void TfrmRehber::moveBy(int rows) {
    // Without rows the upper bound below would be 0, under the lower bound 1, which std::clamp
    // does not allow.
    if (rowsShown() == 0) return;
    // Stops at the ends: from row 4 of 7, ten down gives 14, held at 7.
    grdRehber_.setRow(std::clamp(grdRehber_.Row() + rows, 1, rowsShown()));
}

// An answer column past the end falls back to the last one: with 5 columns, 7 reads index 4. Both
// at() calls raise for a row or column that is not there.
std::string TfrmRehber::answerOf(int row) const {
    return rows_.rows.at(static_cast<std::size_t>(row)).at(std::min(sheet_.answerColumn, sheet_.columns.size() - 1));
}

void TfrmRehber::mark() {
    const int row = grdRehber_.Row() - 1;
    if (row < 0 || row >= rowsShown()) return;
    const auto value = answerOf(row);
    // std::erase tells how many it removed. 0 means that the value was not marked, so it goes to
    // the end, which keeps the order of marking.
    if (std::erase(answers_, value) == 0) answers_.push_back(value);
    grdRehber_.setCells(0, row + 1, std::ranges::count(answers_, value) != 0 ? "*" : "");
}

// Marked rows win over the current one, and then answer_ and answerRow_ stay empty. Without marks
// the current row is taken; with no row to take the window stays open.
void TfrmRehber::take() {
    const int row = grdRehber_.Row() - 1;
    if (multiple_ && !answers_.empty()) {
        setModalResult(mrOk);
        close();
        return;
    }
    if (row < 0 || row >= rowsShown()) return;
    answerRow_ = rows_.rows[static_cast<std::size_t>(row)];
    answer_ = answerOf(row);
    // Nothing was marked, so the current row becomes the only answer and answers() can be read the
    // same way in both cases.
    if (multiple_) answers_ = {*answer_};
    setModalResult(mrOk);
    close();
}

} // namespace talvoren::ui

namespace talvoren::ui {

namespace {

// `answer` is called while the window still exists and has to return a value of its own, as window
// and desk are gone when this returns.
template <typename Answer>
auto openLookup(TBasisKavForm& form, const LookupRequest& request, Answer answer, bool multiple = false) {
    TableLookupSheet sheet{.table = request.table.toStdString(),
                           .restriction = request.restriction.toStdString(),
                           .caption = request.caption.toStdString()};
    std::array<TableLookupColumn, 5> columns;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const auto& given = request.columns.at(index);
        // The first column is read from the key field, whatever field name it was given; the
        // others use their own.
        columns.at(index) = {.field = (index == 0 ? request.keyField : given.fieldName).toStdString(),
                             .caption = given.caption.toStdString(),
                             .fieldType = given.fieldType};
    }
    setLookupColumns(sheet, std::move(columns), request.returnField);
    // The desk is made before the sheet is moved into the window, and declared before it, so that
    // it is destroyed after it.
    auto desk = form.host().tableLookup(sheet);
    TfrmRehber window{form.host(), std::move(sheet), *desk};
    window.setMultipleChoice(multiple);
    window.ShowModal();
    return answer(window);
}

} // namespace

QString lookUpFor(TBasisKavForm& form, const LookupRequest& request) {
    // An empty answer and no answer both come out as an empty text.
    return openLookup(form, request, [](const TfrmRehber& window) { return qt(window.answer().value_or("")); });
}

QStringList lookUpRowFor(TBasisKavForm& form, const LookupRequest& request) {
    return openLookup(form, request, [](const TfrmRehber& window) {
        QStringList row;
        for (const auto& value : window.answerRow()) row.append(qt(value));
        return row;
    });
}

QString lookUpMultipleFor(TBasisKavForm& form, QObject& button) {
    auto* lookup = qobject_cast<TRehberBtn*>(&button);
    // An object that is not a lookup button gives the same empty text as no choice.
    if (lookup == nullptr) return {};
    const auto chosen =
        openLookup(form, lookup->lookupRequest(), [](const TfrmRehber& window) { return window.answers(); }, true);
    // Without this an empty choice would become an empty pair of brackets.
    if (chosen.empty()) return {};
    QStringList literals;
    // Quotes inside a value are doubled: A and O'B become ('A','O''B') between the markers.
    for (const auto& value : chosen) literals.append("'" + qt(value).replace("'", "''") + "'");
    return "\r(" + literals.join(',') + ")\r";
}

void lookUpFocusedControl(TBasisKavForm& form) {
    auto* focused = form.focusWidget();
    // The button's own click is used, so F2 does what pressing it does. A disabled button is
    // passed over, and with no match the call raises for the caller to handle.
    for (auto* button : form.findChildren<TRehberBtn*>())
        if (focused != nullptr && button->LUCustomEdit() == focused && button->isEnabled()) return button->click();
    throw ENotAvailable{"The general lookup"};
}

} // namespace talvoren::ui
