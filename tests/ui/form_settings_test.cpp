/*
 * Saves a form's bounds and control values through TFormSettings, destroys the form, and checks
 * what a fresh form with the same key loads. The two sides meet only in the session's window host:
 * one form writes there, the formSetting checks read the raw text, and the next form loads it.
 * Bounds and window state go under the key's Position section, control contents under Values, and
 * Load leaves the contents alone unless LoadValues is set.
 */
#include "core/services/window_host.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/printing/form_settings.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QRadioButton>

namespace talvoren {
namespace {

/// A form with one control of each kept kind.
class SettingsForm final : public ui::TKavForm {
public:
    SettingsForm() : TKavForm{sessionWindowHost(), nullptr, ui::WithModule{-1, -1}} {
        // The object names become entry names in the store, so each must be set before Save or
        // Load. The font dialog takes several entries, its name followed by a suffix such as _Size
        // or _Bold.
        setObjectName("PageSetupForm");
        header.setObjectName("HeaderEdit");
        check.setObjectName("GridCheck");
        left.setObjectName("HdrLeftBut");
        right.setObjectName("HdrRightBut");
        combo.setObjectName("UnitsCombo");
        combo.addItems({"inç", "cm"});
        fonts.setObjectName("HeaderFontDialog");
        settings.KeyName = "Deneme\\PageSetup";
        // These bounds differ from the ones the tests save, so a Load that did nothing would show.
        setGeometry(40, 50, 300, 200);
    }

    // As members declared after the base, the controls are destroyed before it and leave its child
    // list, so the form does not delete them a second time. The settings come last and so go
    // first, while the controls still exist.
    QLineEdit header{this};
    QCheckBox check{this};
    QRadioButton left{this};
    QRadioButton right{this};
    QComboBox combo{this};
    QFontDialog fonts{this};
    ui::TFormSettings settings{*this};
};

class FormSettings : public test::WindowTest {};

TEST_F(FormSettings, KeepThePositionAndTheValuesOfTheControlsAndTheFonts) {
    {
        SettingsForm form;
        form.header.setText("Aylık satışlar");
        form.check.setChecked(true);
        // Radio buttons of one parent exclude each other, so this leaves HdrLeftBut unchecked.
        form.right.setChecked(true);
        form.combo.setCurrentIndex(1);
        ui::chooseFont(form.fonts, QFont{"DejaVu Serif", 14, QFont::Bold, true});
        form.setGeometry(60, 70, 320, 240);
        form.settings.SaveValues = true;
        form.settings.Save();
    }
    EXPECT_EQ(sessionWindowHost().formSetting("Deneme\\PageSetup\\Values", "HeaderEdit"), "Aylık satışlar");
    EXPECT_EQ(sessionWindowHost().formSetting("Deneme\\PageSetup\\Values", "HdrRightBut"), "1");
    EXPECT_EQ(sessionWindowHost().formSetting("Deneme\\PageSetup\\Values", "HeaderFontDialog_Size"), "14");
    EXPECT_EQ(sessionWindowHost().formSetting("Deneme\\PageSetup\\Position", "WindowState"), "NORMAL");
    EXPECT_EQ(sessionWindowHost().formSetting("Deneme\\PageSetup\\Values", "HeaderFontDialog_Bold"), "1");

    SettingsForm form;
    form.settings.LoadValues = true;
    form.settings.Load();
    EXPECT_EQ(form.geometry(), QRect(60, 70, 320, 240));
    EXPECT_EQ(form.header.text(), "Aylık satışlar");
    EXPECT_TRUE(form.check.isChecked());
    EXPECT_TRUE(form.right.isChecked());
    // A fresh combo with items starts at index 0, so 1 ("cm") can only come from the store.
    EXPECT_EQ(form.combo.currentIndex(), 1);
    EXPECT_EQ(ui::chosenFont(form.fonts).family(), "DejaVu Serif");
    EXPECT_EQ(ui::chosenFont(form.fonts).pointSize(), 14);
    EXPECT_TRUE(ui::chosenFont(form.fonts).bold());
    EXPECT_TRUE(ui::chosenFont(form.fonts).italic());
    EXPECT_FALSE(ui::chosenFont(form.fonts).underline());

    SettingsForm positionOnly; // LoadValues is off
    positionOnly.settings.Load();
    EXPECT_EQ(positionOnly.geometry(), QRect(60, 70, 320, 240));
    EXPECT_EQ(positionOnly.header.text(), "");
    EXPECT_FALSE(positionOnly.check.isChecked());
}

TEST_F(FormSettings, AMaximizedFormKeepsItsLastNormalBoundsAndAnyCaseOfTheStateIsRead) {
    {
        SettingsForm form;
        form.setGeometry(60, 70, 320, 240);
        form.settings.Save();
        form.setGeometry(10, 10, 500, 400); // not kept: it is saved only once maximized
        form.setWindowState(Qt::WindowMaximized);
        form.settings.Save();
    }
    SettingsForm form;
    form.settings.Load();
    EXPECT_TRUE(form.isMaximized());
    EXPECT_EQ(form.normalGeometry(), QRect(60, 70, 320, 240));

    // Save writes the state in capitals, as NORMAL above; lower case put in by hand must be read
    // as well.
    sessionWindowHost().setFormSetting("Deneme\\PageSetup\\Position", "WindowState", "minimized");
    SettingsForm again;
    again.settings.Load();
    EXPECT_TRUE(again.isMinimized());
}

} // namespace
} // namespace talvoren
