/*
 * Builds the sort page and handles its list of levels and the panel that edits one of them. The
 * levels are kept by desk_: adding and removing are followed by refresh(), and OK writes a single
 * level back with setLevel(). openSortPanel() records the edit in sortOpen_ and sortLevel_ and
 * locks the lists; OK and cancel both end in closeSortPanel(), which unlocks them.
 */
#include "ui/controls/mask_edit.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/reports/pre_query_form.hpp"
#include "ui/reports/pre_query_layout.hpp"
#include "ui/windows/guarded.hpp"

#include <QHBoxLayout>
#include <algorithm>

namespace talvoren::ui {

// The sort page: up to three levels and the panel that edits one.

using namespace pre_query;

void TOnSorguForm::buildSortPage(const PreQuerySheet& sheet) {
    SiralamaTabSheet_.setObjectName("SiralamaTabSheet");
    PageControl_.addTab(&SiralamaTabSheet_, qt(label(sheet, "SiralamaTabSheet", "Sıralama")));
    nameAll({{&OrderSahaLB_, "OrderSahaLB"},
             {&IncBtn2_, "IncBtn2"},
             {&ExcBtn2_, "ExcBtn2"},
             {&OrderLB_, "OrderLB"},
             {&SiralamaPanel_, "SiralamaPanel"},
             {&DegisTopCB_, "DegisTopCB", "Değişimde Toplam"},
             {&BaslikSaha_, "BaslikSaha"},
             {&BaslikSaha_L_, "BaslikSaha_L", "Başlık Sahası"},
             {&SiraOKBtn_, "SiraOKBtn", "Tamam"},
             {&SiraCancelBtn_, "SiraCancelBtn", "İptal"},
             {&KumDokCB_, "KumDokCB", "Kümülatif Döküm"},
             {&KirKaySay_, "KirKaySay", "Kırılımlarda Kayıt Sayısı"}});
    // Several fields can be marked and added at once; IncBtn2Click() collects them.
    OrderSahaLB_.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const auto& field : sheet.orderFields) OrderSahaLB_.addItem(qt(field));
    for (auto* list : {&OrderSahaLB_, &OrderLB_}) list->installEventFilter(this);
    SiralamaRG_ = new TRadioGroup{"SiralamaRG", {}, listOf(sheet.direction), 1, &SiralamaPanel_};
    SiralamaRG_->setItemIndex(0);
    for (const auto& field : sheet.fields) BaslikSaha_.addItem(qt(field));
    connect(&KumDokCB_, &QCheckBox::toggled, this, [this] { updateState(); });

    connect(&IncBtn2_, &QPushButton::clicked, this, guarded(*this, [this] { IncBtn2Click(); }));
    connect(&ExcBtn2_, &QPushButton::clicked, this, guarded(*this, [this] { ExcBtn2Click(); }));
    connect(&OrderSahaLB_, &QListWidget::itemDoubleClicked, this, guarded(*this, [this] { IncBtn2Click(); }));
    connect(&OrderLB_, &QListWidget::itemDoubleClicked, this, guarded(*this, [this] { openSortPanel(); }));
    connect(&SiraOKBtn_, &QPushButton::clicked, this, guarded(*this, [this] { SiraOKBtnClick(); }));
    connect(&SiraCancelBtn_, &QPushButton::clicked, this, [this] { closeSortPanel(); });

    auto* buttons = column();
    buttons->addStretch();
    buttons->addWidget(&IncBtn2_);
    buttons->addWidget(&ExcBtn2_);
    buttons->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addWidget(&OrderSahaLB_);
    lists->addLayout(buttons);
    lists->addWidget(&OrderLB_);
    auto* header = new QHBoxLayout;
    header->addWidget(&BaslikSaha_L_);
    header->addWidget(&BaslikSaha_, 1);
    auto* settings = column();
    settings->addWidget(&DegisTopCB_);
    settings->addLayout(header);
    auto* okCancel = new QHBoxLayout;
    okCancel->addStretch();
    okCancel->addWidget(&SiraOKBtn_);
    okCancel->addWidget(&SiraCancelBtn_);
    settings->addLayout(okCancel);
    auto* panel = new QHBoxLayout{&SiralamaPanel_};
    panel->addWidget(SiralamaRG_);
    panel->addLayout(settings, 1);
    auto* switches = new QHBoxLayout;
    switches->addWidget(&KumDokCB_);
    switches->addWidget(&KirKaySay_);
    switches->addStretch();
    auto* page = column(&SiralamaTabSheet_);
    page->addLayout(lists, 1);
    page->addWidget(&SiralamaPanel_);
    page->addLayout(switches);
    // Needs SiralamaRG_, which is created above, so it has to stay after that line.
    closeSortPanel();
}

// Sort levels.

void TOnSorguForm::IncBtn2Click() {
    // A double click on the list comes here even while the button is disabled, hence the test.
    if (!IncBtn2_.isEnabled()) return;
    std::vector<int> fields;
    // The rows are collected from top to bottom, so the levels follow the list and not the order
    // of clicking: marking row 5 and then row 2 passes {2, 5}.
    for (int row = 0; row < OrderSahaLB_.count(); ++row)
        if (OrderSahaLB_.item(row)->isSelected()) fields.push_back(row);
    // With nothing marked, the current row alone is taken. If there is none either, the desk gets
    // an empty list.
    if (fields.empty() && OrderSahaLB_.currentRow() >= 0) fields.push_back(OrderSahaLB_.currentRow());
    // One direction applies to all fields added together; no choice (-1) counts as 0, ascending.
    desk_->addLevels(fields, std::max(SiralamaRG_->ItemIndex(), 0));
    refresh();
}

void TOnSorguForm::ExcBtn2Click() {
    const int level = OrderLB_.currentRow();
    if (level < 0) return;
    desk_->removeLevel(level);
    refresh();
}

// Loads the selected level into the panel and enables its controls; without a selected level
// nothing happens.
void TOnSorguForm::openSortPanel() {
    const int level = OrderLB_.currentRow();
    if (level < 0) return;
    sortLevel_ = level;
    sortOpen_ = true;
    const auto settings = desk_->level(level);
    // Index 0 is ascending and 1 descending. SiraOKBtnClick() turns this round with <= 0, so a
    // missing choice is stored as ascending.
    SiralamaRG_->setItemIndex(settings.ascending ? 0 : 1);
    DegisTopCB_.setChecked(settings.totalsAtChange);
    for (QWidget* control : std::initializer_list<QWidget*>{SiralamaRG_, &DegisTopCB_, &SiraOKBtn_, &SiraCancelBtn_})
        control->setEnabled(true);
    // The heading field and its label are enabled only for the first level.
    BaslikSaha_.setEnabled(level == 0);
    BaslikSaha_L_.setEnabled(level == 0);
    // With the lists and buttons locked, levels cannot be selected, added or removed from here, so
    // sortLevel_ keeps naming the level that was opened.
    for (QWidget* control : std::initializer_list<QWidget*>{&OrderSahaLB_, &OrderLB_, &IncBtn2_, &ExcBtn2_})
        control->setEnabled(false);
    updateState();
    // Comes after the controls are enabled, because a disabled widget does not accept the focus.
    itemOf(*SiralamaRG_, SiralamaRG_->ItemIndex()).setFocus();
}

void TOnSorguForm::SiraOKBtnClick() {
    desk_->setLevel(sortLevel_,
                    {.ascending = SiralamaRG_->ItemIndex() <= 0, .totalsAtChange = DegisTopCB_.isChecked()});
    closeSortPanel();
}

// Returns the page to choosing levels. It stores nothing itself, so cancel can call it directly
// while OK calls setLevel() first.
void TOnSorguForm::closeSortPanel() {
    sortOpen_ = false;
    for (QWidget* control :
         std::initializer_list<QWidget*>{&DegisTopCB_, &BaslikSaha_L_, &BaslikSaha_, &SiraOKBtn_, &SiraCancelBtn_})
        control->setEnabled(false);
    // The direction also sets the levels still to be added.
    SiralamaRG_->setEnabled(true);
    for (QWidget* control : std::initializer_list<QWidget*>{&OrderSahaLB_, &OrderLB_}) control->setEnabled(true);
    updateState();
    // The builder also calls this method, before the form is shown; the test keeps it from moving
    // the focus then.
    if (isVisible()) OrderLB_.setFocus();
}

} // namespace talvoren::ui
