#pragma once

#include "platform/windows/window_host.hpp"
#include "ui/controls/mask_edit.hpp"
#include "ui/controls/quick_view.hpp"
#include "ui/messages/window_messages.hpp"

#include <memory>
#include <optional>

namespace talvoren::ui {

enum class TTypeOfField { taByte, taChar, taDouble, taInteger, taString };
enum class TNDSType {
    ndstNone,
    ndstMiktar,
    ndstOran,
    ndstTutar,
    ndstDovTutar,
    ndstFirmaDovTut,
    ndstFiyat,
    ndstKur,
    ndstDovFiyat
};
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

/// The system's edit: it knows the kind of value it holds, refuses keys that do not suit it, shows numbers with
/// thousand separators and a fixed number of decimals, and gives back the last value left in it on Ctrl+Right.
///
/// Bound to a field of a record (`bind`), it shows the field's text and writes what was typed into the field when the
/// person leaves it, read by the field's kind; a text of another kind keeps the person in the edit.
class TKavEdit : public TCustomMaskEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int TypeOfField READ typeOfFieldOrdinal WRITE setTypeOfFieldOrdinal)
    Q_PROPERTY(bool Comma READ Comma WRITE setComma)
    Q_PROPERTY(int Decimal READ Decimal WRITE setDecimal)
    Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(int Alignment READ alignmentOrdinal WRITE setAlignmentOrdinal)
    Q_PROPERTY(int NDSType READ ndsTypeOrdinal WRITE setNdsTypeOrdinal)
    Q_PROPERTY(QString DataField READ DataField)
    Q_PROPERTY(QString QTables READ QTables WRITE setQTables)
    Q_PROPERTY(QString QFields READ QFields WRITE setQFields)
    Q_PROPERTY(QString QSuppState READ QSuppState WRITE setQSuppState)

public:
    explicit TKavEdit(QWidget* parent = nullptr);
    ~TKavEdit() override;

    QString Text() const { return text(); }
    /// Reformats a number; the same text again changes nothing.
    void SetText(const QString& text);
    TTypeOfField TypeOfField() const { return typeOfField_; }
    void setTypeOfField(TTypeOfField kind) { typeOfField_ = kind; }
    bool Comma() const { return comma_; }
    void setComma(bool comma) { comma_ = comma; }
    int Decimal() const { return decimal_; }
    void setDecimal(int decimals);
    TAlignment Alignment() const { return alignment_; }
    void setAlignment(TAlignment alignment);
    TNDSType NDSType() const { return ndsType_; }
    void setNDSType(TNDSType kind) { ndsType_ = kind; }
    bool numeric() const;
    bool decimalsAllowed() const;

    /// Shows the field and edits it from now on; the edit takes its kind of value from the field. The field's dataset
    /// must outlive the edit, or the edit be unbound first with `bind(nullptr)`.
    void bind(std::unique_ptr<BoundField> field);
    BoundField* boundField() const { return field_.get(); }
    QString DataField() const;
    /// Shows the field's value again, as after a move of its dataset.
    void refreshFromField();
    /// The quick view's filter: `QSuppState` with its first "$VAL" standing for the text as a value of the field's
    /// kind. Raises when the text is not of that kind, so that what was typed never becomes SQL.
    QString QuickViewFilter() const;
    QString QTables() const { return quickView_.tables; }
    void setQTables(const QString& tables) { quickView_.tables = tables; }
    QString QFields() const { return quickView_.fields; }
    void setQFields(const QString& fields) { quickView_.fields = fields; }
    QString QSuppState() const { return quickView_.suppState; }
    void setQSuppState(const QString& filter) { quickView_.suppState = filter; }

signals:
    void OnExit(talvoren::ui::TKavEdit* sender);

protected:
    /// Called first and last when the person leaves the edit.
    virtual void DoBeforeExit() {}
    virtual void DoAfterExit() {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showLastValue(const QString& text) override { SetText(text); }

private:
    void loaded();
    bool keyPress(QChar key);
    void reformat(int when);
    bool leave() override;
    bool writeField();

    int typeOfFieldOrdinal() const { return static_cast<int>(typeOfField_); }
    void setTypeOfFieldOrdinal(int kind) { typeOfField_ = static_cast<TTypeOfField>(kind); }
    int alignmentOrdinal() const { return static_cast<int>(alignment_); }
    void setAlignmentOrdinal(int alignment) { setAlignment(static_cast<TAlignment>(alignment)); }
    int ndsTypeOrdinal() const { return static_cast<int>(ndsType_); }
    void setNdsTypeOrdinal(int kind) { ndsType_ = static_cast<TNDSType>(kind); }

    TTypeOfField typeOfField_ = TTypeOfField::taString;
    bool comma_ = false;
    int decimal_ = 0;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TNDSType ndsType_ = TNDSType::ndstNone;
    bool focused_ = false;
    bool loaded_ = false;
    std::unique_ptr<BoundField> field_;
    QuickViewSource quickView_;
};

} // namespace talvoren::ui
