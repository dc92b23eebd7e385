/*
 * Edits a plant code and a branch code, each with a lookup, a name box and a button for all, and
 * binds them to the fields of a ScopeRecord. Hazirla takes in the session's rights first, since
 * the restrictions, the enabled state and the defaults for a new record are worked out from them.
 * Leaving an edit checks its code with the desk, shows the name and sets which controls can be
 * used. The code common stands for all plants or all branches, and choosing it for the plant
 * forces it on the branch. User actions run through guarded, so a failure is shown by the form
 * that holds the panel.
 */
#include "ui/reports/scope_panel.hpp"

#include "ui/forms/basis_form.hpp"
#include "ui/reports/branch_exclusions.hpp"

#include <QEvent>
#include <QTimer>
#include <limits>
#include <stdexcept>

namespace talvoren::ui {
namespace {

// A message number is looked up together with its module: commonText is read from stockModule, the
// captions and titles from cardModule.
constexpr int cardModule = 5, stockModule = 4;
constexpr int plantCaption = 1808, branchCaption = 1809, exclusionsCaption = 2021, commonText = 1404;
constexpr int plantKeyCaption = 1831, plantsTitle = 1845, plantNameCaption = 1849;
constexpr int branchKeyCaption = 1051, branchesTitle = 1753, branchTitleCaption = 1721;
constexpr int smallIntType = 2, stringType = 1; // the class library's ftSmallint and ftString

QString joinedCodes(const std::vector<std::int16_t>& codes) {
    QStringList texts;
    for (const auto code : codes) texts << QString::number(code);
    return texts.join(',');
}

/// A restriction that a list of no codes still makes valid: it then matches nothing.
QString codesRestriction(const char* column, const std::vector<std::int16_t>& codes, const char* tail) {
    if (codes.empty()) return "1 = 0";
    // Codes 1 and 4 give "ISLETME_KODU IN (1,4) AND ISLETME_KODU > -1". The codes are numbers, so
    // the list needs no quoting.
    return QString{"%1 IN (%2)%3"}.arg(column, joinedCodes(codes), tail);
}

// Text that isn't a number reads as 0.
std::int16_t fieldCode(const BoundField& field) {
    return static_cast<std::int16_t>(QString::fromStdString(field.text()).toInt());
}

/// The first name "stemN" that no other component of the window has.
QString uniqueName(const QWidget& panel, const QString& stem) {
    // The search covers the whole window, so a second panel on the same form finds "Isletme1"
    // taken and gets "Isletme2".
    const auto* top = panel.window();
    for (int number = 1;; ++number) {
        const auto name = stem + QString::number(number);
        if (top->findChild<QObject*>(name) == nullptr) return name;
    }
}

/// A 16-bit code kept in a number of the form's record.
class CodeField final : public BoundField {
public:
    // The field refers to the caller's number and keeps no copy, so the number has to outlive the
    // field.
    CodeField(std::string name, std::int32_t& value) : name_{std::move(name)}, value_{value} {}

    std::string name() const override { return name_; }
    BoundFieldKind kind() const override { return BoundFieldKind::smallInt; }
    int size() const override { return 0; }
    std::string text() const override { return std::to_string(value_); }
    // The text is checked before the assignment, so a rejected one leaves the number unchanged.
    void setText(const std::string& text) override { value_ = code(text); }
    std::string sqlValue(const std::string& text) const override { return std::to_string(code(text)); }

private:
    // Reads into a wider type first, so that 40000 is reported as out of range and not as an
    // invalid number. Blanks around the number are accepted; blank text alone throws.
    static std::int16_t code(const std::string& text) {
        bool read = false;
        const auto value = QString::fromStdString(text).trimmed().toLongLong(&read);
        if (!read) throw std::invalid_argument{"'" + text + "' is not a valid integer value"};
        if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
            throw std::out_of_range{"Range check error"};
        return static_cast<std::int16_t>(value);
    }

    std::string name_;
    std::int32_t& value_;
};

} // namespace

ValueScopeRecord::ValueScopeRecord(std::int32_t& plant, std::int32_t& branch, Record record)
    : plant_{plant}, branch_{branch}, record_{std::move(record)} {}

// Each call makes a new field on the same number and hands it to the caller, so a short-lived
// field can be used to read the record beside the one bound to the edit.
std::unique_ptr<BoundField> ValueScopeRecord::plantField() {
    return std::make_unique<CodeField>("ISLETME_KODU", plant_);
}

std::unique_ptr<BoundField> ValueScopeRecord::branchField() {
    return std::make_unique<CodeField>("SUBE_KODU", branch_);
}

TSubeIsletme::TSubeIsletme(QWidget* parent) : QFrame{parent} {
    setFrameShape(QFrame::NoFrame);
    resize(366, 110);
    setWindowTitle(" ");
    plantName_.setEnabled(false);
    branchTitle_.setEnabled(false);
    plantName_.setFocusPolicy(Qt::NoFocus);
    branchTitle_.setFocusPolicy(Qt::NoFocus);
    for (auto* button : {&allPlants_, &allBranches_}) {
        button->setText({});
        button->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
        button->setFocusPolicy(Qt::NoFocus);
    }
    plantLookup_.setLUCustomEdit(&plant_);
    branchLookup_.setLUCustomEdit(&branch_);
    auto font = exclusions_.font();
    font.setUnderline(true);
    exclusions_.setFont(font);
    // Blue while it can be clicked; the toolkit greys it otherwise.
    auto colours = exclusions_.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::WindowText, Qt::blue);
    exclusions_.setPalette(colours);
    exclusions_.setCursor(Qt::PointingHandCursor);
    // A label has no click signal, so eventFilter watches it for the mouse release.
    exclusions_.installEventFilter(this);
    place();

    connect(&plant_, &TDBNumber::OnExit, this, [this] { guarded([this] { plantExit(); }); });
    connect(&branch_, &TDBNumber::OnExit, this, [this] { guarded([this] { branchExit(); }); });
    connect(&allPlants_, &QPushButton::clicked, this, [this] { guarded([this] { allPlantsClick(); }); });
    connect(&allBranches_, &QPushButton::clicked, this, [this] { guarded([this] { allBranchesClick(); }); });
    // A lookup offers what the restriction allows as it stands when it opens.
    connect(&plantLookup_, &QToolButton::pressed, this, [this] {
        guarded([this] {
            IsletmeKisitiHazirla();
            plant_.setFocus();
        });
    });
    connect(&branchLookup_, &QToolButton::pressed, this, [this] {
        guarded([this] {
            SubeKisitiHazirla();
            branch_.setFocus();
        });
    });
    // A picked code is written to the bound field right away, without waiting for the edit to be
    // left.
    connect(&plantLookup_, &TRehberBtn::OnClick, this, [this] { guarded([this] { normalised(plant_); }); });
    connect(&branchLookup_, &TRehberBtn::OnClick, this, [this] { guarded([this] { normalised(branch_); }); });
}

TSubeIsletme::~TSubeIsletme() {
    // The bound fields refer to numbers in the record, so the edits let go of them before the
    // panel's parts are destroyed.
    plant_.bind(nullptr);
    branch_.bind(nullptr);
}

void TSubeIsletme::place() {
    plantLabel_.setGeometry(2, 1, 120, 15);
    plant_.setGeometry(2, 16, 120, 21);
    plantLookup_.setGeometry(123, 16, 21, 21);
    plantName_.setGeometry(144, 17, 150, 21);
    allPlants_.setGeometry(295, 15, 25, 25);
    branchLabel_.setGeometry(2, 44, 120, 15);
    branch_.setGeometry(2, 59, 120, 21);
    branchLookup_.setGeometry(123, 59, 21, 21);
    branchTitle_.setGeometry(144, 59, 150, 21);
    allBranches_.setGeometry(295, 56, 25, 25);
    exclusions_.setGeometry(2, 90, 120, 15);
}

// Names and captions come from the form that holds the panel, once it has one.
void TSubeIsletme::captions() {
    if (captioned_) return;
    captioned_ = true;
    const auto plantName = uniqueName(*this, "Isletme");
    plant_.setObjectName(plantName);
    const auto branchName = uniqueName(*this, "Sube");
    branch_.setObjectName(branchName);
    // The remaining names build on the two unique ones: with "Isletme1" the label becomes
    // "Isletme1_L" and the lookup "Isletme1Rhb".
    plantLabel_.setObjectName(plantName + "_L");
    branchLabel_.setObjectName(branchName + "_L");
    exclusions_.setObjectName(branchName + "Haric_L");
    plantLookup_.setObjectName(plantName + "Rhb");
    branchLookup_.setObjectName(branchName + "Rhb");
    plantName_.setObjectName(plantName + "Ack");
    branchTitle_.setObjectName(branchName + "Ack");
    allPlants_.setObjectName(plantName + "OrtakBtn");
    allBranches_.setObjectName(branchName + "OrtakBtn");

    const auto* form = formHolding(*this);
    if (form == nullptr) return;
    const auto text = [form](int number, int module) {
        return QString::fromStdString(form->host().messageText(number, module));
    };
    plantLabel_.setText(text(plantCaption, cardModule));
    branchLabel_.setText(text(branchCaption, cardModule));
    exclusions_.setText(text(exclusionsCaption, cardModule));
    // Captions are as wide as their texts, from their places.
    for (auto* label : {&plantLabel_, &branchLabel_, &exclusions_}) label->adjustSize();
    plantLookup_.setProperty("LUTableName", "TBLISLETMELER");
    plantLookup_.setColumn(1, text(plantKeyCaption, cardModule), smallIntType, "ISLETME_KODU");
    plantLookup_.setColumn(2, text(plantNameCaption, cardModule), stringType, "ADI");
    plantLookup_.setLUFormCaption(text(plantsTitle, cardModule));
    branchLookup_.setProperty("LUTableName", "TBLSUBELER");
    branchLookup_.setColumn(1, text(branchKeyCaption, cardModule), smallIntType, "SUBE_KODU");
    branchLookup_.setColumn(2, text(branchTitleCaption, cardModule), stringType, "UNVAN");
    branchLookup_.setLUFormCaption(text(branchesTitle, cardModule));
}

bool TSubeIsletme::event(QEvent* event) {
    // Polish comes before the first showing and ParentChange when the panel moves to another
    // parent; captions does its work on the first of them only.
    if (event->type() == QEvent::Polish || event->type() == QEvent::ParentChange) captions();
    return QFrame::event(event);
}

bool TSubeIsletme::eventFilter(QObject* watched, QEvent* event) {
    // An event filter sees the release even on a disabled label, so the state has to be checked
    // here.
    if (watched == &exclusions_ && event->type() == QEvent::MouseButtonRelease && exclusions_.isEnabled()) {
        guarded([this] { exclusionsClick(); });
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

template <typename Handler>
void TSubeIsletme::guarded(Handler handler) {
    // An exception must not escape into Qt's event loop, so it is caught here and shown by the
    // holding form.
    try {
        handler();
    } catch (const std::exception& failure) {
        if (auto* form = formHolding(*this)) form->showFailure(failure);
    }
}

ScopeDesk& TSubeIsletme::desk() const {
    if (desk_ == nullptr) throw std::logic_error{"The scope panel has no desk"};
    return *desk_;
}

QString TSubeIsletme::commonWord() const {
    const auto* form = formHolding(*this);
    // Without a form there is no source of messages, and the number itself stands in for the word.
    return form != nullptr ? QString::fromStdString(form->host().messageText(commonText, stockModule))
                           : QString::number(commonText);
}

void TSubeIsletme::setOturumSubeKodu(std::int64_t code) {
    // Checked before narrowing: 40000 would otherwise turn into -25536.
    if (code < std::numeric_limits<std::int16_t>::min() || code > std::numeric_limits<std::int16_t>::max())
        throw std::out_of_range{"Range check error"};
    sessionBranch_ = static_cast<std::int16_t>(code);
}

void TSubeIsletme::setDataSource(ScopeRecord* record) {
    // The panel keeps only the pointer, so the record has to stay alive until another one, or
    // null, is set.
    record_ = record;
    bindEdits(record != nullptr);
}

void TSubeIsletme::bindEdits(bool bound) {
    plant_.bind(bound && record_ ? record_->plantField() : nullptr);
    branch_.bind(bound && record_ ? record_->branchField() : nullptr);
}

QString TSubeIsletme::plantRestriction() const {
    return plantLookup_.property("LURestriction").toString();
}

QString TSubeIsletme::branchRestriction() const {
    return branchLookup_.property("LURestriction").toString();
}

// Keeps blank apart from wrong: blank gives no value, "12" gives 12, and "abc" or "70000" give 0.
std::optional<std::int16_t> TSubeIsletme::editValue(const TDBNumber& edit) const {
    const auto text = edit.text().trimmed();
    if (text.isEmpty()) return std::nullopt;
    bool read = false;
    const auto value = text.toInt(&read);
    return read && value >= std::numeric_limits<std::int16_t>::min() &&
                   value <= std::numeric_limits<std::int16_t>::max()
               ? static_cast<std::int16_t>(value)
               : std::int16_t{0};
}

// Turns whatever was typed into a usable code and writes it back; here blank becomes 0 as well.
std::int16_t TSubeIsletme::normalised(TDBNumber& edit) {
    const auto value = editValue(edit).value_or(0);
    setField(edit, value);
    return value;
}

void TSubeIsletme::setField(TDBNumber& edit, std::int16_t value) {
    if (auto* field = edit.boundField()) {
        // The field is written only when the code differs, but the edit is refreshed either way.
        // With 0 in the field and "abc" typed, normalised yields 0, nothing is written and the
        // edit shows 0 again.
        if (field->text() != std::to_string(value)) field->setText(std::to_string(value));
        edit.refreshFromField();
    } else {
        edit.setText(QString::number(value));
    }
}

// The order matters: both restriction methods read the flags and codes set before them, and the
// branch restriction also reads the plant edit. Any earlier lock is lifted at the end.
void TSubeIsletme::Hazirla(const ScopeSession& session) {
    IsletmeSecilebilir = session.defaultPlant;
    SubeSecilebilir = session.headOffice;
    OturumIsletmeKodu = session.plant;
    plant_.setText(QString::number(session.plant));
    setOturumSubeKodu(session.branch);
    IsletmeKisitiHazirla();
    SubeKisitiHazirla();
    Kilitli = false;
}

// A session that may choose plants is offered all that the desk lists. Otherwise the list is
// narrowed to the session's plant and the edit is set back to it.
void TSubeIsletme::IsletmeKisitiHazirla() {
    std::vector<std::int16_t> plants;
    if (IsletmeSecilebilir) {
        plants = desk().plants(std::nullopt);
        DenetimleriAyarla(true, true);
    } else {
        plants = desk().plants(OturumIsletmeKodu);
        plant_.setText(QString::number(OturumIsletmeKodu));
        DenetimleriAyarla(false, true);
    }
    plantLookup_.setProperty("LURestriction", codesRestriction("ISLETME_KODU", plants, " AND ISLETME_KODU > -1"));
}

void TSubeIsletme::SubeKisitiHazirla() {
    std::optional<std::int16_t> plant, branch;
    if (IsletmeSecilebilir) {
        DenetimleriAyarla(true, true);
    } else if (SubeSecilebilir) {
        // A session that may choose only branches is held to the plant in the edit, with a blank
        // one read as 0.
        plant = editValue(plant_).value_or(0);
        DenetimleriAyarla(false, true);
    } else {
        // Without either right the session's own branch is the only one offered, and it is written
        // into the edit.
        branch = sessionBranch_;
        branch_.setText(QString::number(sessionBranch_));
        DenetimleriAyarla(false, false);
    }
    // A typed plant narrows the branches in each of the three cases. With plant 3 in the edit and
    // session branch 12 as the only choice, the desk is asked for branches(3, 12).
    if (const auto typed = editValue(plant_)) plant = typed;
    const auto branches = desk().branches(plant, branch);
    branchLookup_.setProperty("LURestriction", codesRestriction("SUBE_KODU", branches, " AND SUBE_KODU <> -1"));
}

void TSubeIsletme::setGroupEnabled(bool plant, bool enabled) {
    if (plant) {
        // The name boxes aren't part of the groups; they stay disabled from the constructor on.
        // The casts give the list one element type.
        for (QWidget* control : {static_cast<QWidget*>(&plant_), static_cast<QWidget*>(&plantLookup_),
                                 static_cast<QWidget*>(&plantLabel_), static_cast<QWidget*>(&allPlants_)})
            control->setEnabled(enabled);
    } else {
        for (QWidget* control : {static_cast<QWidget*>(&branch_), static_cast<QWidget*>(&branchLookup_),
                                 static_cast<QWidget*>(&branchLabel_), static_cast<QWidget*>(&allBranches_)})
            control->setEnabled(enabled);
    }
}

// The arguments can only take away from the session's rights. Asked for (true, true) with only
// SubeSecilebilir set, it leaves the plant group disabled. Each call also goes through
// BaglantiAyarla, so it affects binding and visibility too.
void TSubeIsletme::DenetimleriAyarla(bool plantEnabled, bool branchEnabled) {
    bool plant = IsletmeSecilebilir && plantEnabled;
    bool branch = SubeSecilebilir && branchEnabled;
    // A session with neither of these two rights gets both groups disabled, whatever the flags and
    // the arguments say.
    if (const auto session = desk().session(); !session.otherBranches && !session.defaultPlant) plant = branch = false;
    setGroupEnabled(true, plant);
    setGroupEnabled(false, branch);
    BaglantiAyarla(false);
}

void TSubeIsletme::BaglantiAyarla(bool force) {
    // The first unforced call with a record parks it, unbinds the edits and hides the panel; the
    // next finds parked_ set, binds again and shows it. Hazirla causes two such calls, one for
    // each restriction, so a panel given its record beforehand ends up shown. Without a record
    // nothing is parked and the panel stays hidden.
    if (force || parked_ != nullptr) {
        if (auto* source = parked_ != nullptr ? parked_ : record_) {
            record_ = source;
            show();
            // Edits that are already bound keep their fields.
            if (plant_.boundField() == nullptr) bindEdits(true);
        }
    } else {
        parked_ = record_;
        bindEdits(false);
        hide();
    }
    linkExclusions();
}

void TSubeIsletme::linkExclusions() {
    const bool choice = IsletmeSecilebilir || SubeSecilebilir;
    const bool common = branch_.text().trimmed() == "-1";
    // Exclusions make sense only when all branches are meant, and they are kept under the record's
    // table and code, so the record has to be stored first.
    exclusions_.setEnabled(choice && common && record_ != nullptr && record_->stored());
}

// A plant the desk can name shows that name and opens the branch group as far as the rights allow.
// The common code means all plants, so the branch becomes common too and its group is closed. For
// other codes the focus goes back to the edit.
void TSubeIsletme::plantExit() {
    const auto code = normalised(plant_);
    if (const auto name = desk().plantName(code)) {
        plantName_.setText(QString::fromStdString(*name));
        DenetimleriAyarla(true, true);
    } else if (code != common) {
        // The focus change is still under way here, so taking it back waits for the event loop.
        // With plant_ as the context, the call is dropped if the edit is destroyed first.
        QTimer::singleShot(0, &plant_, [this] { plant_.setFocus(); });
    } else {
        plantName_.setText(commonWord());
        branchTitle_.setText(commonWord());
        setField(branch_, common);
        DenetimleriAyarla(true, false);
    }
}

void TSubeIsletme::branchExit() {
    const auto code = normalised(branch_);
    // The title is looked up within the plant in the edit, with a blank plant read as 0.
    if (const auto title = desk().branchTitle(code, editValue(plant_).value_or(0))) {
        branchTitle_.setText(QString::fromStdString(*title));
    } else if (code != common) {
        QTimer::singleShot(0, &branch_, [this] { branch_.setFocus(); });
    } else {
        branchTitle_.setText(commonWord());
    }
    // The exclusions link depends on the branch text, which may just have changed.
    linkExclusions();
}

// Shows the names for codes that are already there. Unlike the exit handlers it writes no code and
// moves no focus: an unknown or blank code just gets an empty name.
void TSubeIsletme::AciklamalariGoster() {
    if (!shown()) return;
    const auto plant = editValue(plant_);
    if (const auto name = plant ? desk().plantName(*plant) : std::nullopt) {
        plantName_.setText(QString::fromStdString(*name));
        DenetimleriAyarla(true, true);
    } else if (plant == common) {
        plantName_.setText(commonWord());
        branchTitle_.setText(commonWord());
        DenetimleriAyarla(true, false);
    } else {
        plantName_.clear();
    }
    const auto branch = editValue(branch_);
    if (const auto title = branch ? desk().branchTitle(*branch, editValue(plant_).value_or(0)) : std::nullopt) {
        branchTitle_.setText(QString::fromStdString(*title));
    } else if (branch == common) {
        branchTitle_.setText(commonWord());
    } else {
        branchTitle_.clear();
    }
    linkExclusions();
}

void TSubeIsletme::allPlantsClick() {
    // All plants include all branches, so both codes are set, as plantExit does when the common
    // code is typed.
    setField(plant_, common);
    setField(branch_, common);
    plantName_.setText(commonWord());
    branchTitle_.setText(commonWord());
    DenetimleriAyarla(true, false);
}

void TSubeIsletme::allBranchesClick() {
    setField(branch_, common);
    branchTitle_.setText(commonWord());
    // Only the branch has changed, so the groups stay as they are and just the link is updated.
    linkExclusions();
}

void TSubeIsletme::YeniKayitHazirla() {
    if (!shown() || record_ == nullptr) return;
    // For session plant 2 and branch 5 a new record starts as 2/5 when common records aren't
    // allowed or nothing can be chosen, as common/common when plants can be chosen, and as
    // 2/common when only branches can.
    if (!desk().session().commonRecords || (!IsletmeSecilebilir && !SubeSecilebilir)) {
        setField(plant_, OturumIsletmeKodu);
        setField(branch_, sessionBranch_);
    } else if (IsletmeSecilebilir) {
        setField(plant_, common);
        setField(branch_, common);
    } else {
        setField(plant_, OturumIsletmeKodu);
        setField(branch_, common);
    }
    // The lock comes last, so that it overrides the defaults just set.
    if (Kilitli) KendiIsletmesineKilitle();
}

TSubeIsletme::Check TSubeIsletme::KodlariDogrula() {
    if (!shown() || record_ == nullptr) return Check::ok;
    // The codes are read from the record and not from the edits, so the check covers what the
    // record really holds. The first unknown code decides the result.
    if (!desk().plantExists(fieldCode(*record_->plantField()))) return Check::unknownPlant;
    // A branch of -1 means all of them and isn't looked up; the plant code is always put to the
    // desk.
    if (branch_.text().trimmed() != "-1") {
        const auto branch = fieldCode(*record_->branchField());
        if (!desk().branchExists(branch, editValue(plant_).value_or(0))) return Check::unknownBranch;
    }
    return Check::ok;
}

void TSubeIsletme::KendiIsletmesineKilitle() {
    // Kilitli has to be set before the call, and after Hazirla, which clears it.
    if (!Kilitli) return;
    // The groups are switched off directly: DenetimleriAyarla would work from the session's rights
    // and also run the parking in BaglantiAyarla.
    setGroupEnabled(true, false);
    setGroupEnabled(false, false);
    setField(plant_, OturumIsletmeKodu);
    setField(branch_, common);
    plantName_.clear();
    branchTitle_.setText(commonWord());
    plantName_.setText(QString::fromStdString(desk().anyPlantName(OturumIsletmeKodu)));
}

void TSubeIsletme::exclusionsClick() {
    if (record_ == nullptr) return;
    auto* form = formHolding(*this);
    if (form == nullptr) return;
    // Table and code are copied before the dialog opens, so the exclusions are stored for the
    // record it was opened for, under the same trimmed code that the dialog was given.
    const auto table = record_->table();
    const auto code = QString::fromStdString(record_->code()).trimmed().toStdString();
    TfrmSubeKisit dialog{form->host(), form, desk(), code, table};
    constexpr int mrOk = 1;
    // Any other way of closing the dialog leaves the stored exclusions unchanged.
    if (dialog.ShowModal() == mrOk) desk().storeExclusions(table, code, dialog.branches());
}

} // namespace talvoren::ui
