/*
 * Turns the XML text of a report template into a ReportTemplate, raising Exception at the first
 * thing it can't accept. A Reader checks size, syntax and root element, then walks the pugixml
 * tree in document order, from the report through its bands and groups down to the items. Members
 * carry context down that walk: the page metrics that bound item places, the dataset that totals
 * inherit, and the running item count. A parent's sizes are therefore read before its children.
 * Checks that need the finished page, such as whether a band fits, wait until the walk has ended.
 */
#include "printing/bands/report_template.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>

namespace talvoren::bands {
namespace {

constexpr std::size_t largestFile = 1 << 20;
constexpr int mostItems = 2000;
constexpr double widestPage = 2000;
constexpr double largestFont = 200;

/// Calls `take(name, element)` for each element among the node's children.
template <typename Take>
void forEachElement(const pugi::xml_node& node, Take take) {
    for (const auto& child : node.children())
        if (child.type() == pugi::node_element) take(std::string_view{child.name()}, child);
}

/// Reads one template, counting what it holds; every failure names the template and the line.
class Reader {
public:
    Reader(std::string_view text, std::string_view source) : text_{text}, source_{source} {}

    ReportTemplate read() {
        if (text_.size() > largestFile) fail(fmt::format("{} bayttan büyük", largestFile));
        // Owns the tree that the nodes passed around below refer to, so it has to live until
        // report() has returned.
        pugi::xml_document document;
        const auto parsed = document.load_buffer(text_.data(), text_.size(), pugi::parse_default);
        if (!parsed) fail(fmt::format("satır {}: {}", lineAt(parsed.offset), parsed.description()));
        const auto root = document.document_element();
        if (std::string_view{root.name()} != "report") fail("kök öğe <report> olmalı");
        // Whatever follows the root would be saved with it unread, and read differently by another reader.
        for (const auto& node : document.children())
            if (node != root && (node.type() == pugi::node_element || node.type() == pugi::node_pcdata ||
                                 node.type() == pugi::node_cdata))
                fail(node, "<report> öğesinden sonra bir şey olamaz");
        return report(root);
    }

private:
    // Does not return, which lets flag, choice and expression end in a call to it without a value
    // after it.
    [[noreturn]] void fail(std::string_view why) const {
        throw Exception{fmt::format("Rapor şablonu okunamadı ({}): {}", source_, why)};
    }
    [[noreturn]] void fail(const pugi::xml_node& node, std::string_view why) const {
        fail(fmt::format("satır {}, <{}>: {}", lineAt(node.offset_debug()), node.name(), why));
    }

    int lineAt(std::ptrdiff_t offset) const {
        const auto end = std::min<std::size_t>(offset < 0 ? 0 : offset, text_.size());
        return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    }

    void allow(const pugi::xml_node& node, std::initializer_list<std::string_view> names) const {
        for (const auto& attribute : node.attributes())
            if (std::ranges::find(names, std::string_view{attribute.name()}) == names.end())
                fail(node, fmt::format("bilinmeyen nitelik '{}'", attribute.name()));
    }

    // An absent attribute gives the fallback as it stands. One that is present but empty raises,
    // unlike in flag and choice, because from_chars finds no number in it.
    double number(const pugi::xml_node& node, const char* name, double fallback, double least, double most) const {
        const auto attribute = node.attribute(name);
        if (!attribute) return fallback;
        const std::string_view text = attribute.value();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it can't use, so the end must be reached as
        // well: "12mm" gives 12 with "mm" left over, and raises. It reads a decimal point whatever
        // the locale, so "2,5" raises too.
        if (error != std::errc{} || end != text.data() + text.size())
            fail(node, fmt::format("'{}' sayı olmalı: {}", name, text));
        if (value < least || value > most) fail(node, fmt::format("'{}' {} ile {} arasında olmalı", name, least, most));
        return value;
    }

    bool flag(const pugi::xml_node& node, const char* name) const {
        const std::string_view value = node.attribute(name).value();
        if (value.empty() || value == "false") return false;
        if (value == "true") return true;
        fail(node, fmt::format("'{}' true ya da false olmalı", name));
    }

    template <typename Choice>
    Choice choice(const pugi::xml_node& node, const char* name,
                  std::initializer_list<std::pair<std::string_view, Choice>> choices) const {
        const std::string_view value = node.attribute(name).value();
        // Absent and empty both take the first entry, so the order of a caller's list sets the
        // default: left for align, sum for function, band for scope, byValue for type.
        if (value.empty()) return choices.begin()->second;
        for (const auto& [text, chosen] : choices)
            if (text == value) return chosen;
        fail(node, fmt::format("'{}' için bilinmeyen değer: {}", name, value));
    }

    // Raises a parser failure again with the element's name and line, since the parser is given
    // only the text.
    Expression expression(const pugi::xml_node& node, std::string_view text) const {
        try {
            return Expression::parse(text);
        } catch (const Exception& failure) {
            fail(node, failure.what());
        }
    }

    ReportTemplate report(const pugi::xml_node& root) {
        allow(root, {"name", "width", "height", "left", "top", "right", "bottom"});
        ReportTemplate made;
        made.name = root.attribute("name").value();
        // The page size comes first because the margins are bounded by it. Each may take up to
        // half: a page 210 wide allows a left margin of up to 105.
        made.metrics.width = number(root, "width", 210, 10, widestPage);
        made.metrics.height = number(root, "height", 297, 10, widestPage);
        made.metrics.left = number(root, "left", 10, 0, made.metrics.width / 2);
        made.metrics.top = number(root, "top", 10, 0, made.metrics.height / 2);
        made.right = number(root, "right", 10, 0, made.metrics.width / 2);
        made.bottom = number(root, "bottom", 10, 0, made.metrics.height / 2);
        // Must be set before any band is read, as item() bounds places and widths by it.
        metrics_ = made.metrics;
        // The body keeps the order of the file. A repeated page header or footer replaces the one
        // before, though the items of both count towards the limit.
        forEachElement(root, [&](std::string_view name, const pugi::xml_node& child) {
            if (name == "page-header")
                made.pageHeader = band(child);
            else if (name == "page-footer")
                made.pageFooter = band(child);
            else if (name == "band")
                made.body.emplace_back(band(child));
            else if (name == "data")
                made.body.emplace_back(data(child));
            else
                fail(child, "bilinmeyen öğe");
        });
        // Waits for the whole walk, as the page footer may be written after the body. With the
        // default page and a 20 mm header the body runs from 30 to 287, which leaves 257.
        if (made.bodyBottom() - made.bodyTop() < 1) fail(root, "sayfa başlığı ile sayfa altlığı sayfayı dolduruyor");
        checkHeights(made);
        return made;
    }

    /// Every band of the body fits on a page between the page header and footer.
    void checkHeights(const ReportTemplate& made) const {
        // In that example a band of 257 passes and one of 258 raises. The page header and footer
        // are skipped, being already taken off the room.
        const double room = made.bodyBottom() - made.bodyTop();
        forEachBand(made, [&](const Band& band, bool onEveryPage) {
            if (!onEveryPage && band.height > room)
                fail(fmt::format("{} mm yüksekliğinde bir bant sayfaya sığmıyor", band.height));
        });
    }

    DataBand data(const pugi::xml_node& node) {
        allow(node, {"dataset", "height"});
        DataBand made;
        made.dataset = upperAscii(node.attribute("dataset").value());
        if (made.dataset.empty()) fail(node, "'dataset' gerekli");
        // Read before the children, because the row's items take their default height and largest
        // y from it.
        made.row.height = number(node, "height", 5, 0, widestPage);
        dataset_ = made.dataset;
        // An element that is no header, footer or group goes to item() as part of the row, and
        // item() raises for a name it doesn't know.
        forEachElement(node, [&](std::string_view name, const pugi::xml_node& child) {
            if (name == "header")
                made.header = band(child);
            else if (name == "footer")
                made.footer = band(child);
            else if (name == "group")
                made.groups.push_back(group(child));
            else
                made.row.items.push_back(item(child, made.row.height));
        });
        // Left set, it would be inherited by totals in later plain bands and page footers, which
        // belong to no data band.
        dataset_.clear();
        return made;
    }

    Group group(const pugi::xml_node& node) {
        allow(node, {"by"});
        // An absent 'by' reaches the parser as empty text, so the check for it is made on the
        // parsed result.
        Group made{.by = expression(node, node.attribute("by").value())};
        if (made.by.empty()) fail(node, "'by' gerekli");
        forEachElement(node, [&](std::string_view name, const pugi::xml_node& child) {
            if (name == "header")
                made.header = band(child);
            else if (name == "footer")
                made.footer = band(child);
            else
                fail(child, "bilinmeyen öğe");
        });
        return made;
    }

    Band band(const pugi::xml_node& node) {
        allow(node, {"height"});
        Band made{.height = number(node, "height", 0, 0, widestPage)};
        forEachElement(node, [&](std::string_view, const pugi::xml_node& child) {
            made.items.push_back(item(child, made.height));
        });
        return made;
    }

    Item item(const pugi::xml_node& node, double bandHeight) {
        if (++items_ > mostItems) fail(node, fmt::format("{} öğeden fazla", mostItems));
        const std::string_view name = node.name();
        Item made;
        // The last branch is a comma expression: fail() raises, and ItemKind::text is there to
        // give the branch its type.
        made.kind = name == "text"      ? ItemKind::text
                    : name == "picture" ? ItemKind::picture
                    : name == "barcode" ? ItemKind::barcode
                    : name == "total"   ? ItemKind::total
                    : name == "line"    ? ItemKind::line
                                        : (fail(node, "bilinmeyen öğe"), ItemKind::text);
        // One list serves all kinds, so an attribute that a kind has no use for, such as "of" on a
        // line, is accepted and left unread.
        allow(node, {"x", "y", "width", "height", "name", "font", "size", "bold", "italic", "underline", "align",
                     "format", "type", "of", "function", "dataset", "scope", "weight"});
        const auto& metrics = metrics_;
        made.x = number(node, "x", 0, 0, metrics.width);
        made.y = number(node, "y", 0, 0, bandHeight);
        made.width = number(node, "width", 0, 0, metrics.width - made.x);
        // Without the attribute an item reaches to the bottom of its band: at y 5 in a band of 20
        // it gets 15. A line gets 0.
        made.height = number(node, "height", made.kind == ItemKind::line ? 0 : bandHeight - made.y, 0, metrics.height);
        made.name = upperAscii(node.attribute("name").value());
        if (const auto family = node.attribute("font")) made.font.family = family.value();
        made.font.points = number(node, "size", made.font.points, 1, largestFont);
        made.font.bold = flag(node, "bold");
        made.font.italic = flag(node, "italic");
        made.font.underline = flag(node, "underline");
        made.align = choice<page::Align>(
            node, "align",
            {{"left", page::Align::left}, {"center", page::Align::centre}, {"right", page::Align::right}});
        made.format = node.attribute("format").value();
        made.lineWidth = number(node, "weight", made.lineWidth, 0.05, 10);
        const std::string_view content = node.text().get();
        switch (made.kind) {
        case ItemKind::text: try { made.text = TextTemplate::parse(content);
            } catch (const Exception& failure) {
                fail(node, failure.what());
            }
            break;
        case ItemKind::picture:
            if (made.name.empty()) fail(node, "'name' gerekli");
            [[fallthrough]];
        case ItemKind::barcode: made.expression = expression(node, content); break;
        case ItemKind::total: total(node, made); break;
        case ItemKind::line: break;
        }
        if (made.kind == ItemKind::barcode) made.symbology = symbology(node);
        return made;
    }

    void total(const pugi::xml_node& node, Item& made) const {
        made.expression = expression(node, node.attribute("of").value());
        made.function = choice<TotalFunction>(node, "function",
                                              {{"sum", TotalFunction::sum},
                                               {"count", TotalFunction::count},
                                               {"min", TotalFunction::minimum},
                                               {"max", TotalFunction::maximum},
                                               {"avg", TotalFunction::average}});
        // A count can do without an operand, as it may simply count rows.
        if (made.expression.empty() && made.function != TotalFunction::count) fail(node, "'of' gerekli");
        made.scope = choice<TotalScope>(
            node, "scope", {{"band", TotalScope::band}, {"page", TotalScope::page}, {"running", TotalScope::running}});
        made.dataset = upperAscii(node.attribute("dataset").value());
        // The element's own dataset wins over the enclosing data band's. Outside a data band there
        // is none to inherit, so the attribute is required.
        if (made.dataset.empty()) made.dataset = dataset_;
        if (made.dataset.empty()) fail(node, "'dataset' gerekli");
    }

    labels::Symbology symbology(const pugi::xml_node& node) const {
        using enum labels::Symbology;
        return choice<labels::Symbology>(node, "type",
                                         {{"0", byValue}, {"13", ean13}, {"20", code128}, {"58", qrCode}});
    }

    std::string_view text_;
    std::string_view source_;
    /// The page's, for the items of its bands.
    decltype(ReportTemplate::metrics) metrics_{};
    std::string dataset_; ///< Of the data band being read.
    // Runs on over all bands of the template, so the limit is for the whole of it: item 2,000 is
    // read and the next one raises.
    int items_ = 0;
};

} // namespace

double ReportTemplate::bodyTop() const {
    return metrics.top + (pageHeader ? pageHeader->height : 0);
}

// Measured from the top edge of the paper, as bodyTop is, so that their difference is the room for
// bands. A height of 297 with a bottom margin of 10 and a 15 mm footer gives 272.
double ReportTemplate::bodyBottom() const {
    return metrics.height - bottom - (pageFooter ? pageFooter->height : 0);
}

// The Reader lives for this one call, so its count and dataset start fresh, and the views it keeps
// of both arguments end with it.
ReportTemplate readTemplate(std::string_view text, std::string_view source) {
    return Reader{text, source}.read();
}

} // namespace talvoren::bands
