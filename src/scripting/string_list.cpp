/*
 * Keeps script-visible lists of lines, each with a number attached. A list with a SharedText first
 * compares that text with the one it last saw and splits it again only if it differs. Changes are
 * made on currentLines() and then published, so they build on the newest text. Splitting anew sets
 * all numbers to 0, which is why an unchanged text is left alone.
 */
#include "scripting/string_list.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren {

std::vector<std::string> linesOf(std::string_view text) {
    // CR LF is replaced first, or it would count as two breaks. "a\r\nb\rc\n" becomes "a\nb\nc\n"
    // and splits into a, b, c and an empty piece.
    auto lines = split(replaceAll(replaceAll(text, crlf, "\n"), "\r", "\n"), "\n");
    // Drops one empty piece at most, so "a\n\n" keeps its empty second line, and an empty text
    // gives no lines.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

const Class& TKavIntStrings::staticClass() {
    using Self = TKavIntStrings;
    static const Class table = Class::of<Self>("IKavIntStrings", "{6108CC09-11E4-4FCD-9305-9E2C7BAF9BFD}")
                                   .property("Text", &Self::Text, &Self::SetText, "All lines, parted by line breaks")
                                   .method("Add", &Self::Add, "Line", "Adds a line at the end")
                                   .method("Append", &Self::Add, "Line", "The same")
                                   .property("Strings(Index)", &Self::Strings, "A line, from 0")
                                   .build();
    return table;
}

// The reference is good until the lines are next changed or split again, so take it anew after a
// publish.
std::vector<TKavIntStrings::Line>& TKavIntStrings::currentLines() {
    if (!shared_.read) return lines_;
    if (auto text = shared_.read(); text != lastShared_) {
        // Has to come before the move, because it reads the text through a view.
        takeLinesOf(text);
        lastShared_ = std::move(text);
    }
    return lines_;
}

void TKavIntStrings::publish() {
    if (!shared_.write) return;
    shared_.write(joinedLines());
    // Read back because the owner may store the text in another form. Comparing with what was
    // written would then look like a change from outside and lose the numbers.
    lastShared_ = shared_.read();
}

void TKavIntStrings::takeLinesOf(std::string_view text) {
    lines_.clear();
    for (auto& line : linesOf(text)) lines_.push_back({std::move(line)});
}

std::string TKavIntStrings::joinedLines() const {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const auto& line : lines_) texts.push_back(line.text);
    return join(texts, crlf);
}

std::string TKavIntStrings::Text() {
    // Called for its effect: it brings lines_ up to date before they are joined.
    currentLines();
    return joinedLines();
}

void TKavIntStrings::SetText(const std::string& text) {
    // The old lines are all replaced, so there is no need to fetch the shared text first.
    takeLinesOf(text);
    publish();
}

void TKavIntStrings::Add(std::string line) {
    currentLines().push_back({std::move(line)});
    publish();
}

std::string TKavIntStrings::Strings(int index) {
    return itemAt(lines(), index).text;
}

const Class& TKavStrings::staticClass() {
    using Self = TKavStrings;
    static const Class table =
        Class::of<Self>("IKavStrings", "{72D68D7B-47F8-4F28-962C-189A92911227}")
            .inherits<TKavIntStrings>()
            .property("Strings(Index)", &Self::Strings, &Self::SetStrings, "A line, from 0")
            .property("Count", &Self::Count, "The number of lines")
            .method("Delete", &Self::Delete, "Index", "Removes a line")
            .method("Clear", &Self::Clear, "Removes all lines")
            .property("Objects(Index)", &Self::Objects, &Self::SetObjects, "A number that is kept with the line")
            .build();
    return table;
}

void TKavStrings::Delete(int index) {
    auto& list = currentLines();
    itemAt(list, index); // Raises for a line that does not exist.
    list.erase(list.begin() + index);
    publish();
}

void TKavStrings::SetStrings(int index, std::string line) {
    // Only the text is replaced; the number stays with the line.
    itemAt(currentLines(), index).text = std::move(line);
    publish();
}

std::int32_t TKavStrings::Objects(int index) {
    return itemAt(lines(), index).number;
}

void TKavStrings::SetObjects(int index, std::int32_t number) {
    // Not published, as the numbers are no part of the text.
    itemAt(currentLines(), index).number = number;
}

} // namespace talvoren
