#include "core/services/messages.hpp"

#include "core/ports.hpp"
#include "core/session/environment.hpp"
#include "core/session/external_provider.hpp"
#include "core/session/installation.hpp"
#include "core/session/modules.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/numbers.hpp"

#include <cstdlib>

namespace talvoren {
namespace {

constexpr int maxMessageLength = 255;

/// Module 48 has no messages of its own: it shares those of the invoice module.
int messageModuleOf(int module) {
    constexpr int borrowingModule = 48;
    constexpr int invoiceModule = 1;
    return module == borrowingModule ? invoiceModule : module;
}

std::optional<std::string> SiblingMessageText(int module, int language, int number) {
    if (const auto& host = session().externalProvider) return host->message(module, language, number);
    ModulIndeksi(module); // Refuses a module that the suite does not have.
    return askLibrary(&MessagePort::GetMessage, module, language, number);
}

} // namespace

std::string ModuleMessageText(int number, int module) {
    auto bareNumber = std::to_string(number);
    if (!sessionOrNull() || session().settings().flag(suiteKey, "MesajNumaralariniGoster")) return bareNumber;

    if (module == currentModule) module = session().GetModulNo();
    const auto text = SiblingMessageText(number < 0 ? generalModule : messageModuleOf(module), session().DilNumarasi,
                                         narrow<int>(std::abs(std::int64_t{number})));
    return leftText(text.value_or(bareNumber), maxMessageLength);
}

std::string MessageText(int number) {
    return ModuleMessageText(number, currentModule);
}

std::string ResolveMessageRef(const std::string& text, bool dropAccelerator) {
    const auto number = text.starts_with('#') ? tryParseInteger(text.substr(1)) : std::nullopt;
    if (!number || !std::in_range<int>(*number)) return text;
    const auto message = MessageText(static_cast<int>(*number));
    return dropAccelerator ? replaceAll(message, "&", "") : message;
}

int VarsayilanModulKodu() {
    constexpr int commercialModule = 0;
    constexpr int fixedAssetsModule = 204;
    constexpr int personnelModule = 304;
    switch (session().GetKavrinProgram()) {
    case npDemirbas: return fixedAssetsModule;
    case npPersonel: return personnelModule;
    default: return commercialModule;
    }
}

} // namespace talvoren
