#pragma once

#include "printing/bands/expression.hpp"
#include "printing/labels/barcode.hpp"
#include "printing/page/page_model.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A graphic layout's report template: bands of items, laid out over named datasets by BandReport. It is an XML file
// of our own; docs/printing.md gives its elements. Places and sizes are millimetres.

namespace talvoren::bands {

enum class ItemKind : std::uint8_t { text, picture, barcode, total, line };
enum class TotalFunction : std::uint8_t { sum, count, minimum, maximum, average };
/// Which rows a total covers: its band's (the group's or the data band's), its page's, or all rows so far.
enum class TotalScope : std::uint8_t { band, page, running };

struct Item {
    ItemKind kind = ItemKind::text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::string name; ///< Upper case; a picture's, for ResimBas.
    page::Font font{.family = "DejaVu Sans", .points = 10};
    page::Align align = page::Align::left;
    std::string format;    ///< A number or date mask.
    TextTemplate text;     ///< Of a text item.
    Expression expression; ///< A picture's, a barcode's value, a total's operand.
    std::string dataset;   ///< Upper case: the rows that a total counts.
    labels::Symbology symbology = labels::Symbology::byValue;
    TotalFunction function = TotalFunction::sum;
    TotalScope scope = TotalScope::band;
    double lineWidth = 0.2;
};

struct Band {
    double height = 0;
    std::vector<Item> items;
};

struct Group {
    Expression by;
    std::optional<Band> header;
    std::optional<Band> footer;
};

/// A band for each row of a dataset, under its header (repeated at the top of each page) and above its footer.
struct DataBand {
    std::string dataset; ///< Upper case.
    Band row;
    std::optional<Band> header;
    std::optional<Band> footer;
    std::vector<Group> groups; ///< The outermost first.
};

using Section = std::variant<Band, DataBand>;

struct ReportTemplate {
    std::string name;
    page::Metrics metrics; ///< With its left and top margins.
    double right = 10;
    double bottom = 10;
    std::optional<Band> pageHeader;
    std::optional<Band> pageFooter;
    std::vector<Section> body;

    /// The page's writable height below the page header and above the page footer.
    double bodyTop() const;
    double bodyBottom() const;
};

/// Calls `visit(band, onEveryPage)` for each band of the template: the page header and footer first.
template <typename Visit>
void forEachBand(const ReportTemplate& report, Visit visit) {
    for (const auto* band : {&report.pageHeader, &report.pageFooter})
        if (*band) visit(**band, true);
    const auto optional = [&](const std::optional<Band>& band) {
        if (band) visit(*band, false);
    };
    for (const auto& part : report.body) {
        if (const auto* plain = std::get_if<Band>(&part)) visit(*plain, false);
        if (const auto* data = std::get_if<DataBand>(&part)) {
            optional(data->header);
            visit(data->row, false);
            optional(data->footer);
            for (const auto& group : data->groups) optional(group.header), optional(group.footer);
        }
    }
}

/// Reads a template. Raises Exception naming `source` and what is wrong, for a text that is no template, or one that
/// goes beyond the bounds: a file over 1 MB, more than 2,000 items, a place off the paper, an unknown element,
/// attribute or function.
ReportTemplate readTemplate(std::string_view text, std::string_view source);

} // namespace talvoren::bands
