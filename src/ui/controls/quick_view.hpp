#pragma once

#include <QString>

class QWidget;

namespace talvoren {
class BoundField;
}

namespace talvoren::ui {

enum class TDataBaseType { dtMsSQL, dtReserved, dtOracle, dtAS400 };

/// What a bound edit's quick view (Ctrl+Down) shows and where it connects. The password is the edit's to use: its
/// published property gives back only a password that was put through it, never one that the program gave the edit.
struct QuickViewSource {
    QString tables;
    QString fields;
    QString suppState; ///< The filter; "$VAL" stands for the edit's value.
    QString databaseName;
    QString userName;
    TDataBaseType databaseType = TDataBaseType::dtMsSQL;
    QString password;
    bool passwordPublished = false;

    /// The published `QDBPassword`.
    QString publishedPassword() const { return passwordPublished ? password : QString{}; }
    void publishPassword(const QString& text) {
        password = text;
        passwordPublished = true;
    }
};

/// `suppState` trimmed, its first "$VAL" (any letter case) standing for `text` as a value of the field's kind. Raises
/// when the text is not of that kind, or there is no field to read it by, so that what was typed never becomes SQL.
QString quickViewFilter(const QString& suppState, const BoundField* field, const QString& text);

/// Ctrl+Down in `control`: the quick view through its form's hook, when it has tables and a text. A failure is shown
/// on the form.
void openQuickView(QWidget& control, const QuickViewSource& source, const BoundField* field, const QString& text);

} // namespace talvoren::ui
