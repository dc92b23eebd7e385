/*
 * Keeps a list of texts and offers it to automation clients, who can handle it text by text or as
 * one text joined by line breaks.
 */
#include "invoice/bulk/string_list.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/checked.hpp"
#include "scripting/string_list.hpp"

namespace talvoren {

const Class& TKavStrList::staticClass() {
    using Self = TKavStrList;
    static const Class table = Class::of<Self>("IKavStrList")
                                   .property(201, "Count", &Self::Count, "The number of texts")
                                   .property(202, "Text", &Self::Text, &Self::SetText, "All, parted by line breaks")
                                   .property(203, "Strings(Index)", &Self::Strings, &Self::SetStrings, "One, from 0")
                                   .method(204, "Add", &Self::Add, "Str, Index", "Adds a text at the end")
                                   .build();
    return table;
}

std::string TKavStrList::Text() const {
    return join(texts_, crlf);
}

void TKavStrList::SetText(const std::string& text) {
    // Replaces the whole list. A text that itself holds a line break comes back as two when Text
    // is read and set again.
    texts_ = linesOf(text);
}

std::string TKavStrList::Strings(int index) const {
    // Only negative indexes are settled here; one past the end is left to itemAt.
    return index < 0 ? std::string{} : itemAt(texts_, index);
}

void TKavStrList::SetStrings(int index, const std::string& text) {
    if (index >= 0) itemAt(texts_, index) = text;
}

int TKavStrList::Add(const std::string& text) {
    texts_.push_back(text);
    return Count() - 1;
}

} // namespace talvoren
