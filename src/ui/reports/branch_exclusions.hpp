#pragma once

#include "platform/windows/scope_windows.hpp"
#include "ui/forms/plain_form.hpp"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>

namespace talvoren::ui {

/// "Hariç Tutulacak Şube Tanımlamaları": the branches of the company, those for which a record common to every
/// branch does not hold checked.
class TfrmSubeKisit : public TKavForm {
    Q_OBJECT

public:
    TfrmSubeKisit(WindowHost& host, QWidget* owner, ScopeDesk& desk, std::string code, std::string table);

    /// The listed branches, each excluded as it is checked.
    std::vector<ScopeBranch> branches() const;
    QListWidget& cbSubeList() { return list_; }
    QPushButton& btnOK() { return ok_; }
    QPushButton& btnCancel() { return cancel_; }

protected:
    void FormCreate() override;

private:
    ScopeDesk& desk_;
    std::string code_;
    std::string table_;
    std::vector<ScopeBranch> listed_;
    QListWidget list_{this};
    QWidget bottom_{this};
    QPushButton ok_{&bottom_};
    QPushButton cancel_{&bottom_};
};

} // namespace talvoren::ui
