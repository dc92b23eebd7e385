/*
 * Small helpers that give the scorecard's table and gauge pages the same texts, picture column,
 * name length and line endings.
 */
#include "reports/objects/scorecard_page.hpp"

#include "core/services/messages.hpp"
#include "platform/base/text.hpp"

namespace talvoren::scorecard {

std::string text(int module, int number) {
    // The arguments swap places: ModuleMessageText takes the number first.
    return ModuleMessageText(number, module);
}

SqlText pictureColumn(bool IsForWin) {
    return IsForWin ? SqlText{"PTRA.WINPATH"} : SqlText{"PTRA.WEBPATH"};
}

std::string shortened(std::string_view text) {
    return leftText(text, 30);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string page;
    for (const auto& line : lines) page.append(line).append("\r\n");
    return page;
}

} // namespace talvoren::scorecard
