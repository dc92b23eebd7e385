#pragma once

#include "platform/windows/group_code_windows.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/grids/record_table_model.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace talvoren::ui {

/// The quick entry of one group code that a card is missing: the table's codes, the new code and its name. Tabbing
/// past the name stores the code and closes; closing otherwise stores nothing.
class TGrInput_Form final : public TKavForm {
    Q_OBJECT

public:
    TGrInput_Form(WindowHost& host, const GroupEntrySheet& sheet, GroupCodeDesk& desk, QWidget* owner);

    /// Shows the dialog modally and frees it afterwards.
    static void GrupKoduGir(WindowHost& host, const GroupEntrySheet& sheet, GroupCodeDesk& desk, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void golge_textEnter();

    GroupCodeDesk& desk_;
    QLabel grup_kod_l_{this};
    QLineEdit grup_kod_{this};
    QLabel grup_isim_l_{this};
    QLineEdit grup_isim_{this};
    QLineEdit golge_text_{this};
    RecordTableModel<GroupCode> codes_;
    QTableView Grup_Grid_{this};
};

} // namespace talvoren::ui
