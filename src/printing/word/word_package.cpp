/*
 * Reads a .docx archive into a map from part name to bytes, and offers the helpers that search,
 * change and write out its XML. Elements and attributes are matched by the name after the colon,
 * so a template may use any prefix, and new ones copy the prefix found beside them. The nodes
 * handed out are only handles into their xml_document and must not outlive it. Failures in
 * readPackage and parsePart end in notAWordDocument, which raises a warning with the file name.
 */
#include "printing/word/word_package.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"
#include "platform/base/zip_library.hpp"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace talvoren::word {

namespace fs = std::filesystem;

namespace {

// Closes the archive without writing, also when an exception leaves readPackage.
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { libzip().zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

} // namespace

[[noreturn]] void notAWordDocument(const fs::path& file, const std::string& reason) {
    RaiseWarning(fmt::format("\"{}\" bir Word belgesi olarak okunamadı: {}", file.string(), reason));
}

std::map<std::string, std::string> readPackage(const fs::path& file) {
    int error = 0;
    const Archive archive{libzip().zip_open(file.c_str(), ZIP_RDONLY, &error)};
    if (!archive) {
        // Without an archive there is only the error code, so its text comes from a separate error
        // object. The text is copied before zip_error_fini frees it.
        zip_error_t details;
        libzip().zip_error_init_with_code(&details, error);
        std::string reason = libzip().zip_error_strerror(&details);
        libzip().zip_error_fini(&details);
        notAWordDocument(file, reason);
    }
    std::map<std::string, std::string> parts;
    const auto count = libzip().zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (libzip().zip_stat_index(archive.get(), index, 0, &stat) != 0)
            notAWordDocument(file, libzip().zip_strerror(archive.get()));
        std::string bytes(stat.size, '\0');
        zip_file_t* entry = libzip().zip_fopen_index(archive.get(), index, 0);
        if (!entry) notAWordDocument(file, libzip().zip_strerror(archive.get()));
        const auto read = libzip().zip_fread(entry, bytes.data(), stat.size);
        // Closed before the result is checked, since notAWordDocument throws and would leave the
        // entry open.
        libzip().zip_fclose(entry);
        // stat.size is the unpacked size, so a shorter read means a damaged entry.
        if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) notAWordDocument(file, stat.name);
        // Should a name occur twice, emplace keeps the first entry.
        parts.emplace(stat.name, std::move(bytes));
    }
    if (!parts.contains(std::string{documentPart})) notAWordDocument(file, std::string{documentPart} + " yok");
    return parts;
}

// The white space option keeps a blank text that is the only child of its element, so a run
// holding a single space does not lose it. load_buffer copies the bytes, which need not outlive
// the call.
std::unique_ptr<pugi::xml_document> parsePart(const fs::path& file, const std::string& bytes) {
    auto document = std::make_unique<pugi::xml_document>();
    if (const auto result = document->load_buffer(
            bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
        !result)
        notAWordDocument(file, result.description());
    return document;
}

// Raw output adds no indentation, which would put extra white space between the elements.
std::string serialized(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(text).str();
}

// Turns "w:tbl" into "tbl". The view points into the node's own name, so it lasts no longer than
// that.
std::string_view localName(pugi::xml_node node) {
    const std::string_view name = node.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// A null node has no children and gives a null node again, so calls can be chained without a test,
// as in body.
pugi::xml_node child(pugi::xml_node node, std::string_view name) {
    for (auto item : node.children())
        if (localName(item) == name) return item;
    return {};
}

std::vector<pugi::xml_node> children(pugi::xml_node node, std::string_view name) {
    std::vector<pugi::xml_node> found;
    for (auto item : node.children())
        if (localName(item) == name) found.push_back(item);
    return found;
}

pugi::xml_node body(const pugi::xml_document& document) {
    return child(child(document, "document"), "body");
}

// The colon is part of the result: "w:tbl" gives "w:", and a name without prefix gives an empty
// text, so the result can be put straight before a new name.
std::string prefixOf(pugi::xml_node node) {
    const std::string_view name = node.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? std::string{} : std::string{name.substr(0, colon + 1)};
}

std::string attributeName(pugi::xml_node element, std::string_view name) {
    return prefixOf(element) + std::string{name};
}

// A missing attribute and an empty one both give an empty text.
std::string attribute(pugi::xml_node element, std::string_view name) {
    for (auto item : element.attributes()) {
        const std::string_view full = item.name();
        const auto colon = full.find(':');
        if ((colon == std::string_view::npos ? full : full.substr(colon + 1)) == name) return item.value();
    }
    return {};
}

// Changes an existing attribute whatever its prefix, and only otherwise adds one with the
// element's own prefix, so no second attribute of that local name appears.
void setAttribute(pugi::xml_node element, std::string_view name, const std::string& value) {
    for (auto item : element.attributes()) {
        const std::string_view full = item.name();
        const auto colon = full.find(':');
        if ((colon == std::string_view::npos ? full : full.substr(colon + 1)) == name) {
            item.set_value(value.c_str());
            return;
        }
    }
    element.append_attribute(attributeName(element, name).c_str()).set_value(value.c_str());
}

std::vector<pugi::xml_node> tables(const pugi::xml_document& document) {
    return children(body(document), "tbl");
}

// The element must have a parent. Everything new goes in before the element, which keeps the
// order, and the element is removed last. For "A", a line end and "B" the run receives a text A, a
// break and a text B.
void replaceByText(pugi::xml_node element, const std::string& text) {
    const auto prefix = prefixOf(element.parent());
    auto parent = element.parent();
    std::size_t start = 0;
    bool first = true;
    // The test includes the end of the text, so an empty text still yields one empty element and a
    // final line end is followed by one.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        auto piece = text.substr(start, end - start);
        if (!piece.empty() && piece.back() == '\r') piece.pop_back();
        if (!first) parent.insert_child_before((prefix + "br").c_str(), element);
        auto run = parent.insert_child_before((prefix + "t").c_str(), element);
        // Without this attribute a word processor may drop spaces at either end of the text.
        run.append_attribute("xml:space").set_value("preserve");
        run.text().set(piece.c_str());
        first = false;
        start = end + 1;
    }
    parent.remove_child(element);
}

// Returns the file extension and the content type. Data that is too short or has another beginning
// counts as bin.
std::pair<std::string, std::string> pictureKind(const std::string& bytes) {
    if (bytes.starts_with("\x89PNG")) return {"png", "image/png"};
    if (bytes.starts_with("\xFF\xD8")) return {"jpeg", "image/jpeg"};
    if (bytes.starts_with("GIF8")) return {"gif", "image/gif"};
    if (bytes.starts_with("BM")) return {"bmp", "image/bmp"};
    return {"bin", "application/octet-stream"};
}

// A file that cannot be opened gives an empty text, not an error.
std::string fileBytes(const fs::path& file) {
    std::ifstream input{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{input}, {}};
}

std::string paragraphText(pugi::xml_node paragraph) {
    std::string text;
    // Visits the descendants at every depth in document order, so text inside nested elements such
    // as hyperlinks is included.
    for (auto item : paragraph.select_nodes(".//*")) {
        const auto node = item.node();
        if (localName(node) == "t")
            text += htmlEscaped(node.text().get());
        else if (localName(node) == "br")
            text += "<br>";
        else if (localName(node) == "tab")
            text += "&#9;";
    }
    return text;
}

// Calls itself for each cell, so paragraphs and tables nested in a cell come out inside its td. A
// content control is replaced by its content, and other elements are left out.
void appendHtml(pugi::xml_node container, std::string& html) {
    for (auto item : container.children()) {
        if (localName(item) == "p")
            html += "<p>" + paragraphText(item) + "</p>\r\n";
        else if (localName(item) == "tbl") {
            html += "<table>\r\n";
            for (auto row : children(item, "tr")) {
                html += "<tr>";
                for (auto cell : children(row, "tc")) {
                    html += "<td>";
                    appendHtml(cell, html);
                    html += "</td>";
                }
                html += "</tr>\r\n";
            }
            html += "</table>\r\n";
        } else if (localName(item) == "sdt")
            appendHtml(child(item, "sdtContent"), html);
    }
}

} // namespace talvoren::word
