#pragma once

#include "core/services/numeric_display.hpp"
#include "core/session/context.hpp"

namespace talvoren {

/// The amounts of a posting, as the user's settings for a program of the main package round them.
class AmountRounding {
public:
    explicit AmountRounding(ModuleProgram program);

    // In another package, and without settings, they stay as they are.
    double amount(double value) const { return rounded(TNDSTip::ndsTutar, value); }
    double currencyAmount(double value) const { return rounded(TNDSTip::ndsDovtutar, value); }

private:
    double rounded(TNDSTip kind, double value) const;

    std::optional<NdsValues> decimals_;
};

bool inMainPackage();

} // namespace talvoren
