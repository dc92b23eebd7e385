#pragma once

#include "production/ports.hpp"

namespace talvoren {

/// Our production library. For each slip of the range it checks the records as their save does (the warehouses, and
/// that no work order is produced beyond what it allows) and writes the slip's consumption and output anew, as
/// kayitFisNoIleUretimSonu does. The settings can switch it off.
class ProductionLibrary final : public ProductionLibraryPort {
public:
    static constexpr std::string_view key = R"(Software\Kavrin\5.0\Uretim)";

    bool Yukle() override;
    void UretimSonuEntegrasyon(const EndOfProductionRange& range) override;
    void DLLCikisIslemleri() override {}
};

} // namespace talvoren
