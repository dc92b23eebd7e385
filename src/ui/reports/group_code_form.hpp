#pragma once

#include "platform/windows/account_card_windows.hpp"
#include "ui/forms/kav_form.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

namespace talvoren::ui {

/// The ledger account groups: a grid of codes and names, and the edits of the current one. Leaving the code shows the
/// group or starts a new one with it; tabbing past the last edit stores it.
class Tmuhgrupform final : public TKavForm {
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
    QWidget pnlUst_{this};
    QLabel grup_kod_l_{&pnlUst_};
    QLineEdit grup_kod_{&pnlUst_};
    QLabel grup_isim_l_{&pnlUst_};
    QLineEdit grup_isim_{&pnlUst_};
    QLabel grup_yabanci_isim_l_{&pnlUst_};
    QLineEdit grup_yabanci_isim_{&pnlUst_};
    QLineEdit golge_text_{&pnlUst_};
    QTableWidget GrupGrid_{this};
};

} // namespace talvoren::ui
