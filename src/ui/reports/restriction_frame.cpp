/*
 * Shows restriction rows and sort rows as two grids on tabs, with the resulting wording in a strip
 * below. The frame keeps no rows of its own: a cell edit, key, menu command or drag goes to desk_,
 * and refresh then redraws everything from what the desk holds. Cell editing runs through the
 * grid's signals, which ask whether a cell may be edited, which editor to use, what to put in it
 * and how to store the result. Grid rows and desk rows count from 1, since row 0 is the header, so
 * vector positions are one less. The pages have to be built before the popup, which attaches
 * itself to both grids, and before the first refresh.
 */
#include "ui/reports/restriction_frame.hpp"

#include "ui/controls/typed_edit.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/grids/composite_grid.hpp"
#include "ui/reports/failure_box.hpp"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>

namespace talvoren::ui {
namespace {

// Background of active cells in rows that the desk doesn't count as free; greyText is for the text
// of inactive cells.
const QColor moneyGreen{192, 220, 192};
const QColor greyText{128, 128, 128};

// The switch has no default, so a compiler can warn when a kind is added; a value without a case
// of its own ends up as taByte.
TTypeOfField typeOfField(FrameEditKind kind) {
    switch (kind) {
    case FrameEditKind::taChar: return TTypeOfField::taChar;
    case FrameEditKind::taDouble: return TTypeOfField::taDouble;
    case FrameEditKind::taInteger: return TTypeOfField::taInteger;
    case FrameEditKind::taString: return TTypeOfField::taString;
    case FrameEditKind::taByte: break;
    }
    return TTypeOfField::taByte;
}

/// A panel that lays an editor and its lookup button over a cell; the editor takes the focus.
QWidget* editorPanel(QWidget* parent, const char* name, QWidget* editor, QToolButton* button) {
    auto* panel = new QWidget{parent};
    panel->setObjectName(name);
    auto* layout = new QHBoxLayout{panel};
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // The editor and the button arrive without a parent; from here the panel owns them.
    editor->setParent(panel);
    button->setParent(panel);
    layout->addWidget(editor, 1);
    layout->addWidget(button);
    // The grid is handed the panel, not the editor inside it, so focus given to the panel has to
    // pass on to the editor.
    panel->setFocusProxy(editor);
    panel->setFocusPolicy(Qt::StrongFocus);
    panel->hide();
    return panel;
}

/// A new row count resets the grid's model: the current cell is put back.
void resizeRows(TKavCompGrid& grid, int rows) {
    // An unchanged count leaves the model alone, so an ordinary redraw doesn't disturb the current
    // cell.
    if (grid.RowCount() == rows) return;
    const int column = grid.Col(), row = grid.Row();
    grid.setRowCount(rows);
    const auto fixed = grid.FixedRows();
    // Grid rows count the fixed ones and model rows don't. With one fixed row, current row 6 and a
    // new count of 4, the clamp gives 3 and the model row is 2.
    grid.setCurrentIndex(grid.model()->index(std::clamp(row, fixed, rows - 1) - fixed, column - grid.FixedCols()));
}

/// Rows are dragged by their number cell; the desk moves them and the grid is drawn again from it.
void onRowDragged(TKavCompGrid& grid, QObject* context, std::function<void(int, int)> moved) {
    auto* header = grid.verticalHeader();
    // The logical index is ignored; the two visual positions tell where the row was and where it
    // was dropped.
    QObject::connect(header, &QHeaderView::sectionMoved, context,
                     [header, moved = std::move(moved)](int, int from, int to) {
                         {
                             // Moving the section back emits sectionMoved again, which would call
                             // this handler a second time without the blocker. The header has to
                             // return to its natural order because the rows' contents are what
                             // moves, not the sections.
                             const QSignalBlocker blocked{header};
                             header->moveSection(to, from);
                         }
                         // Sections count from 0 and the desk's rows from 1: dragging the first
                         // section to the third place calls moved(1, 3).
                         moved(from + 1, to + 1);
                     });
}

QToolButton* lookupButton(const char* name) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText("...");
    // A click then leaves the focus in the editor beside the button.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TViewKisit::TViewKisit(RestrictionFrameDesk& desk, QWidget* parent) : QFrame{parent}, desk_{desk} {
    setObjectName("TViewKisit");
    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins(0, 0, 0, 0);
    PC_ = new QTabWidget{this};
    PC_->setObjectName("PC");
    PC_->setDocumentMode(true);
    layout->addWidget(PC_, 1);
    buildWherePage();
    buildOrderPage();
    buildSqlPanel();
    layout->addWidget(PAN_SQL_);
    buildPopup();
    // Adding the first tab already emits currentChanged. Connecting after the build keeps refresh
    // from running while some of the control pointers are still unset.
    connect(PC_, &QTabWidget::currentChanged, this, [this](int page) {
        // The desk must learn of the page before refresh, which picks the tab from OrderPageActive
        // and would otherwise switch straight back.
        desk_.SetOrderPageActive(PC_->widget(page) == TS_Order_);
        refresh();
    });
    refresh();
}

TViewKisit::~TViewKisit() = default;

void TViewKisit::buildWherePage() {
    TS_Where_ = new QWidget;
    TS_Where_->setObjectName("TS_Where");
    PC_->addTab(TS_Where_, QString::fromUtf8("Kısıt"));
    auto* page = new QVBoxLayout{TS_Where_};
    page->setContentsMargins(0, 0, 0, 0);
    ncGrid_ = new TKavCompGrid{TS_Where_};
    ncGrid_->setObjectName("ncGrid");
    page->addWidget(ncGrid_);
    ncGrid_->setColCount(frameColumns);
    for (int column = connectorColumn; column <= value2Column; ++column)
        ncGrid_->addColumn().setTitle(qt(desk_.ColumnTitle(column)));
    ncGrid_->verticalHeader()->setDefaultSectionSize(21);

    // One combo box serves the columns up to operatorColumn; getDataValue fills it again for the
    // cell being opened.
    CBX_Gen_ = new QComboBox{TS_Where_};
    CBX_Gen_->setObjectName("CBX_Gen");
    CBX_Gen_->hide();
    Edit_ = new TKavEdit;
    Edit_->setObjectName("Edit");
    Rehber_ = lookupButton("Rehber");
    PAN_Reh_ = editorPanel(TS_Where_, "PAN_Reh", Edit_, Rehber_);
    DT_ = new QDateEdit;
    DT_->setObjectName("DT");
    DT_->setCalendarPopup(true);
    RehDT_ = lookupButton("RehDT");
    PAN_Dt_ = editorPanel(TS_Where_, "PAN_Dt", DT_, RehDT_);
    // Both buttons share lookUp, which finds out from the current row whether a date or a text is
    // wanted.
    for (auto* button : {Rehber_, RehDT_})
        connect(button, &QToolButton::clicked, this, [this] { showingFailure(*this, [this] { lookUp(); }); });

    // This handler and the ones below answer through a pointer, so they have to run inside the
    // emit; a queued connection would write too late.
    connect(ncGrid_, &TKavCompGrid::OnFindControl, this,
            [this](TKavCompGrid*, int column, QWidget** found) { *found = findEditor(column); });
    // The field column needs the desk's further consent through CanEditField; for the other
    // columns an active cell is enough.
    connect(ncGrid_, &TKavCompGrid::OnCheckDataValue, this, [this](TKavCompGrid*, int column, int row, bool* allowed) {
        *allowed = desk_.IsCellActive(column, row) && (column != fieldColumn || desk_.CanEditField(row));
    });
    connect(ncGrid_, &TKavCompGrid::OnGetDataValue, this,
            [this](TKavCompGrid*, int column, int row, const QString&) { getDataValue(column, row); });
    connect(ncGrid_, &TKavCompGrid::OnSetDataValue, this, [this](TKavCompGrid*, int column, int row, QString* value) {
        showingFailure(*this, [&] { setDataValue(column, row, value); });
    });
    connect(ncGrid_, &TStrGrid::OnChangeCanvas, this, [this](QStyleOptionViewItem* canvas, int column, int row) {
        // The header, the number column and rows beyond the desk's count keep the grid's own look,
        // and the desk isn't asked about cells it doesn't have.
        if (column < 1 || row < 1 || row > desk_.RowCount()) return;
        if (!desk_.IsCellActive(column, row)) {
            canvas->backgroundBrush = palette().button();
            canvas->palette.setColor(QPalette::Text, greyText);
        } else {
            canvas->backgroundBrush = desk_.IsFreeRow(row) ? palette().base() : QBrush{moneyGreen};
        }
    });
    // The filter sees key presses before the grid does, so the row commands take precedence over
    // the grid's own use of those keys.
    ncGrid_->installEventFilter(this);
    onRowDragged(*ncGrid_, this, [this](int from, int to) {
        desk_.MoveRowTo(from, to);
        refresh();
    });
}

void TViewKisit::buildOrderPage() {
    TS_Order_ = new QWidget;
    TS_Order_->setObjectName("TS_Order");
    PC_->addTab(TS_Order_, QString::fromUtf8("Sıralama"));
    auto* page = new QVBoxLayout{TS_Order_};
    page->setContentsMargins(0, 0, 0, 0);
    ncOrder_ = new TKavCompGrid{TS_Order_};
    ncOrder_->setObjectName("ncOrder");
    page->addWidget(ncOrder_);
    ncOrder_->setColCount(4);
    for (int column = 1; column <= 3; ++column) ncOrder_->addColumn().setTitle(qt(desk_.SortColumnTitle(column)));
    ncOrder_->setColWidths(1, 40);
    ncOrder_->setColWidths(3, 80);
    CBX_Order_ = new QComboBox{TS_Order_};
    CBX_Order_->setObjectName("CBX_Order");
    CBX_Order_->hide();
    ncOrder_->setColumnControl(2, CBX_Order_);
    // Only the direction in column 3 is edited in place. The check mark changes by double click or
    // Space instead.
    connect(ncOrder_, &TKavCompGrid::OnCheckDataValue, this,
            [](TKavCompGrid*, int column, int, bool* allowed) { *allowed = column == 3; });
    connect(ncOrder_, &TKavCompGrid::OnGetDataValue, this, [this](TKavCompGrid*, int, int row, const QString&) {
        CBX_Order_->clear();
        CBX_Order_->addItems({qt(desk_.DirectionText(1)), qt(desk_.DirectionText(2))});
        // Directions are 1 and 2 while combo positions are 0 and 1, so direction 2 selects
        // position 1. The row is likewise one more than its place in SortRows.
        CBX_Order_->setCurrentIndex(desk_.SortRows().at(static_cast<std::size_t>(row - 1)).direction - 1);
    });
    connect(ncOrder_, &TKavCompGrid::OnSetDataValue, this,
            [this](TKavCompGrid*, int column, int row, QString* value) { setOrderValue(column, row, value); });
    connect(ncOrder_, &TStrGrid::OnDblClick, this, [this](TStrGrid*) {
        // Column 3 is left out because it has an editor of its own.
        if (ncOrder_->Col() != 1 && ncOrder_->Col() != 2) return;
        desk_.ToggleSort(ncOrder_->Row());
        refresh();
    });
    // The check mark is painted from the desk's state and has no text in the cell, which is why
    // drawOrder writes nothing to column 1.
    connect(ncOrder_, &TStrGrid::OnChangeCanvasRect, this, [this](QPainter* painter, QRect cell, int column, int row) {
        if (column != 1 || row < 1 || row > int(desk_.SortRows().size())) return;
        QStyleOptionButton box;
        box.rect = QRect{0, 0, 14, 14};
        box.rect.moveCenter(cell.center());
        const bool checked = desk_.SortRows()[static_cast<std::size_t>(row - 1)].checked;
        box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    });
    ncOrder_->installEventFilter(this);
    ncOrder_->verticalHeader()->setSectionsMovable(true);
    onRowDragged(*ncOrder_, this, [this](int from, int to) {
        desk_.MoveSortRowTo(from, to);
        refresh();
    });
}

void TViewKisit::buildSqlPanel() {
    PAN_SQL_ = new QFrame{this};
    PAN_SQL_->setObjectName("PAN_SQL");
    PAN_SQL_->setFixedHeight(40);
    PAN_SQL_->setAutoFillBackground(true);
    PAN_SQL_->setBackgroundRole(QPalette::Dark);
    auto* layout = new QHBoxLayout{PAN_SQL_};
    layout->setContentsMargins(2, 2, 2, 2);
    Image_ = new QLabel{PAN_SQL_};
    Image_->setObjectName("Image");
    Image_->setFixedSize(24, 24);
    layout->addWidget(Image_);
    SB_ = new QScrollArea{PAN_SQL_};
    SB_->setObjectName("SB");
    SB_->setWidgetResizable(true);
    SB_->setFrameShape(QFrame::NoFrame);
    LBL_SQL_ = new QLabel;
    LBL_SQL_->setObjectName("LBL_SQL");
    // With wrapping on and a resizable scroll area, the label takes the area's width and long
    // wording grows downwards, to be scrolled inside the strip's fixed height of 40.
    LBL_SQL_->setWordWrap(true);
    auto bold = LBL_SQL_->font();
    bold.setBold(true);
    LBL_SQL_->setFont(bold);
    SB_->setWidget(LBL_SQL_);
    layout->addWidget(SB_, 1);
    PAN_MoveUpDown_ = new QWidget{PAN_SQL_};
    PAN_MoveUpDown_->setObjectName("PAN_MoveUpDown");
    auto* buttons = new QVBoxLayout{PAN_MoveUpDown_};
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    BTN_MoveUp_ = new QToolButton{PAN_MoveUpDown_};
    BTN_MoveUp_->setObjectName("BTN_MoveUp");
    BTN_MoveUp_->setArrowType(Qt::UpArrow);
    BTN_MoveDown_ = new QToolButton{PAN_MoveUpDown_};
    BTN_MoveDown_->setObjectName("BTN_MoveDown");
    BTN_MoveDown_->setArrowType(Qt::DownArrow);
    for (auto* button : {BTN_MoveUp_, BTN_MoveDown_}) {
        button->setFixedSize(18, 17);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    layout->addWidget(PAN_MoveUpDown_);
    // The buttons take the same path as Ctrl+Up and Ctrl+Down, so the current row is handed to the
    // desk and restored in one place.
    connect(BTN_MoveUp_, &QToolButton::clicked, this, [this] { key(FrameKey::ctrlUp); });
    connect(BTN_MoveDown_, &QToolButton::clicked, this, [this] { key(FrameKey::ctrlDown); });
    PAN_SQL_->setVisible(desk_.ShowSql());
}

void TViewKisit::buildPopup() {
    Popup_ = new QMenu{this};
    Popup_->setObjectName("Popup");
    // Builds a menu entry that does nothing but send its FrameKey through key, so menu and
    // keyboard can't drift apart.
    const auto item = [this](const char* name, const char* caption, const QKeySequence& keys, FrameKey frameKey) {
        auto* action = Popup_->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        action->setShortcut(keys);
        // The shortcut is then live only while the menu itself has the focus. In the grids the
        // same keys are handled by eventFilter, so one press doesn't run a command twice.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, frameKey] { key(frameKey); });
        return action;
    };
    mnAddRow_ = item("mnAddRow", "Satır Ekle", Qt::Key_Insert, FrameKey::insert);
    mnInsRow_ = item("mnInsRow", "Araya Satır Ekle", Qt::CTRL | Qt::Key_Insert, FrameKey::insertBetween);
    mnDelRow_ = item("mnDelRow", "Satır Sil", Qt::Key_Delete, FrameKey::del);
    mnClear_ = item("mnClear", "Temizle", Qt::Key_Backspace, FrameKey::backspace);
    mnMoveUp_ = item("mnMoveUp", "Yukarı Kaydır", Qt::CTRL | Qt::Key_Up, FrameKey::ctrlUp);
    mnMoveDown_ = item("mnMoveDown", "Aşağı Kaydır", Qt::CTRL | Qt::Key_Down, FrameKey::ctrlDown);
    Popup_->addSeparator();
    mnShowSQL_ = Popup_->addAction(QString::fromUtf8("Cümleyi Göster"));
    mnShowSQL_->setObjectName("mnShowSQL");
    mnShowSQL_->setCheckable(true);
    mnShowSQL_->setChecked(desk_.ShowSql());
    // triggered comes from the user's choice and not from setChecked, so setting the mark when the
    // menu opens doesn't write back to the desk.
    connect(mnShowSQL_, &QAction::triggered, this, [this](bool shown) {
        desk_.SetShowSql(shown);
        PAN_SQL_->setVisible(shown);
    });
    connect(Popup_, &QMenu::aboutToShow, this, [this] {
        mnShowSQL_->setChecked(PAN_SQL_->isVisible());
        // Inserting between rows depends on the current restriction row being free. On the sort
        // page the entry isn't touched, since refresh hides it there.
        if (!desk_.OrderPageActive()) mnInsRow_->setEnabled(desk_.IsFreeRow(ncGrid_->Row()));
    });
    for (auto* grid : {ncGrid_, ncOrder_}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        // For a scroll area Qt gives this position in viewport coordinates, so it is mapped from
        // the viewport and not from the grid.
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](QPoint at) { Popup_->popup(grid->viewport()->mapToGlobal(at)); });
    }
}

// The signal brings only the column, so the row is the grid's current one. An inactive cell gets
// no editor; beyond operatorColumn the row decides between the date panel and the text panel.
QWidget* TViewKisit::findEditor(int column) const {
    const auto row = ncGrid_->Row();
    if (!desk_.IsCellActive(column, row)) return nullptr;
    if (column <= operatorColumn) return CBX_Gen_;
    return desk_.EditsDate(row) ? PAN_Dt_ : PAN_Reh_;
}

void TViewKisit::getDataValue(int column, int row) {
    const auto& cell = desk_.Cell(column, row);
    if (column <= operatorColumn) {
        CBX_Gen_->clear();
        int chosen = -1;
        for (const auto& choice : desk_.Choices(column, row)) {
            // Matches by text, and among equal texts prefers the one with the cell's code. For a
            // cell "A" with code 7 and the choices A/3 and A/7, the first sets position 0 and the
            // second replaces it with 1. The count is read before the item is added, so it is that
            // item's position. Without a match -1 leaves nothing selected.
            if (choice.text == cell.text && (chosen < 0 || choice.code == cell.code)) chosen = CBX_Gen_->count();
            CBX_Gen_->addItem(qt(choice.text));
        }
        CBX_Gen_->setCurrentIndex(chosen);
        // The drop-down list may be wider than the column it opens from, so that long choices can
        // be read beside the scroll bar.
        CBX_Gen_->view()->setMinimumWidth(CBX_Gen_->view()->sizeHintForColumn(0) +
                                          style()->pixelMetric(QStyle::PM_ScrollBarExtent) * 2);
        return;
    }
    if (desk_.EditsDate(row)) {
        const auto date = desk_.DateOf(cell.text);
        // A text that doesn't give a date opens the editor on today.
        DT_->setDate(date ? QDate{(*date)[0], (*date)[1], (*date)[2]} : QDate::currentDate());
        return;
    }
    Rehber_->setVisible(desk_.LookupShown(row));
    Edit_->setTypeOfField(typeOfField(desk_.EditKind(row)));
    Edit_->setText(qt(cell.text));
    // With everything selected, the first key typed replaces the old value.
    Edit_->selectAll();
}

// Stores the editor's content in the desk and reads the cell back, so the grid shows the text the
// desk settled on and not what was typed. If the desk throws, the steps after it are skipped:
// value stays as it was and OnChangeData isn't emitted.
void TViewKisit::setDataValue(int column, int row, QString* value) {
    if (column <= operatorColumn) {
        // The position goes to the desk, not the text, so choices with equal texts stay distinct.
        // The combo box must therefore keep the order of Choices.
        desk_.Choose(column, row, CBX_Gen_->currentIndex());
    } else if (desk_.EditsDate(row)) {
        const auto date = DT_->date();
        desk_.SetValue(column, row, desk_.DateText(date.year(), date.month(), date.day()));
    } else {
        desk_.SetValue(column, row, Edit_->text().toStdString());
    }
    *value = qt(desk_.Cell(column, row).text);
    // The frame is redrawn before the signal, so a listener finds it in step with the desk.
    refresh();
    emit OnChangeData();
}

// Combo position 0 is stored as direction 1 and position 1 as direction 2; the text is then read
// back from the desk.
void TViewKisit::setOrderValue(int, int row, QString* value) {
    desk_.SetDirection(row, CBX_Order_->currentIndex() + 1);
    *value = qt(desk_.DirectionText(desk_.SortRows().at(static_cast<std::size_t>(row - 1)).direction));
    refresh();
}

// Starts from what the editor shows now, which may not have reached the desk yet, and puts the
// answer back into the editor only. The desk gets it when the grid stores the cell.
void TViewKisit::lookUp() {
    const auto row = ncGrid_->Row();
    const bool date = desk_.EditsDate(row);
    std::string current = Edit_->text().toStdString();
    if (date) current = desk_.DateText(DT_->date().year(), DT_->date().month(), DT_->date().day());
    const auto answer = desk_.LookUpValue(row, current);
    // No answer leaves the editor's content as it is.
    if (!answer) return;
    if (!date) return Edit_->setText(qt(*answer));
    if (const auto picked = desk_.DateOf(*answer)) DT_->setDate(QDate{(*picked)[0], (*picked)[1], (*picked)[2]});
}

// Runs a command in a fixed order: the desk first learns which cell is current in the grid, then
// acts, then the frame is redrawn, and last the grid's current cell follows the desk's row.
// Leaving out the first step would apply the command to the row the desk last knew.
void TViewKisit::key(FrameKey frameKey) {
    if (desk_.OrderPageActive())
        desk_.SetCurrentSortRow(ncOrder_->Row());
    else
        desk_.SetCurrent(ncGrid_->Col(), ncGrid_->Row());
    desk_.Key(frameKey);
    refresh();
    // The page and the row are read again because the command may have changed them; the column
    // stays the grid's own.
    auto& grid = desk_.OrderPageActive() ? *ncOrder_ : *ncGrid_;
    const auto row = desk_.OrderPageActive() ? desk_.CurrentSortRow() : desk_.CurrentRow();
    grid.setCurrentIndex(grid.model()->index(row - grid.FixedRows(), grid.Col() - grid.FixedCols()));
    // More or fewer rows can make a scroll bar come or go, which changes the width there is to
    // share out.
    if (frameKey == FrameKey::insert || frameKey == FrameKey::del) AutoSizeColumns();
}

bool TViewKisit::eventFilter(QObject* watched, QEvent* event) {
    if ((watched != ncGrid_ && watched != ncOrder_) || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    // Other modifiers are masked out, so a key from the numeric keypad, which carries
    // KeypadModifier, still counts as plain.
    const auto modifiers = press->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool ctrl = modifiers == Qt::ControlModifier;
    const bool plain = modifiers == Qt::NoModifier;
    std::optional<FrameKey> frameKey;
    switch (press->key()) {
    // Ctrl alone inserts between rows; Insert with other modifiers, or with none, adds a row.
    // Delete and Backspace need to be plain.
    case Qt::Key_Insert: frameKey = ctrl ? FrameKey::insertBetween : FrameKey::insert; break;
    case Qt::Key_Delete: frameKey = plain ? std::optional{FrameKey::del} : std::nullopt; break;
    case Qt::Key_Backspace: frameKey = plain ? std::optional{FrameKey::backspace} : std::nullopt; break;
    case Qt::Key_Up: frameKey = ctrl ? std::optional{FrameKey::ctrlUp} : std::nullopt; break;
    case Qt::Key_Down: frameKey = ctrl ? std::optional{FrameKey::ctrlDown} : std::nullopt; break;
    case Qt::Key_Space:
        // Space is a command only on the check mark and the caption of the sort grid; elsewhere
        // the grid receives it as usual.
        if (watched == ncOrder_ && plain && (ncOrder_->Col() == 1 || ncOrder_->Col() == 2)) frameKey = FrameKey::space;
        break;
    default: break;
    }
    if (!frameKey) return QFrame::eventFilter(watched, event);
    key(*frameKey);
    // Reporting the key as handled keeps the grid from acting on it too, for instance by also
    // moving the current cell on Ctrl+Up.
    return true;
}

void TViewKisit::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Before the frame is shown its grids have no settled width; showEvent does the first sizing.
    if (isVisible()) AutoSizeColumns();
}

void TViewKisit::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    AutoSizeColumns();
}

void TViewKisit::refresh() {
    // Switching or hiding tabs below can emit currentChanged, whose handler calls refresh again.
    // The flag ends that inner call at once.
    if (drawing_) return;
    drawing_ = true;
    drawWhere();
    drawOrder();
    // Read before the tabs are shown or hidden: hiding the current tab selects another one, and
    // the currentChanged handler then changes the desk's page. setCurrentWidget goes back to the
    // page noted here.
    const bool where = !desk_.OrderPageActive();
    PC_->setTabVisible(PC_->indexOf(TS_Where_), desk_.ShowWhereTab());
    PC_->setTabVisible(PC_->indexOf(TS_Order_), desk_.ShowOrderTab());
    PC_->setCurrentWidget(where ? TS_Where_ : TS_Order_);
    const auto wording = desk_.Wording();
    LBL_SQL_->setText(qt(wording));
    // Wording made of blanks alone counts as empty and shows no picture.
    const bool shown = !QString::fromStdString(wording).trimmed().isEmpty();
    Image_->setProperty("ImageIndex", shown ? 0 : 1);
    Image_->setPixmap(shown ? style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(24, 24) : QPixmap{});
    // Adding, deleting and clearing belong to restriction rows, so these entries disappear on the
    // sort page, while the move entries stay on both.
    const bool rowCommands = desk_.Initialized() && where;
    for (auto* action : {mnAddRow_, mnDelRow_, mnInsRow_, mnClear_}) action->setVisible(rowCommands);
    mnMoveUp_->setEnabled(desk_.MoveUpEnabled());
    mnMoveDown_->setEnabled(desk_.MoveDownEnabled());
    BTN_MoveUp_->setEnabled(mnMoveUp_->isEnabled());
    BTN_MoveDown_->setEnabled(mnMoveDown_->isEnabled());
    // The arrow buttons stand in for dragging and are shown only where the desk doesn't allow it.
    PAN_MoveUpDown_->setVisible(!desk_.DragAllowed());
    ncGrid_->verticalHeader()->setSectionsMovable(desk_.DragAllowed());
    drawing_ = false;
}

void TViewKisit::drawWhere() {
    const auto rows = desk_.RowCount();
    // One row more than the desk has, for the header row.
    resizeRows(*ncGrid_, rows + 1);
    ncGrid_->setCells(0, 0, " # ");
    for (int row = 1; row <= rows; ++row) {
        ncGrid_->setCells(0, row, QString::number(row));
        for (int column = connectorColumn; column <= value2Column; ++column)
            ncGrid_->setCells(column, row, qt(desk_.Cell(column, row).text));
    }
    ncGrid_->setColWidths(0, fontMetrics().horizontalAdvance("9999"));
    ncGrid_->setColWidths(value1Column, desk_.ValueColWidth());
    ncGrid_->setColWidths(value2Column, desk_.ValueColWidth());
    // The cell colours come from the desk's state while painting, so a repaint is needed even when
    // no text has changed.
    ncGrid_->viewport()->update();
}

void TViewKisit::drawOrder() {
    const auto& sort = desk_.SortRows();
    resizeRows(*ncOrder_, int(sort.size()) + 1);
    for (int row = 1; row <= int(sort.size()); ++row) {
        const auto& entry = sort[static_cast<std::size_t>(row - 1)];
        ncOrder_->setCells(0, row, QString::number(row));
        ncOrder_->setCells(2, row, qt(entry.caption));
        ncOrder_->setCells(3, row, qt(desk_.DirectionText(entry.direction)));
    }
    // A check mark can change without any cell text changing, so the repaint is asked for here.
    ncOrder_->viewport()->update();
}

/// What is left of the grid's width goes to the field column.
void TViewKisit::AutoSizeColumns() {
    for (auto* grid : {ncGrid_, ncOrder_}) {
        const int field = grid == ncGrid_ ? fieldColumn : 2;
        // A sort grid 600 wide with columns of 30, 40 and 80 beside the caption leaves 600 - 150 -
        // 3 = 447; the 3 is one pixel for each column after the first.
        int left = grid->viewport()->width();
        for (int column = 0; column < grid->ColCount(); ++column) {
            if (column != field) left -= grid->ColWidths(column);
            if (column > 0) left -= 1;
        }
        // When 40 pixels or less remain, the column keeps its earlier width and doesn't shrink to
        // nothing.
        if (left > 40) grid->setColWidths(field, left);
    }
}

} // namespace talvoren::ui
