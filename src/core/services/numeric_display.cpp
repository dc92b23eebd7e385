#include "core/services/numeric_display.hpp"

#include "core/ports.hpp"
#include "core/session/environment.hpp"
#include "core/session/external_provider.hpp"

namespace talvoren {

std::optional<NdsValues> GetNdsValues(int user, int module, int program) {
    if (const auto& host = session().externalProvider) return NdsValues{host->decimals(user, module, program)};
    return askLibrary(&DecimalsPort::GetNDSVal, user, module, program).value_or(std::nullopt);
}

NdsValues currentNdsValues() {
    return programNdsValues(session().GetModulNo(), session().GetProgramNo());
}

NdsValues programNdsValues(int module, int program) {
    const auto values = GetNdsValues(session().KullaniciNo, module, program);
    if (!values) throw EMissingLibrary{DecimalsPort::library};
    return *values;
}

TQVNDSOndalikTipi GetNdsDecimalType(int user, int module, int program) {
    constexpr auto standard = TQVNDSOndalikTipi::notTamGoster;
    if (const auto package = session().GetKavrinProgram(); package == npIsletme || package == npZRB) return standard;
    return askLibrary(&DecimalsPort::GetNDSOndalikTipi, user, module, program).value_or(standard);
}

} // namespace talvoren
