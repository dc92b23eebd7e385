#pragma once

#include "core/ports.hpp"

namespace talvoren {

/// The same decimals for every user and program, from the settings.
class DecimalSettings final : public DecimalsPort {
public:
    static constexpr std::string_view key = R"(Software\Kavrin\5.0\Ondalik)";

    std::optional<NdsValues> GetNDSVal(int user, int module, int program) override;
    TQVNDSOndalikTipi GetNDSOndalikTipi(int user, int module, int program) override;
};

} // namespace talvoren
