#pragma once

#include "platform/windows/lookup_windows.hpp"
#include "ui/forms/form_hooks.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/grids/string_grid.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <vector>

namespace talvoren::ui {

/// The lookup window over a table: the rows whose chosen column begins with what is typed, searched anew with each
/// key; Up and Down move through them, Enter or a double click takes one, Escape gives up. Choosing several, Insert
/// or a double click marks a row or clears its mark, through every search, and Enter takes the marked rows (the
/// current one when none is marked).
class TfrmRehber final : public TKavForm {
    Q_OBJECT

public:
    TfrmRehber(WindowHost& host, TableLookupSheet sheet, TableLookupDesk& desk);

    /// The answer column of the row taken; nothing when the person gave up.
    std::optional<std::string> answer() const { return answer_; }
    /// Every column of the row taken, in the sheet's order; empty when the person gave up.
    const std::vector<std::string>& answerRow() const { return answerRow_; }
    void setMultipleChoice(bool on) { multiple_ = on; }
    /// The answers of the rows taken, in the order they were marked; empty when the person gave up.
    const std::vector<std::string>& answers() const { return answers_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool KeyDown(QKeyEvent& key) override;

private:
    void search();
    void take();
    void moveBy(int rows);
    void mark();
    std::string answerOf(int row) const;
    int rowsShown() const { return static_cast<int>(rows_.rows.size()); }

    TableLookupSheet sheet_;
    TableLookupDesk& desk_;
    TableLookupRows rows_;
    std::optional<std::string> answer_;
    std::vector<std::string> answerRow_;
    bool multiple_ = false;
    std::vector<std::string> answers_;

    QLabel lblSaha_{"Saha", this};
    QComboBox cmbSaha_{this};
    QLabel lblAra_{"Ara", this};
    QLineEdit edAra_{this};
    TStrGrid grdRehber_{this};
    QLabel lblDurum_{this};
    QPushButton btnTamam_{"&Tamam", this};
    QPushButton btnIptal_{"İ&ptal", this};
};

} // namespace talvoren::ui

namespace talvoren::ui {

/// The lookup window that a lookup button of `form` asks for, with the server's searches: the answer, empty when the
/// person gave up.
QString lookUpFor(TBasisKavForm& form, const LookupRequest& request);
/// The same window answering the whole row taken: a text for each column shown, none when the person gave up.
QStringList lookUpRowFor(TBasisKavForm& form, const LookupRequest& request);
/// The window choosing several rows for a lookup button: their answers as a list of literals between the markers of
/// an expression ("\r('A','B')\r"), which the server takes only as such a list; empty when the person gave up.
QString lookUpMultipleFor(TBasisKavForm& form, QObject& button);

/// F2: the lookup of the button that fills the focused control.
void lookUpFocusedControl(TBasisKavForm& form);

} // namespace talvoren::ui
