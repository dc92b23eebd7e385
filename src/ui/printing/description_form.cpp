#include "ui/printing/description_form.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int margin = 10;
constexpr int labelWidth = 100;
constexpr int editWidth = 250;
constexpr int longestByDefault = 100;
constexpr int highestForm = 400;

} // namespace

TKavBasimForm::TKavBasimForm(WindowHost& host, const std::vector<DescriptionEntry>& entries)
    : TKavForm{host, nullptr, WithModule{-1, -1}} {
    setObjectName("KavBasimForm");
    setWindowTitle("Dizayn açıklama bilgileri");
    scrollBox_.setObjectName("ScrollBox");
    scrollBox_.setFrameShape(QFrame::NoFrame);
    scrollBox_.setWidget(&area_);
    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins({});
    whole->addWidget(&scrollBox_);

    int top = margin;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& entry = entries[index];
        const auto number = QString::number(index + 1);
        auto* label =
            new QLabel{entry.caption.empty() ? "Açıklama " + number : QString::fromStdString(entry.caption), &area_};
        auto* edit = new QLineEdit{QString::fromStdString(entry.value), &area_};
        edit->setObjectName("Acik_" + number);
        edit->setMaxLength(entry.maxLength > 0 ? entry.maxLength : longestByDefault);
        const int height = edit->sizeHint().height();
        label->setGeometry(margin, top, labelWidth, height);
        edit->setGeometry(margin + labelWidth + margin, top, editWidth, height);
        if (!edits_.empty()) setTabOrder(edits_.back(), edit);
        edits_.push_back(edit);
        top += height + margin;
    }
    const int width = editWidth + labelWidth + 3 * margin;
    ok_.setObjectName("Tamam");
    cancel_.setObjectName("Iptal");
    ok_.setDefault(true);
    const auto buttonSize = ok_.sizeHint().expandedTo(cancel_.sizeHint());
    ok_.setGeometry(width / 2 - buttonSize.width() - margin, top, buttonSize.width(), buttonSize.height());
    cancel_.setGeometry(ok_.geometry().right() + 1 + margin, top, buttonSize.width(), buttonSize.height());
    if (!edits_.empty()) setTabOrder(edits_.back(), &ok_);
    setTabOrder(&ok_, &cancel_);
    const int height = top + buttonSize.height() + margin;
    area_.setFixedSize(width, height);
    // A long list scrolls: the form stops at 400 and the scroll box takes its bar's room too.
    const int bar = scrollBox_.verticalScrollBar()->sizeHint().width();
    size_ = {height > highestForm ? width + bar : width, std::min(height, highestForm)};
    centre();

    connect(&ok_, &QPushButton::clicked, this, [this] {
        accepted_ = true;
        setModalResult(mrOk);
        close();
    });
    const auto cancel = [this] {
        accepted_ = false;
        setModalResult(mrCancel);
        close();
    };
    connect(&cancel_, &QPushButton::clicked, this, cancel);
    connect(new QShortcut{Qt::Key_Escape, this}, &QShortcut::activated, this, cancel);
    for (auto* edit : edits_) connect(edit, &QLineEdit::returnPressed, &ok_, &QPushButton::click);
    if (!edits_.empty()) edits_.front()->setFocus();
}

void TKavBasimForm::centre() {
    resize(size_);
    if (const auto* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TKavBasimForm::showEvent(QShowEvent* event) {
    // Each print asks for other values, so the place kept from the last one does not fit this one.
    TKavForm::showEvent(event);
    centre();
}

std::vector<std::string> TKavBasimForm::values() const {
    std::vector<std::string> texts;
    texts.reserve(edits_.size());
    for (const auto* edit : edits_) texts.push_back(edit->text().toStdString());
    return texts;
}

} // namespace talvoren::ui
