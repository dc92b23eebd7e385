#pragma once

#include "printing/preview/preview_layout.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/printing/form_settings.hpp"

#include <QButtonGroup>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace talvoren::ui {

/// What the page set-up edits: a preview printer's page texts, units and orientation.
struct PageSetup {
    preview::TTextOptions options;
    preview::Units units = preview::Units::inches;
    preview::Orientation orientation = preview::Orientation::portrait;
    double unitFactor = 1.0;
};

/// Edits the page texts of a preview, and keeps default values of them in the user's form settings.
class TPageSetupForm final : public TBasisKavForm {
public:
    TPageSetupForm(WindowHost& host, PageSetup& setup);

    /// From the page set-up into the controls.
    void ShowValues();
    /// From the controls into the page set-up; a margin that is no number raises, the values before it are stored.
    void StoreValues();
    /// The stored defaults applied without showing the dialog.
    void ApplyDefaults();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Group {
        QGroupBox* box;
        QButtonGroup buttons;
    };
    QGroupBox& group(Group& into, const char* name, const QString& caption,
                     std::initializer_list<std::pair<const char*, const char*>> buttons);
    QLineEdit& edit(const QString& name);
    QPushButton& fontButton(const QString& name, QFontDialog& dialog);
    double margin(QLineEdit& edit) const;
    void askToSetDefaults();

    PageSetup& setup_;
    Group units_;
    Group orientation_;
    Group header_;
    Group footer_;
    Group pageNumber_;
    Group pageNumberAlign_;
    QLineEdit *LeftEdit_, *RightEdit_, *TopEdit_, *BotEdit_, *HeaderEdit_, *HdrMarginEdit_, *FooterEdit_,
        *FtrMarginEdit_, *PageNumEdit_;
    QFontDialog HeaderFontDialog_{this};
    QFontDialog FooterFontDialog_{this};
    QFontDialog PageNumFontDialog_{this};
    QPushButton *HdrFontBut_, *FtrFontBut_, *PageNumFontBut_;
    QLabel PortShape_{"▯", this};
    QLabel LandShape_{"▭", this};
    QPushButton OKBut_{"OK", this};
    QPushButton CancelBut_{"Cancel", this};
    QPushButton PrinterSetupBut_{"Printer &Setup...", this};
    QPushButton SetDefaultBut_{"Set &Default", this};
    TFormSettings FormSettings1_{*this};
};

} // namespace talvoren::ui
