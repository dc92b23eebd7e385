#pragma once

#include "platform/windows/account_card_windows.hpp"
#include "platform/windows/group_code_windows.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/grids/record_table_model.hpp"
#include "ui/reports/scope_panel.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>

namespace talvoren::ui {

/// The generic card of a group table: a grid of its codes and names, the edits of the current code and name, and the
/// scope of the group on the plant and branch panel. An owner fits it to its table with `Hazirla`.
class TGrup1Form : public TKavForm {
    Q_OBJECT

public:
    TGrup1Form(WindowHost& host, QWidget* owner, WithModule codes);

    /// The caption loses its first "&"; the labels and the grid's titles take the label texts. The scope panel is set
    /// up from the session on the record, which it shows; desk and record must outlive the form.
    void Hazirla(const std::string& caption, const std::string& codeCaption, const std::string& nameCaption,
                 ScopeDesk& scopeDesk, ScopeRecord& record);

protected:
    QWidget pnlUst_{this};
    QLabel grup_kod_l_{&pnlUst_};
    QLineEdit grup_kod_{&pnlUst_};
    QLabel grup_isim_l_{&pnlUst_};
    QLineEdit grup_isim_{&pnlUst_};
    QLineEdit golge_text_{&pnlUst_};
    TSubeIsletme SubeIsl_{this};
    /// The grid's codes and names, until a card of its own records shows them.
    RecordTableModel<GroupCode> codes_;
    QTableView GrupGrid_{this};
};

/// The ledger account groups: the group card with a foreign-language name. Leaving the code shows the group or starts
/// a new one with it; tabbing past the last edit stores it.
class Tmuhgrupform final : public TGrup1Form {
    Q_OBJECT

public:
    Tmuhgrupform(WindowHost& host, const AccountGroupSheet& sheet, AccountGroupDesk& desk, QWidget* owner);
    ~Tmuhgrupform() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void grup_kodExit();
    void post();
    void show(const AccountGroup& group);
    void refreshGrid();
    void widenToTheGrid();

    AccountGroupDesk& desk_;
    RecordTableModel<AccountGroup> groups_;
    // The ledger's groups keep no scope of their own: the panel is set up as for any group table, and hidden.
    std::int32_t plant_ = 0;
    std::int32_t branch_ = -1;
    ValueScopeRecord scope_{
        plant_, branch_, {.table = "MUGRUP", .code = [this] { return grup_kod_.text().toStdString(); }}};
    QLabel grup_yabanci_isim_l_{&pnlUst_};
    QLineEdit grup_yabanci_isim_{&pnlUst_};
};

} // namespace talvoren::ui
