#include "core/services/lookups.hpp"

#include "core/ports.hpp"

namespace talvoren {

std::string F2RehberGoster(const std::string& value) {
    constexpr int maxLength = 255;
    const auto chosen = askLibrary(&MasterDataPort::ShowF2_Rehber, value);
    return chosen ? leftText(*chosen, maxLength) : value;
}

bool SabitKartAc(const std::string& code) {
    return !isBlank(code) && askLibrary(&MasterDataPort::SabitKartAc, trim(code)).value_or(false);
}

void MultiLanguageDataEntry(const std::string& text, int number) {
    auto& library = port<MultiLanguagePort>();
    callLibrary<MultiLanguagePort>([&] { library.MultiLanguageDataEntry(text, number); });
}

std::string GetCariMuhAciklama(int module, int program, int kind, TXKavSet& record) {
    return askLibrary(&AccountDescriptionPort::GetCariMuhAciklama, module, program, kind, record).value_or("");
}

} // namespace talvoren
