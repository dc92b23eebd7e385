#include "ui/controls/db_distinct_combo.hpp"

#include "ui/forms/basis_form.hpp"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace talvoren::ui {

TDBDistCombo::TDBDistCombo(QWidget* parent) : TKavComboBox{parent} {}

TDBDistCombo::~TDBDistCombo() = default;

void TDBDistCombo::setMaxLength(int length) {
    maxLength_ = length;
    lineEdit()->setMaxLength(length > 0 ? length : 32767);
}

void TDBDistCombo::setMaxDistincts(int most) {
    if (most < -32768 || most > 32767) throw std::out_of_range{"Range check error"};
    maxDistincts_ = most;
}

void TDBDistCombo::setFilter(const QString& filter) {
    if (filter == filter_) return;
    filter_ = filter;
    clear();
    listRead_ = false;
    refreshFromField();
}

void TDBDistCombo::addToList(const QString& value) {
    if (findText(value, Qt::MatchExactly) >= 0) return;
    int at = 0;
    while (at < count() && QString::compare(itemText(at), value, Qt::CaseInsensitive) < 0) ++at;
    const QSignalBlocker quiet{this};
    const auto shown = currentText();
    insertItem(at, value);
    setEditText(shown);
}

void TDBDistCombo::readList() {
    if (Field() == nullptr) return;
    for (const auto& value :
         Field()->distinctValues(tableName_.trimmed().toStdString(), filter_.toStdString(), maxDistincts_))
        addToList(QString::fromStdString(value));
    listRead_ = true;
}

void TDBDistCombo::showPopup() {
    if (!listRead_) {
        try {
            readList();
        } catch (const std::exception& failure) {
            if (auto* form = formHolding(*this)) form->showFailure(failure);
            return;
        }
    }
    TKavComboBox::showPopup();
}

bool TDBDistCombo::ownKey(const QKeyEvent& key) {
    if (key.modifiers() != Qt::ControlModifier) return false;
    if (key.key() == Qt::Key_Down) {
        openQuickView(*this, quickView_, Field(), currentText());
        return true;
    }
    if (key.key() != Qt::Key_Right) return false;
    if (lastValue_.isValid() && Field() != nullptr) {
        try {
            Field()->setText(lastValue_.toString().toStdString());
            refreshFromField();
            QTimer::singleShot(0, this, [this] { focusNextChild(); });
        } catch (const std::exception& failure) {
            if (auto* form = formHolding(*this)) form->showFailure(failure);
        }
    }
    return true;
}

void TDBDistCombo::keyPressEvent(QKeyEvent* event) {
    if (!ownKey(*event)) TKavComboBox::keyPressEvent(event);
}

bool TDBDistCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && ownKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return TKavComboBox::eventFilter(watched, event);
}

void TDBDistCombo::focusInEvent(QFocusEvent* event) {
    if (maxLength_ == 0 && Field() != nullptr && Field()->size() > 0) setMaxLength(Field()->size());
    TKavComboBox::focusInEvent(event);
}

void TDBDistCombo::focusOutEvent(QFocusEvent* event) {
    const auto reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) {
        TKavComboBox::focusOutEvent(event);
        return;
    }
    auto text = currentText();
    if (!text.isEmpty()) {
        if (const int size = Field() != nullptr ? Field()->size() : 0; size > 0 && text.size() > size) {
            text.truncate(size);
            setEditText(text);
        }
        addToList(text);
    }
    TKavComboBox::focusOutEvent(event);
    const auto* form = formHolding(*this);
    const bool blanksToo = form != nullptr && form->host().switchOn("SONDEGER", "BOSGEC");
    if (blanksToo || !currentText().trimmed().isEmpty()) lastValue_ = currentText();
}

} // namespace talvoren::ui
