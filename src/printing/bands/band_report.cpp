/*
 * Turns a template of bands and its datasets into a document of pages. Every layout walks the body
 * in order, and section hands each band to place, which breaks pages, counts the row's totals and
 * draws. The walk runs twice over shared state: the first pass only moves y_ and adds pages, the
 * second also counts totals and draws items. Expressions reach the data through Scope, which reads
 * the row held in cursors_, so a cursor must be set before a band is placed.
 */
#include "printing/bands/band_report.hpp"

#include "core/data/dataset.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace talvoren::bands {

// Copies the rows, so the report can revisit them freely. Names go to upper case because later
// lookups compare exactly. A set that isn't open gives its columns and no rows; an open one is
// left at its end.
DataSet DataSet::of(const std::string& name, TXKavSet& rows) {
    DataSet made{.name = upperAscii(name)};
    for (int index = 0; index < rows.FieldCount(); ++index)
        made.columns.push_back(upperAscii(rows.Fields(index).FieldName()));
    if (!rows.Active()) return made;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        auto& row = made.rows.emplace_back();
        for (int index = 0; index < rows.FieldCount(); ++index) {
            const auto field = rows.Fields(index);
            row.push_back(field.IsNull() ? Variant::null() : field.AsVariant());
        }
    }
    return made;
}

/// What the expressions of the item being drawn read.
class BandReport::Scope final : public ExpressionScope {
public:
    explicit Scope(BandReport& report) : report_{report} {}

    Variant field(std::string_view name, std::string_view column) override {
        auto& set = report_.dataset(name);
        const auto found = std::ranges::find(set.columns, column);
        if (found == set.columns.end()) throw Exception{fmt::format("Rapor verisinde {}.{} sahası yok.", name, column)};
        if (set.rows.empty()) return Variant::null();
        // A set not yet walked has no cursor, and the lookup makes one at 0, so a title band reads
        // the first row. After its section the cursor stays on the last row, which is what the
        // closing footer reads.
        const auto row = std::min(report_.cursors_[set.name], set.rows.size() - 1);
        return set.rows[row][static_cast<std::size_t>(found - set.columns.begin())];
    }

    Variant variable(std::string_view name) override {
        // The current page is already in the document, so the pages made so far are its number,
        // counted from 1. A name other than these two gives the row number, 0 while the section's
        // header is placed.
        if (name == "PAGE") return static_cast<std::int32_t>(report_.document_.pages.size());
        if (name == "PAGES") return static_cast<std::int32_t>(report_.pages_);
        return static_cast<std::int32_t>(report_.line_);
    }

    Variant call(std::string_view function, std::vector<Variant> arguments) override {
        if (!report_.functions_) return {};
        return report_.functions_(report_, function, arguments);
    }

private:
    BandReport& report_;
};

void BandReport::Aggregate::add(double value) {
    // The first value sets both extremes; 5 then 8 gives 5 and 8, with no starting zero taking
    // part.
    least = count == 0 ? value : std::min(least, value);
    most = count == 0 ? value : std::max(most, value);
    sum += value;
    ++count;
}

double BandReport::Aggregate::result(TotalFunction function) const {
    switch (function) {
    case TotalFunction::sum: return sum;
    case TotalFunction::count: return count;
    case TotalFunction::minimum: return least;
    case TotalFunction::maximum: return most;
    case TotalFunction::average: return count == 0 ? 0 : sum / count;
    }
    return 0;
}

BandReport::BandReport(const ReportTemplate& report, std::vector<DataSet> datasets, ReportFunction functions,
                       std::filesystem::path folder)
    : template_{report}, datasets_{std::move(datasets)}, functions_{std::move(functions)}, folder_{std::move(folder)} {
    // Only set names are raised here. Column names stay as given and must already match what the
    // expressions ask for.
    for (auto& set : datasets_) set.name = upperAscii(set.name);
}

page::Document BandReport::Hazirla() {
    // Page breaks depend on band heights and group values alone, so a first pass counts the pages for "Pages".
    layOut(false);
    pages_ = static_cast<int>(document_.pages.size());
    // layOut resets the document, cursors and totals, but pages_ keeps the first count. Group
    // expressions run in both passes, item expressions only in this one.
    layOut(true);
    return std::move(document_);
}

void BandReport::layOut(bool drawing) {
    drawing_ = drawing;
    // Drawn positions already include the template's margins, so the document's own are zero.
    document_ = {
        .title = template_.name,
        .metrics = {.width = template_.metrics.width, .height = template_.metrics.height, .left = 0, .top = 0}};
    cursors_.clear();
    totals_.clear();
    repeating_ = nullptr;
    startPage();
    for (const auto& part : template_.body) std::visit([this](const auto& band) { section(band); }, part);
    endPage();
}

void BandReport::section(const Band& band) {
    place(band);
}

void BandReport::section(const DataBand& data) {
    auto& rows = dataset(data.dataset).rows;
    openTotals(data.footer);
    line_ = 0;
    if (data.header) place(*data.header);
    repeating_ = &data;
    Scope scope{*this};
    std::vector<Variant> groupValues(data.groups.size());
    auto& cursor = cursors_[data.dataset];
    for (std::size_t row = 0; row < rows.size(); ++row) {
        cursor = row;
        // The outermost level whose value differs, or the number of groups when none does. Grouped
        // by city, then customer, rows (A,1), (A,2), (B,2) give 0, 1 and 0: a new city also
        // restarts the customer, though its value is the same.
        std::size_t changed = data.groups.size();
        for (std::size_t level = 0; level < data.groups.size() && changed == data.groups.size(); ++level) {
            auto value = data.groups[level].by.evaluate(scope);
            if (row == 0 || !(value == groupValues[level])) changed = level;
        }
        if (row > 0 && changed < data.groups.size()) {
            // Footers belong to the group that ended, so they must read its last row, not the one
            // that opens the next. They close from the innermost level outwards.
            cursor = row - 1;
            for (auto level = data.groups.size(); level-- > changed;)
                if (data.groups[level].footer) place(*data.groups[level].footer);
            cursor = row;
        }
        // Opens from the outside in. The search above stops at the first difference, so the inner
        // values are still old and are read again here. Totals are cleared after the old footers
        // have printed and before the new row counts.
        for (auto level = changed; level < data.groups.size(); ++level) {
            groupValues[level] = data.groups[level].by.evaluate(scope);
            openTotals(data.groups[level].footer);
            if (data.groups[level].header) place(*data.groups[level].header);
        }
        line_ = row + 1;
        place(data.row, &data);
    }
    // With no rows no group was opened, so none is closed.
    if (!rows.empty())
        for (auto level = data.groups.size(); level-- > 0;)
            if (data.groups[level].footer) place(*data.groups[level].footer);
    // Cleared first, so a section footer pushed to a new page doesn't bring the rows' header with
    // it.
    repeating_ = nullptr;
    if (data.footer) place(*data.footer);
}

/// A band that does not fit below what the page holds goes to the next page, under the header of the rows it is
/// among; a page that holds nothing yet takes it whatever its height.
void BandReport::place(const Band& band, const DataBand* rowsOf) {
    // The tolerance absorbs rounding: heights 0.1 and 0.2 add up to slightly more than 0.3 and
    // would otherwise break a page they fill exactly.
    if (y_ + band.height > template_.bodyBottom() + 1e-9 && y_ > template_.bodyTop() + 1e-9) {
        endPage();
        startPage();
        if (repeating_ && repeating_->header && &band != &*repeating_->header) place(*repeating_->header);
    }
    // Counted after a page break and before drawing: the footer of the page left behind excludes
    // this row, while a running total printed in the row includes it.
    if (rowsOf) countRow(*rowsOf);
    draw(band, y_);
    y_ += band.height;
}

void BandReport::startPage() {
    document_.newPage();
    // A total on a page header or footer counts the page's rows unless it runs on.
    forEachBand(template_, [this](const Band& band, bool onEveryPage) {
        for (const auto& item : band.items)
            if (item.kind == ItemKind::total &&
                (item.scope == TotalScope::page || (onEveryPage && item.scope == TotalScope::band)))
                totals_.erase(&item);
    });
    y_ = template_.metrics.top;
    if (template_.pageHeader) draw(*template_.pageHeader, y_);
    y_ = template_.bodyTop();
}

void BandReport::endPage() {
    // Drawn from the line where the body ends, so it takes no room from the bands.
    if (template_.pageFooter) draw(*template_.pageFooter, template_.bodyBottom());
}

void BandReport::openTotals(const std::optional<Band>& band) {
    if (!band) return;
    for (const auto& item : band->items)
        if (item.kind == ItemKind::total && item.scope == TotalScope::band) totals_.erase(&item);
}

/// Each total of the rows' dataset, wherever it stands, takes the row.
void BandReport::countRow(const DataBand& data) {
    // Totals have no part in page breaks, so the counting pass skips them. They are keyed by the
    // item's address, which must stay the same throughout the layout.
    if (!drawing_) return;
    Scope scope{*this};
    forEachBand(template_, [&](const Band& band, bool) {
        for (const auto& item : band.items) {
            if (item.kind != ItemKind::total || item.dataset != data.dataset) continue;
            // A count takes every row without evaluating its expression; the other functions skip
            // nulls. For 4, null and 8 the count is 3 and the average 6.
            const auto value = item.function == TotalFunction::count ? Variant{1} : item.expression.evaluate(scope);
            if (!value.isNull()) totals_[&item].add(value.toDouble(session().formats));
        }
    });
}

Variant BandReport::totalOf(const Item& item) const {
    // A total that has taken no row has no entry and gives the result of an empty aggregate.
    const auto found = totals_.find(&item);
    return found == totals_.end() ? Aggregate{}.result(item.function) : found->second.result(item.function);
}

void BandReport::draw(const Band& band, double top) {
    if (!drawing_) return;
    for (const auto& item : band.items) drawItem(item, top);
}

void BandReport::drawItem(const Item& item, double top) {
    auto& page = document_.current();
    const double x = template_.metrics.left + item.x;
    const double y = top + item.y;
    Scope scope{*this};
    switch (item.kind) {
    case ItemKind::text: {
        std::string text;
        for (const auto& part : item.text.parts)
            text += part.expression.empty() ? part.literal : formatted(item, part.expression.evaluate(scope));
        page.operations.emplace_back(page::Text{
            .x = x, .y = y, .text = std::move(text), .font = item.font, .width = item.width, .align = item.align});
        break;
    }
    case ItemKind::total:
        page.operations.emplace_back(page::Text{.x = x,
                                                .y = y,
                                                .text = formatted(item, totalOf(item)),
                                                .font = item.font,
                                                .width = item.width,
                                                .align = item.align});
        break;
    case ItemKind::picture: {
        // The value is dropped; the call matters for its effect, since a report function may call
        // loadPicture under this item's name. The lookup must follow it. An item without a loaded
        // picture draws nothing.
        item.expression.evaluate(scope);
        const auto file = pictures_.find(item.name);
        if (file != pictures_.end())
            page.operations.emplace_back(
                page::Picture{.x = x, .y = y, .width = item.width, .height = item.height, .file = file->second});
        break;
    }
    case ItemKind::barcode: {
        const auto value = item.expression.evaluate(scope);
        const auto text = value.isNull() || value.isEmpty() ? std::string{} : value.toText(session().formats);
        if (!text.empty())
            labels::drawBarcode(page, {.x = x, .y = y, .width = item.width, .height = item.height}, item.symbology,
                                text);
        break;
    }
    case ItemKind::line:
        page.operations.emplace_back(
            page::Line{.x1 = x, .y1 = y, .x2 = x + item.width, .y2 = y + item.height, .width = item.lineWidth});
        break;
    }
}

std::string BandReport::formatted(const Item& item, const Variant& value) const {
    const auto& formats = shownFormats();
    // Null and empty print as nothing, while a zero still prints. An item's format applies to
    // dates and numbers only; without one, numbers show up to ten decimals and no trailing zeros.
    if (value.isNull() || value.isEmpty()) return {};
    if (value.type() == VarType::Date)
        return item.format.empty() ? dateToText(value.toDate(), formats)
                                   : formatDateTime(item.format, value.toDate(), formats);
    if (value.isNumber())
        return formatFloat(item.format.empty() ? "0.##########" : item.format, value.toDouble(), formats);
    return value.toText(formats);
}

DataSet& BandReport::dataset(std::string_view name) {
    const auto found = std::ranges::find(datasets_, name, &DataSet::name);
    if (found == datasets_.end()) throw Exception{fmt::format("Rapor verisi {} yok.", name)};
    return *found;
}

const Item* BandReport::item(std::string_view name) const {
    const auto wanted = upperAscii(name);
    const Item* found = nullptr;
    forEachBand(template_, [&](const Band& band, bool) {
        const auto named = std::ranges::find(band.items, wanted, &Item::name);
        // The walk visits every band, so the check keeps the first match. The pointer leads into
        // the template, and is null when no item has the name.
        if (!found && named != band.items.end()) found = &*named;
    });
    return found;
}

void BandReport::loadPicture(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    // Each load gets a new file, because pictures already on a page refer to theirs by path.
    // Loading again under the same name changes only what is drawn afterwards.
    const auto file = folder_ / fmt::format("Resim{}.dat", ++picturesLoaded_);
    createPrivateFile(file);
    std::ofstream output{file, std::ios::binary};
    output.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Flushing brings out a failed buffered write before the name is registered, so a failed load
    // leaves the earlier entry in place.
    if (!output.flush()) throw Exception{file.string() + " yazılamadı."};
    pictures_[upperAscii(name)] = file.string();
}

} // namespace talvoren::bands
