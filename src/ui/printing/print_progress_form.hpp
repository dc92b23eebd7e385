#pragma once

#include "platform/windows/print_windows.hpp"
#include "ui/forms/basis_form.hpp"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

namespace talvoren::ui {

/// Says which layout an engine prints: its number, name and description. The person cannot close it; it goes when its
/// engine does.
class TfrmShow final : public TBasisKavForm, public PrintProgressWindow {
    Q_OBJECT

public:
    explicit TfrmShow(WindowHost& host);

    void show(const PrintProgressSheet& sheet) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QFrame Panel1_{this};
    QLabel Image1_{&Panel1_};
    QLabel Label1_{"No", this};
    QLabel Label2_{"Adı", this};
    QLabel Label3_{"Açıklama", this};
    QLineEdit Edit1_{this};
    QLineEdit Edit2_{this};
    QLineEdit Edit3_{this};
    QStatusBar StatusBar1_{this};
};

} // namespace talvoren::ui
