/*
 * Parses the embedded message files into one table and looks texts up by module and number.
 */
#include "suite/libraries/message_catalogue.hpp"

#include "platform/base/numbers.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr int anyModule = -1;

/// Removes the text up to the separator, and the separator.
std::string_view takeUntil(std::string_view& text, char separator) {
    const auto piece = text.substr(0, text.find(separator));
    // The last piece has no separator after it, so the count is capped at what is left.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

} // namespace

MessageTable::MessageTable(std::span<const EmbeddedFile> files) {
    for (const auto& file : files) {
        for (auto rest = file.text; !rest.empty();) {
            const auto line = takeUntil(rest, '\n');
            try {
                if (!isBlank(line) && !line.starts_with('#')) addLine(line);
            } catch (const Exception& error) {
                throw Exception{fmt::format("{}: {}: {}", file.path, line, error.what())};
            }
        }
    }
}

// For 12 34 "Hello" the module is 12, the number 34, and what remains is Hello with its closing
// quote, which is cut off. An empty text is refused.
void MessageTable::addLine(std::string_view line) {
    const auto module = takeUntil(line, ' ');
    const int number = parseInteger(takeUntil(line, '"'));
    if (line.size() < 2 || !line.ends_with('"')) throw Exception{"a text in double quotes is missing"};
    line.remove_suffix(1);

    // emplace() keeps the first text, so an identical repeat passes and a different one throws.
    const auto kept = texts_.emplace(std::pair{module == "*" ? anyModule : parseInteger(module), number}, line).first;
    if (kept->second != line) throw Exception{"the message has another text already"};
}

std::optional<std::string_view> MessageTable::find(int module, int number) const {
    // The module's own text wins over the one listed under "*".
    for (const int owner : {module, anyModule})
        if (const auto found = texts_.find({owner, number}); found != texts_.end()) return found->second;
    return std::nullopt;
}

std::string MessageCatalogue::GetMessage(int module, int, int number) {
    // Built on the first call; if a bad line makes that throw, the next call tries again.
    static const MessageTable table{messageFiles()};
    if (const auto text = table.find(module, number)) return std::string{*text};
    return fmt::format("Mesaj {}/{}", module, number);
}

} // namespace talvoren
