/*
 * Parses an XML text into a pugixml tree and walks or edits it through small views. GetEKBILGILER
 * yields the root's view, and each step down passes on the same shared document, so a day's view
 * stays usable after the views it came from are gone. Getters and setters work on the tree itself,
 * so views of one element see each other's changes.
 */
#include "mrp/calendar/shipping_days.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/format.h>

namespace talvoren {

namespace {
constexpr const char* dayTag = "GUN";
}

pugi::xml_node TXMLNode::child(const char* name) const {
    auto node = node_;
    const auto found = node.child(name);
    return found ? found : node.append_child(name);
}

int TXMLGUNType::DEGER() const {
    const auto attribute = node_.attribute("DEGER");
    if (!attribute) throw EConvertError{"'' is not a valid integer value"};
    return parseInteger(attribute.value());
}

void TXMLGUNType::SetDEGER(int value) {
    auto attribute = node_.attribute("DEGER");
    (attribute ? attribute : node_.append_attribute("DEGER")).set_value(std::to_string(value).c_str());
}

// A missing attribute reads as empty text, unlike DEGER, which throws.
std::string TXMLGUNType::SAAT() const {
    return node_.attribute("SAAT").value();
}

void TXMLGUNType::SetSAAT(std::string_view value) {
    auto attribute = node_.attribute("SAAT");
    (attribute ? attribute : node_.append_attribute("SAAT")).set_value(std::string{value}.c_str());
}

int TXMLGUNLUKType::Count() const {
    int count = 0;
    for ([[maybe_unused]] const auto& each : node_.children(dayTag)) ++count;
    return count;
}

// A negative index never equals the position, so it ends in EListError just as one past the end
// does.
pugi::xml_node TXMLGUNLUKType::day(int index) const {
    int position = 0;
    for (const auto& each : node_.children(dayTag))
        if (position++ == index) return each;
    throw EListError{index};
}

TXMLGUNType TXMLGUNLUKType::GUN(int index) const {
    return {document_, day(index)};
}

TXMLGUNType TXMLGUNLUKType::Add() {
    return {document_, node_.append_child(dayTag)};
}

TXMLGUNType TXMLGUNLUKType::Insert(int index) {
    // The index of Count has no day to insert before, and day would throw for it.
    if (index == Count()) return Add();
    return {document_, node_.insert_child_before(dayTag, day(index))};
}

TXMLGUNLUKType TXMLYUKLEMEGUNLERIType::GUNLUK() const {
    return {document_, child("GUNLUK")};
}

TXMLYUKLEMEGUNLERIType TXMLEKBILGILERType::YUKLEMEGUNLERI() const {
    return {document_, child("YUKLEMEGUNLERI")};
}

TXMLEKBILGILERType GetEKBILGILER(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    const auto parsed = document->load_buffer(text.data(), text.size());
    if (!parsed)
        throw EConvertError{fmt::format("The shipping calendar is not well-formed XML: {} at offset {}",
                                        parsed.description(), parsed.offset)};
    int elements = 0;
    for (const auto& each : document->children())
        if (each.type() == pugi::node_element) ++elements;
    // A text with no element at all has already failed in the parser, so this catches several
    // roots.
    if (elements != 1)
        throw EConvertError{"The shipping calendar is not well-formed XML: it has more than one document element"};
    // The node is only a handle into the document, so it is taken before the pointer is moved
    // away.
    const auto root = document->document_element();
    return {std::move(document), root};
}

} // namespace talvoren
