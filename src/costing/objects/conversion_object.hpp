#pragma once

#include "costing/conversion/currency_conversion.hpp"
#include "platform/automation/events.hpp"
#include "root/objects/data.hpp"

namespace talvoren {

/// Starts the currency and inflation conversion of the stock movements, and tells its sink OnInfo of each progress
/// text, which Message then holds. A failure of the sink ends the run, and the movements stay as they were.
class TStDovEnfCevir : public TData, public EventSource {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TStDovEnfCevir(TKernel& kernel, TSirket& sirket);

    bool kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) override;
    void Calistir();

    TKavXDovEnfCevir& worker() { return worker_; }

private:
    void OnInfoTetikle() const;

    TKavXDovEnfCevir worker_{CallerMode::automation};
};

} // namespace talvoren
