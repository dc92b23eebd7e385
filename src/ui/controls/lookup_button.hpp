#pragma once

#include "ui/forms/class_names.hpp"

#include <QPointer>
#include <QToolButton>
#include <array>

namespace talvoren::ui {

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
    Q_PROPERTY(QString LU2_FieldName READ field2 WRITE setField2)
    Q_PROPERTY(QString LU3_FieldName READ field3 WRITE setField3)
    Q_PROPERTY(QString LU4_FieldName READ field4 WRITE setField4)
    Q_PROPERTY(QString LU5_FieldName READ field5 WRITE setField5)
    Q_PROPERTY(QString LU1_DisStr READ caption1 WRITE setCaption1)
    Q_PROPERTY(QString LU2_DisStr READ caption2 WRITE setCaption2)
    Q_PROPERTY(QString LU3_DisStr READ caption3 WRITE setCaption3)
    Q_PROPERTY(QString LU4_DisStr READ caption4 WRITE setCaption4)
    Q_PROPERTY(QString LU5_DisStr READ caption5 WRITE setCaption5)
    Q_PROPERTY(int LU1_FieldType READ type1 WRITE setType1)
    Q_PROPERTY(int LU2_FieldType READ type2 WRITE setType2)
    Q_PROPERTY(int LU3_FieldType READ type3 WRITE setType3)
    Q_PROPERTY(int LU4_FieldType READ type4 WRITE setType4)
    Q_PROPERTY(int LU5_FieldType READ type5 WRITE setType5)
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

signals:
    /// After the lookup, in every case.
    void OnClick(talvoren::ui::TRehberBtn* sender);

protected:
    bool event(QEvent* event) override;

private:
    struct Column {
        QString caption;
        int fieldType = 0;
        QString fieldName;
    };

    void loaded();
    void clicked();
    bool standardLookup() const;
    QString resolved(const QString& text) const;

    QString field2() const { return columns_[1].fieldName; }
    void setField2(const QString& name) { columns_[1].fieldName = name; }
    QString field3() const { return columns_[2].fieldName; }
    void setField3(const QString& name) { columns_[2].fieldName = name; }
    QString field4() const { return columns_[3].fieldName; }
    void setField4(const QString& name) { columns_[3].fieldName = name; }
    QString field5() const { return columns_[4].fieldName; }
    void setField5(const QString& name) { columns_[4].fieldName = name; }
    QString caption1() const { return columns_[0].caption; }
    void setCaption1(const QString& text) { columns_[0].caption = text; }
    QString caption2() const { return columns_[1].caption; }
    void setCaption2(const QString& text) { columns_[1].caption = text; }
    QString caption3() const { return columns_[2].caption; }
    void setCaption3(const QString& text) { columns_[2].caption = text; }
    QString caption4() const { return columns_[3].caption; }
    void setCaption4(const QString& text) { columns_[3].caption = text; }
    QString caption5() const { return columns_[4].caption; }
    void setCaption5(const QString& text) { columns_[4].caption = text; }
    int type1() const { return columns_[0].fieldType; }
    void setType1(int type) { columns_[0].fieldType = type; }
    int type2() const { return columns_[1].fieldType; }
    void setType2(int type) { columns_[1].fieldType = type; }
    int type3() const { return columns_[2].fieldType; }
    void setType3(int type) { columns_[2].fieldType = type; }
    int type4() const { return columns_[3].fieldType; }
    void setType4(int type) { columns_[3].fieldType = type; }
    int type5() const { return columns_[4].fieldType; }
    void setType5(int type) { columns_[4].fieldType = type; }

    int tag_ = 0;
    QString table_;
    QString keyField_;
    std::array<Column, columns> columns_;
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
