#pragma once

#include "platform/windows/account_card_windows.hpp"
#include "ui/forms/kav_form.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

namespace talvoren::ui {

/// The generic card of a group table: a grid of its codes and names, and the edits of the current code and name. An
/// owner fits it to its table with `Hazirla`.
class TGrup1Form : public TKavForm {
    Q_OBJECT

public:
    TGrup1Form(WindowHost& host, QWidget* owner, WithModule codes);

    /// The caption loses its first "&"; the labels and the grid's first titles take the label texts.
    void Hazirla(const std::string& caption, const std::string& codeCaption, const std::string& nameCaption);

protected:
    /// Fills the grid with the rows, each cell in its column.
    void showRows(const std::vector<std::vector<std::string>>& rows);

    QWidget pnlUst_{this};
    QLabel grup_kod_l_{&pnlUst_};
    QLineEdit grup_kod_{&pnlUst_};
    QLabel grup_isim_l_{&pnlUst_};
    QLineEdit grup_isim_{&pnlUst_};
    QLineEdit golge_text_{&pnlUst_};
    QTableWidget GrupGrid_{this};
};

/// The ledger account groups: the group card with a foreign-language name. Leaving the code shows the group or starts
/// a new one with it; tabbing past the last edit stores it.
class Tmuhgrupform final : public TGrup1Form {
    Q_OBJECT

public:
    Tmuhgrupform(WindowHost& host, const AccountGroupSheet& sheet, AccountGroupDesk& desk, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void grup_kodExit();
    void post();
    void show(const AccountGroup& group);
    void refreshGrid();

    AccountGroupDesk& desk_;
    QLabel grup_yabanci_isim_l_{&pnlUst_};
    QLineEdit grup_yabanci_isim_{&pnlUst_};
};

} // namespace talvoren::ui
