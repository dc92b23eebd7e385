/*
 * Steps through a fixed list of messages by an index, current_. The constructor brings the index
 * into range and wires the buttons; the back and forward buttons move it by one within the list
 * and call showEntry(), which redraws everything that depends on it. showEvent() draws the first
 * entry, and btnTamam_ closes with mrOk.
 */
#include "ui/windows/message_collector_form.hpp"

#include "ui/forms/components.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>

namespace talvoren::ui {
namespace {

constexpr int messagesModuleIndex = 1;

QStyle::StandardPixmap iconOf(CollectedKind kind) {
    switch (kind) {
    case CollectedKind::information: return QStyle::SP_MessageBoxInformation;
    case CollectedKind::warning: return QStyle::SP_MessageBoxWarning;
    case CollectedKind::error: return QStyle::SP_MessageBoxCritical;
    }
    // Reached only by a value outside the enumerators; without a default the compiler can still
    // warn of one left out of the switch.
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

// `first` is held within the list: 5 among three messages becomes 2, and an empty list gives 0.
// The size is read from messages_, because the parameter has already been moved from.
THataForm::THataForm(WindowHost& host, std::vector<CollectedMessage> messages, std::size_t first)
    : TKavForm{host, nullptr, WithModuleIndex{messagesModuleIndex}},
      messages_{std::move(messages)},
      current_{std::min(first, messages_.empty() ? 0 : messages_.size() - 1)} {
    setObjectName("HataForm");
    setWindowTitle("Bilgilendirme formu");
    // Replaces the whole set of flags, so both have to be given together.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    setTag(2606);
    const std::tuple<QObject*, const char*, int> named[] = {
        {&imgIkon_, "imgIkon", 0},        {&lblKod1_, "lblKod1", 863},   {&edKod1_, "edKod1", 0},
        {&lblKod2_, "lblKod2", 864},      {&edKod2_, "edKod2", 0},       {&lblMesaj_, "lblMesaj", 0},
        {&lblHataNo_, "lblHataNo", 2609}, {&lblSayac_, "lblSayac", 0},   {&btnGeri_, "btnGeri", 2607},
        {&btnIleri_, "btnIleri", 2608},   {&btnTamam_, "btnTamam", 1015}};
    for (const auto& [component, name, tag] : named) {
        component->setObjectName(name);
        // 0 stands for no tag; such a control gets only its name.
        if (tag != 0) ui::setTag(*component, tag);
    }
    for (auto* code : {&edKod1_, &edKod2_}) {
        code->setReadOnly(true);
        code->setFocusPolicy(Qt::NoFocus);
        code->setMaximumWidth(80);
    }
    lblMesaj_.setWordWrap(true);
    lblMesaj_.setMinimumSize(360, 80);
    lblMesaj_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lets the text be selected, to be copied from the window.
    lblMesaj_.setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* grid = new QGridLayout{this};
    // The icon spans the rows of the codes and of the message; the buttons lie below, across both
    // columns.
    grid->addWidget(&imgIkon_, 0, 0, 2, 1, Qt::AlignTop);
    auto* codes = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{&lblKod1_, &edKod1_, &lblKod2_, &edKod2_})
        codes->addWidget(control);
    codes->addStretch();
    grid->addLayout(codes, 0, 1);
    grid->addWidget(&lblMesaj_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&lblHataNo_);
    buttons->addWidget(&lblSayac_);
    buttons->addStretch();
    for (auto* button : {&btnGeri_, &btnIleri_, &btnTamam_}) buttons->addWidget(button);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(&btnGeri_, &QPushButton::clicked, this, [this] {
        // The index is unsigned: going below 0 would wrap to a huge value.
        if (current_ > 0) --current_;
        showEntry();
    });
    connect(&btnIleri_, &QPushButton::clicked, this, [this] {
        // Written as current_ + 1 because size() - 1 would wrap for an empty list.
        if (current_ + 1 < messages_.size()) ++current_;
        showEntry();
    });
    connect(&btnTamam_, &QPushButton::clicked, this, [this] {
        setModalResult(mrOk);
        close();
    });
}

void THataForm::showEvent(QShowEvent* event) {
    TKavForm::showEvent(event);
    showEntry();
    btnTamam_.setFocus();
}

void THataForm::showEntry() {
    // Set before the return below, so that an empty list leaves both buttons disabled.
    btnGeri_.setEnabled(current_ > 0);
    btnIleri_.setEnabled(current_ + 1 < messages_.size());
    if (messages_.empty()) return;
    const auto& message = messages_[current_];
    imgIkon_.setPixmap(style()->standardIcon(iconOf(message.kind)).pixmap(32, 32));
    const std::pair<QLineEdit*, QLabel*> codes[] = {{&edKod1_, &lblKod1_}, {&edKod2_, &lblKod2_}};
    // In the same order as the pairs above, which the loop matches by index.
    const std::int16_t values[] = {message.code1, message.code2};
    for (std::size_t index = 0; index < 2; ++index) {
        const auto text = QString::number(values[index]);
        codes[index].first->setText(text);
        // A code of 0 counts as none: its field and label are hidden, and shown again for the next
        // message that has one.
        codes[index].first->setVisible(text != "0");
        codes[index].second->setVisible(text != "0");
    }
    lblMesaj_.setText(QString::fromStdString(message.text));
    // Counted from 1: index 0 of three messages reads "1 / 3".
    lblSayac_.setText(QString::number(current_ + 1) + " / " + QString::number(messages_.size()));
}

} // namespace talvoren::ui
