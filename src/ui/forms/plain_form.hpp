#pragma once

#include "ui/forms/basis_form.hpp"

namespace talvoren::ui {

/// The plain form: the base form with the lookup keys (Ctrl+B, Ctrl+R, Ctrl+T, F2).
class TKavForm : public TBasisKavForm {
    Q_OBJECT

public:
    using TBasisKavForm::TBasisKavForm;

protected:
    bool KeyDown(QKeyEvent& key) override;

private:
    /// Ctrl+B: the code typed in the active control is completed by the master-data lookup.
    void masterDataCodeLookup(QWidget* active);
    /// Ctrl+R: an integration reference code becomes the session's module operation kind.
    void referenceLookup();
    QString text(int message) const;
};

/// The base of the card forms: a child of the module main form's MDI area, freed when it closes.
class TFormChild : public TKavForm {
    Q_OBJECT

public:
    TFormChild(WindowHost& host, QWidget* owner, WithModule codes);
    TFormChild(WindowHost& host, QWidget* owner, WithModuleIndex codes);

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace talvoren::ui
