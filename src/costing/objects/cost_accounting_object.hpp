#pragma once

#include "costing/objects/cost_run_object.hpp"
#include "costing/run/cost_accounting_run.hpp"

namespace talvoren {

/// Starts the period cost calculation and cost accounting, and tells its sink OnInfo of each progress text, which
/// Message then holds. A failure of the sink ends the run with nothing half written.
class TMaliyetMuhasebesi : public CostRunObject<TKavXMalMuh> {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TMaliyetMuhasebesi(TKernel& kernel, TSirket& sirket);

    CostRunParameters& parameters() { return worker().run().parameters; }
    /// Yearly processing makes difference entries too, and monthly none.
    void SetYillikIslemYapilacak(bool yearly);
    std::string GetMessage();
    void SetMessage(std::string text);

private:
    void OnInfoTetikle();
};

} // namespace talvoren
