#pragma once

#include "platform/windows/window_host.hpp"
#include "ui/controls/mask_edit.hpp"
#include "ui/controls/quick_view.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/numeric_display.hpp"

#include <memory>

namespace talvoren::ui {

class TFarsiInput;

/// An edit bound to a field of a record: it shows numbers in the form the form's numeric display settings give,
/// completes a partly typed date from today's, opens the quick view on Ctrl+Down, and writes what was typed into the
/// field when the person leaves it. In a Persian-calendar session a date is typed in the Persian date input.
class TDBNEdit : public TCustomMaskEdit {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TDBEdit")
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QString DataField READ DataField)
    Q_PROPERTY(QString EditMask READ DisplayPattern WRITE setDisplayPattern)
    Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(int NDSType READ ndsTypeOrdinal WRITE setNdsTypeOrdinal)
    Q_PROPERTY(QString QTables READ QTables WRITE setQTables)
    Q_PROPERTY(QString QFields READ QFields WRITE setQFields)
    Q_PROPERTY(QString QSuppState READ QSuppState WRITE setQSuppState)
    Q_PROPERTY(QString QDBName READ QDBName WRITE setQDBName)
    Q_PROPERTY(QString QDBUserName READ QDBUserName WRITE setQDBUserName)
    Q_PROPERTY(QString QDBPassword READ QDBPassword WRITE setQDBPassword)
    Q_PROPERTY(int QDBType READ qdbTypeOrdinal WRITE setQdbTypeOrdinal)

public:
    explicit TDBNEdit(QWidget* parent = nullptr);
    ~TDBNEdit() override;

    /// Shows the field and edits it from now on. The field's dataset must outlive the edit, or the edit be unbound
    /// first with `bind(nullptr)`.
    void bind(std::unique_ptr<BoundField> field);
    BoundField* boundField() const { return field_.get(); }
    QString DataField() const;
    /// Shows the field's value again, as after a move of its dataset.
    void refreshFromField();

    /// The pattern that numbers are shown in while the edit has no focus ("#,##0.00"); the edit's mask comes from
    /// its field.
    QString DisplayPattern() const { return displayPattern_; }
    void setDisplayPattern(const QString& pattern) { displayPattern_ = pattern; }
    TNDSType NDSType() const { return ndsType_; }
    void setNDSType(TNDSType kind) { ndsType_ = kind; }
    bool numericField() const;
    bool dateField() const;

    QString QTables() const { return quickView_.tables; }
    void setQTables(const QString& tables) { quickView_.tables = tables; }
    QString QFields() const { return quickView_.fields; }
    void setQFields(const QString& fields) { quickView_.fields = fields; }
    QString QSuppState() const { return quickView_.suppState; }
    void setQSuppState(const QString& filter) { quickView_.suppState = filter; }
    QString QDBName() const { return quickView_.databaseName; }
    void setQDBName(const QString& name) { quickView_.databaseName = name; }
    QString QDBUserName() const { return quickView_.userName; }
    void setQDBUserName(const QString& name) { quickView_.userName = name; }
    /// Only a password that was put here: one that the program gave the quick view (`setQuickView`) stays inside.
    QString QDBPassword() const { return quickView_.publishedPassword(); }
    void setQDBPassword(const QString& password) { quickView_.publishPassword(password); }
    TDataBaseType QDBType() const { return quickView_.databaseType; }
    void setQDBType(TDataBaseType type) { quickView_.databaseType = type; }
    /// Where the quick view looks and connects, password and all, for the program's own copies.
    const QuickViewSource& quickView() const { return quickView_; }
    void setQuickView(QuickViewSource source) { quickView_ = std::move(source); }
    /// The quick view's filter, its "$VAL" standing for the text as a value of the field's kind.
    QString QuickViewFilter() const { return quickViewFilter(quickView_.suppState, field_.get(), text()); }

signals:
    void OnExit(talvoren::ui::TDBNEdit* sender);

protected:
    virtual void DoBeforeExit() {}
    virtual void DoAfterExit() {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void loaded();
    void fieldLength();
    bool keyPress(QChar key);
    void changed();
    bool leave() override;
    QString displayed(double number) const;
    int ndsTypeOrdinal() const { return static_cast<int>(ndsType_); }
    void setNdsTypeOrdinal(int kind) { ndsType_ = static_cast<TNDSType>(kind); }
    int qdbTypeOrdinal() const { return static_cast<int>(quickView_.databaseType); }
    void setQdbTypeOrdinal(int type) { quickView_.databaseType = static_cast<TDataBaseType>(type); }

    std::unique_ptr<BoundField> field_;
    QString displayPattern_;
    TNDSType ndsType_ = TNDSType::ndstNone;
    std::optional<NdsDecimals> ndsDecimals_;
    QuickViewSource quickView_;
    bool loaded_ = false;
    bool rewriting_ = false;
    std::unique_ptr<TFarsiInput> persianInput_;
};

} // namespace talvoren::ui
