#pragma once

#include "ui/controls/quick_view.hpp"
#include "ui/controls/small_controls.hpp"

#include <QVariant>

namespace talvoren::ui {

/// A bound combo box whose sorted list offers the values its column already holds, read from the server on the first
/// drop-down, so that free texts are typed alike. A typed value joins the list when the person leaves; Ctrl+Down
/// opens the quick view of related records and Ctrl+Right gives back the value last left here.
class TDBDistCombo : public TKavComboBox {
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
    Q_PROPERTY(int MaxDistincts READ MaxDistincts WRITE setMaxDistincts)
    Q_PROPERTY(QString Filter READ Filter WRITE setFilter)
    Q_PROPERTY(QString TableName READ TableName WRITE setTableName)
    Q_PROPERTY(QString QTables READ QTables WRITE setQTables)
    Q_PROPERTY(QString QFields READ QFields WRITE setQFields)
    Q_PROPERTY(QString QSuppState READ QSuppState WRITE setQSuppState)
    Q_PROPERTY(QString QDBName READ QDBName WRITE setQDBName)
    Q_PROPERTY(QString QDBUserName READ QDBUserName WRITE setQDBUserName)
    Q_PROPERTY(QString QDBPassword READ QDBPassword WRITE setQDBPassword)
    Q_PROPERTY(int QDBType READ qdbTypeOrdinal WRITE setQdbTypeOrdinal)

public:
    explicit TDBDistCombo(QWidget* parent = nullptr);
    ~TDBDistCombo() override;

    /// 0: the field's size, taken when the person enters.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    /// 0 lists every value.
    int MaxDistincts() const { return maxDistincts_; }
    void setMaxDistincts(int most);
    /// A condition of the program's on the values listed; another one reads the list again.
    QString Filter() const { return filter_; }
    void setFilter(const QString& filter);
    /// Empty: the table of the bound dataset.
    QString TableName() const { return tableName_; }
    void setTableName(const QString& table) { tableName_ = table; }
    /// Whether the list has been read since it was last cleared.
    bool listRead() const { return listRead_; }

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
    QString QDBPassword() const { return quickView_.publishedPassword(); }
    void setQDBPassword(const QString& password) { quickView_.publishPassword(password); }
    TDataBaseType QDBType() const { return quickView_.databaseType; }
    void setQDBType(TDataBaseType type) { quickView_.databaseType = type; }
    const QVariant& lastValue() const { return lastValue_; }

    /// Reads the list the first time, or after the filter changed.
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// True when the key was the control's own.
    bool ownKey(const QKeyEvent& key);
    void readList();
    void addToList(const QString& value);
    int qdbTypeOrdinal() const { return static_cast<int>(quickView_.databaseType); }
    void setQdbTypeOrdinal(int type) { quickView_.databaseType = static_cast<TDataBaseType>(type); }

    int maxLength_ = 0;
    int maxDistincts_ = 0;
    QString filter_;
    QString tableName_;
    QuickViewSource quickView_;
    bool listRead_ = false;
    QVariant lastValue_;
};

} // namespace talvoren::ui
