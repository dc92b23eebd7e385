#pragma once

#include "platform/windows/window_host.hpp"
#include "ui/forms/class_names.hpp"

#include <QDateTimeEdit>
#include <QVariant>
#include <memory>
#include <optional>

namespace talvoren::ui {

enum class TDateTimeKind { dtkDate, dtkTime };

/// A date or time picker bound to a field. An empty field shows day 0 with the picker's time (a time picker:
/// midnight of its date); leaving writes the picker's value into the field. Read-only, it takes no keys that change
/// it; Ctrl+Right gives back the value last left here.
class TDBDateTime : public QDateTimeEdit {
    Q_OBJECT
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(QString DataField READ DataField)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnlyLink)
    Q_PROPERTY(int Kind READ kindOrdinal WRITE setKindOrdinal)

public:
    explicit TDBDateTime(QWidget* parent = nullptr);
    ~TDBDateTime() override;

    /// The field's dataset must outlive the picker, or it be unbound first with `bind(nullptr)`. A field that is the
    /// same one again leaves the link as it is.
    void bind(std::unique_ptr<BoundField> field);
    BoundField* Field() const { return field_.get(); }
    QString DataField() const;
    bool ReadOnly() const { return readOnly_; }
    void setReadOnlyLink(bool readOnly) { readOnly_ = readOnly; }
    TDateTimeKind Kind() const { return kind_; }
    void setKind(TDateTimeKind kind);
    /// Whether the person changed the value since it was last shown from the field.
    bool modified() const { return modified_; }
    const QVariant& lastValue() const { return lastValue_; }

    /// Shows the field's value, as after a move of its dataset.
    void refreshFromField();
    /// The field takes the picker's value; raises when it cannot.
    void updateRecord();
    /// The first moment that the class library counts from: 30 December 1899, midnight.
    static QDateTime zeroDateTime();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void reset();
    QString valueText() const;
    std::optional<QDateTime> readText(const QString& text) const;
    QString dateFormat() const;
    int kindOrdinal() const { return static_cast<int>(kind_); }
    void setKindOrdinal(int kind) { setKind(static_cast<TDateTimeKind>(kind)); }

    std::unique_ptr<BoundField> field_;
    bool readOnly_ = false;
    TDateTimeKind kind_ = TDateTimeKind::dtkDate;
    bool modified_ = false;
    bool showing_ = false;
    QVariant lastValue_;
};

} // namespace talvoren::ui
