#pragma once

#include "platform/windows/window_host.hpp"
#include "ui/controls/mask_edit.hpp"
#include "ui/controls/typed_edit.hpp"

#include <memory>

namespace talvoren::ui {

/// A right-aligned number edit bound to a field: thousand separators and a fixed number of decimals, "+" for
/// thousands. It can be typed into only while it edits its field: a key that edits starts that, Escape gives the
/// field's value back, and leaving writes the number into the field.
class TDBNumber : public TCustomMaskEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QString DataField READ DataField)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnlyLink)
    Q_PROPERTY(int Decimal READ Decimal WRITE setDecimal)
    Q_PROPERTY(int NDSType READ ndsTypeOrdinal WRITE setNdsTypeOrdinal)

public:
    explicit TDBNumber(QWidget* parent = nullptr);
    ~TDBNumber() override;

    /// The field's dataset must outlive the edit, or the edit be unbound first with `bind(nullptr)`.
    void bind(std::unique_ptr<BoundField> field);
    BoundField* boundField() const { return field_.get(); }
    QString DataField() const;
    /// The field's value shown again, as after a move of its dataset.
    void refreshFromField();
    bool editing() const { return editing_; }
    /// The field takes the number being typed, as before its record is saved; raises when it cannot.
    void updateRecord();

    bool ReadOnly() const { return readOnly_; }
    void setReadOnlyLink(bool readOnly);
    int Decimal() const { return decimal_; }
    void setDecimal(int decimals);
    TNDSType NDSType() const { return ndsType_; }
    void setNDSType(TNDSType kind) { ndsType_ = kind; }

signals:
    void OnExit(talvoren::ui::TDBNumber* sender);
    void OnChange(talvoren::ui::TDBNumber* sender);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool leave() override;
    void showLastValue(const QString& text) override;

private:
    void loaded();
    void setEditing(bool editing);
    bool startEditing();
    /// True when the key is swallowed.
    bool keyPress(QChar key);
    void reformat(int when);
    bool decimalsAllowed() const;
    int ndsTypeOrdinal() const { return static_cast<int>(ndsType_); }
    void setNdsTypeOrdinal(int kind) { ndsType_ = static_cast<TNDSType>(kind); }

    std::unique_ptr<BoundField> field_;
    bool readOnly_ = false;
    bool editing_ = false;
    int decimal_ = 0;
    TNDSType ndsType_ = TNDSType::ndstNone;
    bool focused_ = false;
    bool loaded_ = false;
    QString shownField_; ///< The field's text last shown.
};

} // namespace talvoren::ui
