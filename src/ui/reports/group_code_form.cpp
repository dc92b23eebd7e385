#include "ui/reports/group_code_form.hpp"

#include "ui/forms/shown_text.hpp"
#include "ui/windows/guarded.hpp"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace talvoren::ui {
namespace {

constexpr int nameLength = 100;

} // namespace

TGrup1Form::TGrup1Form(WindowHost& host, QWidget* owner, WithModule codes) : TKavForm{host, owner, codes} {
    setWindowFlag(Qt::Dialog);
    resize(376, 335);
    const std::pair<QWidget*, const char*> names[] = {{&pnlUst_, "pnlUst"},       {&grup_kod_l_, "grup_kod_l"},
                                                      {&grup_kod_, "grup_kod"},   {&grup_isim_l_, "grup_isim_l"},
                                                      {&grup_isim_, "grup_isim"}, {&golge_text_, "golge_text"},
                                                      {&GrupGrid_, "GrupGrid"}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    SubeIsl_.setObjectName("SubeIsl");
    golge_text_.setFixedWidth(1);
    golge_text_.setFrame(false);
    GrupGrid_.setModel(&codes_);
    GrupGrid_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrupGrid_.setSelectionBehavior(QAbstractItemView::SelectRows);
    GrupGrid_.setFocusPolicy(Qt::NoFocus);
    GrupGrid_.setAlternatingRowColors(true);
    // A name is shown whole on one line; a long one widens its column, and the grid scrolls.
    GrupGrid_.setWordWrap(false);
    GrupGrid_.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* top = new QGridLayout{&pnlUst_};
    top->addWidget(&grup_kod_l_, 0, 0);
    top->addWidget(&grup_kod_, 0, 1);
    top->addWidget(&grup_isim_l_, 1, 0);
    top->addWidget(&grup_isim_, 1, 1);
    top->addWidget(&golge_text_, 2, 2);
    auto* layout = new QVBoxLayout{this};
    layout->addWidget(&pnlUst_);
    layout->addWidget(&SubeIsl_);
    layout->addWidget(&GrupGrid_, 1);
}

void TGrup1Form::Hazirla(const std::string& caption, const std::string& codeCaption, const std::string& nameCaption,
                         ScopeDesk& scopeDesk, ScopeRecord& record) {
    auto title = qt(caption);
    if (const auto ampersand = title.indexOf('&'); ampersand >= 0) title.remove(ampersand, 1);
    setWindowTitle(title);
    grup_kod_l_.setText(qt(codeCaption));
    grup_isim_l_.setText(qt(nameCaption));
    codes_.setColumns({{qt(codeCaption), [](const GroupCode& group) { return qt(group.code); }},
                       {qt(nameCaption), [](const GroupCode& group) { return qt(group.name); }}});
    // Who may choose which plant and branch follows from the session's own; the panel stays shown.
    SubeIsl_.setDesk(&scopeDesk);
    SubeIsl_.setDataSource(&record);
    SubeIsl_.Hazirla(scopeDesk.session());
}

Tmuhgrupform::Tmuhgrupform(WindowHost& host, const AccountGroupSheet& sheet, AccountGroupDesk& desk, QWidget* owner)
    : TGrup1Form{host, owner, WithModule{12, 3}}, desk_{desk} {
    setObjectName("muhgrupform");
    grup_yabanci_isim_l_.setObjectName("grup_yabanci_isim_l");
    grup_yabanci_isim_.setObjectName("grup_yabanci_isim");
    // A group is written at the session's plant.
    const auto place = desk.scopeDesk().session();
    plant_ = place.plant;
    branch_ = place.branch;
    Hazirla(sheet.caption, sheet.codeCaption, sheet.nameCaption, desk.scopeDesk(), scope_);
    SubeIsl_.hide();
    grup_yabanci_isim_l_.setText(qt(sheet.foreignNameCaption));
    grup_kod_.setMaxLength(8);
    grup_isim_.setMaxLength(nameLength);
    grup_yabanci_isim_.setMaxLength(nameLength);
    grup_yabanci_isim_.setEnabled(sheet.foreignNameEnabled);
    grup_yabanci_isim_.setBackgroundRole(sheet.foreignNameEnabled ? QPalette::Base : QPalette::Button);
    groups_.setColumns(
        {{qt(sheet.codeCaption), [](const AccountGroup& group) { return qt(group.code); }},
         {qt(sheet.nameCaption), [](const AccountGroup& group) { return qt(group.name); }},
         {qt(sheet.foreignNameCaption), [](const AccountGroup& group) { return qt(group.foreignName); }}});
    GrupGrid_.setModel(&groups_);
    connect(&GrupGrid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        grup_kod_.setText(qt(groups_.records()[static_cast<std::size_t>(index.row())].code));
        guarded(*this, [this] { grup_kodExit(); })();
    });
    auto* top = static_cast<QGridLayout*>(pnlUst_.layout());
    top->addWidget(&grup_yabanci_isim_l_, 2, 0);
    top->addWidget(&grup_yabanci_isim_, 2, 1);
    // The shadow edit follows the last field in the tab order.
    setTabOrder(&grup_yabanci_isim_, &golge_text_);

    refreshGrid();
    widenToTheGrid();
    grup_kod_.setText(qt(sheet.code));
    if (!sheet.code.empty()) {
        grup_kodExit();
        QTimer::singleShot(0, &grup_isim_, [this] { grup_isim_.setFocus(); });
    }
}

Tmuhgrupform::~Tmuhgrupform() {
    SubeIsl_.setDataSource(nullptr); // the record goes before the base's panel
}

bool Tmuhgrupform::eventFilter(QObject* watched, QEvent* event) {
    // The form watches every object of the application; a check runs once the focus has moved.
    if (watched == &grup_kod_ && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        QTimer::singleShot(0, this, guarded(*this, [this] { grup_kodExit(); }));
    if (watched == &golge_text_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, guarded(*this, [this] { post(); }));
    return TKavForm::eventFilter(watched, event);
}

void Tmuhgrupform::grup_kodExit() {
    const auto code = grup_kod_.text().trimmed().toStdString();
    if (code.empty()) return;
    if (const auto found = desk_.group(code)) return show(*found);
    show({.code = code});
    grup_isim_.setFocus();
}

void Tmuhgrupform::show(const AccountGroup& group) {
    grup_kod_.setText(qt(group.code));
    grup_isim_.setText(qt(group.name));
    grup_yabanci_isim_.setText(qt(group.foreignName));
}

void Tmuhgrupform::post() {
    const AccountGroup group{grup_kod_.text().trimmed().toStdString(), grup_isim_.text().toStdString(),
                             grup_yabanci_isim_.text().toStdString()};
    // An empty code is refused without a word.
    if (desk_.store(group)) {
        refreshGrid();
        show({});
    }
    grup_kod_.setFocus();
}

void Tmuhgrupform::refreshGrid() {
    groups_.setRecords(desk_.groups());
}

void Tmuhgrupform::widenToTheGrid() {
    // The grid has a column more than the base form's width was made for: the form widens, up to twice that width,
    // so that the foreign name shows beside the code and the name rather than behind the scroll bar.
    GrupGrid_.resizeColumnsToContents();
    const auto margins = layout()->contentsMargins();
    const int grid = GrupGrid_.verticalHeader()->sizeHint().width() + GrupGrid_.horizontalHeader()->length() +
                     GrupGrid_.verticalScrollBar()->sizeHint().width() + 2 * GrupGrid_.frameWidth();
    resize(std::clamp(grid + margins.left() + margins.right(), width(), 2 * width()), height());
}

} // namespace talvoren::ui
