#pragma once

#include "core/sql/field_type.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/windows/restriction_windows.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The restriction frame's rules, free of any display: the condition rows and the sort rows that a user builds over the
// fields of a dataset, the SQL and the readable wording made of them, and the stored form that brings them back. Rows
// and columns count as the frame's grids count them: row 0 and column 0 are the headings.

namespace pugi {
class xml_node;
}

namespace talvoren {

class TXQuery;

struct FrameField {
    std::string name;
    TFieldType type = TFieldType::ftString;
};

/// Codes of column 4; the stored `OP` is the code minus 1.
enum class KisitOperatoru : int {
    none,
    esit,
    kucuk,
    kucukEsit,
    buyuk,
    buyukEsit,
    benzer,
    arasinda,
    icinde,
    esitDegil,
    bos,
    null,
    nullDegil,
};
inline constexpr int kisitOperatorleri = 12;

/// Shared texts, in the order of their message numbers in `frameTextNumbers`.
enum class FrameText : int {
    artan,
    azalan,
    baglacBaslik,
    degilBaslik,
    sahaBaslik,
    operatorBaslik,
    deger1Baslik,
    deger2Baslik,
    ve,
    veya,
    degil
};
inline constexpr std::array<int, 11> frameTextNumbers{1241, 1242, 1907, 1908, 1627, 1909, 1910, 1911, 1216, 1217, 1912};
/// Of the general module, from the message library when a session is current, else the built-in defaults.
std::string frameText(FrameText text);
/// " = ", " like ", ...; empty for none and for the empty operator.
std::string_view operatorSql(KisitOperatoru op);
/// One blank, the operator's message and one blank; empty for none and for the empty operator.
std::string operatorCaption(KisitOperatoru op);

class TViewKisit : public RestrictionFrameDesk {
public:
    static constexpr std::string_view settingsKey = R"(Software\Kavrin\5.0\ViewKisit)";
    /// (field name, caption or name, type, value in and out): the owner's lookup of a value.
    using TNeedGuide = std::function<void(const std::string&, const std::string&, TFieldType, std::string&)>;

    /// Reads whether the wording panel shows from `settings` (the user's settings file when not given).
    explicit TViewKisit(std::optional<std::filesystem::path> settings = std::nullopt);

    // Published properties.
    bool ShowWhereTab() const override { return showWhere_; }
    bool ShowOrderTab() const override { return showOrder_; }
    /// Hiding one page shows the other.
    void SetShowWhereTab(bool shown);
    void SetShowOrderTab(bool shown);
    bool OrderPageActive() const override { return orderPage_; }
    void SetOrderPageActive(bool active) override;
    int ValueColWidth() const override { return valueColWidth_; }
    /// ERangeError beyond 16 bits.
    void SetValueColWidth(int width);
    const std::vector<std::string>& FixFldList() const { return fixed_; }
    void SetFixFldList(std::vector<std::string> names);
    /// Rows can be dragged only once FixFldList was given, and empty.
    bool DragAllowed() const override { return fixedAssigned_ && fixed_.empty(); }
    bool UseEmptyOpr() const { return useEmptyOpr_; }
    void SetUseEmptyOpr(bool use) { useEmptyOpr_ = use; }
    /// The wording panel. Changing it writes "SHOWSQL".
    bool ShowSql() const override { return showSql_; }
    void SetShowSql(bool shown) override;
    TNeedGuide OnNeedGuide;
    /// After every edit of a restriction cell.
    std::function<void()> OnChangeData;

    /// Binds the frame to the fields of the query, opening it if needed. An entry "NAME=Caption" gives its caption.
    void InitFields(TXQuery& query, const std::vector<std::string>& captions, std::string_view alias);
    /// The same over fields given as they stand. EConvertError for a name or alias that is no SQL name.
    void InitFields(std::vector<FrameField> fields, const std::vector<std::string>& captions, std::string_view alias);
    bool Initialized() const override { return initialized_; }
    const std::vector<FrameField>& Fields() const { return fields_; }
    /// Captions are shown when there is one for every field.
    bool UsesCaptions() const { return !captions_.empty(); }
    /// The caption or the name of field `code` (from 1).
    const std::string& FieldLabel(int code) const;
    std::string ColumnTitle(int column) const override;
    std::string SortColumnTitle(int column) const override;

    // The restriction grid.
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    const FrameCell& Cell(int column, int row) const override;
    bool IsCellActive(int column, int row) const override;
    bool IsFreeRow(int row) const override;
    bool IsUsedRow(int row) const;
    bool CanEditField(int row) const override { return IsFreeRow(row); }
    bool EditsDate(int row) const override;
    /// The value of operator "in" is a list typed by hand: no lookup.
    bool LookupShown(int row) const override;
    FrameEditKind EditKind(int row) const override;
    std::vector<FrameCell> Choices(int column, int row) const override;
    bool Choose(int column, int row, int index) override;
    bool SetValue(int column, int row, std::string text) override;
    std::optional<std::string> LookUpValue(int row, const std::string& current) override;
    std::string DateText(int year, int month, int day) const override;
    std::optional<std::array<int, 3>> DateOf(const std::string& text) const override;

    int CurrentRow() const override { return currentRow_; }
    int CurrentColumn() const override { return currentColumn_; }
    void SetCurrent(int column, int row) override;
    int CurrentSortRow() const override { return currentSortRow_; }
    void SetCurrentSortRow(int row) override;
    bool Key(FrameKey key) override;
    bool MoveUpEnabled() const override;
    bool MoveDownEnabled() const override;
    void MoveRowTo(int from, int to) override;
    void MoveSortRowTo(int from, int to) override;
    void SetAutoConnectors();

    // The sort grid.
    const std::vector<SortRow>& SortRows() const override { return sort_; }
    void ToggleSort(int row) override;
    std::string DirectionText(int direction) const override;
    void SetDirection(int row, int direction) override;

    /// The condition. EConvertError for a value that is no number, date or list of them.
    SqlText GetWhereSQL() const;
    std::string GetWhereText(TextMode mode) const;
    std::string GetOrderText(TextMode mode) const;
    std::string GetMetadataXML() const;
    /// Before InitFields it does nothing. An entry the frame lacks raises EListError; the rows read so far stay.
    void LoadMetadataXML(std::string_view xml);
    /// The condition, "--", the XML and a line break: it can stand behind WHERE as it is.
    std::string GetMetadata() const;
    void SetMetadata(std::string_view text);
    void ClearAll();
    /// The literal of a value for field `fieldNo` (from 1); empty for 0.
    SqlText XMLStrToSQLStr(int fieldNo, std::string_view value) const;
    FrameEditKind DataTypeToKavEdtType(int fieldNo) const;

    std::string Wording() const override;
    std::string WhereSql() const override { return GetWhereSQL().str(); }
    std::string OrderSql() const override { return GetOrderText(TextMode::sql); }

private:
    using Row = std::array<FrameCell, frameColumns>;

    Row& row(int number);
    const Row& row(int number) const;
    KisitOperatoru operatorOf(int row) const;
    /// The field of the row, from 0.
    std::optional<std::size_t> fieldOf(int row) const;
    std::optional<std::size_t> fieldOfText(std::string_view text) const;
    std::vector<FrameCell> fieldChoices() const;
    std::vector<FrameCell> operatorChoices() const;
    void appendRow();
    bool moveCurrent(int delta);
    bool isFilled(int row) const;
    SqlText piece(int column, int row, TextMode mode) const;
    void fillSortRows();
    Row storedRow(const pugi::xml_node& element) const;

    std::vector<FrameField> fields_;
    std::vector<std::string> captions_;
    std::string alias_;
    bool initialized_ = false;
    std::vector<Row> rows_{Row{}};
    std::vector<SortRow> sort_{SortRow{}};
    int currentRow_ = 1;
    int currentColumn_ = fieldColumn;
    int currentSortRow_ = 1;

    bool showWhere_ = true;
    bool showOrder_ = true;
    bool orderPage_ = false;
    int valueColWidth_ = 90;
    std::vector<std::string> fixed_;
    bool fixedAssigned_ = false;
    bool useEmptyOpr_ = false;
    bool showSql_ = true;
    std::optional<std::filesystem::path> settings_;
};

/// The literal of a value typed for a field of `type`: text quoted, numbers read, dates in the database's format,
/// switches as 1 or 0; a blank number gives nothing. EConvertError for a value that does not read as its type.
SqlText XMLStrToSQLStr(TFieldType type, std::string_view value);
/// The value of operator "in": literals of the type parted by commas, each typed plain or in single quotes.
SqlText InListSql(TFieldType type, std::string_view value);

} // namespace talvoren
