#include "ui/controls/db_date_time.hpp"

#include "ui/forms/basis_form.hpp"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>

namespace talvoren::ui {
namespace {

const QString timeFormat = QStringLiteral("HH:mm:ss");

} // namespace

QDateTime TDBDateTime::zeroDateTime() {
    return {QDate{1899, 12, 30}, QTime{0, 0}};
}

TDBDateTime::TDBDateTime(QWidget* parent) : QDateTimeEdit{parent} {
    setMinimumDateTime(zeroDateTime());
    setDateTime(zeroDateTime());
    setKind(TDateTimeKind::dtkDate);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!showing_ && !readOnly_) modified_ = true;
    });
}

TDBDateTime::~TDBDateTime() = default;

void TDBDateTime::setKind(TDateTimeKind kind) {
    kind_ = kind;
    setDisplayFormat(kind == TDateTimeKind::dtkDate ? dateFormat() : timeFormat);
}

QString TDBDateTime::dateFormat() const {
    const auto* form = formHolding(*this);
    return QString::fromStdString(form != nullptr ? form->host().session().shortDateFormat : "dd.MM.yyyy");
}

void TDBDateTime::bind(std::unique_ptr<BoundField> field) {
    if (field && field_ && field->name() == field_->name()) return;
    field_ = std::move(field);
    refreshFromField();
}

QString TDBDateTime::DataField() const {
    return field_ ? QString::fromStdString(field_->name()) : QString{};
}

std::optional<QDateTime> TDBDateTime::readText(const QString& text) const {
    const auto trimmed = text.trimmed();
    const auto format = dateFormat();
    for (const auto& pattern : {format + " " + timeFormat, format + " HH:mm", format}) {
        if (auto moment = QDateTime::fromString(trimmed, pattern); moment.isValid()) return moment;
        // A date written without the leading zeros of its day and month.
        auto loose = QString{pattern}.replace("dd", "d").replace("MM", "M");
        if (auto moment = QDateTime::fromString(trimmed, loose); moment.isValid()) return moment;
    }
    return std::nullopt;
}

QString TDBDateTime::valueText() const {
    return dateTime().toString(dateFormat() + " " + timeFormat);
}

void TDBDateTime::reset() {
    const auto now = dateTime();
    setDateTime(kind_ == TDateTimeKind::dtkDate ? QDateTime{zeroDateTime().date(), now.time()}
                                                : QDateTime{now.date(), QTime{0, 0}});
}

void TDBDateTime::refreshFromField() {
    const QScopedValueRollback guard{showing_, true};
    modified_ = false;
    std::optional<QDateTime> moment;
    if (field_) moment = readText(QString::fromStdString(field_->text()));
    if (moment && *moment > zeroDateTime())
        setDateTime(*moment);
    else
        reset();
}

void TDBDateTime::updateRecord() {
    if (!field_) return;
    const auto format = field_->kind() == BoundFieldKind::date ? dateFormat() : dateFormat() + " " + timeFormat;
    field_->setText(dateTime().toString(format).toStdString());
    modified_ = false;
}

void TDBDateTime::keyPressEvent(QKeyEvent* event) {
    const auto key = event->key();
    if (readOnly_) {
        const bool changes = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Delete ||
                             (!event->text().isEmpty() && event->text().front() >= ' ');
        if (changes) return;
    } else if (key == Qt::Key_Right && event->modifiers() == Qt::ControlModifier) {
        if (!lastValue_.isValid()) return;
        if (const auto moment = readText(lastValue_.toString())) setDateTime(*moment);
        // The picker's own Tab moves between its sections; the person goes on to the next control, so the step is
        // the widget's, not the picker's.
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        QTimer::singleShot(0, this, [this] { QWidget::focusNextPrevChild(true); });
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

void TDBDateTime::focusOutEvent(QFocusEvent* event) {
    const auto reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) {
        QDateTimeEdit::focusOutEvent(event);
        return;
    }
    if (!readOnly_) {
        try {
            updateRecord();
        } catch (const std::exception&) {
            QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        }
    }
    const auto* form = formHolding(*this);
    const auto text = valueText();
    if ((form != nullptr && form->host().switchOn("SONDEGER", "BOSGEC")) || !text.trimmed().isEmpty())
        lastValue_ = text;
    QDateTimeEdit::focusOutEvent(event);
}

} // namespace talvoren::ui
