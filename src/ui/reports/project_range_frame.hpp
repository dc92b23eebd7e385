#pragma once

#include "platform/windows/pre_query_windows.hpp"
#include "ui/controls/typed_edit.hpp"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace talvoren::ui {

/// The project-code range of a stock summary's page: a break by project and a lower and an upper code, each with its
/// lookup. Leaving a code asks the desk whether the project exists.
class TProjeRehber final : public QFrame {
    Q_OBJECT

public:
    TProjeRehber(ProjectRangeDesk& desk, QWidget* parent = nullptr);

    /// Shows what the desk holds.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lowerLeft();
    void upperLeft();
    void lookUp(TKavEdit& edit);
    void focusLater(QWidget& control);

    ProjectRangeDesk& desk_;
    QCheckBox chkproje_{this};
    QLabel edtProjealt_L_{this};
    TKavEdit edtProjealt_{this};
    QToolButton RhbProjealt_{this};
    TKavEdit edtProjeust_{this};
    QToolButton rhbprojeust_{this};
};

} // namespace talvoren::ui
