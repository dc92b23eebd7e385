#pragma once

#include "ui/forms/class_names.hpp"

#include <QDate>
#include <QLineEdit>
#include <QVariant>
#include <optional>

namespace talvoren::ui {

class TBasisKavForm;

/// How the numeric display settings show decimals: all of them, or no idle zeros.
enum class TNDSOndalikTipi { notTamGoster, notSifirGosterme };
enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum class TBorderStyle { bsNone, bsSingle };

/// The class library's edit mask ("!90/90/0000;1;_") as the toolkit's ("09.09.9999;_"), with the date separator of
/// the session.
QString toolkitMask(const QString& mask, QChar dateSeparator = '.', QChar timeSeparator = ':');
/// "!" and, for each letter of the short date format, 9 for the first d or m, 0 for a further one and for each y, "/"
/// for anything else; then ";1;_". dd.MM.yyyy gives !90/90/0000;1;_.
QString BuildDateEditMask(const std::string& shortDateFormat);

/// What the system's edits share: the mask in the class library's form, the letter case and password character, and
/// the last value that the person left in the edit, which Ctrl+Right gives back.
class TCustomMaskEdit : public QLineEdit {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TCustomEdit")
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(QString EditMask READ EditMask WRITE setEditMask)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(int CharCase READ charCaseOrdinal WRITE setCharCaseOrdinal)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE setPasswordChar)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(int BorderStyle READ borderStyleOrdinal WRITE setBorderStyleOrdinal)

public:
    explicit TCustomMaskEdit(QWidget* parent = nullptr);

    int Tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    QString EditMask() const { return editMask_; }
    /// In the class library's form; the toolkit is given its own.
    void setEditMask(const QString& mask);
    TEditCharCase CharCase() const { return charCase_; }
    /// Folds the text that stands and every letter typed from now on.
    void setCharCase(TEditCharCase charCase);
    /// Empty or "#0" shows what is typed; any other character hides it.
    QString PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const QString& character);
    bool AutoSize() const { return autoSize_; }
    /// The edit keeps the height of one line of its font.
    void setAutoSize(bool autoSize);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle style);
    const QVariant& lastValue() const { return lastValue_; }

    /// While held, leaving the edit runs none of its checks and fires no exit event: another editor stands in for
    /// it (the Persian date input). `fireExit` then runs the leaving as the person's would.
    void holdExit(bool held) { exitHeld_ = held; }
    bool exitHeld() const { return exitHeld_; }
    void fireExit();

    /// Where typing goes in: the start of a selection, else the caret.
    int caretOffset() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
    /// The text with its mask's blanks shown as they are typed over ("15.__.____").
    QString editText() const { return displayText(); }
    /// A text in the session's short date format, or nothing.
    std::optional<QDate> readDate(const QString& text) const;
    QString dateText(QDate date) const;
    QChar dateSeparator() const;

protected:
    TBasisKavForm* form() const;
    QChar decimalSeparator() const;
    std::string shortDateFormat() const;
    QString formatNumber(int decimals, bool trim, double number) const;
    double readNumber(const QString& text) const;
    /// The number without grouping, with the session's decimal separator.
    QString plainNumber(double number) const;
    /// Reads the decimal display type of the form's numeric display settings.
    void readNdsDecimalType();
    TNDSOndalikTipi ndsDecimalType() const { return ndsDecimalType_; }
    /// A number as the system's number edits show it: up to 8 decimals without idle zeros when it takes no decimals
    /// (none are given, or the display hides those of a whole number) unless they are `fixed`; else `decimals` of
    /// them, trimmed while `focused` or where the display hides idle zeros.
    QString numberShown(double number, int decimals, bool fixed, bool focused) const;

    /// Today in the session's short date format.
    QString todayText() const;
    /// The edit text with each blank of the mask taken from today's date at the same place: "15.__.____" is the 15th
    /// of this month.
    QString completedDate() const;
    /// A year from 1 to 1899 asks whether the last two digits were meant, read with the century window 50; true when
    /// the date was changed.
    bool FixTwoDigitYear(QDate& date);

    /// Keeps the text as the last value unless it is blank, or always where the company says so.
    void rememberUnlessBlank(const QString& text);
    /// Ctrl+Right: the last value, and the focus to the next control; nothing before a value was left here.
    bool giveBackLastValue();
    /// The edit writes `text`: a mask or a field of its own takes it by overriding this.
    virtual void showLastValue(const QString& text) { setText(text); }

    /// The person leaves the edit: false keeps them in it.
    virtual bool leave() { return true; }

    /// The letter case applied to what is typed.
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int charCaseOrdinal() const { return static_cast<int>(charCase_); }
    void setCharCaseOrdinal(int charCase) { setCharCase(static_cast<TEditCharCase>(charCase)); }
    int borderStyleOrdinal() const { return static_cast<int>(borderStyle_); }
    void setBorderStyleOrdinal(int style) { setBorderStyle(static_cast<TBorderStyle>(style)); }
    QString folded(const QString& text) const;

    int tag_ = 0;
    QString editMask_;
    TEditCharCase charCase_ = TEditCharCase::ecNormal;
    QString passwordChar_;
    bool autoSize_ = true;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
    QVariant lastValue_;
    TNDSOndalikTipi ndsDecimalType_ = TNDSOndalikTipi::notTamGoster;
    bool exitHeld_ = false;
    bool leaving_ = false;
};

} // namespace talvoren::ui
