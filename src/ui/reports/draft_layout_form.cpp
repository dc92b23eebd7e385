/*
 * Shows a draft print layout for editing and hands back the edited copy. The table model works by
 * reference on the column vector inside the form's own copy of the layout, so a tick or a width
 * lands there at once, and the change signal makes the form add up the line width again. Page
 * length, condensed print and page numbers stay in their controls until the form closes with
 * acceptance. A caller therefore reads accepted() before it uses layout().
 */
#include "ui/reports/draft_layout_form.hpp"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>
#include <algorithm>

namespace talvoren::ui {

int DraftColumnsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

int DraftColumnsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

// A role that a column does not answer gets an empty value, which leaves the matter to the view. A
// row outside the vector makes at() throw.
QVariant DraftColumnsModel::data(const QModelIndex& index, int role) const {
    const auto& column = columns_.at(static_cast<std::size_t>(index.row()));
    switch (index.column()) {
    case printed:
        if (role == Qt::CheckStateRole) return column.printed ? Qt::Checked : Qt::Unchecked;
        break;
    case caption:
        if (role == Qt::DisplayRole) return QString::fromStdString(column.caption);
        break;
    case width:
        if (role == Qt::DisplayRole || role == Qt::EditRole) return column.width;
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default: break;
    }
    return {};
}

QVariant DraftColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
    case printed: return "Bas";
    case caption: return "Sütun";
    default: return "Genişlik";
    }
}

// Only the width can open an editor, so keys typed over a heading start none.
Qt::ItemFlags DraftColumnsModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == printed) return shown | Qt::ItemIsUserCheckable;
    if (index.column() == width) return shown | Qt::ItemIsEditable;
    return shown;
}

bool DraftColumnsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    auto& column = columns_.at(static_cast<std::size_t>(index.row()));
    if (index.column() == printed && role == Qt::CheckStateRole) {
        column.printed = value.toInt() == Qt::Checked;
    } else if (index.column() == width && role == Qt::EditRole) {
        bool number = false;
        // The value goes through its text, so a number and typed text are read alike: " 40 " gives
        // 40, while "4x", an empty text and 0 are refused. A refusal returns before the
        // assignment, so the old width stays and no change is signalled.
        const int characters = value.toString().trimmed().toInt(&number);
        if (!number || characters < 1 || characters > DraftLayoutSheet::widest) return false;
        column.width = characters;
    } else {
        return false;
    }
    // The signal follows the assignment because the form's listener sums the widths anew and must
    // find the new value.
    emit dataChanged(index, index, {role});
    return true;
}

TTaslakAyarForm::TTaslakAyarForm(WindowHost& host, DraftLayoutSheet layout)
    : TKavForm{host, nullptr, WithModule{-1, -1}}, layout_{std::move(layout)} {
    setObjectName("TaslakAyarForm");
    setWindowFlags(Qt::Dialog);
    setWindowTitle(layout_.title.empty() ? QStringLiteral("Taslak Ayarları")
                                         : "Taslak Ayarları - " + QString::fromStdString(layout_.title));

    KolonGrid_.setObjectName("KolonGrid");
    KolonGrid_.setModel(&model_);
    KolonGrid_.setSelectionBehavior(QAbstractItemView::SelectRows);
    KolonGrid_.setSelectionMode(QAbstractItemView::SingleSelection);
    KolonGrid_.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    auto& header = *KolonGrid_.horizontalHeader();
    header.setSectionResizeMode(DraftColumnsModel::printed, QHeaderView::ResizeToContents);
    header.setSectionResizeMode(DraftColumnsModel::caption, QHeaderView::Stretch);
    header.setSectionResizeMode(DraftColumnsModel::width, QHeaderView::ResizeToContents);
    KolonGrid_.verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    KolonBaslik_.setBuddy(&KolonGrid_);
    Genislik_.setObjectName("Genislik");

    SayfaBoyu_.setObjectName("SayfaBoyu");
    SayfaBoyu_.setRange(DraftLayoutSheet::shortestPage, DraftLayoutSheet::longestPage);
    // A length outside the limits opens at the nearer limit, and acceptance then writes that limit
    // into the layout.
    SayfaBoyu_.setValue(std::clamp(layout_.pageLength, DraftLayoutSheet::shortestPage, DraftLayoutSheet::longestPage));
    SayfaBoyuBaslik_.setBuddy(&SayfaBoyu_);
    Sikistir_.setObjectName("Sikistir");
    Sikistir_.setChecked(layout_.condensed);
    SayfaNo_.setObjectName("SayfaNo");
    SayfaNo_.setChecked(layout_.pageNumbers);
    Tamam_.setObjectName("Tamam");
    Iptal_.setObjectName("Iptal");
    Tamam_.setDefault(true);

    auto* grid = new QGridLayout{this};
    grid->addWidget(&KolonBaslik_, 0, 0, 1, 2);
    grid->addWidget(&KolonGrid_, 1, 0, 1, 2);
    grid->addWidget(&Genislik_, 2, 0, 1, 2);
    grid->addWidget(&SayfaBoyuBaslik_, 3, 0);
    grid->addWidget(&SayfaBoyu_, 3, 1);
    grid->addWidget(&Sikistir_, 4, 0, 1, 2);
    grid->addWidget(&SayfaNo_, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&Tamam_);
    buttons->addWidget(&Iptal_);
    grid->addLayout(buttons, 6, 0, 1, 2);
    resize(420, 380);

    connect(&model_, &QAbstractItemModel::dataChanged, this, [this] { showWidth(); });
    connect(&Tamam_, &QPushButton::clicked, this, [this] { close(true); });
    connect(&Iptal_, &QPushButton::clicked, this, [this] { close(false); });
    connect(new QShortcut{Qt::Key_Escape, this}, &QShortcut::activated, this, [this] { close(false); });
    showWidth();
    KolonGrid_.setFocus();
    // The tick column of the first row is made current, so that Space works at once; an empty
    // layout has no row to choose.
    if (!layout_.columns.empty()) KolonGrid_.setCurrentIndex(model_.index(0, DraftColumnsModel::printed));
}

bool TTaslakAyarForm::KeyDown(QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const auto* focused = QApplication::focusWidget();
    // The view creates a cell's editor as a child of its viewport. When such an editor has the
    // focus, Enter must end the typing; when the grid itself has it, the parent is the form, and
    // Enter closes.
    const bool typingWidth = focused != nullptr && focused->parentWidget() == KolonGrid_.viewport();
    if (!enter || typingWidth || key.modifiers() != Qt::NoModifier) return TKavForm::KeyDown(key);
    close(true);
    return true;
}

/// The width of a line, which tells whether the report fits the paper.
void TTaslakAyarForm::showWidth() {
    int characters = 0;
    // Columns that are not printed take no room: widths 10, 30 and 8 with the second unticked give
    // 18.
    for (const auto& column : layout_.columns)
        if (column.printed) characters += column.width;
    Genislik_.setText(QString{"Satır genişliği: %1 karakter"}.arg(characters));
}

void TTaslakAyarForm::close(bool accepted) {
    constexpr int mrOk = 1;
    constexpr int mrCancel = 2;
    // The column edits are in layout_ already, so a refusal does not undo them; it leaves the page
    // settings uncopied and accepted_ false.
    if (accepted) {
        layout_.pageLength = SayfaBoyu_.value();
        layout_.condensed = Sikistir_.isChecked();
        layout_.pageNumbers = SayfaNo_.isChecked();
    }
    accepted_ = accepted;
    setModalResult(accepted ? mrOk : mrCancel);
    // The qualified name is needed, as close(bool) hides the base's close().
    QWidget::close();
}

} // namespace talvoren::ui
