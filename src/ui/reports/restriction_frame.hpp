#pragma once

#include "platform/windows/restriction_windows.hpp"

#include <QFrame>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QScrollArea;
class QTabWidget;
class QToolButton;

namespace talvoren::ui {

class TKavCompGrid;
class TKavEdit;

/// The restriction and sort frame: a view over the rows that its desk keeps. Every edit goes to the desk, and the
/// grids, the wording and the menu are drawn again from what the desk then holds.
class TViewKisit : public QFrame {
    Q_OBJECT

public:
    TViewKisit(RestrictionFrameDesk& desk, QWidget* parent = nullptr);
    ~TViewKisit() override;

    /// Draws both grids, the wording and the menu state from the desk.
    void refresh();

    QTabWidget& PC() const { return *PC_; }
    TKavCompGrid& ncGrid() const { return *ncGrid_; }
    TKavCompGrid& ncOrder() const { return *ncOrder_; }
    QLabel& LBL_SQL() const { return *LBL_SQL_; }
    QMenu& Popup() const { return *Popup_; }

signals:
    void OnChangeData();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWherePage();
    void buildOrderPage();
    void buildSqlPanel();
    void buildPopup();
    QWidget* findEditor(int column) const;
    void getDataValue(int column, int row);
    void setDataValue(int column, int row, QString* value);
    void setOrderValue(int column, int row, QString* value);
    void key(FrameKey key);
    void lookUp();
    void drawWhere();
    void drawOrder();
    void AutoSizeColumns();

    RestrictionFrameDesk& desk_;
    QTabWidget* PC_;
    QWidget* TS_Where_;
    QWidget* TS_Order_;
    TKavCompGrid* ncGrid_;
    QComboBox* CBX_Gen_;
    QWidget* PAN_Reh_;
    TKavEdit* Edit_;
    QToolButton* Rehber_;
    QWidget* PAN_Dt_;
    QDateEdit* DT_;
    QToolButton* RehDT_;
    TKavCompGrid* ncOrder_;
    QComboBox* CBX_Order_;
    QFrame* PAN_SQL_;
    QLabel* Image_;
    QScrollArea* SB_;
    QLabel* LBL_SQL_;
    QWidget* PAN_MoveUpDown_;
    QToolButton* BTN_MoveUp_;
    QToolButton* BTN_MoveDown_;
    QMenu* Popup_;
    QAction* mnAddRow_;
    QAction* mnInsRow_;
    QAction* mnDelRow_;
    QAction* mnClear_;
    QAction* mnMoveUp_;
    QAction* mnMoveDown_;
    QAction* mnShowSQL_;
    bool drawing_ = false;
};

} // namespace talvoren::ui
