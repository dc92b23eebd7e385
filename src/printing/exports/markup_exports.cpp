/*
 * Turns a finished document of pages into one HTML or one XML string and hands it to writeFile in
 * a single piece. The HTML places each text absolutely on a page-sized block, over an SVG drawing
 * of the lines and polygons. The XML lists the operations of a page in their stored order, so a
 * reader can draw them again in the same sequence. Both share the colour and alignment names, and
 * both write measures as millimetres with two decimals, apart from the font size in points and the
 * paper size in the HTML.
 */
#include "platform/base/text.hpp"
#include "printing/exports/page_exports.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace talvoren::exports {
namespace {

std::string colour(std::uint32_t rgb) {
    // The mask drops the top byte, so the result has six digits: 0x0000FF gives "#0000FF", and
    // 0xFF0000FF gives the same.
    return fmt::format("#{:06X}", rgb & 0xFFFFFF);
}

const char* alignName(page::Align align) {
    switch (align) {
    case page::Align::centre: return "center";
    case page::Align::right: return "right";
    // Any other alignment, left included, is written as left.
    default: return "left";
    }
}

// The style stands in double quotes, so the font family inside it takes single ones and is escaped
// like the text itself.
std::string htmlText(const page::Text& text) {
    auto style = fmt::format("left:{:.2f}mm;top:{:.2f}mm;font-family:'{}';font-size:{:.1f}pt", text.x, text.y,
                             htmlEscaped(text.font.family), text.font.points);
    if (text.font.bold) style += ";font-weight:bold";
    if (text.font.italic) style += ";font-style:italic";
    if (text.font.underline) style += ";text-decoration:underline";
    // Colour 0 is black, which the page shows without being told, so it is left out.
    if (text.color != 0) style += ";color:" + colour(text.color);
    // Alignment needs a box to work in: without a width the text simply starts at x.
    if (text.width > 0) style += fmt::format(";width:{:.2f}mm;text-align:{}", text.width, alignName(text.align));
    return fmt::format("<span style=\"{}\">{}</span>\n", style, htmlEscaped(text.text));
}

/// The page's lines and shapes, in millimetres.
std::string htmlDrawing(const page::Page& page, const page::Metrics& paper) {
    std::string shapes;
    for (const auto& operation : page.operations) {
        // Texts and pictures add nothing here; writeHtml sets the texts itself, after the drawing.
        if (const auto* line = std::get_if<page::Line>(&operation)) {
            shapes += fmt::format("<line x1=\"{:.2f}\" y1=\"{:.2f}\" x2=\"{:.2f}\" y2=\"{:.2f}\" stroke=\"#000\" "
                                  "stroke-width=\"{:.2f}\"/>\n",
                                  line->x1, line->y1, line->x2, line->y2, line->width);
        } else if (const auto* shape = std::get_if<page::Polygon>(&operation)) {
            std::string points;
            for (const auto& point : shape->points) points += fmt::format("{:.2f},{:.2f} ", point.x, point.y);
            shapes += fmt::format("<polygon points=\"{}\" fill=\"{}\"{}/>\n", points, colour(shape->fill),
                                  shape->outlined ? " stroke=\"#000\" stroke-width=\"0.1\"" : "");
        }
    }
    // A page without lines or polygons gets no svg element at all.
    if (shapes.empty()) return {};
    // The viewBox has the paper's size in millimetres, so one drawing unit is one millimetre and
    // coordinates need no conversion: on paper of 210 by 297, x 105 is the middle.
    return fmt::format("<svg viewBox=\"0 0 {0} {1}\" width=\"{0}mm\" height=\"{1}mm\">\n{2}</svg>\n", paper.width,
                       paper.height, shapes);
}

// Formats the number itself, so that 12.3456 is stored as "12.35" and not with the library's own
// digits. pugixml copies the string, so the temporary may go at the end of the statement.
void attribute(pugi::xml_node node, const char* name, double value) {
    node.append_attribute(name) = fmt::format("{:.2f}", value).c_str();
}

} // namespace

void writeHtml(const page::Document& document, const std::filesystem::path& file) {
    const auto& paper = document.metrics;
    // Doubled braces are fmt's escape for the single braces of the style sheet. The rule
    // white-space: pre keeps runs of blanks, which HTML would otherwise fold into one.
    std::string html =
        fmt::format("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>{}</title>\n<style>\n"
                    "body {{ background: #808080; margin: 0; padding: 5mm 0; }}\n"
                    ".page {{ position: relative; width: {}mm; height: {}mm; margin: 0 auto 5mm; background: #FFF; "
                    "overflow: hidden; page-break-after: always; }}\n"
                    ".page span {{ position: absolute; white-space: pre; line-height: 1.2; }}\n"
                    ".page svg {{ position: absolute; left: 0; top: 0; }}\n"
                    "</style>\n</head>\n<body>\n",
                    htmlEscaped(document.title), paper.width, paper.height);
    // The variable hides the namespace page, yet page::Text still resolves, because a name in
    // front of :: is looked up among namespaces and types and not among variables.
    for (const auto& page : document.pages) {
        // The drawing comes before the spans: both are positioned, and the later element is
        // painted on top, so a filled polygon does not cover the text.
        html += "<div class=\"page\">\n" + htmlDrawing(page, paper);
        for (const auto& operation : page.operations)
            if (const auto* text = std::get_if<page::Text>(&operation)) html += htmlText(*text);
        html += "</div>\n";
    }
    html += "</body>\n</html>\n";
    writeFile(file, html);
}

void writeXml(const page::Document& document, const std::filesystem::path& file) {
    pugi::xml_document xml;
    auto pages = xml.append_child("pages");
    pages.append_attribute("title") = document.title.c_str();
    attribute(pages, "width", document.metrics.width);
    attribute(pages, "height", document.metrics.height);
    attribute(pages, "left", document.metrics.left);
    attribute(pages, "top", document.metrics.top);
    for (std::size_t index = 0; index < document.pages.size(); ++index) {
        auto page = pages.append_child("page");
        // Pages are numbered from 1, while the index starts at 0.
        page.append_attribute("number") = static_cast<unsigned long long>(index) + 1;
        for (const auto& operation : document.pages[index].operations) {
            if (const auto* text = std::get_if<page::Text>(&operation)) {
                auto node = page.append_child("text");
                attribute(node, "x", text->x);
                attribute(node, "y", text->y);
                // Width and align appear together or not at all, since an alignment without a box
                // says nothing.
                if (text->width > 0) {
                    attribute(node, "width", text->width);
                    node.append_attribute("align") = alignName(text->align);
                }
                node.append_attribute("font") = text->font.family.c_str();
                attribute(node, "size", text->font.points);
                // The font flags and the colour are written when they differ from the default; a
                // reader has to take a missing one as plain or black.
                if (text->font.bold) node.append_attribute("bold") = true;
                if (text->font.italic) node.append_attribute("italic") = true;
                if (text->font.underline) node.append_attribute("underline") = true;
                if (text->color != 0) node.append_attribute("color") = colour(text->color).c_str();
                node.text() = text->text.c_str();
            } else if (const auto* line = std::get_if<page::Line>(&operation)) {
                auto node = page.append_child("line");
                attribute(node, "x1", line->x1);
                attribute(node, "y1", line->y1);
                attribute(node, "x2", line->x2);
                attribute(node, "y2", line->y2);
                attribute(node, "weight", line->width);
            } else if (const auto* picture = std::get_if<page::Picture>(&operation)) {
                auto node = page.append_child("picture");
                attribute(node, "x", picture->x);
                attribute(node, "y", picture->y);
                attribute(node, "width", picture->width);
                attribute(node, "height", picture->height);
                // The picture goes in as its file name; the image data stays outside the XML.
                node.append_attribute("file") = picture->file.c_str();
            } else if (const auto* shape = std::get_if<page::Polygon>(&operation)) {
                auto node = page.append_child("polygon");
                node.append_attribute("fill") = colour(shape->fill).c_str();
                // Written for both values, unlike the font flags of a text.
                node.append_attribute("outlined") = shape->outlined;
                // The corners keep their order, which gives the polygon its outline.
                for (const auto& point : shape->points) {
                    auto corner = node.append_child("point");
                    attribute(corner, "x", point.x);
                    attribute(corner, "y", point.y);
                }
            }
        }
    }
    std::ostringstream text;
    // The library's own declaration would name no encoding, so it is switched off and one that
    // names UTF-8 is put in front. The save converts nothing, so the strings have to be UTF-8
    // already.
    xml.save(text, "  ", pugi::format_default | pugi::format_no_declaration);
    writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + text.str());
}

} // namespace talvoren::exports
