/*
 * Lays out one caption and edit per entry in a fixed-size panel inside a scroll area, with the two
 * buttons under the last row. The constructor places everything by pixel arithmetic and leads
 * Enter, Escape and the buttons to one private close(bool), which records the outcome before the
 * window closes. The caller reads accepted() and values() afterwards.
 */
#include "ui/printing/description_form.hpp"

#include <QApplication>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

// The measures of the rows, in pixels, as the layout's values have always been asked.
constexpr int margin = 10;
constexpr int labelWidth = 100;
constexpr int editWidth = 250;
constexpr int editHeight = 21;
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 25;
// The 30 is three margins of 10: left of the label, between label and edit, and right of the edit,
// giving 380.
constexpr int clientWidth = editWidth + labelWidth + 30;
constexpr int highest = 400;
constexpr int longestByDefault = 100;

} // namespace

TKavBasimForm::TKavBasimForm(WindowHost& host, const std::vector<DescriptionEntry>& entries)
    : TKavForm{host, nullptr, WithModule{-1, -1}} {
    setObjectName("KavBasimForm");
    setWindowFlags(Qt::Dialog);
    QFont tahoma{"Tahoma"};
    tahoma.setPointSize(8);
    setFont(tahoma);
    setWindowTitle("Dizayn açıklama bilgileri");

    int top = margin;
    QWidget* previous = nullptr;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& entry = entries[index];
        const auto number = QString::number(index + 1);
        auto& label = *labels_.emplace_back(std::make_unique<QLabel>(&rows_));
        label.setObjectName("Label_" + number);
        label.setText(entry.caption.empty() ? "Açıklama " + number : QString::fromStdString(entry.caption));
        label.setGeometry(margin, top, labelWidth, editHeight);
        auto& edit = *edits_.emplace_back(std::make_unique<QLineEdit>(&rows_));
        edit.setObjectName("Acik_" + number);
        // QRect::right() is the last pixel inside, hence the + 1: a label from 10 that is 100 wide
        // ends at 109, and the edit starts at 120.
        edit.setGeometry(label.geometry().right() + 1 + margin, top, editWidth, editHeight);
        // An entry without a positive limit gets 100 characters. A longer value is cut by the
        // edit, so values() can return less than was passed in.
        edit.setMaxLength(entry.maxLength > 0 ? entry.maxLength : longestByDefault);
        edit.setText(QString::fromStdString(entry.value));
        if (previous != nullptr) setTabOrder(previous, &edit);
        previous = &edit;
        connect(&edit, &QLineEdit::returnPressed, &Tamam_, &QPushButton::click);
        top = edit.geometry().bottom() + 1 + margin;
    }
    Tamam_.setObjectName("Tamam");
    Iptal_.setObjectName("Iptal");
    Tamam_.setGeometry(clientWidth / 2 - buttonWidth - margin, top, buttonWidth, buttonHeight);
    Iptal_.setGeometry(Tamam_.geometry().right() + 1 + margin, top, buttonWidth, buttonHeight);
    Tamam_.setDefault(true);
    if (previous != nullptr) setTabOrder(previous, &Tamam_);
    setTabOrder(&Tamam_, &Iptal_);
    // Comes to 45 plus 31 per row: eleven entries need 386 and fit, twelve need 417 and scroll
    // within 400.
    const int clientHeight = Tamam_.geometry().bottom() + 1 + margin;
    rows_.setFixedSize(clientWidth, clientHeight);

    ScrollBox_.setObjectName("ScrollBox");
    // The scroll area takes ownership of a member. This works because rows_ is declared after
    // ScrollBox_ and is destroyed first, detaching itself from its parent.
    ScrollBox_.setWidget(&rows_);
    ScrollBox_.setFrameShape(QFrame::NoFrame);
    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins({});
    whole->addWidget(&ScrollBox_);
    // A long list scrolls rather than running off the screen.
    resize(clientWidth, std::min(clientHeight, highest));
    if (const auto* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(&Tamam_, &QPushButton::clicked, this, [this] { close(true); });
    connect(&Iptal_, &QPushButton::clicked, this, [this] { close(false); });
    connect(new QShortcut{Qt::Key_Escape, this}, &QShortcut::activated, this, [this] { close(false); });
    if (!edits_.empty()) edits_.front()->setFocus();
}

std::vector<std::string> TKavBasimForm::values() const {
    std::vector<std::string> texts;
    texts.reserve(edits_.size());
    for (const auto& edit : edits_) texts.push_back(edit->text().toStdString());
    return texts;
}

// Closing by the window frame does not pass here, so accepted_ then keeps its initial false.
void TKavBasimForm::close(bool accepted) {
    constexpr int mrOk = 1;
    constexpr int mrCancel = 2;
    accepted_ = accepted;
    setModalResult(accepted ? mrOk : mrCancel);
    QWidget::close();
}

} // namespace talvoren::ui
