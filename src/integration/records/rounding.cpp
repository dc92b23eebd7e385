/*
 * The settings are read once, when an AmountRounding is constructed, so an object that already
 * exists keeps its decimals even if the user's settings change later.
 */
#include "integration/records/rounding.hpp"

#include "core/session/environment.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {

AmountRounding::AmountRounding(ModuleProgram program) {
    if (inMainPackage()) decimals_ = GetNdsValues(session().KullaniciNo, program.ModulNo, program.ProgramNo);
}

double AmountRounding::rounded(TNDSTip kind, double value) const {
    return decimals_ ? RoundDecimal((*decimals_)[kind], value) : value;
}

bool inMainPackage() {
    return session().GetKavrinProgram() == npVesk;
}

} // namespace talvoren
