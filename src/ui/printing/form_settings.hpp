#pragma once

#include <QObject>
#include <QString>
#include <set>

class QFont;
class QFontDialog;
class QWidget;

namespace talvoren::ui {

class TBasisKavForm;

/// The font chosen in a font dialog. The dialog itself shows the nearest installed one, which is not what was chosen
/// when the family is not installed.
QFont chosenFont(const QFontDialog& dialog);
void chooseFont(QFontDialog& dialog, const QFont& font);

enum class SaveValueOption { edit, memo, checkBox, radioButton, listBox, comboBox, fontDialog };

/// Keeps a form's position and the values of its controls in the user's form settings, in the sections "Position"
/// and "Values" below `KeyName` (empty: the application's name and the form's).
class TFormSettings final : public QObject {
public:
    explicit TFormSettings(TBasisKavForm& owner);

    bool SavePosition = true;
    bool SaveValues = false;
    bool LoadValues = false;
    std::set<SaveValueOption> SaveValueOptions{
        SaveValueOption::edit,    SaveValueOption::memo,     SaveValueOption::checkBox,  SaveValueOption::radioButton,
        SaveValueOption::listBox, SaveValueOption::comboBox, SaveValueOption::fontDialog};
    QString KeyName;
    /// Whose controls are kept; none means the owner form.
    QWidget* RootControl = nullptr;

    void Load();
    void Save();

private:
    QString section(const QString& name) const;
    QString read(const QString& section, const QString& name, const QString& present) const;
    void write(const QString& section, const QString& name, const QString& value);
    void values(bool reading);
    bool kept(SaveValueOption kind) const { return SaveValueOptions.contains(kind); }

    TBasisKavForm& owner_;
};

} // namespace talvoren::ui
