#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The parts of a .docx package and the walk through its XML that the Word output needs.

namespace talvoren::word {

constexpr std::string_view documentPart = "word/document.xml";
constexpr std::string_view relationsPart = "word/_rels/document.xml.rels";
constexpr std::string_view typesPart = "[Content_Types].xml";
constexpr std::string_view imageRelation = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

[[noreturn]] void notAWordDocument(const std::filesystem::path& file, const std::string& reason);
/// Every part of a .docx, by name.
std::map<std::string, std::string> readPackage(const std::filesystem::path& file);
std::unique_ptr<pugi::xml_document> parsePart(const std::filesystem::path& file, const std::string& bytes);
std::string serialized(const pugi::xml_document& document);
std::string_view localName(pugi::xml_node node);
pugi::xml_node child(pugi::xml_node node, std::string_view name);
std::vector<pugi::xml_node> children(pugi::xml_node node, std::string_view name);
/// The first element below the node, in document order, that the test accepts.
template <typename Test>
pugi::xml_node firstBelow(pugi::xml_node node, Test test) {
    return node.find_node([&](pugi::xml_node item) { return item.type() == pugi::node_element && test(item); });
}
pugi::xml_node body(const pugi::xml_document& document);
/// The word-processing prefix of the template, "w" unless it chose another.
std::string prefixOf(pugi::xml_node node);
std::string attributeName(pugi::xml_node element, std::string_view name);
std::string attribute(pugi::xml_node element, std::string_view name);
void setAttribute(pugi::xml_node element, std::string_view name, const std::string& value);
/// The page's top-level tables, in order.
std::vector<pugi::xml_node> tables(const pugi::xml_document& document);
/// Puts the text in place of the element, in the run that holds it; line ends become breaks.
void replaceByText(pugi::xml_node element, const std::string& text);
/// The kind of picture that the file's first bytes show.
std::pair<std::string, std::string> pictureKind(const std::string& bytes);
std::string fileBytes(const std::filesystem::path& file);
std::string paragraphText(pugi::xml_node paragraph);
void appendHtml(pugi::xml_node container, std::string& html);

} // namespace talvoren::word
