/*
 * Looks up the cost run's texts by number among the module's messages and fills their "%s" places
 * from left to right, one argument for each.
 */
#include "costing/run/cost_messages.hpp"

#include "core/services/messages.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

constexpr int costModule = 28;

} // namespace

std::string MaliyetMesaji(CostMessage message) {
    return ModuleMessageText(static_cast<int>(message), costModule);
}

std::string withArguments(CostMessage message, std::initializer_list<std::string> arguments) {
    auto text = MaliyetMesaji(message);
    for (const auto& argument : arguments) text = replaceFirst(text, "%s", argument);
    return text;
}

} // namespace talvoren
