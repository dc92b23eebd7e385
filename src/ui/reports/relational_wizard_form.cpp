/*
 * Shows a four-page wizard whose choices live in a desk object, not in the widgets. A click or an
 * edit goes through act, which runs one call on the desk, shows an exception if there is one, and
 * then has refresh draw the window again from the desk's state. The filter page is the exception:
 * its widget works directly on the restriction frame the desk hands out. While refresh writes to
 * the widgets, drawing_ keeps their signals from going back to the desk as new choices. Once
 * closing_ is set, later redraws do nothing.
 */
#include "ui/reports/relational_wizard_form.hpp"

#include "ui/forms/shown_text.hpp"
#include "ui/reports/restriction_frame.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

// Indexed by the number of the desk's page, so the order must stay that of RelationalPage and of
// the page calls in the constructor.
const char* const pageTitles[] = {"Görünüm", "Alanlar", "Kısıtlar ve Sıralama", "Baskı"};

std::string std8(const QString& text) {
    return text.toUtf8().toStdString();
}

QListWidget* list(const char* name, QWidget* parent) {
    auto* made = new QListWidget{parent};
    made->setObjectName(name);
    return made;
}

/// The name behind an entry of the column lists.
std::string nameOf(const QListWidgetItem* item) {
    // The name is read from the user role, where drawList put it, because the shown text may be a
    // caption with the name in brackets. No current item gives an empty name, which the callers
    // take as nothing to do.
    return item == nullptr ? std::string{} : std8(item->data(Qt::UserRole).toString());
}

} // namespace

// The pages are made in the order view, fields, filters, print, which gives them the stack indexes
// 0 to 3 that refresh and showFrame use. The last step is a refresh, so the widgets must be in
// place by then.
TQLRWizardFrm::TQLRWizardFrm(WindowHost& host, RelationalWizardDesk& desk)
    : TBasisKavForm{host, nullptr, WithModule{-1, -1}}, desk_{desk} {
    setObjectName("QLRWizardFrm");
    setWindowFlag(Qt::Dialog);
    resize(640, 460);
    auto* whole = new QVBoxLayout{this};
    pageTitle_ = new QLabel{this};
    pageTitle_->setObjectName("lblSayfa");
    auto font = pageTitle_->font();
    font.setBold(true);
    pageTitle_->setFont(font);
    whole->addWidget(pageTitle_);
    pages_ = new QStackedWidget{this};
    pages_->setObjectName("WizardPages");
    whole->addWidget(pages_, 1);

    // The view.
    auto* viewPage = page("tsGorunum");
    auto* viewLayout = new QVBoxLayout{viewPage};
    viewLayout->addWidget(new QLabel{QStringLiteral("Raporun okuyacağı görünüm:"), viewPage});
    views_ = list("lbGorunumler", viewPage);
    viewLayout->addWidget(views_);
    // The view the person picks: the row that the list makes current when it takes the focus is not picked.
    connect(views_, &QListWidget::itemSelectionChanged, this, [this] {
        const auto picked = views_->selectedItems();
        // Refresh selects the view too, and without the drawing_ check that would send the choice
        // back to the desk in the middle of a redraw.
        if (!drawing_ && !picked.isEmpty()) act([&] { desk_.chooseView(std8(picked.front()->text())); });
    });

    // The fields.
    auto* fieldPage = page("tsAlanlar");
    auto* fieldLayout = new QHBoxLayout{fieldPage};
    columns_ = list("lbKolonlar", fieldPage);
    fields_ = list("lbAlanlar", fieldPage);
    auto* moves = new QVBoxLayout;
    auto* add = button("btnEkle", QStringLiteral(">"), fieldPage);
    auto* remove = button("btnCikar", QStringLiteral("<"), fieldPage);
    auto* up = button("btnYukari", QStringLiteral("Yukarı"), fieldPage);
    auto* down = button("btnAsagi", QStringLiteral("Aşağı"), fieldPage);
    moves->addStretch();
    for (auto* each : {add, remove, up, down}) moves->addWidget(each);
    moves->addStretch();
    fieldLayout->addWidget(columns_, 1);
    fieldLayout->addLayout(moves);
    fieldLayout->addWidget(fields_, 1);
    const auto addCurrent = [this] {
        if (const auto name = nameOf(columns_->currentItem()); !name.empty()) act([&] { desk_.addField(name); });
    };
    connect(columns_, &QListWidget::itemActivated, this, addCurrent);
    connect(add, &QPushButton::clicked, this, addCurrent);
    const auto removeCurrent = [this] {
        // The row is -1 when no field is current; it is tested before the cast, which would turn
        // it into a huge index.
        if (const int row = fields_->currentRow(); row >= 0)
            act([&] { desk_.removeField(static_cast<std::size_t>(row)); });
    };
    connect(fields_, &QListWidget::itemActivated, this, removeCurrent);
    connect(remove, &QPushButton::clicked, this, removeCurrent);
    for (const auto& move : {std::pair{up, -1}, std::pair{down, 1}})
        connect(move.first, &QPushButton::clicked, this, [this, step = move.second] {
            const int row = fields_->currentRow();
            if (row < 0) return;
            // The redraw inside act keeps the old row number current, so the selection must then
            // follow the moved field. Moving row 2 up redraws with row 2 current and then selects
            // row 1; row 0 moved up is clamped and stays 0.
            act([&] { desk_.moveField(static_cast<std::size_t>(row), step); });
            fields_->setCurrentRow(std::clamp(row + step, 0, fields_->count() - 1));
        });

    // The filters and sort: the restriction frame over the view's columns.
    auto* filterPage = page("tsKisitlar");
    // Stays empty here; showFrame fills it once the desk's frame is known.
    filterLayout_ = new QVBoxLayout{filterPage};
    filterLayout_->setContentsMargins(0, 0, 0, 0);

    // The print set-up.
    auto* printPage = page("tsBaski");
    auto* printLayout = new QFormLayout{printPage};
    title_ = new QLineEdit{printPage};
    title_->setObjectName("edBaslik");
    title_->setMaxLength(255);
    printLayout->addRow(QStringLiteral("Başlık"), title_);
    landscape_ = new QCheckBox{QStringLiteral("Yatay"), printPage};
    landscape_->setObjectName("cbYatay");
    printLayout->addRow(landscape_);
    companyName_ = new QCheckBox{QStringLiteral("Şirket adı basılsın"), printPage};
    companyName_->setObjectName("cbSirketAdi");
    printLayout->addRow(companyName_);
    // textEdited comes from typing and not from setText, so this handler needs no drawing_ check,
    // while toggled below also fires when refresh sets the boxes.
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& text) { act([&] { desk_.setTitle(std8(text)); }); });
    connect(landscape_, &QCheckBox::toggled, this, [this](bool on) {
        if (!drawing_) act([&] { desk_.setLandscape(on); });
    });
    connect(companyName_, &QCheckBox::toggled, this, [this](bool on) {
        if (!drawing_) act([&] { desk_.setCompanyName(on); });
    });

    auto* buttons = new QHBoxLayout;
    cancel_ = button("btnIptal", QStringLiteral("İptal"), this);
    back_ = button("btnGeri", QStringLiteral("< Geri"), this);
    next_ = button("btnIleri", QStringLiteral("İleri >"), this);
    run_ = button("btnCalistir", QStringLiteral("Çalıştır"), this);
    finish_ = button("btnBitir", QStringLiteral("Bitir"), this);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    for (auto* each : {back_, next_, run_, finish_}) buttons->addWidget(each);
    whole->addLayout(buttons);
    // The page is read from the desk at the moment of the click, so from page 1 back asks for 0
    // and next for 2. Cancel sends the current page with the flag set.
    const auto shown = [this] { return static_cast<int>(desk_.state().page); };
    connect(back_, &QPushButton::clicked, this, [this, shown] { act([&] { desk_.pageButton(shown() - 1, false); }); });
    connect(next_, &QPushButton::clicked, this, [this, shown] { act([&] { desk_.pageButton(shown() + 1, false); }); });
    connect(cancel_, &QPushButton::clicked, this, [this, shown] { act([&] { desk_.pageButton(shown(), true); }); });
    connect(run_, &QPushButton::clicked, this, [this] { act([&] { desk_.run(); }); });
    connect(finish_, &QPushButton::clicked, this, [this] { act([&] { desk_.finish(); }); });
    refresh();
}

TQLRWizardFrm::~TQLRWizardFrm() = default;

// The stack index of a page is simply the order of these calls.
QWidget* TQLRWizardFrm::page(const char* name) {
    auto* made = new QWidget{pages_};
    made->setObjectName(name);
    pages_->addWidget(made);
    return made;
}

QPushButton* TQLRWizardFrm::button(const char* name, const QString& caption, QWidget* parent) {
    auto* made = new QPushButton{caption, parent};
    made->setObjectName(name);
    // In a QDialog, an auto-default button can be pressed by Enter typed in another field, which
    // would turn a page or finish the wizard by surprise.
    made->setAutoDefault(false);
    return made;
}

// The step runs before this returns, so callers may capture locals by reference.
void TQLRWizardFrm::act(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        showFailure(failure);
    }
    // Drawn after a failure as well, so a box or field the desk did not accept goes back to what
    // the desk holds.
    refresh();
}

void TQLRWizardFrm::drawList(QListWidget& list, const std::vector<RelationalColumn>& columns) {
    // Clearing the list loses the current row, so it is kept and then clamped to the new length.
    // With row 4 current and four entries left, row 3 becomes current; with none current before,
    // row 0 does.
    const int current = list.currentRow();
    list.clear();
    for (const auto& column : columns) {
        const auto shown = column.caption == column.name
                               ? qt(column.name)
                               : QStringLiteral("%1 (%2)").arg(qt(column.caption), qt(column.name));
        auto* item = new QListWidgetItem{shown, &list};
        item->setData(Qt::UserRole, qt(column.name));
    }
    if (list.count() > 0) list.setCurrentRow(std::clamp(current, 0, list.count() - 1));
}

void TQLRWizardFrm::showFrame() {
    auto& frame = desk_.frame();
    // The same frame keeps its widget, and with it whatever the person is doing there. Another
    // frame at another address gets a new widget.
    if (&frame == shownFrame_) {
        if (filter_ != nullptr) filter_->refresh();
        return;
    }
    // Deleting the old widget also takes it out of its parent and the layout; on the first call
    // the pointer is null and nothing happens.
    delete filter_;
    filter_ = new TViewKisit{frame, pages_->widget(static_cast<int>(RelationalPage::filters))};
    filter_->setObjectName("vkFiltre");
    filterLayout_->addWidget(filter_);
    shownFrame_ = &frame;
}

void TQLRWizardFrm::refresh() {
    if (closing_) return;
    RelationalWizardState state;
    try {
        state = desk_.state();
    } catch (const std::exception& failure) {
        showFailure(failure);
        return;
    }
    // Set after the state has been read, so the early return above cannot leave it on.
    drawing_ = true;
    setWindowTitle(qt(state.caption));
    const int page = static_cast<int>(state.page);
    pageTitle_->setText(QString::fromUtf8(pageTitles[page]));
    pages_->setCurrentIndex(page);
    // Filled when the number of views differs, so the redraw after an ordinary choice leaves the
    // list and its selection alone.
    if (views_->count() != static_cast<int>(state.views.size())) {
        views_->clear();
        for (const auto& view : state.views) views_->addItem(qt(view));
    }
    const auto chosen = views_->findItems(qt(state.view), Qt::MatchExactly);
    if (!chosen.isEmpty() && views_->currentItem() != chosen.front()) views_->setCurrentItem(chosen.front());
    drawList(*columns_, state.columns);
    drawList(*fields_, state.fields);
    showFrame();
    // Setting the text moves the cursor to the end, so it is left alone while it already matches;
    // otherwise typing in the middle of the title would jump.
    if (title_->text() != qt(state.title)) title_->setText(qt(state.title));
    landscape_->setChecked(state.landscape);
    companyName_->setChecked(state.companyName);
    back_->setVisible(!state.standardReport);
    next_->setVisible(!state.standardReport);
    finish_->setVisible(!state.standardReport);
    back_->setEnabled(state.canBack);
    next_->setEnabled(state.canNext);
    finish_->setEnabled(state.canFinish);
    run_->setEnabled(state.canRun);
    drawing_ = false;
    // closing_ goes up before close, so closeEvent does not report to the desk a closing that the
    // desk itself asked for.
    if (state.closing) {
        closing_ = true;
        setModalResult(state.cancelled ? mrCancel : mrOk);
        close();
    }
}

void TQLRWizardFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) return TBasisKavForm::keyPressEvent(event);
    // Goes through the button, so the desk decides whether the wizard closes, as with a click.
    cancel_->click();
}

void TQLRWizardFrm::closeEvent(QCloseEvent* event) {
    // Reached when the window is closed from outside, for instance by its title bar; the desk has
    // not asked for it and is told here.
    if (!closing_) {
        closing_ = true;
        try {
            desk_.closed();
        } catch (...) {
            // Swallowed: the window goes all the same.
        }
    }
    TBasisKavForm::closeEvent(event);
}

} // namespace talvoren::ui
