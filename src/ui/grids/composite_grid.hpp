#pragma once

#include "ui/controls/control_text.hpp"
#include "ui/grids/string_grid.hpp"

#include <QPointer>
#include <vector>

namespace talvoren::ui {

/// A string grid whose cells are edited through ordinary controls of the form: a column names its editor, which the
/// grid lays over the cell, fills from it and reads back into it when the person confirms. Enter stores the value and
/// moves to the next cell that has an editor; Escape leaves the cell as it was. The owner may forbid editing a cell,
/// fill the editor, turn its content into the cell's text and choose a column's editor itself. A text written into
/// the grid from outside (a paste, a lookup's answer) goes into the current cell through its editor.
class TKavCompGrid : public TStrGrid, public ITextTarget {
    Q_OBJECT

public:
    explicit TKavCompGrid(QWidget* parent = nullptr);
    ~TKavCompGrid() override;

    /// The editor of definition `index` (grid column index + fixed columns); raises "Cannot set circular reference
    /// object" for the grid itself. An editor that is freed is forgotten.
    void setColumnControl(int index, QWidget* control);
    QWidget* columnControl(int index) const;
    int columnControls() const { return int(controls_.size()); }

    /// `OnFindControl`'s answer, else the column's editor, else none.
    QWidget* FindCellEditor(int column);
    void ShowCellEditor(QWidget* control, int column, int row);
    void ShowEditorForCurrentCell();
    void HideCellEditor(bool cancel);
    /// Steps right, and on to the next row, to the first cell whose column has an editor; after one round it stays.
    void MoveToNextEditableCell(int column, int row);
    QWidget* openEditor() const { return editor_; }
    void MetinIleGuncelle(const QString& text) override;
    /// Stores the text into the current cell through its editor and moves on; false when the column has none.
    bool setWindowText(const QString& text);

signals:
    void OnFindControl(talvoren::ui::TKavCompGrid* grid, int column, QWidget** value);
    void OnCheckDataValue(talvoren::ui::TKavCompGrid* grid, int column, int row, bool* value);
    void OnGetDataValue(talvoren::ui::TKavCompGrid* grid, int column, int row, const QString& value);
    void OnSetDataValue(talvoren::ui::TKavCompGrid* grid, int column, int row, QString* value);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void DblClick() override;

private:
    bool inEditor(const QObject* object) const;
    void close(bool cancel, bool moveOn);
    void layOverCell(QWidget& control, int column, int row);

    std::vector<QPointer<QWidget>> controls_;
    QPointer<QWidget> editor_;
    int editorColumn_ = -1;
    int editorRow_ = -1;
    QString pending_;
    bool showing_ = false;
    bool hooked_ = false;
    bool loaded_ = false;
};

} // namespace talvoren::ui
