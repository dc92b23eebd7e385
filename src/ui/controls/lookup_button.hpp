#pragma once

#include "ui/forms/class_names.hpp"

#include <QPointer>
#include <QToolButton>

namespace talvoren::ui {

struct LookupRequest;

/// The small button beside a code field: a click opens the lookup window over a table, with up to five columns, and
/// writes the chosen key into the field's edit. With `MultipleChoice` it opens the selection of several values
/// instead, unless the company sends every lookup to the standard window (switch "REHBER", "STANDART").
class TRehberBtn : public QToolButton {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TSpeedButton")
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(int Tag MEMBER tag_)
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(QString LUTableName MEMBER table_)
    Q_PROPERTY(QString LU1_FieldName MEMBER keyField_)
    Q_PROPERTY(QString LU2_FieldName MEMBER field2_)
    Q_PROPERTY(QString LU3_FieldName MEMBER field3_)
    Q_PROPERTY(QString LU4_FieldName MEMBER field4_)
    Q_PROPERTY(QString LU5_FieldName MEMBER field5_)
    Q_PROPERTY(QString LU1_DisStr MEMBER caption1_)
    Q_PROPERTY(QString LU2_DisStr MEMBER caption2_)
    Q_PROPERTY(QString LU3_DisStr MEMBER caption3_)
    Q_PROPERTY(QString LU4_DisStr MEMBER caption4_)
    Q_PROPERTY(QString LU5_DisStr MEMBER caption5_)
    Q_PROPERTY(int LU1_FieldType MEMBER type1_)
    Q_PROPERTY(int LU2_FieldType MEMBER type2_)
    Q_PROPERTY(int LU3_FieldType MEMBER type3_)
    Q_PROPERTY(int LU4_FieldType MEMBER type4_)
    Q_PROPERTY(int LU5_FieldType MEMBER type5_)
    Q_PROPERTY(QString LUMasterFields MEMBER masterFields_)
    Q_PROPERTY(QString LURestriction MEMBER restriction_)
    Q_PROPERTY(int LUReturnFieldId MEMBER returnField_)
    Q_PROPERTY(QString LUFormCaption READ LUFormCaption WRITE setLUFormCaption)
    Q_PROPERTY(QWidget* LUCustomEdit READ LUCustomEdit WRITE setLUCustomEdit)
    Q_PROPERTY(bool MultipleChoice MEMBER multipleChoice_)

public:
    static constexpr int columns = 5;

    explicit TRehberBtn(QWidget* parent = nullptr);

    /// Column 1 to 5: its caption ("#N" is message N), the class library's field type and the field shown (the first
    /// is `LU1_FieldName`, the key returned).
    void setColumn(int number, const QString& caption, int fieldType, const QString& fieldName = {});
    QString LUFormCaption() const { return formCaption_; }
    /// Also the button's hint, with a message reference resolved and "&" removed.
    void setLUFormCaption(const QString& caption);
    QWidget* LUCustomEdit() const { return edit_; }
    void setLUCustomEdit(QWidget* edit) { edit_ = edit; }
    /// What the last click chose; empty when it was cancelled.
    QString lastValue() const { return lastValue_; }
    /// The path of this library, the parent's class name and the button's name: the lookup window knows the button by
    /// it.
    QString LookupIdentity() const;
    /// The table, columns, restriction and caption that a click looks up, references resolved.
    LookupRequest lookupRequest();

signals:
    /// After the lookup, in every case.
    void OnClick(talvoren::ui::TRehberBtn* sender);

protected:
    bool event(QEvent* event) override;

private:
    void loaded();
    void clicked();
    bool standardLookup() const;
    QString resolved(const QString& text) const;
    /// Column 1 to 5: where its caption, field type and field are kept.
    struct ColumnPlace {
        QString* caption;
        int* fieldType;
        QString* fieldName;
    };
    ColumnPlace column(int number);

    int tag_ = 0;
    QString table_;
    QString keyField_;
    QString caption1_, caption2_, caption3_, caption4_, caption5_;
    int type1_ = 0, type2_ = 0, type3_ = 0, type4_ = 0, type5_ = 0;
    QString field2_, field3_, field4_, field5_;
    QString masterFields_;
    QString restriction_;
    int returnField_ = 0;
    QString formCaption_;
    QPointer<QWidget> edit_;
    bool multipleChoice_ = false;
    QString lastValue_;
    bool loaded_ = false;
};

/// The look of a selected component in the form designer: a see-through frame holding a rounded shape with a red
/// diagonal cross.
class TNFDShape : public QWidget {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TFrame")
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)

public:
    explicit TNFDShape(QWidget* parent = nullptr);
};

} // namespace talvoren::ui
