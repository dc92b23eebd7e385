/*
 * Copies a form's bounds, window state and control values to and from the host's form settings.
 * Load() and Save() share values(), whose flag decides the direction, so that a control is read
 * back under the key and in the format it was written with. Font dialogs get a walk of their own,
 * since each one fills several keys. The font really chosen travels as a dynamic property on the
 * dialog, through chosenFont() and chooseFont(), which the page setup form uses too.
 */
#include "ui/printing/form_settings.hpp"

#include "ui/forms/basis_form.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace talvoren::ui {
namespace {

QString flag(bool on) {
    return on ? "1" : "0";
}

/// The toolkit's own inner controls (a spin box's edit, a combo box's) are not the form's.
bool ownControl(const QObject& control) {
    // The object name is the key a value is kept under, so a nameless control cannot take part.
    return !control.objectName().isEmpty() && !control.objectName().startsWith("qt_");
}

constexpr const char* chosenProperty = "chosenFont";

} // namespace

QFont chosenFont(const QFontDialog& dialog) {
    const auto chosen = dialog.property(chosenProperty);
    return chosen.isValid() ? chosen.value<QFont>() : dialog.currentFont();
}

void chooseFont(QFontDialog& dialog, const QFont& font) {
    dialog.setCurrentFont(font);
    dialog.setProperty(chosenProperty, font);
}

TFormSettings::TFormSettings(TBasisKavForm& owner) : QObject{&owner}, owner_{owner} {
    setObjectName("FormSettings1");
}

QString TFormSettings::section(const QString& name) const {
    const QString key = KeyName.isEmpty() ? QApplication::applicationName() + "\\" + owner_.objectName() : KeyName;
    return key + "\\" + name;
}

QString TFormSettings::read(const QString& section, const QString& name, const QString& present) const {
    // The parameter hides the method of the same name, hence this->. An empty answer counts as not
    // kept, and the present value stands.
    const auto kept = owner_.host().formSetting(this->section(section).toStdString(), name.toStdString());
    return kept.empty() ? present : QString::fromStdString(kept);
}

void TFormSettings::write(const QString& section, const QString& name, const QString& value) {
    owner_.host().setFormSetting(this->section(section).toStdString(), name.toStdString(), value.toStdString());
}

void TFormSettings::Load() {
    if (SavePosition) {
        const QRect present =
            owner_.isMaximized() || owner_.isMinimized() ? owner_.normalGeometry() : owner_.geometry();
        const auto number = [&](const char* name, int value) {
            return read("Position", name, QString::number(value)).toInt();
        };
        owner_.setGeometry(number("Left", present.x()), number("Top", present.y()), number("Width", present.width()),
                           number("Height", present.height()));
        // The fallback here is the normal state, not the present one, so a form without a kept
        // state is set to normal.
        const auto state = read("Position", "WindowState", "Normal").toUpper();
        owner_.setWindowState(state == "MINIMIZED"   ? Qt::WindowMinimized
                              : state == "MAXIMIZED" ? Qt::WindowMaximized
                                                     : Qt::WindowNoState);
    }
    if (LoadValues) values(true);
}

void TFormSettings::Save() {
    if (SavePosition) {
        // A maximized form writes only its state. If a width of 800 was kept earlier, it stays 800
        // and is still there for the next Load().
        if (!owner_.isMaximized() && !owner_.isMinimized()) {
            const QRect bounds = owner_.geometry();
            write("Position", "Left", QString::number(bounds.x()));
            write("Position", "Top", QString::number(bounds.y()));
            write("Position", "Width", QString::number(bounds.width()));
            write("Position", "Height", QString::number(bounds.height()));
        }
        write("Position", "WindowState",
              owner_.isMinimized()   ? "MINIMIZED"
              : owner_.isMaximized() ? "MAXIMIZED"
                                     : "NORMAL");
    }
    if (SaveValues) values(false);
}

void TFormSettings::values(bool reading) {
    QWidget& root = RootControl != nullptr ? *RootControl : owner_;
    // The present value has two roles: the text to write when saving and the fallback when
    // reading. The setter runs only when reading.
    const auto text = [&](QObject& control, const QString& present, auto set) {
        if (reading)
            set(read("Values", control.objectName(), present));
        else
            write("Values", control.objectName(), present);
    };
    const auto state = [&](QAbstractButton& button) {
        // Only "1" checks a button. In an exclusive group Qt ignores unchecking the checked button
        // and unchecks it once a sibling is checked, so the order in which radio buttons are read
        // does not matter.
        text(button, flag(button.isChecked()), [&](const QString& value) { button.setChecked(value == "1"); });
    };
    for (auto* control : root.findChildren<QWidget*>()) {
        if (!ownControl(*control)) continue;
        // A control whose option is off fails the later casts too, as none of these classes
        // derives from another. Lists and combo boxes keep the row number, -1 for no choice, so
        // their items must be filled in the same order before Load().
        if (auto* edit = qobject_cast<QLineEdit*>(control); edit && kept(SaveValueOption::edit))
            text(*edit, edit->text(), [&](const QString& value) { edit->setText(value); });
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(control); memo && kept(SaveValueOption::memo))
            text(*memo, memo->toPlainText(), [&](const QString& value) { memo->setPlainText(value); });
        else if (auto* rich = qobject_cast<QTextEdit*>(control); rich && kept(SaveValueOption::memo))
            text(*rich, rich->toPlainText(), [&](const QString& value) { rich->setPlainText(value); });
        else if (auto* check = qobject_cast<QCheckBox*>(control); check && kept(SaveValueOption::checkBox))
            state(*check);
        else if (auto* radio = qobject_cast<QRadioButton*>(control); radio && kept(SaveValueOption::radioButton))
            state(*radio);
        else if (auto* list = qobject_cast<QListWidget*>(control); list && kept(SaveValueOption::listBox))
            text(*list, QString::number(list->currentRow()),
                 [&](const QString& value) { list->setCurrentRow(value.toInt()); });
        else if (auto* combo = qobject_cast<QComboBox*>(control); combo && kept(SaveValueOption::comboBox))
            text(*combo, QString::number(combo->currentIndex()),
                 [&](const QString& value) { combo->setCurrentIndex(value.toInt()); });
    }
    if (!kept(SaveValueOption::fontDialog)) return;
    for (auto* dialog : root.findChildren<QFontDialog*>()) {
        if (!ownControl(*dialog)) continue;
        QFont font = chosenFont(*dialog);
        font.setStyleName({}); // a style name would outweigh the kept style flags
        const QString name = dialog->objectName();
        // Writes the present part or reads the kept one, and returns it either way, so the setters
        // below serve both directions. For a dialog named HeaderFontDialog the size is kept as
        // HeaderFontDialog_Size.
        const auto part = [&](const char* suffix, const QString& present) {
            if (!reading) {
                write("Values", name + suffix, present);
                return present;
            }
            return read("Values", name + suffix, present);
        };
        font.setFamily(part("_Name", font.family()));
        font.setPointSize(part("_Size", QString::number(font.pointSize())).toInt());
        // QFont has no colour, so it stays beside the font as text in a property of the dialog.
        const auto colour =
            part("_Color", dialog->property("colour").isValid() ? dialog->property("colour").toString() : QString{"0"});
        dialog->setProperty("colour", colour);
        font.setBold(part("_Bold", flag(font.bold())) == "1");
        font.setItalic(part("_Italic", flag(font.italic())) == "1");
        font.setUnderline(part("_Underline", flag(font.underline())) == "1");
        font.setStrikeOut(part("_StrikeOut", flag(font.strikeOut())) == "1");
        // Goes through chooseFont() so that a kept family that is not installed is still the
        // chosen one.
        if (reading) chooseFont(*dialog, font);
    }
}

} // namespace talvoren::ui
