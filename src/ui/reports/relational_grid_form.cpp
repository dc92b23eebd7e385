/*
 * Shows the rows of a RelationalGridDesk in a read-only table with commands for wizard, preview
 * and print. The model keeps no copy: it reads desk_.state() on each call, so a changed state
 * needs draw(), which resets the model. The data is loaded after the window first appears, and a
 * load that fails or returns false closes it again. closeEvent() and the destructor share closed_,
 * so that the desk is told of the closing once.
 */
#include "ui/reports/relational_grid_form.hpp"

#include "ui/forms/shown_text.hpp"
#include "ui/reports/report_main_form.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace talvoren::ui {
int RelationalGridModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: Qt asks with a valid parent for the children of a cell, and there are
    // none.
    return parent.isValid() ? 0 : static_cast<int>(desk_.state().rows.size());
}

int RelationalGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(desk_.state().headings.size());
}

QVariant RelationalGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) {
        const auto& numbers = desk_.state().numbers;
        const auto column = static_cast<std::size_t>(index.column());
        // numbers may be shorter than the headings; a column beyond its end is aligned as text.
        const bool number = column < numbers.size() && numbers[column];
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole) return {};
    const auto& row = desk_.state().rows.at(static_cast<std::size_t>(index.row()));
    const auto column = static_cast<std::size_t>(index.column());
    // A row may have fewer cells than there are headings: with 5 headings and 3 cells, columns 3
    // and 4 are blank.
    return column < row.size() ? qt(row[column]) : QString{};
}

QVariant RelationalGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1 at the left edge.
    if (orientation == Qt::Vertical) return section + 1;
    const auto& headings = desk_.state().headings;
    return section >= 0 && section < static_cast<int>(headings.size()) ? qt(headings[static_cast<std::size_t>(section)])
                                                                       : QVariant{};
}

// The desk's state has already changed when this runs. The reset makes the view drop its old
// indexes and ask for counts and headings again.
void RelationalGridModel::reload() {
    beginResetModel();
    endResetModel();
}

// model_ is bound to *desk_ because the parameter has been moved from by then; desk_ must
// therefore stay declared before model_.
TQLRGridFRM::TQLRGridFRM(WindowHost& host, std::shared_ptr<RelationalGridDesk> desk)
    : TBasisKavForm{host, nullptr, WithModule{-1, -1}}, desk_{std::move(desk)}, model_{*desk_} {
    setObjectName("QLRGridFRM");
    // Closing deletes the form, so the destructor normally follows closeEvent().
    setAttribute(Qt::WA_DeleteOnClose);
    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins(0, 0, 0, 0);
    tools_ = new QToolBar{this};
    tools_->setObjectName("tbGrid");
    tools_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    wizard_ = tools_->addAction(QStringLiteral("Sihirbaz"), this, &TQLRGridFRM::Sihirbaz);
    wizard_->setObjectName("btnSihirbaz");
    tools_->addAction(QStringLiteral("Baskı Ön İzleme"), this, &TQLRGridFRM::BaskiOnIzleme)
        ->setObjectName("btnOnIzleme");
    tools_->addAction(QStringLiteral("Yaz"), this, &TQLRGridFRM::Yazdir)->setObjectName("btnYazdir");
    whole->addWidget(tools_);
    grid_ = new QTableView{this};
    grid_->setObjectName("QLRGrid");
    grid_->setModel(&model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->setTabKeyNavigation(false);
    whole->addWidget(grid_, 1);
    if (desk_->state().standAlone) {
        // A normal window of its own, a third of the screen wide and half as high, in the screen's centre.
        setWindowFlag(Qt::Window);
        if (const auto* screen = QGuiApplication::primaryScreen()) {
            const auto area = screen->availableGeometry();
            // An available area of 1920 by 1040 gives a window of 640 by 520. It is resized before
            // the move, which needs the final size for centring.
            resize(area.width() / 3, area.height() / 2);
            move(area.center() - rect().center());
        }
    } else {
        resize(640, 400);
    }
    draw();
}

// Covers a form that is deleted without a close event, for instance by its parent. An exception
// leaving a destructor would end the program.
TQLRGridFRM::~TQLRGridFRM() {
    if (closed_) return;
    closed_ = true;
    try {
        desk_->closed();
    } catch (...) {
        // Swallowed: the window goes all the same.
    }
}

void TQLRGridFRM::showEvent(QShowEvent* event) {
    TBasisKavForm::showEvent(event);
    // Show events come again whenever the window is hidden and shown, but loading should start
    // only once.
    if (loaded_) return;
    loaded_ = true;
    // Once the window stands, so that a file dialog or a failure opens over it.
    QTimer::singleShot(0, this, &TQLRGridFRM::load);
}

void TQLRGridFRM::load() {
    // Stays false if show() throws, so a failure closes the window just as a declined load does.
    bool shown = false;
    try {
        shown = desk_->show();
    } catch (const std::exception& failure) {
        // The window closes after it, so the person answers the failure first.
        QMessageBox box{QMessageBox::Warning, windowTitle(), QString::fromUtf8(failure.what()), QMessageBox::Ok, this};
        box.exec();
    }
    draw();
    if (!shown) {
        // In the main form the frame of the child goes with it.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        else
            close();
    }
}

void TQLRGridFRM::draw() {
    const auto& state = desk_->state();
    setWindowTitle(qt(state.caption));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(qt(state.caption));
    // The wizard button is offered only inside the main form, even if the state asks for it.
    wizard_->setVisible(state.wizardButton && !state.standAlone);
    model_.reload();
    // Comes after the reload, since the widths are measured from the new contents.
    grid_->resizeColumnsToContents();
}

// Runs one desk command, given as a member pointer, and shows its failure. The parents are
// searched afterwards, because the step may have changed them, and also after a failure; the
// nearest TGRapMForm is refreshed, and without one nothing more happens.
void TQLRGridFRM::act(void (RelationalGridDesk::*step)()) {
    try {
        ((*desk_).*step)();
    } catch (const std::exception& failure) {
        showFailure(failure);
    }
    // A grid that the wizard made becomes a child of the main form.
    for (auto* above = parentWidget(); above != nullptr; above = above->parentWidget())
        if (auto* main = qobject_cast<TGRapMForm*>(above)) return main->refresh();
}

void TQLRGridFRM::BaskiOnIzleme() {
    act(&RelationalGridDesk::preview);
}

void TQLRGridFRM::Yazdir() {
    act(&RelationalGridDesk::print);
}

void TQLRGridFRM::Sihirbaz() {
    act(&RelationalGridDesk::wizard);
}

// Asks the desk first, and a refusal keeps the window open. If the question itself throws, allowed
// is still true, so the failure is shown and the window closes.
void TQLRGridFRM::closeEvent(QCloseEvent* event) {
    bool allowed = true;
    try {
        allowed = desk_->closeQuery();
    } catch (const std::exception& failure) {
        showFailure(failure);
    }
    if (!allowed) {
        event->ignore();
        return;
    }
    if (!closed_) {
        // Set before the call, so that the destructor does not repeat it even if closed() throws.
        closed_ = true;
        try {
            desk_->closed();
        } catch (...) {
            // Swallowed: the window goes all the same.
        }
    }
    TBasisKavForm::closeEvent(event);
}

} // namespace talvoren::ui
