/*
 * Keeps the state of a restriction editor as two grids: rows_, whose cells pair a shown text with
 * a code, and sort_, one entry per field. InitFields must run first, because a field cell's code
 * is the 1-based position in the sorted fields_, and it resets both grids. Which cells can be
 * edited is worked out afresh by IsCellActive from the row and those before it, and Choose and
 * SetValue refuse the rest. Edits that change or move rows are followed by SetAutoConnectors,
 * since a row's connector depends on what precedes it. orderPage_ decides which grid the keys act
 * on.
 */
#include "reports/filters/restriction_frame.hpp"

#include "core/data/query.hpp"
#include "core/session/context.hpp"
#include "core/session/shown_formats.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace talvoren {
namespace {

using enum KisitOperatoru;

// The code is tested as well as the text, so a field whose own caption is "(" is not taken for a
// bracket: fields have codes from 1.
bool isParenthesis(const FrameCell& cell) {
    return cell.code == 0 && (cell.text == "(" || cell.text == ")");
}

std::filesystem::path settingsFile(const std::optional<std::filesystem::path>& file) {
    return file ? *file : Settings::defaultFile();
}

// Moves the 1-based current row by delta, stopping at the ends; a delta of 0 removes it instead.
// With rows A B C D, current 2 and delta 2, B is erased and put back at index 3, giving A C D B
// and current 4.
template <typename Grid>
void moveWithin(Grid& grid, int& current, int delta) {
    const auto from = static_cast<std::size_t>(current - 1);
    if (delta == 0) {
        // The last remaining row is blanked, not erased, so the grid keeps at least one row and
        // the clamp below has a valid range.
        if (grid.size() > 1)
            grid.erase(grid.begin() + static_cast<std::ptrdiff_t>(from));
        else
            grid.front() = {};
        current = std::clamp(current, 1, static_cast<int>(grid.size()));
        return;
    }
    const auto to = std::clamp(current + delta, 1, static_cast<int>(grid.size()));
    auto moved = grid[from];
    grid.erase(grid.begin() + static_cast<std::ptrdiff_t>(from));
    grid.insert(grid.begin() + (to - 1), std::move(moved));
    current = to;
}

} // namespace

TViewKisit::TViewKisit(std::optional<std::filesystem::path> settings) : settings_{std::move(settings)} {
    const auto stored = Settings::load(settingsFile(settings_)).find(settingsKey, "SHOWSQL");
    // A stored value of another type is ignored and the member's default stands.
    if (stored && std::holds_alternative<bool>(*stored)) showSql_ = std::get<bool>(*stored);
}

// At least one of the two pages stays available: hiding this one turns the order page on. The
// order page becomes active only when it is the sole page shown.
void TViewKisit::SetShowWhereTab(bool shown) {
    showWhere_ = shown;
    if (!shown) showOrder_ = true;
    orderPage_ = showOrder_ && !showWhere_;
}

void TViewKisit::SetShowOrderTab(bool shown) {
    showOrder_ = shown;
    if (!shown) showWhere_ = true;
    orderPage_ = showOrder_ && !showWhere_;
}

// A request for a hidden page has no effect: asking for the order page needs showOrder_, and
// leaving it needs the restriction page to be shown.
void TViewKisit::SetOrderPageActive(bool active) {
    orderPage_ = active ? showOrder_ : !showWhere_;
}

void TViewKisit::SetValueColWidth(int width) {
    // Widths must fit a signed 16-bit integer, -32768 to 32767; the check comes before the
    // assignment, so a refused width leaves the old one.
    if (!std::in_range<std::int16_t>(width)) throw ERangeError{};
    valueColWidth_ = width;
}

// An empty list still counts as assigned, while IsFreeRow treats it as fixing no row.
void TViewKisit::SetFixFldList(std::vector<std::string> names) {
    fixed_ = std::move(names);
    fixedAssigned_ = true;
}

void TViewKisit::SetShowSql(bool shown) {
    showSql_ = shown;
    const auto file = settingsFile(settings_);
    // Loaded again here, not kept from the constructor, so the save writes back the file's present
    // entries with this one changed.
    auto settings = Settings::load(file);
    settings.set(settingsKey, "SHOWSQL", shown);
    settings.save(file);
}

void TViewKisit::InitFields(TXQuery& query, const std::vector<std::string>& captions, std::string_view alias) {
    // The field names and types are read from the query's result, so it has to be open before they
    // are counted.
    if (!query.Active()) query.Execute();
    std::vector<FrameField> fields;
    fields.reserve(static_cast<std::size_t>(query.FieldCount()));
    for (int index = 0; index < query.FieldCount(); ++index)
        fields.push_back({query.Fields(index).FieldName(), query.Fields(index).DataType()});
    InitFields(std::move(fields), captions, alias);
}

void TViewKisit::InitFields(std::vector<FrameField> fields, const std::vector<std::string>& captions,
                            std::string_view alias) {
    // The result is dropped; the call matters only for the names it rejects, and it comes before
    // any member is changed.
    for (const auto& field : fields) sqlName(field.name);
    alias_ = trim(alias);
    if (!alias_.empty()) sqlName(alias_);

    std::vector<std::string> labels;
    for (const auto& caption : captions) {
        const auto equals = caption.find('=');
        // "STOK_KODU=Stok Kodu" gives the label "Stok Kodu"; a caption without "=" is used whole.
        labels.push_back(equals == std::string::npos ? caption : caption.substr(equals + 1));
    }
    std::vector<std::size_t> order(fields.size());
    std::iota(order.begin(), order.end(), 0);
    // Captions pair with fields by position, so they count only when there are as many as fields.
    // Five captions for six fields are all dropped, and the field names serve as labels and sort
    // keys.
    const bool paired = !fields.empty() && labels.size() == fields.size();
    // Positions are sorted rather than the fields themselves, so each label stays with its field;
    // equal labels keep their incoming order.
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        return paired ? compareText(labels[a], labels[b]) < 0 : compareText(fields[a].name, fields[b].name) < 0;
    });
    fields_.clear();
    captions_.clear();
    for (const auto index : order) {
        fields_.push_back(fields[index]);
        if (paired) captions_.push_back(labels[index]);
    }
    initialized_ = true;
    // Codes held in old rows would now point at other fields, so both grids start again.
    ClearAll();
}

// Codes run from 1 to the number of fields; 0, the code of blank and bracket cells, throws, so
// callers check with fieldOf first.
const std::string& TViewKisit::FieldLabel(int code) const {
    if (code < 1 || code > static_cast<int>(fields_.size())) throw EListError{code - 1};
    const auto index = static_cast<std::size_t>(code - 1);
    return UsesCaptions() ? captions_[index] : fields_[index].name;
}

// The reference points into rows_ and is lost once a row is added or removed; fetch it again
// afterwards.
TViewKisit::Row& TViewKisit::row(int number) {
    if (number < 1 || number > RowCount()) throw EListError{number};
    return rows_[static_cast<std::size_t>(number - 1)];
}

const TViewKisit::Row& TViewKisit::row(int number) const {
    if (number < 1 || number > RowCount()) throw EListError{number};
    return rows_[static_cast<std::size_t>(number - 1)];
}

// Columns count from 1 and index the row directly, so cell 0 is never handed out.
const FrameCell& TViewKisit::Cell(int column, int number) const {
    if (column < 1 || column >= frameColumns) throw EListError{column};
    return row(number)[static_cast<std::size_t>(column)];
}

// A code outside the known operators reads as none instead of being cast to an invalid enumerator.
KisitOperatoru TViewKisit::operatorOf(int number) const {
    const auto code = row(number)[operatorColumn].code;
    return code >= 1 && code <= kisitOperatorleri ? static_cast<KisitOperatoru>(code) : none;
}

// Turns the 1-based code into an index of fields_: with five fields, code 3 gives 2, while 0 and 6
// give nothing.
std::optional<std::size_t> TViewKisit::fieldOf(int number) const {
    const auto code = row(number)[fieldColumn].code;
    if (code < 1 || code > static_cast<int>(fields_.size())) return std::nullopt;
    return static_cast<std::size_t>(code - 1);
}

// Compares labels exactly, and the first match wins when two fields share a label.
std::optional<std::size_t> TViewKisit::fieldOfText(std::string_view text) const {
    for (std::size_t index = 0; index < fields_.size(); ++index)
        if (FieldLabel(static_cast<int>(index + 1)) == text) return index;
    return std::nullopt;
}

bool TViewKisit::isFilled(int number) const {
    const auto& cell = row(number)[fieldColumn];
    return fieldOf(number) || isParenthesis(cell);
}

// A row is not free only when it is the first to carry the label of a fixed field. If a fixed
// field stands on rows 1 and 4, row 1 is bound and row 4 is free. Numbers outside the grid count
// as free, so callers check the range themselves.
bool TViewKisit::IsFreeRow(int number) const {
    if (fixed_.empty() || number < 1 || number > RowCount()) return true;
    const auto& text = row(number)[fieldColumn].text;
    const auto field = fieldOfText(text);
    if (!field) return true;
    if (std::ranges::none_of(fixed_, [&](const auto& name) { return sameText(name, fields_[*field].name); }))
        return true;
    for (int earlier = 1; earlier < number; ++earlier)
        if (row(earlier)[fieldColumn].text == text) return true;
    return false;
}

// A free row counts as used even while blank; a fixed one only once it has an operator.
bool TViewKisit::IsUsedRow(int number) const {
    return IsFreeRow(number) || operatorOf(number) != none;
}

bool TViewKisit::IsCellActive(int column, int number) const {
    if (number < 1 || number > RowCount()) return false;
    const auto& cells = row(number);
    switch (column) {
    case fieldColumn: return true;
    case negationColumn: return cells[fieldColumn].text == "(" && cells[fieldColumn].code == 0;
    case operatorColumn: return fieldOf(number).has_value();
    case value1Column: {
        const auto op = operatorOf(number);
        // The two null tests take no operand, so their value cell stays closed.
        return op != none && op != null && op != nullDegil;
    }
    case value2Column: return operatorOf(number) == arasinda;
    case connectorColumn: break;
    default: return false;
    }
    // No connector on the first row, before ")", or straight after "(", where it would have
    // nothing on its left to join.
    if (number < 2 || cells[fieldColumn].text == ")" || row(number - 1)[fieldColumn].text == "(") return false;
    if (!IsFreeRow(number) && (!IsUsedRow(number) || isBlank(cells[fieldColumn].text))) return false;
    // Some earlier row must contribute something. After a fixed row without an operator, row 2
    // gets no connector; row 3 gets one once row 2 holds a field.
    for (int earlier = 1; earlier < number; ++earlier)
        if (IsUsedRow(earlier) && (fieldOf(earlier) || !isBlank(row(earlier)[fieldColumn].text))) return true;
    return false;
}

bool TViewKisit::EditsDate(int number) const {
    const auto field = fieldOf(number);
    return field && IsDateFieldType(fields_[*field].type);
}

bool TViewKisit::LookupShown(int number) const {
    return operatorOf(number) != icinde;
}

FrameEditKind TViewKisit::EditKind(int number) const {
    // An icinde value is edited as text whatever the field's type; for other operators the field's
    // type decides, with 0 standing for no field.
    if (operatorOf(number) == icinde) return FrameEditKind::taString;
    const auto field = fieldOf(number);
    return DataTypeToKavEdtType(field ? static_cast<int>(*field) + 1 : 0);
}

// The list position is one less than the field's code, and the brackets come last with code 0:
// with five fields, index 4 is code 5, 5 is "(" and 6 is ")".
std::vector<FrameCell> TViewKisit::fieldChoices() const {
    std::vector<FrameCell> choices;
    for (int code = 1; code <= static_cast<int>(fields_.size()); ++code) choices.push_back({FieldLabel(code), code});
    choices.push_back({"(", 0});
    choices.push_back({")", 0});
    return choices;
}

std::vector<FrameCell> TViewKisit::operatorChoices() const {
    std::vector<FrameCell> choices;
    for (const auto op :
         {esit, kucuk, kucukEsit, buyuk, buyukEsit, benzer, arasinda, icinde, esitDegil, null, nullDegil})
        choices.push_back({operatorCaption(op), static_cast<int>(op)});
    // Appended last, so the positions of the other operators are the same with or without it.
    if (useEmptyOpr_) choices.push_back({operatorCaption(bos), static_cast<int>(bos)});
    return choices;
}

std::vector<FrameCell> TViewKisit::Choices(int column, int number) const {
    switch (column) {
    case connectorColumn: return {{"", 0}, {frameText(FrameText::ve), 1}, {frameText(FrameText::veya), 2}};
    case negationColumn: return {{"", 0}, {frameText(FrameText::degil), 2}};
    case fieldColumn: return fieldChoices();
    case operatorColumn: return fieldOf(number) ? operatorChoices() : std::vector<FrameCell>{};
    default: return {};
    }
}

// Returns false for a cell that cannot be edited now, but throws for an index outside the list
// Choices gives for that cell.
bool TViewKisit::Choose(int column, int number, int index) {
    if (!IsCellActive(column, number) || (column == fieldColumn && !CanEditField(number))) return false;
    const auto choices = Choices(column, number);
    if (index < 0 || index >= static_cast<int>(choices.size())) throw EListError{index};
    const auto& choice = choices[static_cast<std::size_t>(index)];
    auto& cells = row(number);
    if (column == fieldColumn) {
        const bool wasOpening = cells[fieldColumn].text == "(";
        if (choice.code == 0) {
            // A bracket row has no operator or values, so what the former field left is cleared.
            for (int cleared = operatorColumn; cleared <= value2Column; ++cleared) cells[cleared] = {};
            // An opening bracket brings its closing one as a new last row; choosing "(" again on
            // such a row adds no second. The initializer is positional, with ")" in cell 3, so it
            // depends on the column order.
            if (choice.text == "(" && !wasOpening) rows_.push_back(Row{{{}, {}, {}, {")", 0}}});
        }
        // Fetched again because push_back may have reallocated rows_ and left cells dangling. The
        // values go with the old field; between two fields the operator stays.
        auto& edited = row(number);
        edited[value1Column] = {};
        edited[value2Column] = {};
        edited[fieldColumn] = choice;
    } else {
        // Only this cell changes: going from arasinda to esit leaves the second value stored,
        // though SetValue can no longer reach it.
        cells[static_cast<std::size_t>(column)] = choice;
    }
    SetAutoConnectors();
    if (OnChangeData) OnChangeData();
    return true;
}

bool TViewKisit::SetValue(int column, int number, std::string text) {
    if ((column != value1Column && column != value2Column) || !IsCellActive(column, number)) return false;
    row(number)[static_cast<std::size_t>(column)].text = std::move(text);
    if (OnChangeData) OnChangeData();
    return true;
}

// Nothing means that there is no handler or no field on the row. A handler that leaves the value
// alone gives current back.
std::optional<std::string> TViewKisit::LookUpValue(int number, const std::string& current) {
    const auto field = fieldOf(number);
    if (!OnNeedGuide || !field) return std::nullopt;
    auto value = current;
    OnNeedGuide(fields_[*field].name, FieldLabel(static_cast<int>(*field) + 1), fields_[*field].type, value);
    return value;
}

// A day that does not exist, such as 30 February, gives an empty text.
std::string TViewKisit::DateText(int year, int month, int day) const {
    const auto date = DateTime::tryOf(year, month, day);
    return date ? dateToText(*date, shownFormats()) : std::string{};
}

std::optional<std::array<int, 3>> TViewKisit::DateOf(const std::string& text) const {
    // A restriction stored before may hold its days in the session's own formats.
    auto date = tryParseDate(trim(text), shownFormats());
    // Tried second, so a text that both formats can read goes by the shown ones.
    if (!date) date = tryParseDate(trim(text), currentFormats());
    if (!date) return std::nullopt;
    return std::array{date->year(), date->month(), date->day()};
}

void TViewKisit::SetCurrent(int column, int number) {
    currentColumn_ = std::clamp(column, 1, frameColumns - 1);
    currentRow_ = std::clamp(number, 1, RowCount());
}

void TViewKisit::SetCurrentSortRow(int number) {
    currentSortRow_ = std::clamp(number, 1, static_cast<int>(sort_.size()));
}

// Clears connectors where none belongs and fills blank ones with ve; a chosen veya is kept. For
// the rows field, "(", field, ")" only the second gets one. A blank picked in Choose is therefore
// filled again at once.
void TViewKisit::SetAutoConnectors() {
    for (int number = 1; number <= RowCount(); ++number) {
        auto& connector = row(number)[connectorColumn];
        if (!IsCellActive(connectorColumn, number))
            connector = {};
        else if (connector.text.empty())
            connector = {frameText(FrameText::ve), 1};
    }
}

void TViewKisit::appendRow() {
    rows_.push_back(Row{});
}

/// The active grid's current row moves by `delta`; on the restriction grid only between free rows.
bool TViewKisit::moveCurrent(int delta) {
    if (orderPage_) {
        moveWithin(sort_, currentSortRow_, delta);
        return true;
    }
    const auto target = currentRow_ + delta;
    // Both rows must be free, since a swap with a fixed row would shift that one too.
    if (!IsFreeRow(currentRow_) || !IsFreeRow(target)) return false;
    moveWithin(rows_, currentRow_, delta);
    return true;
}

bool TViewKisit::MoveUpEnabled() const {
    const auto current = orderPage_ ? currentSortRow_ : currentRow_;
    return initialized_ && current > 1 && IsFreeRow(currentRow_) && IsFreeRow(currentRow_ - 1);
}

bool TViewKisit::MoveDownEnabled() const {
    const auto current = orderPage_ ? currentSortRow_ : currentRow_;
    const auto last = orderPage_ ? static_cast<int>(sort_.size()) : RowCount();
    return initialized_ && current < last && IsFreeRow(current);
}

bool TViewKisit::Key(FrameKey key) {
    bool consumed = false;
    const auto current = orderPage_ ? currentSortRow_ : currentRow_;
    const auto last = orderPage_ ? static_cast<int>(sort_.size()) : RowCount();
    switch (key) {
    case FrameKey::backspace: {
        if (orderPage_) break;
        // On a fixed row the clearing starts at the operator, so the field that makes it fixed
        // remains.
        const auto from = IsFreeRow(currentRow_) ? currentColumn_ : static_cast<int>(operatorColumn);
        for (int column = from; column <= value2Column; ++column)
            row(currentRow_)[static_cast<std::size_t>(column)] = {};
        consumed = true;
        break;
    }
    case FrameKey::space:
        if (!orderPage_) break;
        ToggleSort(currentSortRow_);
        consumed = true;
        break;
    case FrameKey::ctrlUp:
        // The key is consumed whenever there is a row above, even if moveCurrent then refuses
        // because of a fixed row.
        consumed = current >= 2;
        if (consumed) moveCurrent(-1);
        break;
    case FrameKey::ctrlDown:
        consumed = current < last;
        if (consumed) moveCurrent(1);
        break;
    case FrameKey::insert:
        if (orderPage_) break;
        appendRow();
        currentRow_ = RowCount();
        consumed = true;
        break;
    case FrameKey::del:
        if (orderPage_ || !IsFreeRow(currentRow_)) break;
        moveWithin(rows_, currentRow_, 0);
        consumed = true;
        break;
    // Opens a blank row at the current place by appending it and walking it up. With three rows
    // and the second current, the blank goes from 4 to 3 to 2 and the old second row becomes the
    // third. The walk ends early below a fixed row.
    case FrameKey::insertBetween: {
        if (orderPage_ || !IsFreeRow(currentRow_)) break;
        const auto remembered = currentRow_;
        appendRow();
        currentRow_ = RowCount();
        while (currentRow_ > remembered && moveCurrent(-1)) {
        }
        currentRow_ = remembered;
        consumed = true;
        break;
    }
    }
    // Moving, adding or removing rows changes which one comes first: a row brought to the top must
    // lose its connector, and the one it displaced needs one.
    if (!orderPage_) SetAutoConnectors();
    return consumed;
}

void TViewKisit::MoveRowTo(int from, int to) {
    if (!DragAllowed() || from < 1 || from > RowCount()) return;
    currentRow_ = from;
    moveWithin(rows_, currentRow_, std::clamp(to, 1, RowCount()) - from);
    SetAutoConnectors();
}

void TViewKisit::MoveSortRowTo(int from, int to) {
    const auto count = static_cast<int>(sort_.size());
    if (from < 1 || from > count) return;
    currentSortRow_ = from;
    // A move of no places would take the row out.
    if (const auto delta = std::clamp(to, 1, count) - from; delta != 0) moveWithin(sort_, currentSortRow_, delta);
}

void TViewKisit::ToggleSort(int number) {
    if (number < 1 || number > static_cast<int>(sort_.size()) || !initialized_) return;
    auto& entry = sort_[static_cast<std::size_t>(number - 1)];
    entry.checked = !entry.checked;
}

// Any direction but 2 reads as artan, while SetDirection accepts only 1 and 2.
std::string TViewKisit::DirectionText(int direction) const {
    return frameText(direction == 2 ? FrameText::azalan : FrameText::artan);
}

void TViewKisit::SetDirection(int number, int direction) {
    if (number < 1 || number > static_cast<int>(sort_.size()) || !initialized_) return;
    if (direction != 1 && direction != 2) throw EListError{direction};
    sort_[static_cast<std::size_t>(number - 1)].direction = direction;
}

void TViewKisit::fillSortRows() {
    sort_.clear();
    for (int code = 1; code <= static_cast<int>(fields_.size()); ++code) sort_.push_back({false, FieldLabel(code), 1});
    // One blank entry stands in when there are no fields, because SetCurrentSortRow clamps between
    // 1 and the size, and std::clamp needs a lower bound no greater than the upper.
    if (sort_.empty()) sort_.emplace_back();
    currentSortRow_ = 1;
}

// Leaves one blank restriction row and every field unchecked in direction 1; the fields, captions
// and fixed list stay.
void TViewKisit::ClearAll() {
    rows_.assign(1, Row{});
    currentRow_ = 1;
    fillSortRows();
}

} // namespace talvoren
