#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The restriction frame as plain data: the server keeps the condition and sort rows and their rules, the frame shows
// the cells, offers the choices it is given and hands back what the person picks and types.

namespace talvoren {

/// A grid cell: what it shows and the code behind it.
struct FrameCell {
    std::string text;
    int code = 0;
    bool operator==(const FrameCell&) const = default;
};

struct SortRow {
    bool checked = false;
    std::string caption;
    /// 1 ascending, 2 descending.
    int direction = 1;
    bool operator==(const SortRow&) const = default;
};

/// Restriction grid columns; column 0 numbers the rows.
enum FrameColumn : int { connectorColumn = 1, negationColumn, fieldColumn, operatorColumn, value1Column, value2Column };
inline constexpr int frameColumns = 7;

enum class TextMode : int { sql = 0, readable = 1 };

/// The frame's keys, and the menu items and buttons that stand for them.
enum class FrameKey { backspace, space, ctrlUp, ctrlDown, insert, del, insertBetween };

/// How the value editor takes what is typed.
enum class FrameEditKind { taByte, taChar, taDouble, taInteger, taString };

/// The rules behind the frame. Rows and columns count as the grids count them: row 0 and column 0 are headings.
class RestrictionFrameDesk {
public:
    virtual ~RestrictionFrameDesk() = default;

    virtual bool Initialized() const = 0;
    virtual bool ShowWhereTab() const = 0;
    virtual bool ShowOrderTab() const = 0;
    virtual bool OrderPageActive() const = 0;
    virtual void SetOrderPageActive(bool active) = 0;
    virtual int ValueColWidth() const = 0;
    virtual bool DragAllowed() const = 0;
    virtual bool ShowSql() const = 0;
    virtual void SetShowSql(bool shown) = 0;
    /// Titles of the restriction grid's columns 1 to 6 and of the sort grid's columns 1 to 3.
    virtual std::string ColumnTitle(int column) const = 0;
    virtual std::string SortColumnTitle(int column) const = 0;

    virtual int RowCount() const = 0;
    virtual const FrameCell& Cell(int column, int row) const = 0;
    virtual bool IsCellActive(int column, int row) const = 0;
    virtual bool IsFreeRow(int row) const = 0;
    virtual bool CanEditField(int row) const = 0;
    virtual bool EditsDate(int row) const = 0;
    virtual bool LookupShown(int row) const = 0;
    virtual FrameEditKind EditKind(int row) const = 0;
    /// What the drop-down list of columns 1 to 4 offers.
    virtual std::vector<FrameCell> Choices(int column, int row) const = 0;
    /// Entry `index` of Choices. False when the cell does not take part.
    virtual bool Choose(int column, int row, int index) = 0;
    /// Columns 5 and 6; dates in the session's short date format. False when the cell does not take part.
    virtual bool SetValue(int column, int row, std::string text) = 0;
    /// A picked date in the session's short date format, and a cell's text as year, month and day.
    virtual std::string DateText(int year, int month, int day) const = 0;
    virtual std::optional<std::array<int, 3>> DateOf(const std::string& text) const = 0;
    /// The owner's lookup for the row's value; nothing when it has none or gave nothing.
    virtual std::optional<std::string> LookUpValue(int row, const std::string& current) = 0;

    virtual int CurrentRow() const = 0;
    virtual int CurrentColumn() const = 0;
    virtual void SetCurrent(int column, int row) = 0;
    virtual int CurrentSortRow() const = 0;
    virtual void SetCurrentSortRow(int row) = 0;
    /// Applies a key to the active grid. True when it was consumed.
    virtual bool Key(FrameKey key) = 0;
    virtual bool MoveUpEnabled() const = 0;
    virtual bool MoveDownEnabled() const = 0;
    virtual void MoveRowTo(int from, int to) = 0;
    virtual void MoveSortRowTo(int from, int to) = 0;

    virtual const std::vector<SortRow>& SortRows() const = 0;
    /// "Artan" for 1, "Azalan" for 2.
    virtual std::string DirectionText(int direction) const = 0;
    virtual void ToggleSort(int row) = 0;
    virtual void SetDirection(int row, int direction) = 0;

    /// The readable text of the active page, or why it cannot be made.
    virtual std::string Wording() const = 0;
    virtual std::string WhereSql() const = 0;
    virtual std::string OrderSql() const = 0;
};

/// The server's side of the dialog that restricts configuration codes over the frame.
class MultiRestrictionDesk {
public:
    virtual ~MultiRestrictionDesk() = default;

    virtual RestrictionFrameDesk& frame() = 0;
    virtual std::string RestrictionPageCaption() const = 0;
    /// OK: true when the database ran the condition; else the reason was shown and the dialog stays open.
    virtual bool btnOKClick() = 0;
    /// After OK, the stored form kept, or empty for no condition; before, the text the dialog was opened with.
    virtual const std::string& Result() const = 0;
};

/// The server's side of the configuration-code frame of a pre-query form.
class ConfigurationCodeDesk {
public:
    virtual ~ConfigurationCodeDesk() = default;

    /// What the browser's choice shows, and the hint over it.
    virtual std::string DisplayText() const = 0;
    virtual std::string Hint() const = 0;
    /// Opens the flexible-configuration browser and takes its answer.
    virtual void NRYapKodClick() = 0;
    /// The dialog over the current free restriction, and what it kept once it closed with OK.
    virtual std::unique_ptr<MultiRestrictionDesk> OpenMultiRestriction() = 0;
    virtual void TakeMultiRestriction(const MultiRestrictionDesk& dialog) = 0;
};

} // namespace talvoren
